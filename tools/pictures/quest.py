"""The castle journey, パラゴン, the battle, the opening story and the ending."""

import math

from svg import OL, SW, f, layer
import pet as P
import scene as S
import friends as F

PURPLE = "#8a62d0"
PURPLE_D = "#6a45b0"
BELLY = "#cdb6f2"
HORN = "#fff1c9"


def paragon_body(p, sw, mood="grin", frame=1):
    """パラゴン: a big, round, horned monster; menacing but silly. Feet at 0,0."""
    shake = 0
    # bat wings
    for sx in (-1, 1):
        p.path("M%s,-34 Q%s,-52 %s,-50 Q%s,-44 %s,-42 Q%s,-38 %s,-36 Q%s,-32 %s,-28 Z" % (
            f(14 * sx), f(28 * sx), f(34 * sx), f(32 * sx), f(27 * sx), f(30 * sx), f(25 * sx), f(26 * sx), f(16 * sx)),
            fill="#5a3f8f", stroke=OL, sw=sw)
    # feet
    for sx in (-1, 1):
        p.ellipse(9 * sx, -2.5, 6.5, 3.5, fill=PURPLE_D, stroke=OL, sw=sw)
        for k in (-1, 0, 1):
            p.path("M%s,-0.5 l0.8,1.8" % f(9 * sx + k * 2.6), stroke=HORN, sw=sw * 1.2)
    # body
    p.path("M-19,-10 C-23,-32 -14,-48 0,-48 C14,-48 23,-32 19,-10 C17,-3 10,-1 0,-1 C-10,-1 -17,-3 -19,-10 Z",
           fill=PURPLE, stroke=OL, sw=sw)
    p.ellipse(0, -14, 12, 9.5, fill=BELLY)
    for y in (-18, -13, -8):
        p.path("M-7,%s Q0,%s 7,%s" % (f(y), f(y + 1.5), f(y)), stroke="#b59ae4", sw=sw * 0.7)
    # horns
    for sx in (-1, 1):
        p.path("M%s,-42 Q%s,-50 %s,-58 Q%s,-50 %s,-46 Z" % (
            f(10 * sx), f(19 * sx), f(15 * sx), f(11 * sx), f(4 * sx)), fill=HORN, stroke=OL, sw=sw)
    # face
    if mood in ("grin", "fire", "roar"):
        for sx in (-1, 1):
            p.ellipse(7 * sx, -35, 4.6, 5.2, fill="#fff38a", stroke=OL, sw=sw)
            p.ellipse(7 * sx - sx * 0.6, -34, 1.8, 2.8, fill=EYE_D)
            p.path("M%s,-42 L%s,-38.6" % (f(12 * sx), f(2.5 * sx)), stroke=OL, sw=sw * 1.8)
    elif mood == "laugh":
        for sx in (-1, 1):
            p.path("M%s,-34 Q%s,-39 %s,-34" % (f(3 * sx), f(7 * sx), f(11 * sx)), stroke=OL, sw=sw * 1.4)
            p.path("M%s,-41 L%s,-39.4" % (f(12 * sx), f(3 * sx)), stroke=OL, sw=sw * 1.6)
    elif mood == "hurt":
        for sx in (-1, 1):
            cx = 7 * sx
            d = "M%s,-35 " % f(cx)
            for i in range(1, 9):
                a = i * 0.9
                r = 0.55 * i
                d += "L%s,%s " % (f(cx + r * math.cos(a)), f(-35 + r * math.sin(a)))
            p.circle(cx, -35, 4.8, fill="#ffffff", stroke=OL, sw=sw)
            p.path(d, stroke=OL, sw=sw * 0.9)
            p.path("M%s,-43 L%s,-41" % (f(11 * sx), f(3 * sx)), stroke=OL, sw=sw * 1.4)
    # mouth
    if mood == "grin":
        p.path("M-11,-25 Q0,-19 11,-25 Q9,-18 0,-17 Q-9,-18 -11,-25 Z", fill="#5a1f3c", stroke=OL, sw=sw)
        p.path("M-9,-24 L-7,-21.6 L-5,-23.3 L-3,-21.2 L-1,-22.9 L1,-21 L3,-22.9 L5,-21.2 L7,-23.3 L9,-24 Z",
               fill="#ffffff")
        for sx in (-1, 1):
            p.path("M%s,-24 L%s,-20 L%s,-23.5 Z" % (f(7 * sx), f(6 * sx), f(5 * sx)), fill="#ffffff", stroke=OL, sw=sw * 0.6)
    elif mood in ("laugh", "roar", "fire"):
        h = 9 if mood != "fire" else 7
        p.path("M-10,-27 Q0,-24 10,-27 Q9,%s 0,%s Q-9,%s -10,-27 Z" % (f(-27 + h), f(-27 + h + 2), f(-27 + h)),
               fill="#5a1f3c", stroke=OL, sw=sw)
        p.ellipse(0, -27 + h - 1.5, 5, 2.2, fill="#ef6f8a")
        for sx in (-1, 1):
            p.path("M%s,-26.6 L%s,-22.6 L%s,-26.2 Z" % (f(7.5 * sx), f(6 * sx), f(4.5 * sx)), fill="#ffffff", stroke=OL, sw=sw * 0.6)
    elif mood == "hurt":
        p.path("M-8,-23 Q-5,-26 -2,-23 Q1,-20 4,-23 Q7,-26 9,-23", stroke=OL, sw=sw * 1.3)
        S.sweat(p, 17, -40, 1.6)
    # claws
    arm_y = -24 if mood in ("roar", "laugh") else -18
    for sx in (-1, 1):
        p.path("M%s,-22 Q%s,%s %s,%s" % (f(17 * sx), f(24 * sx), f(arm_y + 2), f(25 * sx), f(arm_y - 3)),
               stroke=OL, sw=sw * 4.6)
        p.path("M%s,-22 Q%s,%s %s,%s" % (f(17 * sx), f(24 * sx), f(arm_y + 2), f(25 * sx), f(arm_y - 3)),
               stroke=PURPLE, sw=sw * 3)
        for k in (-1, 0, 1):
            p.path("M%s,%s l%s,-2.2" % (f(25 * sx + k * 1.4), f(arm_y - 4), f(0.4 * k)), stroke=HORN, sw=sw * 1.2)
    return shake


