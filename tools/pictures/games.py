"""Card-game faces of the pet and the running game's course, title and runner."""

from svg import OL, SW, f, layer
import pet as P
import scene as S


# -- card game (64x64) --------------------------------------------------------------

@layer
def card_room(p):
    p.rect(0, 0, p.w, p.h, fill="#fff1d6")
    for yy in range(6, 50, 10):
        for xx in range(5 + (yy // 10 % 2) * 5, p.w, 10):
            p.circle(xx, yy, 1.0, fill="#ffdcae")


@layer
def card_table(p):
    p.rect(-2, 50, p.w + 4, 16, fill="#4fae72", stroke=OL, sw=SW, rx=3)
    p.rect(-2, 50, p.w + 4, 3, fill="#6cc88a")
    p.line(-2, 50, p.w + 2, 50, stroke=OL, sw=SW)


def card(p, x, y, rot, mark, color):
    p.open("translate(%s,%s) rotate(%s)" % (f(x), f(y), f(rot)))
    p.rect(-4, -5.5, 8, 11, fill="#ffffff", stroke=OL, sw=1.1, rx=1.2)
    if mark == "circle":
        p.circle(0, 0, 2.2, fill=None, stroke=color, sw=1.4)
    elif mark == "tri":
        p.path("M0,-2.6 L2.5,2 L-2.5,2 Z", fill=None, stroke=color, sw=1.3)
    elif mark == "dia":
        p.path("M0,-3 L2.2,0 L0,3 L-2.2,0 Z", fill=None, stroke=color, sw=1.3)
    else:
        S.star5(p, 0, 0.3, 3, fill=None, stroke=color, sw=1.2)
    p.close()


@layer
def hand_cards(p, spread=0):
    spread = int(spread)
    if spread:  # cards flying off after going over
        card(p, 10, 20, -30, "circle", "#e8505b")
        card(p, 54, 16, 25, "tri", "#3f7fd0")
        card(p, 50, 42, 60, "dia", "#2f8f55")
    else:
        card(p, 42, 49, -16, "circle", "#e8505b")
        card(p, 47, 48, 0, "tri", "#3f7fd0")
        card(p, 52, 49, 16, "star", "#8a4ad0")
        P.hand(p, 46, 52, SW, 2.8)
    card(p, 14, 56, -8, "dia", "#2f8f55")
    card(p, 22, 57, 6, "star", "#8a4ad0")


@layer
def gloom(p, x=32, y=10):
    x, y = float(x), float(y)
    for dx in (-8, -4, 0, 4, 8):
        p.line(x + dx, y, x + dx, y + 7, stroke="#8a7ab8", sw=1.1, opacity=0.8)


# -- running game ----------------------------------------------------------------------

COURSE = {
    1: "start", 2: "river", 3: "hill", 4: "field", 5: "goal",
}


def path_band(p, pts, width=14):
    d = "M%s,%s " % (f(pts[0][0]), f(pts[0][1])) + " ".join(
        "L%s,%s" % (f(x), f(y)) for x, y in pts[1:])
    p.path(d, stroke=OL, sw=width + 3, stroke_linecap="round")
    p.path(d, stroke="#f0d49a", sw=width, stroke_linecap="round")
    p.path(d, stroke="#e2bd78", sw=1.0, stroke_dasharray="2 5")


@layer
def course(p, n=1):
    """129x129 course pictures; the runner stands near the path."""
    n = int(n)
    w, h = p.w, p.h
    S.sky_gradient(p, "day")
    if n == 1:
        S.sun(p, 108, 18, 7)
        S.cloud(p, 40, 22, 1.4)
        S.ground(p, "day", 62, hill=True)
        S.tree(p, 18, 70, 1.2)
        path_band(p, [(-8, 86), (40, 80), (90, 76), (138, 72)], 16)
        # start arch with a chequered flag
        p.rect(98, 36, 3, 40, fill="#ffffff", stroke=OL, sw=1.2)
        p.rect(124, 36, 3, 40, fill="#ffffff", stroke=OL, sw=1.2)
        p.rect(96, 30, 33, 9, fill="#ef6f5e", stroke=OL, sw=1.4, rx=2)
        for k in range(6):
            p.rect(100 + k * 4.4, 32.4, 2.2, 2.2, fill="#ffffff")
            p.rect(102.2 + k * 4.4, 34.6, 2.2, 2.2, fill="#ffffff")
        for x, y in ((30, 98), (62, 104), (100, 96), (116, 112)):
            S.flowers(p, "%d_%d" % (x, y))
    elif n == 2:
        S.cloud(p, 90, 20, 1.3)
        S.ground(p, "day", 52, hill=False)
        p.path("M-2,112 Q40,100 70,114 Q100,128 131,116 L131,131 L-2,131 Z", fill="#6fc0ee", stroke=OL, sw=SW)
        for x in (20, 60, 100):
            p.path("M%s,120 q4,-2 8,0" % f(x), stroke="#ffffff", sw=1.2)
        path_band(p, [(-8, 104), (40, 108), (80, 102), (138, 96)], 16)
        S.tree(p, 110, 70, 1.0)
        S.tree(p, 20, 62, 0.8)
        p.path("M60,52 Q66,40 80,42 Q94,40 98,52 Z", fill="#a9d88a", stroke=OL, sw=1.2)
    elif n == 3:
        S.cloud(p, 30, 18, 1.1)
        S.cloud(p, 100, 30, 0.9)
        p.path("M-2,70 C30,40 70,38 131,60 L131,131 L-2,131 Z", fill="#8fd06e", stroke=OL, sw=SW)
        path_band(p, [(-8, 112), (30, 100), (64, 96), (96, 86), (138, 70)], 15)
        for x, y, s in ((16, 74, 0.9), (110, 66, 1.1), (84, 60, 0.8)):
            S.tree(p, x, y, s)
        S.flowers(p, "44_118/96_112/120_100")
    elif n == 4:
        S.sun(p, 20, 18, 7)
        S.cloud(p, 86, 20, 1.2)
        S.ground(p, "day", 58, hill=True)
        S.fence(p, 64, "day", 0, 129)
        path_band(p, [(-8, 108), (50, 106), (90, 100), (138, 98)], 16)
        S.flowers(p, "8_82/22_88/40_84/58_90/78_86/96_88/114_84/16_122/48_124/84_120/118_118")
        S.butterfly(p, 60, 48)
    else:
        S.cloud(p, 28, 18, 1.2)
        S.ground(p, "day", 56, hill=True)
        path_band(p, [(-8, 90), (50, 86), (100, 84), (138, 82)], 16)
        # goal posts with the tape and balloons
        for x in (96, 124):
            p.rect(x, 40, 3, 46, fill="#ffffff", stroke=OL, sw=1.2)
        p.path("M97.5,66 Q111,70 125.5,66", stroke="#ef5f55", sw=2.4)
        p.rect(94, 32, 36, 10, fill="#ffd34e", stroke=OL, sw=1.4, rx=2)
        S.star5(p, 112, 37, 3.6, fill="#ef6f5e", stroke=OL, sw=0.8)
        for x, y, c in ((86, 20, "#ff8fb0"), (100, 14, "#8fd0ff"), (122, 18, "#8fe08a")):
            p.line(x, y + 6, x + 2, y + 20, stroke=OL, sw=0.8)
            p.ellipse(x, y, 5, 6, fill=c, stroke=OL, sw=1.2)
        S.flowers(p, "20_104/40_112/70_116/110_110")


@layer
def headband(p, x, y, s=1.0):
    """A red sweatband on the pet standing with feet at (x, y)."""
    x, y, s = float(x), float(y), float(s)
    p.open("translate(%s,%s) scale(%s)" % (f(x), f(y), f(s)))
    sw = SW / s
    p.path("M-12.2,-25 Q0,-29.5 12.2,-25 L12.5,-22 Q0,-26.5 -12.5,-22 Z", fill="#ef5f55", stroke=OL, sw=sw * 0.8)
    p.path("M-12,-23.4 L-16,-20 L-14.6,-24.8 Z", fill="#ef5f55", stroke=OL, sw=sw * 0.7)
    p.close()


@layer
def runner(p, stage=1):
    """25x25 runner, fresh (1) to exhausted (4); transparent background."""
    stage = int(stage)
    face = {1: "happy", 2: "smile", 3: "tired", 4: "dismay"}[stage]
    tilt = {1: 0, 2: 4, 3: 8, 4: 12}[stage]
    s = 0.48
    x, y = 12, 24.5
    for k, yy in enumerate((8, 12, 16)):
        if stage <= 2 or k == 1:
            p.line(1, yy, 4.5 - k, yy, stroke="#7fb8e8", sw=1.0)
    P.mofu(p, x, y - 0.5, s, face, "run", 1, tilt=tilt, bob=0 if stage < 4 else 1.5)
    if stage >= 2:
        S.sweat(p, 21.5, 7, 0.6)
    if stage >= 3:
        S.sweat(p, 4.5, 10, 0.55)
    if stage == 4:
        S.sweat(p, 22, 14, 0.5)
        p.path("M17,2 q1.5,-1.5 3,0 q1.5,1.5 3,0", stroke="#8a7ab8", sw=0.9)
