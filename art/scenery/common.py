"""Roadside furniture for every environment. Signs read from the front."""
import built
from prop import Prop, rising

POST = rising("6b3a24", "a8683a", 0, 1.5)
STEEL = rising("8f96b8", "dfe6f7", 0, 1)
RED = "ff4d3d"
WHITE = "ffffff"
INK = "22184a"
MARKING_NORMAL = (0, -0.45, 0.9)


def draw_marking(prop, outline, y, colour):
    """A sign's face. Its normals lean towards the sky, so that it stays bright whichever way the road turns."""
    prop.face([(x, y, z) for x, z in outline], colour, [MARKING_NORMAL] * len(outline))


def bend_sign(name, direction):
    """Chevrons that point to the reader's left (-1) or right (1)."""
    prop = Prop(name)
    prop.beam((0, 0.12, -0.5), (0, 0.12, 2), 0.11, POST)
    prop.box((0, 0, 1.85), (1.8, 0.12, 1.15), "d9362e", omit=("-y",))
    draw_marking(prop, built.rectangle(0, 1.85, 1.8, 1.15), -0.06, RED)
    for x in (-0.68, 0.02):
        chevron = [(0.36, 0), (0, -0.4), (0.3, -0.4), (0.66, 0), (0.3, 0.4), (0, 0.4)]
        draw_marking(prop, [(direction * (x + u), 1.85 + v) for u, v in chevron][::direction], -0.09, WHITE)
    return prop


def warning_sign():
    prop = Prop("SignWarning")
    prop.beam((0, 0.12, -0.5), (0, 0.12, 2.3), 0.09, STEEL)
    outer, inner = ([(0, 2.3 - r), (r, 2.3), (0, 2.3 + r), (-r, 2.3)] for r in (0.9, 0.78))
    prop.panel(outer[::-1], 0, "8f96b8")
    draw_marking(prop, outer, 0, INK)
    draw_marking(prop, inner, -0.03, "ffd426")
    draw_marking(prop, [(-0.06, 2.18), (0.06, 2.18), (0.12, 2.75), (-0.12, 2.75)], -0.06, INK)
    draw_marking(prop, built.disc(0, 1.97, 0.11, 6), -0.06, INK)
    return prop


def signpost():
    prop = Prop("Signpost")
    prop.lathe([(0.14, -0.5), (0.13, 2.6), (0, 2.75)], 4, POST)
    for z, yaw, colour in ((2.2, 12, "f7bb5c"), (1.65, 160, "e09a48")):
        with prop.at((0, 0, z), (0, -4, yaw)):
            prop.leaf([(x, -0.14, v) for x, v in ((-0.5, -0.2), (0.8, -0.2), (1.1, 0), (0.8, 0.2), (-0.5, 0.2))], colour)
    return prop


def marker_post():
    prop = Prop("MarkerPost", skyward=1.1)
    prop.lathe([(0.13, -0.3), (0.13, 0.65), (0.13, 0.9), (0.13, 1.05), (0, 1.12)], 4, [WHITE, RED, WHITE, WHITE])
    return prop


def guard_rail():
    prop = Prop("GuardRail", skyward=1.1)
    for y in (-1, 1):
        prop.box((0, y, 0.25), (0.14, 0.18, 1.3), STEEL)
        prop.box((0, y, 0.62), (0.24, built.FENCE_LENGTH / 2, 0.38), RED if y < 0 else WHITE, omit=built.RAIL_ENDS)
    return prop


def lamp():
    prop = Prop("Lamp")
    profile = [(0.24, -0.4), (0.1, 0.8), (0.08, 3.6), (0.24, 3.7), (0.36, 4.3), (0.5, 4.28), (0, 4.75)]
    prop.lathe(profile, 4, ["3b3a6e", "3b3a6e", "3b3a6e", "ffe680", "3b3a6e", "4d4c8a"])
    return prop


def pennant(name, colour):
    prop = Prop(name, sway=0.7)
    prop.lathe([(0.08, -0.5), (0.06, 4.2), (0.15, 4.32), (0, 4.5)], 4, [WHITE, "ffd426", "ffd426"])
    prop.leaf([(0.05, 0, 3.1), (0.9, 0.15, 3.3), (0.9, 0.15, 3.85), (0.05, 0, 4.1)], colour)
    prop.leaf([(0.9, 0.15, 3.3), (1.8, -0.1, 3.5), (0.9, 0.15, 3.85)], colour)
    return prop


def props():
    return [
        bend_sign("SignLeft", -1),
        bend_sign("SignRight", 1),
        warning_sign(),
        signpost(),
        marker_post(),
        guard_rail(),
        lamp(),
        pennant("PennantRed", RED),
        pennant("PennantYellow", "ffd426"),
        pennant("PennantBlue", "2fb4ff"),
    ]
