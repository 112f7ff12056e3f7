"""The tire's portrait, drawn within 100 units of the origin."""
from catalogue import add_centred
from style import *
from svg import *

RUBBER = Tone("#6b6da0", "#45466f", "#2f2d57")
MOUTH, TONGUE = "#5a1238", "#ff6f91"


def wheel():
    """The tire, turned a little to the left so that its tread shows, with an empty yellow hub."""
    lug = box(-10, -88, 20, 22, 5)
    silhouette = around(path(lug, INK, **stroke(8, INK)), 16) + circle(0, 0, 85, INK)
    depth = (9, 6, 3, 0)
    drawing = "".join(place(silhouette, x, 1) for x in depth)
    drawing += "".join(place(around(path(lug, RUBBER.dark), 16), x) for x in depth)
    drawing += circle(0, 0, 80, RUBBER.dark) + around(path(lug, RUBBER.base) + line("M-5-84H5", 3, RUBBER.light), 16)
    drawing += circle(0, 0, 72, RUBBER.base, **stroke(2.5, RUBBER.dark))
    drawing += line("M-64-19A67 67 0 0 1-19-64", 4, RUBBER.light)
    drawing += circle(0, 0, 61.5, INK) + circle(0, 0, 58.5, DANGER.face) + circle(0, 0, 52.5, PRIMARY.dark)
    return drawing + clip(circle(-1, -3, 52.5, PRIMARY.face), disc(0, 0, 52))


def eye(x, gaze_x, gaze_y):
    pupil = circle(0, 0, 11.5, BLUE.base) + ellipse(0, 4, 8, 6.5, BLUE.light) + circle(0, -0.5, 7, INK)
    pupil += circle(-4, -5.5, 4, WHITE) + circle(4.5, 3.5, 1.8, WHITE)
    return place(ellipse(0, 0, 19, 24, SNOW.face, **stroke(3.5, INK)) + place(pupil, gaze_x, gaze_y), x, -18)


def brow(x, y, angle):
    return place(inked("M-15 4Q-15-6 0-6Q15-6 15 4Q0 0-15 4Z", CREAM.base, 6, 1), x, y, angle=angle)


def grin():
    outline = "M-34 9Q0 20 34 9Q30 44 0 44Q-30 44-34 9Z"
    inside = path("M-36 4H36V15Q0 31-36 15Z", WHITE) + ellipse(0, 44, 19, 13, TONGUE)
    return path(outline, MOUTH) + clip(inside, outline) + line(outline, 3.5, INK)


CHEEKS = both_sides(ellipse(42, 5, 7, 5, DANGER.base, opacity=0.45))
FACES = {
    "Happy": CHEEKS + grin() + eye(-19.5, 3, 3) + eye(19.5, -3, 3) + brow(-23, -53, -12) + brow(23, -53, 12),
    "Wink": CHEEKS + place(grin(), angle=-6) + eye(-19.5, 3, 2) + line("M7-10Q20-29 37-13", 6, INK)
    + brow(-23, -55, -14) + brow(23, -39, 14),
    "Sad": eye(-19.5, 2, 7) + eye(19.5, -2, 7) + brow(-24, -47, -26) + brow(24, -47, 26)
    + path("M-19 36Q-15 18 0 18Q15 18 19 36Q0 29-19 36Z", MOUTH, **stroke(3.5, INK))
    + place(inked("M0-11Q8 0 7 4A7 7 0 0 1-7 4Q-8 0 0-11Z", BLUE.light, 4, 0) + circle(-2, 3, 2, WHITE), 35, 15),
}


def portrait(mood):
    return place(wheel() + FACES[mood], -4)


for mood in FACES:
    add_centred(f"Icons/Hero{mood}", 420, 400, portrait(mood), 2.1)
