"""The pet, モフッタくん: a round, fluffy-haired boy with a rocket on his back.

All parts are drawn in local coordinates with the feet at (0, 0) and the head
centred at (0, -21); `mofu` places and scales them. Strokes are divided by
the scale so that outlines stay about 1.5 px wide in the picture.
"""

from svg import OL, SW, f

SKIN = "#ffe3c8"
SKIN_D = "#f4c8a6"
HAIR = "#c98652"
HAIR_D = "#a8683a"
SHIRT = "#72c2ec"
SHIRT_D = "#4fa3d4"
SHOES = "#f0675a"
ROCKET = "#ef5f55"
FIN = "#ffd34e"
GLASS = "#c4ecff"
CHEEK = "#ff9aa8"
EYE = "#3b2833"
MOUTH = "#d94f63"
METAL = "#b9b3c6"


def limb(p, x1, y1, x2, y2, color, w, sw):
    """A sleeve: outlined thick round line."""
    p.line(x1, y1, x2, y2, stroke=OL, sw=w + 2 * sw)
    p.line(x1, y1, x2, y2, stroke=color, sw=w)


def hand(p, x, y, sw, r=2.6):
    p.circle(x, y, r, fill=SKIN, stroke=OL, sw=sw)


def rocket(p, sw, flame=False, frame=1, x=12.5, y=-17, rot=28):
    p.open("translate(%s,%s) rotate(%s)" % (f(x), f(y), f(rot)))
    if flame:
        big = 1.0 if frame == 1 else 0.8
        p.path("M-4,11 C-4.5,%s 0,%s 0,%s C0,%s 4.5,%s 4,11 Z" % (
            f(15 * big + 4), f(20 * big + 6), f(24 * big + 6), f(20 * big + 6), f(15 * big + 4)),
            fill="#ff9a3c", stroke=OL, sw=sw)
        p.path("M-2,11 C-2,%s 0,%s 0,%s C0,%s 2,%s 2,11 Z" % (
            f(13 * big + 3), f(16 * big + 5), f(18 * big + 5), f(16 * big + 5), f(13 * big + 3)),
            fill="#ffe066")
    p.path("M-5,2 L-10,10.5 L-5,9 Z", fill=FIN, stroke=OL, sw=sw)
    p.path("M5,2 L10,10.5 L5,9 Z", fill=FIN, stroke=OL, sw=sw)
    p.rect(-3, 8.5, 6, 2.8, fill=METAL, stroke=OL, sw=sw, rx=0.8)
    p.path("M0,-17 C6,-12 5.8,-2 5,9 L-5,9 C-5.8,-2 -6,-12 0,-17 Z",
           fill=ROCKET, stroke=OL, sw=sw)
    p.path("M-4.9,3 L4.9,3 L5,6 L-5,6 Z", fill="#ffffff", stroke=OL, sw=sw * 0.6)
    p.path("M-1.6,-13.5 C-3.4,-10 -3.6,-6 -3.5,-2", stroke="#ffffff", sw=1.1 * sw / SW, opacity=0.6)
    p.circle(0, -6.5, 2.9, fill="#ffffff", stroke=OL, sw=sw)
    p.circle(0, -6.5, 1.7, fill=GLASS)
    p.close()


def hair(p, sw):
    p.path("M-12.6,-20 C-13.4,-31 -6.5,-35.6 0,-35.6 C6.5,-35.6 13.4,-31 12.6,-20 "
           "C11.8,-22.8 10.2,-25.2 7.6,-25 C6.2,-27.4 3,-27.6 1.2,-25.6 "
           "C-0.8,-27.9 -4.6,-27.6 -6,-25.2 C-8.8,-25.7 -11.4,-23.6 -12.6,-20 Z",
           fill=HAIR, stroke=OL, sw=sw)
    # fluffy tuft
    p.path("M-1.5,-35.2 C-3.2,-39.2 1.8,-41.4 3.8,-38.6 C5.2,-36.6 3,-35 1.8,-36.6",
           fill=None, stroke=OL, sw=sw)
    p.path("M-7.5,-31.5 C-5.5,-33.5 -3,-34 -1,-33.8", stroke="#e9b07e", sw=1.2 * sw / SW)


