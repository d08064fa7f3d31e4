"""How each writer looked in their well-known portraits, as the kit's numbers."""

FACTS = {}

FACTS['pushkin'] = dict(
    age=28, skin='warm',
    face=dict(cheek=0.98, jaw=0.84, chin_w=0.34, turn=0.22),
    eyes=dict(iris='#6a7a86', size=1.05), brows=dict(thick=1.1, arch=0.03),
    nose=dict(kind='broad', w=1.05), mouth=dict(lips=1.5, w=1.05),
    hair=dict(style='curly', col='dark_brown', vol_top=0.32, vol_side=0.22, end=0.1, hl=-1.05, part=-0.3),
    beard=dict(kind='sideburns', top=-0.3, len=1.0, w=0.2, bush=0.1, curly=True),
    dress=dict(kind='tailcoat', col='#2a2624', points=0.6),
    details=dict(plaid=dict(col='#5a6a4a', stripe='#8a3a2a', accent='#d8c89a')),
)

FACTS['gogol'] = dict(
    age=32, skin='fair',
    face=dict(cheek=0.95, jaw=0.80, chin_w=0.30, turn=0.25),
    eyes=dict(iris='#5a4a3a', lid=0.3), brows=dict(thick=0.9),
    nose=dict(kind='long', len=1.12, proj=1.3, w=0.9), mouth=dict(w=0.9),
    hair=dict(style='bob', col='chestnut', end=0.95, cover=0.16, part=-0.35, hl=-1.15, vol_top=0.16),
    moustache=dict(kind='thin'),
    dress=dict(kind='frock', col='#3a3128', waistcoat='#6a4a30', tie='floppy', tie_col='#1e1a18'),
)

FACTS['tolstoy'] = dict(
    age=78, skin='old',
    face=dict(cheek=1.0, jaw=0.84, turn=0.18),
    eyes=dict(iris='#6a6a62', size=0.85, lid=0.4), brows=dict(thick=1.6, bushy=1.5, col_name='white', frown=0.6),
    nose=dict(kind='broad', w=1.25, proj=0.9),
    hair=dict(style='swept', col='white', hl=-1.45, recede=0.15, vol_top=0.12, vol_side=0.18, end=0.1),
    beard=dict(kind='full', col='white', len=3.6, bush=0.2, w=0.85, bottom='round', strands=22),
    moustache=dict(kind='full'),
    dress=dict(kind='blouse', col='#d8d2c4'),
)

FACTS['chekhov'] = dict(
    age=38, skin='fair',
    face=dict(turn=0.18),
    eyes=dict(iris='#6a5a4a'),
    hair=dict(style='swept', col='brown', vol_top=0.3, hl=-1.25, wave=0.02),
    beard=dict(kind='full', len=2.15, bush=0.06, w=0.35, bottom='point', cheek=0.85, top=0.2),
    moustache=dict(kind='trim'),
    glasses=dict(kind='pince-nez', r=0.19),
    dress=dict(kind='frock', col='#2e2a28', tie='tie', tie_col='#2a2020'),
)

FACTS['dostoevsky'] = dict(
    age=50, skin='pale',
    face=dict(cheek=0.97, jaw=0.8, turn=0.22, hollow=1.0),
    eyes=dict(iris='#6a6a5a', size=0.9, lid=0.3), brows=dict(thick=1.0, frown=0.5),
    hair=dict(style='swept', col='light_brown', hl=-1.55, recede=0.25, vol_top=0.08, vol_side=0.14, end=0.1),
    beard=dict(kind='full', len=2.75, bush=0.08, w=0.5, bottom='point', cheek=0.75, wave=1.5),
    moustache=dict(kind='droop'),
    dress=dict(kind='frock', col='#2a2826', tie='bow'),
)

FACTS['akhmatova'] = dict(
    age=25, skin='pale', woman=True,
    face=dict(cheek=0.92, jaw=0.76, chin_w=0.32, turn=0.3, long=1.04),
    eyes=dict(iris='#5a6a7a', lid=0.35), brows=dict(thick=0.8, arch=0.05),
    nose=dict(kind='hump', proj=1.15), mouth=dict(w=0.9),
    hair=dict(style='bob', col='black', fringe=-0.42, end=0.7, cover=0.1, vol_top=0.18,
              back=dict(kind='bun', u=-0.2, v=-1.5, r=0.38)),
    neck=dict(w=0.42),
    dress=dict(kind='shawl', col='#4a3a5a', dress_col='#2a2430', pattern='#8a6a9a'),
)

FACTS['mayakovsky'] = dict(
    age=30, skin='warm',
    face=dict(size=1.04, cheek=1.06, jaw=1.04, chin_w=0.52, turn=0.12, long=1.08),
    eyes=dict(iris='#4a3a2a', size=0.9, lid=0.2), brows=dict(thick=1.6, frown=0.7),
    nose=dict(kind='straight', w=1.1), mouth=dict(w=1.1, lips=1.2),
    hair=dict(style='shaved', col='dark_brown'),
    neck=dict(w=0.64),
    dress=dict(kind='suit', col='#2a2a30', tie='tie', tie_col='#5a2a22', shoulders=1.06),
    details=dict(cigarette=dict(side=-1)),
)

FACTS['lomonosov'] = dict(
    age=45, skin='ruddy',
    face=dict(size=1.1, cheek=1.16, jaw=1.1, chin_w=0.54, jowl=1.1, turn=0.04, long=0.98),
    eyes=dict(iris='#6a6a5a', size=1.0, open=1.1), brows=dict(thick=1.4, arch=0.02, col_name='dark_brown'),
    nose=dict(kind='broad', w=1.25), mouth=dict(smile=0.2, lips=1.4, w=1.1),
    hair=dict(style='wig', col='powder', rolls=2, vol_top=0.2, vol_side=0.2, back=dict(kind='queue')),
    neck=dict(w=0.64),
    dress=dict(kind='caftan', col='#5a4030', vest='#8a6a40', shoulders=1.04),
)

