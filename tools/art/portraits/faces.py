"""Each writer's own face, and the picture readers know best.

KNOWN: one line a writer, the well-known portrait or photograph the drawing follows (its
pose, clothes, hair and expression) and the features that make the writer recognisable.
FACES: the numbers that give the writer a head of their own (the shape and length of the
face, forehead, cheekbones, eyes and lids, brows, nose, mouth, jaw and chin, ears, lines)
and mend the hair, beard and dress where the drawing read as someone else.  They are laid
over facts.py, key by key (a value of None removes the key there).

The drawings are made from these numbers alone: no picture is traced or copied."""

KNOWN = {
    'lomonosov': 'the 1757 engraved portrait: a broad fleshy face with a double chin, wide-set eyes, powdered wig with rolls, brown caftan',
    'derzhavin': "Borovikovsky's 1811 portrait: an old man's long face, big fleshy nose, deep-set eyes, grey hair brushed back, red coat with stars",
    'fonvizin': 'the 1780s portrait: a round plump face, snub nose, sly smile, rosy cheeks, grey wig with side rolls, green caftan',
    'radishchev': 'the 1790s portrait: a long sad face with hollow cheeks, long nose, drooping eyes, a white powdered wig with side rolls, white cravat',
    'karamzin': "Tropinin's 1818 portrait: a long calm face, high receding forehead, grey hair, long nose, white cravat, an order at the neck",
    'krylov': "Bryullov's 1839 portrait: a heavy old face with jowls, small sleepy eyes, tousled grey hair, wide shoulders",
    'zhukovsky': "Kiprensky's 1816 portrait: a young dreamy face, dark almond eyes tilted, tousled black hair, high collar",
    'durova': 'the 1830s portrait of the cavalry maiden: a woman\'s oval face with short dark curls, in the uhlan jacket with a cross',
    'batyushkov': "Kiprensky's 1815 drawing: a small fair young face, light curls, large light eyes, soft chin, cravat",
    'aksakov': "Kramskoy's 1878 portrait: a kindly old man, bald crown with white hair at the sides, a round white beard, a fur-lined robe",
    'griboyedov': "Kramskoy's 1873 portrait: a narrow clever face, round spectacles, dark hair with sideburns, a thin ironic mouth",
    'delvig': 'the 1820s portrait: a full soft young face, curly fair hair, small round spectacles, a sleepy kind look',
    'pushkin': "Kiprensky's 1827 portrait: dark curly hair, long curly sideburns, full lips, a broad nose, the plaid over the shoulder",
    'baratynsky': "the 1820s portrait: a narrow pale face, dark hair brushed up, large melancholy eyes, high collar",
    'tyutchev': 'the 1860s photograph: an old thin face, wild thin grey hair, a high bald forehead, spectacles of thin wire, no beard',
    'gogol': "Moller's 1841 portrait: a long sharp nose, straight chestnut hair to the chin with a parting, a thin moustache, a floppy bow",
    'koltsov': "the 1838 portrait: a young peasant's round face, dark hair cut straight, a red shirt",
    'belinsky': "Gorbunov's 1843 drawing: a thin face, light hair falling over the brow, a feverish look, no beard",
    'herzen': "Ge's 1867 portrait: a broad face, a high forehead, grey hair swept back to the collar, a wide grey beard",
    'goncharov': "Kramskoy's 1874 portrait: a heavy calm face, bald top, short grey beard round the jaw, heavy sleepy lids",
    'lermontov': "Zabolotsky's 1837 portrait: big dark eyes, short black hair, a small black moustache, the dragoon's red collar and cloak",
    'turgenev': "Perov's 1872 portrait: a big broad face, thick white hair, a white beard trimmed round, gentle eyes",
    'fet': "Repin's 1882 portrait: a long forked grey beard, bald top, a large hooked nose, heavy lids with bags",
    'nekrasov': 'the 1870s photograph: a tired long face, a bald forehead, a thin pointed beard, drooping moustache',
    'dostoevsky': "Perov's 1872 portrait: a high bulging forehead, thin light-brown hair, a sparse reddish beard, sunken cheeks, deep-set eyes",
    'ostrovsky': "Perov's 1871 portrait: a round full face, reddish hair, a fringe of beard under the chin, no moustache, a fur-lined robe",
    'saltykov_shchedrin': "Kramskoy's 1879 portrait: big bulging stern eyes, a frown, a grey square beard, a receding hairline",
    'tolstoy_young': 'the 1854 photograph in uniform: a broad face, broad nose, small deep-set eyes under heavy brows, big ears, brown hair, moustache',
    'tolstoy': "Kramskoy's 1873 / Repin's later portraits: a long white beard, bushy white brows, a broad nose, a peasant blouse",
    'chernyshevsky': 'the 1859 photograph: a soft full clean-shaven face, long straight brown hair falling to the collar at both sides, oval spectacles',
    'leskov': "Serov's 1894 portrait: a stern old face, dark hair brushed back, a dark moustache over a short grey square beard, a dark coat",
    'mamin_sibiryak': 'the 1890s photographs: a heavy broad man, a broad bare face over a round trimmed dark beard, dark hair cut short and brushed up, a thick neck',
    'korolenko': 'the 1900s photograph: a kindly face, curly grey hair, a big curly grey beard, a dark blouse',
    'garshin': "Repin's 1884 portrait: a long sad face, huge dark eyes, black hair falling aside, a soft black beard",
    'chekhov': "Braz's 1898 portrait / the pince-nez photographs: a short beard, a trimmed moustache, the pince-nez on a cord",
    'sologub': 'the 1910s photograph: a bald domed head, a heavy still face, a pointed ash beard, pince-nez, a wart by the nose',
    'merezhkovsky': 'the 1900s photograph: a narrow pale face, a long narrow black beard, thin dark hair, big dark eyes',
    'balmont': "Serov's 1905 portrait: red-gold hair to the collar, a small pointed red beard, a proud high-held head",
    'gorky': 'the 1900s photograph: a brush of light hair, a long bony face, high cheekbones, a big drooping moustache, a dark blouse',
    'gippius': "Bakst's 1906 portrait: a narrow face, a mass of red-gold hair, a lorgnette, a pale proud look",
    'bunin': 'the 1900s photograph: a fine dry face, a small pointed beard, a trimmed moustache, thin receding hair, a sharp nose',
    'kuprin': 'the 1910s photograph: a broad Tatar face with high cheekbones, narrow eyes, cropped hair, a drooping moustache, a chin beard',
    'andreyev': "the 1900s photographs and Repin's 1904 portrait: a handsome dark face, black hair swept back, a short dark beard, a dark blouse",
    'teffi': 'the 1910s photograph: a round smiling face, dark hair in a curled bob, pearls and a fur stole',
    'bryusov': "Vrubel's 1906 drawing: high cheekbones, a short black pointed beard, black hair cropped, arms crossed",
    'prishvin': 'the 1940s photographs: a kind old face, a bald crown, a short grey beard, smiling eyes',
    'voloshin': 'the 1910s photographs at Koktebel: a big round head of curly auburn hair with a wreath band, a huge beard, a robe',
    'blok': "Somov's 1907 portrait: a young handsome face, light curly hair, a long straight nose, a white collar",
    'bely': 'the 1910s photograph: a bald high-domed head, light blue wide eyes, a thin face, a bow tie',
    'grin': 'the 1920s photograph: a long gloomy face, deep lines by the mouth, thin lips, short hair, dark suit',
    'chukovsky': 'the 1950s photographs: a long face, a big long nose, thick grey hair, a smile',
    'tolstoy_an': 'the 1930s photograph: a round well-fed face, hair combed back, a fleshy nose, a double chin',
    'zamyatin': "Kustodiev's 1923 portrait: a smooth calm face, hair combed flat from a sharp side parting, a strong chin",
    'khlebnikov': 'the 1910s photograph: a thin long face, a high forehead, short fair hair, a far-away look',
    'gumilyov': 'the 1910s photograph: a long skull, squinting eyes, a flat cheek, shaved head, the officer\'s jacket with crosses',
    'severyanin': 'the 1910s photograph: a long horse-like face, hair combed high, a chrysanthemum in the buttonhole',
    'marshak': 'the 1950s photograph: a round face, heavy round spectacles, grey hair brushed back, a kind smile',
    'akhmatova': "Altman's 1914 portrait: the black fringe, the hump of the nose, a long neck, the shawl",
    'pasternak': 'the 1950s photographs: a long face, full lips, large dark eyes, a horse-like jaw, grey-black hair',
    'mandelstam': 'the 1910s-1930s photographs: a small head thrown back, chin up, eyes looking down under heavy lids, receding hair, large ears',
    'bulgakov': 'the 1920s photograph: a fair face, light eyes, hair combed back with a parting, a bow tie, a monocle-less stiff look',
    'tsvetaeva': 'the 1914 photograph: a round face, a straight light-brown bob with a heavy fringe, narrow short-sighted eyes, beads',
    'paustovsky': 'the 1950s photograph: a long thin face, grey hair swept back, deep lines, a dark sweater',
    'mayakovsky': "the 1920s photographs by Rodchenko: a big jaw, a close-cropped dark head, heavy brows, a cigarette",
    'zoshchenko': 'the 1930s photograph: a dark sad face, black hair combed smooth, heavy lids, a tie',
    'babel': 'the 1930s photograph: a bald round head, round spectacles, a round face, a smile',
    'yesenin': 'the 1920s photographs: fair curly hair, a round young face, blue eyes, a soft smile',
    'ilf': 'the 1930s photograph: curly black hair, pince-nez, a narrow face',
    'platonov': 'the 1930s photograph: a workman\'s face, short hair, a broad nose, a work shirt',
    'olesha': 'the 1930s photograph: a heavy face with a big square jaw, black hair swept back from a big forehead, heavy lids, a small mouth',
    'nabokov': 'the 1960s photographs: a big bald forehead, a fleshy face, a butterfly',
    'zabolotsky': 'the 1950s photograph: a round smooth face, hair combed with a parting, round spectacles, a tie',
    'kharms': 'the 1930s photographs: a long face, the flat cap, the pipe, a stiff collar',
    'sholokhov': 'the 1930s-40s photographs: dark-brown wavy hair swept up and back, a moustache, a broad smile, a Cossack blouse',
    'tvardovsky': 'the 1950s photograph: a broad open face, light hair combed back, light eyes, a jacket',
    'berggolts': 'the 1940s photographs: a round kind face, fair wavy hair with a side parting, light eyes, a white collar',
    'simonov': 'the 1940s war photographs: a young face, dark wavy hair combed back, a small moustache, the officer\'s tunic',
    'solzhenitsyn': 'the camp photograph: a shaved head, a hard face, the prisoner\'s cap with a number',
    'astafyev': 'the 1990s photographs: an old broad face, one eye narrowed by the war wound, grey hair, a sweater',
    'shukshin': 'the 1970s photographs: high sharp cheekbones, narrowed eyes, hollow cheeks, short hair, a dark sweater',
    'yevtushenko': 'the 1960s photographs: a long face, thin lips, light hair, a bright patterned shirt',
    'voznesensky': 'the 1960s photographs: a young man\'s lean face, short hair with a forelock, wide-set eyes, the neck scarf',
    'rubtsov': 'the 1960s photograph: a bald-ish young head, a long scarf, a sad look',
    'akhmadulina': 'the 1960s photographs: huge dark eyes, a long neck, a small chin, auburn hair high with a side fringe, a roll-neck',
    'rasputin': 'the 1970s photographs: a broad Siberian face, high cheekbones, narrow eyes under heavy dark brows, bushy dark hair, clean-shaven, a sweater',
    'brodsky': 'the 1960s-80s photographs: a high receding forehead, reddish thin hair, a broad face, an ironic look',
    'dovlatov': 'the 1980s photographs: a big dark head, thick black hair, heavy brows, a black moustache, a large frame',
}