def eyes_open(p, sw, dx=0.0, dy=0.0, big=1.0):
    for x in (-4.6, 4.6):
        p.ellipse(x + dx, -19.8 + dy, 1.6 * big, 2.2 * big, fill=EYE)
        p.circle(x + dx + 0.5, -20.7 + dy, 0.65 * big, fill="#ffffff")


def arc_eyes(p, sw, up=True, y=-19.5):
    # up=True: happy ^ ^; False: closed, sleepy u u
    for x in (-4.6, 4.6):
        if up:
            d = "M%s,%s Q%s,%s %s,%s" % (f(x - 1.9), f(y + 0.8), f(x), f(y - 2.0), f(x + 1.9), f(y + 0.8))
        else:
            d = "M%s,%s Q%s,%s %s,%s" % (f(x - 1.9), f(y - 0.5), f(x), f(y + 1.6), f(x + 1.9), f(y - 0.5))
        p.path(d, stroke=EYE, sw=sw * 0.95)


def cheeks(p, sw, strong=False):
    for x in (-8.0, 8.0):
        p.ellipse(x, -15.6, 2.5, 1.5, fill="#ff7f92" if strong else CHEEK, opacity=0.85)


def mouth(p, sw, kind):
    if kind == "smile":
        p.path("M-2,-15.2 Q0,-12.9 2,-15.2", stroke=EYE, sw=sw * 0.9)
    elif kind == "open":
        p.path("M-2.6,-15.6 Q0,-10.6 2.6,-15.6 Z", fill=MOUTH, stroke=EYE, sw=sw * 0.8)
    elif kind == "o":
        p.ellipse(0, -14.4, 1.6, 2.0, fill=MOUTH, stroke=EYE, sw=sw * 0.8)
    elif kind == "O":
        p.ellipse(0, -14.2, 2.3, 2.8, fill=MOUTH, stroke=EYE, sw=sw * 0.8)
    elif kind == "chew":
        p.path("M-2.4,-14.6 Q-1.2,-13.2 0,-14.6 Q1.2,-13.2 2.4,-14.6", stroke=EYE, sw=sw * 0.9)
    elif kind == "frown":
        p.path("M-2.2,-13.6 Q0,-16 2.2,-13.6", stroke=EYE, sw=sw * 0.9)
    elif kind == "wavy":
        p.path("M-2.8,-14.4 Q-2,-15.6 -1,-14.4 Q0,-13.2 1,-14.4 Q2,-15.6 2.8,-14.4", stroke=EYE, sw=sw * 0.85)
    elif kind == "flat":
        p.line(-1.8, -14.6, 1.8, -14.6, stroke=EYE, sw=sw * 0.9)
    elif kind == "grin":
        p.path("M-3,-15.8 L3,-15.8 Q2.6,-11.8 0,-11.8 Q-2.6,-11.8 -3,-15.8 Z", fill="#ffffff", stroke=EYE, sw=sw * 0.85)
    elif kind == "shout":
        p.path("M-3,-16.2 Q0,-17 3,-16.2 Q2.6,-10.6 0,-10.6 Q-2.6,-10.6 -3,-16.2 Z", fill=MOUTH, stroke=EYE, sw=sw * 0.85)
    elif kind == "pout":
        p.path("M-1.2,-15.4 Q0.8,-15.2 0.2,-14.4 Q1.2,-13.8 -1,-13.4", stroke=EYE, sw=sw * 0.85)


