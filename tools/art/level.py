"""Level screen pictures (poem mode): answers, lives, clock, verdict seals, next button,
end panels, hint buttons, the reveal note."""

from svgkit import (Svg, PAPER, PAPER_SHADE, PAPER_EDGE, PAPER_HI, INK, SEPIA, GOLD, GOLD_HI, GOLD_DEEP, RED,
                    RED_DEEP, GREEN, GREEN_DEEP, LOCKED, mix, arc, bez, rrect_pts, tr, wobbly, soft_shadow,
                    dashes)
from chrome import dark_plate, paper_card
from motifs import feather, ribbon_tail

PICTURES = {}


def picture(name):
    def deco(fn):
        PICTURES[name] = fn
        return fn
    return deco


@picture('s_answer')
def make_answer(path):
    """an answer slip: a raised paper card; the stitched inner line makes it read as an
    empty slot when the game leaves it blank"""
    svg = Svg(440, 76)
    x, y, w, h, r = 3, 2, 434, 68, 12
    soft_shadow(svg, lambda g: rrect_pts(x - g * 0.3, y + g * 0.2, w + g * 0.6, h + g * 0.2, r + g), steps=3,
                dy=2.0, spread=1.0, op=0.1, hole=rrect_pts(x + 5, y + 5, w - 10, h - 10, r - 5))
    # the card's thickness, seen below its face (a ring round what the face covers)
    svg.ring(rrect_pts(x, y + 3, w, h, r), rrect_pts(x + 4, y + 4, w - 8, h - 8, r - 4), mix(PAPER_EDGE, SEPIA, 0.35))
    g = svg.lin(0, y, 0, y + h, [(0, PAPER_HI), (0.6, PAPER), (1, mix(PAPER, PAPER_SHADE, 0.6))])
    svg.rect(x, y, w, h - 1, g, rx=r)
    svg.rect(x + 1.2, y + 1.2, w - 2.4, h - 3.4, 'none', rx=r - 1, stroke='#ffffff', stroke_width=1.2,
             stroke_opacity=0.5)
    svg.rect(x, y, w, h + 3, 'none', rx=r, stroke=mix(SEPIA, INK, 0.3), stroke_width=1.3)
    # stitched inner line
    ins = 7
    st = rrect_pts(x + ins, y + ins, w - 2 * ins, h - 1 - 2 * ins, r - ins + 2, n=5)
    svg.path(''.join(svg.d_poly(d, False) for d in dashes(st, 7, 4.5)), 'none', SEPIA, 1.1,
             stroke_opacity=0.7, stroke_linecap='round')
    svg.save(path)


def sparkle(svg, cx, cy, r, col, op=1.0):
    """a four-pointed glint"""
    k = r * 0.22
    pts = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r), (cx - k, cy + k),
           (cx - r, cy), (cx - k, cy - k)]
    svg.poly(pts, fill=col, fill_opacity=op)


QUILL_SHAFT = [(13, 81), (15, 56), (24, 28), (31, 3)]


@picture('s_pero')
def make_pero(path):
    """a life: a dark writing quill"""
    svg = Svg(40, 84, prec=2)
    feather(svg, QUILL_SHAFT, 10.5, SEPIA, INK, mix(SEPIA, PAPER, 0.45), barb_col=PAPER, barb_op=0.35,
            outline=INK, outline_w=0.7, barbs=30, barb_w=0.45, shaft_w=2.0)
    svg.save(path)


@picture('s_pero4')
def make_pero4(path):
    """the extra life: a golden quill with a glint"""
    svg = Svg(40, 84, prec=2)
    feather(svg, QUILL_SHAFT, 10.5, GOLD, GOLD_DEEP, GOLD_HI, barb_col='#fff1c4', barb_op=0.45,
            outline=mix(GOLD_DEEP, INK, 0.4), outline_w=0.7, barbs=30, barb_w=0.45, shaft_w=2.0)
    sparkle(svg, 8.5, 16, 5.5, GOLD)
    sparkle(svg, 23.5, 30, 3.6, '#fff6d8')
    svg.save(path)


@picture('s_clock')
def make_clock(path):
    """the time plate: dark leather with a gilt rim and an hourglass on the left;
    the game writes the seconds in paper colour at the centre-right"""
    from motifs import hourglass
    svg = Svg(120, 64, prec=2)
    dark_plate(svg, 2, 2, 116, 58, r=14, ornaments=False)
    hourglass(svg, 27, 31, 38, frame=GOLD, glass=mix(PAPER_HI, GOLD_HI, 0.15), sand=GOLD_HI,
              outline=mix(GOLD_DEEP, INK, 0.5), lw=1.0)
    svg.save(path)