FACES = {
    # --- the wigs of the 18th century: one fleshy, one old and long, one round and sly, one thin and sad
    'lomonosov': dict(face=dict(size=1.14, cheek=1.2, jaw=1.16, chin_w=0.58, jowl=0.6, long=0.96, forehead=0.96),
                      eyes=dict(sep=0.46, size=1.02, open=1.05), nose=dict(kind='broad', w=1.35, len=0.95),
                      mouth=dict(w=1.15, lips=1.5, smile=0.15)),
    'derzhavin': dict(age=68, face=dict(cheek=0.98, jaw=0.9, chin_w=0.40, long=1.2, jowl=0.5, hollow=0.6, forehead=1.06),
                      eyes=dict(size=0.88, lid=0.5, deep=1.0, sep=0.40), nose=dict(kind='big', len=1.15, w=1.2, proj=1.2),
                      mouth=dict(w=0.95, lips=0.8, smile=-0.2), lines=1.3,
                      hair=dict(col='grey', rolls=0, vol_side=0.18, end=0.2)),
    'fonvizin': dict(face=dict(cheek=1.12, jaw=1.02, chin_w=0.46, jowl=0.45, long=0.9, forehead=0.96),
                     eyes=dict(size=1.08, open=0.9, sep=0.44), nose=dict(kind='snub', w=1.15, len=0.9),
                     mouth=dict(smile=0.8, lips=1.2, w=1.0), blush=0.16),
    'radishchev': dict(face=dict(cheek=0.9, jaw=0.76, chin_w=0.30, long=1.16, hollow=1.3, bones=0.5),
                       eyes=dict(size=1.0, lid=0.45, droop=0.5), nose=dict(kind='long', len=1.12, w=0.9),
                       mouth=dict(w=0.82, lips=0.7, smile=-0.15)),
    # --- the wrong reads
    'simonov': dict(age=30, face=dict(cheek=0.98, jaw=0.88, chin_w=0.40, long=1.04, bones=0.4, forehead=1.06),
                    eyes=dict(size=1.0, lid=0.2), brows=dict(thick=1.2, arch=0.08),
                    hair=dict(col='dark_brown', hl=-1.35, vol_top=0.2, vol_side=0.1, wave=0.05, bumps=(9, 0.06)),
                    moustache=dict(kind='trim', thick=0.75, col_name='black', w=0.85),
                    details=dict(pipe=None)),
    'voznesensky': dict(age=30, face=dict(cheek=1.0, jaw=0.98, chin_w=0.46, long=1.08, bones=0.5, forehead=0.94),
                        eyes=dict(size=0.95, sep=0.46, lid=0.25), brows=dict(thick=1.35, arch=0.0),
                        nose=dict(kind='straight', w=1.12, len=1.05), mouth=dict(w=1.0, lips=0.8, smile=0.05),
                        hair=dict(col='light_brown', vol_top=0.07, vol_side=0.04, fringe=-1.02, end=-0.12, strands=10),
                        neck=dict(w=0.58), details=dict(neckerchief=dict(col='#3a5a9a', dots='#f0e8d8', size=1.0))),
    'durova': dict(age=30, face=dict(cheek=0.96, jaw=0.78, chin_w=0.32, long=0.94),
                   eyes=dict(size=1.2, open=1.1, line=1.5), brows=dict(thick=0.9, arch=0.0, h=-0.03),
                   nose=dict(kind='straight', w=0.88, soft=True),
                   mouth=dict(w=0.85, lips=1.45, smile=0.25, col=('#c4665a', '#983c34')),
                   hair=dict(col='dark_brown', vol_side=0.16, end=0.35, bumps=(18, 0.05)), blush=0.14),
    'andreyev': dict(face=dict(cheek=1.0, jaw=0.9, chin_w=0.40, bones=0.4, long=1.0),
                     eyes=dict(size=1.12, lid=0.3, deep=0.6), brows=dict(thick=1.5, frown=0.3),
                     nose=dict(kind='straight', w=1.05, len=1.05),
                     hair=dict(style='swept', end=0.15, vol_top=0.3, vol_side=0.12, hl=-1.3, wave=0.05, part=None),
                     beard=dict(kind='full', len=1.95, bush=0.03, w=0.40, bottom='round', cheek=0.9, top=0.25),
                     moustache=dict(kind='trim', thick=1.2), dress=dict(kind='kosovorotka', col='#2a2630')),
    'tolstoy_young': dict(face=dict(cheek=1.1, jaw=0.98, chin_w=0.46, bones=0.3, forehead=0.96),
                          eyes=dict(size=0.76, deep=1.0, lid=0.45, iris='#6a7a7a'),
                          hair=dict(col='brown'), ears=dict(size=1.2, out=1.6),
                          dress=dict(collar='#22282a')),
    'lermontov': dict(face=dict(cheek=0.96, jaw=0.82, chin_w=0.33, forehead=1.0), hair=dict(vol_top=0.1),
                      eyes=dict(size=1.32, open=1.15), moustache=dict(kind='trim', thick=0.75, w=1.1)),
    'gogol': dict(face=dict(cheek=0.92, jaw=0.78, chin_w=0.28, long=1.06),
                  eyes=dict(size=0.95, lid=0.4, sep=0.39), nose=dict(kind='long', len=1.22, proj=1.55, w=0.9, droop=0.05),
                  mouth=dict(w=0.85, lips=0.9), moustache=dict(kind='trim', thick=0.75, w=0.95)),
    'mayakovsky': dict(face=dict(jaw=1.1, chin_w=0.56, bones=0.3),
                       hair=dict(style='shaved', col='black', op=0.62, hl=-1.35)),
    'sholokhov': dict(face=dict(cheek=1.04, jaw=0.9, chin_w=0.40, bones=0.4),
                      eyes=dict(size=0.92, squint=0.0, lid=0.3),
                      hair=dict(style='curly', col='brown', hl=-1.4, vol_top=0.34, vol_side=0.1, end=0.0,
                                bumps=(12, 0.08), curl_r=2.6),
                      moustache=dict(kind='trim', thick=1.1, w=1.05), mouth=dict(smile=0.6, w=1.05)),
    # --- the women
    'teffi': dict(face=dict(cheek=1.06, jaw=0.86, chin_w=0.36, long=0.9, forehead=0.94),
                  eyes=dict(size=1.18, open=1.0, tilt=0.05), mouth=dict(smile=0.7, lips=1.25, w=1.0),
                  hair=dict(col='dark_brown', part=0.0, vol_side=0.3, bumps=(14, 0.08))),
    'akhmadulina': dict(face=dict(cheek=1.02, jaw=0.76, chin_w=0.28, long=0.98, bones=0.6),
                        eyes=dict(size=1.5, open=1.2, iris='#2a1e18'), neck=dict(w=0.36),
                        hair=dict(style='updo', col='auburn', fringe=-0.72, vol_top=0.5, vol_side=0.2, end=0.25, cover=0.0, flare=0.0,
                                  back=dict(kind='bun', u=0.1, v=-2.0, r=0.5))),
    'berggolts': dict(face=dict(cheek=1.1, jaw=0.92, chin_w=0.42, long=0.88),
                      eyes=dict(size=1.15, iris='#6a8aa0'), mouth=dict(smile=0.45, lips=1.2, w=1.0),
                      hair=dict(col='blond')),
    'tsvetaeva': dict(face=dict(cheek=1.04, jaw=0.88, chin_w=0.40, long=0.96),
                      eyes=dict(size=0.9, lid=0.55, open=0.8), nose=dict(kind='straight', len=1.05, proj=1.15),
                      mouth=dict(w=0.8, lips=0.8),
                      hair=dict(col='brown', fringe=-0.48, part=-0.25, end=0.55, vol_side=0.14, vol_top=0.12, flare=0.12, strands=14,
                                wave=0.04, strand_op=0.8)),
    # --- pairs readers swapped
    'shukshin': dict(face=dict(bones=1.0, hollow=0.9, long=1.08, jaw=0.84), eyes=dict(open=0.55, deep=0.8)),
    'olesha': dict(face=dict(size=1.06, cheek=1.12, jaw=0.98, chin_w=0.46, long=0.9, jowl=0.0, forehead=1.1),
                   eyes=dict(size=0.82, lid=0.6), mouth=dict(w=0.7, lips=1.1)),
    'dostoevsky': dict(face=dict(forehead=1.12, hollow=1.3, bones=0.5, forehead_lines=2), eyes=dict(deep=1.0, size=0.85),
                       beard=dict(col='auburn', bush=0.02, w=0.42, strands=11), moustache=dict(col_name='auburn'),
                       hair=dict(col='light_brown')),
    'merezhkovsky': dict(face=dict(cheek=0.88, jaw=0.74, long=1.16), eyes=dict(size=1.2, open=1.1),
                         beard=dict(col='black'), hair=dict(col='black'), brows=dict(col_name='black')),
    # --- props no longer shared
    'paustovsky': dict(details=dict(pipe=None), face=dict(bones=0.5)),
    'astafyev': dict(details=dict(cap=None)),
    'prishvin': dict(details=dict(cap=dict(kind='beret', col='#3e3a36', v=-1.45)),
                     face=dict(cheek=1.04, jaw=0.92, long=0.96), eyes=dict(size=0.85, droop=0.3), mouth=dict(smile=0.5),
                     beard=dict(len=2.05, w=0.46)),
    'leskov': dict(details=dict(plaid=None), brows=dict(frown=0.6, thick=1.3), eyes=dict(deep=0.8)),
    # --- the clean-shaven men of 1800-1840
    'zhukovsky': dict(face=dict(cheek=1.0, jaw=0.84, long=0.98, forehead=0.94), eyes=dict(size=1.15, tilt=0.35, lid=0.4),
                      mouth=dict(lips=1.3, w=0.9)),
    'batyushkov': dict(face=dict(size=0.92, cheek=1.02, jaw=0.82, chin_w=0.32, long=0.9),
                       eyes=dict(size=1.3, open=1.15, iris='#7a8a9a'), nose=dict(kind='snub', soft=True, w=0.9),
                       mouth=dict(w=0.8, lips=1.2), blush=0.1),
    'baratynsky': dict(face=dict(cheek=0.9, jaw=0.76, chin_w=0.3, long=1.14, forehead=1.08),
                       eyes=dict(size=1.2, droop=0.8, lid=0.35), nose=dict(kind='long', len=1.08), mouth=dict(smile=-0.3)),
    'belinsky': dict(face=dict(cheek=0.9, jaw=0.76, chin_w=0.3, long=1.1, hollow=1.3, bones=0.5),
                     eyes=dict(size=1.05, deep=0.9), mouth=dict(w=0.85, lips=0.75), hair=dict(fringe=-0.85)),
    'koltsov': dict(face=dict(cheek=1.08, jaw=0.94, chin_w=0.44, long=0.9), nose=dict(kind='snub', w=1.15),
                    eyes=dict(size=1.0, sep=0.45), mouth=dict(lips=1.3, smile=0.3), blush=0.1),
    'griboyedov': dict(glasses=dict(r=0.18, sw=1.0),face=dict(cheek=0.92, jaw=0.8, chin_w=0.32, long=1.08), mouth=dict(w=0.8, lips=0.7, smile=0.25),
                       nose=dict(kind='straight', len=1.05)),
    'delvig': dict(glasses=dict(r=0.2, sw=1.0, col='#8a6a2a'),face=dict(size=1.04, cheek=1.12, jaw=1.0, chin_w=0.46, long=0.88), eyes=dict(size=0.85, lid=0.6),
                   mouth=dict(lips=1.4, w=0.9), nose=dict(kind='snub', w=1.1), blush=0.08),
    'tyutchev': dict(glasses=dict(kind='oval', r=0.21, sw=0.7),face=dict(cheek=0.9, jaw=0.76, chin_w=0.3, long=1.1, hollow=1.2, forehead=1.1),
                     mouth=dict(w=0.8, lips=0.6, smile=-0.2), lines=1.3),
    # --- round spectacles: faces apart, and spectacles of their own (thin or gold wire, oval, heavy rims)
    'chernyshevsky': dict(glasses=dict(r=0.19, sw=0.8, col='#6a5030'),face=dict(cheek=0.9, jaw=0.78, chin_w=0.3, long=1.08), mouth=dict(lips=0.8),
                          beard=dict(kind='curtain', col='light_brown', len=2.2, bush=0.04, top=0.4)),
    'marshak': dict(glasses=dict(r=0.24, sw=2.1),face=dict(cheek=1.1, jaw=0.98, chin_w=0.46, long=0.92, jowl=0.4), mouth=dict(smile=0.45, lips=1.2),
                    nose=dict(kind='big', w=1.25), brows=dict(thick=1.4, bushy=0.6)),
    'zabolotsky': dict(glasses=dict(r=0.18, sw=0.7),face=dict(cheek=1.1, jaw=1.0, chin_w=0.48, long=0.94), eyes=dict(size=0.85),
                       mouth=dict(w=0.8, lips=1.0), nose=dict(kind='straight', w=1.0, soft=True)),
    'babel': dict(glasses=dict(r=0.22, sw=1.6),face=dict(cheek=1.12, jaw=0.96, chin_w=0.44, long=0.88), mouth=dict(smile=0.65, w=1.05, lips=1.3),
                  nose=dict(kind='broad', w=1.2), eyes=dict(size=0.9, squint=0.0)),
    'kuprin': dict(beard=dict(cheeks=False)),
    # the cigarette is Mayakovsky's
    'brodsky': dict(details=dict(cigarette=None)),
    # --- the men in suits of the 20th century
    'bulgakov': dict(face=dict(cheek=0.98, jaw=0.9, chin_w=0.42, long=1.02), eyes=dict(size=1.1, iris='#7a9aaa'),
                     mouth=dict(w=0.9, lips=0.8, smile=0.1), nose=dict(kind='straight', len=0.95), hair=dict(col='light_brown')),
    'zamyatin': dict(face=dict(cheek=1.06, jaw=1.02, chin_w=0.5, long=0.98, cleft=1.0), eyes=dict(size=0.9, lid=0.3),
                     mouth=dict(w=0.95, lips=0.9, smile=0.2)),
    'zoshchenko': dict(face=dict(cheek=0.94, jaw=0.84, chin_w=0.34, long=1.04), eyes=dict(size=1.05, lid=0.7, droop=0.8),
                       mouth=dict(w=0.85, smile=-0.3), skin='olive'),
    'grin': dict(face=dict(cheek=0.92, jaw=0.86, chin_w=0.36, long=1.22, hollow=1.2), eyes=dict(size=0.85, lid=0.6, deep=1.0),
                 mouth=dict(w=0.8, lips=0.6, smile=-0.4), lines=1.6),
    'tvardovsky': dict(face=dict(cheek=1.1, jaw=1.0, chin_w=0.46, long=0.96), eyes=dict(size=0.95, iris='#7a9ab0'),
                       nose=dict(kind='snub', w=1.15), mouth=dict(w=1.0, lips=1.2, smile=0.2), hair=dict(col='light_brown')),
    'tolstoy_an': dict(face=dict(size=1.06, cheek=1.16, jaw=1.08, chin_w=0.52, long=0.96, jowl=0.7),
                       eyes=dict(size=0.85, lid=0.5), nose=dict(kind='big', w=1.2), mouth=dict(lips=1.4, w=0.95)),
    'platonov': dict(face=dict(cheek=1.02, jaw=0.92, chin_w=0.4, long=1.0, bones=0.5), eyes=dict(size=0.85, deep=0.8, droop=0.4),
                     nose=dict(kind='broad', w=1.2)),
    'nabokov': dict(face=dict(cheek=1.06, jaw=1.0, chin_w=0.46, forehead=1.12), eyes=dict(size=0.9, lid=0.5),
                    mouth=dict(lips=1.3, smile=0.3), nose=dict(kind='big', w=1.1)),
    'pasternak': dict(face=dict(cheek=0.96, jaw=1.0, chin_w=0.46, long=1.22), eyes=dict(size=1.2, iris='#2a2018'),
                      mouth=dict(lips=1.7, w=1.05), nose=dict(kind='long', len=1.08)),
    'chukovsky': dict(face=dict(long=1.14, cheek=0.96), nose=dict(kind='long', len=1.2, proj=1.5, w=1.1),
                      mouth=dict(smile=0.5, w=1.05, lips=1.1), eyes=dict(size=0.95)),
    'ilf': dict(face=dict(cheek=0.9, jaw=0.8, long=1.08), eyes=dict(size=1.0, lid=0.4), mouth=dict(smile=0.2, lips=1.2)),
    # --- the bearded prose writers of the 19th century
    'turgenev': dict(face=dict(size=1.08, cheek=1.1, jaw=1.0, long=1.0), eyes=dict(size=0.95, droop=0.5),
                     nose=dict(kind='broad', w=1.2)),
    'mamin_sibiryak': dict(face=dict(cheek=1.12, jaw=1.02, long=0.96), eyes=dict(size=0.82, lid=0.4),
                           nose=dict(kind='broad', w=1.25), brows=dict(thick=1.4)),
    'garshin': dict(face=dict(cheek=0.92, jaw=0.8, long=1.12), eyes=dict(size=1.32, open=1.1, droop=0.7, iris='#2a2018'),
                    brows=dict(arch=0.1, thick=1.1)),
    'herzen': dict(face=dict(size=1.04, cheek=1.1, jaw=1.0, forehead=1.1), eyes=dict(size=0.9, lid=0.3),
                   nose=dict(kind='broad', w=1.2)),
    'korolenko': dict(face=dict(cheek=1.04), eyes=dict(size=0.92, droop=0.4), mouth=dict(smile=0.3)),
    'ostrovsky': dict(face=dict(cheek=1.12, jaw=1.04, chin_w=0.5, long=0.92), eyes=dict(size=0.85, lid=0.4),
                      mouth=dict(lips=1.3, w=1.0)),
    'nekrasov': dict(face=dict(long=1.12, hollow=1.0), eyes=dict(size=0.9, droop=0.6, lid=0.4)),
    # --- the bald grey-bearded elders: faces apart
    'aksakov': dict(face=dict(size=1.04, cheek=1.1, jaw=0.98, long=0.94), eyes=dict(size=0.9, droop=0.5),
                    mouth=dict(smile=0.3), nose=dict(kind='broad', w=1.2),
                    hair=dict(vol_side=0.26, end=0.5, bald_top=-1.05), beard=dict(len=2.35, w=0.72, bush=0.18)),
    'goncharov': dict(face=dict(size=1.04, cheek=1.12, jaw=1.02, jowl=0.4, long=0.98), eyes=dict(lid=0.75, size=0.82),
                      nose=dict(kind='straight', w=1.15), hair=dict(bald_top=-0.7, vol_side=0.06),
                      beard=dict(len=1.95, w=0.62, bush=0.08, top=0.0)),
    'fet': dict(face=dict(long=1.14, cheek=0.96, hollow=0.6), nose=dict(kind='hook', len=1.18, proj=1.4),
                eyes=dict(lid=0.5, hood=1.0, size=1.1), lines=1.4, hair=dict(bald_top=-1.1, vol_side=0.1)),
    'saltykov_shchedrin': dict(eyes=dict(size=1.3, open=1.3, iris='#4a4a40'), brows=dict(frown=1.0, thick=1.4)),
    'sologub': dict(face=dict(cheek=1.06, jaw=0.94, jowl=0.6), eyes=dict(lid=0.7, hood=0.8)),
}

