"""The six friends, the unknown visitor, the visiting pet and the friend-window
backgrounds (day clouds, night sky). All characters stand with their feet at
(x, y) and are about 40 px tall at scale 1."""

from svg import OL, SW, f, layer
import pet as P
import scene as S

EYE = P.EYE


def _eyes(p, sw, xs, y, rx=1.6, ry=2.2, shine=True):
    for x in xs:
        p.ellipse(x, y, rx, ry, fill=EYE)
        if shine:
            p.circle(x + 0.5, y - 0.9, 0.65, fill="#ffffff")


def _cheeks(p, xs, y, color=P.CHEEK):
    for x in xs:
        p.ellipse(x, y, 2.4, 1.4, fill=color, opacity=0.85)


def _feet(p, sw, color, xs=(-5, 5), y=-1.4):
    for x in xs:
        p.ellipse(x, y, 3.6, 2.2, fill=color, stroke=OL, sw=sw)


def qchan(p, sw, mood="happy"):
    """キュンちゃん: a cheerful pink puff with heart antennae."""
    pink, pink_d = "#ffb0cc", "#ff86ae"
    for sx in (-1, 1):
        p.path("M%s,-27 Q%s,-34 %s,-37" % (f(3 * sx), f(5 * sx), f(8 * sx)), stroke=OL, sw=sw * 1.1)
        S.heart(p, 8.5 * sx, -37.5, 0.75, color="#ff5f8a")
    _feet(p, sw, "#ffb45a", (-5.5, 5.5))
    p.path("M-14,-15 C-14,-26 -8,-30 0,-30 C8,-30 14,-26 14,-15 C14,-5 8,-1.5 0,-1.5 C-8,-1.5 -14,-5 -14,-15 Z",
           fill=pink, stroke=OL, sw=sw)
    p.ellipse(0, -9, 8, 6, fill="#ffe0ec")
    # waving arms
    p.path("M-13,-15 Q-19,-19 -18,-24", stroke=OL, sw=sw * 3.4)
    p.path("M-13,-15 Q-19,-19 -18,-24", stroke=pink, sw=sw * 2)
    p.path("M13,-15 Q19,-19 18,-24", stroke=OL, sw=sw * 3.4)
    p.path("M13,-15 Q19,-19 18,-24", stroke=pink, sw=sw * 2)
    # sparkly eyes and a big smile
    for x in (-5, 5):
        p.ellipse(x, -18.5, 2.1, 2.7, fill=EYE)
        p.circle(x + 0.7, -19.6, 0.9, fill="#ffffff")
        p.circle(x - 0.6, -17.4, 0.45, fill="#ffffff")
    _cheeks(p, (-9, 9), -14.5, "#ff7fa0")
    p.path("M-3,-14 Q0,-9.5 3,-14 Z", fill=P.MOUTH, stroke=EYE, sw=sw * 0.8)


