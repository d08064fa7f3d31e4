"""Spectacles and the signature details: a pipe, a monocle, a plaid over the shoulder,
orders, a headband, caps, a butterfly, a flower in the buttonhole, a
neckerchief, a scarf, pearls, a fur stole.  Each takes the head, the body and its own
small table of numbers from the facts."""
import math

from svgkit import catmull, mix, taper
from head import INK, SEPIA, PAPER, PAPER_HI, GOLD, GOLD_HI, GOLD_DEEP, RED
from paint import ellipse_poly
from dress import clip_lines, in_oval


def lens(h, cu, r, e=0.1, n=24, ry=None):
    ry = r if ry is None else ry
    return [h.P(cu + r * math.cos(2 * math.pi * k / n), -0.01 + ry * math.sin(2 * math.pi * k / n), e) for k in range(n)]


def glasses(p, h, f):
    g = f.get('glasses')
    if not g:
        return
    kind = g.get('kind', 'round')
    sep = f.get('eyes', {}).get('sep', 0.41)
    r = g.get('r', 0.22)
    col = g.get('col', INK)
    sw = g.get('sw', 0.9)
    if kind == 'monocle':
        rim = lens(h, sep, r * 1.05)
        p.fill([rim], PAPER_HI, 0.12)
        p.stroke([rim], col, 1.3, 0.95, closed=True)
        c = h.P(sep + r, 0.05, 0.1)
        cord = [c, (c[0] + 6, c[1] + 20), (c[0] + 4, c[1] + 45), (c[0] - 2, c[1] + 70)]
        p.stroke([catmull(cord, 5)], INK, 0.6, 0.7)
        return
    ry = r * (0.78 if kind in ('pince-nez', 'oval') else 1.0)
    rims = [lens(h, side * sep, r, ry=ry) for side in (-1, 1)]
    glare = [[h.P(side * sep + r * 0.7 * math.cos(a), -0.01 + ry * 0.7 * math.sin(a), 0.1) for a in
              [3.5 + k * 0.25 for k in range(5)]] for side in (-1, 1)]
    p.fill(rims, PAPER_HI, 0.10)
    p.stroke(glare, PAPER_HI, 0.9, 0.55)
    p.stroke(rims, col, sw, 0.95, closed=True)
    # the bridge
    a = h.P(-sep + r * 0.98, -0.05, 0.1)
    b = h.P(sep - r * 0.98, -0.05, 0.1)
    m = h.P(0, -0.12 if kind != 'pince-nez' else -0.06, 0.5)
    p.stroke([catmull([a, m, b], 4)], col, sw, 0.95)
    if kind == 'pince-nez':
        # a spring clip and the cord hanging from the right lens
        c = h.P(sep + r * 0.95, 0.02, 0.1)
        ex = h.P(h.wmax, 0.6)[0] + 3          # the cheek's edge: the cord hangs clear of the face
        cord = [c, (ex, c[1] + 10), (ex + 3, c[1] + 40), (ex + 2, c[1] + 75), (ex - 4, c[1] + 115)]
        p.stroke(clip_lines([catmull(cord, 6)]), INK, 0.6, 0.75)
    else:
        temples = []
        for side in (-1, 1):
            vis = 1 + side * h.t * 2.4
            if vis < 0.5:
                continue
            s0 = h.P(side * (sep + r * 0.98), -0.04, 0.1)
            s1 = h.P(side * (h.w(-0.05) + 0.02), -0.10, 0.0)
            temples.append([s0, s1])
        p.stroke(temples, col, sw, 0.9)


