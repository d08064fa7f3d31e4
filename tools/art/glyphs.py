"""The game's own engraved serif figures 0-9 (and a colon), drawn as shapes so the
level tiles and the 50:50 hint carry their numbers without any font.

A modern-face cut: bowls are the space between two ellipses (thick at the sides,
hairline at top and bottom), with ball terminals and bracketed foot serifs.
Units: figure height 140, baseline at y=140."""
import math

from svgkit import arc, bez, orient, ellipse_pts


def _ball(cx, cy, r=10.5):
    return orient(ellipse_pts(cx, cy, r, r, 20))


def _bar(x0, x1, y0, y1):
    return orient([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def _quad(*pts):
    return orient(list(pts))


def _ring(cx, cy, rxo, ryo, rxi, ryi, dxi=0.0, dyi=0.0):
    """a full bowl: outer ellipse and its counter (a hole)"""
    return [orient(ellipse_pts(cx, cy, rxo, ryo, 64), True),
            orient(ellipse_pts(cx + dxi, cy + dyi, rxi, ryi, 56), False)]


def _sector(cx, cy, rxo, ryo, rxi, ryi, a0, a1, dxi=0.0, dyi=0.0):
    """part of a bowl from angle a0 to a1 (degrees, 90 = down)"""
    n = max(8, int(abs(a1 - a0) / 5))
    outer = arc(cx, cy, rxo, ryo, a0, a1, n)
    inner = arc(cx + dxi, cy + dyi, rxi, ryi, a1, a0, n)
    return orient(outer + inner)


def _band(edge_a, edge_b):
    return orient(edge_a + edge_b[::-1])


def _serif(x0, x1, y=140, h=5.5, stem=(None, None)):
    """a foot serif under a stem (stem = its left and right x), with curved brackets"""
    out = [_bar(x0, x1, y - h, y)]
    sl, sr = stem
    for x, s in ((sl, -1), (sr, 1)):
        if x is None:
            continue
        curve = [(x, y - h - 9)] + [(x + s * 8 * (1 - math.cos(t * math.pi / 2)), y - h - 9 + 9 * math.sin(t * math.pi / 2))
                                    for t in (0.25, 0.5, 0.75, 1.0)]
        out.append(orient(curve + [(x, y - h)]))
    return out


def _digit(ch):
    P = []
    if ch == '0':
        P += _ring(44, 70, 42, 70, 21, 63.5)
        return 88, P
    if ch == '1':
        P.append(_bar(28, 48, 2, 136))
        P.append(_quad((48, 0), (48, 12), (16, 30), (12, 25)))
        P += _serif(13, 63, stem=(28, 48))
        return 68, P
    if ch == '2':
        P.append(_ball(20, 36))
        P.append(_sector(42, 40, 38, 40, 18, 34, 203, 385, dxi=1, dyi=1))
        top = arc(42, 40, 38, 40, 385, 385, 1)[0]
        inn = arc(43, 41, 18, 34, 385, 385, 1)[0]
        P.append(_band(bez(inn, (56, 72), (26, 104), (6, 134), 16), bez(top, (68, 75), (40, 108), (24, 134), 16)))
        P.append(_bar(4, 80, 133, 140))
        P.append(_quad((80, 140), (80, 116), (77, 116), (72, 133)))
        return 84, P
    if ch == '3':
        P.append(_ball(20, 28))
        P.append(_sector(40, 36, 34, 34, 15, 28, 212, 463, dyi=1))
        P.append(_sector(40, 102, 40, 38, 19, 32, 253, 508, dyi=1))
        P.append(_ball(17, 113, 11))
        return 82, P
    if ch == '4':
        P.append(_bar(50, 70, 2, 136))
        P.append(_quad((50, 2), (60, 2), (9, 98), (3, 98)))
        P.append(_bar(3, 83, 97, 104))
        P += _serif(38, 82, stem=(50, 70))
        return 86, P
    if ch == '5':
        P.append(_bar(20, 76, 0, 8))
        P.append(_quad((70, 0), (79, 0), (79, 16), (76, 16)))
        P.append(_quad((19, 2), (28, 2), (29, 66), (20, 63)))
        P.append(_sector(42, 96, 40, 42, 20, 36, 236, 508, dxi=-1, dyi=1))
        P.append(_ball(17, 115, 11))
        return 84, P
    if ch == '6':
        P.append(_ball(66, 26))
        P.append(_band(bez((2, 98), (2, 10), (54, -8), (72, 22), 24), bez((23, 98), (22, 20), (46, 2), (58, 20), 24)))
        P += _ring(44, 98, 42, 42, 21, 35, dxi=1)
        return 88, P
    if ch == '7':
        P.append(_bar(6, 80, 0, 8))
        P.append(_bar(6, 12, 0, 20))
        P.append(_band(bez((66, 5), (50, 48), (30, 92), (28, 138), 20), bez((80, 3), (70, 48), (50, 92), (49, 138), 20)))
        return 82, P
    if ch == '8':
        P += _ring(42, 36, 33, 34, 15, 28, dyi=0.5)
        P += _ring(42, 102, 40, 38, 20, 32, dyi=0.5)
        return 84, P
    if ch == '9':
        adv, six = _digit('6')
        return adv, [[(adv - x, 140 - y) for x, y in p] for p in six]
    if ch == ':':
        return 40, [_ball(20, 58, 11), _ball(20, 128, 11)]
    raise KeyError(ch)


GLYPHS = {c: _digit(c) for c in '0123456789:'}


def number_polys(text, x, baseline, height, tracking=6.0, align='left'):
    """polygons of a number set at (x, baseline) with the given figure height;
    align: left / centre (x is then the centre); returns (polys, width)"""
    k = height / 140.0
    widths = [GLYPHS[c][0] for c in text]
    total = (sum(widths) + tracking * (len(text) - 1)) * k
    x0 = x - total / 2 if align == 'centre' else x
    out = []
    pen = x0
    for c, w in zip(text, widths):
        for p in GLYPHS[c][1]:
            out.append([(pen + px * k, baseline - (140 - py) * k) for px, py in p])
        pen += (w + tracking) * k
    return out, total


# ------------------------------------------------------------------ a few Cyrillic capitals
def _letter(ch):
    """capitals for the typed-answer card, in the same modern-face cut (height 140)"""
    P = []
    if ch == 'А':
        P.append(_quad((44, 0), (56, 0), (18, 134), (11, 134)))          # thin left stroke
        P.append(_quad((44, 0), (56, 0), (96, 134), (75, 134)))          # thick right stroke
        P.append(_bar(24, 82, 90, 96))
        P += _serif(2, 28, stem=(None, None))
        P += _serif(66, 104, stem=(None, None))
        return 106, P
    if ch == 'Б':
        P.append(_bar(10, 30, 2, 136))
        P.append(_bar(10, 84, 0, 7))
        P.append(_quad((78, 0), (86, 0), (86, 24), (82, 24)))
        P.append(_bar(28, 52, 60, 66))
        P.append(_bar(28, 52, 134, 140))
        P.append(_sector(52, 100, 38, 40, 18, 34, -90, 90, dxi=-1))
        P += _serif(0, 40, h=5, stem=(None, 30))
        return 96, P
    if ch == 'В':
        P.append(_bar(10, 30, 0, 140))
        P.append(_bar(10, 48, 0, 6))
        P.append(_bar(28, 50, 64, 70))
        P.append(_bar(10, 52, 134, 140))
        P.append(_sector(48, 35, 30, 35, 12, 29, -90, 90, dxi=-1))
        P.append(_sector(52, 102, 38, 38, 17, 32, -90, 90, dxi=-1))
        return 96, P
    raise KeyError(ch)


LETTERS = {c: _letter(c) for c in 'АБВ'}


def glyph_polys(ch, cx, baseline, height):
    """one figure or capital, centred on cx"""
    adv, polys = GLYPHS[ch] if ch in GLYPHS else LETTERS[ch]
    k = height / 140.0
    x0 = cx - adv * k / 2
    return [[(x0 + px * k, baseline - (140 - py) * k) for px, py in p] for p in polys]


def question_mark(cx, baseline, height):
    """a modern-face question mark"""
    k = height / 140.0
    P = [_ball(20, 34),
         _sector(44, 38, 36, 38, 17, 32, 205, 410, dyi=1),
         _ball(44, 128, 11)]
    o = arc(44, 38, 36, 38, 410, 410, 1)[0]
    i = arc(44, 39, 17, 32, 410, 410, 1)[0]
    P.append(_band(bez(i, (52, 76), (41, 84), (40, 106), 12), bez(o, (66, 84), (49, 90), (48, 106), 12)))
    return [[(cx - 44 * k + px * k, baseline - (140 - py) * k) for px, py in p] for p in P]
