"""Dress of the writers' times, in room units round the neck (see head.py for the head).

Kinds: tailcoat (high collar, wide lapels, a stock and collar points: the 1810s-40s),
frock (lapels, a waistcoat, a turned-down collar and a bow, cravat or tie: the 1840s-1900s),
suit (a jacket, shirt collar and necktie or bow tie), caftan (18th century: no lapels,
braid and buttons, a lace jabot), uniform (a stand collar, buttons, epaulettes), blouse
(a loose peasant shirt), kosovorotka (a stand collar fastened at the side), tunic (a
soldier's tunic with pockets and shoulder boards), sweater (a roll or crew neck),
open_shirt, robe (a dressing gown with a fur collar), camp (a quilted prison jacket), and
for women dress, high_collar and shawl.  body() draws what lies behind the chin,
collar_front() the collar points that rise in front of the cheeks."""
import math

from svgkit import catmull, mix, taper, hatch, clip_convex
from head import INK, SEPIA, PAPER, PAPER_HI, GOLD, GOLD_HI, GOLD_DEEP
from paint import ellipse_poly

INNER = (150.0, 178.0, 136.0, 166.0)    # the oval the bust is cut to


def in_oval(pt, grow=0.0):
    cx, cy, rx, ry = INNER
    return ((pt[0] - cx) / (rx + grow)) ** 2 + ((pt[1] - cy) / (ry + grow)) ** 2 <= 1.0


def clip_lines(lines):
    out = []
    for ln in lines:
        cur = []
        for pt in ln:
            if in_oval(pt, -1.0):
                cur.append(pt)
            else:
                if len(cur) > 1:
                    out.append(cur)
                cur = []
        if len(cur) > 1:
            out.append(cur)
    return out


class Body:
    def __init__(self, h, f):
        d = f.get('dress', {})
        self.d = d
        s = h.s
        self.s = s
        nk = f.get('neck', {})
        self.bx = h.cx - h.t * 0.30 * s + nk.get('dx', 0.0)
        self.yn = h.E + s * d.get('neck_v', 2.55)          # where the neck meets the shoulders
        self.sw = s * 2.3 * d.get('shoulders', 1.0)
        self.nw = s * nk.get('w', 0.50) * 1.25
        self.slope = d.get('slope', 1.0)

    def y(self, k):
        return self.yn + self.s * k

    def outline(self):
        bx, yn, sw, nw, s = self.bx, self.yn, self.sw, self.nw, self.s
        sl = self.slope
        pts = [(bx - nw - 2, yn - 6), (bx - nw - 0.5 * s, yn + 1 + 2 * sl), (bx - sw * 0.75, yn + 0.32 * s * sl),
               (bx - sw * 0.97, yn + 0.75 * s * sl), (bx - sw - 4, yn + 1.6 * s), (bx - sw - 8, 400),
               (bx + sw + 8, 400), (bx + sw + 4, yn + 1.6 * s), (bx + sw * 0.97, yn + 0.75 * s * sl),
               (bx + sw * 0.75, yn + 0.32 * s * sl), (bx + nw + 0.5 * s, yn + 1 + 2 * sl), (bx + nw + 2, yn - 6)]
        return catmull(pts, 4)


def coat_fill(p, b, col, shade=0.5, hatch_op=0.3, opening=None):
    """the garment's body; opening (depth, in s): the V in front that the shirt fills, left
    out of the garment so that its two halves span only their own side"""
    out = b.outline()
    if opening:
        big = 1e4
        bx, s = b.bx, b.s
        v = (bx, b.y(opening))
        left = clip_convex(p._clip(out), [(-big, -big), (bx + 0.4, -big), (bx + 0.4, big), (-big, big)])
        right = clip_convex(p._clip(out), [(bx - 0.4, -big), (big, -big), (big, big), (bx - 0.4, big)])
        # cut the V: keep what lies outside the line from the neck corner down to the V
        lc = (bx - b.nw * 0.9, b.yn - 8)
        rc = (bx + b.nw * 0.9, b.yn - 8)
        left = clip_convex(left, [(-big, -big), lc, v, (v[0], big), (-big, big)])
        right = clip_convex(right, [rc, (big, -big), (big, big), (v[0], big), v])
        for part in (left, right):
            if len(part) >= 3:
                p.fill([part], col, group=False)
    else:
        p.fill_split(out, col, b.bx, clipped=True)
    p.begin()
    # the shaded right side, hatched
    bx, s = b.bx, b.s
    side = [(bx + b.sw * 0.55, b.yn + 0.3 * s), (bx + b.sw * 0.85, b.yn + 0.35 * s), (bx + b.sw + 2, b.yn + 1.2 * s),
            (bx + b.sw + 6, 380), (bx + b.sw * 0.68, 380)]
    side = p._clip(side)
    lines = []
    if len(side) > 2:
        lines = [list(sg) for sg in hatch([side], 58, 2.6, seed=5)]
    # folds
    folds = [[(bx - b.sw * 0.62, b.yn + 0.55 * s), (bx - b.sw * 0.66, b.yn + 1.4 * s), (bx - b.sw * 0.6, b.yn + 2.4 * s)],
             [(bx + b.sw * 0.60, b.yn + 0.6 * s), (bx + b.sw * 0.64, b.yn + 1.5 * s)]]
    # the shoulders' edge on the right
    edge = [pt for pt in out if pt[0] > bx + b.nw and pt[1] < 360]
    p.stroke(lines + clip_lines(folds + [edge]), coat_line(col), 0.6, 0.6)