def pipe(p, h, f, b, q):
    mv = h.mouth_v
    mw = 0.30 * f.get('mouth', {}).get('w', 1.0)
    side = q.get('side', 1)
    m0 = h.P(side * mw * 0.55, mv + 0.03, 0.3)
    bowl_c = (m0[0] + side * 0.85 * h.s, m0[1] + 0.55 * h.s)
    stem = [m0, (m0[0] + side * 0.4 * h.s, m0[1] + 0.3 * h.s), (bowl_c[0] - side * 0.15 * h.s, bowl_c[1] - 0.05 * h.s)]
    p.fill([taper(catmull(stem, 4), lambda t: 1.6 + 1.6 * t)], q.get('col', '#3a2418'))
    bw, bh = 0.26 * h.s, 0.36 * h.s
    bowl = [(bowl_c[0] - bw, bowl_c[1] - bh), (bowl_c[0] + bw, bowl_c[1] - bh), (bowl_c[0] + bw * 0.9, bowl_c[1] + bh * 0.5),
            (bowl_c[0], bowl_c[1] + bh), (bowl_c[0] - bw * 0.9, bowl_c[1] + bh * 0.5)]
    bowl = catmull(bowl + [bowl[0]], 4)[:-1]
    g = p.lin(bowl_c[0] - bw, 0, bowl_c[0] + bw, 0, [(0, '#8a5a34'), (1, '#3a2418')])
    p.fill([bowl], g)
    p.fill([ellipse_poly(bowl_c[0], bowl_c[1] - bh, bw, bw * 0.3, 12)], '#1a120c')
    p.stroke([bowl], INK, 0.7, 0.7, closed=True)


def cigarette(p, h, f, b, q):
    mv = h.mouth_v
    mw = 0.30 * f.get('mouth', {}).get('w', 1.0)
    side = q.get('side', 1)
    a = h.P(side * mw * 0.7, mv + 0.02, 0.3)
    e = (a[0] + side * 0.75 * h.s, a[1] + 0.28 * h.s)
    p.stroke([[a, e]], PAPER_HI, 2.6, 1.0, cap='butt')
    p.stroke([[a, (a[0] + side * 0.25 * h.s, a[1] + 0.093 * h.s)]], '#c89a5a', 2.6, 1.0, cap='butt')
    p.stroke([[(e[0] - side * 1.2, e[1] - 0.45), e]], '#7a6a5a', 2.6, 1.0, cap='butt')
    smoke = [(e[0] + side * 1, e[1] - 2), (e[0] + side * 5, e[1] - 12), (e[0] - side * 1, e[1] - 24), (e[0] + side * 6, e[1] - 38)]
    p.stroke([catmull(smoke, 5)], '#9a9288', 1.2, 0.35)