def face(p, sw, kind, frame=1):
    """Draw the face variant `kind` on the head."""
    if kind in ("smile", "stand"):
        if frame == 2:
            arc_eyes(p, sw, up=False, y=-19.6)
        else:
            eyes_open(p, sw)
        cheeks(p, sw)
        mouth(p, sw, "smile")
    elif kind == "blink":
        arc_eyes(p, sw, up=False)
        cheeks(p, sw)
        mouth(p, sw, "smile")
    elif kind == "happy":
        arc_eyes(p, sw, up=True)
        cheeks(p, sw, strong=True)
        mouth(p, sw, "open")
    elif kind == "eat":
        arc_eyes(p, sw, up=True)
        cheeks(p, sw, strong=True)
        mouth(p, sw, "O" if frame == 1 else "chew")
    elif kind == "tired":
        for x in (-4.6, 4.6):
            p.path("M%s,-19.6 L%s,-19.6" % (f(x - 2), f(x + 2)), stroke=EYE, sw=sw)
            p.path("M%s,-19.6 Q%s,-17.6 %s,-19.6 Z" % (f(x - 1.6), f(x), f(x + 1.6)), fill=EYE)
        p.path("M-7,-22.8 L-3,-23.6 M7,-22.8 L3,-23.6", stroke=EYE, sw=sw * 0.7)
        mouth(p, sw, "wavy")
        for x in (-8.0, 8.0):
            p.ellipse(x, -15.6, 2.2, 1.2, fill="#b6a7d8", opacity=0.7)
    elif kind == "angry":
        p.path("M-7.8,-25.2 L-2.4,-22.4 M7.8,-25.2 L2.4,-22.4", stroke=EYE, sw=sw * 1.3)
        for x in (-4.6, 4.6):
            p.path("M%s,-20.8 L%s,-20.8 Q%s,-17.4 %s,-17.4 Q%s,-17.4 %s,-20.8 Z" % (
                f(x - 2), f(x + 2), f(x + 2), f(x), f(x - 2), f(x - 2)), fill=EYE)
        for x in (-8.2, 8.2):
            p.ellipse(x, -15.4, 3.0, 2.0, fill="#ff6f86", opacity=0.9)
        if frame == 1:
            p.rect(-3.2, -16, 6.4, 3.4, fill="#ffffff", stroke=EYE, sw=sw * 0.8, rx=0.8)
            p.line(-3.2, -14.3, 3.2, -14.3, stroke=EYE, sw=sw * 0.5)
            for x in (-1.1, 1.1):
                p.line(x, -16, x, -12.6, stroke=EYE, sw=sw * 0.5)
        else:
            p.path("M-2.8,-13.2 Q0,-16.6 2.8,-13.2", stroke=EYE, sw=sw)
    elif kind == "surprised":
        for x in (-4.6, 4.6):
            p.circle(x, -19.8, 2.6, fill="#ffffff", stroke=EYE, sw=sw * 0.8)
            p.circle(x, -19.6, 1.1, fill=EYE)
        p.path("M-7,-24.8 Q-4.6,-26.4 -2.4,-24.8 M7,-24.8 Q4.6,-26.4 2.4,-24.8", stroke=EYE, sw=sw * 0.8)
        mouth(p, sw, "O")
    elif kind == "sad":
        p.path("M-7,-23 L-2.6,-24.6 M7,-23 L2.6,-24.6", stroke=EYE, sw=sw * 0.9)
        for x in (-4.6, 4.6):
            p.ellipse(x, -19.4, 1.5, 1.9, fill=EYE)
            p.circle(x + 0.4, -20.1, 0.55, fill="#ffffff")
        mouth(p, sw, "frown")
        dy = 0 if frame == 1 else 2.2
        for x in (-5.4, 5.4):
            p.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
                f(x), f(-17.4 + dy), f(x - 1.6), f(-14.4 + dy), f(x), f(-13.8 + dy),
                f(x + 1.6), f(-14.4 + dy), f(x), f(-17.4 + dy)),
                fill="#8fd3ff", stroke="#3f8fc8", sw=sw * 0.6)
    elif kind == "sleep":
        arc_eyes(p, sw, up=False, y=-19.2)
        cheeks(p, sw)
        mouth(p, sw, "o" if frame == 1 else "smile")
    elif kind == "determined":
        p.path("M-7.2,-24 L-2.4,-22.6 M7.2,-24 L2.4,-22.6", stroke=EYE, sw=sw * 1.1)
        eyes_open(p, sw)
        cheeks(p, sw)
        mouth(p, sw, "grin")
    elif kind == "pout":
        for x in (-4.6, 4.6):
            p.path("M%s,-20.4 L%s,-20.4" % (f(x - 2), f(x + 2)), stroke=EYE, sw=sw)
            p.path("M%s,-20.4 Q%s,-18 %s,-20.4 Z" % (f(x - 1.7), f(x), f(x + 1.7)), fill=EYE)
        for x in (-8.2, 8.2):
            p.ellipse(x, -15.6, 3.0, 1.9, fill="#ff7f92", opacity=0.9)
        mouth(p, sw, "pout")
    elif kind == "suspicious":
        for x in (-4.6, 4.6):
            p.path("M%s,-19.8 L%s,-19.8" % (f(x - 2.2), f(x + 2.2)), stroke=EYE, sw=sw)
            p.path("M%s,-19.8 Q%s,-17.9 %s,-19.8 Z" % (f(x + 0.1), f(x + 1.1), f(x + 2.1)), fill=EYE)
        p.path("M-7,-23 L-2.6,-23 M2.6,-24.4 Q4.6,-25.8 7,-24.4", stroke=EYE, sw=sw * 0.9)
        cheeks(p, sw)
        mouth(p, sw, "flat")
    elif kind == "shock":
        for x, s in ((-4.6, 1), (4.6, -1)):
            p.path("M%s,-21.6 L%s,-19.8 L%s,-18" % (f(x - 1.7 * s), f(x + 1.4 * s), f(x - 1.7 * s)),
                   stroke=EYE, sw=sw)
        mouth(p, sw, "shout")
        cheeks(p, sw)
    elif kind == "dismay":
        for x in (-4.6, 4.6):
            p.circle(x, -19.6, 1.2, fill=EYE)
        p.path("M-7,-23 L-2.6,-24.4 M7,-23 L2.6,-24.4", stroke=EYE, sw=sw * 0.9)
        mouth(p, sw, "wavy")
        for x in (-8.0, 8.0):
            p.ellipse(x, -15.6, 2.2, 1.2, fill="#b6a7d8", opacity=0.7)
    elif kind == "puzzled":
        p.circle(-4.6, -19.6, 1.3, fill=EYE)
        p.circle(4.6, -19.6, 1.3, fill=EYE)
        p.path("M2.6,-24.6 Q4.6,-26 7,-24.2", stroke=EYE, sw=sw * 0.9)
        cheeks(p, sw)
        mouth(p, sw, "o")
    elif kind == "wink":
        p.ellipse(-4.6, -19.8, 1.6, 2.2, fill=EYE)
        p.circle(-4.1, -20.7, 0.65, fill="#ffffff")
        p.path("M2.7,-19.2 Q4.6,-21.4 6.5,-19.2", stroke=EYE, sw=sw * 0.95)
        cheeks(p, sw, strong=True)
        mouth(p, sw, "open")
    else:
        raise ValueError("unknown face " + kind)