def coat_line(col):
    """the one line colour of a garment: its folds, seams and hatching"""
    return mix(col, INK, 0.75) if col != INK else '#000000'


def lapels(p, b, col, depth=1.5, width=0.95, notch=True, roll=0.0, hi=None):
    """the two lapels of an open coat, from the collar down to the V at depth (x s)"""
    bx, s, yn, nw = b.bx, b.s, b.yn, b.nw
    v = (bx, b.y(depth))
    shapes, lines = [], []
    for side in (-1, 1):
        top = (bx + side * (nw + 1), yn - 4)
        sh = (bx + side * (nw + 0.35 * s * width), yn + 2)
        out = (bx + side * (nw + 0.85 * s * width), b.y(0.45 + roll))
        notch_pt = (bx + side * (nw + 0.55 * s * width), b.y(0.30 + roll))
        low = (bx + side * 0.25 * s, b.y(depth - 0.05))
        if notch:
            pts = [top, sh, notch_pt, out, low, v, (bx + side * nw * 0.35, b.y(0.6))]
        else:
            pts = [top, sh, out, low, v, (bx + side * nw * 0.35, b.y(0.6))]
        shapes.append(pts)
        lines.append([top, sh, notch_pt, out, low] if notch else [top, sh, out, low])
    if hi:
        p.fill(shapes, hi, clipped=True)
    p.stroke(clip_lines(lines), coat_line(col), 0.6, 0.6)
    return v


def shirt_front(p, b, depth, col=PAPER_HI, w=1.0):
    bx, s, yn = b.bx, b.s, b.yn
    pts = [(bx - b.nw * 0.95 * w, yn - 8), (bx + b.nw * 0.95 * w, yn - 8), (bx + 0.18 * s, b.y(depth)),
           (bx - 0.18 * s, b.y(depth))]
    p.fill([pts], col, clipped=True)


def stock(p, b, h, col=INK, bow=True, knot_col=None, hi=0.55):
    """a neckcloth wound round the neck, with a bow or a knot in front"""
    bx, s = b.bx, b.s
    yt, yb = h.E + s * 1.95, b.yn + 2
    nw = b.nw * 0.92
    band = [(bx - nw, yt), (bx + nw, yt + 1), (bx + nw * 1.1, yb), (bx - nw * 1.1, yb)]
    p.fill([band], col)
    p.stroke([[(bx - nw * 0.9, yt + 4), (bx + nw * 0.9, yt + 5)], [(bx - nw, yb - 5), (bx + nw, yb - 4)]],
             mix(col, PAPER, hi), 0.6, 0.5)
    if bow:
        kc = knot_col or col
        cy = yb - 2
        wings = [[(bx, cy), (bx - 0.62 * s, cy - 0.22 * s), (bx - 0.68 * s, cy + 0.24 * s)],
                 [(bx, cy), (bx + 0.62 * s, cy - 0.18 * s), (bx + 0.66 * s, cy + 0.26 * s)]]
        p.fill(wings, kc)
        p.fill([ellipse_poly(bx, cy, 0.14 * s, 0.13 * s, 10)], mix(kc, PAPER, 0.15))
        p.stroke([[(bx - 0.55 * s, cy - 0.1 * s), (bx - 0.2 * s, cy)], [(bx + 0.2 * s, cy), (bx + 0.55 * s, cy - 0.05 * s)]],
                 mix(kc, PAPER, hi), 0.5, 0.45)


def bow_tie(p, b, y, col=INK, size=1.0, floppy=False):
    bx, s = b.bx, b.s
    k = 0.42 * s * size
    if floppy:
        wings = [[(bx, y), (bx - k * 1.7, y - k * 0.7), (bx - k * 1.9, y + k * 0.5), (bx - k * 0.6, y + k * 0.35)],
                 [(bx, y), (bx + k * 1.6, y - k * 0.6), (bx + k * 1.8, y + k * 0.6), (bx + k * 0.5, y + k * 0.4)]]
        ends = [[(bx - k * 0.3, y + k * 0.2), (bx - k * 0.9, y + k * 2.6), (bx - k * 0.2, y + k * 2.3), (bx + k * 0.1, y + k * 0.3)],
                [(bx + k * 0.2, y + k * 0.2), (bx + k * 0.7, y + k * 2.4), (bx + k * 1.3, y + k * 2.2), (bx + k * 0.4, y + k * 0.2)]]
        p.fill(ends, mix(col, INK, 0.2), clipped=True)
    else:
        wings = [[(bx, y), (bx - k * 1.2, y - k * 0.55), (bx - k * 1.2, y + k * 0.55)],
                 [(bx, y), (bx + k * 1.2, y - k * 0.5), (bx + k * 1.2, y + k * 0.6)]]
    p.fill(wings, col)
    p.fill([ellipse_poly(bx, y, k * 0.3, k * 0.32, 10)], mix(col, PAPER, 0.12))
    p.stroke([[(bx - k, y - k * 0.1), (bx - k * 0.3, y)]], mix(col, PAPER, 0.5), 0.5, 0.5)


