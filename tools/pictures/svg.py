"""Tiny SVG canvas used by the picture layers.

Only features that QtSvg 6.4 draws faithfully are produced: shapes, paths,
groups with transforms, linear gradients and radial gradients with an
explicit r. No filters, masks, clip paths or symbols.
"""

OL = "#4b3340"  # soft plum outline used everywhere
SW = 1.5  # outline width in picture pixels


def f(v):
    """Short number formatting for coordinates."""
    if isinstance(v, str):
        return v
    r = round(float(v), 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v)))
    return " ".join(out)


class Pic:
    """One picture under construction."""

    def __init__(self, name, w, h):
        self.name = name
        self.w = w
        self.h = h
        self.defs = []
        self.def_ids = set()
        self.body = []
        self.frame = 1
        self.shirt = "#72c2ec"  # the pet's shirt; layers may change it

    # -- definitions -------------------------------------------------------
    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        if gid not in self.def_ids:
            self.def_ids.add(gid)
            s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
                f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
                for o, c, a in [(t + (None,))[:3] for t in stops])
            self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                             % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5):
        if gid not in self.def_ids:
            self.def_ids.add(gid)
            s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
                f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
                for o, c, a in [(t + (None,))[:3] for t in stops])
            self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                             % (gid, f(cx), f(cy), f(r), s))
        return "url(#%s)" % gid

    # -- drawing -----------------------------------------------------------
    def add(self, s):
        self.body.append(s)

    def open(self, transform=None, opacity=None):
        self.body.append("<g %s>" % attrs(transform=transform, opacity=opacity))

    def close(self):
        self.body.append("</g>")

    def _paint(self, fill, stroke, sw, extra):
        kw = {"fill": fill if fill is not None else "none"}
        if stroke:
            kw["stroke"] = stroke
            kw["stroke_width"] = sw if sw is not None else SW
            kw["stroke_linejoin"] = "round"
            kw["stroke_linecap"] = "round"
        kw.update(extra)
        return attrs(**kw)

    def rect(self, x, y, w, h, fill=None, stroke=None, sw=None, rx=None, **extra):
        self.add('<rect %s %s/>' % (attrs(x=x, y=y, width=w, height=h, rx=rx, ry=rx),
                                    self._paint(fill, stroke, sw, extra)))

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=None, **extra):
        self.add('<circle %s %s/>' % (attrs(cx=cx, cy=cy, r=r), self._paint(fill, stroke, sw, extra)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=None, **extra):
        self.add('<ellipse %s %s/>' % (attrs(cx=cx, cy=cy, rx=rx, ry=ry),
                                       self._paint(fill, stroke, sw, extra)))

    def path(self, d, fill=None, stroke=None, sw=None, **extra):
        self.add('<path d="%s" %s/>' % (d, self._paint(fill, stroke, sw, extra)))

    def line(self, x1, y1, x2, y2, stroke=OL, sw=None, **extra):
        self.add('<line %s %s/>' % (attrs(x1=x1, y1=y1, x2=x2, y2=y2),
                                    self._paint(None, stroke, sw, extra)))

    def poly(self, pts, fill=None, stroke=None, sw=None, **extra):
        ps = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        self.add('<polygon points="%s" %s/>' % (ps, self._paint(fill, stroke, sw, extra)))

    def polyline(self, pts, stroke=OL, sw=None, **extra):
        ps = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        self.add('<polyline points="%s" %s/>' % (ps, self._paint(None, stroke, sw, extra)))

    # -- output ------------------------------------------------------------
    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%d" height="%d" viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h))
        parts = [head, "<title>%s</title>" % self.name]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"


LAYERS = {}


def layer(fn):
    """Register a drawing function under its own name for the picture table."""
    LAYERS[fn.__name__] = fn
    return fn
