"""Beards and moustaches, in face units (see head.py).

Beard kinds: full (cheeks, jaw and chin; `len` is where it ends, `bush` how far it stands
out, `bottom` round / point / square / fork), chin (a pointed or short beard on the chin
only), curtain (a fringe under the jaw, the face shaved), sideburns (down the cheeks to
`len`), stubble.  Moustaches: thin, trim, brush, walrus, full, upturned."""
import math
import random

from svgkit import catmull, taper, mix
from hair import resample
from head import INK


def _strands(p, h, poly_uv, top_uv, bottom_uv, n, cols, wave=0.6, seed=2, op=1.0):
    base, dark, light = cols
    a = resample(top_uv, n)
    b = resample(bottom_uv, n)
    rnd = random.Random(seed)
    lines, lit = [], []
    for i in range(1, n - 1):
        p0, p1 = a[i], b[i]
        m = 7
        ln = []
        ph = rnd.uniform(0, 6.3)
        for k in range(m + 1):
            t = k / m
            x = p0[0] + (p1[0] - p0[0]) * t + wave * 0.02 * math.sin(ph + t * 7)
            y = p0[1] + (p1[1] - p0[1]) * t
            ln.append((x, y))
        pts = h.Pl(ln, 0.15)
        lines.append(pts)
        if p0[0] < 0.1 and i % 2:
            lit.append(pts[1:5])
    p.stroke(lines, dark, 0.6, 0.55 * op, chop=14)
    p.stroke(lit, light, 0.7, 0.4 * op, chop=14)