# The marks a reader knows each of these writers by, made plain (laid over FACES).
SIGNS = {
    'dostoevsky': dict(face=dict(forehead=1.2, hollow=1.5, bones=0.7, cheek=0.92), eyes=dict(deep=1.4, size=0.8),
                       hair=dict(hl=-1.7, recede=0.45)),
    'chekhov': dict(age=34, face=dict(long=0.98, cheek=1.0), eyes=dict(droop=0.3, lid=0.2, size=1.05),
                    beard=dict(len=1.95, w=0.3, cheek=0.7)),
    'bunin': dict(eyes=dict(open=0.6, lid=0.3), brows=dict(frown=1.0, thick=1.2), hair=dict(col='ash', recede=0.55),
                  mouth=dict(lips=0.6, smile=-0.4)),
    'blok': dict(eyes=dict(lid=0.8, hood=1.0, open=0.7), hair=dict(vol_side=0.46, vol_top=0.5, col='light_brown'),
                 mouth=dict(lips=1.35)),
    'yesenin': dict(eyes=dict(size=1.12, sep=0.43), face=dict(cheek=1.05, jaw=0.9), brows=dict(arch=0.04)),
    'brodsky': dict(face=dict(cheek=1.02, jaw=0.88, size=1.04), nose=dict(kind='big', w=1.3, len=1.2, proj=1.3),
                    hair=dict(hl=-1.95, recede=0.8)),
    'platonov': dict(face=dict(cheek=1.08, jaw=1.0, long=0.96), nose=dict(w=1.3, kind='broad'),
                     details=dict(cap=dict(kind='flat', col='#5a5448', v=-1.2))),
    'shukshin': dict(face=dict(bones=1.3, cheek=1.1, jaw=0.86, chin_w=0.34), eyes=dict(open=0.65, tilt=0.2)),
    'mandelstam': dict(eyes=dict(size=1.08, open=0.8, lid=0.7), ears=dict(size=1.35, out=1.9), brows=dict(bushy=1.0),
                       hair=dict(hl=-1.8, recede=0.7)),
    'khlebnikov': dict(face=dict(long=1.32, forehead=1.2, cheek=0.88), eyes=dict(open=0.8, lid=0.35)),
    'zoshchenko': dict(eyes=dict(droop=1.0, iris='#201810', size=1.15, lid=0.45), brows=dict(arch=-0.03, h=0.03),
                       mouth=dict(smile=-0.3)),
    'garshin': dict(eyes=dict(size=1.25, droop=1.0, iris='#201810', open=1.1), brows=dict(arch=-0.02)),
    'leskov': dict(beard=dict(len=2.0, w=0.46)),
    'bryusov': dict(face=dict(bones=1.1), beard=dict(w=0.4, len=2.7)),
    'balmont': dict(brows=dict(arch=0.06)),
    'derzhavin': dict(details=dict(orders=dict(items=[(1.0, 0.95, 'star'), (-0.95, 1.05, 'star')], col='#e8e0cc'))),
    'herzen': dict(hair=dict(col='salt', vol_side=0.14, end=0.5, vol_end=0.14), beard=dict(col='grey', w=0.55)),
    'prishvin': dict(beard=dict(len=1.9), eyes=dict(open=0.7), mouth=dict(smile=0.6)),
    # the bald grey-bearded elders: Гончаров heavy and sleepy with a short dark-grey beard, Аксаков kindly, white
    'goncharov': dict(beard=dict(len=1.75, col='salt'), face=dict(jowl=0.6, cheek=1.12), eyes=dict(hood=1.0, open=0.6)),
    'aksakov': dict(beard=dict(col='white'), mouth=dict(smile=0.6), eyes=dict(open=1.05, droop=0.3)),
    # old Толстой: the great beard, bushy brows over deep eyes, thin hair; Тургенев: a thick white mane, a round trimmed beard
    'tolstoy': dict(hair=dict(recede=0.6, hl=-1.75, vol_top=0.04, vol_side=0.12), brows=dict(thick=2.1, bushy=1.8, col_name='grey'),
                    eyes=dict(deep=1.3, size=0.8), beard=dict(w=1.0, len=3.8)),
    'turgenev': dict(beard=dict(len=2.25, bottom='round'), hair=dict(vol_top=0.3)),
    'akhmatova': dict(hair=dict(vol_top=0.05, end=0.5, fringe=-0.5), face=dict(long=1.22)),
    'gogol': dict(nose=dict(len=1.3, proj=1.55, w=0.85, **{'from': 2})),
    'sologub': dict(beard=dict(cheek=0.55, w=0.3, top=0.5, len=2.1), details=dict(wart=dict(u=-0.3, v=0.5, r=1.5))),
    'zhukovsky': dict(brows=dict(arch=0.04, thick=1.1), eyes=dict(droop=0.4, lid=0.3)),
    'durova': dict(details=dict(orders=dict(items=[(0.85, 0.95, 'cross')]))),
    'gumilyov': dict(details=dict(orders=dict(items=[(0.75, 0.95, 'cross'), (1.15, 0.95, 'cross')]))),
    # Радищев thin, sad and hollow; Карамзин calm, smiling and full in the cheek
    'radishchev': dict(face=dict(cheek=0.86, jaw=0.72, chin_w=0.28, hollow=1.6, bones=0.8), eyes=dict(droop=1.0, deep=0.8),
                       brows=dict(frown=0.6, arch=-0.04), mouth=dict(smile=-0.5, lips=0.6)),
    'karamzin': dict(face=dict(cheek=1.06, jaw=0.96, chin_w=0.46, long=1.06, jowl=0.3), eyes=dict(open=1.1, droop=0.0),
                     mouth=dict(smile=0.7, lips=1.1), blush=0.1),
    'mamin_sibiryak': dict(face=dict(cheek=1.22, jaw=1.1, size=1.06), nose=dict(kind='broad', w=1.35),
                           beard=dict(w=0.72), eyes=dict(size=0.9, open=0.8)),
    'rasputin': dict(face=dict(bones=1.1, cheek=1.18, jaw=1.06, long=0.92), eyes=dict(open=0.6, deep=0.8),
                     brows=dict(thick=1.6, arch=-0.06)),
    'ilf': dict(hair=dict(vol_top=0.36, vol_side=0.22, bumps=(14, 0.1))),
    'paustovsky': dict(lines=1.7, face=dict(hollow=0.9, long=1.2)),
    'chukovsky': dict(nose=dict(kind='big', len=1.3), mouth=dict(smile=0.8, w=1.2)),
    'chernyshevsky': dict(face=dict(long=1.28, cheek=0.86, jaw=0.7, chin_w=0.26), eyes=dict(size=0.9),
                          hair=dict(col='light_brown')),
}
# Each writer's features in short: face, eyes, brows, nose, mouth (the letters below), read
# from the known picture.  FACES above says more where a writer needs it, and wins.
FACE_SHAPES = {'O': {}, 'R': dict(cheek=1.16, jaw=1.04, chin_w=0.5, long=0.86), 'L': dict(long=1.2, cheek=0.9, jaw=0.82),
               'S': dict(jaw=1.08, chin_w=0.56), 'T': dict(jaw=0.74, chin_w=0.28, bones=0.6),
               'B': dict(cheek=1.16, jaw=1.0, size=1.07), 'H': dict(forehead=1.1), 'K': dict(bones=0.8), 'C': dict(cleft=1.0)}
