"""Small pictures: the flower, the insomnia mark, items, the item shelf, the
present, the picture buttons, the diary pictures and the program icon."""

import math

from svg import OL, SW, f, layer
import pet as P
import scene as S
import friends as F

THIN = 1.0


# -- the flower (12x12) ------------------------------------------------------------

FLOWER = {
    "day": dict(leaf="#6ccf5a", stem="#3f9a45", petal="#ff8fb8", center="#ffe066", pot="#e88a5a", rim="#f2a06e"),
    "night": dict(leaf="#4f9a6a", stem="#2f7048", petal="#c27aa8", center="#d8c26a", pot="#b06a58", rim="#c27e66"),
    "rain": dict(leaf="#62bf5a", stem="#3a8f45", petal="#f07fac", center="#f0d85a", pot="#d87e54", rim="#e6966a"),
}


@layer
def flower(p, stage=2, t="day"):
    stage = int(stage)
    c = FLOWER[t]
    ol = 0.9
    top = {2: 5.2, 3: 2.8, 4: 3.2, 5: 3.6}[stage]
    p.line(6, 8, 6, top, stroke=c["stem"], sw=1.2)
    if stage == 2:
        p.path("M6,6 Q3.4,6.4 2.8,4 Q5,3.6 6,6 Z", fill=c["leaf"], stroke=OL, sw=ol * 0.8)
        p.path("M6,6 Q8.6,6.4 9.2,4 Q7,3.6 6,6 Z", fill=c["leaf"], stroke=OL, sw=ol * 0.8)
    else:
        p.path("M6,7.4 Q2.6,8 1.6,5.4 Q4.6,4.8 6,7.4 Z", fill=c["leaf"], stroke=OL, sw=ol * 0.8)
        p.path("M6,6.2 Q9.4,6.8 10.4,4.2 Q7.4,3.6 6,6.2 Z", fill=c["leaf"], stroke=OL, sw=ol * 0.8)
        if stage == 3:
            p.path("M6,4.4 Q3.6,4.2 3.4,1.8 Q5.8,2 6,4.4 Z", fill=c["leaf"], stroke=OL, sw=ol * 0.8)
            p.path("M6,3.4 Q8,3 8.2,0.8 Q6.2,1 6,3.4 Z", fill=c["leaf"], stroke=OL, sw=ol * 0.8)
    if stage == 4:  # bud, closed for the night
        p.path("M6,4.6 Q3.6,3.6 4.6,1.6 Q5.4,0.4 6,1.2 Q6.6,0.4 7.4,1.6 Q8.4,3.6 6,4.6 Z",
               fill=c["petal"], stroke=OL, sw=ol)
    elif stage == 5:
        for k in range(5):
            a = math.radians(-90 + k * 72)
            p.circle(6 + 2.1 * math.cos(a), 3.4 + 2.1 * math.sin(a), 1.55, fill=c["petal"], stroke=OL, sw=ol * 0.7)
        p.circle(6, 3.4, 1.2, fill=c["center"], stroke=OL, sw=ol * 0.6)
    # pot
    p.path("M3,8.6 L9,8.6 L8.3,11.6 L3.7,11.6 Z", fill=c["pot"], stroke=OL, sw=ol)
    p.rect(2.4, 7.6, 7.2, 1.9, fill=c["rim"], stroke=OL, sw=ol, rx=0.5)
    if t == "rain":
        for x, y in ((1.4, 1.2), (10.6, 2.6), (1.2, 6.0)):
            p.path("M%s,%s q0.9,1.4 0,2 q-0.9,-0.6 0,-2 Z" % (f(x), f(y)), fill="#6fb6f0", stroke="#3f7fc0", sw=0.4)


