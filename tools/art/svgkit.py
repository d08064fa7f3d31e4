"""Small SVG toolkit for litquiz's pictures (Python 3, standard library only).

The game rasterizes SVG with nanosvg (through SDL2_image), so everything here emits
only what nanosvg draws: <path>/<rect>/<circle>/<ellipse>/<line>/<polyline>/<polygon>,
hex colours, fill/stroke opacity, evenodd fills, <g transform>, and linear/radial
gradients in userSpaceOnUse.  Clipping, hatching and pen strokes are computed here.
"""
import math
import random

# ------------------------------------------------------------------ palette
PAPER = '#f4ead5'
PAPER_SHADE = '#e8d9b5'
PAPER_EDGE = '#d9c59a'
INK = '#2b2118'
SEPIA = '#6b4f32'
RED = '#9e2b25'
GREEN = '#2f6b3a'
GOLD = '#b8862b'
LOCKED = '#8c8173'
# extensions (documented in docs/style.md)
PAPER_HI = '#fbf5e8'     # highlight on paper cards
GOLD_HI = '#e6c46a'      # lit edge of gold
GOLD_DEEP = '#7a5618'    # shadowed gold
LEATHER = '#4a3524'      # button body, between sepia and ink
RED_DEEP = '#5e1714'     # wax seal shadow
GREEN_DEEP = '#173b1e'   # green seal shadow
INK_SOFT = '#3d3024'     # toast / dark panel lift


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join('%02x' % max(0, min(255, round(x + (y - x) * t))) for x, y in zip(a, b))


# ------------------------------------------------------------------ geometry
def lerp(a, b, t):
    return a + (b - a) * t


def lp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def rot(p, ang, c=(0.0, 0.0)):
    s, k = math.sin(ang), math.cos(ang)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * k - y * s, c[1] + x * s + y * k)


def tr(pts, dx=0.0, dy=0.0, sx=1.0, sy=None, ang=0.0, c=(0.0, 0.0)):
    """scale about c, rotate about c, then translate"""
    sy = sx if sy is None else sy
    out = []
    for p in pts:
        q = (c[0] + (p[0] - c[0]) * sx, c[1] + (p[1] - c[1]) * sy)
        if ang:
            q = rot(q, ang, c)
        out.append((q[0] + dx, q[1] + dy))
    return out


def bez(p0, p1, p2, p3, n=16):
    pts = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        pts.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return pts


def qbez(p0, p1, p2, n=12):
    return [(((1 - t) ** 2) * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             ((1 - t) ** 2) * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / n for i in range(n + 1))]


def arc(cx, cy, rx, ry, a0, a1, n=None):
    """points on an ellipse, angles in degrees, 0 = right, 90 = down (screen)"""
    if n is None:
        n = max(4, int(abs(a1 - a0) / 6))
    return [(cx + rx * math.cos(math.radians(lerp(a0, a1, i / n))),
             cy + ry * math.sin(math.radians(lerp(a0, a1, i / n)))) for i in range(n + 1)]


def ellipse_pts(cx, cy, rx, ry, n=72):
    return arc(cx, cy, rx, ry, 0, 360, n)[:-1]


def rrect_pts(x, y, w, h, r, n=6):
    r = min(r, w / 2, h / 2)
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0),
                       (x + r, y + h - r, 90), (x + r, y + r, 180)):
        pts += arc(cx, cy, r, r, a0, a0 + 90, n)
    return pts


def notched_pts(x, y, w, h, c):
    """rectangle with the corners cut inwards in a quarter circle (a cartouche)"""
    pts = []
    for cx, cy, a0 in ((x + w, y, 180), (x + w, y + h, 270), (x, y + h, 0), (x, y, 90)):
        pts += arc(cx, cy, c, c, a0, a0 - 90, 6)
    return pts


def area(pts):
    s = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % len(pts)]
        s += x0 * y1 - x1 * y0
    return s / 2


def hull(pts):
    pts = sorted(set(pts))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lo, hi = [], []
    for p in pts:
        while len(lo) >= 2 and cross(lo[-2], lo[-1], p) <= 0:
            lo.pop()
        lo.append(p)
    for p in reversed(pts):
        while len(hi) >= 2 and cross(hi[-2], hi[-1], p) <= 0:
            hi.pop()
        hi.append(p)
    return lo[:-1] + hi[:-1]