EYE_D = "#2a1830"


@layer
def paragon(p, mood="grin", x=42, y=60, s=0.95):
    x, y, s = float(x), float(y), float(s)
    p.open("translate(%s,%s) scale(%s)" % (f(x), f(y), f(s)))
    paragon_body(p, SW / s, mood, p.frame)
    p.close()


@layer
def shakelines(p, x, y, r=20):
    x, y, r = float(x), float(y), float(r)
    for a in (200, 230, 310, 340, 160, 20):
        rad = math.radians(a)
        p.line(x + r * math.cos(rad), y + r * math.sin(rad), x + (r + 5) * math.cos(rad),
               y + (r + 5) * math.sin(rad), stroke="#ffe066", sw=1.6)


@layer
def fireblast(p, x0=33, y0=33, x1=6, y1=40):
    x0, y0, x1, y1 = float(x0), float(y0), float(x1), float(y1)
    p.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(x0), f(y0 - 2), f((x0 + x1) / 2), f(y0 - 10), f(x1), f(y1 - 12),
        f(x1 - 6), f(y1), f(x1), f(y1 + 10), f((x0 + x1) / 2), f(y0 + 10), f(x0), f(y0 + 2)),
        fill="#ff8a3c", stroke=OL, sw=1.2)
    p.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(x0), f(y0 - 1), f((x0 + x1) / 2), f(y0 - 5), f(x1 + 4), f(y1 - 6),
        f(x1 + 1), f(y1), f(x1 + 4), f(y1 + 5), f((x0 + x1) / 2), f(y0 + 5), f(x0), f(y0 + 1)),
        fill="#ffe066")