@layer
def fumin(p):
    """Insomnia: a wide-open, tired eye (13x10)."""
    p.path("M1,4.6 Q6.5,-0.6 12,4.6 Q6.5,9.2 1,4.6 Z", fill="#ffffff", stroke=OL, sw=THIN)
    p.line(2.4, 4.8, 4.2, 4.2, stroke="#ff7f8c", sw=0.5)
    p.line(10.6, 4.8, 8.8, 4.2, stroke="#ff7f8c", sw=0.5)
    p.circle(6.5, 4.5, 2.2, fill="#6a4a8a")
    p.circle(6.5, 4.5, 1.1, fill=P.EYE)
    p.circle(7.1, 3.8, 0.5, fill="#ffffff")
    p.path("M3,8 Q6.5,10.2 10,8", stroke="#8a7ab8", sw=0.9)


# -- items (16x16) ----------------------------------------------------------------------

@layer
def item(p, kind):
    if kind == "scope":
        p.line(4, 14.6, 7, 10, stroke=OL, sw=1.1)
        p.line(10, 14.6, 7, 10, stroke=OL, sw=1.1)
        p.open("translate(8,8) rotate(-35)")
        p.rect(-7, -2.4, 10, 4.8, fill="#5a8fe0", stroke=OL, sw=THIN, rx=1)
        p.rect(2.4, -3.2, 4.6, 6.4, fill="#ffd34e", stroke=OL, sw=THIN, rx=1)
        p.rect(-4, -2.4, 1.6, 4.8, fill="#ffd34e", stroke=OL, sw=0.6)
        p.close()
        p.circle(13.6, 3.2, 1.3, fill="#bff0ff", stroke=OL, sw=0.6)
    elif kind == "map":
        p.path("M1.5,3 L6,2 L10,3.2 L14.5,2 L14.5,13 L10,14 L6,12.8 L1.5,14 Z", fill="#fff1c4", stroke=OL, sw=THIN)
        p.path("M6,2 L6,12.8 M10,3.2 L10,14", stroke="#d2b477", sw=0.7)
        p.path("M3.4,11 Q5,6.8 8,8.4 Q10.6,9.6 11.4,6.4", stroke="#e8505b", sw=0.9, stroke_dasharray="1.3 1")
        p.path("M10.4,4.4 L12.6,6.6 M12.6,4.4 L10.4,6.6", stroke="#e8505b", sw=1.1)
    elif kind == "pencil":
        p.open("translate(8,8) rotate(40)")
        p.rect(-2.6, -7.4, 5.2, 3, fill="#ff9fb2", stroke=OL, sw=THIN, rx=0.8)
        p.rect(-2.6, -4.6, 5.2, 1.4, fill="#c9c3d8", stroke=OL, sw=0.7)
        p.rect(-2.6, -3.2, 5.2, 8, fill="#ffd34e", stroke=OL, sw=THIN)
        p.path("M-2.6,4.8 L0,8.4 L2.6,4.8 Z", fill="#ffe9c4", stroke=OL, sw=THIN)
        p.path("M-0.8,7.3 L0,8.4 L0.8,7.3 Z", fill=OL)
        p.circle(-1.1, 0, 0.6, fill=P.EYE)
        p.circle(1.1, 0, 0.6, fill=P.EYE)
        p.close()
        S.sparkle(p, 3.2, 3.4, 2.0, fill="#ffe066", stroke="#c9993a", sw=0.5)
    elif kind == "crystal":
        p.path("M8,1 L13,5 L11.4,13 L8,15 L4.6,13 L3,5 Z", fill="#7fe6ff", stroke=OL, sw=THIN)
        p.path("M3,5 L8,6.6 L13,5 M8,6.6 L8,15", stroke="#3fb6e0", sw=0.7)
        p.path("M5,5.2 L8,2.4 L8,6 Z", fill="#d8fbff")
        S.sparkle(p, 12.8, 2.2, 1.8, fill="#ffffff", stroke="#3fb6e0", sw=0.4)
    elif kind in ("hare", "ame"):
        col = "#ff8a5a" if kind == "hare" else "#5a9ae8"
        col2 = "#ffd34e" if kind == "hare" else "#bfe2ff"
        p.line(8, 6, 8, 14, stroke=OL, sw=1.1)
        p.path("M8,14 Q8,15.4 9.6,15 Q10.4,14.4 10.2,13.4", stroke=OL, sw=1.0)
        p.path("M1.2,8.2 Q1.6,1.8 8,1.6 Q14.4,1.8 14.8,8.2 Q13.2,7 11.6,8.2 Q9.8,7 8,8.2 Q6.2,7 4.4,8.2 Q2.8,7 1.2,8.2 Z",
               fill=col, stroke=OL, sw=THIN)
        p.path("M8,1.8 Q5.8,4 4.4,8 M8,1.8 Q10.2,4 11.6,8", stroke=col2, sw=1.0)
        if kind == "hare":
            S.sun(p, 13.2, 12.4, 1.8)
        else:
            for x, y in ((2.4, 11), (13.2, 11.6), (4.6, 14)):
                p.path("M%s,%s q1,1.5 0,2.2 q-1,-0.7 0,-2.2 Z" % (f(x), f(y - 1.2)), fill="#8fd0ff", stroke="#3f7fc0", sw=0.5)
    elif kind in ("fdiary", "mdiary"):
        cover = "#ff9fc0" if kind == "fdiary" else "#6fb0ec"
        p.rect(2.6, 1.6, 11, 13, fill=cover, stroke=OL, sw=THIN, rx=1.4)
        p.rect(2.6, 1.6, 2.2, 13, fill="#ffffff", opacity=0.35)
        p.line(4.8, 1.6, 4.8, 14.6, stroke=OL, sw=0.7)
        p.rect(12.4, 3, 1.8, 10.4, fill="#fffaf0", stroke=OL, sw=0.6)
        if kind == "fdiary":
            S.heart(p, 8.8, 7.6, 0.9, color="#ff5f8a")
            S.heart(p, 7.6, 11.6, 0.5, color="#ffffff")
        else:
            p.open("translate(8.6,8.4) rotate(30) scale(0.34)")
            P.rocket(p, 2.2, x=0, y=0, rot=0)
            p.close()
    elif kind == "medal":
        p.path("M4,1 L8,7.4 L12,1 L9.8,1 L8,4.2 L6.2,1 Z", fill="#e8505b", stroke=OL, sw=0.8)
        p.path("M6.2,1 L8,4.2 L9.8,1", fill="#5a8fe0")
        p.circle(8, 10.6, 4.6, fill="#ffd34e", stroke=OL, sw=THIN)
        p.circle(8, 10.6, 3.4, fill=None, stroke="#e0a628", sw=0.7)
        S.star5(p, 8, 10.7, 2.4, fill="#fff6b0", stroke="#c9993a", sw=0.5)
    elif kind == "present":
        p.rect(1.2, 5.2, 11.6, 8, fill="#ff8fb0", stroke=OL, sw=THIN, rx=1)
        p.rect(0.8, 3.6, 12.4, 2.8, fill="#ffa8c4", stroke=OL, sw=THIN, rx=0.8)
        p.rect(6, 3.6, 2, 9.6, fill="#ffe066", stroke=OL, sw=0.6)
        p.path("M7,3.6 Q3,0 2.6,2.4 Q2.6,3.8 7,3.6 Q11,0 11.4,2.4 Q11.4,3.8 7,3.6 Z",
               fill="#ffe066", stroke=OL, sw=0.8)
    else:
        raise ValueError(kind)