def beard(p, h, f, cols):
    bd = f.get('beard')
    if not bd:
        return
    base, dark, light = cols
    kind = bd.get('kind', 'full')
    L = h.long
    mv = h.mouth_v
    cv = h.chin
    ln = bd.get('len', cv + 0.5)
    bush = bd.get('bush', 0.12)
    bottom = bd.get('bottom', 'round')
    bw = bd.get('w', 0.55)          # half width at the bottom
    top_v = bd.get('top', -0.25)    # where it starts beside the ear
    cheek = bd.get('cheek', 0.62 * L)
    if kind == 'stubble':
        poly = h.Pl([(u * 0.98, v) for u, v in h.outline_uv if v > 0.45 * L] + [(0.3, mv + 0.12), (-0.3, mv + 0.12)])
        p.fill([poly], dark, bd.get('op', 0.18))
        return
    if kind == 'sideburns':
        shapes = []
        for side in (-1, 1):
            wd = bd.get('w', 0.18)
            pts = []
            vs = [top_v + (ln - top_v) * k / 8 for k in range(9)]
            outer = [(side * (h.w(v) + bush * (0.3 + 0.7 * math.sin(math.pi * (v - top_v) / (ln - top_v)))), v) for v in vs]
            inner = [(side * (h.w(v) - wd * (0.6 + 0.4 * math.sin(math.pi * min(1, (v - top_v) / (ln - top_v) * 0.9)))), v)
                     for v in vs]
            pts = outer + [(side * (h.w(ln) - wd * 0.3), ln + 0.08)] + inner[::-1]
            shapes.append(h.Pl(catmull(pts + [pts[0]], 3)[:-1]))
        g = p.lin(h.cx - h.s, 0, h.cx + h.s, 0, [(0, mix(base, light, 0.3)), (1, mix(base, dark, 0.5))])
        p.fill(shapes, g)
        if bd.get('curly'):
            from hair import curls
            for sh in shapes:
                curls(p, h, sh, dict(seed=4, curl_step=5.0, curl_r=2.0), cols)
        else:
            for sh in shapes:
                p.stroke([sh[2:8]], dark, 0.6, 0.5)
        return
    if kind == 'chin':
        top = mv + bd.get('gap', 0.17)
        wd = bd.get('w', 0.32)
        pts = [(-wd * 0.9, top + 0.02), (-wd, cv - 0.25), (-wd * 0.75, cv), (-wd * 0.3 * (bottom != 'point') - 0.05, ln - 0.05),
               (0, ln), (wd * 0.3 * (bottom != 'point') + 0.05, ln - 0.05), (wd * 0.75, cv), (wd, cv - 0.25),
               (wd * 0.9, top + 0.02), (0.0, top - 0.02)]
        if bd.get('cheeks'):
            pts = [(-h.w(mv) - 0.02, mv - 0.1)] + pts[1:-2] + [(h.w(mv) + 0.02, mv - 0.1), (0.3, top), (-0.3, top)]
        poly = h.Pl(catmull(pts + [pts[0]], 4)[:-1], 0.15)
        g = p.lin(h.P(-wd, 0)[0], 0, h.P(wd, 0)[0], 0, [(0, mix(base, light, 0.3)), (1, mix(base, dark, 0.5))])
        p.fill([poly], g)
        _strands(p, h, None, [(-wd * 0.8, top + 0.04), (0, top + 0.02), (wd * 0.8, top + 0.04)],
                 [(-0.06, ln - 0.08), (0, ln - 0.02), (0.06, ln - 0.08)], 9, cols)
        p.stroke([poly[len(poly) // 2 - 4:len(poly) - 8]], dark, 0.8, 0.6)
        return
    # full beards and curtains: an outer edge along the jaw, an upper edge across the cheeks
    vs = [top_v + (cv - top_v) * k / 12 for k in range(13)]
    right_out = [(h.w(v) + bush * min(1.0, 0.25 + (v - top_v) / 1.2), v) for v in vs if h.w(v) > 0.05]
    wb = max(bw, 0.2)
    fall = [(max(wb, h.w(cv - 0.2) + bush) * 1.02, cv + 0.15), (wb + 0.12, (cv + ln) / 2 + 0.1)]
    if bottom == 'point':
        tip = [(wb * 0.55, ln - 0.2), (0.0, ln)]
    elif bottom == 'square':
        tip = [(wb, ln - 0.1), (wb * 0.6, ln), (0.0, ln + 0.02)]
    elif bottom == 'fork':
        tip = [(wb * 0.8, ln - 0.05), (wb * 0.35, ln), (0.12, ln - 0.12), (0.0, ln - 0.2)]
    elif bottom == 'wide':
        tip = [(wb + 0.1, ln - 0.15), (wb * 0.6, ln - 0.02), (0.0, ln + 0.02)]
    else:
        tip = [(wb * 0.8, ln - 0.12), (0.0, ln)]
    if ln < cv + 0.3:
        fall = []
        tip = [(h.w(cv - 0.15) + bush * 0.8, cv - 0.05), (h.chin_w + bush * 0.5, ln - 0.08), (0.0, ln)]
    right = right_out + fall + tip[:-1]
    outer = [(-u, v) for u, v in right] + [tip[-1]] + right[::-1]
    if kind == 'curtain':
        # only under the jaw: the upper edge follows the jaw a little inside it
        up = [(u * 0.9, v + 0.05) for u, v in h.outline_uv if v > top_v and u > 0][::-1]
        up = [(u * (0.9 - 0.12 * max(0.0, (v - 0.6)) / 1.2), v + 0.04 + 0.12 * max(0.0, v - 0.8)) for u, v in up]
        upper = [(-u, v) for u, v in up[::-1]][::-1] + up
        upper = [pt for pt in upper if pt[1] > top_v]
        upper = sorted([pt for pt in upper if pt[0] < 0], key=lambda pt: pt[1]) + \
            sorted([pt for pt in upper if pt[0] >= 0], key=lambda pt: -pt[1])
        upper = [(-h.w(top_v) + 0.01, top_v)] + [pt for pt in upper if pt[0] < 0] + [(0.0, cv + 0.02)] + \
            [pt for pt in upper if pt[0] >= 0] + [(h.w(top_v) - 0.01, top_v)]
    else:
        mw = 0.30 * f.get('mouth', {}).get('w', 1.0)
        ch = bd.get('cheek_u', 0.62)
        upper = [(-h.w(top_v) + 0.02, top_v), (-h.w(top_v) + 0.14, top_v + 0.25), (-ch, cheek),
                 (-mw - 0.10, mv - 0.02), (-mw * 0.55, mv + 0.15), (0.0, mv + 0.17), (mw * 0.55, mv + 0.15),
                 (mw + 0.10, mv - 0.02), (ch, cheek), (h.w(top_v) - 0.14, top_v + 0.25), (h.w(top_v) - 0.02, top_v)]
        upper = catmull(upper, 4)
    poly_uv = outer + upper[::-1]
    poly = h.Pl(poly_uv, 0.12)
    xs = [x for x, y in poly]
    g = p.lin(min(xs), 0, max(xs), 0, [(0, mix(base, light, 0.35)), (0.5, base), (1, mix(base, dark, 0.55))])
    p.fill_split(poly, g, h.P(0, cv)[0], clipped=True)
    p.begin()
    # strands from the upper edge down to the outer edge's bottom
    n = bd.get('strands', 16)
    top_chain = upper
    bot_chain = outer[len(outer) // 4: 3 * len(outer) // 4] if kind != 'curtain' else outer
    bot_chain = [(u * 0.85, v) for u, v in outer]
    bot_chain = resample(bot_chain, 40)
    low = [pt for pt in bot_chain if pt[1] > cv - 0.3] or bot_chain
    if bd.get('curly'):
        # curly: more strands, strongly waved, so the locks read without a repeating pattern
        _strands(p, h, poly_uv, top_chain, low, max(n, 26), cols, wave=bd.get('wave', 2.6), seed=bd.get('seed', 5))
    else:
        _strands(p, h, poly_uv, top_chain, low, n, cols, wave=bd.get('wave', 1.0), seed=bd.get('seed', 3))
    # the outer edge on the shaded side
    p.stroke([h.Pl([pt for pt in outer if pt[0] > 0.1], 0.12)], dark, 0.9, 0.7)
    p.end()


MOUSTACHES = {   # half width (x mouth), thickness, droop below the mouth line, upturn
    'thin': (1.05, 0.045, 0.0, 0.0),
    'trim': (1.15, 0.10, 0.02, 0.0),
    'brush': (1.0, 0.12, -0.02, 0.0),
    'walrus': (1.55, 0.20, 0.20, 0.0),
    'full': (1.45, 0.17, 0.12, 0.0),
    'upturned': (1.35, 0.09, -0.02, 0.12),
    'droop': (1.35, 0.10, 0.22, 0.0),
}


def moustache(p, h, f, cols):
    mo = f.get('moustache')
    if not mo:
        return
    base, dark, light = cols
    kind = mo.get('kind', 'trim')
    wk, th, droop, up = MOUSTACHES[kind]
    wk *= mo.get('w', 1.0)
    th *= mo.get('thick', 1.0)
    droop += mo.get('droop', 0.0)
    mw = 0.30 * f.get('mouth', {}).get('w', 1.0) * wk
    mv = h.mouth_v
    nv = h.nose_v * f.get('nose', {}).get('len', 1.0)
    top = nv + 0.10
    shapes = []
    lines = []
    for side in (-1, 1):
        pts = [(side * 0.02, top), (side * mw * 0.5, top + 0.02), (side * mw * 0.92, mv - 0.05 - up + droop * 0.5),
               (side * mw, mv + droop - up * 2), (side * mw * 0.8, mv + droop * 0.7 - up),
               (side * mw * 0.45, mv - 0.02 + droop * 0.3), (side * 0.02, mv - 0.03)]
        if th < 0.07:
            pts = [(side * 0.03, mv - 0.08), (side * mw * 0.5, mv - 0.09), (side * mw, mv - 0.03 + droop),
                   (side * mw * 0.55, mv - 0.055), (side * 0.03, mv - 0.055)]
        else:
            top_s = mv - th - 0.04
            pts = [(side * 0.02, max(top, top_s)), (side * mw * 0.55, max(top + 0.02, top_s + 0.01)),
                   (side * mw * 0.95, mv - 0.04 - up + droop * 0.4), (side * mw * 1.02, mv + droop - up * 2.2),
                   (side * mw * 0.75, mv + droop * 0.6 - up * 0.8), (side * mw * 0.4, mv - 0.01 + droop * 0.2),
                   (side * 0.02, mv - 0.02)]
        poly = h.Pl(catmull(pts + [pts[0]], 4)[:-1], 0.3)
        shapes.append(poly)
        for k in range(4 if th > 0.07 else 0):
            a = (side * mw * (0.1 + 0.2 * k), mv - th * 0.8)
            b = (side * mw * (0.3 + 0.2 * k), mv + droop * (0.2 + 0.2 * k))
            lines.append(h.Pl([a, b], 0.3))
    col = mo.get('col')
    c = cols if not col else col
    g = p.lin(h.P(-mw, 0)[0], 0, h.P(mw, 0)[0], 0, [(0, mix(c[0], c[2], 0.3)), (1, mix(c[0], c[1], 0.5))])
    p.fill(shapes, g)
    p.stroke(lines, c[1], 0.55, 0.6)
    p.stroke(shapes, c[1], 0.6, 0.5, closed=True)


__all__ = ['beard', 'moustache', 'MOUSTACHES']
