"""Achievement toasts s_toast120..s_toast131: a dark ink banner with a gilt border and
an engraved badge at the left (x 10..96); the game writes the title in paper colour
from x 110 rightwards."""
import math

from svgkit import (Svg, PAPER, PAPER_SHADE, PAPER_EDGE, PAPER_HI, INK, SEPIA, GOLD, GOLD_HI, GOLD_DEEP, RED,
                    GREEN, GREEN_DEEP, INK_SOFT, mix, arc, bez, rrect_pts, notched_pts, tr, lp, ellipse_pts,
                    orient, rot)
from motifs import feather, laurel_branch, oil_lamp_polys

PICTURES = {}
W, H = 420, 96
BX, BY, BR = 53, 48, 40      # the badge


def banner(svg):
    x, y, w, h, r = 2, 2, 416, 90, 14
    # its shadow, a ring round what the banner covers
    svg.ring(rrect_pts(x + 1, y + 3, w - 2, h, r), rrect_pts(x + 5, y + 5, w - 10, h - 10, r - 4), INK, 0.25)
    g = svg.lin(0, y, 0, y + h, [(0, INK_SOFT), (1, INK)])
    svg.rect(x, y, w, h, g, rx=r)
    svg.rect(x, y, w, h, 'none', rx=r, stroke=GOLD_DEEP, stroke_width=1.5)
    svg.rect(x + 4, y + 4, w - 8, h - 8, 'none', rx=r - 3, stroke=GOLD, stroke_width=1.6)
    svg.poly_frame(notched_pts(x + 8, y + 8, w - 16, h - 16, 6), GOLD, 0.7, op=0.7)
    # a gilt tail ornament at the right end
    from chrome import fleuron
    fleuron(svg, w - 22, y + h / 2, -1, GOLD, size=1.0, op=0.9)


def badge(svg):
    # gilt ring with beads, paper face
    svg.circle(BX, BY + 1.5, BR + 1, INK, fill_opacity=0.5)
    g = svg.lin(BX - BR, BY - BR, BX + BR, BY + BR, [(0, GOLD_HI), (0.5, GOLD), (1, GOLD_DEEP)])
    svg.circle(BX, BY, BR, g, stroke=mix(GOLD_DEEP, INK, 0.3), sw=1.2)
    beads = [ellipse_pts(BX + (BR - 3.5) * math.cos(t), BY + (BR - 3.5) * math.sin(t), 1.3, 1.3, 6)
             for t in (2 * math.pi * i / 36 for i in range(36))]
    svg.polys(beads, fill=mix(GOLD_HI, '#ffffff', 0.3))
    face = svg.rad(BX - 10, BY - 12, BR, [(0, PAPER_HI), (1, mix(PAPER_SHADE, PAPER_EDGE, 0.5))])
    svg.circle(BX, BY, BR - 7, face, stroke=mix(GOLD_DEEP, INK, 0.3), sw=1.0)


# ------------------------------------------------------------------ icon parts
def book_front(svg, cx, cy, w, h, col, tilt=0.0):
    """a closed book standing, seen from the front: cover with a gilt panel and spine"""
    a = math.radians(tilt)
    def T(pts):
        return [rot(p, a, (cx, cy + h / 2)) for p in pts]
    x0, y0 = cx - w / 2, cy - h / 2
    pages = [(x0 + 3, y0 + 2), (x0 + w + 2, y0 + 3), (x0 + w + 2, y0 + h - 1), (x0 + 3, y0 + h)]
    svg.poly(T(pages), fill=PAPER_HI, stroke=INK, stroke_width=0.9)
    cover = rrect_pts(x0, y0, w, h, 2, 3)
    svg.poly(T(cover), fill=col, stroke=INK, stroke_width=1.1)
    svg.poly(T([(x0, y0), (x0 + w * 0.2, y0), (x0 + w * 0.2, y0 + h), (x0, y0 + h)]), fill=mix(col, INK, 0.35))
    svg.poly(T(rrect_pts(x0 + w * 0.32, y0 + h * 0.12, w * 0.56, h * 0.76, 1.5, 2)), 'none', GOLD, 0.9)
    svg.poly(T([(cx + w * 0.1, y0 + h * 0.38), (cx + w * 0.18, y0 + h * 0.5), (cx + w * 0.1, y0 + h * 0.62),
                (cx + w * 0.02, y0 + h * 0.5)]), fill=GOLD)