@layer
def item_row(p):
    """Background of the item row; two copies sit side by side, so no side edges."""
    p.rect(0, 0, p.w, p.h, fill="#fff1d6")
    p.rect(0, 13.5, p.w, 3.5, fill="#f1d2a6")
    p.line(0, 0.5, p.w, 0.5, stroke="#c99a6a", sw=1.0)
    p.line(0, 16.5, p.w, 16.5, stroke="#c99a6a", sw=1.0)
    for k in range(4):
        cx = 8 + 16 * k
        p.circle(cx, 7.6, 5.6, fill="#fff8ec")
        p.ellipse(cx, 13.8, 5.5, 1.5, fill="#e5bf8f")


# -- picture buttons ---------------------------------------------------------------------

BUTTON_COLORS = {
    "kaiwa": "#ffe0ec", "okosu": "#fff1c4", "gohan": "#fff3e0", "asobi": "#e4f6da",
    "benkyou": "#e6e8ff", "undou": "#dff3ff", "sigoto": "#f0e6da", "paragon": "#eadcff",
    "touroku": "#e4f6da", "elase": "#ffe4e0", "visit": "#dff3ff",
}


def plate(p, color):
    w, h = p.w, p.h
    p.rect(0.75, 0.75, w - 1.5, h - 1.5, fill=color, stroke=OL, sw=1.1, rx=5)
    p.path("M1.6,%s Q1.6,%s 6,%s L%s,%s Q%s,%s %s,%s" % (
        f(h - 5), f(h - 1.6), f(h - 1.6), f(w - 6), f(h - 1.6), f(w - 1.6), f(h - 1.6), f(w - 1.6), f(h - 5)),
        stroke="#000000", sw=1.0, opacity=0.12)
    p.path("M4,2.6 L%s,2.6" % f(w - 4), stroke="#ffffff", sw=1.0, opacity=0.8)


