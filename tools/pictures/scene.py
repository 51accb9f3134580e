"""Shared scenery layers: skies, ground, the pet's room, his house, outdoors."""

from svg import OL, SW, f, layer
import pet as P

SOFT = "#8fb3d1"  # outline for clouds and far things

TIMES = ("day", "night", "rain")


def sky_gradient(p, t, y0=0, y1=None):
    y1 = p.h if y1 is None else y1
    if t == "day":
        g = p.linear("skyday", [(0, "#7ccaf5"), (1, "#d8f2ff")], 0, 0, 0, 1)
    elif t == "night":
        g = p.linear("skynight", [(0, "#1d2657"), (1, "#40519a")], 0, 0, 0, 1)
    elif t == "rain":
        g = p.linear("skyrain", [(0, "#7e8aa3"), (1, "#bcc5d3")], 0, 0, 0, 1)
    elif t == "dusk":
        g = p.linear("skydusk", [(0, "#ff7a59"), (1, "#ffd08a")], 0, 0, 0, 1)
    elif t == "red":
        g = p.linear("skyred", [(0, "#5a1f3c"), (1, "#d8503f")], 0, 0, 0, 1)
    else:
        raise ValueError(t)
    p.rect(0, y0, p.w, y1 - y0, fill=g)


def cloud(p, x, y, s=1.0, fill="#ffffff", stroke=SOFT):
    d = ("M%s,%s " % (f(x - 9 * s), f(y + 3 * s)) +
         "C%s,%s %s,%s %s,%s " % (f(x - 12 * s), f(y + 3 * s), f(x - 12 * s), f(y - 3 * s), f(x - 7 * s), f(y - 2.5 * s)) +
         "C%s,%s %s,%s %s,%s " % (f(x - 6 * s), f(y - 8 * s), f(x + 2 * s), f(y - 9 * s), f(x + 3 * s), f(y - 3.5 * s)) +
         "C%s,%s %s,%s %s,%s Z" % (f(x + 10 * s), f(y - 5 * s), f(x + 12 * s), f(y + 3 * s), f(x + 8 * s), f(y + 3 * s)))
    p.path(d, fill=fill, stroke=stroke, sw=1.2)


def sparkle(p, x, y, r=2.0, fill="#fff6b0", stroke=None, sw=0.8):
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(x), f(y - r), f(x + r * 0.22), f(y - r * 0.22), f(x + r), f(y),
        f(x + r * 0.22), f(y + r * 0.22), f(x), f(y + r),
        f(x - r * 0.22), f(y + r * 0.22), f(x - r), f(y),
        f(x - r * 0.22), f(y - r * 0.22), f(x), f(y - r))
    p.path(d, fill=fill, stroke=stroke, sw=sw)