def necktie(p, b, y, col, depth=2.2, wide=1.0):
    bx, s = b.bx, b.s
    k = 0.16 * s * wide
    knot = [(bx - k * 1.1, y - k * 0.6), (bx + k * 1.1, y - k * 0.6), (bx + k * 0.7, y + k * 1.1), (bx - k * 0.7, y + k * 1.1)]
    blade = [(bx - k * 0.7, y + k * 1.0), (bx + k * 0.7, y + k * 1.0), (bx + k * 1.5, b.y(depth) - k),
             (bx, b.y(depth) + k * 0.6), (bx - k * 1.5, b.y(depth) - k)]
    p.fill([blade], col, clipped=True)
    p.fill([knot], mix(col, INK, 0.15))
    p.fill([[blade[1], blade[2], blade[3], (bx + k * 0.2, y + k)]], INK, 0.25, clipped=True)


def shirt_collar(p, b, h, col=PAPER_HI, spread=1.0, open_=False, y0=None):
    """a turned-down shirt collar, its points on the chest"""
    bx, s = b.bx, b.s
    yt = y0 if y0 is not None else b.yn - 0.28 * s
    nw = b.nw * 0.95
    shapes = []
    for side in (-1, 1):
        pts = [(bx + side * nw * 1.05, yt - 0.1 * s), (bx + side * nw * 1.25, b.yn + 0.1 * s),
               (bx + side * 0.45 * s * spread, b.yn + 0.55 * s), (bx + side * 0.05 * s, b.yn + 0.05 * s + (0.35 * s if open_ else 0))]
        shapes.append(pts)
    band = [(bx - nw, yt - 0.25 * s), (bx + nw, yt - 0.25 * s), (bx + nw * 1.05, yt + 0.05 * s), (bx - nw * 1.05, yt + 0.05 * s)]
    if not open_:
        p.fill([band], mix(col, SEPIA, 0.1))
    p.fill(shapes, col)
    p.stroke(shapes, SEPIA, 0.6, 0.7, closed=True)


def buttons(p, b, x, y0, y1, n, col=GOLD, r=1.6):
    pts = [(x, y0 + (y1 - y0) * k / max(1, n - 1)) for k in range(n)]
    dots = [ellipse_poly(px, py, r, r, 10) for px, py in pts if in_oval((px, py), -2)]
    p.fill(dots, col)
    p.fill([ellipse_poly(px - r * 0.3, py - r * 0.3, r * 0.4, r * 0.4, 6) for px, py in pts if in_oval((px, py), -2)],
           GOLD_HI if col == GOLD else PAPER_HI, 0.8)


def body(p, h, f):
    d = f.get('dress', {})
    kind = d.get('kind', 'frock')
    b = Body(h, f)
    col = d.get('col', '#2e2a28')
    bx, s, yn = b.bx, b.s, b.yn
    fn = KINDS.get(kind, frock)
    fn(p, h, f, b, d, col)
    if p._batch is not None:
        p.end()
    return b