# ---------------------------------------------------------------- the 18th century
FACTS['derzhavin'] = dict(
    age=65, skin='ruddy',
    face=dict(cheek=1.0, jaw=0.9, chin_w=0.42, long=1.08, turn=0.16, jowl=0.3),
    eyes=dict(iris='#5a5a4a', lid=0.35, size=0.95), brows=dict(thick=1.0, arch=0.06, col_name='grey'),
    nose=dict(kind='big', len=1.08), mouth=dict(w=1.0, smile=0.1),
    hair=dict(style='wig', col='powder', rolls=1, vol_side=0.12, back=dict(kind='queue')),
    dress=dict(kind='caftan', col='#8c2c24', vest='#d8c8a0', braid='#b8862b'),
    details=dict(orders=dict(items=[(1.15, 1.35, 'star'), (-1.0, 1.6, 'star')], col='#e8e0cc')),
)
FACTS['fonvizin'] = dict(
    age=38, skin='ruddy',
    face=dict(cheek=1.0, jaw=0.86, chin_w=0.38, jowl=0.5, turn=-0.26, long=1.04),
    eyes=dict(iris='#5a6a7a', size=1.1, open=1.05, tilt=0.1), brows=dict(thick=0.7, arch=0.2, h=0.08, col_name='brown'),
    nose=dict(kind='snub', w=1.05), mouth=dict(smile=0.6, lips=1.1, w=0.9),
    hair=dict(style='wig', col='ash', rolls=2, vol_top=0.12, vol_side=0.12),
    dress=dict(kind='caftan', col='#3e5a58', vest='#c8b888'),
    blush=0.12,
)
FACTS['radishchev'] = dict(
    age=40, skin='pale',
    face=dict(cheek=0.93, jaw=0.8, chin_w=0.33, long=1.06, turn=0.24, hollow=0.6),
    eyes=dict(iris='#4a4a42', lid=0.35, size=1.05), brows=dict(thick=1.0, frown=0.3, col_name='dark_brown'),
    nose=dict(kind='long', len=1.05), mouth=dict(w=0.9, lips=0.8),
    hair=dict(style='wig', col='ash', rolls=0, vol_top=0.1, vol_side=0.1, end=0.1, hl=-1.3, back=dict(kind='queue')),
    dress=dict(kind='tailcoat', col='#26324a', cravat='#f4eee0', bow=True),
)
FACTS['karamzin'] = dict(
    age=52, skin='fair',
    face=dict(cheek=0.96, jaw=0.82, chin_w=0.36, long=1.08, turn=0.2),
    eyes=dict(iris='#6a5a4a', lid=0.25), brows=dict(thick=0.9, arch=0.1, col_name='grey'),
    nose=dict(kind='long', len=1.1, proj=1.1), mouth=dict(w=0.95, smile=0.15),
    hair=dict(style='short', col='grey', hl=-1.5, recede=0.35, vol_top=0.1, vol_side=0.14, sweep=0.25, strands=8),
    dress=dict(kind='tailcoat', col='#2a2a2e', cravat='#f4eee0', points=0.5),
    details=dict(orders=dict(items=[(0.0, 0.55, 'neck_cross')])),
)
FACTS['krylov'] = dict(
    age=66, skin='old',
    face=dict(size=1.08, cheek=1.12, jaw=1.06, chin_w=0.5, jowl=1.0, turn=0.15),
    eyes=dict(iris='#5a5a52', size=0.85, lid=0.55), brows=dict(thick=1.2, bushy=1.0, col_name='grey'),
    nose=dict(kind='broad', w=1.2, proj=0.9), mouth=dict(w=1.05, lips=1.2),
    hair=dict(style='swept', col='grey', hl=-1.35, recede=0.2, vol_top=0.24, vol_side=0.22, end=0.2,
              bumps=(11, 0.08), wave=0.03),
    neck=dict(w=0.62),
    dress=dict(kind='tailcoat', col='#2e2a26', cravat='#f4eee0', shoulders=1.08),
)
# ---------------------------------------------------------------- the golden age
FACTS['zhukovsky'] = dict(
    age=32, skin='olive',
    face=dict(cheek=1.0, jaw=0.8, chin_w=0.34, turn=0.3),
    eyes=dict(iris='#3a2a22', size=1.1, tilt=0.25, lid=0.3), brows=dict(thick=1.2, arch=0.12),
    nose=dict(kind='straight', w=1.0), mouth=dict(w=0.95, lips=1.2),
    hair=dict(style='swept', col='black', vol_top=0.3, vol_side=0.16, end=0.1, hl=-1.0, sweep=0.35,
              bumps=(8, 0.08), wave=0.05),
    dress=dict(kind='tailcoat', col='#24262e', points=0.8, cravat='#1c1a1a'),
)
FACTS['durova'] = dict(
    age=50, skin='warm', woman=True,
    face=dict(cheek=0.95, jaw=0.8, chin_w=0.34, turn=0.22),
    eyes=dict(iris='#5a4a3a', size=1.0), brows=dict(thick=0.8, arch=0.06),
    nose=dict(kind='straight', w=0.95), mouth=dict(w=0.85, lips=0.9),
    hair=dict(style='curly', col='brown', vol_top=0.14, vol_side=0.1, end=0.1, hl=-1.05, bumps=(16, 0.04),
              curl_r=2.0, curl_step=4.6),
    dress=dict(kind='uniform', col='#27314a', collar='#9e2b25', epaulettes=True),
    details=dict(orders=dict(items=[(1.0, 1.3, 'cross')])),
)
FACTS['batyushkov'] = dict(
    age=30, skin='fair',
    face=dict(cheek=0.94, jaw=0.78, chin_w=0.32, turn=0.2),
    eyes=dict(iris='#6a7a8a', size=1.05), brows=dict(thick=0.8, arch=0.08),
    nose=dict(kind='snub'), mouth=dict(w=0.9, lips=1.1),
    hair=dict(style='curly', col='light_brown', vol_top=0.26, vol_side=0.15, end=0.15, hl=-1.0, bumps=(14, 0.06)),
    beard=dict(kind='sideburns', top=-0.3, len=0.45, w=0.12, bush=0.03),
    dress=dict(kind='tailcoat', col='#4a3626', cravat='#f4eee0', points=0.6),
)
FACTS['aksakov'] = dict(
    age=65, skin='old',
    face=dict(cheek=1.04, jaw=0.9, turn=0.2, jowl=0.3),
    eyes=dict(iris='#5a6068', lid=0.45, size=0.95), brows=dict(thick=1.0, col_name='white', bushy=0.8),
    nose=dict(kind='broad', w=1.1), mouth=dict(smile=0.2),
    hair=dict(style='bald', col='white', vol_side=0.16, end=0.25, bald_top=-0.95),
    beard=dict(kind='full', col='white', len=2.55, bush=0.12, w=0.62, bottom='round', cheek=0.7),
    moustache=dict(kind='full'),
    dress=dict(kind='robe', col='#5a4636', fur='#6e5a48'),
)
FACTS['griboyedov'] = dict(
    age=32, skin='fair',
    face=dict(cheek=0.94, jaw=0.8, chin_w=0.32, long=1.06, turn=0.25),
    eyes=dict(iris='#3a3028', size=0.95), brows=dict(thick=1.0, arch=0.05),
    nose=dict(kind='long', w=0.9), mouth=dict(w=0.85, lips=0.9),
    hair=dict(style='curly', col='black', vol_top=0.16, vol_side=0.12, end=0.0, hl=-1.15, bumps=(15, 0.045),
              curl_r=2.0, part=-0.35),
    beard=dict(kind='sideburns', top=-0.3, len=0.55, w=0.13, bush=0.03),
    glasses=dict(kind='round', r=0.2, sw=1.0),
    dress=dict(kind='tailcoat', col='#1e1e24', points=0.7),
)
FACTS['delvig'] = dict(
    age=30, skin='pale',
    face=dict(cheek=1.07, jaw=0.95, chin_w=0.42, jowl=0.35, turn=0.15),
    eyes=dict(iris='#6a7a88', lid=0.45, size=0.9), brows=dict(thick=0.7, arch=0.1),
    nose=dict(kind='snub', w=1.1), mouth=dict(w=0.9, lips=1.3, smile=0.1),
    hair=dict(style='curly', col='blond', vol_top=0.28, vol_side=0.2, end=0.1, hl=-1.1, bumps=(12, 0.08)),
    glasses=dict(kind='round', r=0.22, sw=1.2, col='#4a3a2a'),
    dress=dict(kind='tailcoat', col='#2e3a34', cravat='#f4eee0', points=0.5),
)
FACTS['baratynsky'] = dict(
    age=30, skin='pale',
    face=dict(cheek=0.95, jaw=0.84, chin_w=0.36, long=1.1, turn=0.28),
    eyes=dict(iris='#3a3a3a', lid=0.35, size=1.0), brows=dict(thick=1.3, frown=0.2),
    nose=dict(kind='straight', len=1.05), mouth=dict(w=0.9, lips=1.0),
    hair=dict(style='swept', col='dark_brown', vol_top=0.36, vol_side=0.1, end=0.1, hl=-1.2, top_dx=-0.15, bend=0.4),
    beard=dict(kind='sideburns', top=-0.3, len=0.7, w=0.1, bush=0.02),
    dress=dict(kind='tailcoat', col='#2e3e30', points=0.9, cravat='#1a1818'),
)
FACTS['tyutchev'] = dict(
    age=68, skin='pale',
    face=dict(cheek=0.9, jaw=0.74, chin_w=0.3, long=1.12, turn=0.2, hollow=1.3, crown=-2.15, skull=1.0),
    eyes=dict(iris='#5a6470', lid=0.45, size=0.85), brows=dict(thick=0.6, col_name='grey', arch=0.08),
    nose=dict(kind='long', len=1.06, w=0.9), mouth=dict(w=0.85, lips=0.6),
    hair=dict(style='bald', col='grey', bald_top=-1.0, vol_side=0.26, end=0.4, bumps=(12, 0.08), wisps=11,
              wisp_v=-1.45),
    lines=1.3,
    glasses=dict(kind='round', r=0.2, sw=0.8),
    dress=dict(kind='frock', col='#24242a', tie='stock', tie_col='#1c1a1a', lapel=1.1),
)
FACTS['koltsov'] = dict(
    age=29, skin='warm',
    face=dict(cheek=1.02, jaw=0.86, chin_w=0.38, turn=0.18),
    eyes=dict(iris='#4a3a2a', size=1.0), brows=dict(thick=1.1),
    nose=dict(kind='snub', w=1.1), mouth=dict(w=0.95, lips=1.2, smile=0.2),
    hair=dict(style='bob', col='dark_brown', end=0.45, cover=0.1, part=0.0, vol_top=0.14, vol_side=0.16, hl=-1.1,
              strands=8),
    dress=dict(kind='kosovorotka', col='#8a2e26', embroidery='#d8c070'),
)
FACTS['belinsky'] = dict(
    age=35, skin='pale',
    face=dict(cheek=0.92, jaw=0.78, chin_w=0.32, turn=0.25, hollow=0.9),
    eyes=dict(iris='#7a8a96', size=1.08), brows=dict(thick=0.8, col_name='light_brown'),
    nose=dict(kind='straight', w=0.95), mouth=dict(w=0.85, lips=0.85),
    hair=dict(style='short', col='light_brown', vol_top=0.2, vol_side=0.12, end=0.05, hl=-1.15, sweep=0.5,
              part=0.5, strands=8),
    dress=dict(kind='frock', col='#2a2a2c', tie='stock', tie_col='#1c1a1a'),
)
FACTS['herzen'] = dict(
    age=55, skin='warm',
    face=dict(cheek=1.04, jaw=0.9, chin_w=0.4, turn=0.15),
    eyes=dict(iris='#4a3a30', size=1.0, lid=0.2), brows=dict(thick=1.2, frown=0.3, col_name='ash'),
    nose=dict(kind='broad', w=1.1), mouth=dict(w=1.0),
    hair=dict(style='swept', col='ash', hl=-1.5, recede=0.2, vol_top=0.26, vol_side=0.3, end=0.8, vol_end=0.26,
              flare=0.12),
    beard=dict(kind='full', col='ash', len=2.15, bush=0.12, w=0.62, bottom='wide', cheek=0.85, top=0.1),
    moustache=dict(kind='full'),
    dress=dict(kind='frock', col='#2e2a28', waistcoat='#4a3e34', tie='bow'),
)
FACTS['goncharov'] = dict(
    age=62, skin='old',
    face=dict(cheek=1.04, jaw=0.92, chin_w=0.42, jowl=0.45, turn=0.2),
    eyes=dict(iris='#5a5a52', lid=0.55, size=0.9), brows=dict(thick=0.9, col_name='grey'),
    nose=dict(kind='broad', w=1.05), mouth=dict(w=0.95),
    hair=dict(style='bald', col='grey', vol_side=0.1, end=0.1, bald_top=-0.85),
    beard=dict(kind='full', col='grey', len=2.05, bush=0.06, w=0.5, bottom='round', cheek=0.78),
    moustache=dict(kind='trim'),
    dress=dict(kind='frock', col='#2c2c30', tie='bow'),
)
FACTS['lermontov'] = dict(
    age=24, skin='warm',
    face=dict(cheek=0.98, jaw=0.86, chin_w=0.36, turn=0.22),
    eyes=dict(iris='#2a2018', size=1.18, open=1.1), brows=dict(thick=1.2, arch=0.05),
    nose=dict(kind='straight', w=1.0), mouth=dict(w=0.9, lips=1.1),
    hair=dict(style='short', col='black', vol_top=0.16, vol_side=0.1, end=0.1, hl=-1.1, part=-0.4, strands=8,
              sideburns=dict(end=0.3, w=0.1)),
    moustache=dict(kind='thin', thick=1.4),
    dress=dict(kind='uniform', col='#1e2a24', collar='#9e2b25', buttons=0, cloak='#1a1614'),
)
FACTS['turgenev'] = dict(
    age=60, skin='fair',
    face=dict(size=1.04, cheek=1.02, jaw=0.88, chin_w=0.4, turn=0.18),
    eyes=dict(iris='#5a6a74', size=0.95, lid=0.3), brows=dict(thick=1.4, bushy=1.0, col_name='salt'),
    nose=dict(kind='broad', w=1.15), mouth=dict(w=1.0),
    hair=dict(style='swept', col='white', hl=-1.35, vol_top=0.32, vol_side=0.3, end=0.55, vol_end=0.26, wave=0.02),
    beard=dict(kind='full', col='white', len=2.75, bush=0.14, w=0.72, bottom='round', cheek=0.72),
    moustache=dict(kind='full'),
    dress=dict(kind='frock', col='#2a2a2e', tie='bow', waistcoat='#3a3a40'),
)
FACTS['fet'] = dict(
    age=62, skin='old',
    face=dict(cheek=0.98, jaw=0.84, chin_w=0.36, long=1.05, turn=0.3),
    eyes=dict(iris='#4a4a44', lid=0.65, size=0.9), brows=dict(thick=1.1, col_name='grey', frown=0.2),
    nose=dict(kind='hook', w=1.05, proj=1.15), mouth=dict(w=0.9),
    hair=dict(style='bald', col='grey', vol_side=0.14, end=0.3, bald_top=-0.9),
    beard=dict(kind='full', col='grey', len=3.3, bush=0.1, w=0.5, bottom='fork', cheek=0.7, strands=20),
    moustache=dict(kind='full'),
    dress=dict(kind='frock', col='#262628', tie='none'),
)
FACTS['nekrasov'] = dict(
    age=50, skin='pale',
    face=dict(cheek=0.94, jaw=0.78, chin_w=0.3, long=1.1, turn=0.22, hollow=1.2, crown=-2.15),
    eyes=dict(iris='#5a5048', lid=0.5, droop=0.4), brows=dict(thick=0.9, frown=0.4),
    nose=dict(kind='long', w=0.95), mouth=dict(w=0.9),
    hair=dict(style='bald', col='brown', vol_side=0.18, end=0.4, bald_top=-1.2),
    beard=dict(kind='chin', col='brown', len=2.55, w=0.36, bottom='point', cheeks=True),
    moustache=dict(kind='droop', thick=1.0),
    dress=dict(kind='frock', col='#3a3630', tie='none', waistcoat='#5a4a3a'),
)
FACTS['ostrovsky'] = dict(
    age=48, skin='ruddy',
    face=dict(cheek=1.06, jaw=0.96, chin_w=0.44, jowl=0.4, turn=0.15),
    eyes=dict(iris='#6a7a80', size=0.95), brows=dict(thick=0.8, col_name='auburn'),
    nose=dict(kind='broad', w=1.1), mouth=dict(w=1.0, lips=1.1),
    hair=dict(style='swept', col='auburn', hl=-1.6, recede=0.35, vol_top=0.08, vol_side=0.16, end=0.15),
    beard=dict(kind='curtain', col='auburn', len=2.25, bush=0.12, top=-0.1),
    dress=dict(kind='robe', col='#4a5a6e', fur='#8a6a4a'),
)
FACTS['saltykov_shchedrin'] = dict(
    age=53, skin='fair',
    face=dict(cheek=1.0, jaw=0.88, chin_w=0.38, turn=0.08),
    eyes=dict(iris='#5a5a58', size=1.4, open=1.35, lid=0.0), brows=dict(thick=1.5, frown=1.0, col_name='salt'),
    nose=dict(kind='big', w=1.1), mouth=dict(w=0.95),
    hair=dict(style='short', col='salt', hl=-1.55, recede=0.3, vol_top=0.12, vol_side=0.16, end=0.15, strands=8),
    beard=dict(kind='full', col='salt', len=2.75, bush=0.16, w=0.7, bottom='square', cheek=0.72),
    moustache=dict(kind='full'),
    dress=dict(kind='frock', col='#262628', tie='none'),
)
FACTS['tolstoy_young'] = dict(
    age=28, skin='warm',
    face=dict(cheek=1.06, jaw=0.94, chin_w=0.42, long=1.02, turn=0.18),
    eyes=dict(iris='#5a6a6a', size=0.82, lid=0.35), brows=dict(thick=2.0, frown=0.8, len=1.1),
    nose=dict(kind='broad', w=1.4, proj=0.95), mouth=dict(w=1.05, lips=1.6),
    hair=dict(style='short', col='dark_brown', vol_top=0.2, vol_side=0.12, end=0.0, hl=-1.15, part=-0.45, wave=0.03,
              sideburns=dict(end=0.4, w=0.12)),
    moustache=dict(kind='trim', thick=1.7, w=1.12, col_name='dark_brown'),
    dress=dict(kind='uniform', col='#22282a', collar='#2a3030', braid='#9e2b25', buttons=5, button_col='#b8862b'),
)
FACTS['chernyshevsky'] = dict(
    age=31, skin='pale',
    face=dict(cheek=0.96, jaw=0.84, chin_w=0.36, turn=0.2),
    eyes=dict(iris='#5a6a78', size=0.95), brows=dict(thick=0.9),
    nose=dict(kind='straight', w=1.0), mouth=dict(w=0.9, lips=1.1),
    hair=dict(style='long', col='light_brown', end=0.95, cover=0.06, vol_top=0.14, vol_side=0.16, hl=-1.25,
              part=-0.25, strands=8),
    glasses=dict(kind='round', r=0.2, sw=0.9),
    dress=dict(kind='frock', col='#2a2a2a', tie='stock', tie_col='#1a1818'),
)
FACTS['leskov'] = dict(
    age=60, skin='fair',
    face=dict(size=1.03, cheek=1.04, jaw=0.9, chin_w=0.4, turn=0.25),
    eyes=dict(iris='#2a2018', size=1.05, lid=0.2), brows=dict(thick=1.4, frown=0.8, col_name='dark_brown'),
    nose=dict(kind='broad', w=1.1), mouth=dict(w=0.95),
    hair=dict(style='swept', col='dark_brown', hl=-1.4, vol_top=0.2, vol_side=0.16, end=0.2, wave=0.02),
    beard=dict(kind='full', col='salt', len=2.3, bush=0.12, w=0.62, bottom='square', cheek=0.74),
    moustache=dict(kind='full'),
    dress=dict(kind='frock', col='#2a2826', tie='none'),
    details=dict(plaid=dict(col='#6e5a48', stripe='#3a2c22', sw=1.0)),
)
# ---------------------------------------------------------------- the late 19th century
FACTS['mamin_sibiryak'] = dict(
    age=45, skin='warm',
    face=dict(cheek=1.04, jaw=0.9, chin_w=0.4, turn=0.18),
    eyes=dict(iris='#4a3a2a', size=0.95), brows=dict(thick=1.2),
    nose=dict(kind='broad', w=1.1), mouth=dict(w=1.0),
    hair=dict(style='swept', col='brown', hl=-1.35, vol_top=0.2, vol_side=0.1, end=0.05, wave=0.03),
    beard=dict(kind='full', col='brown', len=2.5, bush=0.2, w=0.8, bottom='wide', cheek=0.7, wave=1.4),
    moustache=dict(kind='full'),
    dress=dict(kind='frock', col='#3a342c', tie='none'),
)
FACTS['korolenko'] = dict(
    age=55, skin='warm',
    face=dict(cheek=1.02, jaw=0.9, turn=0.18),
    eyes=dict(iris='#4a3a2a', size=1.0), brows=dict(thick=1.2, col_name='salt'),
    nose=dict(kind='broad'), mouth=dict(w=1.0),
    hair=dict(style='curly', col='salt', vol_top=0.36, vol_side=0.3, end=0.35, hl=-1.3, bumps=(13, 0.09)),
    beard=dict(kind='full', col='salt', len=2.9, bush=0.26, w=0.85, bottom='wide', cheek=0.7, curly=True),
    moustache=dict(kind='full'),
    dress=dict(kind='kosovorotka', col='#3a3e44'),
)
FACTS['garshin'] = dict(
    age=30, skin='pale',
    face=dict(cheek=0.95, jaw=0.82, chin_w=0.34, long=1.06, turn=0.22, hollow=0.6),
    eyes=dict(iris='#2a2018', size=1.25, lid=0.4, droop=0.9), brows=dict(thick=1.0, arch=0.12, frown=-0.8),
    nose=dict(kind='straight', w=0.95), mouth=dict(w=0.85, lips=0.9),
    hair=dict(style='swept', col='black', vol_top=0.22, vol_side=0.16, end=0.2, hl=-1.2, wave=0.05, bumps=(9, 0.05),
              top_dx=-0.12, bend=0.5),
    beard=dict(kind='full', col='black', len=2.3, bush=0.06, w=0.42, bottom='round', cheek=0.82, wave=1.6),
    moustache=dict(kind='full', thick=0.8),
    dress=dict(kind='frock', col='#3a3630', tie='floppy', tie_col='#1e1a18', lapel=1.05),
)
FACTS['sologub'] = dict(
    age=50, skin='pale',
    face=dict(cheek=1.0, jaw=0.86, chin_w=0.36, crown=-2.15, skull=1.02, turn=0.12),
    eyes=dict(iris='#6a6a60', lid=0.7, size=0.9), brows=dict(thick=0.6, col_name='ash'),
    nose=dict(kind='straight', w=1.05), mouth=dict(w=0.9, lips=0.8),
    hair=dict(style='bald', col='ash', vol_side=0.06, end=0.15, bald_top=-0.6),
    beard=dict(kind='full', col='ash', len=2.25, bush=0.04, w=0.36, bottom='point', cheek=0.9, top=0.35),
    moustache=dict(kind='trim'),
    glasses=dict(kind='pince-nez', r=0.18),
    dress=dict(kind='suit', col='#2a2a2e', tie='tie', tie_col='#2a2428'),
    details=dict(wart=dict(u=0.34, v=0.62)),
)
FACTS['merezhkovsky'] = dict(
    age=55, skin='pale',
    face=dict(cheek=0.92, jaw=0.78, chin_w=0.3, long=1.1, turn=-0.2, hollow=1.2),
    eyes=dict(iris='#3a3028', size=1.12, lid=0.2), brows=dict(thick=1.0, arch=0.12),
    nose=dict(kind='straight', len=1.05), mouth=dict(w=0.85),
    hair=dict(style='swept', col='dark_brown', hl=-1.7, recede=0.45, vol_top=0.06, vol_side=0.12, end=0.15),
    beard=dict(kind='full', col='dark_brown', len=2.95, bush=0.03, w=0.26, bottom='point', cheek=0.92, top=0.4),
    moustache=dict(kind='droop', thick=0.8),
    dress=dict(kind='suit', col='#2a2a30', tie='tie', tie_col='#1e1e22'),
)
FACTS['balmont'] = dict(
    age=35, skin='fair',
    face=dict(cheek=0.95, jaw=0.8, chin_w=0.32, long=1.06, turn=0.28, dy=-4),
    eyes=dict(iris='#5a6a5a', lid=0.55), brows=dict(thick=0.9, arch=0.1, col_name='red'),
    nose=dict(kind='straight', len=1.05), mouth=dict(w=0.9),
    hair=dict(style='long', col='red', end=0.7, cover=0.0, vol_top=0.26, vol_side=0.26, hl=-1.35, wave=0.05,
              bumps=(10, 0.06), part=-0.3),
    beard=dict(kind='chin', col='red', len=2.5, w=0.26, bottom='point'),
    moustache=dict(kind='upturned'),
    dress=dict(kind='frock', col='#2a2a2c', tie='floppy', tie_col='#1a1818'),
)
FACTS['gorky'] = dict(
    age=35, skin='warm',
    face=dict(cheek=1.04, jaw=0.84, chin_w=0.36, long=1.08, turn=0.16),
    eyes=dict(iris='#5a6a7a', size=0.9, lid=0.2), brows=dict(thick=1.1, frown=0.3),
    nose=dict(kind='snub', w=1.25, proj=0.95), mouth=dict(w=1.0),
    hair=dict(style='brush', col='light_brown', vol_top=0.3, hl=-1.25),
    moustache=dict(kind='walrus', w=1.15, thick=1.25),
    dress=dict(kind='kosovorotka', col='#262a30'),
)
FACTS['gippius'] = dict(
    age=30, skin='pale', woman=True,
    face=dict(cheek=0.9, jaw=0.74, chin_w=0.3, long=1.06, turn=0.26),
    eyes=dict(iris='#5a7a6a', size=1.05, lid=0.4), brows=dict(thick=0.6, arch=0.1),
    nose=dict(kind='straight', w=0.9), mouth=dict(w=0.85, lips=1.1),
    hair=dict(style='curly', col='auburn', vol_top=0.38, vol_side=0.4, end=1.1, vol_end=0.3, hl=-1.15, flare=0.15,
              bumps=(14, 0.09), back=dict(kind='long', to=3.4, w=1.4)),
    neck=dict(w=0.42),
    dress=dict(kind='high_collar', col='#e8e0d0', collar='#f8f2e6'),
    details=dict(lorgnette=dict()),
)
FACTS['bunin'] = dict(
    age=40, skin='fair',
    face=dict(cheek=0.94, jaw=0.8, chin_w=0.32, long=1.05, turn=0.25),
    eyes=dict(iris='#5a6a72', lid=0.35), brows=dict(thick=0.8, frown=0.2),
    nose=dict(kind='straight', len=1.05, proj=1.05), mouth=dict(w=0.85, lips=0.8),
    hair=dict(style='short', col='light_brown', hl=-1.5, recede=0.35, vol_top=0.1, vol_side=0.08, end=-0.05, part=-0.45),
    beard=dict(kind='chin', col='ash', len=2.3, w=0.3, bottom='point'),
    moustache=dict(kind='trim', col_name='ash'),
    dress=dict(kind='suit', col='#26262a', tie='tie', tie_col='#2a2a30'),
)
FACTS['kuprin'] = dict(
    age=40, skin='swarthy',
    face=dict(cheek=1.1, jaw=0.94, chin_w=0.42, turn=0.12),
    eyes=dict(iris='#2a2018', size=0.9, open=0.7, tilt=0.35, lid=0.3), brows=dict(thick=1.0, arch=0.1),
    nose=dict(kind='broad', w=1.2, proj=0.85), mouth=dict(w=1.0),
    hair=dict(style='crop', col='brown', hl=-1.3, vol_top=0.06),
    beard=dict(kind='chin', col='brown', len=2.0, w=0.4, bottom='round', cheeks=True),
    moustache=dict(kind='droop', thick=1.1),
    dress=dict(kind='suit', col='#6a6a60', tie='tie', tie_col='#5a2a22'),
)
FACTS['andreyev'] = dict(
    age=35, skin='olive',
    face=dict(cheek=1.0, jaw=0.86, chin_w=0.38, turn=0.22),
    eyes=dict(iris='#2a2018', size=1.12, lid=0.2), brows=dict(thick=1.3, arch=0.08),
    nose=dict(kind='straight', w=1.0), mouth=dict(w=0.95),
    hair=dict(style='long', col='black', end=0.75, cover=0.0, vol_top=0.26, vol_side=0.24, hl=-1.25, wave=0.04,
              part=-0.2),
    beard=dict(kind='full', col='black', len=2.3, bush=0.08, w=0.45, bottom='round', cheek=0.8),
    moustache=dict(kind='full'),
    dress=dict(kind='kosovorotka', col='#1c1c1e'),
)
FACTS['teffi'] = dict(
    age=45, skin='fair', woman=True,
    face=dict(cheek=0.98, jaw=0.8, chin_w=0.34, turn=0.2),
    eyes=dict(iris='#5a4a3a', size=1.05), brows=dict(thick=0.6, arch=0.14),
    nose=dict(kind='snub', w=0.95), mouth=dict(w=0.9, lips=1.15, smile=0.4),
    hair=dict(style='updo', col='brown', vol_top=0.34, vol_side=0.24, end=0.1, hl=-1.1, bumps=(12, 0.07),
              back=dict(kind='bun', u=0.0, v=-2.0, r=0.45)),
    neck=dict(w=0.42),
    dress=dict(kind='dress', col='#3a2a30', neckline='round'),
    details=dict(stole=dict(col='#8a7060'), pearls=dict()),
    blush=0.1,
)
FACTS['bryusov'] = dict(
    age=33, skin='olive',
    face=dict(cheek=1.06, jaw=0.84, chin_w=0.32, turn=0.15),
    eyes=dict(iris='#2a2018', size=0.95, tilt=0.3, lid=0.2), brows=dict(thick=1.2, arch=0.15, frown=0.4),
    nose=dict(kind='straight', w=1.05), mouth=dict(w=0.9),
    hair=dict(style='crop', col='black', hl=-1.2, vol_top=0.07),
    beard=dict(kind='chin', col='black', len=2.85, w=0.34, bottom='point', cheeks=True),
    moustache=dict(kind='trim', thick=1.2),
    dress=dict(kind='frock', col='#1a1a1c', tie='none', depth=1.5),
)
FACTS['prishvin'] = dict(
    age=70, skin='old',
    face=dict(cheek=1.02, jaw=0.88, turn=0.2),
    eyes=dict(iris='#5a6a72', size=0.9, lid=0.3), brows=dict(thick=1.0, col_name='grey'),
    nose=dict(kind='broad'), mouth=dict(w=0.95, smile=0.3),
    hair=dict(style='short', col='grey', hl=-1.3, vol_top=0.08, vol_side=0.1, end=0.05),
    beard=dict(kind='full', col='grey', len=2.3, bush=0.08, w=0.5, bottom='round', cheek=0.76),
    moustache=dict(kind='full'),
    dress=dict(kind='open_shirt', col='#d8d0c0', jacket='#5a4a38', shirt='#cfc6b4'),
    details=dict(cap=dict(kind='flat', col='#6a6258', v=-1.2)),
)
FACTS['voloshin'] = dict(
    age=45, skin='ruddy',
    face=dict(size=1.06, cheek=1.06, jaw=0.94, chin_w=0.42, turn=0.12, jowl=0.3),
    eyes=dict(iris='#5a6a7a', size=0.95), brows=dict(thick=1.0, col_name='auburn'),
    nose=dict(kind='broad', w=1.1), mouth=dict(w=1.0),
    hair=dict(style='curly', col='auburn', vol_top=0.42, vol_side=0.42, end=0.6, vol_end=0.3, hl=-1.3,
              bumps=(12, 0.11)),
    beard=dict(kind='full', col='auburn', len=2.9, bush=0.3, w=0.85, bottom='wide', cheek=0.68, curly=True),
    moustache=dict(kind='full'),
    dress=dict(kind='blouse', col='#c8bca8'),
    details=dict(headband=dict(v=-1.15, col='#5a4030', leaves='#6a7a4a')),
)
FACTS['blok'] = dict(
    age=27, skin='fair',
    face=dict(cheek=0.96, jaw=0.84, chin_w=0.36, long=1.1, turn=0.25),
    eyes=dict(iris='#6a7a86', size=1.0, lid=0.35), brows=dict(thick=0.9, arch=0.05),
    nose=dict(kind='straight', len=1.05), mouth=dict(w=0.95, lips=1.15),
    hair=dict(style='curly', col='chestnut', vol_top=0.44, vol_side=0.38, end=0.35, hl=-1.3, bumps=(11, 0.11)),
    dress=dict(kind='open_shirt', jacket='#1e1e22', shirt='#f8f4ea'),
)
FACTS['bely'] = dict(
    age=50, skin='fair',
    face=dict(cheek=0.95, jaw=0.8, chin_w=0.34, crown=-2.3, skull=1.04, turn=0.12, hollow=0.6),
    eyes=dict(iris='#6a9ab8', size=1.3, open=1.4, lid=0.0), brows=dict(thick=0.8, arch=0.22, h=0.08,
                                                                         col_name='grey'),
    nose=dict(kind='straight'), mouth=dict(w=0.85, lips=0.9),
    hair=dict(style='bald', col='white', vol_side=0.5, end=0.25, bald_top=-1.35, bumps=(8, 0.14), fluffy=True,
              curl_r=2.6, curl_step=5.5),
    dress=dict(kind='suit', col='#3a3a3e', tie='bow', tie_col='#2a2a2e'),
)
FACTS['grin'] = dict(
    age=52, skin='old',
    face=dict(cheek=0.9, jaw=0.8, chin_w=0.34, long=1.2, turn=-0.2, hollow=1.5),
    eyes=dict(iris='#5a5048', lid=0.55, size=0.9), brows=dict(thick=1.1, frown=0.8),
    nose=dict(kind='long', len=1.1), mouth=dict(w=0.85, lips=0.7),
    hair=dict(style='swept', col='salt', hl=-1.4, vol_top=0.14, vol_side=0.08, end=0.0),
    lines=1.8,
    dress=dict(kind='suit', col='#2e2c2a', tie='tie', tie_col='#1e1c1a'),
)
FACTS['chukovsky'] = dict(
    age=75, skin='old',
    face=dict(cheek=0.96, jaw=0.84, chin_w=0.36, long=1.1, turn=0.25),
    eyes=dict(iris='#5a6068', lid=0.3), brows=dict(thick=1.1, col_name='grey', arch=0.12),
    nose=dict(kind='big', len=1.15, proj=1.35, w=1.15), mouth=dict(w=1.0, smile=0.5),
    hair=dict(style='swept', col='white', hl=-1.3, vol_top=0.3, vol_side=0.32, end=0.4, vol_end=0.2, wave=0.04,
              bumps=(9, 0.08)),
    dress=dict(kind='suit', col='#6a6a66', tie='tie', tie_col='#3a3a40'),
)
FACTS['tolstoy_an'] = dict(
    age=55, skin='ruddy',
    face=dict(size=1.05, cheek=1.12, jaw=1.04, chin_w=0.48, jowl=0.9, turn=0.15),
    eyes=dict(iris='#5a6a72', size=0.9, lid=0.45), brows=dict(thick=0.8, arch=0.1),
    nose=dict(kind='broad', w=1.1), mouth=dict(w=0.95, lips=1.2, smile=0.35),
    hair=dict(style='swept', col='brown', hl=-1.5, recede=0.3, vol_top=0.06, vol_side=0.06, end=0.0, strand_op=0.7),
    neck=dict(w=0.62),
    dress=dict(kind='suit', col='#4a4a48', tie='tie', tie_col='#6a2a2a', shoulders=1.08),
)
FACTS['zamyatin'] = dict(
    age=40, skin='fair',
    face=dict(cheek=1.02, jaw=0.92, chin_w=0.42, turn=0.2),
    eyes=dict(iris='#5a6a72', size=0.95), brows=dict(thick=0.9, arch=0.12),
    nose=dict(kind='straight', w=1.0), mouth=dict(w=0.95, smile=0.3),
    hair=dict(style='short', col='brown', vol_top=0.1, vol_side=0.06, end=-0.05, hl=-1.3, part=-0.55, strands=8),
    dress=dict(kind='suit', col='#5a5040', tie='tie', tie_col='#3a2a22', waistcoat='#4a4236'),
)
FACTS['khlebnikov'] = dict(
    age=34, skin='pale',
    face=dict(cheek=0.88, jaw=0.76, chin_w=0.3, long=1.24, turn=0.2, hollow=1.8, crown=-2.3, skull=1.0),
    eyes=dict(iris='#6a7a80', size=1.0, lid=0.5, gaze=-0.2), brows=dict(thick=0.7, frown=-0.2),
    nose=dict(kind='long', len=1.08, w=0.9), mouth=dict(w=0.8, lips=0.8),
    hair=dict(style='short', col='light_brown', hl=-1.75, vol_top=0.06, vol_side=0.05, end=-0.1, recede=0.2,
              strands=8),
    dress=dict(kind='blouse', col='#9a9a90'),
)
FACTS['gumilyov'] = dict(
    age=30, skin='fair',
    face=dict(cheek=0.92, jaw=0.8, chin_w=0.34, long=1.1, crown=-2.3, turn=0.15),
    eyes=dict(iris='#6a7a7a', size=0.95, lid=0.45, squint=0.45), brows=dict(thick=0.8),
    nose=dict(kind='long', len=1.05), mouth=dict(w=0.85, lips=1.2),
    hair=dict(style='crop', col='light_brown', hl=-1.4, vol_top=0.04),
    dress=dict(kind='tunic', col='#5e6248', boards='#8a7a4a'),
    details=dict(orders=dict(items=[(0.95, 1.25, 'cross'), (1.35, 1.25, 'cross')])),
)
FACTS['severyanin'] = dict(
    age=30, skin='pale',
    face=dict(cheek=0.9, jaw=0.82, chin_w=0.36, long=1.16, turn=0.25),
    eyes=dict(iris='#4a4a44', lid=0.6), brows=dict(thick=0.8, arch=0.1),
    nose=dict(kind='long', len=1.1), mouth=dict(w=0.85),
    hair=dict(style='short', col='dark_brown', vol_top=0.08, vol_side=0.05, end=-0.05, hl=-1.3, part=-0.1,
              strand_op=0.6),
    dress=dict(kind='suit', col='#1e1e22', tie='bow', tie_col='#1a1a1c'),
    details=dict(flower=dict(col='#f4eee0', dx=-1.3, dy=0.9, size=1.5)),
)
FACTS['marshak'] = dict(
    age=70, skin='old',
    face=dict(cheek=1.04, jaw=0.94, chin_w=0.42, jowl=0.6, turn=0.2),
    eyes=dict(iris='#4a3a30', lid=0.45), brows=dict(thick=1.1, col_name='grey'),
    nose=dict(kind='big', w=1.2, proj=1.15), mouth=dict(w=1.0, lips=1.2),
    hair=dict(style='swept', col='grey', hl=-1.45, recede=0.3, vol_top=0.16, vol_side=0.14, end=0.05),
    glasses=dict(kind='round', r=0.22, sw=1.6, col='#2a2018'),
    dress=dict(kind='suit', col='#3a3c40', tie='tie', tie_col='#2a2a30'),
)
FACTS['pasternak'] = dict(
    age=50, skin='swarthy',
    face=dict(cheek=0.96, jaw=0.94, chin_w=0.46, long=1.26, turn=0.2, knots={8: (0.66, 2.05)}),
    eyes=dict(iris='#2a2018', size=1.15, tilt=0.2, lid=0.25), brows=dict(thick=1.2, col_name='dark_brown', arch=0.06),
    nose=dict(kind='long', len=1.12, w=1.15, proj=1.05), mouth=dict(w=1.1, lips=1.9),
    hair=dict(style='swept', col='dark_brown', hl=-1.3, vol_top=0.14, vol_side=0.08, end=-0.05, wave=0.02),
    dress=dict(kind='suit', col='#2e2c2a', tie='none', shirt='#ece8dc'),
)
FACTS['mandelstam'] = dict(
    age=30, skin='fair',
    face=dict(cheek=0.92, jaw=0.78, chin_w=0.32, turn=0.22, dy=-3),
    eyes=dict(iris='#4a3a30', lid=0.55), brows=dict(thick=0.9, arch=0.2, h=0.04),
    nose=dict(kind='hump', proj=1.1), mouth=dict(w=0.9, lips=1.2),
    hair=dict(style='curly', col='dark_brown', hl=-1.6, recede=0.45, vol_top=0.16, vol_side=0.12, end=0.05,
              bumps=(10, 0.06), curl_r=2.0),
    dress=dict(kind='suit', col='#2e2e32', tie='bow', tie_col='#2a2228'),
)
FACTS['bulgakov'] = dict(
    age=35, skin='fair',
    face=dict(cheek=0.98, jaw=0.86, chin_w=0.38, turn=0.2),
    eyes=dict(iris='#6a8090', size=1.0), brows=dict(thick=0.8, arch=0.1),
    nose=dict(kind='straight', w=1.0), mouth=dict(w=0.95, lips=0.9),
    hair=dict(style='short', col='light_brown', vol_top=0.1, vol_side=0.05, end=-0.05, hl=-1.32, part=-0.5,
              strand_op=0.6),
    glasses=dict(kind='monocle', r=0.2),
    dress=dict(kind='suit', col='#26262c', tie='bow', tie_col='#1a1a22', tie_size=1.1),
)
FACTS['tsvetaeva'] = dict(
    age=32, skin='warm', woman=True,
    face=dict(cheek=0.96, jaw=0.8, chin_w=0.34, long=1.04, turn=0.15),
    eyes=dict(iris='#6a7a5a', size=0.95, lid=0.3), brows=dict(thick=0.6, arch=0.02, col_name='light_brown'),
    nose=dict(kind='straight', w=1.0, proj=1.05), mouth=dict(w=0.85, lips=0.95),
    hair=dict(style='bob', col='light_brown', fringe=-0.62, end=0.42, cover=0.02, vol_top=0.08, vol_side=0.1,
              strands=8, flare=0.0),
    neck=dict(w=0.45),
    dress=dict(kind='dress', col='#4e5446', neckline='v'),
    details=dict(pearls=dict(col='#c89a48')),
)
FACTS['paustovsky'] = dict(
    age=62, skin='fair',
    face=dict(cheek=0.88, jaw=0.76, chin_w=0.32, long=1.22, turn=0.2, hollow=0.8),
    eyes=dict(iris='#5a6a72', lid=0.35, size=0.95), brows=dict(thick=0.9, col_name='grey'),
    nose=dict(kind='long', len=1.08, w=0.95), mouth=dict(w=0.85, lips=0.85),
    hair=dict(style='swept', col='grey', hl=-1.45, recede=0.25, vol_top=0.14, vol_side=0.06, end=-0.05),
    dress=dict(kind='sweater', col='#4a5a6a', roll=False, collar='#e8e4d8'),
    details=dict(pipe=dict(side=-1)),
)
FACTS['zoshchenko'] = dict(
    age=40, skin='olive',
    face=dict(cheek=0.94, jaw=0.8, chin_w=0.34, long=1.05, turn=0.2, hollow=0.6),
    eyes=dict(iris='#2a2018', lid=0.55, size=1.05), brows=dict(thick=1.0, frown=-0.4),
    nose=dict(kind='straight', w=1.0), mouth=dict(w=0.85, lips=0.9),
    hair=dict(style='short', col='black', vol_top=0.12, vol_side=0.06, end=0.0, hl=-1.25, part=-0.5,
              strand_op=0.5),
    dress=dict(kind='suit', col='#2a2a2c', tie='tie', tie_col='#4a4a50'),
)
FACTS['babel'] = dict(
    age=40, skin='warm',
    face=dict(cheek=1.06, jaw=0.94, chin_w=0.42, turn=0.15),
    eyes=dict(iris='#3a2a22', size=1.0), brows=dict(thick=0.9, arch=0.15),
    nose=dict(kind='broad', w=1.1), mouth=dict(w=1.0, lips=1.3, smile=0.4),
    hair=dict(style='bald', col='dark_brown', vol_side=0.08, end=0.1, bald_top=-1.35),
    glasses=dict(kind='round', r=0.2, sw=1.3),
    dress=dict(kind='suit', col='#3e3a36', tie='tie', tie_col='#2a2626'),
)
FACTS['yesenin'] = dict(
    age=24, skin='fair',
    face=dict(cheek=1.0, jaw=0.84, chin_w=0.38, long=0.94, turn=0.22),
    eyes=dict(iris='#4a86b8', size=1.12, open=1.05), brows=dict(thick=0.6, arch=0.06, col_name='blond'),
    nose=dict(kind='snub', w=0.95), mouth=dict(w=0.95, lips=1.15, smile=0.35),
    hair=dict(style='curly', col='flax', vol_top=0.3, vol_side=0.2, vol_l=0.26, end=0.0, hl=-1.05,
              bumps=(7, 0.14), top_dx=-0.22, curl_step=8.0, curl_r=3.4, max_curls=50, curl_pts=7,
              curl_clip=True, line=[(-0.93, -0.5), (-0.82, -0.9), (-0.5, -1.0), (-0.3, -0.86), (-0.12, -0.8),
                                    (0.05, -0.95), (0.4, -1.06), (0.78, -0.98), (0.93, -0.55)]),
    dress=dict(kind='suit', col='#3e4048', tie='tie', tie_col='#7a3a2e', shirt='#fdfaf2'),
)
FACTS['ilf'] = dict(
    age=35, skin='warm',
    face=dict(cheek=0.94, jaw=0.82, chin_w=0.34, long=1.06, turn=0.22),
    eyes=dict(iris='#3a2a22', size=1.0), brows=dict(thick=0.9),
    nose=dict(kind='long', len=1.05), mouth=dict(w=0.9, smile=0.3),
    hair=dict(style='curly', col='black', vol_top=0.2, vol_side=0.1, end=0.0, hl=-1.25, bumps=(12, 0.06), curl_r=2.2),
    glasses=dict(kind='pince-nez', r=0.18),
    dress=dict(kind='suit', col='#3a3a40', tie='tie', tie_col='#5a4a3a'),
)
FACTS['platonov'] = dict(
    age=40, skin='warm',
    face=dict(cheek=1.08, jaw=0.96, chin_w=0.46, long=0.9, turn=0.16),
    eyes=dict(iris='#5a6a72', lid=0.5, size=0.88), brows=dict(thick=0.9, frown=-0.1),
    nose=dict(kind='snub', w=1.15), mouth=dict(w=0.9, lips=1.0),
    hair=dict(style='short', col='light_brown', vol_top=0.1, vol_side=0.06, end=-0.05, hl=-1.2, strands=8),
    dress=dict(kind='work_shirt', col='#4e5a66'),
)
FACTS['olesha'] = dict(
    age=38, skin='olive',
    face=dict(cheek=1.1, jaw=0.98, chin_w=0.46, long=0.86, turn=0.2, crown=-2.0),
    eyes=dict(iris='#3a2a22', size=0.85, lid=0.5), brows=dict(thick=1.0, frown=0.2),
    nose=dict(kind='straight', w=0.85, proj=0.8, len=0.95), mouth=dict(w=0.75, lips=0.9),
    hair=dict(style='swept', col='black', hl=-1.35, recede=0.15, vol_top=0.1, vol_side=0.06, end=-0.05, bend=0.1),
    dress=dict(kind='open_shirt', jacket='#8a8272', shirt='#f0ece0'),
)
FACTS['nabokov'] = dict(
    age=50, skin='fair',
    face=dict(cheek=1.0, jaw=0.9, chin_w=0.4, turn=0.2),
    eyes=dict(iris='#5a6a72', lid=0.35), brows=dict(thick=0.9, arch=0.08),
    nose=dict(kind='straight', w=1.05, proj=1.05), mouth=dict(w=0.95, lips=1.1, smile=0.2),
    hair=dict(style='swept', col='brown', hl=-1.65, recede=0.45, vol_top=0.08, vol_side=0.08, end=0.0),
    dress=dict(kind='suit', col='#5a5248', tie='tie', tie_col='#3a2e2a'),
    details=dict(butterfly=dict(col='#4a78b0', x=236, y=96)),
)
FACTS['zabolotsky'] = dict(
    age=45, skin='fair',
    face=dict(cheek=1.04, jaw=0.92, chin_w=0.42, turn=0.12),
    eyes=dict(iris='#5a6a72', size=0.9), brows=dict(thick=0.7),
    nose=dict(kind='straight', w=1.05), mouth=dict(w=0.9, lips=0.9),
    hair=dict(style='short', col='light_brown', vol_top=0.08, vol_side=0.05, end=-0.05, hl=-1.35, part=-0.55,
              strand_op=0.6),
    glasses=dict(kind='round', r=0.19, sw=0.8),
    dress=dict(kind='suit', col='#4a4e56', tie='tie', tie_col='#2a3040'),
)
FACTS['kharms'] = dict(
    age=30, skin='pale',
    face=dict(cheek=0.92, jaw=0.82, chin_w=0.36, long=1.1, turn=0.22),
    eyes=dict(iris='#5a6a72', lid=0.4), brows=dict(thick=0.9),
    nose=dict(kind='long', len=1.08), mouth=dict(w=0.9),
    hair=dict(style='short', col='brown', vol_top=0.08, vol_side=0.06, end=-0.05, hl=-1.2),
    dress=dict(kind='suit', col='#5a5446', tie='tie', tie_col='#2a2a2a'),
    details=dict(cap=dict(kind='flat', col='#4e4a42', v=-1.15), pipe=dict()),
)
FACTS['sholokhov'] = dict(
    age=45, skin='warm',
    face=dict(cheek=1.02, jaw=0.86, chin_w=0.38, turn=0.2),
    eyes=dict(iris='#5a6a72', size=0.95), brows=dict(thick=1.0),
    nose=dict(kind='straight', w=1.05), mouth=dict(w=0.95, smile=0.4),
    hair=dict(style='swept', col='light_brown', hl=-1.3, vol_top=0.24, vol_side=0.1, end=0.0, wave=0.05,
              bumps=(9, 0.05)),
    moustache=dict(kind='trim', thick=0.9),
    dress=dict(kind='kosovorotka', col='#d8d0bc', embroidery='#9e2b25'),
)
FACTS['tvardovsky'] = dict(
    age=50, skin='ruddy',
    face=dict(cheek=1.06, jaw=0.94, chin_w=0.44, turn=0.15, jowl=0.3),
    eyes=dict(iris='#6a8aa0', size=0.95), brows=dict(thick=0.7, col_name='blond'),
    nose=dict(kind='snub', w=1.1), mouth=dict(w=0.95, smile=0.2),
    hair=dict(style='swept', col='light_brown', hl=-1.4, recede=0.2, vol_top=0.22, vol_side=0.08, end=0.0),
    dress=dict(kind='open_shirt', jacket='#8e9094', shirt='#f4f0e6'),
)
FACTS['berggolts'] = dict(
    age=32, skin='fair', woman=True,
    face=dict(cheek=1.06, jaw=0.9, chin_w=0.4, long=0.92, turn=0.2, crown=-1.95),
    eyes=dict(iris='#6a8090', size=1.1, lid=0.25), brows=dict(thick=0.6, arch=0.1, col_name='light_brown'),
    nose=dict(kind='snub', w=0.9, soft=True), mouth=dict(w=0.9, lips=1.2, smile=0.1),
    hair=dict(style='bob', col='light_brown', end=0.45, cover=0.04, vol_top=0.14, vol_side=0.2, flare=0.08,
              hl=-1.15, part=-0.45, bumps=(9, 0.06), wave=0.05, strands=9),
    neck=dict(w=0.42),
    dress=dict(kind='dress', col='#2e2c34', neckline='collar'),
    blush=0.09,
)
FACTS['simonov'] = dict(
    age=35, skin='olive',
    face=dict(cheek=1.0, jaw=0.9, chin_w=0.4, turn=0.2),
    eyes=dict(iris='#3a2a22', size=0.95, lid=0.3), brows=dict(thick=1.1),
    nose=dict(kind='straight', w=1.05), mouth=dict(w=0.95),
    hair=dict(style='swept', col='salt', hl=-1.3, vol_top=0.2, vol_side=0.08, end=0.0),
    moustache=dict(kind='trim', col_name='dark_brown', thick=1.1),
    dress=dict(kind='tunic', col='#5e6248', boards='#b8862b'),
    details=dict(pipe=dict()),
)
FACTS['solzhenitsyn'] = dict(
    age=35, skin='pale',
    face=dict(cheek=1.0, jaw=0.88, chin_w=0.4, long=1.06, turn=0.1, hollow=0.8),
    eyes=dict(iris='#5a6a72', size=0.95, lid=0.2), brows=dict(thick=1.0, frown=0.5),
    nose=dict(kind='straight', w=1.05), mouth=dict(w=0.9, lips=0.9),
    hair=dict(style='shaved', col='brown'),
    dress=dict(kind='camp', col='#3a3a36'),
    details=dict(cap=dict(kind='skull', col='#3a3a36', pattern='#3a3a36', v=-1.5), number_cap=dict()),
)
FACTS['astafyev'] = dict(
    age=72, skin='old',
    face=dict(size=1.05, cheek=1.1, jaw=1.02, chin_w=0.48, jowl=0.9, turn=0.18, long=1.04),
    eyes=dict(iris='#5a6a72', size=0.85, lid=0.55, open_r=0.2), brows=dict(thick=1.4, bushy=0.9, col_name='grey',
                                                                          frown=0.3),
    nose=dict(kind='big', w=1.3, proj=1.05), mouth=dict(w=1.05, lips=1.1),
    hair=dict(style='swept', col='grey', hl=-1.6, recede=0.35, vol_top=0.08, vol_side=0.1, end=0.0, sweep=0.1),
    lines=1.4,
    neck=dict(w=0.62),
    dress=dict(kind='sweater', col='#5a4a3e', roll=False, collar='#d8d2c2', shoulders=1.06),
    details=dict(cap=dict(kind='flat', col='#3e3a36', v=-1.3)),
)
FACTS['shukshin'] = dict(
    age=42, skin='swarthy',
    face=dict(cheek=1.12, jaw=0.8, chin_w=0.36, turn=0.16, hollow=1.3,
              knots={5: (1.14, 0.22), 6: (0.98, 0.72)}),
    eyes=dict(iris='#4a4a42', open=0.62, tilt=0.3, lid=0.35, size=0.92), brows=dict(thick=1.0, frown=0.4),
    nose=dict(kind='straight', w=1.05), mouth=dict(w=0.95, lips=0.8),
    hair=dict(style='short', col='light_brown', vol_top=0.14, vol_side=0.06, end=-0.1, hl=-1.15, sweep=0.35,
              part=-0.45),
    dress=dict(kind='sweater', col='#2a2a2e', roll=True, jacket='#4a4238'),
)
FACTS['yevtushenko'] = dict(
    age=35, skin='fair',
    face=dict(cheek=0.92, jaw=0.82, chin_w=0.34, long=1.14, turn=0.22),
    eyes=dict(iris='#6a8aa0', size=0.9, lid=0.3), brows=dict(thick=0.6, col_name='blond'),
    nose=dict(kind='long', len=1.05), mouth=dict(w=0.95, lips=0.8),
    hair=dict(style='short', col='ash', vol_top=0.12, vol_side=0.06, end=-0.1, hl=-1.25, sweep=0.3),
    dress=dict(kind='open_shirt', shirt='#c84a2a', pattern='#f0d070'),
)
FACTS['voznesensky'] = dict(
    age=27, skin='fair',
    face=dict(cheek=1.02, jaw=0.84, chin_w=0.38, long=0.94, turn=0.2),
    eyes=dict(iris='#5a4a3a', size=1.05), brows=dict(thick=0.8),
    nose=dict(kind='snub', w=1.0), mouth=dict(w=0.9, lips=1.1, smile=0.15),
    hair=dict(style='short', col='brown', vol_top=0.16, vol_side=0.08, end=-0.05, fringe=-0.75, strands=8),
    dress=dict(kind='suit', col='#2a2a30', tie='none', shirt='#e8e4dc'),
    details=dict(neckerchief=dict(col='#3a5a9a', dots='#f0e8d8', size=1.6)),
)
FACTS['rubtsov'] = dict(
    age=33, skin='warm',
    face=dict(cheek=0.98, jaw=0.84, chin_w=0.36, turn=0.2, hollow=0.5),
    eyes=dict(iris='#3a3028', lid=0.45, size=0.95), brows=dict(thick=0.9, frown=-0.3),
    nose=dict(kind='straight', w=1.05), mouth=dict(w=0.9),
    hair=dict(style='bald', col='dark_brown', vol_side=0.08, end=0.05, bald_top=-1.45),
    dress=dict(kind='suit', col='#3a3a36', tie='none', shirt='#d8d4c8'),
    details=dict(scarf=dict(col='#6a2a2a', stripe='#d8c8a8')),
)
FACTS['akhmadulina'] = dict(
    age=30, skin='pale', woman=True,
    face=dict(cheek=0.98, jaw=0.78, chin_w=0.32, long=1.04, turn=0.18),
    eyes=dict(iris='#3a2a22', size=1.35, open=1.15, tilt=0.1), brows=dict(thick=0.6, arch=0.18, h=0.04),
    nose=dict(kind='snub', w=0.85, soft=True), mouth=dict(w=0.85, lips=1.3),
    hair=dict(style='bob', col='red', fringe=-0.5, end=1.15, cover=0.14, vol_top=0.3, vol_side=0.32,
              flare=0.22, bumps=(10, 0.04), turn_in=0.14),
    neck=dict(w=0.4),
    dress=dict(kind='sweater', col='#1e1e22', roll=True),
)
FACTS['rasputin'] = dict(
    age=66, skin='warm',
    face=dict(size=1.03, cheek=1.1, jaw=0.96, chin_w=0.44, turn=0.16),
    eyes=dict(iris='#3a3028', lid=0.45, size=0.9), brows=dict(thick=1.9, frown=0.7, bushy=0.8, col_name='black'),
    nose=dict(kind='broad', w=1.15), mouth=dict(w=0.95, lips=0.9),
    hair=dict(style='swept', col='salt', hl=-1.4, recede=0.2, vol_top=0.14, vol_side=0.1, end=0.05),
    beard=dict(kind='full', col='grey', len=2.05, bush=0.06, w=0.6, bottom='round', cheek=0.82),
    moustache=dict(kind='full', col_name='grey'),
    dress=dict(kind='sweater', col='#3a4a3a', roll=False),
)
FACTS['brodsky'] = dict(
    age=40, skin='fair',
    face=dict(cheek=1.0, jaw=0.88, chin_w=0.38, turn=0.22),
    eyes=dict(iris='#6a7a6a', lid=0.45), brows=dict(thick=0.7, col_name='red'),
    nose=dict(kind='long', len=1.05, proj=1.1), mouth=dict(w=0.95),
    hair=dict(style='swept', col='red', hl=-1.75, recede=0.5, vol_top=0.1, vol_side=0.14, end=0.05, wave=0.03),
    dress=dict(kind='open_shirt', jacket='#5a5248', shirt='#e0dcd0'),
    details=dict(cigarette=dict()),
)
FACTS['dovlatov'] = dict(
    age=40, skin='swarthy',
    face=dict(size=1.04, cheek=1.06, jaw=0.96, chin_w=0.44, long=1.05, turn=0.18),
    eyes=dict(iris='#2a2018', size=1.05, lid=0.35), brows=dict(thick=1.5),
    nose=dict(kind='big', w=1.15), mouth=dict(w=1.0, lips=1.3),
    hair=dict(style='curly', col='black', vol_top=0.34, vol_side=0.2, end=0.1, hl=-1.2, bumps=(12, 0.08)),
    moustache=dict(kind='trim', thick=1.3, w=1.1),
    dress=dict(kind='open_shirt', jacket='#3a3a3e', shirt='#e8e4dc'),
)

