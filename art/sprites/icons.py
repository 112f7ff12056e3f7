"""Icons, drawn on the 64-unit grid about the origin."""
from catalogue import add_icon
from style import *
from svg import *


def coin():
    emblem = star(12.5, 6.4)
    return (bevelled(disc(0, -1, 26), GOLD, 2, 6.5) + circle(0, -1.5, 19.5, "#d9730a") + circle(0, -0.7, 18.7, "#f7960f")
            + place(path(emblem, "#c96400", **stroke(4, "#c96400")), y=2)
            + place(path(emblem, "#fff7b0", **stroke(4, "#fff7b0")), y=-0.5)
            + shine("M-20.5-11A23 23 0 0 1-9-22", 2.6))


add_icon("Icons/Coin", coin())
