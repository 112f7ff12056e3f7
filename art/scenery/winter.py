"""The winter forest: snow-laden conifers, drifts, ice and a cabin with its snowman."""
from math import cos, pi, sin

import built
import horizon
import nature
from nature import SNOW, SNOW_SHADE
from prop import Prop, circle, mix, rising

FOG = "cfe4ff"
GROUND = ("e3f0ff", "ffffff")
FIR = ("0d5f73", "25b59b")
BLUE_FIR = ("1a4f8f", "3fa8c9")
FROST = ("a5c4f5", "ffffff")
STONE = ("5f6aa3", "a5b0dc")
ICE = ("4fb0f0", "dff8ff")
WOOD = ("6b3a24", "b06f3c")
RED = "ff4d3d"
COAL = "2a2844"


def frosted_tree():
    def draw(prop, far):
        paint = rising(*FROST, -0.9, 0.4)
        if far:
            prop.lathe([(0.45, -0.5), (0, 4.5)], 3, WOOD[0])
            nature.draw_distant_crown(prop, (0, 0, 4.2), (2.6, 2, 2), paint)
            return
        prop.lathe([(0.42, -0.5), (0.18, 4.6)], 5, nature.BARK, soft=0.7)
        prop.blob((0, 0, 4.9), (1.7, 1.7, 1.4), 44, paint, soft=0.7)
        for side, z in ((-1, 3.3), (1, 3.7)):
            prop.beam((0, 0, z - 1.7), (side * 1.5, 0, z), 0.14, WOOD[0], sides=3)
            prop.blob((side * 1.55, 0, z), (1.2, 1.2, 0.9), 28, paint, soft=0.7)

    return nature.with_far("FrostTree", draw)


def drift(name, mounds):
    prop = Prop(name, skyward=0.5)
    for centre, radius, height in mounds:
        nature.draw_mound(prop, centre, radius, height, rising(SNOW_SHADE, SNOW, -0.1, height * 0.6), soft=1)
    return prop


def snowy_bush():
    prop = Prop("Bush", sway=0.4)
    for centre, radius, sides in (((0, 0, 0), 0.95, 7), ((0.95, -0.25, 0), 0.6, 5)):
        with prop.at(centre, scale=radius):
            prop.lathe([(0.8, -0.25), (1.05, 0.55), (0.7, 1.08), (0, 1.28)], sides, [rising(*FIR, -0.1, 0.6), SNOW, SNOW], rough=0.12, soft=0.7)
    return prop


def ice_crystals():
    prop = Prop("IceCrystals")
    for lean, yaw, height in ((4, 0, 2.2), (28, 40, 1.5), (34, 170, 1.2), (40, 280, 0.9)):
        with prop.at(degrees=(lean, 0, yaw), scale=height):
            prop.lathe([(0.1, -0.2), (0.19, 0.72), (0, 1)], 4, rising(*ICE, 0, 0.9), mottle=0.04)
    return prop


def candy_cane():
    prop = Prop("CandyCane")
    crook = [(0.4 - 0.4 * cos(pi * i / 4), 0, 2.2 + 0.4 * sin(pi * i / 4)) for i in range(5)]
    path = [((0, 0, z), 0.15) for z in (-0.4, 0.45, 0.9, 1.35, 1.8)] + [(point, 0.15) for point in crook] + [((0.8, 0, 2.05), 0)]
    prop.tube(path, 4, [RED, SNOW], soft=1)
    return prop


def frozen_pond():
    prop = nature.pond("Pond", GROUND[0], SNOW, "bdeeff", "6fbdf5")
    for position in nature.around(prop, 4, 6.9, 0.2):
        nature.draw_mound(prop, position, 1.1, 0.7, rising(SNOW_SHADE, SNOW, 0, 0.5), 5, soft=0.7)
    return prop