@picture('s_true')
def make_true(path):
    """right: a big tick pressed into a green wax seal"""
    from motifs import wax_seal
    svg = Svg(240, 240)
    wax_seal(svg, 118, 116, 104, GREEN, GREEN_DEEP, seed=11, mark='tick', mark_col=mix(PAPER, '#ffffff', 0.3))
    svg.save(path)


@picture('s_false')
def make_false(path):
    """wrong: a big cross pressed into a red wax seal"""
    from motifs import wax_seal
    svg = Svg(240, 240)
    wax_seal(svg, 118, 116, 104, RED, RED_DEEP, seed=4, mark='cross', mark_col=mix(PAPER, '#ffffff', 0.3))
    svg.save(path)


@picture('s_dalee')
def make_dalee(path):
    """next: a dark button with a gilt arrow at its right end; "Далее" fits centred
    on the button or on its left two thirds"""
    from motifs import arrow_shape, gilt
    svg = Svg(240, 72)
    dark_plate(svg, 3, 2, 234, 64, r=12, ornaments=False)
    gilt(svg, [arrow_shape(208, 34, 34)])
    svg.save(path)


@picture('s_table3')
def make_table3(path):
    """level complete: a festive card, a gilt laurel wreath around the big level number
    (centre 115,152) and a calm field on the right for two lines starting at x 215"""
    from motifs import laurel_wreath
    svg = Svg(620, 320)
    paper_card(svg, 4, 3, 612, 310, r=10, rule=GOLD, orn_size=1.3)
    cx, cy = 113, 151
    # a soft golden glow behind the wreath
    g = svg.rad(cx, cy, 110, [(0, GOLD_HI, 0.35), (1, GOLD_HI, 0)])
    svg.circle(cx, cy, 110, g)
    laurel_wreath(svg, cx, cy, 72, 27, 11, pairs=9, stem_w=2.2, inner=0.7)
    # a red ribbon bow where the branches cross
    bow_y = cy + 74
    for sgn in (1, -1):
        ribbon_tail(svg, [(cx + sgn * 4, bow_y), (cx + sgn * 14, bow_y + 16), (cx + sgn * 22, bow_y + 34),
                          (cx + sgn * 26, bow_y + 44)], 11, RED)
    for sgn in (1, -1):
        loop = [(cx, bow_y)] + bez((cx, bow_y), (cx + sgn * 10, bow_y - 16), (cx + sgn * 30, bow_y - 12),
                                   (cx + sgn * 26, bow_y + 2), 8) + bez((cx + sgn * 26, bow_y + 2), (cx + sgn * 22, bow_y + 10),
                                                                       (cx + sgn * 10, bow_y + 6), (cx, bow_y), 6)[1:]
        svg.poly(loop, fill=RED, stroke=INK, stroke_width=0.9)
        svg.poly(tr(loop, 0, 0, 0.55, 0.55, c=(cx, bow_y)), fill=mix(RED, INK, 0.4), fill_opacity=0.6)
    svg.ellipse(cx, bow_y + 1, 6, 7, mix(RED, INK, 0.2), stroke=INK, sw=0.9)
    # gilt glints, clear of the text field
    for (x, y, r) in ((36, 46, 7), (190, 42, 6), (206, 262, 5), (28, 236, 4.5), (115, 30, 5), (586, 270, 5),
                      (560, 44, 4)):
        sparkle(svg, x, y, r, GOLD)
    svg.save(path)


@picture('s_table8')
def make_table8(path):
    """game over: a sober card; spilled ink and a snapped quill in the lower right corner,
    the title and line go centred above y 166"""
    from motifs import ink_blot, broken_quill
    svg = Svg(560, 240)
    paper_card(svg, 4, 3, 552, 230, r=8, rule=SEPIA, fill=(PAPER, mix(PAPER, PAPER_SHADE, 0.7)))
    # a faded stain where the ink was spilt
    svg.poly(wobbly(474, 199, 30, 4, 9, n=80), fill=SEPIA, fill_opacity=0.12)
    ink_blot(svg, 476, 199, 20, seed=5, drops=8)
    broken_quill(svg, (528, 198), (464, 194), (330, 196), 15, SEPIA, INK, mix(SEPIA, PAPER, 0.55), bend=6)
    # a few drops across the sheet
    for (x, y, r) in ((410, 204, 2.2), (398, 211, 1.4), (82, 210, 1.6), (96, 216, 1.1)):
        svg.circle(x, y, r, INK, fill_opacity=0.85)
    svg.save(path)


# ------------------------------------------------------------------ hint buttons
HINT_W, HINT_H = 96, 72


def hint_plate(svg, used):
    if used:
        dark_plate(svg, 3, 2, 90, 66, r=14, ornaments=False,
                   body=(mix(LOCKED, PAPER, 0.1), mix(LOCKED, INK, 0.45)), rim=mix(LOCKED, PAPER, 0.35))
    else:
        dark_plate(svg, 3, 2, 90, 66, r=14, ornaments=False)


