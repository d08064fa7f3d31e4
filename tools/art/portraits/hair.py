"""Hair: a cap round the head built from a few numbers (volume on top and at the sides,
where the sides end, how far they cover the face, the hairline over the forehead), its
texture (strands combed down from a parting or back from the hairline, curls, a crop),
the hair behind the head (long hair, a bun, a queue), and the 18th-century wig with its
side rolls.  Everything is placed in face units (see head.py)."""
import math
import random

from svgkit import catmull, taper, mix
from svgkit import _inside as inside_poly
from head import INK, knot_interp

STYLES = {
    # short hair combed back or to the side, ears showing
    'short': dict(vol_top=0.16, vol_side=0.09, end=-0.05, texture='down', strands=6, bumps=(17, 0.025),
                  temple_v=-0.5),
    'swept': dict(vol_top=0.22, vol_side=0.12, end=0.0, texture='back', strands=16, bumps=(15, 0.03)),
    'curly': dict(vol_top=0.30, vol_side=0.20, end=0.05, texture='curly', bumps=(15, 0.07), strands=0),
    'crop': dict(vol_top=0.06, vol_side=0.04, end=-0.2, texture='crop', hl=-1.25),
    'shaved': dict(vol_top=0.015, vol_side=0.01, end=-0.25, texture='stubble', hl=-1.32, op=0.22),
    'brush': dict(vol_top=0.22, vol_side=0.05, end=-0.2, texture='brush', hl=-1.25, flat_top=True),
    'bob': dict(vol_top=0.16, vol_side=0.17, end=1.05, cover=0.12, texture='down', strands=6, flare=0.05,
                strand_op=0.6),
    'long': dict(vol_top=0.18, vol_side=0.14, end=1.3, cover=0.06, texture='down', strands=14, flare=0.08),
    'bald': dict(vol_top=0.0, vol_side=0.12, end=0.15, texture='down', strands=5, bald=True),
    'wig': dict(vol_top=0.14, vol_side=0.16, end=0.30, texture='wig', hl=-1.28, temple_v=-0.55, strands=12),
    'updo': dict(vol_top=0.22, vol_side=0.12, end=0.05, texture='back', strands=14, hl=-1.15),
}


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def resample(pts, n):
    d = [0.0]
    for a, b in zip(pts, pts[1:]):
        d.append(d[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    L = d[-1] or 1.0
    out, j = [], 0
    for i in range(n):
        s = L * i / (n - 1)
        while j < len(d) - 2 and d[j + 1] < s:
            j += 1
        t = (s - d[j]) / ((d[j + 1] - d[j]) or 1)
        a, b = pts[j], pts[j + 1]
        out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def tex_is(q, name):
    return q.get('texture', 'down') == name


def params(hs):
    base = dict(STYLES.get(hs.get('style', 'short'), STYLES['short']))
    base.update(hs)
    return base


def hairline(h, q):
    """the front edge of the hair over the forehead, from the left temple to the right one"""
    if q.get('line'):
        return [tuple(p) for p in q['line']]
    hl = q.get('hl', -1.20)
    tv = q.get('temple_v', -0.62)
    rec = q.get('recede', 0.0)
    peak = q.get('peak', 0.0)
    sweep = q.get('sweep', 0.0)      # positive: hair brought down over the right of the forehead
    tw = h.w(tv) - 0.03
    pts = [(-tw, tv), (-0.80, tv - 0.40 - rec), (-0.45, hl + 0.03 - rec * 0.12), (0.0, hl + peak),
           (0.45, hl + 0.03 - rec * 0.12), (0.80, tv - 0.40 - rec), (tw, tv)]
    if sweep:
        pts = [(u, v + sweep * (u + 1) * 0.5 * (1 - abs(u) ** 4)) for u, v in pts]
    if q.get('fringe') is not None:
        fv = q['fringe']
        pts = [(-tw, tv + 0.25), (-0.75, fv + 0.06), (-0.3, fv), (0.0, fv + 0.01), (0.3, fv), (0.75, fv + 0.06),
               (tw, tv + 0.25)]
    return pts


def bald_sides(h, q):
    """a bald head's hair: a fringe on each side over and behind the ears"""
    top_v = q.get('bald_top', -0.9)
    end = q['end']
    vs = q['vol_side']
    bumps = q.get('bumps')
    pieces = []
    for side in (-1, 1):
        n = 12
        outer, inner = [], []
        for i in range(n + 1):
            v = top_v + (end - top_v) * i / n
            t = i / n
            vol = vs * math.sin(math.pi * min(1.0, t * 1.15)) ** 0.6 + 0.01
            if bumps:
                vol += bumps[1] * abs(math.sin(i * 1.7))
            outer.append((side * (h.w(v) + vol), v))
            inner.append((side * (h.w(v) - 0.06 * math.sin(math.pi * t)), v))
        pieces.append(outer + inner[::-1])
    return pieces


def cap(h, q):
    """the hair cap as (outline, inner chain, outer chain), in face units; both chains run
    from the left end of the hair to the right one"""
    vt, vs = q['vol_top'], q['vol_side']
    vsl = q.get('vol_l', vs)
    vsr = q.get('vol_r', vs)
    end_l = q.get('end_l', q['end'])
    end_r = q.get('end_r', q['end'])
    vend = q.get('vol_end', min(vs, 0.03) if max(end_l, end_r) < 0.4 else vs)
    flare = q.get('flare', 0.0)
    cover = q.get('cover', 0.0)
    cov_l, cov_r = q.get('cover_l', cover), q.get('cover_r', cover)
    top_dx = q.get('top_dx', 0.0)
    cy = -0.70
    sk = h.w(cy)
    ry = cy - h.crown

    def w_eff(v):
        return h.w(v) if v < 0.3 else h.w(0.3) + flare * (v - 0.3)

    def side_vol(v, vside, end):
        if end < 0.4:
            return vside + (vend - vside) * smooth((v - cy) / max(0.05, (-0.15 - cy)))
        return vside + (vend - vside) * smooth((v - cy) / max(0.1, end - cy))

    def side_pts(sign, end, vside):
        pts = []
        n = 10
        for i in range(n + 1):
            v = cy + (end - cy) * i / n
            pts.append((sign * (w_eff(v) + side_vol(v, vside, end)), v))
        return pts

    arc = []
    bumps = q.get('bumps')
    flat = q.get('flat_top')
    for i in range(25):
        a = -math.pi / 2 + math.pi * i / 24
        vside = vsl if a < 0 else vsr
        vol = vt + (vside - vt) * smooth(abs(a) / (math.pi / 2))
        x = (sk + vol) * math.sin(a) + top_dx * math.cos(a)
        y = cy - (ry + vol) * math.cos(a)
        if flat:
            y = max(y, h.crown - vt * 0.6) if abs(a) < 1.0 else y
        arc.append((x, y))
    if q.get('part') is not None and q.get('texture', 'down') == 'down' and max(end_l, end_r) < 0.4:
        # combed from a side parting: flatter on the parting's side, fuller across
        ps = 1 if q['part'] > 0 else -1
        if ps > 0:
            vsr *= 0.75
        else:
            vsl *= 0.75
        top_dx = top_dx - ps * 0.06
    outer = side_pts(-1, end_l, vsl)[::-1] + arc[1:-1] + side_pts(1, end_r, vsr)
    if max(end_l, end_r) > 0.4:
        turn_in = q.get('turn_in', 0.06)
        outer = outer[:1] + [(outer[0][0] * 0.98, outer[0][1] + turn_in)] + outer[1:-1] + \
            [(outer[-1][0] * 0.98, outer[-1][1] + turn_in)] + outer[-1:]
        outer = [(outer[1][0], outer[1][1])] + outer[2:-2] + [outer[-2]]
    if bumps:
        k, amp = bumps
        dense = resample(outer, 120)
        out2 = []
        for i, (x, y) in enumerate(dense):
            s = i / 119
            bump = amp * abs(math.sin(math.pi * k * s)) ** 0.6
            dx, dy = x, y - cy
            r = math.hypot(dx, dy) or 1
            out2.append((x + dx / r * bump, y + dy / r * bump))
        outer = out2
    # the inner chain: up the left side of the face, along the hairline, down the right
    line = hairline(h, q)
    if q.get('bald'):
        top_v = q.get('bald_top', -1.05)
        line = [(-h.w(top_v) + 0.02, top_v), (h.w(top_v) - 0.02, top_v)]

    def side_inner(sign, end, cov, tv):
        pts = []
        n = 8
        for i in range(n + 1):
            v = end + (tv - end) * i / n
            c = cov * smooth((v - tv) / 0.35) if end > tv + 0.2 else 0.0
            pts.append((sign * (w_eff(v) - c - 0.01), v))
        return pts

    sb = q.get('sideburns')
    left_in = side_inner(-1, end_l, cov_l, line[0][1])
    right_in = side_inner(1, end_r, cov_r, line[-1][1])[::-1]
    if sb:
        sb_end, sb_w = sb.get('end', 0.3), sb.get('w', 0.12)
        for sign, lst, end in ((-1, left_in, end_l), (1, right_in, end_r)):
            burn = [(sign * (h.w(v) - sb_w * (1 - 0.5 * smooth((v - 0.0) / max(0.1, sb_end)))), v)
                    for v in [line[0][1] + (sb_end - line[0][1]) * k / 6 for k in range(7)]]
            if sign == -1:
                left_in[:] = [(sign * h.w(sb_end) + sign * 0.0, sb_end + 0.02)] + burn[::-1][1:]
            else:
                right_in[:] = burn[:-1] + [(sign * h.w(sb_end), sb_end + 0.02)]
        outer = [p for p in outer if not (p[1] > sb_end and abs(p[0]) < h.w(p[1]) + 0.01)]
    inner = left_in + catmull(line, 4)[1:-1] + right_in
    poly = outer + inner[::-1]
    return poly, inner, outer


def strands_between(inner, outer, n, k0=1, wave=0.0, seed=1, m=30):
    a = resample(inner, m)
    b = resample(outer, m)
    rnd = random.Random(seed)
    out = []
    for k in range(k0, n):
        t = k / n
        ph = rnd.uniform(0, 6.28)
        ln = []
        for i in range(m):
            s = i / (m - 1)
            x = a[i][0] + (b[i][0] - a[i][0]) * t
            y = a[i][1] + (b[i][1] - a[i][1]) * t
            if wave:
                x += wave * math.sin(ph + s * 18)
            ln.append((x, y))
        out.append(ln)
    return out


def split_at_top(chain):
    i = min(range(len(chain)), key=lambda k: chain[k][1])
    return i


def draw_cap(p, h, hs, cols, when='front'):
    q = params(hs)
    base, dark, light = cols
    if q.get('bald'):
        pieces = [h.Pl(pc) for pc in bald_sides(h, q)]
        p.fill(pieces, mix(base, dark, 0.15))
        lines = []
        for pc in pieces:
            n = len(pc) // 2
            for k in (0.3, 0.55, 0.8):
                lines.append([(a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k) for a, b in zip(pc[:n], pc[::-1][:n])])
        p.stroke(lines, dark, 0.6, 0.6)
        p.stroke([[pt for pt in pc[:len(pc) // 2]] for pc in pieces], dark, 0.6, 0.6)
        if q.get('fluffy'):
            # the sides stand out in soft tufts
            for pc in pieces:
                curls(p, h, pc, dict(seed=q.get('seed', 3), curl_step=q.get('curl_step', 5.0),
                                     curl_r=q.get('curl_r', 2.2)), cols)
        if q.get('wisps'):
            wisps(p, h, q, cols)
        return
    poly_uv, inner, outer = cap(h, q)
    poly = h.Pl(poly_uv)
    xs = [x for x, y in poly]
    op = q.get('op', 1.0)
    g = p.lin(min(xs), 0, max(xs), 0, [(0, mix(base, light, 0.35)), (0.45, base), (1, mix(base, dark, 0.55))])
    if op < 1:
        p.fill([poly], base, op)
    else:
        p.fill_split(poly, g, h.cx) if q.get('split', True) else p.fill([poly], g)
    p.begin()
    if q.get('part') is not None and tex_is(q, 'down'):
        pu = q['part']
        a = h.P(pu, hairline(h, q)[3][1] - 0.02 if abs(pu) < 0.5 else -1.05)
        top = h.P(pu * 1.15, h.crown + q.get('part_top', -0.02))
        p.stroke([[a, ((a[0] + top[0]) / 2 + 1.5, (a[1] + top[1]) / 2), top]], light, q.get('part_w', 0.9),
                 q.get('part_op', 0.55))
    tex = q.get('texture', 'down')
    n = q.get('strands', 10)
    seed = q.get('seed', 7)
    lines = []
    if tex in ('down', 'back', 'wig'):
        part = q.get('part')
        if tex == 'back':
            a = resample(inner, 20)
            b = resample(outer, 20)
            rnd = random.Random(seed)
            for i in range(1, 19):
                p0, p1 = a[i], b[i]
                bend = q.get('bend', 0.15)
                mid = ((p0[0] + p1[0]) / 2 + bend * (p1[0] - p0[0]) * 0.2, (p0[1] + p1[1]) / 2 - bend * 0.3)
                for k in range(1):
                    j = rnd.uniform(-0.03, 0.03)
                    lines.append(catmull([(p0[0] + j, p0[1] + 0.02), (mid[0] + j, mid[1]), (p1[0] + j, p1[1] - 0.02)], 5))
        else:
            if q.get('fringe') is not None or (q['end'] > 0.4 and part is None):
                a = resample(inner, 44)
                b = resample(outer, 44)
                rnd = random.Random(seed)
                for i in range(1, 43):
                    p0, p1 = a[i], b[i]
                    if p0[1] < -0.35:          # over the forehead: from the crown down to the edge
                        for k in range(2):
                            j = rnd.uniform(-0.025, 0.025)
                            lines.append([(p1[0] * 0.6 + j, p1[1] * 0.85 + 0.1 * k), ((p0[0] + p1[0]) / 2 + j, (p0[1] + p1[1]) / 2),
                                          (p0[0] + j, p0[1] - 0.02)])
                side_n = n
                for k in range(1, side_n):
                    t = k / side_n
                    for sign in (-1, 1):
                        ln = []
                        for i2 in range(12):
                            v = -0.6 + (q['end'] + 0.6) * i2 / 11
                            if v > (q.get('end_l', q['end']) if sign < 0 else q.get('end_r', q['end'])):
                                break
                            wi = h.w(v) if v < 0.3 else h.w(0.3) + q.get('flare', 0.0) * (v - 0.3)
                            cov = q.get('cover', 0.0)
                            wo = wi + q['vol_side']
                            ln.append((sign * (wi - cov + (wo - wi + cov) * t), v))
                        if len(ln) > 2:
                            lines.append(ln)
                halves = []
            elif part is not None:
                ia = min(range(len(inner)), key=lambda k: abs(inner[k][0] - part) + (0 if inner[k][1] < -0.8 else 9))
                ib = min(range(len(outer)), key=lambda k: abs(outer[k][0] - part * 1.1) + (0 if outer[k][1] < -0.8 else 9))
                halves = [(inner[:ia + 1], outer[:ib + 1]), (inner[ia:], outer[ib:])]
            else:
                halves = [(inner, outer)]
            for hi, (a, b) in enumerate(halves):
                if len(a) > 2 and len(b) > 2:
                    lines += strands_between(a, b, n, wave=q.get('wave', 0.0), seed=seed + hi)
    uv_lines = lines
    lines = [h.Pl(ln) for ln in uv_lines]
    if lines:
        # strands: dark ones everywhere, light ones on the lit left
        p.stroke(lines, dark, 0.6, 0.6 * q.get('strand_op', 1.0), chop=14)
        lit = [ln[: max(2, len(ln) // 3)] for ln in lines[::3] if ln[0][0] < h.cx - 0.3 * h.s]
        p.stroke(lit, light, 0.7, 0.45 * q.get('strand_op', 1.0), chop=14)
    if tex in ('down', 'back', 'wig') and op >= 1 and q.get('sheen', 1.0):
        # the light lying on the hair's crown, on the lit left: a few short arcs along the skull
        arcs = []
        for k, (r0, a0, a1) in enumerate(((0.78, 2.35, 1.75), (0.70, 2.45, 1.85), (0.86, 2.25, 1.85))):
            c = (0.0, h.crown + 1.05)
            pts = [(c[0] + r0 * math.cos(a0 + (a1 - a0) * t / 6) * 1.05, c[1] - r0 * math.sin(a0 + (a1 - a0) * t / 6))
                   for t in range(7)]
            pts = [pt for pt in pts if pt[1] < hairline(h, q)[2][1] - 0.06]
            if len(pts) > 2:
                arcs.append(h.Pl(pts))
        p.stroke(arcs, light, 1.1, 0.35 * q.get('sheen', 1.0))
    if tex == 'curly':
        curls(p, h, poly, q, cols)
    if tex in ('crop', 'stubble', 'brush'):
        crop_marks(p, h, poly, q, cols)
    if tex == 'wig':
        wig_rolls(p, h, q, cols)
    # the edge on the shaded right
    right = [pt for pt in poly if pt[0] > h.cx]
    if q.get('edge', True) and op >= 1:
        r_outer = [h.P(u, v) for u, v in outer if u > 0.05]
        p.stroke([r_outer], dark, 0.6, 0.6)
    p.end()
    del right


def wisps(p, h, q, cols):
    """thin hair brushed back over a bald dome, from the forehead to the crown"""
    base, dark, light = cols
    n = q['wisps']
    v0 = q.get('wisp_v', q.get('bald_top', -0.9) - 0.35)
    rnd = random.Random(q.get('seed', 9))
    lines = []
    for k in range(n):
        u = -0.8 + 1.6 * (k + rnd.uniform(0.2, 0.8)) / n
        ph = rnd.uniform(0, 6.3)
        a = v0 + rnd.uniform(-0.12, 0.2)
        amp = rnd.uniform(0.03, 0.08)
        ln = []
        for i in range(9):
            t = i / 8
            v = a + (h.crown + 0.02 - a) * t
            uu = u * (1 + 0.3 * t) + amp * math.sin(ph + t * 6)
            if abs(uu) < h.w(v) - 0.03:
                ln.append(h.P(uu, v))
        if len(ln) > 2:
            lines.append(ln)
    p.stroke(lines, base, 0.8, 0.8)
    p.stroke(lines[1::2], dark, 0.5, 0.6)


def curls(p, h, poly, q, cols):
    base, dark, light = cols
    rnd = random.Random(q.get('seed', 3))
    xs = [x for x, y in poly]
    ys = [y for x, y in poly]
    step = q.get('curl_step', 6.2)
    from svgkit import area
    step = max(step, math.sqrt(abs(area(poly)) / q.get('max_curls', 110)))   # big masses: bigger curls
    r0 = q.get('curl_r', 2.6) * max(1.0, step / 6.2)
    npt = q.get('curl_pts', 4)
    span = q.get('curl_span', 4.2)
    darks, lights = [], []
    # curls scattered at random (no lattice that reads as mail): about one a step squared,
    # each an open arc of its own size, turn and span
    n = int(abs(area(poly)) / (step * step) * 1.1)
    for _ in range(n * 3):
        if len(darks) >= n:
            break
        cx, cy = rnd.uniform(min(xs), max(xs)), rnd.uniform(min(ys), max(ys))
        if not inside_poly((cx, cy), poly):
            continue
        r = r0 * rnd.uniform(0.7, 1.35)
        a0 = rnd.uniform(0, 2 * math.pi)
        if npt > 4:      # a ringlet: a smooth open ring
            ring = [(round(cx + r * math.cos(a0 + span * (k / (npt - 1) - 0.3)), 1),
                     round(cy + r * math.sin(a0 + span * (k / (npt - 1) - 0.3)), 1)) for k in range(npt)]
            if q.get('curl_clip') and not all(inside_poly(pt, poly) for pt in ring[1:-1]):
                continue
            darks.append(ring)
        else:
            sp = rnd.uniform(2.2, 3.8)
            darks.append([(round(cx + r * math.cos(a0 + sp * k / 4), 1), round(cy + r * math.sin(a0 + sp * k / 4), 1))
                          for k in range(5)])
        if cx < h.cx + 4 and rnd.random() < 0.35:
            lights.append([(cx - 0.5 + r * 0.7 * math.cos(a0 + t), cy - 0.5 + r * 0.7 * math.sin(a0 + t))
                           for t in [3.2 + k * 0.7 for k in range(3)]])
    p.stroke(darks, dark, 0.7, 0.6)
    p.stroke(lights, light, 0.7, 0.55)


def crop_marks(p, h, poly, q, cols):
    base, dark, light = cols
    rnd = random.Random(q.get('seed', 5))
    xs = [x for x, y in poly]
    ys = [y for x, y in poly]
    cx, cy = h.P(0, -0.3)
    marks = []
    step = 3.2 if q['texture'] != 'stubble' else 3.6
    y = min(ys) + 1
    while y < max(ys):
        x = min(xs) + rnd.uniform(0, step)
        while x < max(xs):
            if inside_poly((x, y), poly):
                dx, dy = x - cx, y - cy
                r = math.hypot(dx, dy) or 1
                ln = 1.4 if q['texture'] == 'stubble' else (2.6 if q['texture'] == 'crop' else 3.6)
                if q['texture'] == 'brush':
                    dx, dy = dx * 0.4, -abs(dy) - r * 0.6
                    r = math.hypot(dx, dy) or 1
                marks.append([(x, y), (x + dx / r * ln, y + dy / r * ln)])
            x += step * rnd.uniform(0.8, 1.2)
        y += step * 0.8
    p.stroke(marks, dark, 0.55, 0.55 if q['texture'] != 'stubble' else 0.4)


def wig_rolls(p, h, q, cols):
    """the powdered wig's horizontal rolls of curls over the ears"""
    base, dark, light = cols
    n = q.get('rolls', 2)
    shapes, lines, shade, falls = [], [], [], []
    for side in (-1, 1):
        vis = 1 + side * h.t * 2.0
        if vis < 0.4:
            continue
        if n:
            # the wig's hair comes down the side of the head to the rolls: they hang from it
            vl = 0.05 + (n - 1) * 0.30 + 0.12
            vs = [-0.75 + (vl + 0.75) * k / 6 for k in range(7)]
            outer = [h.P(side * (h.w(v) + 0.06 + 0.12 * vis * (v + 0.75) / (vl + 0.75)), v) for v in vs]
            inner = [h.P(side * (h.w(v) - 0.10), v) for v in reversed(vs)]
            falls.append(outer + inner)
        for k in range(n):
            v = 0.05 + k * 0.30
            u0 = side * (h.w(v) - 0.05)
            u1 = side * (h.w(v) + 0.28 * vis)
            cy = h.E + h.s * v
            x0 = h.P(u0, v)[0]
            x1 = h.P(u1, v)[0]
            r = h.s * 0.16
            # a roll of curls lying along the head: a sausage with a curl at its end
            mid = ((x0 + x1) / 2, cy)
            half = abs(x1 - x0) / 2 + r * 0.4
            body = [(mid[0] + half * math.cos(a), cy + r * math.sin(a)) for a in [k2 * math.pi / 10 for k2 in range(20)]]
            shapes.append(body)
            shade.append([(mid[0] + half * 0.92 * math.cos(a), cy + r * 0.15 + r * 0.8 * math.sin(a))
                          for a in [k2 * math.pi / 8 for k2 in range(9)]])
            end = (x1 - side * r * 0.35, cy)
            lines.append([(end[0] + r * (0.65 - 0.05 * k2) * math.cos(side * k2 * 0.7), cy + r * (0.65 - 0.05 * k2) *
                           math.sin(side * k2 * 0.7)) for k2 in range(10)])
            lines.append([(x0 + side * r * 0.3, cy + r * 0.45), (x1 - side * r * 0.9, cy + r * 0.5)])
    p.fill(falls, base)
    p.fill(shapes, mix(base, light, 0.25))
    p.fill(shade, dark, 0.35)
    p.stroke(shapes, dark, 0.8, 0.8, closed=True)
    p.stroke(lines, dark, 0.6, 0.6)


def draw_back(p, h, hs, cols):
    """hair behind the head and shoulders: long hair, a bun, a queue"""
    q = params(hs)
    base, dark, light = cols
    back = q.get('back')
    if not back:
        return
    s = h.s
    if back.get('kind') == 'long':
        top = -0.3
        bot = back.get('to', 3.0)
        wd = back.get('w', 1.15)
        pts = [(-h.w(0.0) - q['vol_side'], top), (-wd, 1.2), (-wd - 0.1, bot), (wd + 0.1, bot), (wd, 1.2),
               (h.w(0.0) + q['vol_side'], top)]
        poly = [h.xy(u, v) for u, v in catmull(pts, 4)]
        p.fill([poly], mix(base, dark, 0.45), clipped=True)
    if back.get('kind') == 'bun':
        u, v, r = back.get('u', 0.55), back.get('v', -1.55), back.get('r', 0.42)
        c = h.P(u, v)
        poly = [(c[0] + r * s * math.cos(a * math.pi / 12), c[1] + r * s * 0.8 * math.sin(a * math.pi / 12))
                for a in range(24)]
        p.fill([poly], mix(base, dark, 0.2))
        p.stroke([[(c[0] + r * s * 0.7 * math.cos(a), c[1] + r * s * 0.55 * math.sin(a)) for a in
                   [k * 0.5 for k in range(12)]]], dark, 0.6, 0.6)
    if back.get('kind') == 'queue' and back.get('seen'):
        c = h.P(-1.05, 0.4)
        poly = [(c[0] - 3, c[1] - 8), (c[0] + 4, c[1] - 8), (c[0] + 5, c[1] + 40), (c[0] - 4, c[1] + 40)]
        p.fill([poly], base)
        bow = [(c[0] - 9, c[1] - 4), (c[0], c[1] + 2), (c[0] - 9, c[1] + 8)]
        bow2 = [(c[0] + 9, c[1] - 4), (c[0], c[1] + 2), (c[0] + 9, c[1] + 8)]
        p.fill([bow, bow2], INK)


def stubble(p, h, q, cols):
    pass


__all__ = ['draw_cap', 'draw_back', 'params', 'cap', 'hairline', 'STYLES', 'knot_interp']
