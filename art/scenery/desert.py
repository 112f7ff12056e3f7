"""The desert: cacti, layered red rock, an oasis and a railway halt's water works."""
import built
import horizon
import nature
from prop import Prop, circle, mix, rising

FOG = "ffe2b8"
SAND = ("f5ae52", "ffd27a")
CACTUS = ("168f62", "6bd94e")
SAGE = ("4f9a62", "b5d96a")
STRAW = ("c98f3a", "ffe9a0")
RED_ROCK = ("c9503a", "f7a560")
WOOD = ("7a4329", "c47f3e")
BLOOM = "ff5d9e"
STRATA = ["e8894a", "d9643a", "f2a05c", "d15a3c", "ffc27a", "e8763f", "f09350", "f7b46a"]
WIND_PUMP_HUB = (0, -1.1, 11.4)

MESA = [(1.5, -0.18), (1, 0.22), (0.87, 0.28), (0.85, 0.48), (0.77, 0.52), (0.76, 0.72), (0.83, 0.75), (0.76, 0.98), (0, 1.02)]
HOODOO = [(1.7, -0.12), (1.05, 0.16), (0.85, 0.3), (0.88, 0.46), (0.6, 0.55), (0.55, 0.74), (1.05, 0.8), (0.9, 0.97), (0, 1.02)]


def draw_saguaro(prop, height, arms, far):
    """`arms` holds (side, height of the joint, length) triples."""
    paint = rising(*CACTUS, 0, height)
    if far:
        prop.lathe([(0.55, -0.5), (0.55, height - 0.35), (0, height)], 3, paint, soft=1)
        for side, z, length in arms:
            prop.tube([((0, 0, z - 0.1), 0), ((side * 1.15, 0, z + 0.1), 0.5), ((side * 1.2, 0, z + length + 0.8), 0)], 3, paint, soft=1)
        return
    prop.lathe([(0.42, -0.5), (0.52, height - 0.7), (0.36, height - 0.18), (0, height)], 8, paint, soft=0.35, mottle=0.07)
    for side, z, length in arms:
        path = [(0.25, 0, 0.28), (0.92, 0.05, 0.31), (1.2, 0.45, 0.33), (1.2, length + 0.2, 0.31), (1.2, length + 0.45, 0)]
        prop.tube([((side * x, 0, z + rise), radius) for x, rise, radius in path], 6, paint, soft=0.45, mottle=0.05)
    draw_bloom(prop, (0.08, 0, height - 0.08), 0.24)


def draw_bloom(prop, position, radius):
    with prop.at(position):
        prop.lathe([(0, -radius * 0.6), (radius, radius * 0.5), (0, radius * 1.1)], 3, [BLOOM, "ff8fbf"], soft=1)


def saguaro(name, height, arms):
    return nature.with_far(name, lambda prop, far: draw_saguaro(prop, height, arms, far), sway=0)


def barrel_cactus():
    prop = Prop("CactusBall")
    for position, size, sides in (((0, 0, 0), 1, 8), ((0.7, -0.3, 0), 0.6, 6)):
        with prop.at(position, scale=size):
            prop.lathe([(0.45, -0.2), (0.52, 0.55), (0, 0.88)], sides, rising(*CACTUS, 0, 0.8), soft=0.5, mottle=0.08)
            draw_bloom(prop, (0, 0, 0.85), 0.2)
    return prop


def prickly_pear():
    prop = Prop("PricklyPear")
    for position, lean, yaw, size in (((0, 0, 0.4), 0, 0, 1), ((0.45, 0, 1.1), 32, 25, 0.8), ((-0.42, 0, 1.05), -38, -30, 0.72), ((0.3, 0.4, 0.25), 20, 80, 0.8)):
        with prop.at(position, (0, lean, yaw), size), prop.at(degrees=(90, 0, 0), scale=(0.48, 0.62, 0.16)):
            prop.lathe([(0, -1), (1, 0), (0, 1)], 6, lambda point: mix(*CACTUS, 0.6 + point.y * 0.45), soft=0.6)
    for position in ((0.68, 0.1, 1.45), (-0.66, 0.14, 1.35)):
        draw_bloom(prop, position, 0.14)
    return prop