def crag(name, size, sides, taper=0):
    """A rock mass with snow on its ledge and top; `taper` narrows it towards a peak."""
    prop = Prop(name)
    profile = [(1.4, -0.22), (1, 0.18), (0.93, 0.46), (0.78, 0.54), (0.74, 0.84), (0.8, 0.82), (0.66, 0.98), (0, 1.06)]
    rock = rising(*STONE, 0.1, 0.85)
    with prop.at(scale=size):
        prop.lathe([(radius * (1 - taper * z), z) for radius, z in profile], sides,
                   [GROUND[0], rock, SNOW, rock, SNOW_SHADE, SNOW, SNOW], rough=0.18, craggy=0.14, mottle=0.03)
    return prop


def cabin():
    prop = Prop("Cabin", skyward=0.5)
    built.draw_cottage(prop, "e8453c", WOOD[0], snowy=True)
    for position, radius in (((-3.6, -3.6, 0), 1.6), ((3.7, -3, 0), 1.3), ((3.4, 3.4, 0), 1.7)):
        nature.draw_mound(prop, position, radius, radius * 0.55, SNOW, soft=0.7)
    return prop


def snowman():
    prop = Prop("Snowman", skyward=0.5)
    for z, radius, triangles in ((0.8, 1.15, 90), (2.25, 0.85, 80), (3.4, 0.66, 80)):
        prop.blob((0, 0, z), radius, triangles, rising(SNOW_SHADE, SNOW, -0.9, 0.2), rough=0.015, soft=0.8)
    prop.lathe([(0.62, 2.76), (0.76, 2.92), (0.52, 3.08)], 10, RED, soft=0.6)
    with prop.at((0.36, -0.8, 2.5), (-14, -8, 20)):
        prop.box((0, 0, 0), (0.3, 0.1, 0.85), RED, omit=())
    with prop.at((0, 0, 3.9), (0, 7, 0)):
        prop.lathe([(0, 0), (0.76, 0), (0.46, 0.1), (0.47, 0.28), (0.52, 0.85), (0, 0.85)], 10, [COAL, COAL, RED, COAL, "45436b"])
    prop.tube([((0, -0.58, 3.38), 0.13), ((0, -1.3, 3.33), 0)], 5, "ff8a1e", soft=1)
    smile = [((x, -0.6 + x * x * 0.7, 3.14 + x * x), 0.055) for x in (-0.3, -0.11, 0.11, 0.3)]
    for centre, radius in [((-0.23, -0.57, 3.6), 0.1), ((0.23, -0.57, 3.6), 0.1), ((0, -0.84, 2.3), 0.1), ((0, -0.95, 1.42), 0.11)] + smile:
        prop.blob(centre, radius, 12, COAL, soft=1)
    for side in (-1, 1):
        prop.tube([((side * 0.7, 0, 2.4), 0.08), ((side * 1.5, 0, 2.8), 0.07), ((side * 1.95, 0, 3.4), 0)], 4, WOOD[0])
        prop.tube([((side * 1.45, 0, 2.78), 0.06), ((side * 2, 0, 2.85), 0)], 3, WOOD[0])
    return prop


def festive_tree():
    prop = Prop("FestiveTree")
    prop.lathe([(0.7, -1), (0.5, 3.5)], 6, nature.BARK)
    nature.draw_boughs(prop, FIR, 13, 4.4, 5, 14, snowy=True)
    colours = (RED, "ffd426", "a238f5", "2fb4ff")
    for tier, (radius, z, count) in enumerate(((4.05, 1.9, 7), (3.45, 3.9, 6), (2.85, 5.9, 5), (2.2, 7.9, 4), (1.6, 9.9, 3))):
        for i, position in enumerate(nature.around(prop, count, radius, z)):
            prop.blob(position, 0.42, 20, colours[(i + tier) % len(colours)], rough=0, soft=1)
    with prop.at((0, 0, 13.8), (90, -90, 0)):
        star = circle(1.15, 0, 10)
        for notch in star[1::2]:
            notch *= 0.48
        prop.loft([circle(0, -0.35, 1), star, circle(0, 0.35, 1)], "ffd426")
    for position, colour in zip(nature.around(prop, 4, 3.2, 0.3), colours):
        with prop.at(position, (0, 0, prop.random.uniform(0, 90))):
            prop.box((0, 0, 0), (1.2, 1.2, 1.5), colour)
            prop.box((0, 0, 0), (0.26, 1.28, 1.58), built.TRIM)
    return prop