def star5(p, x, y, r, fill="#ffe066", stroke=OL, sw=1.0, rot=0):
    import math
    pts = []
    for i in range(10):
        a = math.radians(rot - 90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.48
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    p.poly(pts, fill=fill, stroke=stroke, sw=sw)


def moon(p, x, y, r=5.0):
    """Crescent: the outer circle less a circle shifted up-right."""
    import math
    d, r2 = r * 0.55, r * 0.85
    cx2, cy2 = x + d * 0.8, y - d * 0.6
    dd = math.hypot(cx2 - x, cy2 - y)
    a = (r * r - r2 * r2 + dd * dd) / (2 * dd)
    hh = math.sqrt(max(r * r - a * a, 0))
    ux, uy = (cx2 - x) / dd, (cy2 - y) / dd
    mx, my = x + a * ux, y + a * uy
    p1 = (mx - hh * uy, my + hh * ux)
    p2 = (mx + hh * uy, my - hh * ux)
    p.path("M%s,%s A%s,%s 0 1,1 %s,%s A%s,%s 0 0,0 %s,%s Z" % (
        f(p1[0]), f(p1[1]), f(r), f(r), f(p2[0]), f(p2[1]), f(r2), f(r2), f(p1[0]), f(p1[1])),
        fill="#ffe98a", stroke="#c9a43e", sw=1.0)


def sun(p, x, y, r=5.0):
    import math
    for i in range(8):
        a = math.radians(i * 45 + 22)
        p.line(x + (r + 1.5) * math.cos(a), y + (r + 1.5) * math.sin(a),
               x + (r + 3.5) * math.cos(a), y + (r + 3.5) * math.sin(a), stroke="#ffb93c", sw=1.3)
    p.circle(x, y, r, fill="#ffd84a", stroke="#e99a2c", sw=1.1)


def rain_streaks(p, frame, x0=0, y0=0, x1=None, y1=None, color="#eef4ff", dens=1.0, sw=1.0):
    x1 = p.w if x1 is None else x1
    y1 = p.h if y1 is None else y1
    off = 0 if frame == 1 else 5
    step = 7 / dens
    y = y0 - 12 + off
    row = 0
    while y < y1:
        x = x0 + (row % 3) * step / 3 - 2
        while x < x1:
            ya, yb = max(y, y0), min(y + 5, y1)
            if yb > ya:
                p.line(x, ya, x - (yb - ya) * 0.3, yb, stroke=color, sw=sw, opacity=0.85)
            x += step
        y += 10
        row += 1


def sky_features(p, t, frame=1, x0=0, y0=0, w=None, h=None, sun_at=None):
    """Sun/cloud, moon/stars or rain clouds inside the given box."""
    w = p.w if w is None else w
    h = p.h if h is None else h
    if t == "day":
        if sun_at:
            sun(p, *sun_at)
        cloud(p, x0 + w * 0.35, y0 + h * 0.35, s=w / 48.0)
    elif t == "night":
        moon(p, x0 + w * 0.17, y0 + h * 0.3, r=max(3.0, w / 11.0))
        for fx, fy, r in ((0.42, 0.2, 1.6), (0.6, 0.1, 1.2), (0.3, 0.62, 1.0), (0.9, 0.12, 1.4), (0.75, 0.5, 1.0)):
            sparkle(p, x0 + w * fx, y0 + h * fy, r=r * max(1.0, w / 30.0))
    elif t == "rain":
        cloud(p, x0 + w * 0.3, y0 + h * 0.22, s=w / 40.0, fill="#9aa3b5", stroke="#6f7890")
        cloud(p, x0 + w * 0.8, y0 + h * 0.3, s=w / 55.0, fill="#a9b1c1", stroke="#6f7890")
        rain_streaks(p, frame, x0, y0, x0 + w, y0 + h)


GRASS = {"day": ("#93d977", "#6bb45a"), "night": ("#4e7f73", "#3d6660"),
         "rain": ("#82b276", "#628f5e"), "dusk": ("#8cbf66", "#6a9a4e"), "red": ("#6a4a3a", "#4a3028")}


def ground(p, t, y=46, hill=True):
    g, d = GRASS[t]
    w = p.w
    if hill:
        p.path("M-2,%s C%s,%s %s,%s %s,%s L%s,%s L-2,%s Z" % (
            f(y + 2), f(w * 0.3), f(y - 3), f(w * 0.7), f(y - 2), f(w + 2), f(y + 1),
            f(w + 2), f(p.h + 2), f(p.h + 2)), fill=g, stroke=OL, sw=SW)
    else:
        p.rect(-2, y, w + 4, p.h - y + 2, fill=g, stroke=OL, sw=SW)
    # tufts
    for i in range(int(w / 16) + 1):
        x = 6 + i * 16 + (i % 2) * 3
        yy = y + 7 + (i % 3) * 4
        if yy < p.h - 2:
            p.path("M%s,%s l1.4,-2.6 l1.2,2.4 l1.4,-3 l1,3.2" % (f(x), f(yy)), stroke=d, sw=1.0)


@layer
def sky(p, t="day", sunx=None):
    sky_gradient(p, t)
    if sunx is not None and t == "day":
        sun(p, float(sunx), 10, 5)
    sky_features(p, t, p.frame, 0, 0, p.w, p.h * 0.7)


@layer
def grass(p, t="day", y=46, flat=0):
    ground(p, t, y, hill=not flat)


# -- the pet's room ------------------------------------------------------------

ROOM = {
    "day": dict(wall="#fff1d6", dot="#ffdcae", floor="#f3c18f", board="#d99d69", rug="#ffb8c6"),
    "night": dict(wall="#c9b5e0", dot="#b49dd0", floor="#b98f86", board="#97707a", rug="#d98ea8"),
    "rain": dict(wall="#ece4d6", dot="#d9cdb8", floor="#d8b28e", board="#b98f6a", rug="#e8aab7"),
}


def window_view(p, t, x, y, w, h, frame):
    sky_gradient_box(p, t, x, y, w, h)
    if t == "day":
        sun(p, x + w - 5, y + 5, 2.8)
        cloud(p, x + w * 0.4, y + h * 0.62, s=w / 34.0)
    elif t == "night":
        moon(p, x + w * 0.68, y + h * 0.34, r=3.4)
        sparkle(p, x + w * 0.22, y + h * 0.28, 1.5)
        sparkle(p, x + w * 0.35, y + h * 0.72, 1.2)
    else:
        cloud(p, x + w * 0.45, y + h * 0.28, s=w / 30.0, fill="#8a93a8", stroke="#5f6880")
        rain_streaks(p, frame, x + 1, y + h * 0.4, x + w - 1, y + h - 1, dens=2.2, sw=1.3, color="#ffffff")


def sky_gradient_box(p, t, x, y, w, h):
    ids = {"day": ("skyday", "#7ccaf5", "#d8f2ff"), "night": ("skynight", "#1d2657", "#40519a"),
           "rain": ("skyrainw", "#5f6a85", "#8d98ad")}
    gid, a, b = ids[t]
    g = p.linear(gid, [(0, a), (1, b)], 0, 0, 0, 1)
    p.rect(x, y, w, h, fill=g)


@layer
def room(p, t="day"):
    c = ROOM[t]
    p.rect(0, 0, p.w, p.h, fill=c["wall"])
    for yy in range(5, 46, 10):
        for xx in range(4 + (yy // 10 % 2) * 5, p.w, 10):
            p.circle(xx, yy, 1.1, fill=c["dot"])
    # window with curtains
    wx, wy, ww, wh = 4, 6, 19, 19
    window_view(p, t, wx, wy, ww, wh, p.frame)
    p.rect(wx, wy, ww, wh, fill=None, stroke=OL, sw=SW, rx=1.5)
    p.line(wx + ww / 2, wy, wx + ww / 2, wy + wh, stroke="#ffffff", sw=1.6)
    p.line(wx, wy + wh / 2, wx + ww, wy + wh / 2, stroke="#ffffff", sw=1.6)
    p.rect(wx, wy, ww, wh, fill=None, stroke=OL, sw=SW, rx=1.5)
    cur = "#ff9fb2" if t != "night" else "#d27c9b"
    p.path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f(wx - 2), f(wy - 2), f(wx + 4), f(wy - 1), f(wx + 5), f(wy - 2),
        f(wx + 1.5), f(wy + wh + 2), f(wx - 0.5), f(wy + wh + 3), f(wx - 2), f(wy + wh + 2)),
        fill=cur, stroke=OL, sw=1.2)
    p.path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f(wx + ww + 2), f(wy - 2), f(wx + ww - 4), f(wy - 1), f(wx + ww - 5), f(wy - 2),
        f(wx + ww - 1.5), f(wy + wh + 2), f(wx + ww + 0.5), f(wy + wh + 3), f(wx + ww + 2), f(wy + wh + 2)),
        fill=cur, stroke=OL, sw=1.2)
    p.rect(wx - 3, wy - 3.5, ww + 6, 2.2, fill="#c98a5e", stroke=OL, sw=1.0, rx=1)
    # wall clock (day, rain) or lamp glow (night)
    if t == "night":
        g = p.radial("lampglow", [(0, "#fff3b0", 0.9), (1, "#fff3b0", 0)], r=0.5)
        p.circle(54, 12, 14, fill=g)
        p.path("M50,4 L58,4 L60,10 L48,10 Z", fill="#ffe07a", stroke=OL, sw=1.2)
        p.line(54, 0, 54, 4, stroke=OL, sw=1.2)
    else:
        p.circle(54, 12, 6, fill="#ffffff", stroke=OL, sw=1.3)
        p.line(54, 12, 54, 8.4, stroke=OL, sw=1.2)
        p.line(54, 12, 56.6, 12, stroke=OL, sw=1.2)
        p.circle(54, 5.2, 1.2, fill="#ef6f5e", stroke=OL, sw=0.8)
    # floor
    p.rect(-1, 46, p.w + 2, p.h - 45, fill=c["floor"], stroke=OL, sw=SW)
    for yy in (52, 58):
        p.line(0, yy, p.w, yy, stroke=c["board"], sw=0.8)
    p.ellipse(34, 58, 22, 4.5, fill=c["rug"], stroke=OL, sw=1.2)
    p.ellipse(34, 58, 16, 2.8, fill="none", stroke="#ffffff", sw=0.8, opacity=0.7)