def orient(pts, ccw=True):
    """same winding for every sub-shape, so a nonzero fill of many of them is their union"""
    a = area(pts)
    if (a > 0) != ccw:
        return list(reversed(pts))
    return list(pts)


def offset_poly(pts, d):
    """rough inward (d>0) / outward offset of a convex-ish closed polygon along vertex normals"""
    n = len(pts)
    sgn = 1 if area(pts) > 0 else -1
    out = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        e1 = (p1[0] - p0[0], p1[1] - p0[1])
        e2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*e1) or 1
        l2 = math.hypot(*e2) or 1
        n1 = (-e1[1] / l1 * sgn, e1[0] / l1 * sgn)
        n2 = (-e2[1] / l2 * sgn, e2[0] / l2 * sgn)
        nx, ny = n1[0] + n2[0], n1[1] + n2[1]
        ln = math.hypot(nx, ny) or 1
        cosh = (nx * n1[0] + ny * n1[1]) / ln
        k = d / max(cosh, 0.3)
        out.append((p1[0] + nx / ln * k, p1[1] + ny / ln * k))
    return out


# ------------------------------------------------------------------ pens
def nib_stroke(pts, w, h=1.0, ang=0.0):
    """broad-nib stroke: a w x h rectangular nib turned by ang (degrees) drawn along pts.
    Returns a list of convex polygons, all counter-clockwise (union under nonzero fill)."""
    a = math.radians(ang)
    c, s = math.cos(a), math.sin(a)
    corners = [(dx * c - dy * s, dx * s + dy * c) for dx, dy in
               ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2))]
    polys = []
    for i in range(len(pts) - 1):
        p, q = pts[i], pts[i + 1]
        cand = [(p[0] + cx, p[1] + cy) for cx, cy in corners] + [(q[0] + cx, q[1] + cy) for cx, cy in corners]
        polys.append(orient(hull(cand)))
    if len(pts) == 1:
        polys.append(orient([(pts[0][0] + cx, pts[0][1] + cy) for cx, cy in corners]))
    return polys


def taper(pts, widths):
    """variable-width stroke along a polyline; widths: one per point (or a function of t)"""
    n = len(pts)
    if callable(widths):
        widths = [widths(i / (n - 1)) for i in range(n)]
    left, right = [], []
    for i in range(n):
        p0 = pts[max(0, i - 1)]
        p1 = pts[min(n - 1, i + 1)]
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = widths[i] / 2
        left.append((pts[i][0] + nx * w, pts[i][1] + ny * w))
        right.append((pts[i][0] - nx * w, pts[i][1] - ny * w))
    return left + right[::-1]


def leaf(base, ang, length, width, bend=0.0, n=10):
    """a pointed leaf from base along ang (degrees); bend curves the midrib sideways"""
    a = math.radians(ang)
    d = (math.cos(a), math.sin(a))
    nrm = (-d[1], d[0])
    pts_l, pts_r = [], []
    for i in range(n + 1):
        t = i / n
        along = t * length
        side = bend * length * (t * t - t) * -1.0
        hw = width / 2 * math.sin(math.pi * t) ** 0.8 * (1 - 0.25 * t)
        cx = base[0] + d[0] * along + nrm[0] * side
        cy = base[1] + d[1] * along + nrm[1] * side
        pts_l.append((cx + nrm[0] * hw, cy + nrm[1] * hw))
        pts_r.append((cx - nrm[0] * hw, cy - nrm[1] * hw))
    return pts_l + pts_r[::-1][1:-1]


def wobbly(cx, cy, r, amp, seed, n=96, lobes=(5, 9, 14)):
    rnd = random.Random(seed)
    ph = [rnd.uniform(0, 6.283) for _ in lobes]
    am = [amp * rnd.uniform(0.5, 1.0) / (k ** 0.3) for k in lobes]
    pts = []
    for i in range(n):
        t = 6.283185 * i / n
        rr = r + sum(a * math.sin(k * t + p) for a, k, p in zip(am, lobes, ph))
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    return pts


# ------------------------------------------------------------------ clipping / hatching
def _inside(pt, poly):
    x, y = pt
    inside = False
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
    return inside


def inside(pt, polys):
    """even-odd point test over several polygons (holes allowed)"""
    c = False
    for poly in polys:
        if _inside(pt, poly):
            c = not c
    return c