def igloo():
    prop = Prop("Igloo")
    dome = [(3.3, -1)] + [(3.3 * cos(pi * i / 10), 0.2 + 3.1 * sin(pi * i / 10)) for i in range(5)] + [(0, 3.3)]
    prop.lathe(dome, 14, ["cfe6ff", "f2f9ff", "dcedff"], mottle=0.04)
    porch = [((0, -2, 0.3), 1.5), ((0, -3.4, 0.3), 1.5), ((0, -4.4, 0.3), 1.5), ((0, -4.41, 0.3), 1.05), ((0, -4.42, 0.3), 0)]
    prop.tube(porch, 10, ["dcedff", "f2f9ff", "b5d8ff", "2f3f8f"], mottle=0.04)
    prop.beam((0, 0, 3.2), (0, 0, 5.2), 0.06, WOOD[0])
    prop.leaf([(0, 0, 4.4), (1.3, 0, 4.8), (0, 0, 5.2)], RED)
    return prop


def backdrop():
    ring = horizon.Ring("Backdrop", "winter")
    ring.peaks(432, 24, 63, ("7f93dc", "b0c2f2"), ("c3d2fa", "ffffff"), FOG, snow_line=0.5)
    ring.hills(420, 10, 25, "bfd2f7", FOG)
    ring.hills(410, 5, 16, "f0f6ff", FOG)
    ring.tree_line(396, 480, 6, 8, ("5596bf", "6fb0cc"), FOG, tip="e8f2ff")
    ring.tree_line(385, 560, 1, 8, ("2f80a3", "3fa3ad"), FOG, tip="dcecff")
    ring.skirt(mix(GROUND[0], FOG, 0.66), FOG)
    return ring


def props():
    def fir(prop):
        nature.draw_distant_pine(prop, FIR, snowy=True)

    def blue_fir(prop):
        nature.draw_distant_pine(prop, BLUE_FIR, snowy=True)

    return [
        *nature.pine("Pine", FIR, 8.5, 2.6, snowy=True),
        *nature.pine("PineTall", FIR, 12, 3, tiers=5, snowy=True),
        *nature.pine("PineBlue", BLUE_FIR, 7.5, 2.3, snowy=True),
        *nature.pine("PineSmall", FIR, 4.2, 1.6, tiers=3, snowy=True),
        *frosted_tree(),
        *nature.rock("Rock", STONE, (1.2, 1, 1.2), cap=SNOW),
        *nature.rock("Boulder", STONE, (2.6, 2.1, 2.8), cap=SNOW),
        nature.grove("GrovePines", [fir] * 10, 12),
        nature.grove("GroveMixed", [fir, blue_fir] * 5),
        snowy_bush(),
        drift("Drift", [((0, 0, 0), 1.3, 0.75), ((1.2, -0.5, 0), 0.8, 0.45)]),
        drift("DriftLong", [((0, -1.6, 0), 1.15, 0.6), ((0.2, 0, 0), 1.4, 0.9), ((-0.1, 1.6, 0), 1.1, 0.55)]),
        nature.tuft("Grass", ("a8865f", "fff3e0")),
        nature.stones("Stones", (STONE[0], "dfe8ff")),
        ice_crystals(),
        candy_cane(),
        built.fence("Fence", WOOD, snowy=True),
        frozen_pond(),
        nature.puddle("Puddle", "f2faff", "bdeeff", "7fd0fa"),
        nature.hill("Hill", GROUND, 28, 10),
        nature.hill("HillWooded", GROUND, 42, 19, [fir, fir, blue_fir, fir] * 2),
        crag("Crag", (24, 22, 32), 9, taper=0.65),
        crag("Cliff", (10, 26, 15), 13),
        cabin(),
        snowman(),
        festive_tree(),
        igloo(),
        backdrop(),
        horizon.clouds("bccbf7"),
    ]