# -- marks and little effects ----------------------------------------------------

@layer
def sweat(p, x, y, s=1.0):
    x, y, s = float(x), float(y), float(s)
    p.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(x), f(y - 3 * s), f(x + 2.2 * s), f(y + 0.4 * s), f(x), f(y + 1.2 * s),
        f(x - 2.2 * s), f(y + 0.4 * s), f(x), f(y - 3 * s)),
        fill="#a9e2ff", stroke="#3f8fc8", sw=0.9)


@layer
def anger(p, x, y, s=1.0):
    x, y, s = float(x), float(y), float(s)
    for dx, dy, rot in ((-1, -1, 0), (1, -1, 90), (1, 1, 180), (-1, 1, 270)):
        p.open("translate(%s,%s) rotate(%d)" % (f(x + dx * 1.4 * s), f(y + dy * 1.4 * s), rot))
        p.path("M%s,0 Q%s,%s 0,%s" % (f(-2.4 * s), f(-0.6 * s), f(-0.6 * s), f(-2.4 * s)),
               stroke="#e8364f", sw=1.5)
        p.close()


@layer
def bang(p, x, y, s=1.0, color="#ef5f55"):
    """Exclamation mark."""
    x, y, s = float(x), float(y), float(s)
    p.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        f(x - 1.6 * s), f(y - 6 * s), f(x + 1.6 * s), f(y - 6 * s), f(x + 0.7 * s), f(y + 1 * s), f(x - 0.7 * s), f(y + 1 * s)),
        fill=color, stroke=OL, sw=1.0)
    p.circle(x, y + 3.2 * s, 1.3 * s, fill=color, stroke=OL, sw=1.0)