def hint_icon(svg, polys, used, evenodd_pairs=()):
    """gilt when available; when used up, a flat faded grey with a stroke across"""
    from motifs import gilt
    if not used:
        gilt(svg, polys)
        for outer, inner in evenodd_pairs:
            svg.path(svg.d_poly(outer) + svg.d_poly(inner[::-1]), INK, fill_opacity=0.55, fill_rule='evenodd',
                     transform='translate(0 1.2)')
            svg.path(svg.d_poly(outer) + svg.d_poly(inner), GOLD, stroke=GOLD_DEEP, stroke_width=0.9,
                     fill_rule='evenodd')
    else:
        col = mix(LOCKED, PAPER, 0.4)
        svg.polys(polys, fill=col, fill_opacity=0.75)
        for outer, inner in evenodd_pairs:
            svg.path(svg.d_poly(outer) + svg.d_poly(inner), col, fill_opacity=0.75, fill_rule='evenodd')


def strike(svg):
    """the used-up mark: a stroke drawn across the plate"""
    a, b = (22, 56), (74, 16)
    svg.line([a, b], mix(LOCKED, INK, 0.7), 6.0)
    svg.line([a, b], mix(LOCKED, PAPER, 0.55), 2.6)


def make_hint(kind, used):
    def fn(path):
        from glyphs import number_polys
        from motifs import chevron_shape, oil_lamp_polys
        from svgkit import orient
        svg = Svg(HINT_W, HINT_H, prec=1)
        hint_plate(svg, used)
        pairs = ()
        if kind == 'pod1':
            polys, w = number_polys('50:50', 48, 47, 25, tracking=5, align='centre')
        elif kind == '50':
            parts, ring, flame = oil_lamp_polys(47, 40, 54)
            polys = parts + [flame]
            pairs = (ring,)
        else:
            polys = [chevron_shape(38, 35, 30, thick=0.34), chevron_shape(58, 35, 30, thick=0.34)]
        if kind != 'pod1':
            polys = [orient(p) for p in polys]
        hint_icon(svg, polys, used, pairs)
        if kind == '50' and not used:
            # the flame burns bright, not gilt
            svg.poly(polys[-1], fill='#f2b53c', stroke=GOLD_DEEP, stroke_width=0.7)
            svg.poly(tr(polys[-1], 0, 0, 0.5, 0.55, c=(47 + 0.5 * 54, 40 - 0.2 * 54)), fill='#fff4c8')
        if used:
            strike(svg)
        svg.save(path)
    return fn


def count_seal(path, w):
    """how many a hint has left: a small dark red seal with a gilt rim at the hint button's
    top right corner, round for two figures, a pill for three or four; the game writes
    the figures in paper colour (f_small)"""
    h = 34
    svg = Svg(w, h, prec=2)
    x, y, ww, hh = 2.5, 2, w - 5, 29
    r = hh / 2
    svg.rect(x + 0.6, y + 1.4, ww, hh, INK, rx=r, fill_opacity=0.3)
    g = svg.lin(0, y, 0, y + hh, [(0, mix(RED, '#ffffff', 0.12)), (1, RED_DEEP)])
    svg.rect(x, y, ww, hh, g, rx=r, stroke=mix(RED_DEEP, INK, 0.4), stroke_width=1.1)
    svg.rect(x + 2.4, y + 2.4, ww - 4.8, hh - 4.8, 'none', rx=r - 2.4, stroke=GOLD, stroke_width=1.2)
    svg.save(path)


PICTURES['s_count'] = lambda path: count_seal(path, 36)
PICTURES['s_count_wide'] = lambda path: count_seal(path, 64)


for _k in ('pod1', '50', 'next'):
    PICTURES['s_%s_0' % _k] = make_hint(_k, False)
    PICTURES['s_%s_1' % _k] = make_hint(_k, True)