def arms(p, sw, pose, frame):
    """Arms in front of the body; returns nothing. Hands are skin circles."""
    if pose in ("stand", "plain"):
        hand(p, -10, -4.6, sw)
        hand(p, 10, -4.6, sw)
    elif pose == "wave":
        hand(p, -10, -4.6, sw)
        hy = -15 if frame == 1 else -13
        hx = 14 if frame == 1 else 15
        limb(p, 7, -8, hx - 0.8, hy + 1.5, p.shirt, 3.6, sw)
        hand(p, hx, hy, sw)
    elif pose == "up":
        dy = 0 if frame == 1 else 1.5
        limb(p, -7, -8, -12.5, -14 + dy, p.shirt, 3.6, sw)
        limb(p, 7, -8, 12.5, -14 + dy, p.shirt, 3.6, sw)
        hand(p, -13.4, -15 + dy, sw)
        hand(p, 13.4, -15 + dy, sw)
    elif pose == "droop":
        hand(p, -8.6, -2.8, sw)
        hand(p, 8.6, -2.8, sw)
    elif pose == "fist":
        hand(p, -10, -4.6, sw)
        limb(p, 7, -8, 12.5, -14, p.shirt, 3.6, sw)
        p.circle(13.4, -15.4, 3.0, fill=SKIN, stroke=OL, sw=sw)
        p.path("M12,-16.4 L14.6,-16.4 M12,-15 L14.6,-15", stroke=OL, sw=sw * 0.6)
    elif pose == "face":  # hands on cheeks (surprise)
        hand(p, -11.6, -13.6, sw)
        hand(p, 11.6, -13.6, sw)
    elif pose == "fists_down":  # angry stamping
        p.circle(-10.4, -4.4, 3.0, fill=SKIN, stroke=OL, sw=sw)
        p.circle(10.4, -4.4, 3.0, fill=SKIN, stroke=OL, sw=sw)
    elif pose == "eyes":  # rubbing eyes (sad)
        limb(p, -6, -8, -6, -14, p.shirt, 3.4, sw)
        limb(p, 6, -8, 6, -14, p.shirt, 3.4, sw)
        hand(p, -6.2, -15.4, sw, 2.5)
        hand(p, 6.2, -15.4, sw, 2.5)
    elif pose == "front":  # both hands in front, for holding things
        hand(p, -5.5, -5.2, sw)
        hand(p, 5.5, -5.2, sw)
    elif pose == "forward":  # right hand forward (leash)
        hand(p, -10, -4.6, sw)
        limb(p, 7, -8, 13, -6, p.shirt, 3.6, sw)
        hand(p, 14, -6, sw)
    elif pose == "run":  # arms pumping
        limb(p, -6, -8, -11, -11.5, p.shirt, 3.4, sw)
        hand(p, -12, -12.4, sw, 2.4)
        limb(p, 6, -7, 10, -2.5, p.shirt, 3.4, sw)
        hand(p, 10.6, -1.8, sw, 2.4)
    elif pose == "none":
        pass
    else:
        raise ValueError("unknown pose " + pose)