@layer
def question(p, x, y, s=1.0, color="#5a8fe0"):
    x, y, s = float(x), float(y), float(s)
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
        f(x - 2.6 * s), f(y - 3.4 * s), f(x - 2.4 * s), f(y - 7 * s), f(x + 3.2 * s), f(y - 7 * s),
        f(x + 2.8 * s), f(y - 3.6 * s), f(x + 2.6 * s), f(y - 1.8 * s), f(x), f(y - 1.8 * s), f(x), f(y + 0.8 * s))
    p.path(d, stroke=OL, sw=3.4 * s)
    p.path(d, stroke=color, sw=1.8 * s)
    p.circle(x, y + 3.4 * s, 1.35 * s, fill=color, stroke=OL, sw=0.9)


@layer
def zzz(p, x, y, frame=None, s=1.0, color="#5b6fd6"):
    frame = p.frame if frame is None else int(frame)
    x, y, s = float(x), float(y), float(s)
    pos = [(0, 0, 1.0), (5, -6, 1.3), (11, -13, 1.6)] if frame == 1 else [(2, -3, 1.1), (7, -10, 1.4), (12, -17, 1.2)]
    for dx, dy, k in pos:
        k *= s
        xx, yy = x + dx * s, y + dy * s
        d = "M%s,%s L%s,%s L%s,%s L%s,%s" % (
            f(xx - 1.8 * k), f(yy - 1.8 * k), f(xx + 1.8 * k), f(yy - 1.8 * k),
            f(xx - 1.8 * k), f(yy + 1.8 * k), f(xx + 1.8 * k), f(yy + 1.8 * k))
        p.path(d, stroke="#ffffff", sw=2.6)
        p.path(d, stroke=color, sw=1.3)


@layer
def heart(p, x, y, s=1.0, color="#ff6f8f"):
    x, y, s = float(x), float(y), float(s)
    p.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(x), f(y + 3 * s), f(x - 5 * s), f(y - 0.5 * s), f(x - 2.5 * s), f(y - 4.5 * s), f(x), f(y - 2 * s),
        f(x + 2.5 * s), f(y - 4.5 * s), f(x + 5 * s), f(y - 0.5 * s), f(x), f(y + 3 * s)),
        fill=color, stroke=OL, sw=1.0)