@picture('s_paper')
def make_paper(path):
    """the reveal note: a sheet with a turned-down corner, clipped at the top left;
    the game writes the answer centred"""
    svg = Svg(560, 240)
    x, y, w, h = 6, 8, 546, 222
    fold = 34
    sheet = [(x, y), (x + w, y), (x + w, y + h - fold), (x + w - fold, y + h), (x, y + h)]
    # the sheet's shadow, as rings round the part the sheet covers (cheaper to draw)
    hole = [(x + 8, y + 8), (x + w - 8, y + 8), (x + w - 8, y + h - fold - 4), (x + w - fold - 4, y + h - 8),
            (x + 8, y + h - 8)]
    svg.ring(tr(sheet, 2, 4), hole, INK, 0.08)
    svg.ring(tr(sheet, 1, 2), hole, INK, 0.08)
    # the sheet, with a warm glow in the middle as if held to the lamp: one radial
    # gradient (in a group squeezed to an oval) paints both in a single layer
    # (its centre a little above the middle, so the sheet still darkens towards the bottom)
    sq, cx0, cy0 = 0.42, x + w / 2, y + h / 2 - 16
    low = mix(PAPER, PAPER_SHADE, 0.4)
    mid = mix(PAPER_HI, low, 0.45)
    reach = 420     # the oval radius that takes in the sheet's lower corners
    svg.group('translate(%s %s) scale(1 %g)' % (svg.f(cx0), svg.f(cy0), sq))
    g = svg.rad(0, 0, reach, [(0, mix(mid, '#fff6dc', 0.9)), (250 / reach, mid), (1, low)])
    svg.poly([(px - cx0, (py - cy0) / sq) for px, py in sheet], fill=g)
    svg.end()
    svg.poly_frame(sheet, mix(PAPER_EDGE, SEPIA, 0.5), 1.1)
    # a ruled frame that follows the sheet round the turned corner
    i = 12
    frame = [(x + i, y + i), (x + w - i, y + i), (x + w - i, y + h - fold - i * 0.4),
             (x + w - fold - i * 0.4, y + h - i), (x + i, y + h - i)]
    svg.poly_frame(frame, SEPIA, 1.0, op=0.7)
    frame2 = [(x + i + 3, y + i + 3), (x + w - i - 3, y + i + 3), (x + w - i - 3, y + h - fold - i * 0.4 - 1.2),
              (x + w - fold - i * 0.4 - 1.2, y + h - i - 3), (x + i + 3, y + h - i - 3)]
    svg.poly_frame(frame2, SEPIA, 0.5, op=0.5)
    # the turned corner
    flap = [(x + w, y + h - fold), (x + w - fold + 4, y + h - fold + 3), (x + w - fold, y + h)]
    svg.poly(tr(flap, -2, -2), fill=INK, fill_opacity=0.1)
    gf = svg.lin(x + w - fold, y + h, x + w - fold / 2, y + h - fold / 2, [(0, PAPER_SHADE), (1, PAPER_HI)])
    svg.poly(flap, fill=gf, stroke=mix(PAPER_EDGE, SEPIA, 0.5), stroke_width=1.0)
    # a brass paper clip over the top edge
    cx, top = 74, 0
    clip_outer = [(cx - 9, top + 34)] + arc(cx, top + 4, 9, 6, 180, 360, 10) + [(cx + 9, top + 40)] + \
        arc(cx + 3, top + 40, 6, 5, 0, 180, 8) + [(cx - 3, top + 10)] + arc(cx + 1, top + 10, 4, 3, 180, 360, 6) + \
        [(cx + 5, top + 32)]
    svg.line(tr(clip_outer, 0.8, 1.5), INK, 3.4, stroke_opacity=0.2)
    svg.line(clip_outer, mix(GOLD_DEEP, INK, 0.3), 3.0)
    svg.line(clip_outer, mix(GOLD, GOLD_HI, 0.4), 1.4)
    svg.save(path)


@picture('s_dalee2')
def make_dalee2(path):
    """the reveal note's close button: a raised tan slip sitting on the note; the game
    writes "Закрыть" in ink (f_shop) centred; a finger high on a phone"""
    svg = Svg(200, 68)
    x, y, w, h, r = 3, 2, 194, 60, 12
    soft_shadow(svg, lambda g: rrect_pts(x - g * 0.3, y + g * 0.2, w + g * 0.6, h + g * 0.2, r + g), steps=3,
                dy=2.0, spread=1.0, op=0.12, hole=rrect_pts(x + 5, y + 5, w - 10, h - 10, r - 5))
    svg.ring(rrect_pts(x, y + 3, w, h, r), rrect_pts(x + 4, y + 4, w - 8, h - 8, r - 4), mix(PAPER_EDGE, SEPIA, 0.5))
    g = svg.lin(0, y, 0, y + h, [(0, mix(PAPER_SHADE, PAPER_HI, 0.35)), (1, mix(PAPER_SHADE, PAPER_EDGE, 0.6))])
    svg.rect(x, y, w, h - 1, g, rx=r)
    svg.rect(x + 1.2, y + 1.2, w - 2.4, h - 3.4, 'none', rx=r - 1, stroke='#ffffff', stroke_width=1.1,
             stroke_opacity=0.45)
    svg.rect(x, y, w, h + 3, 'none', rx=r, stroke=mix(SEPIA, INK, 0.35), stroke_width=1.3)
    svg.rect(x + 6, y + 6, w - 12, h - 13, 'none', rx=r - 5, stroke=SEPIA, stroke_width=0.9, stroke_opacity=0.8)
    svg.save(path)