def jinnin(p, sw, mood="smug"):
    """ジンニン君: a rude carrot rascal with spiky leaves and a plaster."""
    orange, orange_d = "#ff9a3c", "#e27a22"
    leaf = "#5fbf4a"
    p.path("M-2,-33 L-7,-41 L-1,-37 L0,-44 L2,-37 L7,-42 L3,-33 Z", fill=leaf, stroke=OL, sw=sw)
    _feet(p, sw, "#6a7bd6", (-4.5, 4.5))
    p.path("M-12,-30 Q0,-36 12,-30 Q12,-18 5,-5 Q0,0 -5,-5 Q-12,-18 -12,-30 Z",
           fill=orange, stroke=OL, sw=sw)
    for y, x0, x1 in ((-12, 3, 7), (-8, -5, -2), (-22, 7, 10)):
        p.line(x0, y, x1, y - 0.5, stroke=orange_d, sw=sw * 0.8)
    # arms crossed
    p.path("M-9,-15 Q0,-10 9,-15", stroke=OL, sw=sw * 3.6)
    p.path("M-9,-15 Q0,-10 9,-15", stroke=orange, sw=sw * 2.2)
    # half-lidded smug eyes, one brow up
    for x in (-4.6, 4.6):
        p.line(x - 2.2, -24.5, x + 2.2, -24.5, stroke=EYE, sw=sw)
        p.path("M%s,-24.5 Q%s,-22 %s,-24.5 Z" % (f(x - 1.8), f(x + 0.3), f(x + 1.8)), fill=EYE)
    p.path("M-7,-27.5 L-2.6,-26.8 M2.6,-27.8 Q5,-29.6 7.2,-28.2", stroke=EYE, sw=sw * 0.9)
    p.path("M-3.4,-19.8 Q0.5,-17.4 3.8,-20.6", stroke=EYE, sw=sw * 0.9)
    p.path("M1.6,-19.4 L2.2,-18 L2.8,-19.4", fill="#ffffff", stroke=EYE, sw=sw * 0.5)
    # plaster on the cheek
    p.open("translate(-8,-20) rotate(-25)")
    p.rect(-2.6, -1.1, 5.2, 2.2, fill="#ffe7c7", stroke=OL, sw=sw * 0.6, rx=0.6)
    p.line(-0.6, -1.1, -0.6, 1.1, stroke="#d8b48a", sw=sw * 0.4)
    p.line(0.6, -1.1, 0.6, 1.1, stroke="#d8b48a", sw=sw * 0.4)
    p.close()


def tamago(p, sw, mood="happy"):
    """エッグちゃん: an egg girl showing off her flowery hat."""
    _feet(p, sw, "#ff8fb0", (-4.5, 4.5))
    p.path("M0,-34 C9,-34 13,-20 13,-13 C13,-5 7,-1.5 0,-1.5 C-7,-1.5 -13,-5 -13,-13 C-13,-20 -9,-34 0,-34 Z",
           fill="#fffaf0", stroke=OL, sw=sw)
    p.path("M-7,-6 Q0,-2 7,-6", stroke="#efe3cc", sw=sw)
    # little arms
    p.path("M-12.5,-13 Q-16,-11 -15.5,-8", stroke=OL, sw=sw * 3.2)
    p.path("M-12.5,-13 Q-16,-11 -15.5,-8", stroke="#fffaf0", sw=sw * 1.8)
    p.path("M12.5,-13 Q16,-11 15.5,-8", stroke=OL, sw=sw * 3.2)
    p.path("M12.5,-13 Q16,-11 15.5,-8", stroke="#fffaf0", sw=sw * 1.8)
    # face with lashes
    for x, s in ((-4.6, -1), (4.6, 1)):
        p.ellipse(x, -17.5, 1.7, 2.3, fill=EYE)
        p.circle(x + 0.5, -18.4, 0.65, fill="#ffffff")
        p.line(x + 1.2 * s, -19.4, x + 2.6 * s, -20.6, stroke=EYE, sw=sw * 0.7)
    _cheeks(p, (-8, 8), -13.8)
    p.path("M-2,-13.6 Q0,-11.4 2,-13.6", stroke=EYE, sw=sw * 0.9)
    # the hat
    p.ellipse(0, -27.5, 15, 3.6, fill="#ffd86a", stroke=OL, sw=sw)
    p.path("M-7.5,-28 C-7.5,-36 7.5,-36 7.5,-28 Z", fill="#ffd86a", stroke=OL, sw=sw)
    p.path("M-7.4,-29.6 Q0,-27.6 7.4,-29.6 L7.3,-28 Q0,-26 -7.3,-28 Z", fill="#ef5f7a", stroke=OL, sw=sw * 0.6)
    for dx, c in ((5, "#ff8fb0"), (8, "#8fd0ff")):
        for ax, ay in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            p.circle(dx + ax * 1.1, -31 + ay * 1.1, 1.0, fill=c)
        p.circle(dx, -31, 0.7, fill="#ffe066")