@layer
def note(p, x, y, s=1.0, color="#7a5cd6"):
    x, y, s = float(x), float(y), float(s)
    p.line(x + 1.6 * s, y, x + 1.6 * s, y - 6 * s, stroke=color, sw=1.2)
    p.path("M%s,%s q%s,%s %s,%s" % (f(x + 1.6 * s), f(y - 6 * s), f(2 * s), f(0.5 * s), f(2.6 * s), f(2.6 * s)),
           stroke=color, sw=1.2)
    p.ellipse(x, y, 2 * s, 1.5 * s, fill=color)


@layer
def twinkles(p, spots="", color="#ffe066"):
    for spot in spots.split("/"):
        if not spot:
            continue
        x, y, r = (float(v) for v in spot.split("_"))
        sparkle(p, x, y, r, fill=color, stroke="#c9993a", sw=0.6)


# -- the pet as a table layer -------------------------------------------------------

HELD = {"bowl": P.held_bowl, "cards": P.held_cards, "map": P.held_map, "torch": P.held_torch}


@layer
def mofu(p, face="smile", pose="stand", x=33, y=58, s=1.0, flip=0, flame=0, rocket=1, bob=0,
         tilt=0, held=None, frame=None, shirt=P.SHIRT):
    fr = p.frame if frame is None else int(frame)
    P.mofu(p, float(x), float(y), float(s), face_kind=face, pose=pose, frame=fr, flip=bool(int(flip)),
           rocket_on=bool(int(rocket)), flame=bool(int(flame)), bob=float(bob), tilt=float(tilt),
           held=HELD.get(held), shirt=shirt)


@layer
def mofu_idle(p, t="day"):
    """Standing at home; frame 2 bobs down and blinks."""
    if p.frame == 1:
        P.mofu(p, 33, 58, 1.0, "smile", "stand", 1)
    else:
        P.mofu(p, 33, 58, 1.0, "blink", "stand", 1, bob=1.0)


# -- bed --------------------------------------------------------------------------

@layer
def bed(p, t="day"):
    frame = p.frame
    blanket = {"day": "#8fd0ff", "night": "#7f95e0", "rain": "#9cc6e6"}[t]
    # rocket leaning against the wall, off his back for the night
    p.open("translate(55,40) scale(0.85)")
    P.rocket(p, SW / 0.85, x=0, y=0, rot=-6)
    p.close()
    # headboard
    p.rect(2, 28, 8, 27, fill="#d9965f", stroke=OL, sw=SW, rx=3)
    p.circle(6, 32, 1.4, fill="#ffe07a", stroke=OL, sw=0.8)
    # mattress
    p.rect(4, 44, 48, 11, fill="#ffffff", stroke=OL, sw=SW, rx=3)
    p.rect(46, 41, 6, 16, fill="#d9965f", stroke=OL, sw=SW, rx=2.5)
    p.rect(6, 54, 3, 6, fill="#b97a48", stroke=OL, sw=1.0)
    p.rect(46, 55, 3, 5, fill="#b97a48", stroke=OL, sw=1.0)
    # pillow and head
    p.ellipse(16, 41, 8.5, 4.5, fill="#fff6e6", stroke=OL, sw=SW)
    P.head_only(p, 18, 35.5, 0.72, "sleep", frame, rot=-12)
    # blanket with a breathing rise
    rise = 0 if frame == 1 else 1.2
    p.path("M19,45 C24,%s 36,%s 47,43 L47,53 Q33,55 18,53 Z" % (f(39 - rise), f(38.5 - rise)),
           fill=blanket, stroke=OL, sw=SW)
    for xx in (26, 34, 41):
        star5(p, xx, 47 - rise * 0.4, 1.8, fill="#fff3a0", stroke=None)
    zzz(p, 27, 24, frame=frame, s=0.9)


# -- the house from outside ------------------------------------------------------------

HOUSE = {
    "day": dict(wall="#fff1d6", roof="#ef6f5e", roof_d="#d4574a", door="#c98a5e"),
    "night": dict(wall="#b9b0d8", roof="#b25a72", roof_d="#934760", door="#8c6a78"),
    "rain": dict(wall="#e6ddd0", roof="#d9665b", roof_d="#b8534b", door="#b27f5b"),
}