def clip_segment(p, q, polys):
    """parts of segment p-q inside the even-odd union of polys"""
    ts = [0.0, 1.0]
    dx, dy = q[0] - p[0], q[1] - p[1]
    for poly in polys:
        n = len(poly)
        for i in range(n):
            a, b = poly[i], poly[(i + 1) % n]
            ex, ey = b[0] - a[0], b[1] - a[1]
            den = dx * ey - dy * ex
            if abs(den) < 1e-12:
                continue
            t = ((a[0] - p[0]) * ey - (a[1] - p[1]) * ex) / den
            u = ((a[0] - p[0]) * dy - (a[1] - p[1]) * dx) / den
            if 0 < t < 1 and 0 <= u <= 1:
                ts.append(t)
    ts.sort()
    out = []
    for t0, t1 in zip(ts, ts[1:]):
        if t1 - t0 < 1e-6:
            continue
        m = (t0 + t1) / 2
        if inside((p[0] + dx * m, p[1] + dy * m), polys):
            out.append(((p[0] + dx * t0, p[1] + dy * t0), (p[0] + dx * t1, p[1] + dy * t1)))
    return out


def hatch(polys, ang, spacing, box=None, jitter=0.0, seed=1, keep=None):
    """parallel lines at ang (degrees) clipped to polys; keep(pt)->bool filters segment midpoints"""
    rnd = random.Random(seed)
    allp = [p for poly in polys for p in poly]
    if box is None:
        xs = [p[0] for p in allp]
        ys = [p[1] for p in allp]
        box = (min(xs), min(ys), max(xs), max(ys))
    cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
    R = math.hypot(box[2] - box[0], box[3] - box[1]) / 2 + 1
    a = math.radians(ang)
    d = (math.cos(a), math.sin(a))
    nrm = (-d[1], d[0])
    segs = []
    k = -R
    while k <= R:
        o = k + rnd.uniform(-jitter, jitter) * spacing
        p = (cx + nrm[0] * o - d[0] * R, cy + nrm[1] * o - d[1] * R)
        q = (cx + nrm[0] * o + d[0] * R, cy + nrm[1] * o + d[1] * R)
        for s in clip_segment(p, q, polys):
            m = lp(s[0], s[1], 0.5)
            if keep is None or keep(m):
                segs.append(s)
        k += spacing
    return segs


# ------------------------------------------------------------------ cheap rings
# nanosvg fills every row of a shape from its leftmost to its rightmost edge, so a
# frame or a shadow drawn as one closed ring costs as much as filling the whole card.
# Rings are therefore drawn as two C-shaped halves, left and right of a vertical cut:
# on each row a half only spans its own side.
def _half_chain(pts, c, left):
    """the open chain of a closed outline on one side of x = c, from its upper to its
    lower crossing of the cut"""
    def keep(p):
        return p[0] <= c if left else p[0] >= c
    out, cut = [], []
    n = len(pts)
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        if keep(p):
            out.append(p)
            cut.append(False)
        if keep(p) != keep(q):
            t = (c - p[0]) / (q[0] - p[0])
            out.append((c, p[1] + (q[1] - p[1]) * t))
            cut.append(True)
    m = len(out)
    k = next(i for i in range(m) if cut[i] and cut[(i + 1) % m])
    chain = out[k + 1:] + out[:k + 1]
    if chain[0][1] > chain[-1][1]:
        chain.reverse()
    return chain


