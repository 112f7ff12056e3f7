"""Fences and buildings that several environments use in their own colours."""
from math import atan2, degrees, hypot

from nature import SNOW, SNOW_SHADE
from prop import Prop, circle, mix, rising

FENCE_LENGTH = 4
RAIL_ENDS = ("-z", "-y", "+y")
TRIM = "fff6e6"
WINDOW = "ffd84d"
DOOR = "6b3a20"


def fence(name, tones, posts=2, snowy=False):
    """A section along the front axis, centred on the origin, whose rails meet those of its neighbours."""
    prop = Prop(name, skyward=1.1)
    paint = rising(*tones, -0.1, 0.95)
    sides, radius = (4, 0.17) if posts == 2 else (3, 0.15)
    for i in range(posts):
        with prop.at((0, FENCE_LENGTH * ((i + 0.5) / posts - 0.5), 0), (0, 0, 0 if posts == 2 else 30)):
            prop.lathe([(radius, -0.4), (radius, 1.15), (0, 1.32)], sides, [paint, SNOW if snowy else tones[1]])
    for z in (0.42, 0.86):
        prop.box((0, 0, z), (0.09, FENCE_LENGTH, 0.2), paint, omit=RAIL_ENDS)
    if snowy:
        prop.box((0, 0, 0.99), (0.17, FENCE_LENGTH, 0.11), SNOW, omit=RAIL_ENDS)
    return prop


def rectangle(x, z, width, height):
    return [(x + u * width / 2, z + v * height / 2) for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def disc(x, z, radius, sides=8):
    return [(x + point.x, z + point.y) for point in circle(radius, 0, sides, 0.5)]


def draw_window(prop, x, y, z, size=1.2, glass=WINDOW):
    """A four-paned window on a wall that faces the front at `y`."""
    prop.box((x, y, z), (size, 0.2, size), TRIM, omit=("+y",))
    for across, up in rectangle(x, z, size * 0.42, size * 0.42):
        prop.panel(rectangle(across, up, size * 0.34, size * 0.34), y - 0.14, glass)


def draw_house(prop, gable, depth, wall, roof, snowy=False):
    """Walls and a roof. `gable` is the right half of the front, as (x, z) pairs from the eaves to the ridge."""
    half_width, eaves = gable[0]
    paint = rising(mix(wall, "3b2f8f", 0.22), wall, 0, eaves)
    outline = [(half_width, -1.5)] + gable + [(-x, z) for x, z in gable[-2::-1]] + [(-half_width, -1.5)]
    for yaw in (0, 180):
        with prop.at(degrees=(0, 0, yaw)):
            prop.panel(outline, -depth / 2, paint)
            prop.face([(half_width, y, z) for y, z in rectangle(0, (eaves - 1.5) / 2, depth, eaves + 1.5)], paint)
            for end in (-1, 1):
                prop.box((half_width, end * depth / 2, eaves / 2 - 0.75), (0.35, 0.35, eaves + 1.5), TRIM, omit=("-z", "+z"))
            for (x0, z0), (x1, z1) in zip(gable, gable[1:]):
                overhang = 0.7 if z0 == eaves else 0.1
                # Slabs that overlap differ a little in depth, so that their ends never share a plane.
                reach = depth + 1.1 + z0 * 0.02 + (0.06 if yaw else 0)
                length = hypot(x1 - x0, z1 - z0) + overhang + 0.1
                with prop.at((x1, 0, z1), (0, degrees(atan2(z1 - z0, x0 - x1)), 0)):
                    prop.box((length / 2 - 0.1, 0, 0.1), (length, reach, 0.3), roof, omit=())
                    if snowy:
                        prop.box((length / 2 - 0.22, 0, 0.5), (length + 0.45, reach + 0.3, 0.5),
                                 rising(SNOW_SHADE, SNOW, 0.25, 0.7), omit=())


def draw_cottage(prop, wall, roof, snowy=False, glass=WINDOW):
    draw_house(prop, [(3.4, 3.8), (0, 6.7)], 7.5, wall, roof, snowy)
    prop.box((0, -3.75, 1.1), (1.7, 0.2, 3), TRIM, omit=("-z", "+y"))
    prop.panel(rectangle(0, 1.2, 1.3, 2.4), -3.9, DOOR)
    prop.box((0, -4.3, -0.3), (2.4, 1.1, 1), SNOW if snowy else "b9bcd6")
    prop.box((1.7, 1.2, 6.4), (1, 1, 2.6), rising("6f7599", "a9aed0", 5, 7.5))
    prop.box((1.7, 1.2, 7.8), (1.25, 1.25, 0.35), SNOW if snowy else "6f7599", omit=())
    for yaw, distance, columns in ((0, 3.75, (-2.1, 2.1)), (90, 3.4, (-1.7, 1.7)), (180, 3.75, (-1.6, 1.6)), (270, 3.4, (-1.7, 1.7))):
        with prop.at(degrees=(0, 0, yaw)):
            for x in columns:
                draw_window(prop, x, -distance, 2.1, 1.45, glass)
            if yaw % 180 == 0:
                prop.panel(disc(0, 4.8, 0.7), -distance - 0.06, TRIM)
                prop.panel(disc(0, 4.8, 0.52), -distance - 0.12, glass)


def draw_trestle(prop, base, top, height, storeys, radius, paint):
    """Four splayed legs with cross braces; `base` and `top` are half-widths."""
    def corner(side, storey):
        half = base + (top - base) * storey / storeys
        return (side * half, -half, -1 + (height + 1) * storey / storeys)

    for yaw in range(0, 360, 90):
        with prop.at(degrees=(0, 0, yaw)):
            prop.beam(corner(1, 0), corner(1, storeys), radius, paint)
            for storey in range(storeys):
                for side in (-1, 1):
                    prop.beam(corner(side, storey), corner(-side, storey + 1), radius * 0.55, paint, sides=3)