def draw_palm(prop, far=False):
    trunk = [((0, 0, -0.5), 0.42), ((0.15, 0, 1.8), 0.3), ((0.55, 0, 4), 0.25), ((1.2, 0, 6.2), 0.2)]
    if far:
        prop.tube([(trunk[0][0], 0.5), ((1.25, 0, 6.6), 0)], 3, "b9783f")
    else:
        prop.tube(trunk, 5, ["a8683a", "c98a4a"], soft=0.6)
    fronds = 5 if far else 9
    paint = rising("168f62", "7fe04e", -1.4, 0.9)
    for i in range(fronds):
        with prop.at(trunk[-1][0], (0, -22 * (i % 2), i * 360 / fronds)):
            left, right, tip = (1.7, 0.7, 0.3), (1.7, -0.7, 0.3), (3.3, 0, -0.9)
            if far:
                prop.leaf([(0, 0, 0), right, tip, left], paint)
            else:
                ridge = (1.7, 0, 0.8)
                for points in ([(0, 0, 0), right, ridge], [(0, 0, 0), ridge, left], [right, tip, ridge], [ridge, tip, left]):
                    prop.leaf(points, paint)


def hoodoo(name, radius, height):
    def draw(prop, far):
        with prop.at(scale=(radius, radius, height)):
            if far:
                nature.draw_strata(prop, [HOODOO[0], (0.6, 0.6), (1.05, 0.92), HOODOO[-1]], 4, STRATA)
            else:
                nature.draw_strata(prop, HOODOO, 6, STRATA)

    return nature.with_far(name, draw, sway=0)


def mesa(name, size, sides, profile=MESA):
    prop = Prop(name)
    with prop.at(scale=size):
        nature.draw_strata(prop, profile, sides, STRATA)
    return prop


def buttes():
    prop = Prop("Buttes")
    for position, size in (((-6, 0, 0), (11, 10, 38)), ((12, 3, 0), (7, 7, 26))):
        with prop.at(position, scale=size):
            nature.draw_strata(prop, MESA, 6, STRATA)
    return prop


def skull():
    prop = Prop("Skull")
    bone = rising("e8cfa8", "fffaf0", 0, 0.4)
    prop.tube([((0, -0.6, 0), 0), ((0, -0.55, 0.04), 0.16), ((0, 0.1, 0.25), 0.34), ((0, 0.3, 0.28), 0)], 4, bone)
    for side in (-1, 1):
        prop.tube([((side * 0.2, 0.1, 0.35), 0.09), ((side * 0.6, 0.12, 0.42), 0.08), ((side * 0.75, 0.05, 0.8), 0)], 3, "fff3d6", soft=1)
        with prop.at((side * 0.11, -0.15, 0.385), (28, 0, 0)):
            prop.face(circle(0.07, 0, 5), "4a2a3a")
    return prop


def oasis():
    prop = nature.pond("Pond", SAND[0], "a5d65a", "5ff0e0", "14b0dc")
    for i, position in enumerate(nature.around(prop, 3, 6.8, 0.2)):
        with prop.at(position, (0, 0, i * 120 + 200), prop.vary(0.2)):
            draw_palm(prop)
    for position in nature.around(prop, 5, 6.4, 0.3):
        with prop.at(position):
            nature.draw_blades(prop, CACTUS, 5, 1.2, width=0.16)
    return prop


def rock_arch():
    """Stands across the road, which runs along the front axis. Clear for 11 m to either side and 13 m up."""
    prop = Prop("RockArch")
    pillar = [(1.3, -0.2), (1.08, 0.12), (0.95, 0.19), (0.93, 0.38), (0.82, 0.44), (0.88, 0.62), (1.15, 0.74), (1.5, 0.98), (0, 1)]
    lintel = [(0, 0.12), (0.72, 0), (0.93, 0.28), (1, 0.36), (0.98, 0.66), (0.84, 0.72), (0.76, 1), (0, 1.06)]
    for side in (-1, 1):
        with prop.at((side * 17.8, 0, 0), (0, -side * 5, side * 20), (5, 4.6, 18)):
            nature.draw_strata(prop, pillar, 8, STRATA, rough=0.1)
        for position, radius in (((side * 24, -3, 0), 2.8), ((side * 16, -6.5, 0), 1.7), ((side * 17, 6, 0), 2.1)):
            nature.draw_mound(prop, position, radius, radius, rising(*RED_ROCK, -0.5, radius))
    with prop.at((0, 0, 15), (0, 2, 0), (26, 9, 8)):
        nature.draw_strata(prop, lintel, 12, STRATA[1:], rough=0.07)
    with prop.at((-9, 0, 21), scale=(7, 4.5, 5)):
        nature.draw_strata(prop, MESA[4:5] + MESA[6:], 6, STRATA[4:])
    return prop


