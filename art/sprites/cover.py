"""The logo and the pieces that the loading covers are made of."""
from catalogue import add, add_centred, add_icon
from hero import portrait
from style import *
from svg import *


def lettering(text, x, size, anchor):
    """The logo's three layers, back to front, so that neighbouring words can share one outline."""
    def layer(y, fill, **attributes):
        return element("text", text, x=x, y=y, font_family="Cherry Bomb", font_size=size, text_anchor=anchor,
                       fill=fill, **attributes)
    return ("".join(layer(y, WHITE, **stroke(50, WHITE)) for y in (0, 10, 20)),
            "".join(layer(y, INK, **stroke(30, INK)) for y in (0, 10, 20)),
            "".join(layer(y, PRIMARY.dark) for y in (9, 5)) + layer(0, "#fff7b0") + layer(2.5, PRIMARY.face))


def logo():
    """The title, with the tire for its O."""
    layers = [t + rest for t, rest in zip(lettering("T", -284, 250, "end"), lettering("lvane", -92, 205, "start"))]
    tire = place(portrait("Happy"), -200, -62, 1.12, -8)
    return place(layers[0] + circle(-200, -61, 116, WHITE) + layers[1] + layers[2] + tire, 40, 56, angle=-4)


def spinner():
    return "".join(circle(*polar(23, 40 * i), 3 + i * 0.5, WHITE, opacity=0.3 + i * 0.7 / 8) for i in range(9))


def cloud():
    lobes = ((-170, 50, 72), (-95, -15, 88), (20, -45, 105), (120, 5, 82), (180, 60, 64), (70, 72, 76), (-60, 70, 80))
    outline = "".join(disc(*lobe) for lobe in lobes)
    return path(outline, "#cfe4ff") + clip(place(path(outline, WHITE), -6, -22), outline)


add_centred("Cover/Logo", 960, 300, logo())
add_icon("Cover/Spinner", spinner(), 160, "white; turn it clockwise")
add_centred("Cover/Cloud", 496, 312, cloud())
add("Cover/Sky", 8, 256, rect(0, 0, 8, 256, 0, "#1f8fff")
    + place(rect(-8, -256, 8, 256, 0, FADE_DOWN, opacity=0.6), angle=180), note="a backdrop to stretch")
for name, tone in (("Blue", BLUE), ("Purple", REWARDED)):
    tile = (rect(0, 0, 96, 96, 0, tone.dark) + rect(2, 2, 92, 86, 12, tone.face)
            + rect(9, 8, 78, 16, 8, WHITE, opacity=0.24))
    add(f"Cover/Tile{name}", 96, 96, tile, (20, 24, 20, 28), "opaque squares and bars")
