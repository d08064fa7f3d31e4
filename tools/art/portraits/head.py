"""The head of a portrait: its outline, the projection of a slightly turned face, and the
colours of skin and hair.

Face units: u across the face (the cheekbones at u = +-1 for an average face), v down
from the eye line, both in units of s (46 room units for an average head).  A point is
drawn at P(u, v): the face turns by `turn` (positive: towards the viewer's left, the
light's side), so points near the middle of the face move left while its outline stays;
`e` is how far a point stands out of the face (the nose tip, the lips)."""
import math

from svgkit import catmull, mix

# ------------------------------------------------------------------ colours
INK = '#2b2118'
SEPIA = '#6b4f32'
PAPER = '#f4ead5'
PAPER_HI = '#fbf5e8'
PAPER_SHADE = '#e8d9b5'
GOLD = '#b8862b'
GOLD_HI = '#e6c46a'
GOLD_DEEP = '#7a5618'
RED = '#9e2b25'

SKINS = {                      # light, mid, shade
    'fair': ('#f3dcc0', '#e6c39f', '#b98a66'),
    'pale': ('#f4e2cc', '#e8cdb0', '#b99474'),
    'warm': ('#efd2ae', '#deb68d', '#a97a56'),
    'ruddy': ('#f1d0b0', '#e0af8c', '#b07a5a'),
    'olive': ('#e8cca6', '#d4ad84', '#9c7550'),
    'swarthy': ('#e2c09a', '#c99d74', '#8f6644'),
    'old': ('#eed6bc', '#dcbb9c', '#a8826a'),
}

HAIRS = {                      # base, dark (strands, shadow), light (highlights)
    'black': ('#2a221d', '#120e0c', '#5a4c42'),
    'dark_brown': ('#3e2c20', '#1e1510', '#6e5442'),
    'brown': ('#5e4330', '#33241a', '#8c6c52'),
    'chestnut': ('#6e4426', '#3e2514', '#a06c44'),
    'auburn': ('#7e4a2a', '#4a2814', '#b07448'),
    'red': ('#a0582c', '#5e2e14', '#d08a52'),
    'light_brown': ('#8a6a4a', '#54402c', '#b89a76'),
    'blond': ('#c8a468', '#8c6e3e', '#e8d09a'),
    'flax': ('#e2c886', '#a48a50', '#f6e8bc'),
    'ash': ('#9a8a74', '#5e5244', '#c4b8a4'),
    'grey': ('#9c978e', '#5c5852', '#cfcac0'),
    'salt': ('#6e6862', '#3c3834', '#a8a29a'),
    'white': ('#e4e0d8', '#9a948a', '#fbf8f2'),
    'powder': ('#e8e4dc', '#a8a298', '#fdfbf6'),
}

LIPS = {'man': ('#b57a66', '#8e5646'), 'woman': ('#c06e62', '#94443c'), 'old': ('#ad7e6e', '#86584a')}


def knot_interp(knots, x):
    if x <= knots[0][0]:
        return knots[0][1]
    for (x0, y0), (x1, y1) in zip(knots, knots[1:]):
        if x <= x1:
            t = (x - x0) / (x1 - x0) if x1 > x0 else 0
            t = t * t * (3 - 2 * t)
            return y0 + (y1 - y0) * t
    return knots[-1][1]


class Head:
    def __init__(self, f):
        face = f.get('face', {})
        self.f = f
        self.s = 48.0 * face.get('size', 1.0)
        self.cx = 150.0 + face.get('dx', 0.0)
        self.E = 150.0 + face.get('dy', 0.0)
        self.t = face.get('turn', 0.2)
        self.long = face.get('long', 1.0)            # the lower face's length
        L = self.long
        self.cheek = face.get('cheek', 1.0)
        self.skull = face.get('skull', 0.98) * self.cheek
        self.temple = face.get('temple', 0.95) * self.cheek
        self.jaw = face.get('jaw', 0.82) * self.cheek
        self.chin_w = face.get('chin_w', 0.36)
        self.chin = face.get('chin', 1.80) * L
        self.crown = face.get('crown', -2.05) * face.get('forehead', 1.0)   # a high or low brow
        self.bones = face.get('bones', 0.0)          # cheekbones standing out of the outline
        self.jowl = face.get('jowl', 0.0)
        self.brow_v = -0.30
        self.nose_v = face.get('nose_v', 0.80) * L
        self.mouth_v = face.get('mouth_v', 1.20) * L
        # frontal right half of the head outline, crown to chin, as (u, v) knots
        sk, tm, ch, jw, cw, cv, cr = self.skull, self.temple, self.cheek, self.jaw, self.chin_w, self.chin, self.crown
        jv = 1.15 * L + 0.05 * self.jowl
        jw2 = jw + 0.10 * self.jowl
        knots = [(0.0, cr), (0.55 * sk, cr + 0.16), (0.86 * sk, cr + 0.55), (sk, -0.85), (tm, -0.30),
                 (ch + 0.08 * self.bones, 0.26), (0.5 * (ch + jw2) - 0.05 * self.bones + 0.03 + 0.04 * self.jowl, 0.78 * L), (jw2, jv),
                 (cw + 0.55 * (jw2 - cw) + 0.03 * self.jowl, cv - 0.30 * L), (cw, cv - 0.10), (cw * 0.5, cv - 0.015),
                 (0.0, cv)]
        for k, val in face.get('knots', {}).items():     # a writer's own outline, knot by knot
            knots[int(k)] = tuple(val)
        right = catmull(knots, 5)
        self.right_uv = right
        self.wmax = max(u for u, v in right)
        left = [(-u, v) for u, v in reversed(right[1:-1])]
        self.outline_uv = right + left
        self._wk = sorted(((v, u) for u, v in right), key=lambda p: p[0])

    # half width of the head outline at height v (0 above the crown / below the chin)
    def w(self, v):
        k = self._wk
        if v <= k[0][0] or v >= k[-1][0]:
            return 0.0
        for (v0, u0), (v1, u1) in zip(k, k[1:]):
            if v0 <= v <= v1:
                return u0 + (u1 - u0) * ((v - v0) / (v1 - v0) if v1 > v0 else 0)
        return 0.0

    def depth(self, v):
        return knot_interp([(-2.2, 0.35), (-1.0, 0.72), (0.0, 0.92), (0.8, 1.0), (1.5, 0.86), (2.6, 0.6)], v)

    def P(self, u, v, e=0.0):
        W = max(self.wmax, abs(u) + 1e-6)
        d = self.depth(v) * math.sqrt(max(0.0, 1 - (u / W) ** 2)) + e
        return (self.cx + self.s * (u - self.t * d), self.E + self.s * v)

    def Pl(self, pts, e=0.0):
        return [self.P(u, v, e) for u, v in pts]

    def outline(self):
        return self.Pl(self.outline_uv)

    def xy(self, u, v):
        """a point placed in face units but not turned (the body, hats)"""
        return (self.cx + self.s * u, self.E + self.s * v)


def skin_colours(f):
    name = f.get('skin', 'fair')
    lt, md, sh = SKINS.get(name, SKINS['fair'])
    return lt, md, sh


def hair_colours(name):
    if isinstance(name, (list, tuple)):
        return tuple(name)
    return HAIRS.get(name, HAIRS['brown'])


__all__ = ['Head', 'SKINS', 'HAIRS', 'LIPS', 'INK', 'SEPIA', 'PAPER', 'PAPER_HI', 'PAPER_SHADE', 'GOLD',
           'GOLD_HI', 'GOLD_DEEP', 'RED', 'skin_colours', 'hair_colours', 'knot_interp', 'mix']