# ---------------------------------------------------------------- faces of their own
from faces import FACES, FEATURES, features, merge  # noqa: E402

for _name in FACTS:
    # the writer's features over the facts above, then the writer's own face over both
    FACTS[_name] = merge(merge(FACTS[_name], features(FEATURES[_name])), FACES.get(_name, {}))

# ---------------------------------------------------------------- pushed apart
# A face read at 280 px is told by how far it stands from the average one: every measure of
# the head and features is pushed further from the kit's average by PUSH (as a caricaturist
# does), within bounds that keep the head a head.
PUSH = 1.6
AVERAGE = {
    'face': dict(long=(1.0, 0.8, 1.38), cheek=(1.0, 0.8, 1.22), jaw=(0.82, 0.62, 1.1), chin_w=(0.36, 0.2, 0.56),
                 forehead=(1.0, 0.88, 1.2), size=(1.0, 0.9, 1.2)),
    'eyes': dict(size=(1.0, 0.75, 1.3), open=(1.0, 0.5, 1.45), sep=(0.41, 0.34, 0.49)),
    'brows': dict(thick=(1.0, 0.5, 2.3), arch=(0.0, -0.10, 0.15), frown=(0.0, 0.0, 1.1)),
    'nose': dict(len=(1.0, 0.74, 1.36), w=(1.0, 0.7, 1.6), proj=(1.0, 0.7, 1.5)),
    'mouth': dict(w=(1.0, 0.7, 1.35), lips=(1.0, 0.5, 1.8), smile=(0.0, -0.8, 1.0)),
}


def pushed(f):
    out = dict(f)
    for part, table in AVERAGE.items():
        d = dict(out.get(part) or {})
        for key, (avg, lo, hi) in table.items():
            if isinstance(d.get(key), (int, float)):
                d[key] = max(lo, min(hi, avg + PUSH * (d[key] - avg)))
        out[part] = d
    return out


for _name in FACTS:
    FACTS[_name] = pushed(FACTS[_name])
