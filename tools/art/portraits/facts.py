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
    face=dict(cheek=1.04, jaw=0.98, chin_w=0.46, turn=0.12, long=1.05),
    eyes=dict(iris='#4a3a2a', size=0.9), brows=dict(thick=1.4, frown=0.6),
    nose=dict(kind='straight', w=1.05), mouth=dict(w=1.1, lips=1.1),
    hair=dict(style='shaved', col='dark_brown'),
    neck=dict(w=0.6),
    dress=dict(kind='suit', col='#2a2a30', tie='tie', tie_col='#5a2a2a'),
)

FACTS['lomonosov'] = dict(
    age=45, skin='ruddy',
    face=dict(cheek=1.08, jaw=0.98, chin_w=0.44, jowl=0.5, turn=0.18),
    eyes=dict(iris='#6a6a5a'), brows=dict(thick=0.9, arch=0.08),
    mouth=dict(smile=0.3),
    hair=dict(style='wig', col='powder', rolls=2, back=dict(kind='queue')),
    dress=dict(kind='caftan', col='#5a4030', vest='#8a6a40'),
)
