"""The forest: conifers and round trees in summer and autumn colours, meadows and a farm."""
from math import tau

import built
import horizon
import nature
from prop import Prop, circle, mix, polar, rising

FOG = "c4f0ff"
GRASS = ("5cc437", "9be04a")
FIR = ("0b6b55", "43c452")
LARCH = ("16854f", "7ddb48")
LEAF = ("23913f", "8fe345")
LIME = ("55ad2b", "cdef4e")
AMBER = ("e0621f", "ffc23a")
BLOSSOM = ("e0609f", "ffc9e0")
STONE = ("6f74a8", "c3c6e6")
WOOD = ("8a4f30", "d9994f")
WINDMILL_HUB = (0, -3.9, 12.4)

ROUND_CROWN = (((0, 0, 4.7), 2.05, 48), ((1.5, -0.45, 3.4), 1.45, 26), ((-1.45, -0.6, 3.5), 1.5, 24), ((0, 1.4, 3.4), 1.45, 24))
TALL_CROWN = (((0, 0, 5.6), (1.5, 1.5, 2.9), 52), ((0.75, -0.3, 3.6), (1.2, 1.2, 1.6), 28), ((-0.7, 0.3, 4), (1.2, 1.2, 1.7), 28))


def leafy_tree(name, tones, tall=False):
    def draw(prop, far):
        paint = rising(*tones, -0.85, 0.75)
        if far:
            prop.lathe([(0.5, -0.5), (0, 5)], 3, "8a4f30")
            centre, size = ((0, 0, 5.1), (1.85, 1.85, 3.4)) if tall else ((0, 0, 4.2), (2.7, 2.7, 2.45))
            nature.draw_distant_crown(prop, centre, size, paint)
            return
        prop.lathe([(0.62, -0.5), (0.33, 0.7), (0.27, 3.4)], 4, nature.BARK, soft=0.8)
        for centre, size, triangles in TALL_CROWN if tall else ROUND_CROWN:
            prop.blob(centre, size, triangles, paint, rough=0.04, soft=0.65, mottle=0.015)

    return nature.with_far(name, draw)


def distant_pine(tones):
    return lambda prop: nature.draw_distant_pine(prop, tones)


def distant_crown(tones):
    return lambda prop: prop.lathe([(2.4, -0.6), (3.3, 2.8), (2.1, 5.2), (0, 6)], 5, rising(*tones, 0.5, 5.5), soft=1)


def flowers(name, petals, heart="ffb21e"):
    """Four heads tilted different ways, so that some face the road wherever the patch stands."""
    prop = Prop(name, sway=1)
    for i, position in enumerate(nature.spread(prop, 4, 0.65)):
        height = 0.42 * prop.vary(0.3)
        with prop.at(position, (0, 0, i * 90 + 20)):
            prop.leaf([(-0.07, 0, -0.08), (0.07, 0, -0.08), (0, 0.02, height)], "2f9e44")
            with prop.at((0, 0, height), (38, 0, 0)):
                for phase in (0, 0.5):
                    prop.leaf(circle(0.22, 0, 3, phase), petals)
                prop.face(circle(0.08, 0.02, 5), heart)
    nature.draw_blades(prop, ("2f9e44", "8fe345"), 5, 0.4, lean=1.2, width=0.12)
    return prop


def mushrooms():
    prop = Prop("Mushrooms")
    for position, size in (((0, 0, 0), 1), ((0.5, -0.2, 0), 0.6)):
        with prop.at(position, (0, 8, 0), size):
            prop.lathe([(0.14, -0.15), (0.09, 0.45)], 3, "fff3d6", soft=1)
            prop.lathe([(0.38, 0.36), (0.27, 0.56), (0, 0.64)], 6, rising("d92b3a", "ff5a47", 0.36, 0.6), soft=0.8)
            for yaw in range(0, 360, 60):
                with prop.at(degrees=(0, 0, yaw)), prop.at((0.295, 0, 0.47), (0, 64, 0)):
                    prop.face(circle(0.075, 0, 3), "ffffff")
    return prop


def log():
    prop = Prop("Log")
    path = [((0, -1.4, 0.25), 0), ((0, -1.41, 0.25), 0.42), ((0, 1.4, 0.22), 0.38), ((0, 1.41, 0.22), 0)]
    prop.tube(path, 7, ["f2c680", rising("6b3a24", "a8683a", 0, 0.6), "f2c680"], mottle=0.05)
    prop.tube([((0, 0.3, 0.4), 0.16), ((0.3, 0.5, 0.9), 0.11), ((0.31, 0.51, 0.92), 0)], 4, ["8a4f30", "f2c680"])
    return prop


