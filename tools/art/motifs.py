"""Drawn motifs shared by several pictures: quills, books, inkwell, laurel, wax seals,
ticks and crosses, chevrons, arrows."""
import math
import random

from svgkit import (INK, SEPIA, PAPER, PAPER_HI, GOLD, GOLD_HI, GOLD_DEEP, mix, bez, qbez, arc, lp, tr, taper,
                    leaf, hatch, wobbly, ellipse_pts, rot, rrect_pts)


def _norm(p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    ln = math.hypot(dx, dy) or 1
    return (-dy / ln, dx / ln), (dx / ln, dy / ln)


# ------------------------------------------------------------------ quill
def feather(svg, shaft, width, col, dark, light, barb_col=None, vane_from=0.3, left=0.62,
            notches=((0.55, 'r'), (0.72, 'l')), barbs=42, barb_w=0.6, barb_op=0.55,
            shaft_w=2.2, nib=True, outline=None, outline_w=0.8, seed=3, down=True):
    """a quill along shaft (4 bezier points, nib end first, tip last).
    width = the wider half-vane at its widest; left = the other side's share.
    Draws vane (shaded lengthwise), barbs, shaft and the cut nib."""
    n = 60
    S = bez(*shaft, n=n)
    rnd = random.Random(seed)
    i0 = int(vane_from * n)

    def w_at(t, side):
        u = (t - vane_from) / (1 - vane_from)
        if u <= 0:
            return 0.0
        prof = math.sin(math.pi * min(1.0, u * 0.92 + 0.04)) ** 0.55 * (1 - 0.35 * u)
        prof *= min(1.0, u * 6)          # quick rise off the bare quill
        if u > 0.8:                       # rounded tip
            prof *= math.sqrt(max(0.0, 1 - ((u - 0.8) / 0.2) ** 2))
        w = width * prof * (1.0 if side == 'r' else left)
        for nt, ns in notches:
            if ns == side and nt - 0.012 < t < nt + 0.03:
                # a split in the vane: barbs parted, the edge steps in and recovers
                w *= 0.7 + 0.3 * (abs(t - nt) / (0.012 if t < nt else 0.03))
        return w

    def edge(i, side):
        t = i / n
        u = (t - vane_from) / (1 - vane_from)
        j = min(n, i + int(round(4 * (1 - u))))   # barbs lean towards the tip
        nrm, _ = _norm(S[max(0, i - 1)], S[min(n, i + 1)])
        sg = 1 if side == 'r' else -1
        w = w_at(t, side)
        return (S[j][0] + nrm[0] * w * sg, S[j][1] + nrm[1] * w * sg)

    right = [edge(i, 'r') for i in range(i0, n + 1)]
    leftp = [edge(i, 'l') for i in range(i0, n + 1)]
    vane = [S[i0]] + right + leftp[::-1]
    # vane body with a lengthwise shade: darker along the right edge
    svg.poly(vane, fill=col)
    # shadow half (the right vane, a bit darker)
    inner_r = [S[i0]] + [lp(S[min(n, i + 2)], edge(i, 'r'), 0.35) for i in range(i0, n + 1)] + right[::-1]
    svg.poly(inner_r, fill=dark, fill_opacity=0.55)
    # lit half of the left vane
    inner_l = [lp(S[min(n, i + 2)], edge(i, 'l'), 0.2) for i in range(i0, n + 1)] + leftp[::-1]
    svg.poly(inner_l, fill=light, fill_opacity=0.45)
    if outline:
        svg.poly(vane, 'none', outline, outline_w, stroke_linejoin='round')
    # barbs
    segs = []
    for k in range(barbs):
        t = vane_from + (1 - vane_from) * (k + 0.5) / barbs
        i = int(t * n)
        for side in 'rl':
            e = edge(i, side)
            m = lp(S[i], e, 0.55)
            nrm, _ = _norm(S[max(0, i - 1)], S[min(n, i + 1)])
            sg = 1 if side == 'r' else -1
            m = (m[0] + nrm[0] * sg * 0.4, m[1] + nrm[1] * sg * 0.4)
            segs.append(qbez(S[i], m, lp(S[i], e, 0.96), 3))
    svg.path(''.join(svg.d_poly(s, False) for s in segs), 'none', barb_col or dark, barb_w,
             stroke_opacity=barb_op, stroke_linecap='round')
    # shaft: thick at the quill, thin at the tip
    sh = taper(S, lambda t: shaft_w * (1.0 - 0.85 * t) + 0.3)
    svg.poly(sh, fill=light)
    if outline:
        m = len(sh) // 2
        svg.line(sh[:i0 + 1], outline, outline_w * 0.6)
        svg.line(sh[m:][-(i0 + 1):], outline, outline_w * 0.6)
    svg.line(S[:int(n * 0.97)], dark, shaft_w * 0.22, stroke_opacity=0.5)
    if nib:
        # the bare barrel below the vane, with a cut nib
        p0, p1 = S[0], S[2]
        nrm, d = _norm(p0, p1)
        bw = shaft_w * 0.55
        tip = (p0[0] - d[0] * shaft_w * 1.6, p0[1] - d[1] * shaft_w * 1.6)
        cut = [tip, (p0[0] + nrm[0] * bw, p0[1] + nrm[1] * bw),
               (S[3][0] + nrm[0] * bw, S[3][1] + nrm[1] * bw),
               (S[3][0] - nrm[0] * bw, S[3][1] - nrm[1] * bw),
               (p0[0] - nrm[0] * bw * 0.3, p0[1] - nrm[1] * bw * 0.3)]
        svg.poly(cut, fill=light, stroke=dark, stroke_width=0.5, stroke_linejoin='round')
    return S, vane


# ------------------------------------------------------------------ books
def book_spine(svg, x, y, w, h, col, band=GOLD, seed=1, hatch_op=0.35, label=True, ribs=2, gilt=None):
    """a book lying flat, seen on its spine: boards above and below, rounded spine
    shaded top to bottom, gold ribs near both ends and a title label.
    gilt: a dict that collects the gilt lines instead of drawing them, so that a stack of
    books draws them as a few shapes (draw_gilt) rather than a dozen."""
    own = gilt is None
    if own:
        gilt = {}
    dark = mix(col, INK, 0.55)
    lite = mix(col, PAPER, 0.35)
    # boards (a hair wider than the spine)
    # (drawn as a ring round the spine, which covers the rest of them)
    svg.ring(rrect_pts(x - 3, y, w + 6, h, 2.0, 3), rrect_pts(x + 2, y + 3, w - 4, h - 6, h * 0.18 - 2, 4),
             mix(col, INK, 0.35))
    g = svg.lin(0, y + 1.5, 0, y + h - 1.5, [(0, dark), (0.18, lite), (0.45, col), (1, dark)])
    svg.rect(x, y + 1.5, w, h - 3, g, rx=h * 0.18)
    # shading hatch on the lower half of the spine
    segs = []
    step = 2.6
    yy = y + h * 0.62
    while yy < y + h - 2:
        segs.append(((x + 2, yy), (x + w - 2, yy)))
        yy += step
    svg.segs(segs, INK, 0.5, stroke_opacity=hatch_op, cap='butt')
    # ribs
    rr = []
    for k in range(ribs):
        for xx in (x + 10 + k * 7, x + w - 10 - k * 7):
            rr.append(((xx, y + 2.5), (xx, y + h - 2.5)))
    for k, end in enumerate((rr[0::2], rr[1::2])):    # each end apart: one path would span the book
        gilt.setdefault(('rib', k, band), []).extend(end)
        gilt.setdefault(('shade', k, band), []).extend(((a[0] + 1.3, a[1]), (b[0] + 1.3, b[1])) for a, b in end)
    if label and w > 90:
        lw = min(70, w * 0.3)
        lx = x + w / 2 - lw / 2
        lh = h * 0.5
        ly = y + h / 2 - lh / 2
        svg.rect(lx, ly, lw, lh, mix(col, INK, 0.45), rx=1.5)
        gilt.setdefault(('label', 0, band), []).append(
            [(lx + 2, ly + 2), (lx + lw - 2, ly + 2), (lx + lw - 2, ly + lh - 2), (lx + 2, ly + lh - 2)])
        # a short gilt title, as dashes
        rnd = random.Random(seed)
        t = []
        tx = lx + 7
        while tx < lx + lw - 9:
            l = rnd.uniform(3, 9)
            if tx + l > lx + lw - 7:
                break
            t.append(((tx, ly + lh / 2), (tx + l, ly + lh / 2)))
            tx += l + 2.5
        gilt.setdefault(('title', 0, band), []).extend(t)
    if own:
        draw_gilt(svg, gilt)
    # outline
    svg.rect(x - 3, y, w + 6, h, 'none', rx=2.0, stroke=INK, stroke_width=1.3)


def draw_gilt(svg, gilt):
    """the gilt lines collected by book_spine(gilt=...)"""
    for (kind, _, band), items in gilt.items():
        if kind == 'rib':
            svg.segs(items, band, 1.6, cap='butt')
        elif kind == 'shade':
            svg.segs(items, GOLD_DEEP, 0.6, cap='butt', stroke_opacity=0.8)
        elif kind == 'label':
            svg.polys(items, 'none', band, 0.8)
        else:
            svg.segs(items, band, 1.3)


# ------------------------------------------------------------------ inkwell
def inkwell(svg, cx, base_y, w=120, h=80, glass='#2a3140'):
    """a squat glass inkwell standing on base_y; returns the mouth centre"""
    hw = w / 2
    shoulder = base_y - h * 0.72
    top = base_y - h
    neck = w * 0.22
    body = ([(cx - hw + 6, base_y)] +
            bez((cx - hw, base_y - 4), (cx - hw - 2, shoulder + 20), (cx - hw + 2, shoulder), (cx - neck - 4, shoulder - 6), 10) +
            [(cx - neck, top + 10), (cx + neck, top + 10)] +
            bez((cx + neck + 4, shoulder - 6), (cx + hw - 2, shoulder), (cx + hw + 2, shoulder + 20), (cx + hw, base_y - 4), 10) +
            [(cx + hw - 6, base_y)])
    svg.poly(body, fill=glass)
    # ink level inside the glass, seen through
    g = svg.lin(cx - hw, 0, cx + hw, 0, [(0, mix(glass, INK, 0.6)), (0.3, mix(glass, PAPER, 0.15)),
                                       (0.7, glass), (1, mix(glass, INK, 0.8))])
    inner = ([(cx - hw + 9, base_y - 5)] + bez((cx - hw + 4, base_y - 8), (cx - hw + 3, shoulder + 22),
                                                 (cx - hw + 8, shoulder + 6), (cx, shoulder + 2), 8)[:-1] +
             bez((cx, shoulder + 2), (cx + hw - 8, shoulder + 6), (cx + hw - 3, shoulder + 22), (cx + hw - 4, base_y - 8), 8) +
             [(cx + hw - 9, base_y - 5)])
    svg.poly(inner, fill=g)
    # highlights on the glass
    svg.line(bez((cx - hw + 12, base_y - 14), (cx - hw + 8, shoulder + 20), (cx - hw + 14, shoulder + 6),
                 (cx - hw + 28, shoulder + 2), 10), PAPER_HI, 3.2, stroke_opacity=0.55)
    svg.line([(cx - hw + 30, shoulder + 10), (cx - hw + 36, shoulder + 9)], PAPER_HI, 2.2, stroke_opacity=0.5)
    # hatching on the shadow side
    pts = body
    segs = hatch([pts], 70, 3.2, keep=lambda m: m[0] > cx + hw * 0.35)
    svg.segs(segs, INK, 0.8, stroke_opacity=0.6)
    svg.poly(body, 'none', INK, 1.6, stroke_linejoin='round')
    # collar and mouth
    svg.rect(cx - neck - 5, top + 2, 2 * neck + 10, 10, mix(GOLD, INK, 0.2), rx=2)
    svg.rect(cx - neck - 5, top + 2, 2 * neck + 10, 10, 'none', rx=2, stroke=INK, stroke_width=1.2)
    svg.line([(cx - neck - 2, top + 5), (cx + neck - 4, top + 5)], GOLD_HI, 1.2, stroke_opacity=0.8)
    svg.ellipse(cx, top + 2, neck + 3, 4.5, INK, stroke=INK, sw=1.2)
    return (cx, top + 2)


# ------------------------------------------------------------------ candle
def candle(svg, cx, base_y, h=110, w=16, glow=True):
    """a candle in a brass dish standing on base_y, lit"""
    top = base_y - 10 - h
    # glow behind the flame
    if glow:
        g = svg.rad(cx, top - 16, 60, [(0, '#ffe9a8', 0.55), (0.4, '#f6d27a', 0.18), (1, '#f6d27a', 0)])
        svg.circle(cx, top - 16, 60, g)
    # dish
    dish = arc(cx, base_y - 6, w * 1.9, 6, 0, 180, 16)
    svg.poly(dish, fill=GOLD)
    svg.ellipse(cx, base_y - 6, w * 1.9, 4, mix(GOLD, GOLD_HI, 0.4), stroke=INK, sw=1.1)
    svg.poly([(cx - w * 1.9, base_y - 6)] + dish, 'none', INK, 1.1)
    # ring handle on the right
    svg.ellipse(cx + w * 1.9 + 6, base_y - 6, 6, 4.5, 'none', stroke=INK, sw=3.2)
    svg.ellipse(cx + w * 1.9 + 6, base_y - 6, 6, 4.5, 'none', stroke=GOLD, sw=1.6)
    # candle body
    g = svg.lin(cx - w / 2, 0, cx + w / 2, 0, [(0, PAPER_HI), (0.45, '#f3e6c9'), (1, '#c9b187')])
    body = [(cx - w / 2, base_y - 8), (cx - w / 2, top + 3)] + arc(cx, top + 3, w / 2, 3, 180, 360, 8) + [(cx + w / 2, base_y - 8)]
    svg.poly(body, fill=g)
    # drips
    drips = [(cx - w / 2, top + 2)] + bez((cx - w * 0.3, top + 2), (cx - w * 0.3, top + 20), (cx - w * 0.1, top + 22), (cx - w * 0.05, top + 6), 6) + \
        bez((cx + w * 0.1, top + 6), (cx + w * 0.2, top + 12), (cx + w * 0.35, top + 12), (cx + w * 0.5, top + 3), 5) + [(cx + w / 2, top + 1)]
    svg.poly(drips + arc(cx, top + 2, w / 2, 3, 0, -180, 8), fill=PAPER_HI)
    segs = hatch([body], 90, 2.4, keep=lambda m: m[0] > cx + w * 0.15)
    svg.segs(segs, SEPIA, 0.6, stroke_opacity=0.5)
    svg.poly(body, 'none', INK, 1.2, stroke_linejoin='round')
    svg.ellipse(cx, top + 3, w / 2, 3, '#efe0bf', stroke=INK, sw=0.9)
    # wick and flame
    svg.line([(cx, top + 3), (cx + 0.6, top - 4)], INK, 1.4)
    fl = bez((cx, top - 2), (cx - 9, top - 8), (cx - 4, top - 22), (cx + 1, top - 34), 10) + \
        bez((cx + 1, top - 34), (cx + 3, top - 22), (cx + 9, top - 8), (cx, top - 2), 10)[1:]
    svg.poly(fl, fill='#f2b53c')
    inner = tr(fl, 0, 0, 0.55, 0.6, c=(cx, top - 3))
    svg.poly(inner, fill='#fff4c8')
    svg.poly(fl, 'none', GOLD_DEEP, 0.8)
    return top


def ribbon_tail(svg, pts, w, col, dark=None, shadow=True):
    """a hanging silk ribbon along pts with a forked end, lit on its left"""
    dark = dark or mix(col, INK, 0.45)
    band = taper(pts, [w] * len(pts))
    n = len(pts)
    end, prev = pts[-1], pts[-2]
    dx, dy = end[0] - prev[0], end[1] - prev[1]
    ln = math.hypot(dx, dy) or 1
    notch = (end[0] - dx / ln * w * 0.8, end[1] - dy / ln * w * 0.8)
    poly = band[:n] + [notch] + band[n:]
    if shadow:
        svg.poly(tr(poly, 2.2, 2.0), fill=INK, fill_opacity=0.18)
    svg.poly(poly, fill=col)
    # a lit stripe down one side, a shaded one down the other (taper's sides follow pts)
    side_a = band[:n]
    side_b = band[n:][::-1]
    lit = [lp(a, b, 0.22) for a, b in zip(side_a, side_b)]
    shade = [lp(b, a, 0.12) for a, b in zip(side_a, side_b)]
    svg.line(lit[:-1], PAPER_HI, w * 0.16, stroke_opacity=0.3, cap='butt')
    svg.line(shade[:-1], dark, w * 0.2, stroke_opacity=0.5, cap='butt')
    svg.poly(poly, 'none', INK, 0.9)


# ------------------------------------------------------------------ hourglass
def hourglass(svg, cx, cy, h, frame=GOLD, glass=PAPER_HI, sand=GOLD_HI, outline=INK, lw=1.0):
    """an hourglass centred on (cx, cy), h tall"""
    w = h * 0.62
    ht = h / 2
    cap = h * 0.1
    bw = w * 0.42       # bulb half width
    top_y, bot_y = cy - ht + cap, cy + ht - cap
    neck = w * 0.06
    right = (bez((cx + neck, cy), (cx + bw * 0.4, cy - ht * 0.15), (cx + bw, cy - ht * 0.45), (cx + bw * 0.92, top_y), 8))
    bulb = ([(cx - bw * 0.92, top_y), (cx + bw * 0.92, top_y)] + right[::-1] +
            [(cx + neck, cy)] + [(p[0], 2 * cy - p[1]) for p in right][1:] +
            [(cx + bw * 0.92, bot_y), (cx - bw * 0.92, bot_y)] +
            [(2 * cx - p[0], 2 * cy - p[1]) for p in right][::-1][:-1] + [(cx - neck, cy)] +
            [(2 * cx - p[0], p[1]) for p in right][1:])
    svg.poly(bulb, fill=glass, fill_opacity=0.9)
    # sand: a heap below, a little left above, a thin stream
    heap = [(cx - bw * 0.85, bot_y), (cx + bw * 0.85, bot_y)] + bez((cx + bw * 0.85, bot_y), (cx + bw * 0.5, bot_y - ht * 0.3),
                                                                      (cx + bw * 0.15, bot_y - ht * 0.45), (cx, bot_y - ht * 0.47), 6)[1:] + \
        bez((cx, bot_y - ht * 0.47), (cx - bw * 0.15, bot_y - ht * 0.45), (cx - bw * 0.5, bot_y - ht * 0.3), (cx - bw * 0.85, bot_y), 6)[1:-1]
    svg.poly(heap, fill=sand)
    rem = [(cx - bw * 0.55, cy - ht * 0.35), (cx + bw * 0.55, cy - ht * 0.35), (cx + neck, cy - 0.5), (cx - neck, cy - 0.5)]
    svg.poly(rem, fill=sand)
    svg.line([(cx, cy - 1), (cx, bot_y - ht * 0.45)], sand, max(0.6, h * 0.025))
    svg.poly(bulb, 'none', outline, lw * 0.8, stroke_linejoin='round')
    # frame: end plates and posts
    for yy in (cy - ht, cy + ht - cap):
        svg.rect(cx - w / 2, yy, w, cap, frame, rx=cap * 0.3, stroke=outline, stroke_width=lw * 0.8)
    for xx in (cx - w / 2 + cap * 0.55, cx + w / 2 - cap * 0.55):
        svg.line([(xx, cy - ht + cap), (xx, cy + ht - cap)], outline, cap * 0.55 + lw * 0.8, cap='butt')
        svg.line([(xx, cy - ht + cap), (xx, cy + ht - cap)], frame, cap * 0.55, cap='butt')


# ------------------------------------------------------------------ wax seal, tick, cross
def tick_shape(cx, cy, s):
    """a bold brush tick centred near (cx, cy), s = its size (about its width); one outline
    whose short stroke swells into the turn and whose long stroke thins to a point"""
    def P(x, y):
        return (cx + x * s, cy + y * s)
    pts = (bez(P(-.45, -.07), P(-.32, -.04), P(-.2, .04), P(-.11, .12), 8) +
           bez(P(-.11, .12), P(.05, -.08), P(.26, -.33), P(.45, -.47), 12)[1:] +
           bez(P(.45, -.47), P(.5, -.5), P(.56, -.44), P(.53, -.39), 4)[1:] +
           bez(P(.53, -.39), P(.32, -.16), P(.12, .16), P(.0, .39), 12)[1:] +
           bez(P(.0, .39), P(-.04, .47), P(-.14, .48), P(-.19, .41), 4)[1:] +
           bez(P(-.19, .41), P(-.28, .27), P(-.39, .15), P(-.5, .1), 8)[1:] +
           bez(P(-.5, .1), P(-.58, .07), P(-.56, -.08), P(-.45, -.07), 4)[1:-1])
    return [pts]


def cross_shape(cx, cy, s):
    """a bold cross of two tapered brush strokes, returned as two polygons"""
    out = []
    for sgn in (1, -1):
        p0 = (cx - 0.4 * s, cy - 0.4 * s * sgn)
        p3 = (cx + 0.4 * s, cy + 0.4 * s * sgn)
        mid = (cx + 0.03 * s * sgn, cy - 0.03 * s)
        spine = qbez(p0, mid, p3, 14)
        out.append(taper(spine, lambda t: s * (0.15 + 0.06 * math.sin(math.pi * t)) * (1 - 0.3 * t)))
    return out


def wax_seal(svg, cx, cy, r, base, deep, seed=5, mark='tick', mark_col=PAPER):
    """a pressed wax seal: an irregular puddle, a raised rim, a sunk face with a mark"""
    # shadow on the paper
    # (as rings round the middle, which the wax covers)
    hole = ellipse_pts(cx, cy, r * 0.8, r * 0.8, 48)
    for i in range(3):
        svg.ring(wobbly(cx + 2, cy + 5, r + 3 - i * 2.5, r * 0.07, seed, n=90, lobes=(3, 5, 7, 11)), hole, INK, 0.08)
    puddle = wobbly(cx, cy, r, r * 0.07, seed, n=120, lobes=(3, 5, 7, 11))
    g = svg.rad(cx - r * 0.3, cy - r * 0.35, r * 1.5, [(0, mix(base, '#ffffff', 0.22)), (0.45, base), (1, deep)])
    svg.poly(puddle, fill=g)
    svg.poly_frame(puddle, deep, 1.6)
    # the rim of the press: a raised ring, lit at the upper left
    rr = r * 0.76
    svg.circle(cx, cy, rr + r * 0.06, 'none', stroke=deep, sw=r * 0.05, stroke_opacity=0.7)
    lit = arc(cx, cy, rr + r * 0.02, rr + r * 0.02, 150, 300, 24)
    svg.line(lit, mix(base, '#ffffff', 0.45), r * 0.03, stroke_opacity=0.8)
    # the sunk face
    g2 = svg.rad(cx + r * 0.2, cy + r * 0.25, rr * 1.3, [(0, mix(base, '#ffffff', 0.1)), (0.6, base), (1, mix(base, deep, 0.6))])
    svg.circle(cx, cy, rr, g2)
    svg.circle(cx, cy, rr, 'none', stroke=deep, sw=r * 0.02)
    # a ring of beads inside the face
    beads = []
    br = rr * 0.86
    for i in range(36):
        a = 2 * math.pi * i / 36
        beads.append(ellipse_pts(cx + br * math.cos(a), cy + br * math.sin(a), r * 0.018, r * 0.018, 8))
    svg.polys(beads, fill=mix(base, '#ffffff', 0.3), fill_opacity=0.75)
    # the mark, pressed in: a dark shadow up-left, the light face, a lit lower-right edge
    s = rr * 1.25
    if mark == 'tick':
        shapes = tick_shape(cx, cy + s * 0.02, s)
    else:
        shapes = cross_shape(cx, cy, s * 0.92)
    from svgkit import orient
    shapes = [orient(sh) for sh in shapes]
    svg.polys([tr(sh, r * 0.025, r * 0.035) for sh in shapes], fill=deep, fill_opacity=0.8)
    svg.polys(shapes, fill=mark_col, stroke=mix(mark_col, deep, 0.25), stroke_width=r * 0.024)
    svg.polys(shapes, fill=mark_col)
    # gloss on the wax
    gl = arc(cx, cy, r * 0.9, r * 0.9, 200, 245, 12)
    svg.line(gl, '#ffffff', r * 0.05, stroke_opacity=0.28)
    svg.line(arc(cx, cy, r * 0.9, r * 0.9, 255, 265, 4), '#ffffff', r * 0.04, stroke_opacity=0.22)


# ------------------------------------------------------------------ arrows and chevrons
def arrow_shape(cx, cy, s, direction=1):
    """a bold arrow pointing right (direction=1) or left (-1), s = its length"""
    d = direction

    def P(x, y):
        return (cx + d * x * s, cy + y * s)
    pts = [P(-.5, -.1), P(.02, -.1), P(-.06, -.34), P(.0, -.38), P(.5, 0), P(.0, .38), P(-.06, .34),
           P(.02, .1), P(-.5, .1)]
    return pts


def chevron_shape(cx, cy, s, direction=1, thick=0.3):
    """a chevron pointing right, s = its height"""
    d = direction

    def P(x, y):
        return (cx + d * x * s, cy + y * s)
    t = thick
    return [P(-.25, -.5), P(-.25 + t, -.5), P(.25 + t * 0.6, 0), P(-.25 + t, .5), P(-.25, .5), P(.25 - t * 0.4, 0)]


def gilt(svg, polys, col=GOLD, hi=GOLD_HI, deep=GOLD_DEEP, sw=0.9, drop=1.2, drop_col=INK):
    """fill shapes as gilt tooling: a dark drop below, the gold face, a lit outline.
    polys share one nonzero fill, so holes must wind the other way (see svgkit.orient)"""
    if drop:
        svg.polys([tr(p, 0, drop) for p in polys], fill=drop_col, fill_opacity=0.55)
    svg.polys(polys, fill=col, stroke=deep, stroke_width=sw)
    svg.polys(polys, fill=col)
    # a lit bevel on the upper part of each shape
    for p in polys:
        ys = [q[1] for q in p]
        mid = (min(ys) + max(ys)) / 2
        segs = [(a, b) for a, b in zip(p, p[1:] + p[:1]) if a[1] < mid and b[1] < mid]
        if segs:
            svg.segs(segs, hi, sw * 0.9, stroke_opacity=0.8)


# ------------------------------------------------------------------ laurel
def laurel_branch(svg, cx, cy, R, a0, a1, leaf_len, leaf_w, col, dark, lite, pairs=9, stem_w=2.0,
                  outline=None, berries=True, seed=2, inner=0.92):
    """a laurel branch growing along a circle of radius R from angle a0 to a1 (degrees,
    screen coordinates: 90 = down); pairs of leaves lean towards the tip"""
    rnd = random.Random(seed)
    d = 1 if a1 > a0 else -1
    stem = arc(cx, cy, R, R, a0, a1, 40)
    svg.poly(taper(stem, lambda t: stem_w * (1 - 0.6 * t) + 0.4), fill=dark)
    leaves = []
    for i in range(pairs):
        t = (i + 0.6) / (pairs + 0.2)
        a = math.radians(lerp_(a0, a1, t))
        p = (cx + R * math.cos(a), cy + R * math.sin(a))
        tang = math.degrees(a) + 90 * d          # growth direction
        size = 1 - 0.45 * t
        for side in (1, -1):
            ang = tang - side * d * 38 + rnd.uniform(-5, 5)
            # outer leaves a little longer
            ln = leaf_len * size * (1.08 if side == 1 else inner)
            leaves.append(leaf(p, ang, ln, leaf_w * size, bend=0.08 * side * d, n=8))
    # a tip leaf
    a = math.radians(a1)
    p = (cx + R * math.cos(a), cy + R * math.sin(a))
    leaves.append(leaf(p, math.degrees(a) + 90 * d, leaf_len * 0.5, leaf_w * 0.5, n=8))
    for lf in leaves:
        svg.poly(lf, fill=col, stroke=outline or dark, stroke_width=0.8)
        # midrib and a lit half
        n = len(lf)
        half = lf[: n // 2 + 1]
        base, tip = lf[0], lf[n // 2]
        svg.poly(half + [lp(base, tip, 0.5)], fill=lite, fill_opacity=0.55)
        svg.line([lp(base, tip, 0.08), lp(base, tip, 0.85)], dark, 0.6, stroke_opacity=0.8)
    if berries:
        bs = []
        for i in range(2, pairs - 1, 3):
            t = (i + 1.1) / (pairs + 0.2)
            a = math.radians(lerp_(a0, a1, t))
            rr = R - leaf_w * 0.9
            bs.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        for b in bs:
            svg.circle(b[0], b[1], leaf_w * 0.22, dark)
            svg.circle(b[0] - leaf_w * 0.06, b[1] - leaf_w * 0.06, leaf_w * 0.09, lite)


def lerp_(a, b, t):
    return a + (b - a) * t


def laurel_wreath(svg, cx, cy, R, leaf_len, leaf_w, col=GOLD, dark=GOLD_DEEP, lite=GOLD_HI, gap=38, pairs=9,
                  outline=None, stem_w=2.0, berries=True, inner=0.92):
    """two branches meeting at the bottom, open at the top; inner = the share of length
    the leaves on the inside of the ring get"""
    laurel_branch(svg, cx, cy, R, 100, 270 - gap, leaf_len, leaf_w, col, dark, lite, pairs, stem_w, outline,
                  berries, seed=3, inner=inner)
    laurel_branch(svg, cx, cy, R, 80, -90 + gap, leaf_len, leaf_w, col, dark, lite, pairs, stem_w, outline,
                  berries, seed=4, inner=inner)


# ------------------------------------------------------------------ ink
def ink_blot(svg, cx, cy, r, seed=1, drops=7, col=INK, sheen=True):
    """a spilled-ink puddle with a few splashes"""
    rnd = random.Random(seed)
    body = wobbly(cx, cy, r, r * 0.16, seed, n=100, lobes=(2, 3, 5, 8, 13))
    svg.poly(body, fill=col)
    ds = []
    for i in range(drops):
        a = rnd.uniform(0, 2 * math.pi)
        dist = r * rnd.uniform(1.15, 1.7)
        rr = r * rnd.uniform(0.04, 0.12)
        ds.append(ellipse_pts(cx + math.cos(a) * dist, cy + math.sin(a) * dist * 0.8, rr, rr * 0.9, 12))
    svg.polys(ds, fill=col)
    if sheen:
        svg.line(arc(cx - r * 0.1, cy - r * 0.1, r * 0.55, r * 0.4, 200, 250, 8), '#ffffff', r * 0.06,
                 stroke_opacity=0.18)
    return body


def broken_quill(svg, p_nib, p_break, p_tip, width, col, dark, light, outline=INK, gap=5.0, bend=18):
    """a quill snapped in two: the barrel lies from p_nib to p_break, the vane piece
    from a little past the break to p_tip, turned by bend degrees"""
    # the barrel piece with a splintered end
    dx, dy = p_break[0] - p_nib[0], p_break[1] - p_nib[1]
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    w = width * 0.09 + 1.2
    barrel = [(p_nib[0] - ux * w * 2.2, p_nib[1] - uy * w * 2.2),
              (p_nib[0] + nx * w, p_nib[1] + ny * w),
              (p_break[0] + nx * w, p_break[1] + ny * w),
              (p_break[0] + ux * w * 1.6 + nx * w * 0.3, p_break[1] + uy * w * 1.6 + ny * w * 0.3),
              (p_break[0] + ux * w * 0.5, p_break[1] + uy * w * 0.5),
              (p_break[0] + ux * w * 1.2 - nx * w * 0.6, p_break[1] + uy * w * 1.2 - ny * w * 0.6),
              (p_break[0] - nx * w, p_break[1] - ny * w),
              (p_nib[0] - nx * w * 0.4, p_nib[1] - ny * w * 0.4)]
    svg.poly(barrel, fill=light, stroke=outline, stroke_width=0.9, stroke_linejoin='round')
    svg.line([lp(p_nib, p_break, 0.05), p_break], dark, 0.6, stroke_opacity=0.6)
    # the vane piece, starting past the gap, turned
    start = (p_break[0] + ux * gap, p_break[1] + uy * gap)
    tip = rot(p_tip, math.radians(bend), start)
    q1 = lp(start, tip, 0.33)
    q2 = lp(start, tip, 0.66)
    q2 = (q2[0] - (tip[1] - start[1]) * 0.05, q2[1] + (tip[0] - start[0]) * 0.05)
    feather(svg, [start, q1, q2, tip], width, col, dark, light, barb_col=light, barb_op=0.35, outline=outline,
            outline_w=0.9, barbs=34, barb_w=0.6, shaft_w=2.8, nib=False, vane_from=0.12,
            notches=((0.5, 'r'), (0.7, 'l')))
    # splinters at the vane piece's broken end
    svg.line([start, (start[0] - ux * 3 + nx * 1.5, start[1] - uy * 3 + ny * 1.5)], outline, 0.8)


# ------------------------------------------------------------------ oil lamp
def oil_lamp_polys(cx, cy, s):
    """an antique oil lamp facing right, s = its length; returns (body parts, flame)"""
    def P(x, y):
        return (cx + x * s, cy + y * s)
    body = (bez(P(-.32, .12), P(-.36, -.08), P(-.1, -.16), P(.1, -.1), 12) +
            bez(P(.1, -.1), P(.24, -.06), P(.36, -.12), P(.48, -.14), 8)[1:] +
            bez(P(.48, -.14), P(.5, -.1), P(.46, -.04), P(.4, -.02), 4)[1:] +
            bez(P(.4, -.02), P(.28, .06), P(.2, .16), P(.02, .18), 8)[1:] +
            bez(P(.02, .18), P(-.14, .2), P(-.3, .2), P(-.32, .12), 8)[1:-1])
    foot = [P(-.16, .17), P(.08, .17), P(.12, .27), P(-.2, .27)]
    lid = (bez(P(-.16, -.13), P(-.14, -.24), P(0, -.24), P(.02, -.12), 8) + [P(-.02, -.12)])
    knob = ellipse_pts(*P(-.07, -.26), .04 * s, .04 * s, 10)
    # handle: a ring at the back
    outer = ellipse_pts(*P(-.4, .0), .13 * s, .12 * s, 20)
    inner = ellipse_pts(*P(-.4, .0), .075 * s, .065 * s, 16)
    flame = (bez(P(.47, -.15), P(.38, -.22), P(.44, -.34), P(.5, -.46), 8) +
             bez(P(.5, -.46), P(.56, -.34), P(.6, -.22), P(.47, -.15), 8)[1:-1])
    return [body, foot, lid, knob], (outer, inner), flame
