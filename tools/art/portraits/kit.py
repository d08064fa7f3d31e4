"""The portrait kit: one writer's portrait from the facts of how they looked.

Picture: 280 x 336 room units, to stand in the portrait place (about 300 x 360) of a
portrait level.  The kit draws in a 300 x 360 frame of its own (all the numbers below
and in the parts are in it) and the picture scales that by 280/300: a size at which the
87 portraits rasterize at 1080p in no more time than the game's other pictures
together.  Drawn in the game's engraved style: an oval double rule printed on the page, the bust inside it cut
by the oval, ink lines, hatching on the side away from the light (the upper left), a
hand-coloured tint.  The background is the page itself (the picture is transparent
outside the figure), which keeps the picture cheap to rasterize.

A portrait is composed, back to front, from the parts of this directory:
  frame         the oval rules and the engraved shade inside the oval's right edge
  hair.py       draw_back: long hair, a bun, a queue behind the head
  face.py       neck; face.py face (outline, modelling, hatching), age marks, eyes,
                brows, nose, mouth, ears
  dress.py      the coat and collar of the writer's time, then collar points
  beard.py      beard, moustache
  hair.py       draw_cap: the hair (or wig) over the head
  details.py    spectacles, and the signature details (pipe, monocle, plaid, ...)
The facts (facts.py) choose and shape each part; a writer who needs a shape of their own
gets it there as numbers (a face outline knot, a hairline, a detail's own table).
No picture is copied or traced: every line comes from these numbers."""
import math

from paint import Painter, ellipse_poly
from head import Head, skin_colours, hair_colours, SEPIA, INK, mix
from face import neck, ears, face_fill, face, eyes, brows, nose, mouth, age_marks
from hair import draw_cap, draw_back, params
from beard import beard, moustache
from dress import body, collar_front, INNER, Body
from details import glasses, DETAILS, UNDER_HAIR
from svgkit import hatch

W, H = 300, 360            # the drawing's own frame
OUT_W, OUT_H = 280, 336    # the picture
OVAL = (150.0, 178.0, 142.0, 172.0)


def frame(p):
    cx, cy, rx, ry = OVAL
    p.flush()
    p.svg.ellipse_frame(cx, cy, rx, ry, SEPIA, 1.6)
    p.passes += 2
    p.cost += 2 * 450 + 2 * 2 * ry * 3
    # an engraved shade inside the right edge of the oval: short level rules
    icx, icy, irx, iry = INNER
    segs = []
    y = icy - iry + 6
    while y < icy + iry - 4:
        t = (y - icy) / iry
        xo = icx + irx * math.sqrt(max(0.0, 1 - t * t)) - 1.5
        xi = icx - 8 + (irx - 8) * math.sqrt(max(0.0, 1 - (t * 1.02) ** 2))
        xi = max(xi, icx + 60)
        if y < icy - 40:
            xi = max(xi, xo - 6)
        if xo - xi > 1.5:
            segs.append([(xi, y), (xo, y)])
        y += 4.0
    p.stroke(segs, SEPIA, 0.5, 0.32, cap='butt')


def hair_top(h, hs):
    """the height above which the hair hides the whole head (None: the head shows)"""
    q = params(hs)
    if hs.get('style') == 'none' or q.get('bald') or q.get('op', 1.0) < 1:
        return None
    from hair import hairline
    return min(v for u, v in hairline(h, q)) - 0.05


def feminine(f):
    """a woman's face from the same kit: larger eyes with heavier lashes, finer brows and
    nose, fuller lips, a smaller chin"""
    g = dict(f)
    ey = dict(f.get('eyes', {}))
    ey['size'] = ey.get('size', 1.0) * 1.1
    ey['line'] = ey.get('line', 1.0) * 1.45
    g['eyes'] = ey
    br = dict(f.get('brows', {}))
    br['thick'] = br.get('thick', 1.0) * 0.75
    br['arch'] = min(0.07, br.get('arch', 0.0) + 0.03)   # a fine, even arch, never a frowning peak
    g['brows'] = br
    no = dict(f.get('nose', {}))
    no['proj'] = no.get('proj', 1.0) * 0.85
    no['w'] = no.get('w', 1.0) * 0.85
    g['nose'] = no
    mo = dict(f.get('mouth', {}))
    mo['lips'] = mo.get('lips', 1.0) * 1.15
    mo['w'] = mo.get('w', 1.0) * 0.92
    g['mouth'] = mo
    fa = dict(f.get('face', {}))
    fa['chin_w'] = fa.get('chin_w', 0.36) * 0.92
    fa['jaw'] = fa.get('jaw', 0.82) * 0.96
    g['face'] = fa
    g.setdefault('blush', 0.05)
    g.setdefault('ears', {'size': 0.9})
    return g


def portrait(f):
    p = Painter(W, H)
    if f.get('woman'):
        f = feminine(f)
    h = Head(f)
    skin = skin_colours(f)
    f = dict(f)
    f['_skin'] = skin
    hs = dict(f.get('hair', {}))
    hc = hair_colours(hs.get('col', 'brown'))
    bc = hair_colours((f.get('beard') or {}).get('col') or (f.get('moustache') or {}).get('col_name') or hs.get('col', 'brown'))
    browc = hair_colours(f.get('brows', {}).get('col_name') or (f.get('beard') or {}).get('col') or hs.get('col', 'brown'))
    p.part = 'frame'
    frame(p)
    p.clip = ellipse_poly(*INNER, n=96)
    p.part = 'back'
    draw_back(p, h, hs, hc)
    b = Body(h, f)
    behind = f.get('dress', {}).get('behind')
    p.part = 'neck'
    neck(p, h, f, skin)
    p.part = 'body'
    body(p, h, f)
    p.part = 'face'
    face_fill(p, h, f, skin, hair_top(h, hs))
    p.begin()
    face(p, h, f, skin)
    p.part = 'features'
    age_marks(p, h, f, skin)
    eyes(p, h, f)
    brows(p, h, f, browc)
    nose(p, h, f, skin)
    mouth(p, h, f, skin)
    p.end()
    p.part = 'ears'
    ears(p, h, f, skin)
    collar_front(p, h, f, b)
    extras = f.get('details', {})
    for name, q in extras.items():
        if name in UNDER_HAIR:
            DETAILS[name](p, h, f, b, q)
    p.part = 'beard'
    beard(p, h, f, bc)
    # a moustache of its own colour (a dark one over a grey beard) where one is named
    mcol = (f.get('moustache') or {}).get('col_name')
    moustache(p, h, f, hair_colours(mcol) if mcol else bc)
    p.part = 'hair'
    if hs.get('style') != 'none':
        draw_cap(p, h, hs, hc)
    p.part = 'details'
    glasses(p, h, f)
    for name, q in extras.items():
        if name not in UNDER_HAIR:
            DETAILS[name](p, h, f, b, q)
    del behind
    return p