@layer
def barrier(p, x=15, y=46, r=15):
    """The crystal's protective bubble."""
    x, y, r = float(x), float(y), float(r)
    g = p.radial("barrier", [(0, "#bff6ff", 0.15), (0.8, "#7fe6ff", 0.35), (1, "#c8fbff", 0.75)], r=0.5)
    p.circle(x, y, r, fill=g, stroke="#3fb6e0", sw=1.4)
    pts = [(x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    p.poly(pts, fill=None, stroke="#ffffff", sw=0.8, opacity=0.8)
    S.sparkle(p, x - r * 0.55, y - r * 0.55, 2.2, fill="#ffffff")
    S.sparkle(p, x + r * 0.6, y + r * 0.3, 1.4, fill="#ffffff")


# -- places -------------------------------------------------------------------------

@layer
def sea(p, rough=0):
    rough = int(rough)
    top = 42
    col = "#4fb3e8" if not rough else "#3f6f9a"
    p.rect(-1, top, p.w + 2, p.h - top + 1, fill=col)
    amp = 2 if not rough else 4.5
    fr = p.frame
    for row, y in enumerate((top, top + 8, top + 15)):
        d = "M-2,%s " % f(y)
        x = -2
        k = 0
        while x < p.w + 2:
            x2 = x + 8
            d += "Q%s,%s %s,%s " % (f(x + 4), f(y - amp if (k + row + fr) % 2 else y + amp * 0.3), f(x2), f(y))
            x = x2
            k += 1
        p.path(d, stroke="#ffffff" if row == 0 else "#d8f2ff", sw=1.4 if row == 0 else 1.0)
    p.line(-1, top, p.w + 1, top, stroke=OL, sw=0.8, opacity=0.5)


@layer
def lightning(p, x=50, y=6):
    x, y = float(x), float(y)
    p.path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        f(x), f(y), f(x - 6), f(y + 12), f(x - 2), f(y + 12), f(x - 6), f(y + 24), f(x + 4), f(y + 9), f(x), f(y + 9)),
        fill="#fff06a", stroke=OL, sw=1.1)


@layer
def gull(p, x, y):
    x, y = float(x), float(y)
    p.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (
        f(x - 4), f(y), f(x - 2), f(y - 2.5), f(x), f(y), f(x + 2), f(y - 2.5), f(x + 4), f(y)), stroke=OL, sw=1.1)


@layer
def puff(p, x, y, s=1.0):
    x, y, s = float(x), float(y), float(s)
    for dx, dy, r in ((0, 0, 3), (3.5, -2, 2.4), (-3, -2.5, 2.2)):
        p.circle(x + dx * s, y + dy * s, r * s, fill="#d9d6e2", stroke="#7a7590", sw=0.9)


@layer
def cave(p):
    g = p.linear("cavebg", [(0, "#2f2438"), (1, "#5a4558")], 0, 0, 0, 1)
    p.rect(0, 0, p.w, p.h, fill=g)
    glow = p.radial("torchglow", [(0, "#ffe9a0", 0.55), (1, "#ffe9a0", 0)], r=0.5)
    p.circle(34, 40, 26, fill=glow)
    # stalactites
    for x, l in ((4, 14), (16, 8), (26, 16), (44, 10), (56, 15)):
        p.path("M%s,-1 L%s,%s L%s,-1 Z" % (f(x - 5), f(x), f(l), f(x + 5)), fill="#7a6478", stroke=OL, sw=1.2)
    p.path("M-1,54 Q10,48 20,53 Q34,49 46,53 Q56,48 65,52 L65,65 L-1,65 Z", fill="#6a5468", stroke=OL, sw=SW)
    for x, l in ((8, 7), (57, 9)):
        p.path("M%s,54 L%s,%s L%s,54 Z" % (f(x - 4), f(x), f(54 - l), f(x + 4)), fill="#7a6478", stroke=OL, sw=1.2)
    # glowing mushrooms and a bat
    for x in (48, 52):
        p.rect(x - 0.6, 49, 1.2, 3, fill="#e8e0d0")
        p.path("M%s,49.5 Q%s,45.5 %s,49.5 Z" % (f(x - 2.4), f(x), f(x + 2.4)), fill="#7fffd0", stroke=OL, sw=0.8)
    fr = p.frame
    by = 20 if fr == 1 else 18
    p.path("M46,%s Q49,%s 51,%s Q53,%s 56,%s Q53,%s 51,%s Q49,%s 46,%s Z" % (
        f(by), f(by - 4), f(by), f(by - 4), f(by), f(by + 1.5), f(by + 2.5), f(by + 1.5), f(by)),
        fill="#3a2a4a", stroke=OL, sw=0.9)
    p.circle(50.2, by + 0.6, 0.5, fill="#ffe066")
    p.circle(51.8, by + 0.6, 0.5, fill="#ffe066")