EYE_SHAPES = {'A': {}, 'R': dict(size=1.25, open=1.25), 'N': dict(open=0.6), 'H': dict(lid=0.6, hood=0.8, open=0.85),
              'D': dict(deep=1.0, size=0.82, lid=0.4), 'S': dict(droop=0.8, lid=0.35), 'B': dict(size=1.25, open=1.35, lid=0.0),
              'W': dict(sep=0.47), 'C': dict(sep=0.37), 'l': dict(iris='#7a90a4'), 'd': dict(iris='#2a2018')}
BROW_SHAPES = {'s': dict(arch=-0.06, thick=1.2), 'a': dict(arch=0.14, thick=0.9), 'h': dict(thick=1.8), 'f': dict(frown=0.9),
               'r': dict(h=0.08, arch=0.08, thick=0.8), 'b': dict(bushy=1.2, thick=1.6), 'l': dict(thick=0.7), 'm': {}}
NOSE_SHAPES = {'M': {}, 'S': dict(len=0.88), 'L': dict(len=1.14, proj=1.2), 'W': dict(w=1.3), 'N': dict(w=0.85),
               'H': dict(kind='hook'), 'U': dict(kind='snub'), 'B': dict(kind='big'), 'P': dict(kind='hump'),
               'D': dict(kind='broad')}
