"""The face of a portrait: neck, ears, the face and its modelling, eyes, brows, nose,
mouth and the marks of age.  Light comes from the upper left: the right side of every
form is in shade, hatched."""
import math

from svgkit import bez, catmull, taper, hatch, clip_convex, mix
from head import INK, SEPIA, PAPER_HI, LIPS, knot_interp
from paint import ellipse_poly


def uv_curve(h, pts, e=0.0, n=5):
    return h.Pl(catmull(pts, n), e)


def region(h, pts, e=0.0, n=4):
    return h.Pl(catmull(pts + [pts[0]], n)[:-1], e)


def hatch_in(p, poly, ang, spacing, col=SEPIA, sw=0.45, op=0.35, keep=None, seed=3):
    segs = hatch([poly], ang, spacing, seed=seed, keep=keep)
    p.stroke([list(s) for s in segs], col, sw, op, cap='butt')


# ------------------------------------------------------------------ neck
def neck(p, h, f, skin):
    lt, md, sh = skin
    nk = f.get('neck', {})
    nw = nk.get('w', 0.50)
    s = h.s
    cxn = h.cx - h.t * 0.30 * s + nk.get('dx', 0.0)
    y = lambda v: h.E + s * v
    base = nk.get('base', 2.62)
    pts = [(cxn - nw * s * 0.98, y(1.35)), (cxn - nw * s * 1.0, y(1.9)), (cxn - nw * s * 1.18, y(2.5)),
           (cxn - nw * s * 1.55, y(base)),
           (cxn + nw * s * 1.55, y(base)), (cxn + nw * s * 1.18, y(2.5)), (cxn + nw * s * 1.0, y(1.9)),
           (cxn + nw * s * 0.98, y(1.35))]
    p.fill([pts], md)
    p.begin()
    # the jaw's shadow on the neck, and the shaded right side
    jaw = [h.P(u, v) for u, v in h.outline_uv if v > 1.1 * h.long and abs(u) < nw + 0.05]
    if len(jaw) > 2:
        jaw.sort()
        drop = [(x, yy + s * 0.30) for x, yy in reversed(jaw)]
        p.fill([jaw + drop], sh, 0.45)
    side = [(cxn + nw * s * 0.55, y(1.2)), (cxn + nw * s * 1.0, y(1.2)), (cxn + nw * s * 1.05, y(2.2)),
            (cxn + nw * s * 1.3, y(2.8)), (cxn + nw * s * 0.8, y(2.8)), (cxn + nw * s * 0.6, y(2.0))]
    p.fill([side], sh, 0.45)
    p.end()