def book_spine_up(svg, x, base, w, h, col, tilt=0.0):
    """a book standing on a shelf, spine towards us"""
    a = math.radians(tilt)
    def T(pts):
        return [rot(p, a, (x, base)) for p in pts]
    body = rrect_pts(x, base - h, w, h, 2, 3)
    svg.poly(T(body), fill=col, stroke=INK, stroke_width=1.1)
    svg.poly(T([(x + w * 0.62, base - h + 1), (x + w - 1, base - h + 1), (x + w - 1, base - 1), (x + w * 0.62, base - 1)]),
             fill=mix(col, INK, 0.3))
    for yy in (base - h + h * 0.14, base - h * 0.2):
        svg.line(T([(x + 1.5, yy), (x + w - 1.5, yy)]), GOLD, 1.4, cap='butt')
    svg.poly(T(rrect_pts(x + w * 0.22, base - h * 0.68, w * 0.56, h * 0.26, 1, 2)), fill=mix(col, INK, 0.45),
             stroke=GOLD, stroke_width=0.6)


def book_lying(svg, x, y, w, h, col):
    svg.rect(x, y, w, h, col, rx=1.5, stroke=INK, stroke_width=1.0)
    svg.rect(x + w * 0.7, y + 1, w * 0.3 - 1, h - 2, mix(col, INK, 0.3))
    for xx in (x + w * 0.1, x + w * 0.86):
        svg.line([(xx, y + 1), (xx, y + h - 1)], GOLD, 1.3, cap='butt')
    svg.line([(x + w * 0.3, y + h / 2), (x + w * 0.62, y + h / 2)], GOLD, 1.0)


def frame_oval(svg, cx, cy, rx, ry, inner_fill=PAPER_HI):
    g = svg.lin(cx - rx, cy - ry, cx + rx, cy + ry, [(0, GOLD_HI), (0.5, GOLD), (1, GOLD_DEEP)])
    svg.poly(ellipse_pts(cx, cy, rx, ry, 40), fill=g, stroke=INK, stroke_width=1.0)
    svg.poly(ellipse_pts(cx, cy, rx - 4, ry - 4, 40), fill=inner_fill, stroke=GOLD_DEEP, stroke_width=0.8)


def silhouette(svg, cx, cy, k):
    from modes import PROFILE
    from svgkit import catmull
    pts = [(cx + (x - 50) * k, cy + (y - 60) * k) for x, y in catmull(PROFILE, 3)]
    svg.poly(pts, fill=INK)


def quill(svg, nib, tip, width, col=PAPER_HI, dark=SEPIA, light='#ffffff', outline=INK):
    q1 = lp(nib, tip, 0.33)
    q2 = lp(nib, tip, 0.7)
    q2 = (q2[0] + (tip[1] - nib[1]) * 0.06, q2[1] - (tip[0] - nib[0]) * 0.06)
    feather(svg, [nib, q1, q2, tip], width, col, dark, light, barb_col=dark, barb_op=0.6, outline=outline,
            outline_w=0.9, barbs=26, barb_w=0.5, shaft_w=2.4, vane_from=0.28)


def small_laurel(svg, cx, cy, r):
    laurel_branch(svg, cx, cy, r, 105, 215, 11, 5, GREEN, GREEN_DEEP, mix(GREEN, PAPER, 0.4), pairs=5,
                  stem_w=1.2, berries=False, seed=5)
    laurel_branch(svg, cx, cy, r, 75, -35, 11, 5, GREEN, GREEN_DEEP, mix(GREEN, PAPER, 0.4), pairs=5,
                  stem_w=1.2, berries=False, seed=6)