def pond():
    prop = nature.pond("Pond", GRASS[0], "e8d08a", "6fe0f5", "1f9be8")
    for position in nature.around(prop, 4, 3.8, 0.31):
        with prop.at(position):
            prop.face(circle(0.55, 0, 6), "4fc24a")
    for position in nature.around(prop, 4, 6.2, 0.3):
        with prop.at(position):
            nature.draw_blades(prop, LARCH, 5, 1.5, lean=0.35, width=0.14)
    return prop


def cliff():
    prop = Prop("Cliff")
    profile = [(1.15, -0.25), (0.98, 0.3), (0.9, 0.36), (0.88, 0.82), (0.95, 0.8), (0.86, 0.97), (0, 1.05)]
    with prop.at(scale=(11, 27, 13)):
        nature.draw_strata(prop, profile, 11, ["8f8fbd", GRASS[0], "c3c0de", "3f9e38", GRASS[0], GRASS[1]])
    for y in (-14, -5, 5, 13):
        with prop.at((prop.random.uniform(-3, 3), y, 12.6), scale=prop.vary(0.2)):
            nature.draw_distant_pine(prop, FIR)
    return prop


def windmill():
    prop = Prop("Windmill", skyward=0.5)
    plaster = rising("ecd3b0", "fffaf0", 1, 8)
    profile = [(4.3, -2), (4.1, 1.2), (3.8, 1.3), (3.25, 5.6), (4.5, 5.9), (4.5, 6.2), (3.15, 6.2), (2.5, 11.4), (3.2, 11.3), (2.5, 13.8), (0, 16.2)]
    prop.lathe(profile, 10, [STONE[0], STONE[1], plaster, WOOD[0], WOOD[1], WOOD[1], plaster, "a82a2a", "f0443a", "ff5a47"], soft=0.3)
    for post in circle(4.35, 6.2, 10, 0.5):
        prop.beam(post, (post.x, post.y, 7.2), 0.1, WOOD[0], sides=3)
    prop.lathe([(4.35, 7.1), (4.45, 7.2), (4.35, 7.3), (4.25, 7.2), (4.35, 7.1)], 10, WOOD[1])
    prop.box((0, -3.6, 1.2), (1.8, 1.1, 3.6), built.DOOR)
    prop.beam((0, -2, WINDMILL_HUB[2]), WINDMILL_HUB, 0.4, WOOD[0], sides=6)
    for yaw in (0, 108, 180, 252):
        with prop.at(degrees=(0, 0, yaw)):
            built.draw_window(prop, 0, -2.72, 9, 1.1, "4aa8f0")
    return prop


def windmill_sails():
    prop = Prop("WindmillSails", skyward=0)
    prop.tube([((0, 0.2, 0), 0.7), ((0, -0.45, 0), 0.6), ((0, -0.8, 0), 0)], 8, "f0443a")
    for blade in range(4):
        with prop.at((0, -0.1, 0), (0, blade * 90 + 28, 0)), prop.at(degrees=(6, 0, 0)):
            prop.box((0, 0, 4.2), (0.36, 0.3, 8.4), WOOD[0])
            prop.box((1.2, 0.05, 5.2), (2.1, 0.1, 6), rising("f5e6cf", "ffffff", 2, 6), omit=())
            for z in (2.2, 4.2, 6.2, 8.2):
                prop.box((1.2, 0.03, z), (2.3, 0.24, 0.14), WOOD[1], omit=("-x",))
    return prop


def barn():
    prop = Prop("Barn")
    built.draw_house(prop, [(5, 4.6), (3.3, 7.7), (0, 9.3)], 13, "ee4238", "5b6094")
    for yaw in (0, 180):
        with prop.at(degrees=(0, 0, yaw)):
            prop.box((0, -6.5, 1.7), (5, 0.2, 4.8), built.TRIM, omit=("-z", "+y"))
            for x in (-1.18, 1.18):
                prop.panel(built.rectangle(x, 1.9, 2.05, 3.7), -6.65, "b82d30")
                for side in (-1, 1):
                    prop.beam((x - side, -6.68, 0.1), (x + side, -6.68, 3.7), 0.16, built.TRIM, sides=3)
            built.draw_window(prop, 0, -6.5, 6.3, 1.7)
        with prop.at(degrees=(0, 0, yaw + 90)):
            for x in (-4, 0, 4):
                built.draw_window(prop, x, -5, 2.5, 1.4, "4aa8f0")
    with prop.at((7.6, 2, 0)):
        profile = [(2.3, -1.5), (2.3, 3.5), (2.3, 7), (2.3, 10.5), (2.5, 10.5), (1.8, 12), (0, 12.8)]
        prop.lathe(profile, 10, ["c9d2ec", "eef2ff", "c9d2ec", "a82a2a", "f0443a", "ff5a47"], soft=0.5)
    return prop