@layer
def button(p, kind):
    plate(p, BUTTON_COLORS[kind])
    cx, cy = p.w / 2, p.h / 2
    if kind == "kaiwa":
        p.path("M4.5,5 Q4.5,3.5 6,3.5 L17,3.5 Q18.5,3.5 18.5,5 L18.5,11 Q18.5,12.5 17,12.5 L9.5,12.5 L6.5,15.5 L7,12.5 L6,12.5 Q4.5,12.5 4.5,11 Z",
               fill="#ffffff", stroke=OL, sw=1.1)
        for x in (8.2, 11.5, 14.8):
            p.circle(x, 8, 1.1, fill=OL)
        p.path("M13.5,11 Q13.5,9.5 15,9.5 L26,9.5 Q27.5,9.5 27.5,11 L27.5,17 Q27.5,18.5 26,18.5 L25,18.5 L25.5,21 L22.5,18.5 L15,18.5 Q13.5,18.5 13.5,17 Z",
               fill="#ffcbe0", stroke=OL, sw=1.1)
        S.heart(p, 20.5, 14.3, 0.85, color="#ff5f8a")
    elif kind == "okosu":
        for sx in (-1, 1):
            p.circle(cx + sx * 5.6, 5.2, 2.6, fill="#ffd34e", stroke=OL, sw=1.0)
        p.line(cx - 4, 19, cx - 5.6, 21.2, stroke=OL, sw=1.4)
        p.line(cx + 4, 19, cx + 5.6, 21.2, stroke=OL, sw=1.4)
        p.circle(cx, 12.4, 7.6, fill="#ef6f5e", stroke=OL, sw=1.1)
        p.circle(cx, 12.4, 5.6, fill="#ffffff", stroke=OL, sw=0.8)
        p.line(cx, 12.4, cx, 8.6, stroke=OL, sw=1.1)
        p.line(cx, 12.4, cx + 2.8, 12.4, stroke=OL, sw=1.1)
        for sx in (-1, 1):
            p.path("M%s,9 l%s,-1.6 M%s,13 l%s,0" % (f(cx + sx * 10.4), f(sx * 2.2), f(cx + sx * 10.8), f(sx * 2.4)),
                   stroke="#ef5f55", sw=1.1)
    elif kind == "gohan":
        p.line(19, 3, 27, 13, stroke=OL, sw=2.4)
        p.line(19, 3, 27, 13, stroke="#d9965f", sw=1.0)
        p.line(16.5, 3.8, 25, 13.6, stroke=OL, sw=2.4)
        p.line(16.5, 3.8, 25, 13.6, stroke="#d9965f", sw=1.0)
        p.path("M7,12 Q8,5 16,5 Q24,5 25,12 Z", fill="#ffffff", stroke=OL, sw=1.0)
        for x, y in ((12, 9), (16, 7.6), (20, 9.2)):
            p.ellipse(x, y, 0.9, 0.6, fill="#efe6d6")
        p.path("M6,12 L26,12 Q25,20.5 16,20.5 Q7,20.5 6,12 Z", fill="#5a8fe0", stroke=OL, sw=1.1)
        p.path("M8,15 L24,15", stroke="#ffffff", sw=0.9, stroke_dasharray="1.6 1.4")
    elif kind == "asobi":
        p.open("translate(13,12.5) rotate(-14)")
        p.rect(-5.5, -7.5, 11, 15, fill="#ffffff", stroke=OL, sw=1.1, rx=1.6)
        p.circle(0, 0, 3, fill=None, stroke="#e8505b", sw=1.6)
        p.close()
        p.open("translate(19.5,11.5) rotate(12)")
        p.rect(-5.5, -7.5, 11, 15, fill="#ffffff", stroke=OL, sw=1.1, rx=1.6)
        S.star5(p, 0, 0.4, 4, fill="#9a6ae0", stroke=None)
        p.close()
    elif kind == "benkyou":
        p.path("M4,6 Q10,3.5 16,6.5 Q22,3.5 28,6 L28,18.5 Q22,16.5 16,19 Q10,16.5 4,18.5 Z",
               fill="#ffffff", stroke=OL, sw=1.1)
        p.line(16, 6.5, 16, 19, stroke=OL, sw=0.9)
        for y in (9.5, 12.5, 15):
            p.line(7, y, 13.4, y - 0.5, stroke="#a9b8e8", sw=0.9)
            p.line(18.6, y - 0.5, 25, y, stroke="#a9b8e8", sw=0.9)
        p.open("translate(25,9) rotate(40)")
        p.rect(-1.6, -8, 3.2, 10, fill="#ffd34e", stroke=OL, sw=0.9)
        p.path("M-1.6,2 L0,5 L1.6,2 Z", fill="#ffe9c4", stroke=OL, sw=0.8)
        p.rect(-1.6, -9.6, 3.2, 1.8, fill="#ff9fb2", stroke=OL, sw=0.8)
        p.close()
    elif kind == "undou":
        for y, x0 in ((9, 2.5), (13, 1.5), (17, 3)):
            p.line(x0, y, x0 + 4, y, stroke="#5a8fe0", sw=1.2)
        p.path("M9,6 L15,6 L16,11 Q22,11.6 27,14.4 Q29,15.6 28.4,17.6 L9,17.6 Q8,12 9,6 Z",
               fill="#ef6f5e", stroke=OL, sw=1.1)
        p.rect(8.4, 17.6, 20.4, 2.8, fill="#ffffff", stroke=OL, sw=1.0, rx=1.2)
        p.path("M15.5,11 L13.5,13.2 M18.5,11.6 L16.5,13.8", stroke="#ffffff", sw=1.0)
        p.path("M9,8.2 L14.6,8.2", stroke="#ffffff", sw=1.0)
    elif kind == "sigoto":
        p.path("M12.5,7 L12.5,4.6 Q12.5,3.4 13.7,3.4 L18.3,3.4 Q19.5,3.4 19.5,4.6 L19.5,7", stroke=OL, sw=1.3)
        p.rect(5.5, 7, 21, 13, fill="#b8865a", stroke=OL, sw=1.1, rx=2)
        p.line(5.5, 12.6, 26.5, 12.6, stroke=OL, sw=0.9)
        p.rect(14.4, 11, 3.2, 3.4, fill="#ffd34e", stroke=OL, sw=0.8, rx=0.6)
    elif kind == "paragon":
        for x in (6, 22):
            p.rect(x, 8, 5, 12, fill="#9a8ac4", stroke=OL, sw=1.0)
            p.path("M%s,8.4 L%s,4 L%s,8.4 Z" % (f(x - 0.8), f(x + 2.5), f(x + 5.8)), fill="#8a4a7a", stroke=OL, sw=0.9)
        p.rect(10.6, 10, 11, 10, fill="#b0a2d6", stroke=OL, sw=1.0)
        p.path("M14,20 L14,16 Q16.1,13.6 18.2,16 L18.2,20 Z", fill="#5a3f8f", stroke=OL, sw=0.8)
        p.path("M12.6,10 L11.4,5.6 L14.4,8.4 M19.6,10 L20.8,5.6 L17.8,8.4", fill="#fff1c9", stroke=OL, sw=0.8)
        p.circle(14.6, 12.4, 0.7, fill="#ffe066")
        p.circle(17.6, 12.4, 0.7, fill="#ffe066")
        p.line(4, 20.5, 28, 20.5, stroke=OL, sw=1.0)
    elif kind == "touroku":
        p.rect(8, 3.5, 13, 17, fill="#fff8e8", stroke=OL, sw=1.1, rx=1.5)
        for y in (8, 11, 14):
            p.line(10.6, y, 18.4, y, stroke="#c9b8a0", sw=0.9)
        P.head_only(p, 14.5, 8.6, 0.22, "smile", 1)
        p.circle(23, 15.5, 5, fill="#6ccf5a", stroke=OL, sw=1.0)
        p.path("M23,12.6 L23,18.4 M20.1,15.5 L25.9,15.5", stroke="#ffffff", sw=1.6)
    elif kind == "elase":
        p.rect(8, 3.5, 13, 17, fill="#fff8e8", stroke=OL, sw=1.1, rx=1.5)
        for y in (8, 11, 14):
            p.line(10.6, y, 18.4, y, stroke="#c9b8a0", sw=0.9)
        p.circle(23, 15.5, 5, fill="#ef6f5e", stroke=OL, sw=1.0)
        p.path("M21,13.5 L25,17.5 M25,13.5 L21,17.5", stroke="#ffffff", sw=1.6)
    elif kind == "visit":
        p.rect(19, 11, 9, 8, fill="#fff1d6", stroke=OL, sw=1.0)
        p.path("M17.6,11.6 L23.5,6.4 L29.4,11.6 Z", fill="#ef6f5e", stroke=OL, sw=1.0)
        p.rect(22.3, 14.6, 2.6, 4.4, fill="#c98a5e", stroke=OL, sw=0.6)
        p.path("M3.5,17 Q7,15 9,13", stroke="#ffb03c", sw=1.2, stroke_dasharray="1.4 1.2")
        p.open("translate(12.5,10) rotate(55) scale(0.5)")
        P.rocket(p, 2.0, x=0, y=0, rot=0)
        p.close()
    else:
        raise ValueError(kind)