# ------------------------------------------------------------------ the twelve icons
def icon_120(svg):
    book_front(svg, BX, BY, 28, 38, RED)


def icon_121(svg):
    base = BY + 19
    book_spine_up(svg, BX - 17, base, 15, 38, GREEN)
    book_spine_up(svg, BX + 0, base, 15, 34, RED, tilt=12)


def icon_122(svg):
    base = BY + 19
    book_spine_up(svg, BX - 23, base, 14, 34, SEPIA)
    book_spine_up(svg, BX - 8, base, 15, 39, RED)
    book_spine_up(svg, BX + 8, base, 13, 35, GREEN, tilt=14)


def icon_123(svg):
    book_lying(svg, BX - 24, BY + 9, 46, 10, GREEN)
    book_lying(svg, BX - 20, BY - 1, 40, 10, RED)
    book_lying(svg, BX - 22, BY - 11, 42, 10, SEPIA)
    # the bookworm peeping out of the top book
    body = bez((BX + 10, BY - 11), (BX + 12, BY - 22), (BX + 22, BY - 24), (BX + 24, BY - 16), 12)
    svg.line(body, INK, 7.4)
    svg.line(body, mix(GREEN, GOLD_HI, 0.45), 5.4)
    segs = [body[i] for i in (3, 6, 9)]
    for p in segs:
        svg.circle(p[0], p[1], 0.9, GREEN_DEEP)
    svg.circle(BX + 24, BY - 16, 3.8, mix(GREEN, GOLD_HI, 0.45), stroke=INK, sw=1.0)
    svg.circle(BX + 25, BY - 17.2, 1.0, INK)
    svg.ellipse(BX + 10, BY - 11, 4, 1.6, INK)


def icon_124(svg):
    parts, ring, flame = oil_lamp_polys(BX - 4, BY + 6, 48)
    glow = svg.rad(BX + 20, BY - 12, 10, [(0, '#ffe9a8', 0.9), (1, '#ffe9a8', 0)])
    svg.circle(BX + 20, BY - 12, 10, glow)
    svg.path(svg.d_poly(ring[0]) + svg.d_poly(ring[1]), GOLD, stroke=INK, stroke_width=0.9, fill_rule='evenodd')
    svg.polys([orient(p) for p in parts], fill=GOLD, stroke=INK, stroke_width=0.9)
    svg.polys([orient(p) for p in parts], fill=GOLD)
    svg.line([lp(parts[0][2], parts[0][8], 0.2), lp(parts[0][2], parts[0][8], 0.8)], GOLD_HI, 1.4,
             stroke_opacity=0.9)
    svg.poly(flame, fill='#f2b53c', stroke=GOLD_DEEP, stroke_width=0.7)


def icon_125(svg):
    frame_oval(svg, BX, BY - 3, 18, 23)
    silhouette(svg, BX - 1, BY - 1, 0.3)
    # five dots beneath
    for i in range(5):
        svg.circle(BX - 14 + i * 7, BY + 26, 2.1, RED, stroke=INK, sw=0.5)


def icon_126(svg):
    small_laurel(svg, BX, BY, 24)
    quill(svg, (BX - 12, BY + 18), (BX + 16, BY - 24), 8.5)


def icon_127(svg):
    quill(svg, (BX - 14, BY + 22), (BX + 18, BY - 25), 10)
    svg.circle(BX - 17, BY + 25, 3.2, INK)     # a drop of ink at the nib


def icon_128(svg):
    small_laurel(svg, BX, BY + 2, 25)
    frame_oval(svg, BX, BY - 3, 15, 20)
    silhouette(svg, BX - 1, BY - 1, 0.26)