def water_tower():
    prop = Prop("WaterTower")
    built.draw_trestle(prop, 3, 2, 8, 2, 0.3, rising(*WOOD, 0, 8))
    prop.box((0, 0, 8.1), (6.2, 6.2, 0.35), WOOD[1], omit=())
    tank = [(2.7, 8.2), (2.8, 9), (2.82, 9.3), (2.82, 11.4), (2.8, 11.7), (2.7, 12.5), (3.3, 12.4), (0, 14.6)]
    prop.lathe(tank, 12, ["2fb4c4", "fff3d6", "3fcad4", "fff3d6", "2fb4c4", "a82a2a", "ff5a47"], mottle=0.05)
    prop.tube([((0, -2.6, 8.8), 0.3), ((0, -4.4, 8.3), 0.28), ((0, -4.7, 7.3), 0.26), ((0, -4.7, 7.4), 0)], 6, "8f96b8", soft=0.7)
    for y in (-0.45, 0.45):
        prop.beam((3.9, y, -0.5), (3.15, y, 8.6), 0.09, WOOD[1], sides=3)
    for rung in range(1, 9):
        x, z = 3.9 - 0.75 * rung / 9, -0.5 + 9.1 * rung / 9
        prop.beam((x, -0.45, z), (x, 0.45, z), 0.07, WOOD[1], sides=3)
    return prop


def wind_pump():
    prop = Prop("WindPump")
    built.draw_trestle(prop, 1.7, 0.3, 11, 3, 0.17, rising(*WOOD, 0, 10))
    z = WIND_PUMP_HUB[2]
    prop.box((0, 0, z - 0.1), (0.7, 1.1, 0.8), "6f7599", omit=())
    prop.beam(WIND_PUMP_HUB, (0, 2.6, z), 0.12, "6f7599")
    prop.leaf([(0, 1.6, z), (0, 3.8, z - 0.9), (0, 3.4, z), (0, 3.8, z + 0.9)], "ff4d3d")
    with prop.at((3.6, 0, 0)):
        prop.lathe([(1.8, -0.6), (1.8, 1), (1.6, 1), (1.6, 0.8), (0, 0.8)], 10, ["8f96b8", "dfe6f7", "6f7599", "3fcaf0"])
    return prop


def wind_pump_wheel():
    prop = Prop("WindPumpWheel", skyward=0)
    prop.tube([((0, 0.1, 0), 0.55), ((0, -0.35, 0), 0)], 6, "ff4d3d")
    for blade in range(12):
        with prop.at(degrees=(0, blade * 30, 0)):
            prop.leaf([(-0.07, 0, 0.3), (0.07, 0, 0.3), (0.48, 0.15, 2.5), (-0.48, -0.15, 2.5)], "ff4d3d" if blade % 3 == 0 else "fff6e6")
    return prop