# -- diary pictures --------------------------------------------------------------------

@layer
def level_mark(p, n=1):
    n = int(n)
    col = {1: "#f0b27a", 2: "#c9d6e8", 3: "#ffd34e"}[n]
    S.star5(p, 8, 8.4, 7.2, fill=col, stroke=OL, sw=1.0)
    for k in range(n):
        p.circle(8 - (n - 1) * 1.4 + k * 2.8, 9.2, 0.9, fill=OL)


@layer
def study_kun(p):
    """スタディー君: the pencil friend that narrows the quiz to three answers."""
    s = p.w / 32.0
    p.open("scale(%s)" % f(s))
    sw = SW / s
    p.open("translate(16,16) rotate(18)")
    p.rect(-5.5, -15, 11, 5, fill="#ff9fb2", stroke=OL, sw=sw, rx=1.6)
    p.rect(-5.5, -10.4, 11, 2.6, fill="#c9c3d8", stroke=OL, sw=sw * 0.8)
    p.rect(-5.5, -7.8, 11, 15.5, fill="#ffd34e", stroke=OL, sw=sw)
    p.line(-1.8, -7.8, -1.8, 7.7, stroke="#f0b83a", sw=sw * 0.7)
    p.line(1.8, -7.8, 1.8, 7.7, stroke="#f0b83a", sw=sw * 0.7)
    p.path("M-5.5,7.7 L0,15 L5.5,7.7 Z", fill="#ffe9c4", stroke=OL, sw=sw)
    p.path("M-1.6,12.8 L0,15 L1.6,12.8 Z", fill=OL)
    # face with little glasses
    for x in (-2.4, 2.4):
        p.circle(x, -2, 1.9, fill="#ffffff", stroke=OL, sw=sw * 0.7)
        p.circle(x, -1.8, 0.8, fill=P.EYE)
    p.line(-0.5, -2, 0.5, -2, stroke=OL, sw=sw * 0.7)
    p.path("M-1.6,2 Q0,3.6 1.6,2", stroke=P.EYE, sw=sw * 0.8)
    p.close()
    S.sparkle(p, 5, 6, 2.6, fill="#ffe066", stroke="#c9993a", sw=0.6)
    S.sparkle(p, 27, 25, 2.0, fill="#ffe066", stroke="#c9993a", sw=0.6)
    p.close()