def sabon(p, sw, mood="happy"):
    """サボンちゃん: a round cactus girl in a pot with a flower on top."""
    green, green_d = "#7fd07a", "#5aae5a"
    p.path("M-11,-12 L11,-12 L9,-0.5 L-9,-0.5 Z", fill="#e88a5a", stroke=OL, sw=sw)
    p.rect(-12.5, -14.5, 25, 4, fill="#f2a06e", stroke=OL, sw=sw, rx=1)
    # arms (cactus lobes)
    p.path("M-8,-20 Q-15,-20 -15,-26 Q-15,-29 -12.5,-29 Q-11,-29 -11,-26 Q-11,-23.5 -8,-23.5 Z",
           fill=green, stroke=OL, sw=sw)
    p.path("M8,-18 Q14,-18 14,-23 Q14,-25.6 12,-25.6 Q10.5,-25.6 10.5,-23 Q10.5,-21.4 8,-21.4 Z",
           fill=green, stroke=OL, sw=sw)
    p.path("M-9,-14 C-10,-28 -7,-34 0,-34 C7,-34 10,-28 9,-14 Z", fill=green, stroke=OL, sw=sw)
    for x in (-4, 4):
        p.line(x, -31, x * 1.15, -16, stroke=green_d, sw=sw * 0.7)
    for x, y in ((-7, -27), (6.6, -26), (-7.4, -19), (7.4, -18), (0, -31.6)):
        p.path("M%s,%s l1.2,-0.8" % (f(x), f(y)), stroke=EYE, sw=sw * 0.6)
    # flower
    for ax, ay in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        p.circle(ax * 2.2, -35.5 + ay * 2.2, 1.9, fill="#ff8fb8", stroke=OL, sw=sw * 0.6)
    p.circle(0, -35.5, 1.3, fill="#ffe066")
    # dreamy, forgetful face
    for x in (-3.8, 3.8):
        p.ellipse(x, -23, 1.7, 2.2, fill=EYE)
        p.circle(x + 0.5, -23.9, 0.7, fill="#ffffff")
    _cheeks(p, (-6.6, 6.6), -19.4)
    p.path("M-2.2,-19.6 Q-1.1,-18.2 0,-19.6 Q1.1,-18.2 2.2,-19.6", stroke=EYE, sw=sw * 0.85)


def kokko(p, sw, mood="kind"):
    """コッコおじさん: a kind old rooster with round glasses and a cane."""
    white = "#fffdf6"
    # cane
    p.path("M15,-1 L15,-15 Q15,-19 12,-19", stroke=OL, sw=sw * 3)
    p.path("M15,-1 L15,-15 Q15,-19 12,-19", stroke="#b07a4e", sw=sw * 1.6)
    # tail feathers
    p.path("M-10,-16 Q-19,-22 -16,-30 Q-13,-25 -11,-24 Q-14,-30 -9,-34 Q-8,-26 -6,-22 Z",
           fill="#ffffff", stroke=OL, sw=sw)
    p.path("M-4.5,-1.5 L-4.5,-5 M4.5,-1.5 L4.5,-5", stroke="#f2b33d", sw=sw * 2)
    p.path("M-7,-0.8 L-2,-0.8 M2,-0.8 L7,-0.8", stroke="#f2b33d", sw=sw * 1.6)
    p.path("M0,-30 C8,-30 12,-22 12,-15 C12,-7 7,-4 0,-4 C-8,-4 -12,-9 -12,-15 C-12,-23 -8,-30 0,-30 Z",
           fill=white, stroke=OL, sw=sw)
    # comb and wattle
    p.path("M-4,-29 Q-5,-35 -1.6,-33.6 Q0,-37.4 2.4,-33.6 Q5.6,-35 4,-29 Z", fill="#f0504f", stroke=OL, sw=sw)
    p.path("M1,-17 Q2.4,-12 0,-12.2 Q-1.6,-12.4 -0.4,-16.4 Z", fill="#f0504f", stroke=OL, sw=sw * 0.8)
    # beak
    p.path("M-2.2,-19.6 L2.2,-19.6 L0,-16.6 Z", fill="#ffc23d", stroke=OL, sw=sw * 0.8)
    # kind closed eyes behind round glasses
    for x in (-4.4, 4.4):
        p.path("M%s,-22 Q%s,-23.6 %s,-22" % (f(x - 1.6), f(x), f(x + 1.6)), stroke=EYE, sw=sw * 0.9)
        p.circle(x, -22.4, 3.2, fill="#e6f6ff", stroke=OL, sw=sw * 0.8, fill_opacity=0.5)
    p.line(-1.2, -22.4, 1.2, -22.4, stroke=OL, sw=sw * 0.8)
    _cheeks(p, (-8.4, 8.4), -17.6)
    # wing resting on the cane
    p.path("M8,-16 Q14,-17 12.6,-11 Q10,-8 7,-10 Z", fill="#f4efe2", stroke=OL, sw=sw * 0.9)