def icon_129(svg):
    bolt = [(BX + 6, BY - 28), (BX - 14, BY + 4), (BX - 2, BY + 4), (BX - 8, BY + 28), (BX + 14, BY - 6),
            (BX + 2, BY - 6)]
    svg.poly(tr(bolt, 1.2, 1.6), fill=INK, fill_opacity=0.4)
    g = svg.lin(BX, BY - 28, BX, BY + 28, [(0, GOLD_HI), (1, GOLD)])
    svg.poly(bolt, fill=g, stroke=INK, stroke_width=1.2, stroke_linejoin='round')
    svg.line([bolt[0], bolt[1]], '#fff6d8', 1.0, stroke_opacity=0.8)


def icon_130(svg):
    cx, cy, r = BX - 3, BY + 2, 21
    svg.circle(cx, cy, r, PAPER_HI, stroke=INK, sw=2.2)
    svg.circle(cx, cy, r - 3.2, 'none', stroke=SEPIA, sw=0.6)
    ticks = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        l = 4 if i % 3 == 0 else 2.2
        ticks.append(((cx + (r - 4) * math.cos(a), cy + (r - 4) * math.sin(a)),
                      (cx + (r - 4 - l) * math.cos(a), cy + (r - 4 - l) * math.sin(a))))
    svg.segs(ticks, INK, 1.1, cap='butt')
    svg.line([(cx, cy), (cx, cy - 12)], INK, 1.8)
    svg.line([(cx, cy), (cx + 9, cy + 4)], INK, 1.4)
    svg.circle(cx, cy, 1.6, INK)
    svg.rect(cx - 3, cy - r - 5, 6, 4, GOLD, stroke=INK, stroke_width=0.8)
    # the red cross over its corner
    from motifs import cross_shape
    xc = cross_shape(BX + 15, BY - 13, 17)
    svg.polys([orient(p) for p in xc], fill=RED, stroke=INK, stroke_width=2.2)
    svg.polys([orient(p) for p in xc], fill=RED)


def icon_131(svg):
    cx, cy = BX, BY + 6
    # coins heaped in the basket
    for (x, y) in ((-9, -8), (3, -10), (10, -6), (-2, -4)):
        svg.ellipse(cx + x, cy + y, 6.5, 6.5, GOLD, stroke=GOLD_DEEP, sw=0.9)
        svg.ellipse(cx + x, cy + y, 4, 4, 'none', stroke=GOLD_HI, sw=0.7)
    # handle
    svg.line(arc(cx, cy - 4, 17, 20, 190, 350, 16), INK, 3.4)
    svg.line(arc(cx, cy - 4, 17, 20, 190, 350, 16), SEPIA, 1.8)
    # basket
    body = [(cx - 22, cy - 2), (cx + 22, cy - 2), (cx + 17, cy + 18), (cx - 17, cy + 18)]
    svg.poly(body, fill=mix(SEPIA, GOLD, 0.45), stroke=INK, stroke_width=1.2, stroke_linejoin='round')
    weave = []
    for i in range(1, 7):
        t = i / 7
        weave.append((lp(body[0], body[1], t), lp(body[3], body[2], t)))
    weave.append(((cx - 20, cy + 6), (cx + 20, cy + 6)))
    weave.append(((cx - 18.5, cy + 12), (cx + 18.5, cy + 12)))
    svg.segs(weave, INK, 0.8, stroke_opacity=0.7, cap='butt')
    svg.rect(cx - 24, cy - 4, 48, 5, mix(SEPIA, GOLD, 0.3), rx=2, stroke=INK, stroke_width=1.1)


def make_toast(n, icon):
    def fn(path):
        svg = Svg(W, H)
        banner(svg)
        badge(svg)
        icon(svg)
        svg.save(path)
    return fn


for _n in range(120, 132):
    PICTURES['s_toast%d' % _n] = make_toast(_n, globals()['icon_%d' % _n])