def body(p, sw, squash=0.0, color=SHIRT, run=False):
    if run:  # one foot kicked back, one stepping forward
        p.ellipse(-7.2, -3.6, 3.8, 2.3, fill=SHOES, stroke=OL, sw=sw, transform="rotate(-30,-7.2,-3.6)")
        p.ellipse(5.2, -1.2, 3.8, 2.3, fill=SHOES, stroke=OL, sw=sw)
    else:
        p.ellipse(-4.3, -1.2, 3.8, 2.3, fill=SHOES, stroke=OL, sw=sw)
        p.ellipse(4.3, -1.2, 3.8, 2.3, fill=SHOES, stroke=OL, sw=sw)
    p.path("M-7.6,%s C-10.2,%s -10.4,-3 -8.2,-2 L8.2,-2 C10.4,-3 10.2,%s 7.6,%s Z" % (
        f(-10.5 + squash), f(-8 + squash), f(-8 + squash), f(-10.5 + squash)),
        fill=color, stroke=OL, sw=sw)
    # little star on the shirt
    p.path("M0,-8.4 L0.9,-6.6 L2.8,-6.4 L1.4,-5.1 L1.8,-3.2 L0,-4.2 L-1.8,-3.2 L-1.4,-5.1 L-2.8,-6.4 L-0.9,-6.6 Z",
           fill="#ffe066", stroke=OL, sw=sw * 0.5)


def head(p, sw, kind, frame, dy=0.0, tilt=0.0):
    p.open("translate(0,%s) rotate(%s,0,-21)" % (f(dy), f(tilt)))
    p.circle(0, -21, 12.6, fill=SKIN, stroke=OL, sw=sw)
    hair(p, sw)
    face(p, sw, kind, frame)
    p.close()


def mofu(p, x, y, s=1.0, face_kind="smile", pose="stand", frame=1, flip=False,
         rocket_on=True, flame=False, bob=0.0, tilt=0.0, held=None, shirt=SHIRT):
    """Draw the whole pet with feet at (x, y), height about 41*s pixels."""
    sw = SW / s
    p.shirt = shirt
    tr = "translate(%s,%s) scale(%s,%s)" % (f(x), f(y), f(-s if flip else s), f(s))
    p.open(tr)
    if rocket_on:
        rocket(p, sw, flame=flame, frame=frame)
    p.open("translate(0,%s)" % f(bob))
    body(p, sw, color=shirt, run=(pose == "run"))
    head(p, sw, face_kind, frame, tilt=tilt)
    arms(p, sw, pose, frame)
    if held:
        held(p, sw, frame)
    p.close()
    p.close()