def clip_convex(pts, clip):
    """the part of polygon pts inside the convex polygon clip (Sutherland-Hodgman)"""
    clip = orient(clip)
    out = list(pts)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]

        def side(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            sp, sq = side(p), side(q)
            if sp >= 0:
                out.append(p)
            if (sp >= 0) != (sq >= 0):
                t = sp / (sp - sq)
                out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
        if not out:
            break
    return out


def ring_halves(outer, inner, overlap=0.0, c=None):
    """the ring between two closed outlines (inner inside outer) as two simple polygons,
    cut at x = c (default: the middle of outer); overlap widens each half past the cut,
    for opaque rings, so no hairline seam shows"""
    xs = [p[0] for p in outer]
    if c is None:
        c = (min(xs) + max(xs)) / 2
    c += 1e-4   # never exactly through a vertex
    bad = [p for p in inner if not _inside(p, outer)]
    assert not bad, 'ring: inner outline pokes out of the outer one at %s' % (bad[:2],)
    halves = []
    for left, cc in ((True, c + overlap / 2), (False, c - overlap / 2)):
        o = _half_chain(outer, cc, left)
        i = _half_chain(inner, cc, left)
        halves.append(o + i[::-1])
    return halves


def rrect_ring(x, y, w, h, r, sw):
    """outer and inner outline of a stroke of width sw along a (rounded) rectangle"""
    d = sw / 2

    def rr(x0, y0, w0, h0, r0):
        if r0 <= 0.05:
            return [(x0, y0), (x0 + w0, y0), (x0 + w0, y0 + h0), (x0, y0 + h0)]
        return rrect_pts(x0, y0, w0, h0, r0, max(4, min(12, int(r0 * 0.9))))
    return (rr(x - d, y - d, w + sw, h + sw, r + d if r > 0 else 0),
            rr(x + d, y + d, w - sw, h - sw, r - d))


def strips(polys, width):
    """group small sub-shapes (fibres, spots, hatch strokes) by vertical strips of the
    given width, so each group's rows stay short"""
    groups = {}
    for p in polys:
        xs = [q[0] for q in p]
        groups.setdefault(int(((min(xs) + max(xs)) / 2) // width), []).append(p)
    return [groups[k] for k in sorted(groups)]


# ------------------------------------------------------------------ document
class Svg:
    def __init__(self, w, h, prec=1, split_frames=True):
        self.w, self.h, self.prec = w, h, prec
        self.split_frames = split_frames
        self.defs = []
        self.body = []
        self._gid = 0
        self._grads = {}
        self._stack = []

    # numbers
    def f(self, v):
        s = ('%.' + str(self.prec) + 'f') % v
        if '.' in s:
            s = s.rstrip('0').rstrip('.')
        return '0' if s in ('-0', '') else s

    def _nums(self, vals):
        out = ''
        for v in vals:
            t = self.f(v)
            if t.startswith('0.'):
                t = t[1:]
            elif t.startswith('-0.'):
                t = '-' + t[2:]
            out += t if (not out or t[0] == '-') else ' ' + t
        return out

    def d_poly(self, pts, closed=True):
        """compact path data: absolute first point, then relative steps taken between
        rounded absolute points (so rounding never drifts)"""
        if not pts:
            return ''
        q = 10 ** self.prec
        r = [(round(x * q) / q, round(y * q) / q) for x, y in pts]
        s = 'M' + self._nums(r[0])
        if len(r) == 2 and not closed and (r[0][0] == r[1][0] or r[0][1] == r[1][1]):
            if r[0][1] == r[1][1]:
                return s + 'h' + self._nums([r[1][0] - r[0][0]])
            return s + 'v' + self._nums([r[1][1] - r[0][1]])
        if len(r) > 1:
            steps = []
            for (x0, y0), (x1, y1) in zip(r, r[1:]):
                steps += [x1 - x0, y1 - y0]
            s += 'l' + self._nums(steps)
        return s + ('z' if closed else '')

    def d_polys(self, polys, closed=True):
        return ''.join(self.d_poly(p, closed) for p in polys)

    def d_segs(self, segs):
        return ''.join(self.d_poly([a, b], False) for a, b in segs)

    # elements
    def _attrs(self, kw):
        out = []
        for k, v in kw.items():
            if v is None:
                continue
            k = k.rstrip('_').replace('_', '-')
            if isinstance(v, float):
                v = self.f(v)
            out.append('%s="%s"' % (k, v))
        return ' '.join(out)

    def el(self, tag, **kw):
        self.body.append('<%s %s/>' % (tag, self._attrs(kw)))

    def path(self, d, fill=None, stroke=None, sw=None, **kw):
        if not d:
            return
        if fill is None:
            fill = 'none'
        kw2 = dict(d=d, fill=fill)
        if stroke:
            kw2['stroke'] = stroke
            if sw is not None:
                kw2['stroke_width'] = float(sw)
        kw2.update(kw)
        self.el('path', **kw2)

    def poly(self, pts, fill=None, stroke=None, sw=None, **kw):
        self.path(self.d_poly(pts), fill, stroke, sw, **kw)

    def polys(self, polys, fill=None, stroke=None, sw=None, **kw):
        self.path(self.d_polys(polys), fill, stroke, sw, **kw)

    def line(self, pts, stroke, sw, cap='round', join='round', **kw):
        self.path(self.d_poly(pts, False), 'none', stroke, sw, stroke_linecap=cap, stroke_linejoin=join, **kw)

    def segs(self, segs, stroke, sw, cap='round', **kw):
        self.path(self.d_segs(segs), 'none', stroke, sw, stroke_linecap=cap, **kw)

    # Large stroked rectangles, circles and ellipses are written as their fill plus their
    # stroke in two halves (see rect_frame): the same picture, far cheaper to rasterize.
    FRAME_MIN = 30      # frames narrower than this (room units), or than a fifth of the
                        # picture, stay plain strokes: cheap enough, and shorter to write

    def _frame_worth(self, w):
        return max(self.w, self.h) >= 100 and w >= max(self.FRAME_MIN, 0.2 * self.w)

    def _split_stroke(self, kw):
        """pops the stroke attributes: (colour, width, opacity) or None"""
        col = kw.pop('stroke', None)
        sw = kw.pop('stroke_width', None)
        op = kw.pop('stroke_opacity', None)
        if not col or col == 'none' or not sw:
            return None
        op = 1.0 if op is None else float(self.f(op))
        return col, float(self.f(sw)), op

    def rect(self, x, y, w, h, fill, rx=None, **kw):
        if self.split_frames and kw.get('stroke') and self._frame_worth(w) and h >= self.FRAME_MIN \
                and 'opacity' not in kw:
            st = self._split_stroke(kw)
            if fill and fill != 'none':
                self.el('rect', x=float(x), y=float(y), width=float(w), height=float(h),
                        rx=None if rx is None else float(rx), fill=fill, **kw)
            if st:
                r = min(float(self.f(rx)) if rx else 0.0, w / 2, h / 2)
                self.rect_frame(*(float(self.f(v)) for v in (x, y, w, h)), st[0], st[1], rx=r, op=st[2])
            return
        self.el('rect', x=float(x), y=float(y), width=float(w), height=float(h),
                rx=None if rx is None else float(rx), fill=fill, **kw)

    def circle(self, cx, cy, r, fill='none', stroke=None, sw=None, **kw):
        self.ellipse(cx, cy, r, None, fill, stroke, sw, **kw)

    def ellipse(self, cx, cy, rx, ry, fill='none', stroke=None, sw=None, **kw):
        kw2 = dict(kw, stroke=stroke, stroke_width=kw.get('stroke_width', None if sw is None else float(sw)))
        circ = ry is None
        if self.split_frames and stroke and self._frame_worth(2 * max(rx, ry or rx)) and 'opacity' not in kw:
            st = self._split_stroke(kw2)
            if fill and fill != 'none':
                self._ellipse_el(cx, cy, rx, ry, fill, kw2)
            if st:
                self.ellipse_frame(float(self.f(cx)), float(self.f(cy)), float(self.f(rx)),
                                   float(self.f(rx if circ else ry)), st[0], st[1], op=st[2])
            return
        self._ellipse_el(cx, cy, rx, ry, fill, kw2)

    def _ellipse_el(self, cx, cy, rx, ry, fill, kw):
        if ry is None:
            self.el('circle', cx=float(cx), cy=float(cy), r=float(rx), fill=fill, **kw)
        else:
            self.el('ellipse', cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **kw)

    # rings (filled) and frames (stroked), each drawn as two halves: see ring_halves
    def ring(self, outer, inner, fill, op=1.0, c=None, **kw):
        """the area between two closed outlines; opaque halves overlap a little so
        their cut never shows"""
        ops = None if op is None or float(self.f(op)) >= 1 else self.f(op)
        keep = self.prec
        xs, ys = [p[0] for p in outer], [p[1] for p in outer]
        if max(max(xs) - min(xs), max(ys) - min(ys)) < 150:
            self.prec = max(self.prec, 2)   # small rings: thin rules keep an even width
        for half in ring_halves(outer, inner, 1.5 if ops is None else 0.0, c):
            self.path(self.d_poly(half), fill, fill_opacity=ops, **kw)
        self.prec = keep

    # A closed stroke is written as two open strokes, its left and its right half, cut
    # at the middle of its top and bottom; opaque halves run a little past the cut.
    def _halves(self, d_left, d_right, col, sw, op, **kw):
        ops = None if op is None or float(self.f(op)) >= 1 else self.f(op)
        for d in (d_left, d_right):
            self.path(d, 'none', col, float(self.f(sw)), stroke_opacity=ops, **kw)

    def rect_frame(self, x, y, w, h, col, sw, rx=0.0, op=1.0):
        f = self.f
        r = min(rx or 0.0, w / 2, h / 2)
        ov = 0.75 if float(self.f(op)) >= 1 else 0.0
        c = x + w / 2
        out = []
        for s in (1, -1):       # left half, then right half
            xe = x if s == 1 else x + w
            m = c + s * ov
            if r > 0:
                a = 'A%s %s 0 0 %d ' % (f(r), f(r), 0 if s == 1 else 1)
                out.append('M%s %sH%s%s%s %sV%s%s%s %sH%s' % (
                    f(m), f(y), f(xe + s * r), a, f(xe), f(y + r), f(y + h - r), a, f(xe + s * r), f(y + h), f(m)))
            else:
                out.append('M%s %sH%sV%sH%s' % (f(m), f(y), f(xe), f(y + h), f(m)))
        self._halves(out[0], out[1], col, sw, op)

    def ellipse_frame(self, cx, cy, rx, ry, col, sw, op=1.0):
        f = self.f
        ov = 0.75 if float(self.f(op)) >= 1 else 0.0
        out = []
        for s in (1, -1):
            # a half ellipse round the left (s=1) or the right side, its ends run on a
            # little along the (level) tangent at the top and the bottom
            ext = 'H%s' % f(cx) if ov else ''
            m = f(cx + s * ov)
            out.append('M%s %s%sA%s %s 0 0 %d %s %s%s' % (m if ov else f(cx), f(cy - ry), ext, f(rx), f(ry),
                                                        0 if s == 1 else 1, f(cx), f(cy + ry),
                                                        'H' + m if ov else ''))
        self._halves(out[0], out[1], col, sw, op)

    def poly_frame(self, pts, col, sw, op=1.0, **kw):
        """the stroke of a closed outline whose top and bottom each cross its middle once"""
        xs = [p[0] for p in pts]
        c = (min(xs) + max(xs)) / 2 + 1e-4
        ov = 0.75 if float(self.f(op)) >= 1 else 0.0
        left = _half_chain(pts, c + ov, True)
        right = _half_chain(pts, c - ov, False)
        self._halves(self.d_poly(left, False), self.d_poly(right, False), col, sw, op, **kw)

    def group(self, transform):
        self.body.append('<g transform="%s">' % transform)

    def end(self):
        self.body.append('</g>')

    # gradients (always absolute coordinates)
    def _stops(self, stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else None
            s = '<stop offset="%s" stop-color="%s"' % (self.f(off) if self.prec < 2 else ('%.3g' % off), col)
            if op is not None and op < 1:
                s += ' stop-opacity="%s"' % ('%.3g' % op)
            out.append(s + '/>')
        return ''.join(out)

    def _grad(self, fmt, *vals):
        """a gradient definition; an identical one already defined is reused"""
        key = fmt % (('%s',) + vals)
        if key not in self._grads:
            self._gid += 1
            self._grads[key] = 'g%d' % self._gid
            self.defs.append(key % self._grads[key])
        return 'url(#%s)' % self._grads[key]

    def lin(self, x1, y1, x2, y2, stops):
        f = self.f
        return self._grad('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>',
                          f(x1), f(y1), f(x2), f(y2), self._stops(stops))

    def rad(self, cx, cy, r, stops, fx=None, fy=None):
        f = self.f
        foc = ''
        if fx is not None:
            foc = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        return self._grad('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>',
                          f(cx), f(cy), f(r), foc, self._stops(stops))

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        defs = '<defs>' + ''.join(self.defs) + '</defs>' if self.defs else ''
        return head + '\n' + defs + ('\n' if defs else '') + '\n'.join(self.body) + '\n</svg>\n'

    def save(self, path):
        with open(path, 'w', encoding='utf-8') as fh:
            fh.write(self.text())


# ------------------------------------------------------------------ shared motifs
def soft_shadow(svg, pts_fn, steps=4, dy=3.0, spread=1.5, op=0.07, col=INK, hole=None):
    """a soft drop shadow from growing copies of an outline; pts_fn(grow) -> polygon.
    hole: an outline the (opaque) card drawn on top will cover; the copies are then
    drawn as rings around it, which is much cheaper to rasterize for a large card."""
    for i in range(steps):
        g = spread * (steps - i)
        pts = tr(pts_fn(g), 0, dy)
        if hole is None:
            svg.poly(pts, fill=col, fill_opacity=op)
        else:
            svg.ring(pts, hole, col, op)


def dashes(pts, dash, gap, closed=True, phase=0.0):
    """split a polyline into dash segments (each a short polyline)"""
    if closed:
        pts = list(pts) + [pts[0]]
    out, cur = [], []
    pos = -phase
    on = True
    left = dash
    for a, b in zip(pts, pts[1:]):
        seg = math.hypot(b[0] - a[0], b[1] - a[1])
        t = 0.0
        while seg - t > 1e-9:
            step = min(left, seg - t)
            p0 = lp(a, b, t / seg)
            p1 = lp(a, b, (t + step) / seg)
            if on:
                if not cur:
                    cur = [p0]
                cur.append(p1)
            t += step
            left -= step
            if left <= 1e-9:
                if on and cur:
                    out.append(cur)
                cur = []
                on = not on
                left = dash if on else gap
    if cur:
        out.append(cur)
    return out


def nib_outline(pts, w, h=1.0, ang=0.0):
    """outline of a broad-nib stroke (a w x h rectangular nib turned by ang degrees) along
    pts, as one polygon per side: an open stroke gives one polygon (counter-clockwise), a
    closed one (first point == last) gives an outer ring (ccw) and its hole (cw)."""
    a = math.radians(ang)
    c, s = math.cos(a), math.sin(a)
    corners = [(dx * c - dy * s, dx * s + dy * c) for dx, dy in
               ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2))]
    closed = len(pts) > 2 and math.hypot(pts[0][0] - pts[-1][0], pts[0][1] - pts[-1][1]) < 1e-6
    if closed:
        pts = pts[:-1]
    n = len(pts)

    def tangent(i):
        if closed:
            p0, p1 = pts[(i - 1) % n], pts[(i + 1) % n]
        else:
            p0, p1 = pts[max(0, i - 1)], pts[min(n - 1, i + 1)]
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        ln = math.hypot(dx, dy) or 1
        return dx / ln, dy / ln

    def pick(nx, ny):
        return max(range(4), key=lambda k: corners[k][0] * nx + corners[k][1] * ny)

    left, right = [], []
    prev_l = prev_r = None
    for i in range(n):
        tx, ty = tangent(i)
        kl, kr = pick(-ty, tx), pick(ty, -tx)
        p = pts[i]
        if prev_l is not None and kl != prev_l:
            left.append((p[0] + corners[prev_l][0], p[1] + corners[prev_l][1]))
        if prev_r is not None and kr != prev_r:
            right.append((p[0] + corners[prev_r][0], p[1] + corners[prev_r][1]))
        left.append((p[0] + corners[kl][0], p[1] + corners[kl][1]))
        right.append((p[0] + corners[kr][0], p[1] + corners[kr][1]))
        prev_l, prev_r = kl, kr
    if closed:
        loops = sorted([left, right], key=lambda l: abs(area(l)), reverse=True)
        return [orient(loops[0], True), orient(loops[1], False)]
    # caps: the nib corner ahead at the end, the one behind at the start
    tx, ty = tangent(n - 1)
    front = pick(tx, ty)
    tx0, ty0 = tangent(0)
    back = pick(-tx0, -ty0)
    pe, ps = pts[-1], pts[0]
    poly = (left + [(pe[0] + corners[front][0], pe[1] + corners[front][1])] + right[::-1] +
            [(ps[0] + corners[back][0], ps[1] + corners[back][1])])
    return [orient(poly)]


def catmull(pts, n=6, closed=False):
    """a smooth curve through pts (Catmull-Rom)"""
    P = list(pts)
    if closed:
        P = [P[-1]] + P + [P[0], P[1]]
    else:
        P = [P[0]] + P + [P[-1]]
    out = []
    for i in range(1, len(P) - 2):
        p0, p1, p2, p3 = P[i - 1], P[i], P[i + 1], P[i + 2]
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)))
    if not closed:
        out.append(P[-2])
    return out