def stone_wall(p, color="#4d3d6e", line="#3a2d55"):
    p.rect(0, 0, p.w, p.h, fill=color)
    for row, y in enumerate(range(0, p.h, 8)):
        p.line(0, y, p.w, y, stroke=line, sw=0.8)
        for x in range(-8 + (row % 2) * 8, p.w, 16):
            p.line(x, y, x, y + 8, stroke=line, sw=0.8)


@layer
def castle_door(p):
    S.sky_gradient(p, "rain")
    p.rect(0, 0, p.w, p.h, fill="#4a2f6a", opacity=0.35)
    # towers
    for x in (2, 50):
        p.rect(x, 8, 12, 46, fill="#6a5a8a", stroke=OL, sw=SW)
        p.path("M%s,9 L%s,-2 L%s,9 Z" % (f(x - 2), f(x + 6), f(x + 14)), fill="#8a4a7a", stroke=OL, sw=SW)
        p.rect(x + 4, 18, 4, 6, fill="#ffd34e", stroke=OL, sw=0.9, rx=2)
    p.rect(12, 14, 40, 40, fill="#7a6a9a", stroke=OL, sw=SW)
    for x in range(12, 52, 8):
        p.rect(x + 1, 10.5, 5, 4, fill="#7a6a9a", stroke=OL, sw=1.0)
    for y in (22, 30, 38, 46):
        p.line(12, y, 52, y, stroke="#665888", sw=0.7)
    # big door with the horned emblem
    p.path("M20,54 L20,32 Q32,18 44,32 L44,54 Z", fill="#8a5a3c", stroke=OL, sw=SW)
    p.line(32, 25, 32, 54, stroke=OL, sw=1.0)
    for y in (36, 46):
        p.line(20, y, 44, y, stroke="#5e3a26", sw=1.4)
    p.circle(32, 31, 3.2, fill="#c9b6f0", stroke=OL, sw=1.0)
    p.path("M29.6,29.4 L28.4,26.4 L30.8,28.6 M34.4,29.4 L35.6,26.4 L33.2,28.6", fill=HORN, stroke=OL, sw=0.7)
    p.circle(29.6, 42, 1.1, fill="#ffd34e", stroke=OL, sw=0.6)
    p.circle(34.4, 42, 1.1, fill="#ffd34e", stroke=OL, sw=0.6)
    p.rect(-1, 54, p.w + 2, 11, fill="#5a4a6a", stroke=OL, sw=SW)


@layer
def maze(p):
    p.rect(0, 0, p.w, p.h, fill="#3a2d55")
    # top-down maze walls: a fixed little labyrinth
    walls = [(0, 0, 64, 4), (0, 0, 4, 40), (60, 0, 4, 40), (10, 4, 4, 14), (10, 24, 16, 4),
             (20, 10, 14, 4), (30, 10, 4, 20), (40, 4, 4, 16), (40, 26, 14, 4), (50, 10, 4, 16),
             (18, 32, 4, 10), (44, 34, 4, 8), (4, 34, 10, 4)]
    for x, y, w, h in walls:
        p.rect(x, y, w, h, fill="#9a8ac4", stroke=OL, sw=1.0, rx=0.8)
    p.rect(-1, 42, p.w + 2, 23, fill="#4d3d6e", stroke=OL, sw=1.2)
    for x in range(0, 64, 10):
        p.line(x, 42, x - 6, 64, stroke="#3a2d55", sw=0.8)


@layer
def castle_hall(p, torches=1):
    stone_wall(p)
    p.rect(-1, 46, p.w + 2, 19, fill="#3a2d55", stroke=OL, sw=SW)
    p.path("M22,46 L42,46 L50,65 L14,65 Z", fill="#c0394f", stroke=OL, sw=1.0)
    if int(torches):
        fr = p.frame
        for x in (6, 58):
            g = p.radial("torch", [(0, "#ffd27a", 0.6), (1, "#ffd27a", 0)], r=0.5)
            p.circle(x, 20, 9, fill=g)
            p.rect(x - 1.2, 20, 2.4, 7, fill="#8a5a3c", stroke=OL, sw=0.8)
            h = 6 if fr == 1 else 5
            p.path("M%s,20 Q%s,%s %s,%s Q%s,%s %s,20 Z" % (
                f(x - 2.6), f(x - 2.8), f(20 - h * 0.6), f(x), f(20 - h), f(x + 2.8), f(20 - h * 0.6), f(x + 2.6)),
                fill="#ff9a3c", stroke=OL, sw=0.8)


