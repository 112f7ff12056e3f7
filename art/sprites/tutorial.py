"""The tutorials' pointing glove."""
from catalogue import add
from style import *
from svg import *


def glove(reach):
    """Drawn upright with the fingertip at the origin; the knuckles are `reach` below it."""
    outline = (f"M-8 {8 - reach}A8 8 0 0 1 8 {8 - reach}V2C9-5 21-4 21 5C23-1 33 0 33 9C36 4 44 6 44 14"
               "V26Q44 40 36 48H2Q-8 42-21 24C-27 14-16 8-8 21Z")
    hand = bevelled(outline, SNOW, 4, 7) + line("M8 2V11M21 5V13M33 9V16M-8 21V25", 2.6, INK)
    hand += line("M11 27L12 36M20 27V36M29 27L28 36", 2.6, SNOW.dark)
    return place(hand + bevelled(box(-2, 47, 42, 13, 6), PRIMARY, 3.5, 7), y=reach)


add("Icons/Hand", 232, 272, place(glove(30), 56, 48, 2.3, -22), note="the fingertip is 56 from the left and 48 from the top")