@layer
def nikki_page(p):
    """The pet's diary: a notebook page with a date band and ruled lines."""
    w, h = p.w, p.h
    p.rect(0, 0, w, h, fill="#cfe8f8")
    p.rect(6, 4, w - 10, h - 8, fill="#fffaf0", stroke=OL, sw=SW, rx=6)
    # the date band: a plain ground, deep enough for the date's round brackets
    p.rect(30, 7, w - 40, 23, fill="#ffe4ec", rx=5)
    y = 46
    while y < 218:
        p.line(28, y, w - 12, y, stroke="#cfe0f0", sw=1.0)
        y += 16
    p.line(26, 32, 26, 220, stroke="#ffb6c6", sw=1.0)
    for y in range(16, h - 12, 22):
        p.circle(13, y, 3.2, fill="#cfe8f8", stroke=OL, sw=1.1)
        p.path("M5,%s Q9,%s 13,%s" % (f(y - 4), f(y - 7), f(y - 3.4)), stroke="#9a93b0", sw=1.4)
    # doodles: his rocket flying along the foot of the page and a few stars,
    # all clear of the date, the page's lines and the page number
    p.open("translate(96,229) rotate(90) scale(0.5)")
    P.rocket(p, SW / 0.5, x=0, y=0, rot=0)
    p.close()
    S.star5(p, w - 40, 226, 4, fill="#ffe066", stroke=OL, sw=0.9)
    S.star5(p, 40, 228, 3, fill="#ff9fc0", stroke=OL, sw=0.8)


@layer
def fnikki_page(p):
    """The friends' diary: a pink page with little hearts."""
    w, h = p.w, p.h
    # The sentence starts at the very top left ("きょうは" at 4,10): the
    # border keeps to the edge and the hearts to the corners the words leave.
    p.rect(0, 0, w, h, fill="#fff0f5")
    p.rect(1.5, 1.5, w - 3, h - 3, fill="#fffaf4", stroke="#f2a6bf", sw=1.4, rx=8)
    for x, y, s in ((w - 16, 14, 0.8), (16, h - 14, 0.8), (w - 16, h - 14, 0.8)):
        S.heart(p, x, y, s, color="#ff9fc0")
    S.sparkle(p, w / 2, h - 12, 2.4, fill="#ffe066", stroke="#c9993a", sw=0.5)


# -- program icon -------------------------------------------------------------------------

@layer
def app_icon(p):
    P.head_only(p, 26, 41, 1.72, "happy", 1)
    p.open("translate(52.5,14.5) rotate(40) scale(0.78)")
    P.rocket(p, SW * 1.4, x=0, y=0, rot=0, flame=True)
    p.close()