def plaid(p, h, f, b, q):
    """a plaid thrown over the right shoulder (the viewer's left), its checks drawn as bands"""
    s, bx = b.s, b.bx
    col = q.get('col', '#5a4a3a')
    band = [(bx - b.sw - 10, b.yn + 0.2 * s), (bx - b.sw * 0.55, b.yn - 0.05 * s), (bx - b.nw * 0.6, b.yn + 0.1 * s),
            (bx + b.sw * 0.25, b.yn + 1.3 * s), (bx + b.sw * 0.45, 400), (bx - b.sw * 0.35, 400),
            (bx - b.sw * 0.6, b.yn + 1.5 * s), (bx - b.sw - 10, b.yn + 1.0 * s)]
    band = catmull(band + [band[0]], 3)[:-1]
    g = p.lin(bx - b.sw, 0, bx + b.sw * 0.4, 0, [(0, mix(col, PAPER, 0.15)), (1, mix(col, INK, 0.3))])
    p.fill([band], g, clipped=True)
    lines = []
    stripe = q.get('stripe', mix(col, INK, 0.5))
    for k in range(-3, 6):
        x0 = bx - b.sw * 0.85 + k * 0.55 * s
        lines.append([(x0, b.yn - 0.1 * s), (x0 + 1.6 * s, 390)])
    for k in range(0, 6):
        y0 = b.yn + 0.3 * s + k * 0.55 * s
        lines.append([(bx - b.sw - 10, y0 + 0.5 * s), (bx + b.sw * 0.5, y0 - 0.9 * s)])
    inside = [ln for ln in lines]
    from svgkit import clip_segment
    segs = []
    for ln in inside:
        for sg in clip_segment(ln[0], ln[1], [p._clip(band)]):
            segs.append(list(sg))
    p.stroke(segs, stripe, q.get('sw', 1.4), 0.55, cap='butt')
    if q.get('accent'):
        segs2 = segs[::3]
        p.stroke(segs2, q['accent'], 0.7, 0.7, cap='butt')
    p.stroke(clip_lines([[band[i] for i in range(len(band) // 2)]]), INK, 0.8, 0.6)


def star(p, b, x, y, r, col=GOLD, n=8):
    pts = []
    for k in range(2 * n):
        rr = r if k % 2 == 0 else r * 0.45
        a = -math.pi / 2 + k * math.pi / n
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    p.fill([pts], col)
    p.fill([ellipse_poly(x, y, r * 0.3, r * 0.3, 8)], RED)
    p.stroke([pts], GOLD_DEEP, 0.5, 0.7, closed=True)


def orders(p, h, f, b, q):
    s, bx = b.s, b.bx
    for k, (dx, dy, kind) in enumerate(q.get('items', [(1.0, 1.4, 'star')])):
        x, y = bx + dx * s, b.yn + dy * s
        if kind == 'star':
            star(p, b, x, y, 0.42 * s, q.get('col', '#d8d0c0'))
        elif kind == 'cross':
            rib = [(x - 0.16 * s, y - 0.55 * s), (x + 0.16 * s, y - 0.55 * s), (x + 0.16 * s, y - 0.15 * s),
                   (x - 0.16 * s, y - 0.15 * s)]
            p.fill([rib], '#d07a1e')
            p.stroke([[(x - 0.05 * s, y - 0.55 * s), (x - 0.05 * s, y - 0.15 * s)],
                      [(x + 0.07 * s, y - 0.55 * s), (x + 0.07 * s, y - 0.15 * s)]], INK, 0.9, 0.9, cap='butt')
            c = 0.2 * s
            cr = [(x - c * 0.3, y - c * 1.2), (x + c * 0.3, y - c * 1.2), (x + c * 0.2, y - c * 0.3), (x + c * 1.2, y - c * 0.3),
                  (x + c * 1.2, y + c * 0.3), (x + c * 0.2, y + c * 0.3), (x + c * 0.3, y + c * 1.2), (x - c * 0.3, y + c * 1.2),
                  (x - c * 0.2, y + c * 0.3), (x - c * 1.2, y + c * 0.3), (x - c * 1.2, y - c * 0.3), (x - c * 0.2, y - c * 0.3)]
            p.fill([cr], q.get('cross_col', PAPER_HI))
            p.stroke([cr], INK, 0.5, 0.7, closed=True)
        elif kind == 'neck_cross':
            c = 0.17 * s
            cr = [(x - c * 0.3, y - c), (x + c * 0.3, y - c), (x + c * 0.3, y - c * 0.3), (x + c, y - c * 0.3),
                  (x + c, y + c * 0.3), (x + c * 0.3, y + c * 0.3), (x + c * 0.3, y + c), (x - c * 0.3, y + c),
                  (x - c * 0.3, y + c * 0.3), (x - c, y + c * 0.3), (x - c, y - c * 0.3), (x - c * 0.3, y - c * 0.3)]
            p.fill([cr], RED)
            p.stroke([cr], GOLD, 0.7, 0.9, closed=True)


def headband(p, h, f, b, q):
    v = q.get('v', -1.05)
    pts_top = [h.P(u, v - 0.06 - 0.05 * (1 - u * u), 0.05) for u in [k / 10 - 1.15 for k in range(24)]]
    pts_bot = [h.P(u, v + 0.08 - 0.05 * (1 - u * u), 0.05) for u in [k / 10 - 1.15 for k in range(24)]]
    band = pts_top + pts_bot[::-1]
    col = q.get('col', '#6b4f32')
    p.fill([band], col)
    p.stroke([pts_top], mix(col, PAPER, 0.4), 0.6, 0.6)
    if q.get('leaves'):
        leaves = []
        for k in range(0, 24, 2):
            x, y = pts_top[k]
            leaves.append([(x, y), (x - 2, y - 4), (x + 1, y - 6), (x + 2, y - 2)])
        p.fill(leaves, q['leaves'])


def cap(p, h, f, b, q):
    """a flat cap with a peak, worn straight (kind=flat), a skullcap (kind=skull) or a beret (kind=beret)"""
    kind = q.get('kind', 'flat')
    col = q.get('col', '#5a5048')
    s = h.s
    if kind == 'skull':
        v0 = q.get('v', -1.35)
        top = [h.P(u, v0 - 0.55 * math.sqrt(max(0, 1 - (u / 1.02) ** 2)), 0.0) for u in [k / 10 - 1.02 for k in range(21)]]
        band = top + [h.P(1.02, v0 + 0.12), h.P(-1.02, v0 + 0.12)]
        p.fill([band], col)
        pat = q.get('pattern', GOLD)
        p.stroke([[h.P(u, v0 + 0.03) for u in [k / 10 - 1.0 for k in range(21)]]], pat, 1.6, 0.9)
        p.stroke([[h.P(u, v0 - 0.2 - 0.3 * math.sqrt(max(0, 1 - u * u))) for u in [k / 10 - 0.9 for k in range(19)]]], pat, 0.8, 0.7)
        return
    if kind == 'beret':
        # a soft beret pulled to the viewer's right, a little stalk on top
        v0 = q.get('v', -1.55)
        pts = [h.P(-1.1, v0 + 0.2), h.P(-1.05, v0 - 0.25), h.P(-0.2, v0 - 0.62), h.P(0.9, v0 - 0.5), h.P(1.45, v0 - 0.05),
               h.P(1.2, v0 + 0.28)]
        body = catmull(pts, 4) + [h.P(0.2, v0 + 0.22)]
        g = p.lin(body[0][0], 0, body[len(pts) * 2][0], 0, [(0, mix(col, PAPER, 0.2)), (1, mix(col, INK, 0.35))])
        p.fill([body], g)
        p.stroke([catmull(pts, 4)], INK, 0.8, 0.7)
        p.stroke([[h.P(-1.1, v0 + 0.2), h.P(0.2, v0 + 0.22), h.P(1.2, v0 + 0.28)]], mix(col, INK, 0.5), 1.2, 0.8)
        tip = h.P(-0.1, v0 - 0.6)
        p.stroke([[tip, (tip[0] + 1, tip[1] - 4)]], mix(col, INK, 0.5), 1.6, 0.9)
        return
    v0 = q.get('v', -1.25)
    crown = [h.P(-1.15, v0 + 0.08), h.P(-1.2, v0 - 0.35), h.P(-0.6, v0 - 0.85), h.P(0.4, v0 - 0.95),
             h.P(1.3, v0 - 0.55), h.P(1.25, v0 + 0.05)]
    crown = catmull(crown, 4)
    g = p.lin(crown[0][0], 0, crown[-1][0], 0, [(0, mix(col, PAPER, 0.2)), (1, mix(col, INK, 0.35))])
    p.fill([crown + [h.P(0.9, v0 + 0.12), h.P(-0.9, v0 + 0.12)]], g)
    peak = [h.P(-0.95, v0 + 0.02, 0.4), h.P(0.95, v0 + 0.02, 0.4), h.P(0.85, v0 + 0.26, 0.8), h.P(0, v0 + 0.36, 1.0),
            h.P(-0.85, v0 + 0.26, 0.8)]
    p.fill([catmull(peak + [peak[0]], 3)[:-1]], mix(col, INK, 0.3))
    p.stroke([crown], INK, 0.8, 0.7, chop=24)
    p.stroke([[h.P(-0.3, v0 - 0.9), h.P(-0.1, v0 - 0.1)]], mix(col, INK, 0.5), 0.6, 0.5)


def fur_hat(p, h, f, b, q):
    col = q.get('col', '#5a4030')
    v0 = q.get('v', -1.2)
    pts = [h.P(-1.25, v0 + 0.15), h.P(-1.3, v0 - 0.55), h.P(-0.6, v0 - 1.05), h.P(0.6, v0 - 1.05), h.P(1.35, v0 - 0.5),
           h.P(1.3, v0 + 0.15)]
    body = catmull(pts, 4) + [h.P(0.5, v0 + 0.25), h.P(-0.5, v0 + 0.25)]
    p.fill([body], col)
    tufts = [[(x, y), (x + 1.2, y - 2.5)] for x, y in body[::2]]
    p.stroke(tufts, mix(col, INK, 0.5), 0.8, 0.7)


def butterfly(p, h, f, b, q):
    x, y = q.get('x', 238), q.get('y', 92)
    col = q.get('col', '#5a7aa8')
    wings = [[(x, y), (x - 14, y - 12), (x - 17, y - 2), (x - 6, y + 4)], [(x, y), (x + 14, y - 12), (x + 17, y - 2), (x + 6, y + 4)],
             [(x, y + 1), (x - 10, y + 5), (x - 8, y + 13), (x - 2, y + 6)], [(x, y + 1), (x + 10, y + 5), (x + 8, y + 13), (x + 2, y + 6)]]
    wings = [catmull(w + [w[0]], 3)[:-1] for w in wings]
    p.fill(wings, col)
    p.fill([ellipse_poly(x - 10, y - 5, 2.2, 2.2, 8), ellipse_poly(x + 10, y - 5, 2.2, 2.2, 8)], PAPER_HI, 0.9)
    p.stroke(wings, INK, 0.6, 0.8, closed=True)
    p.stroke([[(x, y - 5), (x, y + 8)], [(x, y - 5), (x - 4, y - 12)], [(x, y - 5), (x + 4, y - 12)]], INK, 0.9, 0.9)


def flower(p, h, f, b, q):
    x, y = b.bx + q.get('dx', -1.25) * b.s, b.yn + q.get('dy', 0.85) * b.s
    col = q.get('col', '#e8e0d0')
    k0 = q.get('size', 1.0)
    petals = []
    for k in range(9):
        a = k * 2 * math.pi / 9
        petals.append([(x, y), (x + 7 * k0 * math.cos(a - 0.25), y + 7 * k0 * math.sin(a - 0.25)),
                       (x + 8.5 * k0 * math.cos(a), y + 8.5 * k0 * math.sin(a)),
                       (x + 7 * k0 * math.cos(a + 0.25), y + 7 * k0 * math.sin(a + 0.25))])
    p.fill(petals, col)
    p.stroke(petals, mix(col, INK, 0.5), 0.5, 0.7, closed=True)
    p.fill([ellipse_poly(x, y, 2.4, 2.4, 8)], GOLD)


def neckerchief(p, h, f, b, q):
    col = q.get('col', '#9e2b25')
    bx, yn = b.bx, b.yn
    s = b.s * q.get('size', 1.0)     # the knot and the ends; the band keeps to the neck
    band = [(bx - b.nw * 1.15, h.E + b.s * 2.0), (bx + b.nw * 1.15, h.E + b.s * 2.0), (bx + b.nw * 1.3, yn + 2),
            (bx - b.nw * 1.3, yn + 2)]
    knot = ellipse_poly(bx + 0.05 * s, yn + 0.1 * s, 0.25 * s, 0.2 * s, 12)
    ends = [[(bx - 0.1 * s, yn + 0.15 * s), (bx - 0.55 * s, yn + 0.9 * s), (bx - 0.15 * s, yn + 1.05 * s), (bx + 0.05 * s, yn + 0.2 * s)],
            [(bx + 0.1 * s, yn + 0.15 * s), (bx + 0.45 * s, yn + 1.0 * s), (bx + 0.75 * s, yn + 0.8 * s), (bx + 0.2 * s, yn + 0.1 * s)]]
    p.fill([band] + ends, col)
    p.fill([knot], mix(col, INK, 0.2))
    p.fill([ends[1]], INK, 0.25)
    if q.get('dots'):
        from svgkit import _inside
        dots = []
        for k in range(20):
            x = bx - 0.5 * s + (k % 5) * 0.25 * s
            y = yn + 0.25 * s + (k // 5) * 0.22 * s
            if any(_inside((x, y), e) for e in ends):
                dots.append(ellipse_poly(x, y, 1.0, 1.0, 6))
        p.fill(dots, q['dots'], 0.9)


def scarf(p, h, f, b, q):
    col = q.get('col', '#6a6a72')
    bx, s, yn = b.bx, b.s, b.yn
    wrap = [(bx - b.nw * 1.3, h.E + s * 1.95), (bx + b.nw * 1.3, h.E + s * 1.95), (bx + b.nw * 1.7, yn + 0.3 * s),
            (bx - b.nw * 1.7, yn + 0.3 * s)]
    wrap = catmull(wrap + [wrap[0]], 3)[:-1]
    end = [(bx - 0.9 * s, yn + 0.1 * s), (bx - 0.2 * s, yn + 0.2 * s), (bx - 0.05 * s, 390), (bx - 0.95 * s, 390)]
    p.fill([end], mix(col, INK, 0.1), clipped=True)
    p.fill([wrap], col)
    stripes = [[(bx - 0.95 * s + 0.1 * k * s, yn + 1.6 * s + k * 0.0), (bx - 0.05 * s, yn + 1.6 * s)] for k in range(1)]
    p.stroke(clip_lines([[(bx - 0.95 * s, yn + 1.5 * s), (bx - 0.1 * s, yn + 1.5 * s)],
                         [(bx - 0.95 * s, yn + 1.8 * s), (bx - 0.08 * s, yn + 1.8 * s)]]), q.get('stripe', PAPER), 1.6, 0.7)
    del stripes
    p.stroke([[(bx - b.nw * 1.2, h.E + s * 2.2 + k * 4), (bx + b.nw * 1.2, h.E + s * 2.25 + k * 4)] for k in range(3)],
             mix(col, INK, 0.5), 0.6, 0.5)


def pearls(p, h, f, b, q):
    bx, s, yn = b.bx, b.s, b.yn
    beads = []
    for k in range(19):
        t = k / 18
        x = bx - b.nw * 1.25 + 2 * b.nw * 1.25 * t
        y = yn + 0.42 * s * math.sin(math.pi * t) - 2
        beads.append(ellipse_poly(x, y, 1.9, 1.9, 8))
    p.fill(beads, q.get('col', '#f4eee2'))
    p.stroke(beads, SEPIA, 0.4, 0.6, closed=True)


def stole(p, h, f, b, q):
    col = q.get('col', '#7a6050')
    bx, s, yn = b.bx, b.s, b.yn
    shapes = []
    for side in (-1, 1):
        pts = [(bx + side * b.nw * 1.3, yn - 6), (bx + side * b.sw * 0.95, yn + 0.5 * s), (bx + side * b.sw, yn + 1.4 * s),
               (bx + side * b.sw * 0.6, yn + 1.6 * s), (bx + side * b.nw * 1.4, yn + 0.9 * s)]
        shapes.append(catmull(pts + [pts[0]], 3)[:-1])
    p.fill(shapes, col, clipped=True)
    tufts = [[(x, y), (x + 1.4, y + 2.6)] for shp in shapes for x, y in shp[::2]]
    p.stroke(clip_lines(tufts), mix(col, INK, 0.5), 0.7, 0.6)


def shawl_over(p, h, f, b, q):
    """a shawl round the shoulders, crossed in front, with a fringe"""
    col = q.get('col', '#4a3a5a')
    bx, s, yn = b.bx, b.s, b.yn
    shapes = []
    for side in (-1, 1):
        pts = [(bx + side * b.nw * 1.0, yn - 8), (bx + side * b.sw * 0.8, yn + 0.15 * s), (bx + side * (b.sw + 8), yn + 1.1 * s),
               (bx + side * (b.sw + 8), 400), (bx - side * 0.35 * s, 400), (bx - side * 0.2 * s, yn + 1.5 * s),
               (bx + side * b.nw * 0.5, yn + 0.55 * s)]
        shapes.append(catmull(pts + [pts[0]], 3)[:-1])
    g = p.lin(bx - b.sw, 0, bx + b.sw, 0, [(0, mix(col, PAPER, 0.15)), (1, mix(col, INK, 0.3))])
    p.fill([shapes[1]], g, clipped=True)
    p.fill([shapes[0]], g, clipped=True)
    edge = [[(bx - 0.2 * s, yn + 1.5 * s), (bx + b.nw * 0.5, yn + 0.55 * s)], [(bx + 0.35 * s, 380), (bx - 0.2 * s, yn + 1.5 * s)]]
    p.stroke(clip_lines(edge), mix(col, INK, 0.5), 1.0, 0.8)
    pat = q.get('pattern')
    if pat:
        dots = []
        for k in range(40):
            x = bx - b.sw + (k % 8) * 0.55 * s
            y = yn + 0.6 * s + (k // 8) * 0.5 * s
            if in_oval((x, y), -4):
                dots.append(ellipse_poly(x, y, 2.0, 1.4, 6))
        p.fill(dots, pat, 0.6, clipped=True)


def wart(p, h, f, b, q):
    u, v = q.get('u', 0.28), q.get('v', 0.62)
    c = h.P(u, v, 0.1)
    r = q.get('r', 1.0)
    p.fill([ellipse_poly(c[0], c[1], 1.6 * r, 1.4 * r, 8)], '#8a5a44', 0.85)


def number_cap(p, h, f, b, q):
    """the prisoner's number on the front of a cap"""
    c = h.P(0.0, q.get('v', -1.72), 0.3)
    w, hh = 0.75 * h.s, 0.28 * h.s
    patch = [(c[0] - w / 2, c[1] - hh / 2), (c[0] + w / 2, c[1] - hh / 2), (c[0] + w / 2, c[1] + hh / 2),
             (c[0] - w / 2, c[1] + hh / 2)]
    p.fill([patch], PAPER_HI)
    marks = []
    for k in range(4):
        x = c[0] - w / 2 + w * (k + 0.6) / 4.4
        marks.append([(x, c[1] - hh * 0.3), (x, c[1] + hh * 0.3)])
        marks.append([(x, c[1] - hh * 0.3), (x + w * 0.12, c[1] - hh * 0.3)])
    p.stroke(marks, INK, 1.1, 0.85)


def lorgnette(p, h, f, b, q):
    """two lenses on a long handle, held up to the eyes"""
    sep = f.get('eyes', {}).get('sep', 0.41)
    r = q.get('r', 0.2)
    rims = [lens(h, side * sep, r, ry=r * 0.8) for side in (-1, 1)]
    p.fill(rims, PAPER_HI, 0.12)
    p.stroke(rims, GOLD_DEEP, 1.1, 0.95, closed=True)
    a = h.P(-sep + r, 0.0, 0.1)
    bb = h.P(sep - r, 0.0, 0.1)
    p.stroke([[a, h.P(0, -0.06, 0.5), bb]], GOLD_DEEP, 1.1, 0.95)
    c = h.P(-sep - r * 0.95, 0.05, 0.1)
    handle = [c, (c[0] - 10, c[1] + 30), (c[0] - 18, c[1] + 75)]
    p.fill([taper(handle, [1.6, 2.4, 3.0])], GOLD)
    p.stroke([handle], GOLD_DEEP, 0.5, 0.8)


DETAILS = dict(pipe=pipe, cigarette=cigarette, plaid=plaid, orders=orders, headband=headband, cap=cap,
               fur_hat=fur_hat, butterfly=butterfly, flower=flower, neckerchief=neckerchief,
               scarf=scarf, pearls=pearls, stole=stole, shawl=shawl_over, wart=wart, number_cap=number_cap,
               lorgnette=lorgnette)

# details drawn before the hair (the rest come after it)
UNDER_HAIR = {'plaid', 'orders', 'flower', 'neckerchief', 'scarf', 'pearls', 'stole', 'shawl', 'wart'}