@layer
def throne(p, x=32, y=46):
    x, y = float(x), float(y)
    p.path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % (
        f(x - 11), f(y), f(x - 11), f(y - 26), f(x), f(y - 36), f(x + 11), f(y - 26), f(x + 11), f(y)),
        fill="#c0394f", stroke=OL, sw=SW)
    p.path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % (
        f(x - 7), f(y - 8), f(x - 7), f(y - 24), f(x), f(y - 31), f(x + 7), f(y - 24), f(x + 7), f(y - 8)),
        fill="#8a2a40", stroke=OL, sw=1.0)
    p.rect(x - 14, y - 10, 28, 10, fill="#ffd34e", stroke=OL, sw=SW, rx=2)


# -- small star pictures -----------------------------------------------------------

@layer
def hosi(p, kind="falling"):
    """13x10 star. falling: a fiery thing moving down-left; fleeing: a star moving up-right."""
    if kind == "falling":
        g = p.linear("trailf", [(0, "#ff8a3c", 0.0), (1, "#ffb03c", 0.95)], 1, 0, 0, 1)
        p.path("M12.5,0.5 L6.8,4.2 L4.2,7.6 L2.2,5.6 L5.6,3 Z", fill=g)
        p.circle(3.6, 6.4, 2.6, fill="#ffe066", stroke="#c8562a", sw=0.9)
        p.circle(3.1, 5.9, 0.9, fill="#ffffff")
    else:
        g = p.linear("trailb", [(0, "#fff6b0", 0.0), (1, "#fff6b0", 0.9)], 0, 1, 1, 0)
        p.path("M0.5,9.5 L6,5.6 L8,3.2 L9.6,5.6 L7.2,7 Z", fill=g)
        S.star5(p, 8.8, 4.4, 4.0, fill="#ffe066", stroke="#b8862a", sw=0.8)


# -- opening story ------------------------------------------------------------------

@layer
def burst(p, x=32, y=30, r=26, colors="#fff6b0/#ffb03c/#ff6a3c", spikes=12):
    x, y, r = float(x), float(y), float(r)
    cols = colors.split("/")
    for i, c in enumerate(cols):
        rr = r * (1 - i * 0.3)
        pts = []
        n = int(spikes)
        for k in range(n * 2):
            a = math.radians(k * 180.0 / n + i * 7)
            q = rr if k % 2 == 0 else rr * 0.62
            pts.append((x + q * math.cos(a), y + q * math.sin(a)))
        p.poly(pts, fill=c, stroke=OL if i == 0 else None, sw=1.2)


@layer
def rays(p, x=32, y=32, color="#fff6b0", bg="#ffd86a"):
    x, y = float(x), float(y)
    p.rect(0, 0, p.w, p.h, fill=bg)
    for k in range(12):
        a0 = math.radians(k * 30)
        a1 = math.radians(k * 30 + 14)
        R = 70
        p.poly([(x, y), (x + R * math.cos(a0), y + R * math.sin(a0)), (x + R * math.cos(a1), y + R * math.sin(a1))],
               fill=color)


@layer
def burning_tree(p, x, y, s=1.0):
    x, y, s = float(x), float(y), float(s)
    p.rect(x - 2 * s, y - 14 * s, 4 * s, 14 * s, fill="#4a2a2a", stroke=OL, sw=1.2)
    p.path("M%s,%s L%s,%s M%s,%s L%s,%s" % (
        f(x), f(y - 10 * s), f(x - 6 * s), f(y - 16 * s), f(x), f(y - 12 * s), f(x + 5 * s), f(y - 18 * s)),
        stroke="#4a2a2a", sw=2.2 * s)
    fr = p.frame
    k = 1.0 if fr == 1 else 0.85
    p.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(x - 8 * s), f(y - 12 * s), f(x - 10 * s), f(y - 20 * s), f(x - 4 * s), f(y - 26 * s * k),
        f(x - 2 * s), f(y - 20 * s), f(x + 1 * s), f(y - 30 * s * k), f(x + 4 * s), f(y - 20 * s),
        f(x + 8 * s), f(y - 24 * s * k), f(x + 10 * s), f(y - 14 * s), f(x - 8 * s), f(y - 12 * s)),
        fill="#ff7a3c", stroke=OL, sw=1.1)
    p.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(x - 4 * s), f(y - 13 * s), f(x - 3 * s), f(y - 19 * s), f(x), f(y - 22 * s * k),
        f(x + 3 * s), f(y - 18 * s), f(x + 5 * s), f(y - 13 * s)), fill="#ffe066")