def onion(p, sw, mood="proud"):
    """オニオン様: a boastful onion with a crown, a cape and a curled moustache."""
    bulb, bulb_d = "#e49ac4", "#c673a6"
    # cape
    p.path("M-10,-22 Q-16,-8 -14,-1 L14,-1 Q16,-8 10,-22 Z", fill="#e8504f", stroke=OL, sw=sw)
    _feet(p, sw, "#8a5a3c", (-4.5, 4.5))
    p.path("M0,-34 C3,-29 13,-25 13,-14 C13,-6 7,-2.5 0,-2.5 C-7,-2.5 -13,-6 -13,-14 C-13,-25 -3,-29 0,-34 Z",
           fill=bulb, stroke=OL, sw=sw)
    for x in (-5, 5):
        p.path("M%s,-28 Q%s,-14 %s,-4" % (f(x * 0.4), f(x * 1.4), f(x * 0.7)), stroke=bulb_d, sw=sw * 0.8)
    p.path("M0,-34 Q-1,-38 2,-40", stroke="#6fbf5a", sw=sw * 1.6)
    # crown
    p.path("M-5.5,-32 L-6,-38 L-3,-35 L0,-39.5 L3,-35 L6,-38 L5.5,-32 Z", fill="#ffd34e", stroke=OL, sw=sw * 0.9,
           transform="rotate(12,0,-34)")
    p.circle(0, -36.2, 0.9, fill="#5fb0ff", transform="rotate(12,0,-34)")
    # haughty eyes looking down the nose
    for x in (-4.4, 4.4):
        p.line(x - 2, -20.6, x + 2, -20.6, stroke=EYE, sw=sw)
        p.path("M%s,-20.6 Q%s,-18.6 %s,-20.6 Z" % (f(x - 1.6), f(x), f(x + 1.6)), fill=EYE)
    p.path("M-6.6,-24 Q-4.4,-25.6 -2.2,-24.2 M2.2,-24.2 Q4.4,-25.6 6.6,-24", stroke=EYE, sw=sw * 0.9)
    # moustache
    p.path("M0,-16.4 Q-3,-18 -5.4,-16.4 Q-7,-15 -6.4,-17.6 M0,-16.4 Q3,-18 5.4,-16.4 Q7,-15 6.4,-17.6",
           stroke=EYE, sw=sw * 1.1)
    p.path("M-1.6,-13.6 Q0,-12.6 1.6,-13.6", stroke=EYE, sw=sw * 0.8)
    # hands on hips
    for sx in (-1, 1):
        p.path("M%s,-16 L%s,-12 L%s,-9" % (f(11 * sx), f(15 * sx), f(12 * sx)), stroke=OL, sw=sw * 3.2)
        p.path("M%s,-16 L%s,-12 L%s,-9" % (f(11 * sx), f(15 * sx), f(12 * sx)), stroke=bulb, sw=sw * 1.8)


def unknown(p, sw, mood=None):
    """A visitor the pet has not met yet: a shadow with a question mark."""
    p.path("M-12,-14 C-12,-30 12,-30 12,-14 C12,-4 8,-1.5 0,-1.5 C-8,-1.5 -12,-4 -12,-14 Z",
           fill="#8a84a6", stroke=OL, sw=sw)
    p.ellipse(-4.4, -18, 1.8, 2.4, fill="#ffffff")
    p.ellipse(4.4, -18, 1.8, 2.4, fill="#ffffff")
    S.question(p, 0, -36, 1.1, color="#ffcf4a")