def tailcoat(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    # the coat collar standing up behind the neck
    coll = [(bx - b.nw - 0.45 * s, b.yn + 4), (bx - b.nw - 0.1 * s, h.E + s * 1.75), (bx - b.nw * 0.6, h.E + s * 1.6),
            (bx + b.nw * 0.6, h.E + s * 1.6), (bx + b.nw + 0.1 * s, h.E + s * 1.75), (bx + b.nw + 0.45 * s, b.yn + 4)]
    p.fill([coll], mix(col, INK, 0.3))
    depth = d.get('depth', 1.9)
    coat_fill(p, b, col, opening=depth - 0.1)
    shirt_front(p, b, depth)
    v = lapels(p, b, col, depth=depth, width=1.15, roll=-0.05)
    if d.get('waistcoat'):
        wc = d['waistcoat']
        p.fill([[(bx - 0.32 * s, b.y(0.6)), (bx + 0.32 * s, b.y(0.6)), (bx + 0.28 * s, b.y(depth)),
                 (bx - 0.28 * s, b.y(depth))]], wc, clipped=True)
    stock(p, b, h, d.get('cravat', INK), bow=d.get('bow', False))


def frock(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    depth = d.get('depth', 1.7)
    coat_fill(p, b, col, opening=depth - 0.1)
    shirt_front(p, b, depth, w=0.9)
    wc = d.get('waistcoat')
    if wc:
        p.fill([[(bx - 0.55 * s, b.y(0.45)), (bx - 0.12 * s, b.y(0.35)), (bx + 0.12 * s, b.y(0.35)),
                 (bx + 0.55 * s, b.y(0.45)), (bx + 0.5 * s, 380), (bx - 0.5 * s, 380)]], wc, clipped=True)
        buttons(p, b, bx + 0.02 * s, b.y(0.75), b.y(1.9), 3, mix(wc, PAPER, 0.3), 1.2)
    lapels(p, b, col, depth=depth, width=d.get('lapel', 0.95), notch=d.get('notch', True))
    tie = d.get('tie', 'bow')
    tcol = d.get('tie_col', INK)
    if tie == 'stock':
        stock(p, b, h, tcol, bow=True)
        return
    shirt_collar(p, b, h, spread=0.8)
    yk = b.yn + 0.12 * s
    if tie == 'bow':
        bow_tie(p, b, yk, tcol, d.get('tie_size', 1.0))
    elif tie == 'floppy':
        bow_tie(p, b, yk, tcol, d.get('tie_size', 1.0), floppy=True)
    elif tie == 'cravat':
        bow_tie(p, b, yk, tcol, 0.9, floppy=True)
    elif tie == 'tie':
        necktie(p, b, yk, tcol, depth)


def suit(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    depth = d.get('depth', 1.6)
    coat_fill(p, b, col, opening=depth - 0.1)
    shirt = d.get('shirt', PAPER_HI)
    shirt_front(p, b, depth, shirt, 0.9)
    if d.get('waistcoat'):
        wc = d['waistcoat']
        p.fill([[(bx - 0.5 * s, b.y(0.8)), (bx, b.y(1.3)), (bx + 0.5 * s, b.y(0.8)), (bx + 0.45 * s, 380),
                 (bx - 0.45 * s, 380)]], wc, clipped=True)
    lapels(p, b, col, depth=depth, width=d.get('lapel', 0.8), notch=True, roll=0.1)
    tie = d.get('tie', 'tie')
    tcol = d.get('tie_col', '#3a3040')
    shirt_collar(p, b, h, shirt, spread=0.75, open_=(tie == 'none'))
    yk = b.yn + 0.12 * s
    if tie == 'bow':
        bow_tie(p, b, yk, tcol, d.get('tie_size', 0.9))
    elif tie == 'tie':
        necktie(p, b, yk, tcol, depth + 0.1, d.get('tie_w', 1.0))


def caftan(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    coat_fill(p, b, col)
    vest = d.get('vest', mix(col, PAPER, 0.25))
    p.fill([[(bx - 0.55 * s, b.yn - 2), (bx + 0.55 * s, b.yn - 2), (bx + 0.75 * s, 380), (bx - 0.75 * s, 380)]], vest,
           clipped=True)
    braid = d.get('braid', GOLD)
    edges = []
    for side in (-1, 1):
        edges.append([(bx + side * 0.58 * s, b.yn - 1), (bx + side * 0.70 * s, b.y(0.9)), (bx + side * 0.86 * s, 380)])
    p.stroke(clip_lines(edges), braid, 2.2, 0.95)
    p.stroke(clip_lines(edges), GOLD_DEEP if braid == GOLD else INK, 0.5, 0.6)
    buttons(p, b, bx + 0.05 * s, b.y(1.0), b.y(2.6), 4, GOLD, 1.5)
    # the lace jabot falling from the stock
    stock_band = [(bx - b.nw * 0.95, h.E + s * 2.0), (bx + b.nw * 0.95, h.E + s * 2.0), (bx + b.nw, b.yn + 2),
                  (bx - b.nw, b.yn + 2)]
    p.fill([stock_band], PAPER_HI)
    jab = []
    for k in range(3):
        y0 = b.yn - 2 + k * 0.34 * s
        wdt = (0.36 + 0.07 * k) * s
        pts = [(bx - wdt * 0.45, y0), (bx - wdt * 0.9, y0 + 0.2 * s)]
        for i in range(9):
            t = i / 8
            pts.append((bx - wdt + 2 * wdt * t, y0 + 0.42 * s + 1.6 * math.sin(t * math.pi * 8)))
        pts += [(bx + wdt * 0.9, y0 + 0.2 * s), (bx + wdt * 0.45, y0)]
        if all(in_oval(pt, -2) for pt in pts):     # a tier the oval would cut is left out
            jab.append(pts)
    for pts in jab:
        p.fill([pts], PAPER_HI)
        p.stroke([pts[1:-1]], SEPIA, 0.6, 0.6)
    p.stroke([[(bx - b.nw * 0.9, h.E + s * 2.2), (bx + b.nw * 0.9, h.E + s * 2.22)]], SEPIA, 0.5, 0.4)
    if d.get('ribbon'):
        order_ribbon(p, b, d['ribbon'])


def uniform(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    coat_fill(p, b, col)
    cc = d.get('collar', '#8c2a22')
    yt = h.E + s * 1.85
    coll = [(bx - b.nw * 1.08, yt), (bx + b.nw * 1.08, yt + 1), (bx + b.nw * 1.35, b.yn + 0.25 * s),
            (bx + 0.06 * s, b.yn + 0.35 * s), (bx - 0.06 * s, b.yn + 0.35 * s), (bx - b.nw * 1.35, b.yn + 0.25 * s)]
    p.fill([coll], cc)
    braid = d.get('braid', GOLD)
    if braid:
        p.stroke([[coll[0], coll[5], coll[4]], [coll[1], coll[2], coll[3]]], braid, 1.3, 0.9)
    p.stroke(clip_lines([[(bx, b.yn + 0.35 * s), (bx + 0.02 * s, 380)]]), INK, 0.8, 0.6)
    buttons(p, b, bx + 0.12 * s, b.y(0.6), b.y(2.4), d.get('buttons', 4), d.get('button_col', GOLD), 1.7)
    if d.get('epaulettes'):
        for side in (-1, 1):
            # on the shoulder's top, inside the oval however broad the bust
            x = bx + side * b.sw * 0.66
            y = b.yn + 0.36 * s
            pad = ellipse_poly(x, y, 0.5 * s, 0.18 * s, 16)
            p.fill([pad], GOLD, clipped=True)
            fr = [[(x + 0.4 * s * (k / 4 - 0.5) * 2, y + 0.1 * s), (x + 0.45 * s * (k / 4 - 0.5) * 2.1, y + 0.42 * s)]
                  for k in range(5)]
            p.stroke(clip_lines(fr), GOLD_DEEP, 1.4, 0.9)
    if d.get('cloak'):
        ck = d['cloak']
        drape = [(bx + b.sw * 0.2, b.yn + 0.2 * s), (bx + b.sw * 0.9, b.yn + 0.25 * s), (bx + b.sw + 8, b.yn + 1.3 * s),
                 (bx + b.sw + 10, 380), (bx + b.sw * 0.25, 380), (bx + b.sw * 0.35, b.yn + 1.4 * s)]
        p.fill([catmull(drape + [drape[0]], 4)[:-1]], ck, clipped=True)
        p.stroke(clip_lines([[(bx + b.sw * 0.5, b.yn + 0.6 * s), (bx + b.sw * 0.55, 360)],
                             [(bx + b.sw * 0.75, b.yn + 0.6 * s), (bx + b.sw * 0.85, 360)]]), INK, 0.8, 0.5)


def blouse(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    coat_fill(p, b, col, hatch_op=0.22)
    # gathered folds from the neck
    folds = []
    for k in range(-3, 4):
        if k == 0:
            continue
        x0 = bx + k * 0.22 * s
        folds.append([(x0, b.yn + 0.2 * s), (x0 + k * 0.12 * s, b.y(1.2)), (x0 + k * 0.2 * s, b.y(2.4))])
    p.stroke(clip_lines(folds), mix(col, INK, 0.45), 0.7, 0.45)
    neck = [(bx - b.nw * 1.05, b.yn - 6), (bx + b.nw * 1.05, b.yn - 5), (bx + b.nw * 0.9, b.yn + 0.15 * s),
            (bx - b.nw * 0.9, b.yn + 0.15 * s)]
    p.fill([neck], mix(col, INK, 0.12))
    p.stroke([[(bx + 0.05 * s, b.yn + 0.1 * s), (bx + 0.08 * s, b.y(0.9))]], mix(col, INK, 0.5), 0.8, 0.7)
    buttons(p, b, bx + 0.14 * s, b.y(0.25), b.y(0.75), 3, mix(col, INK, 0.35), 1.1)
    if d.get('belt'):
        pass


def kosovorotka(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    coat_fill(p, b, col, hatch_op=0.25)
    yt = h.E + s * 2.05
    coll = [(bx - b.nw * 1.02, yt), (bx + b.nw * 1.02, yt + 1), (bx + b.nw * 1.15, b.yn + 0.12 * s),
            (bx - b.nw * 1.15, b.yn + 0.12 * s)]
    p.fill([coll], mix(col, INK, 0.15))
    emb = d.get('embroidery')
    placket = [(bx - 0.38 * s, b.yn + 0.1 * s), (bx - 0.22 * s, b.yn + 0.1 * s), (bx - 0.22 * s, b.y(1.2)),
               (bx - 0.38 * s, b.y(1.2))]
    p.fill([placket], mix(col, INK, 0.1))
    if emb:
        p.stroke([[coll[3], coll[2]], [placket[0], placket[3]]], emb, 1.4, 0.9)
    p.stroke([[coll[0], coll[1]], [coll[3], coll[2]]], mix(col, INK, 0.5), 0.6, 0.7)
    buttons(p, b, bx - 0.30 * s, b.y(0.3), b.y(1.0), 3, mix(col, PAPER, 0.4), 1.0)


def tunic(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    coat_fill(p, b, col, hatch_op=0.25)
    yt = h.E + s * 2.0
    coll = []
    for side in (-1, 1):
        coll.append([(bx + side * b.nw * 1.0, yt), (bx + side * b.nw * 1.35, b.yn + 0.15 * s),
                     (bx + side * 0.3 * s, b.yn + 0.5 * s), (bx + side * 0.04 * s, b.yn + 0.25 * s)])
    p.fill(coll, mix(col, INK, 0.12))
    p.stroke(coll, mix(col, INK, 0.55), 0.6, 0.8, closed=True)
    p.stroke([[(bx, b.yn + 0.25 * s), (bx, b.y(1.5))]], mix(col, INK, 0.5), 0.7, 0.7)
    buttons(p, b, bx + 0.08 * s, b.y(0.55), b.y(1.4), 3, d.get('button_col', mix(col, PAPER, 0.3)), 1.3)
    pockets = []
    for side in (-1, 1):
        x = bx + side * 0.95 * s
        pockets.append([(x - 0.42 * s, b.y(1.15)), (x + 0.42 * s, b.y(1.15)), (x + 0.42 * s, b.y(1.45)), (x, b.y(1.55)),
                        (x - 0.42 * s, b.y(1.45))])
    p.fill(pockets, mix(col, INK, 0.1), clipped=True)
    p.stroke(clip_lines([pk + [pk[0]] for pk in pockets]), mix(col, INK, 0.55), 0.6, 0.7)
    if d.get('boards'):
        for side in (-1, 1):
            x = bx + side * b.sw * 0.72
            y = b.yn + 0.3 * s
            board = [(x - 0.5 * s, y - 0.1 * s), (x + 0.5 * s, y - 0.16 * s), (x + 0.5 * s, y + 0.14 * s), (x - 0.5 * s, y + 0.2 * s)]
            p.fill([board], d['boards'])
            p.stroke([board + [board[0]]], INK, 0.5, 0.6)


def open_jacket(p, b, jacket, under, gap, **lapel):
    """a jacket worn open, what is under it (under) showing between the lapels, gap (x s)
    wide at the bottom; no jacket: the garment under it alone"""
    bx, s = b.bx, b.s
    if not jacket:
        coat_fill(p, b, under, hatch_op=0.22)
        return
    coat_fill(p, b, jacket)
    p.fill([[(bx - b.nw * 1.2, b.yn - 6), (bx + b.nw * 1.2, b.yn - 6), (bx + gap * s, 380), (bx - gap * s, 380)]],
           under, clipped=True)
    lapels(p, b, jacket, **lapel)


def sweater(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    jacket = d.get('jacket')
    open_jacket(p, b, jacket, col, 0.6, depth=2.6, width=0.75, roll=0.25)
    if d.get('roll', True):
        yt = h.E + s * 1.75
        roll = [(bx - b.nw * 1.12, yt), (bx + b.nw * 1.12, yt + 1), (bx + b.nw * 1.45, b.yn + 0.25 * s),
                (bx - b.nw * 1.45, b.yn + 0.25 * s)]
        p.fill([catmull(roll + [roll[0]], 3)[:-1]], mix(col, PAPER, 0.08))
        ribs = [[(bx + k * 2.2, yt + 2), (bx + k * 2.5, b.yn + 0.2 * s)] for k in range(-7, 8)]
        p.stroke(ribs, mix(col, INK, 0.45), 0.5, 0.45)
    else:
        neck = [(bx - b.nw * 1.2, b.yn - 4), (bx + b.nw * 1.2, b.yn - 4), (bx + b.nw * 0.9, b.yn + 0.3 * s),
                (bx - b.nw * 0.9, b.yn + 0.3 * s)]
        p.stroke([neck], mix(col, INK, 0.5), 2.0, 0.7)
        if d.get('collar'):
            shirt_collar(p, b, h, d['collar'], spread=0.7)
    if not jacket:
        ribs = [[(bx + k * 0.45 * s, b.y(0.8)), (bx + k * 0.5 * s, 380)] for k in range(-5, 6)]
        p.stroke(clip_lines(ribs), mix(col, INK, 0.35), 0.5, 0.3)


def work_shirt(p, h, f, b, d, col):
    """a workman's shirt of coarse cloth: a wide turned-down collar open at the throat, a
    buttoned placket and two patch pockets"""
    bx, s = b.bx, b.s
    coat_fill(p, b, col, hatch_op=0.22)
    skin = f.get('_skin')
    p.fill([[(bx - b.nw * 0.95, b.yn - 8), (bx + b.nw * 0.95, b.yn - 8), (bx + 0.04 * s, b.yn + 0.5 * s)]], skin[1])
    p.fill([[(bx + b.nw * 0.2, b.yn - 8), (bx + b.nw * 0.95, b.yn - 8), (bx + 0.04 * s, b.yn + 0.5 * s)]], skin[2], 0.4)
    line = coat_line(col)
    cc = d.get('collar', mix(col, PAPER, 0.12))
    shapes = []
    for side in (-1, 1):
        shapes.append([(bx + side * b.nw * 1.0, b.yn - 0.35 * s), (bx + side * b.nw * 1.45, b.yn + 0.05 * s),
                       (bx + side * 0.95 * s, b.yn + 0.62 * s), (bx + side * 0.04 * s, b.yn + 0.52 * s)])
    p.fill(shapes, cc)
    p.stroke([pts + [pts[0]] for pts in shapes], line, 0.6, 0.7)
    p.stroke(clip_lines([[(bx + 0.04 * s, b.yn + 0.5 * s), (bx + 0.06 * s, 380)],
                         [(bx + 0.2 * s, b.yn + 0.6 * s), (bx + 0.22 * s, 380)]]), line, 0.6, 0.6)
    buttons(p, b, bx + 0.13 * s, b.y(0.85), b.y(2.3), 3, mix(col, PAPER, 0.45), 1.2)
    pockets = []
    for side in (-1, 1):
        x = bx + side * 0.95 * s
        pockets.append([(x - 0.4 * s, b.y(1.05)), (x + 0.4 * s, b.y(1.05)), (x + 0.4 * s, b.y(1.75)),
                        (x - 0.4 * s, b.y(1.75)), (x - 0.4 * s, b.y(1.05))])
        pockets.append([(x - 0.42 * s, b.y(1.2)), (x + 0.42 * s, b.y(1.2))])
    p.stroke(clip_lines(pockets), line, 0.6, 0.7)


def open_shirt(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    jacket = d.get('jacket')
    shirt = d.get('shirt', PAPER_HI)
    open_jacket(p, b, jacket, shirt, 0.55, depth=2.3, width=0.8, roll=0.2)
    # the open neck: skin showing in a V
    skin = f.get('_skin')
    p.fill([[(bx - b.nw * 0.95, b.yn - 8), (bx + b.nw * 0.95, b.yn - 8), (bx + 0.05 * s, b.yn + 0.65 * s)]], skin[1])
    p.fill([[(bx + b.nw * 0.2, b.yn - 8), (bx + b.nw * 0.95, b.yn - 8), (bx + 0.05 * s, b.yn + 0.65 * s)]], skin[2], 0.4)
    for side in (-1, 1):
        pts = [(bx + side * b.nw * 1.0, b.yn - 0.35 * s), (bx + side * b.nw * 1.35, b.yn + 0.05 * s),
               (bx + side * 0.75 * s, b.yn + 0.7 * s), (bx + side * 0.02 * s, b.yn + 0.68 * s)]
        p.fill([pts], mix(shirt, PAPER, 0.15))
        p.stroke([pts + [pts[0]]], mix(shirt, INK, 0.5), 0.6, 0.7)
    if d.get('check'):
        ck = d['check']
        grid = [[(bx + k * 0.42 * s, b.yn - 4), (bx + k * 0.42 * s + 3, 380)] for k in range(-6, 7)]
        grid += [[(bx - b.sw - 6, b.yn + k * 0.42 * s), (bx + b.sw + 6, b.yn + k * 0.42 * s + 2)] for k in range(1, 9)]
        segs = []
        from svgkit import clip_segment
        body_poly = p._clip(b.outline())
        for a, c in grid:
            segs += [list(sg) for sg in clip_segment(a, c, [body_poly])]
        p.stroke(segs, ck, 1.3, 0.7, cap='butt')
    if d.get('pattern'):
        pat = d['pattern']
        dots = []
        for k in range(60):
            x = bx - 1.9 * s + (k % 10) * 0.42 * s + (0.2 * s if (k // 10) % 2 else 0)
            y = b.y(0.6) + (k // 10) * 0.42 * s
            if in_oval((x, y), -3) and abs(x - bx) > 0.3 * s:
                dots.append(ellipse_poly(x, y, 1.6, 1.6, 6))
        p.fill(dots, pat, 0.8)


def robe(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    coat_fill(p, b, col)
    shirt_front(p, b, 1.3, PAPER_HI, 0.8)
    fur = d.get('fur', '#8a6a4a')
    shapes = []
    for side in (-1, 1):
        pts = [(bx + side * b.nw * 0.8, b.yn - 10), (bx + side * (b.nw + 0.9 * s), b.yn - 2),
               (bx + side * (b.nw + 1.3 * s), b.y(0.6)), (bx + side * 0.9 * s, 380), (bx + side * 0.15 * s, 380),
               (bx + side * 0.25 * s, b.y(1.0))]
        shapes.append(catmull(pts + [pts[0]], 3)[:-1])
    p.fill(shapes, fur, clipped=True)
    tufts = []
    for shp in shapes:
        for k in range(0, len(shp), 2):
            x, y = shp[k]
            tufts.append([(x, y), (x + 1.5, y + 2.8)])
    p.stroke(clip_lines(tufts), mix(fur, INK, 0.5), 0.7, 0.6)
    p.fill([shapes[1]], INK, 0.18, clipped=True)


def camp(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    coat_fill(p, b, col, hatch_op=0.2)
    from svgkit import clip_segment
    body_poly = p._clip(b.outline())
    quilt = []
    for k in range(1, 8):
        quilt += [list(sg) for sg in clip_segment((bx - b.sw - 10, b.y(k * 0.45)), (bx + b.sw + 10, b.y(k * 0.45) + 2),
                                                  [body_poly])]
    p.stroke(quilt, mix(col, INK, 0.5), 0.7, 0.6)
    p.fill([[(bx - b.nw * 1.1, b.yn - 6), (bx + b.nw * 1.1, b.yn - 6), (bx + 0.1 * s, b.yn + 0.6 * s)]], mix(col, INK, 0.3))
    # the prisoner's number patch on the chest
    x, y = bx - 1.25 * s, b.y(0.9)
    patch = [(x, y), (x + 1.0 * s, y - 1), (x + 1.0 * s, y + 0.42 * s), (x, y + 0.42 * s + 1)]
    p.fill([patch], PAPER_HI)
    marks = []
    for k in range(4):
        mx = x + 0.12 * s + k * 0.22 * s
        marks.append([(mx, y + 0.1 * s), (mx, y + 0.32 * s)])
        marks.append([(mx, y + 0.1 * s), (mx + 0.1 * s, y + 0.1 * s)])
    p.stroke(marks, INK, 1.3, 0.85)


def dress(p, h, f, b, d, col):
    bx, s = b.bx, b.s
    coat_fill(p, b, col, hatch_op=0.25)
    neck = d.get('neckline', 'round')
    skin = f.get('_skin')
    if neck == 'round':
        pts = [(bx - b.nw * 1.7, b.yn - 6), (bx + b.nw * 1.7, b.yn - 6), (bx + b.nw * 1.2, b.yn + 0.45 * s),
               (bx, b.yn + 0.62 * s), (bx - b.nw * 1.2, b.yn + 0.45 * s)]
        p.fill([catmull(pts + [pts[0]], 3)[:-1]], skin[1])
        p.fill([[pts[1], pts[2], pts[3], (bx + b.nw * 0.3, b.yn)]], skin[2], 0.3)
    elif neck == 'v':
        pts = [(bx - b.nw * 1.3, b.yn - 6), (bx + b.nw * 1.3, b.yn - 6), (bx, b.yn + 1.0 * s)]
        p.fill([pts], skin[1])
    elif neck == 'collar':
        # a dark dress buttoned to the neck under a wide white collar with rounded ends
        cc = d.get('collar', PAPER_HI)
        shapes = []
        for side in (-1, 1):
            pts = [(bx + side * b.nw * 0.95, b.yn - 7), (bx + side * b.nw * 1.45, b.yn - 2),
                   (bx + side * b.nw * 1.9, b.yn + 0.35 * s), (bx + side * b.nw * 1.6, b.yn + 0.75 * s),
                   (bx + side * 0.35 * s, b.yn + 0.8 * s), (bx + side * 0.04 * s, b.yn + 0.3 * s)]
            shapes.append(catmull(pts + [pts[0]], 3)[:-1])
        p.fill([[(bx - b.nw * 0.95, b.yn - 8), (bx + b.nw * 0.95, b.yn - 8), (bx, b.yn + 0.3 * s)]], skin[1])
        p.fill(shapes, cc)
        p.stroke(shapes, SEPIA, 0.6, 0.7, closed=True)
        buttons(p, b, bx + 0.03 * s, b.y(0.95), b.y(1.9), 3, mix(col, PAPER, 0.35), 1.3)
    elif neck == 'high':
        yt = h.E + s * 1.85
        coll = [(bx - b.nw * 1.05, yt), (bx + b.nw * 1.05, yt + 1), (bx + b.nw * 1.3, b.yn + 0.1 * s),
                (bx - b.nw * 1.3, b.yn + 0.1 * s)]
        p.fill([coll], d.get('collar', PAPER_HI))
        lace = [[(bx - b.nw * 1.05 + k * 2.2, yt + 0.5), (bx - b.nw * 1.05 + k * 2.2 + 0.6, yt + 4)] for k in
                range(int(b.nw * 2.1 / 2.2) + 1)]
        p.stroke(lace, SEPIA, 0.5, 0.45)
    if d.get('beads'):
        bd = []
        for k in range(15):
            t = k / 14
            x = bx - b.nw * 1.15 + 2 * b.nw * 1.15 * t
            y = b.yn + 0.25 * s * math.sin(math.pi * t) - 3
            bd.append(ellipse_poly(x, y, 1.5, 1.5, 6))
        p.fill(bd, d['beads'])


def high_collar(p, h, f, b, d, col):
    d2 = dict(d, neckline='high')
    dress(p, h, f, b, d2, col)


def shawl(p, h, f, b, d, col):
    """a shawl round the shoulders (col), the dress (dress_col) showing between its edges"""
    bx, s, yn = b.bx, b.s, b.yn
    coat_fill(p, b, col, hatch_op=0.25)
    under = d.get('dress_col', '#2a2430')
    front = [(bx - b.nw * 1.5, yn - 6), (bx + b.nw * 1.5, yn - 6), (bx + 0.55 * s, b.y(1.3)), (bx + 0.2 * s, 380),
             (bx - 0.45 * s, 380), (bx - 0.6 * s, b.y(1.2))]
    p.fill([front], under, clipped=True)
    skin = f.get('_skin')
    neck = [(bx - b.nw * 1.4, yn - 6), (bx + b.nw * 1.4, yn - 6), (bx + b.nw * 0.9, yn + 0.4 * s), (bx, yn + 0.55 * s),
            (bx - b.nw * 0.9, yn + 0.4 * s)]
    p.fill([catmull(neck + [neck[0]], 3)[:-1]], skin[1])
    edges = [[(bx + b.nw * 1.5, yn - 6), (bx + 0.55 * s, b.y(1.3)), (bx + 0.2 * s, 380)],
             [(bx - b.nw * 1.5, yn - 6), (bx - 0.6 * s, b.y(1.2)), (bx - 0.45 * s, 380)]]
    fringe = []
    for ln in edges:
        for a, c in zip(ln, ln[1:]):
            for k in range(8):
                t = k / 8
                x, y = a[0] + (c[0] - a[0]) * t, a[1] + (c[1] - a[1]) * t
                fringe.append([(x, y), (x + 1.2, y + 4.5)])
    p.stroke(clip_lines(edges + fringe), coat_line(col), 0.7, 0.7)
    pat = d.get('pattern')
    if pat:
        from svgkit import _inside
        body_poly = b.outline()     # the shawl's dots stay on the shawl, not on the page beside it
        dots = []
        for k in range(70):
            x = bx - b.sw + (k % 10) * 0.5 * s + (0.25 * s if (k // 10) % 2 else 0)
            y = yn + 0.35 * s + (k // 10) * 0.45 * s
            if in_oval((x, y), -4) and (x < bx - 0.75 * s or x > bx + 0.7 * s) and _inside((x, y), body_poly):
                dots.append(ellipse_poly(x, y, 1.8, 1.3, 6))
        p.fill(dots, pat, 0.7)


KINDS = dict(tailcoat=tailcoat, frock=frock, suit=suit, caftan=caftan, uniform=uniform, blouse=blouse,
             kosovorotka=kosovorotka, tunic=tunic, sweater=sweater, open_shirt=open_shirt, robe=robe, camp=camp,
             dress=dress, high_collar=high_collar, shawl=shawl, work_shirt=work_shirt)


def order_ribbon(p, b, col):
    bx, s = b.bx, b.s
    band = [(bx - b.sw * 0.55, b.yn + 0.25 * s), (bx - b.sw * 0.35, b.yn + 0.2 * s), (bx + b.sw * 0.7, 380),
            (bx + b.sw * 0.45, 380)]
    p.fill([band], col, clipped=True)
    p.stroke(clip_lines([[band[0], band[3]], [band[1], band[2]]]), mix(col, INK, 0.5), 0.6, 0.6)


def collar_front(p, h, f, b):
    """collar points that stand up in front of the cheeks (the high collars of the 1820s)"""
    d = f.get('dress', {})
    if not d.get('points'):
        return
    bx, s = b.bx, b.s
    k = d['points']
    shapes = []
    for side in (-1, 1):
        base_in = (bx + side * 0.12 * s, h.E + s * 2.0)
        base_out = (bx + side * b.nw * 1.05, h.E + s * 2.05)
        tip = (bx + side * (b.nw * 0.9 + 0.25 * s), h.E + s * (2.0 - 0.5 * k))
        shapes.append([base_in, tip, base_out])
    p.fill(shapes, PAPER_HI)
    p.fill([shapes[1]], SEPIA, 0.15)
    p.stroke(shapes, SEPIA, 0.6, 0.7, closed=True)