@layer
def house(p, t="day", inside=1):
    inside = int(inside)
    frame = p.frame
    c = HOUSE[t]
    # chimney shaped like a little rocket
    p.path("M44,14 Q46.5,8 49,14 L49,22 L44,22 Z", fill="#ef5f55" if t != "night" else "#b85066", stroke=OL, sw=SW)
    p.circle(46.5, 16.5, 1.2, fill=P.GLASS, stroke=OL, sw=0.8)
    # walls
    p.rect(15, 29, 34, 25, fill=c["wall"], stroke=OL, sw=SW, rx=2)
    # roof
    p.path("M9,31 Q10,28 13,26 L29,14 Q32,12 35,14 L51,26 Q54,28 55,31 Q32,33 9,31 Z",
           fill=c["roof"], stroke=OL, sw=SW)
    p.path("M16,27 Q32,29 48,27", stroke=c["roof_d"], sw=1.0)
    # door
    p.path("M37,54 L37,42 Q41.5,37.5 46,42 L46,54 Z", fill=c["door"], stroke=OL, sw=SW)
    p.circle(43.8, 48, 0.9, fill="#ffe07a")
    # round window
    wx, wy, wr = 26, 41.5, 7
    if inside:
        if t == "night":
            p.circle(wx, wy, wr, fill="#ffe27a", stroke=OL, sw=SW)
        else:
            p.circle(wx, wy, wr, fill="#fff8e0", stroke=OL, sw=SW)
        # his face in the window, waving
        P.head_only(p, wx, wy + 2.5, 0.42, "smile" if frame == 1 else "happy", 1, rot=0)
        hx, hy = (wx + 5, wy - 1) if frame == 1 else (wx + 5.5, wy - 3)
        p.circle(hx, hy, 1.6, fill=P.SKIN, stroke=OL, sw=0.9)
        p.circle(wx, wy, wr, fill=None, stroke=OL, sw=SW)
    else:
        p.circle(wx, wy, wr, fill="#6a6f9a" if t == "night" else "#a9d6f0", stroke=OL, sw=SW)
        cur = "#ff9fb2" if t != "night" else "#a0708c"
        p.path("M%s,%s A%s,%s 0 0,0 %s,%s L%s,%s Z" % (f(wx), f(wy - wr), f(wr), f(wr), f(wx - wr * 0.7), f(wy + wr * 0.7),
                                                     f(wx - 1), f(wy)), fill=cur, opacity=0.9)
        p.path("M%s,%s A%s,%s 0 0,1 %s,%s L%s,%s Z" % (f(wx), f(wy - wr), f(wr), f(wr), f(wx + wr * 0.7), f(wy + wr * 0.7),
                                                     f(wx + 1), f(wy)), fill=cur, opacity=0.9)
        p.circle(wx, wy, wr, fill=None, stroke=OL, sw=SW)
    if not inside:
        p.line(wx - wr, wy, wx + wr, wy, stroke=OL, sw=0.9)
    # path and bush
    p.path("M37,54 L46,54 L50,64 L33,64 Z", fill="#e8cf9a" if t != "night" else "#8f8aa6", stroke=OL, sw=1.1)
    bush = {"day": "#6fc45a", "night": "#3f6a5e", "rain": "#64a35a"}[t]
    p.path("M4,55 Q2,48 8,47 Q10,42 15,46 Q20,45 19,52 Q19,56 14,56 Z", fill=bush, stroke=OL, sw=SW)
    p.circle(9, 50, 1.2, fill="#ff8fa6")
    p.circle(14, 49, 1.2, fill="#ffe066")


# -- outdoors props ------------------------------------------------------------------