# ------------------------------------------------------------------ ears
def ears(p, h, f, skin):
    lt, md, sh = skin
    ea = f.get('ears', {})
    if ea.get('hide'):
        return
    size = ea.get('size', 1.0)
    shapes, lines, shades, sides = [], [], [], []
    for side in (-1, 1):
        vis = 1 + side * h.t * 2.4
        if vis < 0.35 or ea.get('only') not in (None, side):
            continue
        top, bot = -0.14 * size, 0.64 * size
        wt, wb = h.w(top + 0.05), h.w(bot)
        pr = 0.17 * vis * ea.get('out', 1.0)
        uv = [(side * (wt - 0.12), top + 0.05), (side * (wt + pr * 0.55), top - 0.02),
              (side * (wt + pr), top + 0.12), (side * (wt + pr * 0.92), 0.30 * size),
              (side * (wb + pr * 0.55), bot - 0.10), (side * (wb + pr * 0.15), bot + 0.02),
              (side * (wb - 0.10), bot - 0.06)]
        poly = [h.P(u, v) for u, v in catmull(uv, 4)]
        shapes.append(poly)
        sides.append(side)
        inner = [(side * (wt + pr * 0.25), top + 0.12), (side * (wt + pr * 0.68), top + 0.10),
                 (side * (wt + pr * 0.66), 0.28 * size), (side * (wb + pr * 0.3), bot - 0.14)]
        if vis > 1.0:
            lines.append([h.P(u, v) for u, v in catmull(inner, 4)])
        shades.append(poly)
    p.begin()
    p.fill(shapes, md)
    p.stroke(lines + [sh_[len(sh_) // 3:] for sh_, side in zip(shapes, sides) if side * h.t > 0], SEPIA, 0.7, 0.7)
    p.end()


# ------------------------------------------------------------------ face
def face_fill(p, h, f, skin, top=None):
    """the face's skin; top: the height (face units) above which the hair hides it all"""
    lt, md, sh = skin
    out = h.outline()
    if top is not None:
        out = clip_convex(out, [(-1e4, h.E + h.s * top), (1e4, h.E + h.s * top), (1e4, 1e4), (-1e4, 1e4)])
    bd = f.get('beard') or {}
    if bd.get('kind') == 'full' and bd.get('len', 0) > h.chin + 0.3:
        # a full beard hides the chin and the jaw
        cut = h.E + h.s * (h.mouth_v + 0.3)
        out = clip_convex(out, [(-1e4, -1e4), (1e4, -1e4), (1e4, cut), (-1e4, cut)])
    xs = [x for x, y in out]
    g = p.lin(min(xs), 0, max(xs), 0, [(0, lt), (0.4, mix(lt, md, 0.6)), (0.68, md), (1, mix(md, sh, 0.6))])
    p.fill([out], g)


def face(p, h, f, skin):
    lt, md, sh = skin
    L = h.long
    cv = h.chin
    fa = f.get('face', {})
    # the shadow plane on the right
    inner = [(0.60, -1.55), (0.66, -0.75), (0.74, -0.30), (0.62, 0.22), (0.58, 0.75 * L), (0.44, 1.25 * L),
             (0.20, cv - 0.04)]
    edge = [(u, v) for u, v in h.right_uv if -1.55 < v < cv - 0.04][::-1]
    # the band follows the head's own outline: broad on a broad face, a sliver on a narrow one
    band = 0.16 + 0.10 * (h.wmax - 1.0)
    strip = h.Pl(catmull([(h.w(v) - band * k, v) for v, k in ((-1.3, 1.0), (-0.3, 1.0), (0.4, 1.2), (1.1 * L, 1.3),
                                                              (cv - 0.03, 0.4))], 4) +
                 [(u + 0.02, v) for u, v in edge])
    hatch_in(p, strip, 62, 2.3, op=0.3)
    # cheekbones and hollows
    hollow = fa.get('hollow', 0.0)
    if hollow:
        # engraved: a light wash and hatching in the hollow under each cheekbone
        for side in (-1, 1):
            poly = region(h, [(side * 0.80, 0.42), (side * 0.60, 0.60), (side * 0.52, 0.95 * L),
                              (side * 0.66, 1.05 * L), (side * 0.86, 0.8)])
            p.fill([poly], sh, 0.07 * min(1.5, hollow))
            hatch_in(p, poly, 70 if side < 0 else 62, 2.2, op=0.18 + 0.1 * min(1.5, hollow), seed=5 + side)
    bones = fa.get('bones', 0.0)
    if bones > 0.2:
        # the shadow under high cheekbones, running down towards the mouth
        for side in (-1, 1):
            poly = region(h, [(side * 0.88, 0.30), (side * 0.62, 0.42), (side * 0.50, 0.62 * L), (side * 0.60, 0.66 * L),
                              (side * 0.86, 0.50)])
            hatch_in(p, poly, 20 if side < 0 else 30, 2.0, op=0.2 + 0.15 * min(1.0, bones), seed=7 + side)
    if f.get('blush'):
        shapes = [ellipse_poly(*h.P(side * 0.52, 0.5), 0.17 * h.s, 0.1 * h.s, 20) for side in (-1, 1)]
        p.fill(shapes, '#d88a7a', f['blush'])
    # the eye sockets under the brows and the shade beside the nose
    sockets = [region(h, [(side * 0.10, -0.22), (side * 0.32, -0.26), (side * 0.62, -0.20), (side * 0.62, -0.07),
                          (side * 0.30, -0.10), (side * 0.14, 0.04)]) for side in (-1, 1)]
    p.fill(sockets, sh, 0.30 + 0.25 * f.get('eyes', {}).get('deep', 0.0))
    if fa.get('cleft'):
        p.stroke([uv_curve(h, [(0.01, cv - 0.20), (0.03, cv - 0.10), (0.02, cv - 0.03)], 0.1, 3)], SEPIA, 0.8,
                 0.55 * fa['cleft'])
    for mu, mv_, mr in fa.get('moles', []):
        p.fill([ellipse_poly(*h.P(mu, mv_, 0.08), mr * h.s, mr * h.s, 10)], '#5a3a28', 0.9)
    # under the chin, the jaw's lower edge
    under = [(u, v) for u, v in h.outline_uv if v > cv - 0.35 * L]
    if len(under) > 3:
        poly = h.Pl(under)
        p.fill([poly], sh, 0.30)
    # the contour, left and right
    left = h.Pl([(0, cv)] + [(u, v) for u, v in h.outline_uv[len(h.right_uv):] if v > -0.9])
    right = h.Pl([(u, v) for u, v in h.right_uv if v > -0.9])
    p.stroke([left, right], INK, 1.0, 0.8)
    if h.jowl > 0.25:
        dc = [(-0.32, cv + 0.10), (0.0, cv + 0.20), (0.34, cv + 0.10)]
        p.stroke([uv_curve(h, dc)], SEPIA, 0.8, 0.5 * h.jowl)


# ------------------------------------------------------------------ eyes
def eyes(p, h, f):
    ey = f.get('eyes', {})
    size = ey.get('size', 1.0)
    open_ = ey.get('open', 1.0)
    sep = ey.get('sep', 0.41)
    tilt = ey.get('tilt', 0.0)
    lid = ey.get('lid', 0.0)
    iris_col = ey.get('iris', '#5a4636')
    gaze = ey.get('gaze', 0.0)
    squint = ey.get('squint', 0.0)
    whites, irises, pupils, hls, ink, soft, creases, folds = [], [], [], [], [], [], [], []
    droop = ey.get('droop', 0.0)     # sad eyes: the outer corners fall
    for side in (-1, 1):
        cu = side * sep
        a = 0.20 * size
        # one eye narrowed (an old wound, a squint): open_l / open_r, the viewer's left and right
        b = 0.072 * size * open_ * ey.get('open_l' if side < 0 else 'open_r', 1.0)
        inner = (cu - side * a, 0.015)
        outer = (cu + side * a, -tilt * 0.05 + droop * 0.06)
        top = -b * 1.35 * (1 - 0.45 * lid)
        # round eyes arch over their whole width, narrow ones are drawn almost flat
        k = max(-0.4, min(0.5, 1.6 * (open_ - 1.0) + 0.8 * (size - 1.0)))
        up = bez(inner, (cu - side * a * (0.45 + 0.25 * k), top), (cu + side * a * (0.35 + 0.3 * k), top * 1.02),
                 outer, 10)
        lo = bez(outer, (cu + side * a * (0.45 + 0.2 * k), b * (0.85 + 0.3 * k)),
                 (cu - side * a * (0.40 + 0.2 * k), b * 0.95), inner, 10)
        opening = h.Pl(up + lo[1:-1], 0.05)
        whites.append(opening)
        g = gaze + (squint * side if side == 1 else 0)
        ic = (cu + g * a - h.t * 0.03, -b * 0.12)
        ri = 0.078 * size * ey.get('iris_r', 1.0)
        circ = [(ic[0] + ri * math.cos(k * math.pi / 10), ic[1] + ri * math.sin(k * math.pi / 10)) for k in range(20)]
        circ = h.Pl(circ, 0.06)
        iris = clip_convex(circ, opening)
        if len(iris) >= 3:
            irises.append(iris)
        pc = h.P(ic[0], ic[1], 0.06)
        pr = ri * h.s * 0.45
        pup = clip_convex(ellipse_poly(pc[0], pc[1], pr, pr, 12), opening)
        if len(pup) >= 3:
            pupils.append(pup)
        hls.append(ellipse_poly(pc[0] - pr * 0.7, pc[1] - pr * 0.8, pr * 0.55, pr * 0.55, 8))
        # the upper lid's lash line, heaviest towards the outer corner
        upl = h.Pl(up, 0.05)
        wmax = 1.5 * ey.get('line', 1.0)
        ink.append(taper(upl, lambda t: 0.35 + wmax * math.sin(math.pi * min(1, t * 0.8 + 0.1)) ** 0.8))
        flick = [upl[-2], upl[-1], (upl[-1][0] + side * 1.2, upl[-1][1] - 0.3)]
        ink.append(taper(flick, [0.8, 0.6, 0.1]))
        soft.append(h.Pl(lo[2:-2], 0.05))
        cr = bez((cu - side * a * 0.85, -b * 0.6), (cu - side * a * 0.35, top - 0.075 - 0.03 * lid),
                 (cu + side * a * 0.45, top - 0.07 - 0.03 * lid), (cu + side * a * 1.02, -b * 0.2 - 0.02), 8)
        creases.append(h.Pl(cr, 0.05))
        hood = ey.get('hood', 0.0)
        if hood:
            # a heavy fold of the upper lid, hanging over the outer corner
            fold = bez((cu - side * a * 0.6, top - 0.02), (cu, top - 0.07 - 0.02 * hood),
                       (cu + side * a * 0.8, top - 0.03), (cu + side * a * 1.15, -b * 0.1 + 0.03 * hood), 8)
            folds.append(h.Pl(fold, 0.05))
    p.fill(whites, '#efe4d2')
    p.fill(irises, iris_col)
    p.fill(pupils, INK, 0.95)
    p.fill(hls, PAPER_HI, 0.9)
    p.fill(ink, INK, 0.95)
    p.stroke(soft + creases, SEPIA, 0.6, 0.55)
    if folds:
        p.stroke(folds, INK, 0.9, 0.6)


def brows(p, h, f, hair_col):
    br = f.get('brows', {})
    col = br.get('col', hair_col[1] if br.get('dark', True) else hair_col[0])
    thick = br.get('thick', 1.0)
    arch = br.get('arch', 0.0)
    hgt = br.get('h', 0.0)
    frown = br.get('frown', 0.0)
    length = br.get('len', 1.0)
    sep = f.get('eyes', {}).get('sep', 0.41)
    shapes, hairs = [], []
    for side in (-1, 1):
        cu = side * sep
        pts = [(cu - side * 0.25, -0.24 - hgt - 0.5 * arch + 0.05 * frown),  # an arch rises at both ends
               (cu - side * 0.05, -0.33 - hgt - arch),
               (cu + side * 0.14, -0.355 - hgt - arch * 1.2 - 0.02 * frown),
               (cu + side * 0.28 * length, -0.28 - hgt - arch * 0.6 - 0.03 * frown)]
        if side == -1:
            pts = pts[::-1]
        line = uv_curve(h, pts, 0.05, 5)
        w_in, w_out = 2.6 * thick, 0.7 * thick
        if side == -1:
            shapes.append(taper(line, lambda t: w_out + (w_in - w_out) * (t ** 0.7)))
        else:
            shapes.append(taper(line, lambda t: w_in - (w_in - w_out) * (t ** 1.3)))
        if br.get('bushy'):
            for k in range(int(6 * br['bushy'])):
                t = (k + 0.5) / (6 * br['bushy'])
                q = line[min(len(line) - 1, int(t * (len(line) - 1)))]
                hairs.append([(q[0] - side * 1.2, q[1] + 1.2), (q[0] + side * 0.8, q[1] - 2.0 - 1.2 * math.sin(k * 1.7))])
    p.fill(shapes, col, 0.92)
    if hairs:
        p.stroke(hairs, col, 0.6, 0.7)


# ------------------------------------------------------------------ nose
NOSES = {   # tip protrusion, half width of the wings, profile of the bridge (v, share of the protrusion)
    'straight': (0.45, 0.19, [(-0.25, 0.05), (0.2, 0.45), (0.6, 0.85), (1.0, 1.0)]),
    'hump': (0.52, 0.18, [(-0.25, 0.08), (0.1, 0.55), (0.32, 0.82), (0.55, 0.78), (1.0, 1.0)]),
    'snub': (0.36, 0.20, [(-0.25, 0.03), (0.3, 0.35), (0.7, 0.7), (1.0, 1.0)]),
    'long': (0.55, 0.17, [(-0.25, 0.06), (0.25, 0.45), (0.7, 0.85), (1.0, 1.0)]),
    'broad': (0.42, 0.25, [(-0.25, 0.04), (0.3, 0.4), (0.7, 0.8), (1.0, 1.0)]),
    'big': (0.58, 0.24, [(-0.25, 0.08), (0.2, 0.5), (0.6, 0.85), (1.0, 1.0)]),
    'hook': (0.60, 0.19, [(-0.25, 0.10), (0.15, 0.6), (0.45, 0.95), (0.8, 1.05), (1.0, 1.0)]),
}


def nose(p, h, f, skin):
    lt, md, sh = skin
    no = f.get('nose', {})
    kind = no.get('kind', 'straight')
    proj, wing, prof = NOSES[kind]
    proj *= no.get('proj', 1.0)
    wing *= no.get('w', 1.0)
    tip_v = h.nose_v * no.get('len', 1.0)
    root_v = -0.20
    tip_drop = {'snub': -0.04, 'hook': 0.05, 'long': 0.03}.get(kind, 0.0) + no.get('droop', 0.0)

    def e_at(v):
        t = (v - root_v) / (tip_v - root_v)
        return proj * knot_interp([(a, b) for a, b in prof], t)

    # the far side of the bridge, seen against the cheek
    vs = [root_v + (tip_v - 0.06 - root_v) * k / 10 for k in range(11)]
    ridge_w = no.get('bridge', 0.085)
    far = [h.P(-ridge_w - 0.02 * (v - root_v), v, e_at(v)) for v in vs]
    near = [h.P(ridge_w + 0.02 * (v - root_v), v, e_at(v) * 0.8) for v in vs]
    tip = h.P(0, tip_v, proj)
    wl = h.P(-wing, tip_v - 0.02, 0.16)
    wr = h.P(wing, tip_v - 0.02, 0.16)
    bottom = h.P(0.02, tip_v + 0.07 + tip_drop, proj * 0.85)
    # shade on the right of the nose and under it
    shade = near + [h.P(wing * 1.05, tip_v - 0.08, 0.18), h.P(wing * 1.6, tip_v - 0.25, 0.0),
                    h.P(0.42, 0.15, 0.0), h.P(0.22, -0.12, 0.0)]
    p.fill([shade], sh, 0.30)
    under = [wl, h.P(0, tip_v + 0.09 + tip_drop, proj * 0.7), wr, h.P(wing * 0.8, tip_v + 0.16, 0.1),
             h.P(0, tip_v + 0.19, 0.12), h.P(-wing * 0.8, tip_v + 0.16, 0.1)]
    p.fill([under], sh, 0.30)
    # the nose as forms: the lit tip, the shaded side plane, the wings and nostrils as shapes
    tip_r = (0.085 + 0.25 * wing) * no.get('tip', 1.0)
    ball = ellipse_poly(*h.P(-0.02, tip_v - 0.02, proj * 0.95), tip_r * h.s, tip_r * h.s * 0.8, 14)
    p.fill([ball], lt, 0.55)
    p.fill([ellipse_poly(*h.P(-0.05, tip_v - 0.06, proj), tip_r * h.s * 0.35, tip_r * h.s * 0.25, 8)], PAPER_HI,
           0.5)
    plane = near[len(near) // 3:] + [h.P(wing * 0.9, tip_v - 0.05, proj * 0.3), h.P(wing * 1.15, tip_v - 0.2, 0.1),
                                     h.P(ridge_w * 2.2, root_v + 0.35 * (tip_v - root_v), 0.0)]
    p.fill([plane], sh, 0.35)
    lw = bez(h.P(-wing * 0.55, tip_v - 0.16, 0.2), h.P(-wing * 1.25, tip_v - 0.12, 0.12),
             h.P(-wing * 1.2, tip_v + 0.06, 0.12), h.P(-wing * 0.55, tip_v + 0.06, 0.2), 8)
    rw = bez(h.P(wing * 0.55, tip_v - 0.16, 0.2), h.P(wing * 1.3, tip_v - 0.12, 0.12),
             h.P(wing * 1.25, tip_v + 0.06, 0.12), h.P(wing * 0.5, tip_v + 0.07, 0.2), 8)
    # the wings' own shade, a crescent inside each wing line
    wings = [lw + [h.P(-wing * 0.8, tip_v - 0.02, 0.16)], rw + [h.P(wing * 0.85, tip_v - 0.02, 0.16)]]
    p.fill(wings, sh, 0.45)
    nsz = no.get('nostrils', 1.0)
    nl = ellipse_poly(*h.P(-wing * 0.5, tip_v + 0.045, proj * 0.4), wing * h.s * 0.30 * nsz, 0.04 * h.s * nsz, 10)
    nr = ellipse_poly(*h.P(wing * 0.5, tip_v + 0.05, proj * 0.4), wing * h.s * 0.36 * nsz, 0.045 * h.s * nsz, 10)
    p.fill([nl, nr], INK, 0.95)
    tipline = bez(h.P(-wing * 0.6, tip_v + 0.05, proj * 0.5), h.P(-0.06, tip_v + 0.10 + tip_drop, proj * 0.9),
                  h.P(0.08, tip_v + 0.10 + tip_drop, proj * 0.9), h.P(wing * 0.5, tip_v + 0.06, proj * 0.5), 8)
    if no.get('soft'):
        # a small soft nose: the bridge only hinted in sepia, the tip and wings in ink
        p.stroke([far[6:] + [h.P(-0.10, tip_v - 0.02, proj * 0.9), tip]], SEPIA, 0.6, 0.55)
        p.stroke([lw, rw, tipline], INK, 1.0, 0.8)
    else:
        # the bridge's far edge: drawn from the brow only where the nose stands out from there
        k0 = no.get('from', {'long': 3, 'hump': 2, 'hook': 1, 'big': 4, 'straight': 5}.get(kind, 6))
        line = far[k0:] + [h.P(-0.10, tip_v - 0.02, proj * 0.9), tip]
        p.fill([taper(line, lambda t: 0.35 + 0.9 * t)], INK, 0.85)
        p.stroke([lw, rw, tipline], INK, 1.0, 0.8)
    del bottom


# ------------------------------------------------------------------ mouth
def mouth(p, h, f, skin):
    lt, md, sh = skin
    mo = f.get('mouth', {})
    lips_kind = 'woman' if f.get('woman') else ('old' if f.get('age', 40) > 60 else 'man')
    lip, lip_d = mo.get('col', LIPS[lips_kind])
    mw = 0.32 * mo.get('w', 1.0)
    full = mo.get('lips', 1.0)
    smile = mo.get('smile', 0.0)
    mv = h.mouth_v
    e = 0.22
    corner_v = mv - 0.055 * smile
    lc, rc = (-mw, corner_v), (mw, corner_v)
    line = [lc, (-mw * 0.5, mv + 0.012), (0, mv + 0.02), (mw * 0.5, mv + 0.012), rc]
    up = [rc, (mw * 0.55, mv - 0.06 * full), (mw * 0.12, mv - 0.08 * full), (0, mv - 0.06 * full),
          (-mw * 0.12, mv - 0.08 * full), (-mw * 0.55, mv - 0.06 * full), lc]
    lo = [rc, (mw * 0.55, mv + 0.09 * full), (0, mv + 0.115 * full), (-mw * 0.55, mv + 0.09 * full), lc]
    mline = h.Pl(catmull(line, 4), e)
    shapes = [mline + h.Pl(catmull(lo, 4)[1:-1][::-1], e)]
    if not mo.get('hidden_upper'):
        shapes.append(mline[::-1] + h.Pl(catmull(up, 3)[1:-1], e))
    p.fill(shapes, lip_d, 0.6)
    shade = h.Pl([(-mw * 0.45, mv + 0.13 * full), (0, mv + 0.16 * full + 0.02), (mw * 0.7, mv + 0.13 * full),
                  (mw * 0.5, mv + 0.24), (0, mv + 0.26), (-mw * 0.3, mv + 0.22)], e * 0.5)
    p.fill([shade], sh, 0.30)
    p.fill([taper(mline, lambda t: 0.5 + 0.9 * math.sin(math.pi * t) ** 0.6)], INK, 0.95)
    if smile > 0.2:
        p.stroke([h.Pl([(side * (mw + 0.02), corner_v - 0.02), (side * (mw + 0.07), corner_v + 0.05)], e)
                  for side in (-1, 1)], SEPIA, 0.6, 0.3 + 0.3 * min(1.0, smile))
    elif smile < -0.2:
        # corners turned down: a short fold below each
        p.stroke([h.Pl([(side * (mw - 0.01), corner_v + 0.01), (side * (mw + 0.03), corner_v + 0.09)], e)
                  for side in (-1, 1)], SEPIA, 0.6, 0.5)


# ------------------------------------------------------------------ age
def age_marks(p, h, f, skin):
    age = f.get('age', 40)
    a = max(0.0, min(1.0, (age - 30) / 40.0)) * f.get('lines', 1.0)
    if a <= 0.05:
        return
    L = h.long
    sep = f.get('eyes', {}).get('sep', 0.41)
    lines = []
    for side in (-1, 1):
        lines.append(uv_curve(h, [(side * 0.27, h.nose_v + 0.02), (side * 0.40, h.nose_v + 0.22),
                                  (side * 0.42, h.mouth_v + 0.12 * L)], 0.1, 4))
        if a > 0.35:   # bags under the eyes
            lines.append(uv_curve(h, [(side * (sep - 0.14), 0.12), (side * sep, 0.16), (side * (sep + 0.14), 0.11)],
                                  0.05, 4))
        if a > 0.5:    # crow's feet
            for k in (-1, 0, 1):
                x0 = side * (sep + 0.22)
                lines.append(h.Pl([(x0, 0.0 + 0.05 * k), (x0 + side * 0.10, 0.02 + 0.09 * k)]))
    p.stroke(lines, SEPIA, 0.6, 0.55)
    fl = f.get('face', {}).get('forehead_lines', 3 if a > 0.4 else 0)
    fls = [uv_curve(h, [(-0.42, -0.70 - 0.18 * k), (0.0, -0.74 - 0.18 * k), (0.45, -0.70 - 0.18 * k)], 0.05, 4)
           for k in range(fl)]
    p.stroke(fls, SEPIA, 0.6, 0.55)