def cottage():
    prop = Prop("Cottage")
    built.draw_cottage(prop, "ffe9b8", "f0553a", glass="4aa8f0")
    for side in (-1, 1):
        prop.blob((side * 2.6, -4.5, 0.4), (1.2, 0.9, 0.95), 26, rising(*LEAF, -0.5, 0.8), soft=0.7)
    return prop


def balloon():
    prop = Prop("Balloon")
    profile = [(0.9, 3), (3.2, 5.8), (4.9, 8.6), (5.2, 11), (4.3, 13.4), (2.4, 15), (0, 15.5)]
    gores = 14
    for gore in range(gores):
        colour = ("ff4d3d", "ffd426")[gore % 2]
        left, right = ([polar(radius, tau * edge / gores, z) for radius, z in profile] for edge in (gore, gore + 1))
        for i in range(len(profile) - 1):
            points = [left[i], right[i], right[i + 1], left[i + 1]][:4 if profile[i + 1][0] else 3]
            prop.face(points, "ffffff" if i == 2 and gore % 2 else colour, [(p.x, p.y, p.z - 7) for p in points])
    prop.lathe([(0, 3.2), (0.9, 3)], gores, "a82a2a")
    prop.box((0, 0, 0.6), (1.6, 1.6, 1.2), rising(*WOOD, 0, 1.2), omit=())
    for corner in circle(1, 1.2, 4, 0.5):
        prop.beam(corner, (corner.x, corner.y, 3.3), 0.06, WOOD[0], sides=3)
    return prop


def backdrop():
    ring = horizon.Ring("Backdrop", "forest")
    ring.peaks(432, 22, 62, ("7fa8e6", "aacdf5"), ("cfe0fb", "ffffff"), FOG)
    ring.hills(420, 12, 30, "86cfc4", FOG)
    ring.hills(410, 5, 17, "8fd99a", mix(GRASS[1], FOG, 0.7))
    ring.tree_line(396, 480, 6, 8, ("4fb0a2", "72c9a0"), FOG)
    ring.tree_line(385, 560, 1, 8, ("38a58c", "74cc80"), FOG)
    ring.skirt(mix(GRASS[0], FOG, 0.66), FOG)
    return ring


def props():
    fir, larch = distant_pine(FIR), distant_pine(LARCH)
    leaf, lime, amber = distant_crown(LEAF), distant_crown(LIME), distant_crown(AMBER)
    return [
        *nature.pine("Pine", FIR, 8.5, 2.6),
        *nature.pine("PineTall", FIR, 12, 2.9, tiers=5),
        *nature.pine("PineLight", LARCH, 6.5, 2.2),
        *leafy_tree("Oak", LEAF),
        *leafy_tree("OakLime", LIME),
        *leafy_tree("OakAmber", AMBER),
        *leafy_tree("OakBlossom", BLOSSOM),
        *leafy_tree("Poplar", LEAF, tall=True),
        *nature.rock("Rock", STONE, (1.2, 1, 1.2)),
        *nature.rock("Boulder", STONE, (2.6, 2.1, 2.8), cap="7fd445"),
        nature.grove("GrovePines", [fir, fir, larch] * 4 + [fir]),
        nature.grove("GroveMixed", [fir, leaf, larch, fir, lime, fir, larch, fir, fir, larch], 12),
        nature.grove("GroveAutumn", [fir, amber, larch, lime, fir, fir, amber, larch, fir], 12),
        nature.bush("Bush", LEAF),
        nature.bush("BushDark", FIR, size=1.3),
        nature.bush("BushBerry", LEAF, berries="ff4d6d"),
        flowers("FlowersWhite", "ffffff"),
        flowers("FlowersPink", "ff7ab8", "fff3a0"),
        flowers("FlowersYellow", "ffe03a", "ff8a1e"),
        nature.tuft("Grass", ("3fae38", "b8f055")),
        nature.stones("Stones", STONE),
        mushrooms(),
        log(),
        built.fence("Fence", ("d9d4ee", "ffffff"), posts=4),
        pond(),
        nature.puddle("Puddle", "b9834a", "8fe3fa", "3fb0f0"),
        nature.hill("Hill", GRASS, 28, 10),
        nature.hill("HillWooded", GRASS, 46, 20, [fir, larch, fir, fir, larch] * 2),
        cliff(),
        windmill(),
        windmill_sails(),
        barn(),
        cottage(),
        balloon(),
        backdrop(),
        horizon.clouds("c4dcfa"),
    ]