@layer
def tree(p, x, y, s=1.0, t="day"):
    x, y, s = float(x), float(y), float(s)
    leaf = {"day": "#7cc95f", "night": "#3f6f62", "rain": "#6aa860", "red": "#5a3a30", "dusk": "#7aa85a"}[t]
    p.rect(x - 2.5 * s, y - 12 * s, 5 * s, 12 * s, fill="#b07a4e", stroke=OL, sw=SW)
    p.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(x - 10 * s), f(y - 13 * s), f(x - 14 * s), f(y - 22 * s), f(x - 6 * s), f(y - 30 * s), f(x), f(y - 27 * s),
        f(x + 6 * s), f(y - 31 * s), f(x + 14 * s), f(y - 23 * s), f(x + 10 * s), f(y - 13 * s),
        f(x + 6 * s), f(y - 9 * s), f(x - 6 * s), f(y - 9 * s), f(x - 10 * s), f(y - 13 * s)),
        fill=leaf, stroke=OL, sw=SW)
    if t in ("day", "rain"):
        for dx, dy in ((-5, -18), (4, -22), (5, -14)):
            p.circle(x + dx * s, y + dy * s, 1.3 * s, fill="#ff8f8f", stroke=OL, sw=0.7)


@layer
def flowers(p, spots="", t="day"):
    for spot in spots.split("/"):
        if not spot:
            continue
        x, y = (float(v) for v in spot.split("_"))
        col = "#ff8fb0" if int(x) % 2 else "#ffe066"
        if t == "night":
            col = "#c98fb8" if int(x) % 2 else "#d8c26a"
        p.line(x, y, x, y + 4, stroke="#4f8f4a", sw=1.0)
        for dx, dy in ((-1.4, 0), (1.4, 0), (0, -1.4), (0, 1.4)):
            p.circle(x + dx, y + dy, 1.2, fill=col)
        p.circle(x, y, 0.9, fill="#ffffff")


@layer
def fence(p, y=40, t="day", x0=0, x1=None):
    y = float(y)
    x1 = p.w if x1 is None else float(x1)
    col = "#fff3dc" if t != "night" else "#a9a3c6"
    p.rect(float(x0) - 1, y + 2, x1 - float(x0) + 2, 2.2, fill=col, stroke=OL, sw=1.0)
    x = float(x0) + 2
    while x < x1:
        p.path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
            f(x), f(y + 8), f(x), f(y - 1), f(x + 1.8), f(y - 3), f(x + 3.6), f(y - 1), f(x + 3.6), f(y + 8)),
            fill=col, stroke=OL, sw=1.0)
        x += 7


def koro(p, x, y, s=1.0, frame=1, flip=False):
    """The dog コロ: small white dog with brown ears, feet at (x, y)."""
    sw = SW / s
    p.open("translate(%s,%s) scale(%s,%s)" % (f(x), f(y), f(-s if flip else s), f(s)))
    leg = 1.0 if frame == 1 else -1.0
    for lx, d in ((-5, leg), (-2, -leg), (4, -leg), (7, leg)):
        p.path("M%s,-4 L%s,0" % (f(lx), f(lx + d)), stroke=OL, sw=sw * 2.6)
        p.path("M%s,-4 L%s,0" % (f(lx), f(lx + d)), stroke="#ffffff", sw=sw * 1.0)
    p.path("M-8,-7 Q-11,-12 -9,-14", stroke=OL, sw=sw * 2.6)
    p.path("M-8,-7 Q-11,-12 -9,-14", stroke="#fff8ee", sw=sw * 1.0)
    p.ellipse(0, -6.5, 8.5, 4.6, fill="#fff8ee", stroke=OL, sw=sw)
    p.ellipse(-2, -7.5, 3, 2.2, fill="#e0a060")
    p.circle(8.5, -11.5, 5.2, fill="#fff8ee", stroke=OL, sw=sw)
    p.path("M5,-15 Q3,-11 5.2,-9.5 Q7,-11 7,-15 Z", fill="#c98a55", stroke=OL, sw=sw * 0.8)
    p.circle(10, -12.4, 0.9, fill=P.EYE)
    p.ellipse(13.4, -10.6, 1.3, 1.0, fill=P.EYE)
    p.path("M9.6,-9.2 Q11,-8 12.4,-9", stroke=P.EYE, sw=sw * 0.6)
    p.ellipse(6.4, -9.4, 1.4, 0.9, fill=P.CHEEK, opacity=0.8)
    p.close()


