"""What stands on the level's progress bar: marks, markers and the gift."""
from catalogue import add_icon
from hero import portrait
from icons import CHECK, flag
from style import *
from svg import *


def badge(tone):
    return bevelled(disc(0, -1, 26), tone, 3, 7)


def marks():
    add_icon("Widgets/MarkCurrent", badge(CREAM) + circle(0, -2, 12, PRIMARY.face), 64)
    add_icon("Widgets/MarkDone", badge(CONFIRM) + place(line(CHECK, 12, WHITE), 0, -2, 0.66), 64)
    add_icon("Widgets/MarkWhite", badge(PLAIN), 64, "to tint")
    add_icon("Widgets/FinishBadge", bevelled(disc(0, -1, 27), BLUE, 3, 6) + place(flag(), 0, -2, 0.64), 112)
    add_icon("Widgets/TireMarker", place(portrait("Happy"), scale=0.32), 112)


def lid(tone):
    loop = "M0-12C8-32 27-22 17-13Q12-10 0-12Z"
    bow = both_sides(inked(loop, GOLD.face, 5, 0)) + both_sides(path("M4-14Q12-22 15-17Q12-14 4-14Z", GOLD.dark))
    return (bow + inked(box(-24, -11, 48, 11, 3), tone.light, 5, 0) + rect(-5.5, -11, 11, 11, 0, GOLD.light)
            + inked(box(-4, -17, 8, 6, 3), GOLD.base, 3.5, 0) + shine("M-20-7.5H-12", 2.2))


def gift_box(tone, top):
    height = 26 - top
    return (inked(box(-20, top, 40, height, 3), tone.base, 5) + rect(12, top, 8, height, 2, tone.dark, opacity=0.45)
            + rect(-5, top, 10, height, 0, GOLD.base))


def gift(tone):
    return gift_box(tone, 0) + rect(-20, 2, 40, 4, 0, INK, opacity=0.25) + lid(tone)


marks()
add_icon("Icons/GiftRed", gift(DANGER), 160)