MOUTH_SHAPES = {'t': dict(lips=0.65), 'f': dict(lips=1.5), 'w': dict(w=1.15), 's': dict(w=0.78), '+': dict(smile=0.5),
                '-': dict(smile=-0.4), '=': {}}

FEATURES = {
    'lomonosov': 'BR WA s DW fw+', 'derzhavin': 'LH DS s BL t-', 'fonvizin': 'R Rl a U f+', 'radishchev': 'LT S f L t-',
    'karamzin': 'LH A a LN s+', 'krylov': 'B H b D f-', 'zhukovsky': 'O Rd a M f', 'durova': 'O R a N f',
    'batyushkov': 'R Rl r U s', 'aksakov': 'B S b D +', 'griboyedov': 'L N s N t+', 'delvig': 'R H l U f',
    'pushkin': 'O Rl h D fw', 'baratynsky': 'LH S a LN -', 'tyutchev': 'LH D m L t-', 'gogol': 'T C s LN s',
    'koltsov': 'R W s U f+', 'belinsky': 'LT D f N t', 'herzen': 'BH A h D w', 'goncharov': 'BR H m M =',
    'lermontov': 'OH Rd s M f', 'turgenev': 'B S h D =', 'fet': 'L H b H t-', 'nekrasov': 'L S f N -',
    'dostoevsky': 'HK D f N t-', 'ostrovsky': 'R H s D f', 'saltykov_shchedrin': 'S B f D -', 'tolstoy_young': 'BK DW h D f',
    'tolstoy': 'B D b D -', 'chernyshevsky': 'LT A l N t', 'leskov': 'S D f M -', 'mamin_sibiryak': 'B H h D =',
    'korolenko': 'R S a D +', 'garshin': 'L Rd a N -', 'chekhov': 'O S m M =', 'sologub': 'BH H l D -',
    'merezhkovsky': 'LT R a LN t', 'balmont': 'OH H r N -', 'gorky': 'LK N h D w-', 'gippius': 'LT N l N t',
    'bunin': 'T N s LN t-', 'kuprin': 'BK NW h W w', 'andreyev': 'OK R h M f', 'teffi': 'R R a U f+',
    'bryusov': 'TK N f M t', 'prishvin': 'R S m D +', 'voloshin': 'B A a M f', 'blok': 'LH H l L f',
    'bely': 'H Bl r N +', 'grin': 'L D f L t-', 'chukovsky': 'L A r L w+', 'tolstoy_an': 'BR H s B f',
    'zamyatin': 'SC A s M =', 'khlebnikov': 'LH S l N s', 'gumilyov': 'LH N s L t', 'severyanin': 'L H r L s',
    'marshak': 'R A b B +', 'akhmatova': 'L H s P t', 'pasternak': 'L Rd h L f', 'mandelstam': 'T R b P s',
    'bulgakov': 'S Rl s M t', 'tsvetaeva': 'R N l M t', 'paustovsky': 'LK D m L t', 'mayakovsky': 'S D h M w-',
    'zoshchenko': 'O S a N -', 'babel': 'R A m D +', 'yesenin': 'R RWl a U f+', 'ilf': 'L H m L +',
    'platonov': 'K D m D =', 'olesha': 'R H s S s', 'nabokov': 'SH H m B f', 'zabolotsky': 'R N s S s',
    'kharms': 'L A m L t', 'sholokhov': 'K N a M w+', 'tvardovsky': 'B Al s U w', 'berggolts': 'R Rl l U +',
    'simonov': 'OH A s M =', 'solzhenitsyn': 'S D f M t-', 'astafyev': 'B H b B w', 'shukshin': 'LK N f M t',
    'yevtushenko': 'L Nl l L t', 'voznesensky': 'SK W s M t', 'rubtsov': 'O S m U -', 'akhmadulina': 'T R a U f',
    'rasputin': 'B D h D =', 'brodsky': 'BH N r B t+', 'dovlatov': 'B Rd h W f',
}