@layer
def sanpo(p):
    frame = p.frame
    # lamp post with glow
    g = p.radial("lampglow2", [(0, "#fff3b0", 0.85), (1, "#fff3b0", 0)], r=0.5)
    p.circle(52, 16, 15, fill=g)
    p.rect(51, 18, 2.6, 28, fill="#6a6488", stroke=OL, sw=1.0)
    p.path("M47,14 L57.6,14 L55.6,19 L49,19 Z", fill="#ffe27a", stroke=OL, sw=1.2)
    p.path("M48,14 Q52.3,9 56.6,14 Z", fill="#6a6488", stroke=OL, sw=1.0)
    koro(p, 44, 58, 0.85, frame)
    P.mofu(p, 20, 58, 0.82, "happy" if frame == 1 else "smile", "forward", frame, bob=0 if frame == 1 else 0.8)
    # leash from his hand to the collar
    p.path("M31.5,52.5 Q37,57 49.5,48.5", stroke="#ef5f55", sw=1.1)


@layer
def ball(p, x, y, r=4):
    x, y, r = float(x), float(y), float(r)
    p.circle(x, y, r, fill="#ffffff", stroke=OL, sw=1.2)
    p.path("M%s,%s A%s,%s 0 0,1 %s,%s Z" % (f(x - r), f(y), f(r), f(r), f(x + r), f(y)), fill="#ff6f6f")
    p.circle(x, y, r, fill=None, stroke=OL, sw=1.2)
    p.line(x - r, y, x + r, y, stroke=OL, sw=0.9)


@layer
def umbrella(p, x, y, s=1.0, color="#ffd34e"):
    x, y, s = float(x), float(y), float(s)
    p.line(x, y - 14 * s, x, y, stroke=OL, sw=1.4)
    p.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y), f(x + 2.5 * s), f(y + 1.5 * s), f(x + 2.5 * s), f(y - 1)), stroke=OL, sw=1.4)
    p.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(x - 14 * s), f(y - 13 * s), f(x - 13 * s), f(y - 25 * s), f(x), f(y - 25 * s),
        f(x + 13 * s), f(y - 25 * s), f(x + 14 * s), f(y - 13 * s),
        f(x + 10.5 * s), f(y - 15 * s), f(x + 7 * s), f(y - 13 * s),
        f(x + 3.5 * s), f(y - 15 * s), f(x), f(y - 13 * s),
        f(x - 7 * s), f(y - 15.5 * s), f(x - 14 * s), f(y - 13 * s)),
        fill=color, stroke=OL, sw=1.4)
    p.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y - 25 * s), f(x - 4 * s), f(y - 20 * s), f(x - 3.5 * s), f(y - 14 * s)),
           stroke=OL, sw=0.9)
    p.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y - 25 * s), f(x + 4 * s), f(y - 20 * s), f(x + 3.5 * s), f(y - 14 * s)),
           stroke=OL, sw=0.9)


@layer
def puddle(p, x, y, w=14):
    x, y, w = float(x), float(y), float(w)
    p.ellipse(x, y, w / 2, 2.4, fill="#a9c8e6", stroke="#5f7fa8", sw=0.9)
    fr = p.frame
    rr = 2.5 if fr == 1 else 4.5
    p.ellipse(x + 2, y, rr, rr * 0.35, fill=None, stroke="#ffffff", sw=0.8)


@layer
def fireflies(p):
    fr = p.frame
    pts = ((10, 30), (50, 22), (56, 40), (16, 44), (38, 14)) if fr == 1 else ((12, 27), (48, 25), (54, 37), (19, 41), (35, 16))
    for x, y in pts:
        g = p.radial("ffly", [(0, "#fffbb0", 0.95), (1, "#fffbb0", 0)], r=0.5)
        p.circle(x, y, 4, fill=g)
        p.circle(x, y, 1.2, fill="#f6ff8a")


@layer
def butterfly(p, x, y):
    x, y = float(x), float(y)
    up = p.frame == 1
    k = 1.0 if up else 0.6
    p.ellipse(x - 2.2, y - 1.2 * k, 2.2, 2.2 * k, fill="#ffb8e0", stroke=OL, sw=0.8)
    p.ellipse(x + 2.2, y - 1.2 * k, 2.2, 2.2 * k, fill="#ffb8e0", stroke=OL, sw=0.8)
    p.line(x, y - 2, x, y + 1.5, stroke=OL, sw=1.0)


@layer
def speedlines(p, x, y):
    x, y = float(x), float(y)
    for k, l in enumerate((10, 14, 8)):
        p.line(x, y + k * 5, x + l, y + k * 5, stroke="#ffffff", sw=1.4, opacity=0.9)