@layer
def smoke(p, spots=""):
    for spot in spots.split("/"):
        if spot:
            x, y, r = (float(v) for v in spot.split("_"))
            p.circle(x, y, r, fill="#6a5060", opacity=0.55)


# -- ending ---------------------------------------------------------------------------

@layer
def ending(p):
    w, h = p.w, p.h
    S.sky_gradient(p, "day")
    # rainbow
    for i, c in enumerate(("#ff8a8a", "#ffc36a", "#fff07a", "#8fe08a", "#8fc8ff", "#b59aff")):
        r = 92 - i * 6
        p.path("M%s,%s A%s,%s 0 0,1 %s,%s" % (f(w / 2 - r), f(128), f(r), f(r), f(w / 2 + r), f(128)),
               stroke=c, sw=6.4)
    S.sun(p, 28, 26, 9)
    S.cloud(p, 150, 30, 1.6)
    S.cloud(p, 40, 92, 1.2)
    # far castle with a white flag of surrender
    p.rect(140, 104, 26, 20, fill="#9a8ac4", stroke=OL, sw=SW)
    for x in (138, 160):
        p.rect(x, 96, 8, 28, fill="#9a8ac4", stroke=OL, sw=SW)
        p.path("M%s,97 L%s,89 L%s,97 Z" % (f(x - 1), f(x + 4), f(x + 9)), fill="#b8a2d8", stroke=OL, sw=1.2)
    p.line(153, 104, 153, 88, stroke=OL, sw=1.2)
    p.path("M153,88 L163,91 L153,94 Z", fill="#ffffff", stroke=OL, sw=1.0)
    # hill
    p.path("M-2,140 C50,122 140,122 194,138 L194,258 L-2,258 Z", fill="#93d977", stroke=OL, sw=SW)
    for x, y in ((20, 170), (60, 200), (150, 185), (175, 225), (100, 240), (30, 232)):
        p.path("M%s,%s l1.6,-3 l1.4,2.8 l1.6,-3.4 l1.2,3.6" % (f(x), f(y)), stroke="#6bb45a", sw=1.1)
    # friends around
    F.friend(p, "qchan", 28, 190, 0.95)
    F.friend(p, "tamago", 164, 190, 0.95)
    F.friend(p, "sabon", 22, 246, 0.95)
    F.friend(p, "kokko", 170, 246, 0.95)
    F.friend(p, "onion", 56, 236, 0.8)
    F.friend(p, "jinnin", 138, 236, 0.8)
    # the hero with his medal
    P.mofu(p, 96, 228, 2.0, "happy", "up", 1)
    p.open("translate(96,228) scale(2)")
    p.path("M-3,-9.5 L0,-5 L3,-9.5", stroke="#e8505b", sw=1.2)
    p.circle(0, -3.6, 2.6, fill="#ffd34e", stroke=OL, sw=0.75)
    S.star5(p, 0, -3.6, 1.5, fill="#fff6b0", stroke=None)
    p.close()
    # koro
    S.koro(p, 120, 250, 1.0, 1, flip=True)
    # confetti and sparkles
    cols = ("#ff8fb0", "#ffe066", "#8fd0ff", "#8fe08a", "#c9a0ff")
    for i, (x, y) in enumerate(((20, 60), (60, 40), (110, 20), (170, 70), (130, 60), (80, 80), (12, 110),
                                (180, 120), (70, 130), (120, 100), (40, 150), (160, 150))):
        p.rect(x, y, 4, 2.4, fill=cols[i % len(cols)], stroke=OL, sw=0.6, transform="rotate(%d,%d,%d)" % (i * 37, x, y))
    for x, y, r in ((60, 150, 4), (136, 146, 5), (96, 118, 4)):
        S.sparkle(p, x, y, r, fill="#fff6b0", stroke="#c9993a", sw=0.8)
    for x, y in ((72, 170), (122, 168)):
        S.heart(p, x, y, 1.4)