CHARS = {"qchan": qchan, "jinnin": jinnin, "tamago": tamago, "sabon": sabon,
         "kokko": kokko, "onion": onion, "unknown": unknown}


@layer
def friend(p, who, x=32, y=58, s=1.0, flip=0):
    x, y, s = float(x), float(y), float(s)
    sw = SW / s
    p.open("translate(%s,%s) scale(%s,%s)" % (f(x), f(y), f(-s if int(flip) else s), f(s)))
    CHARS[who](p, sw)
    p.close()


@layer
def badge(p, color="#ffe7f0"):
    """Round portrait badge used in the friends' diary."""
    p.circle(p.w / 2, p.h / 2, p.w / 2 - 1.5, fill=color, stroke=OL, sw=SW)
    p.circle(p.w / 2, p.h / 2, p.w / 2 - 4.5, fill=None, stroke="#ffffff", sw=1.2, stroke_dasharray="2 2.4")


# -- friend window backgrounds (three 64x64 panels that meet edge to edge) -----------

@layer
def panel(p, t="day", side="mid"):
    """Sky and flat ground shared by the friend-window panels."""
    S.sky_gradient(p, t)
    if t == "day":
        if side == "left":
            S.sun(p, 12, 11, 5)
            S.cloud(p, 42, 18, 1.0)
        elif side == "right":
            S.cloud(p, 22, 12, 0.9)
            S.cloud(p, 52, 26, 0.6)
        else:
            S.cloud(p, 12, 10, 0.55)
    else:
        if side == "left":
            S.moon(p, 14, 13, 6)
            for x, y, r in ((36, 8, 1.6), (50, 20, 1.2), (28, 26, 1.0)):
                S.sparkle(p, x, y, r)
        elif side == "right":
            for x, y, r in ((10, 10, 1.4), (30, 20, 1.8), (52, 8, 1.2), (46, 30, 1.0)):
                S.sparkle(p, x, y, r)
        else:
            for x, y, r in ((8, 8, 1.2), (56, 14, 1.4), (48, 4, 0.9)):
                S.sparkle(p, x, y, r)
    g, d = S.GRASS[t]
    p.rect(-2, 48, p.w + 4, 18, fill=g)
    p.line(-2, 48, p.w + 2, 48, stroke=OL, sw=SW)
    for x in range(5, p.w, 14):
        p.path("M%s,%s l1.4,-2.6 l1.2,2.4 l1.4,-3 l1,3.2" % (f(x), f(56 + (x % 3) * 2)), stroke=d, sw=1.0)


@layer
def doghouse(p, x=40, y=52, t="night"):
    """コロ's house, empty: he is out on the evening walk."""
    x, y = float(x), float(y)
    wall = "#d9a070" if t == "day" else "#9a7a82"
    roof = "#5a8fd6" if t == "day" else "#4a5f9a"
    p.rect(x - 11, y - 14, 22, 14, fill=wall, stroke=OL, sw=SW, rx=1)
    p.path("M%s,%s L%s,%s L%s,%s Z" % (f(x - 14), f(y - 13), f(x), f(y - 24), f(x + 14), f(y - 13)),
           fill=roof, stroke=OL, sw=SW)
    p.path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % (
        f(x - 5), f(y), f(x - 5), f(y - 6), f(x), f(y - 12), f(x + 5), f(y - 6), f(x + 5), f(y)),
        fill="#3a2f4a", stroke=OL, sw=1.2)
    p.rect(x - 4.5, y - 19, 9, 3.6, fill="#fff3dc", stroke=OL, sw=0.9, rx=0.8)
    p.ellipse(x + 14, y - 1, 4, 1.6, fill="#e8e4f0", stroke=OL, sw=1.0)
    p.path("M%s,%s q2,-1.6 4,0" % (f(x + 12), f(y - 1.4)), stroke="#c98a55", sw=1.2)