def saloon():
    prop = Prop("Saloon")
    planks = rising("b8642f", "eda457", 0, 6)
    prop.box((0, 0.5, 1.9), (9, 8, 6.8), planks)
    for z, width, height in ((2.6, 9.6, 8.2), (7.2, 5, 1)):
        prop.box((0, -3.6, z), (width, 0.4, height), rising("1f9aa8", "4fd4d0", 0, 7))
        prop.box((0, -3.6, z + height / 2), (width + 0.5, 0.8, 0.3), built.TRIM, omit=())
    prop.box((0, -5, -0.4), (10, 2.6, 1.4), WOOD[1])
    for stripe in range(8):
        with prop.at(((stripe - 3.5) * 1.25, -5, 3.5), (16, 0, 0)):
            prop.box((0, 0, 0), (1.25, 2.8, 0.18), ("ff4d3d", "fff6e6")[stripe % 2], omit=("+y",))
    for x in (-4.6, -1.6, 1.6, 4.6):
        prop.beam((x, -6, 0.3), (x, -6, 3.2), 0.16, WOOD[0])
    prop.panel(built.rectangle(0, 1.55, 1.8, 2.5), -3.86, built.DOOR)
    for x, z in ((-3, 1.9), (3, 1.9), (-3, 5.2), (0, 5.2), (3, 5.2)):
        built.draw_window(prop, x, -3.8, z, 1.4)
    for yaw in (90, 270):
        with prop.at((0, 0.5, 0), (0, 0, yaw)):
            for x in (-2, 2):
                built.draw_window(prop, x, -4.5, 2.6, 1.4)
    return prop


def backdrop():
    ring = horizon.Ring("Backdrop", "desert")
    strata = ("ec9256", "dd6c45", "f7b070", "e57e4c")
    ring.hills(440, 12, 30, "efbfae", FOG)
    ring.mesas(426, 27, 50, strata, "a8629a", FOG, 0.56)
    ring.mesas(410, 27, 31, strata, "a8527a", FOG, 0.38)
    ring.hills(400, 2, 11, "fbc98a", FOG)
    ring.hills(390, -3, 5, "fdd596", mix(SAND[0], FOG, 0.62))
    ring.skirt(mix(SAND[0], FOG, 0.66), FOG)
    return ring


def props():
    def cactus(prop):
        draw_saguaro(prop, 4.6, [(-1, 1.6, 1.2), (1, 2.3, 1.1)], far=True)

    def stub(prop):
        prop.lathe([(0.6, -0.5), (0.6, 2.6), (0, 3)], 3, rising(*CACTUS, 0, 3), soft=1)

    def boulder(prop):
        nature.draw_mound(prop, (0, 0, 0), 2.2, 2.2, rising(*RED_ROCK, -0.5, 2), 5)

    def scrub(prop):
        nature.draw_mound(prop, (0, 0, 0), 1.3, 1.4, rising(*SAGE, 0, 1.4), 4, soft=1)

    return [
        *saguaro("Cactus", 4.4, [(-1, 1.5, 1.1), (1, 2.2, 1)]),
        *saguaro("CactusTall", 6.2, [(-1, 3, 1.6), (1, 2, 1.9)]),
        *saguaro("CactusSmall", 3, [(1, 1.1, 0.8)]),
        *nature.with_far("Palm", draw_palm),
        *nature.rock("Rock", RED_ROCK, (1.2, 1, 1.1)),
        *nature.rock("Boulder", RED_ROCK, (2.8, 2.2, 2.8), cap="ffc27a"),
        *hoodoo("Hoodoo", 2, 8.5),
        nature.grove("GroveCacti", [cactus, stub, cactus, scrub, cactus, boulder, cactus, stub, cactus]),
        nature.grove("GroveRocks", [boulder, cactus, scrub, boulder, stub, cactus, boulder, scrub, cactus]),
        barrel_cactus(),
        prickly_pear(),
        nature.bush("Bush", SAGE),
        nature.bush("BushDry", STRAW, size=0.85),
        nature.tuft("Grass", STRAW),
        nature.tuft("Agave", ("168f72", "8fe0a0"), 0.95, 12, lean=1, width=0.17),
        nature.stones("Stones", RED_ROCK),
        skull(),
        built.fence("Fence", WOOD),
        oasis(),
        nature.puddle("Puddle", "75639a", "8fe3fa", "3fb0f0"),
        nature.hill("Dune", SAND, 28, 7),
        mesa("Mesa", (26, 22, 30), 9),
        mesa("MesaWide", (42, 30, 24), 12),
        mesa("Spire", (8, 8, 34), 7, HOODOO),
        buttes(),
        mesa("Cliff", (9, 26, 20), 13),
        rock_arch(),
        water_tower(),
        wind_pump(),
        wind_pump_wheel(),
        saloon(),
        backdrop(),
        horizon.clouds("ffd9c0"),
    ]