def head_only(p, x, y, s=1.0, face_kind="sleep", frame=1, rot=0.0):
    """Just the head (for the bed), centred at (x, y)."""
    sw = SW / s
    p.open("translate(%s,%s) scale(%s) rotate(%s) translate(0,21)" % (f(x), f(y), f(s), f(rot)))
    p.circle(0, -21, 12.6, fill=SKIN, stroke=OL, sw=sw)
    hair(p, sw)
    face(p, sw, face_kind, frame)
    p.close()


# -- things he holds (drawn in his local coordinates) -------------------------

def held_bowl(p, sw, frame):
    # a big rice bowl held in front, spoon on the way to his mouth
    p.path("M-9,-8 L7,-8 Q6.2,-0.5 -1,-0.5 Q-8.2,-0.5 -9,-8 Z", fill="#ffffff", stroke=OL, sw=sw)
    p.path("M-8.4,-5 L6.4,-5", stroke="#ef7f8c", sw=sw * 1.2)
    p.path("M-8.6,-8.2 Q-1,-13 6.6,-8.2 Z", fill="#fffdf4", stroke=OL, sw=sw * 0.8)
    hand(p, -9.4, -5.4, sw)
    if frame == 1:
        p.line(7.2, -7.8, 3, -12.6, stroke=OL, sw=sw * 2)
        p.line(7.2, -7.8, 3, -12.6, stroke="#ece8f4", sw=sw * 1)
        p.ellipse(2.4, -13.4, 2, 1.3, fill="#fffdf4", stroke=OL, sw=sw * 0.7)
        hand(p, 8, -7.4, sw)
    else:
        p.line(8, -5.4, 3, -10, stroke=OL, sw=sw * 2)
        p.line(8, -5.4, 3, -10, stroke="#ece8f4", sw=sw * 1)
        hand(p, 8.6, -5.2, sw)


def held_cards(p, sw, frame):
    for i, (a, c) in enumerate(((-22, "#ffffff"), (0, "#ffffff"), (22, "#ffffff"))):
        p.open("translate(0,-4) rotate(%d)" % a)
        p.rect(-2.6, -8.5, 5.2, 7.4, fill=c, stroke=OL, sw=sw * 0.8, rx=0.8)
        p.circle(0, -5.6, 1.0, fill=("#e8505b", "#3f7fd0", "#3aa76d")[i])
        p.close()
    hand(p, -3.6, -3.4, sw)
    hand(p, 3.6, -3.4, sw)


def held_map(p, sw, frame):
    p.open("translate(0,-2) scale(1.3)")
    p.path("M-9,-13 L-3,-11.8 L3,-13 L9,-11.8 L9,-3 L3,-4.2 L-3,-3 L-9,-4.2 Z",
           fill="#fff1c4", stroke=OL, sw=sw * 0.9)
    p.path("M-3,-11.8 L-3,-3 M3,-13 L3,-4.2", stroke="#d2b477", sw=sw * 0.6)
    p.path("M-7,-7 Q-4,-11 0,-8 T7,-8", stroke="#e8505b", sw=sw * 0.8, stroke_dasharray="1.2 1")
    p.path("M6,-9.6 L7.8,-7.6 M7.8,-9.6 L6,-7.6", stroke="#e8505b", sw=sw * 0.8)
    hand(p, -9.6, -8, sw)
    hand(p, 9.6, -8, sw)
    p.close()


def held_torch(p, sw, frame):
    p.path("M9,-6 L14,-10", stroke=OL, sw=sw * 3.2)
    p.path("M9,-6 L14,-10", stroke="#8a7bb0", sw=sw * 1.8)
    p.path("M13.6,-10.6 L30,-22 L34,-10 Z", fill="#fff6a8", opacity=0.5)
    hand(p, 9, -5.6, sw)
    hand(p, -10, -4.6, sw)