SHAPES = (('face', FACE_SHAPES), ('eyes', EYE_SHAPES), ('brows', BROW_SHAPES), ('nose', NOSE_SHAPES),
          ('mouth', MOUTH_SHAPES))


def features(code):
    """the facts a FEATURES line stands for"""
    out = {}
    for (part, table), word in zip(SHAPES, code.split()):
        d = {}
        for letter in word:
            d.update(table[letter])
        out[part] = d
    return out


def merge(base, over):
    """base with over laid on it, key by key; None removes a key"""
    out = dict(base)
    for k, v in over.items():
        if v is None:
            out.pop(k, None)
        elif isinstance(v, dict) and isinstance(out.get(k), dict):
            out[k] = merge(out[k], v)
        else:
            out[k] = v
    return out


for _name, _sign in SIGNS.items():
    FACES[_name] = merge(FACES.get(_name, {}), _sign)

# Round 3: the looks readers still mixed up, made unmistakable from the known picture.
LOOKS = {
    # Чернышевский as in the 1859 photograph, apart from Добролюбов (thin, young, small round spectacles, a sparse
    # beard): oval spectacles, a soft full face, clean-shaven, long straight hair falling to the collar at both sides
    'chernyshevsky': dict(beard=None, moustache=None,
                          face=dict(long=0.94, cheek=1.12, jaw=0.98, chin_w=0.46, jowl=0.25, hollow=0.0, bones=0.0),
                          hair=dict(style='long', col='brown', end=1.45, cover=0.1, vol_top=0.12, vol_side=0.3,
                                    hl=-1.3, part=0.0, wave=0.0, strands=12),
                          glasses=dict(kind='oval', r=0.24, sw=1.1, col='#3a2c20'),
                          mouth=dict(lips=1.1, smile=0.1), eyes=dict(droop=0.0)),
    # Мамин-Сибиряк heavy: a thick neck, broad shoulders, a full dark beard, dark hair brushed up
    'mamin_sibiryak': dict(hair=dict(col='dark_brown', vol_top=0.34, vol_side=0.04, end=-0.2, sweep=0.2),
                           beard=dict(col='dark_brown', w=0.74, len=2.1, bush=0.06, top=0.25, cheek=0.5, bottom='round'),
                           moustache=dict(col_name='dark_brown', thick=1.3), brows=dict(thick=1.6, col_name='dark_brown'),
                           neck=dict(w=0.7), dress=dict(shoulders=1.14), face=dict(size=1.1, jowl=0.4, cheek=1.26)),
    # round 3 read him as Г. Успенский (long hair behind a long beard): his own mark is the broad bare face
    # between hair cut short and brushed up and a round, trimmed beard
    # Распутин in the 1970s: clean-shaven, a broad face with high cheekbones, bushy dark hair, heavy dark brows
    'rasputin': dict(age=38, skin='warm', beard=None, moustache=None, lines=0.4,
                     hair=dict(style='swept', col='dark_brown', recede=0.0, vol_top=0.36, vol_side=0.26, end=0.25,
                               hl=-1.2, wave=0.06, bumps=(10, 0.08)),
                     face=dict(bones=1.4, cheek=1.2, jaw=1.02, chin_w=0.46, long=0.9),
                     brows=dict(thick=1.9, bushy=0.6, col_name='black', frown=0.4), eyes=dict(open=0.55)),
    # Тэффи: a curled dark bob and a broad smile
    'teffi': dict(hair=dict(style='bob', col='dark_brown', end=0.55, cover=0.06, vol_top=0.3, vol_side=0.3,
                            flare=0.12, bumps=(12, 0.1), part=-0.2, back=None, wave=0.06),
                  mouth=dict(smile=1.0, w=1.05, lips=1.2), eyes=dict(open=0.85, droop=0.0)),
    # Лесков: a short beard and an intent frown
    'leskov': dict(beard=dict(len=1.6, w=0.46, bottom='square', cheek=0.56), brows=dict(frown=1.3, thick=1.5),
                   moustache=dict(col_name='dark_brown', thick=1.3), eyes=dict(open=0.7, deep=1.0)),
    # round 3 read him as Писемский (a heavy full beard): his mark is the dark moustache over a short grey beard
    # Радищев: the white powdered wig with its side rolls over a long sad face
    'radishchev': dict(hair=dict(col='powder', vol_top=0.16, vol_side=0.16), face=dict(long=1.24, cheek=0.9),
                       nose=dict(len=1.25, w=0.85), eyes=dict(droop=1.3)),
    # Олеша: a heavy square jaw, black hair swept back
    'olesha': dict(face=dict(jaw=1.12, chin_w=0.56, long=0.96, forehead=1.3),
                   hair=dict(vol_top=0.04, sweep=0.4, recede=0.55), eyes=dict(lid=0.8, droop=0.4)),
    # round 3 read him as Е. Петров (dark hair, a round face): his mark is the great bare forehead under
    # receding black hair, and the heavy sad lids
    # Платонов: the cap pulled low over a plain broad face
    'platonov': dict(details=dict(cap=dict(kind='flat', col='#3e3a34', v=-1.05)), eyes=dict(droop=0.2)),
    # Шукшин: sharp high cheekbones, hair cut short
    'shukshin': dict(face=dict(bones=1.6, hollow=1.2, crown=-1.9), hair=dict(vol_top=0.04, vol_side=0.03, end=-0.2, sweep=0.2)),
    # Замятин: hair combed flat from a sharp side parting, a calm face
    'zamyatin': dict(hair=dict(col='black', hl=-1.5, vol_top=0.05, vol_side=0.05, part=-0.42, part_w=1.8, part_op=0.9, part_top=0.2, strands=10),
                     brows=dict(frown=-0.2),
                     mouth=dict(smile=0.2)),
    # Мандельштам: the head thrown back, chin up, eyes looking down under heavy lids, a long neck
    'mandelstam': dict(face=dict(dy=-8), nose=dict(len=0.86, nostrils=1.35), eyes=dict(lid=0.95, open=0.7),
                       dress=dict(neck_v=2.75), mouth=dict(smile=-0.1)),
    # round 2's reading without names: Достоевский's sparse beard of a darker red-brown, thinner than
    # Мамин-Сибиряк's full one; Чуковский's thick grey hair tousled, not a white wig
    'dostoevsky': dict(beard=dict(col='chestnut', w=0.4, bush=0.03), moustache=dict(col_name='chestnut')),
    'chukovsky': dict(hair=dict(col='grey', vol_top=0.34, vol_side=0.2, end=0.15, vol_end=0.1, wave=0.08,
                                bumps=(11, 0.1))),
    # Ломоносов and Фонвизин read the one for the other: Ломоносов the heavy one with the double chin,
    # Фонвизин lighter in the face, bright-eyed, with his sly smile
    'lomonosov': dict(face=dict(jowl=0.9)),
    # Астафьев apart from Ф. Абрамов: the eye closed by the war wound, plain to see
    'astafyev': dict(eyes=dict(open_r=0.05), hair=dict(recede=0.5, vol_top=0.04)),
    'fonvizin': dict(blush=0.3, face=dict(cheek=1.0, jaw=0.88, chin_w=0.38, jowl=0.15, long=0.98, size=0.96),
                     eyes=dict(size=1.15, open=1.15), brows=dict(frown=0.0, arch=0.08), mouth=dict(smile=0.9)),
    # round 3's guesses, one signature each: Замятин's hair black and glossy from its sharp parting; Радищев's long
    # thin nose and drooping eyes; Фонвизин's rosy round cheeks; Берггольц's open smile;
    # Салтыков-Щедрин's bulging stare; Карамзин's high bare forehead under combed grey hair
    'berggolts': dict(mouth=dict(smile=0.8, lips=1.15), eyes=dict(open=1.1)),
    'saltykov_shchedrin': dict(eyes=dict(size=1.45, open=1.5, iris_r=1.25), brows=dict(frown=1.3, thick=1.6),
                               hair=dict(recede=0.55)),
    'karamzin': dict(hair=dict(hl=-1.8, recede=0.5, vol_top=0.06)),
}


def lay(base, over):
    """over laid on base key by key, keeping a None (it removes the fact from the facts below)"""
    out = dict(base)
    for k, v in over.items():
        out[k] = lay(out[k], v) if isinstance(v, dict) and isinstance(out.get(k), dict) else v
    return out


for _name, _look in LOOKS.items():
    FACES[_name] = lay(FACES.get(_name, {}), _look)
