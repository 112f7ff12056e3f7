"""What the tire smashes, for each of the three environments."""
from breakable import Breakable
from kit import oval, place
from palette import (AMBER, BARK, BLUE, CLAY, CREAM, GOLD, GREEN, ICE, INK, IRON, LIME, ORANGE, PINK, RED, RUBBER, SKY,
                     SNOW_SHADE, TEAL, WHITE, WOOD, WOOD_LIGHT, YELLOW, fade, mix, shaded)

SNOW = fade(SNOW_SHADE, WHITE, -1, 0.2)


def crate(name, snowy=False):
    board, frame = WOOD, WOOD_LIGHT

    def panel(mesh):
        mesh.box((0, -0.53, 0), (1.1, 0.06, 1.1), fade(shaded(board, 0.2), board, 0.6, 0))
        rings = [[(x * half, y, z * half) for x, z in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
                 for half, y in ((0.56, -0.56), (0.6, -0.6), (0.43, -0.6), (0.42, -0.56))]
        mesh.skin(rings, [board, frame, shaded(board)])
        mesh.plate([(-0.43, -0.43), (-0.31, -0.43), (0.43, 0.31), (0.43, 0.43), (0.31, 0.43), (-0.43, -0.31)],
                   -0.59, mix(board, frame, 0.7))

    prop = Breakable(f"Obstacles/{name}")
    for turn in ((0, 0, 0), (0, 0, 90), (0, 0, 180), (0, 0, 270), (-90, 0, 0)):
        side = prop.piece()
        with side.within(place((0, 0, 0.6), turn)):
            panel(side)
    if snowy:
        prop.piece().box((0, 0, 1.26), (1.28, 1.28, 0.22), fade(SNOW_SHADE, WHITE, -0.15, 0.05), bevel=0.09)
    return prop


def barrel():
    stave = fade(WOOD, WOOD_LIGHT, 0.2, 2.2)
    profile = [(0, 0), (0.44, 0), (0.53, 0.24), (0.56, 0.36), (0.6, 0.68), (0.56, 1), (0.53, 1.12), (0.45, 1.35),
               (0.38, 1.35), (0, 1.26)]
    paints = [BARK, stave, IRON, stave, stave, IRON, stave, WOOD_LIGHT, WOOD]
    return Breakable("Obstacles/Barrel").turned(profile, 14, paints, 7, WOOD_LIGHT, stripe=0.13)


def hay_bale():
    straw = fade(AMBER, YELLOW, 0.7, -0.5, axis=0)
    half = [(0, -0.62), (0.22, -0.6), (0.32, -0.63), (0.54, -0.6), (0.65, -0.36), (0.65, -0.27)]
    paints = [YELLOW, AMBER, GOLD, straw, RED]
    return Breakable("Obstacles/HayBale").turned(
        half + [(radius, -z) for radius, z in half[::-1]], 12, paints + [straw] + paints[::-1], 6, GOLD,
        place((0, 0, 0.62), (0, 90, 55)), stripe=0.08)


def fence():
    prop = Breakable("Obstacles/Fence")
    for x in (-0.9, -0.3, 0.3, 0.9):
        picket = [(x - 0.17, 0), (x + 0.17, 0), (x + 0.17, 1.05), (x, 1.28), (x - 0.17, 1.05)]
        prop.piece().slab(picket, 0.09, fade(mix(CREAM, WOOD, 0.3), WHITE, 0, 0.7))
    for z in (0.35, 0.85):
        prop.piece().box((0, -0.09, z), (2.4, 0.09, 0.17), WOOD)
    return prop


def pumpkin():
    profile = [(0, 0.03), (0.45, 0), (0.74, 0.28), (0.76, 0.62), (0.52, 0.95), (0.22, 0.98), (0, 0.86)]
    prop = Breakable("Obstacles/Pumpkin")
    prop.turned(profile, 18, fade(mix(RED, ORANGE, 0.4), AMBER, 0, 1.2), 6, YELLOW, flute=0.12, stripe=0.1)
    prop.piece().tube([(0, 0, 0.85), (0.02, 0, 1.12), (0.16, 0, 1.28), (0.18, 0, 1.29)], [0.13, 0.08, 0.07, 0], 5,
                      fade(GREEN, LIME, 0.9, 1.4))
    return prop


def toadstool():
    prop = Breakable("Obstacles/Toadstool")
    prop.turned([(0, 0.7), (0.78, 0.68), (0.8, 0.82), (0.52, 1.2), (0, 1.36)], 10, [CREAM, RED * 0.9, RED, RED], 5,
                CREAM)
    prop.piece().lathe([(0, 0), (0.33, 0), (0.35, 0.25), (0.22, 0.72), (0, 0.72)], 8, fade(CREAM, WOOD_LIGHT, 0.2, 0.9))
    spots = prop.piece()
    for yaw in range(0, 360, 72):
        with spots.within(place(turn=(0, 0, yaw)) @ place((0, -0.63, 1.01), (-35, 0, 0))):
            spots.dome(oval(0, 0, 0.15, 0.15, 7), -0.01, 0.04, WHITE)
    return prop


def cactus():
    prop, green = Breakable("Obstacles/Cactus"), fade(GREEN, LIME, 0, 1.7)
    prop.piece().lathe([(0, 0), (0.24, 0), (0.3, 0.6), (0, 0.6)], 10, green, flute=0.18, stripe=0.14)
    prop.piece().lathe([(0, 0.6), (0.3, 0.6), (0.3, 1.4), (0.2, 1.62), (0, 1.68)], 10, green, flute=0.18, stripe=0.14)
    for side, z in ((-1, 0.55), (1, 0.8)):
        path = [(side * x, 0, z + rise) for x, rise in ((0.14, 0), (0.15, 0), (0.5, 0.02), (0.62, 0.2), (0.62, 0.5),
                                                       (0.62, 0.62))]
        prop.piece().tube(path, [0, 0.15, 0.16, 0.17, 0.15, 0], 6, green)
    prop.piece().lump((0.04, 0, 1.7), (0.18, 0.18, 0.12), PINK)
    return prop


def pot():
    clay = fade(shaded(CLAY, 0.2), CLAY, 0, 0.5)
    profile = [(0, 0), (0.3, 0), (0.56, 0.42), (0.59, 0.56), (0.59, 0.72), (0.54, 0.86), (0.27, 1.1), (0.4, 1.3),
               (0.3, 1.3), (0, 1)]
    paints = [clay, clay, CREAM, TEAL, CREAM, clay, clay, WOOD_LIGHT, shaded(CLAY, 0.7)]
    return Breakable("Obstacles/Pot").turned(profile, 12, paints, 6, WOOD_LIGHT)


def cone():
    prop, orange = Breakable("Obstacles/Cone"), mix(ORANGE, RED, 0.4)
    prop.turned([(0, 0.1), (0.42, 0.1), (0.32, 0.45), (0.25, 0.7), (0, 0.7)], 12, [orange, orange, WHITE], 3, orange)
    prop.piece().lathe([(0, 0.7), (0.25, 0.7), (0.19, 0.9), (0.14, 1.08), (0.08, 1.3), (0, 1.3)], 12,
                       [orange, orange, WHITE])
    prop.piece().box((0, 0, 0.06), (1, 1, 0.12), shaded(orange, 0.2), bevel=0.04)
    return prop


def barrier(name, colour):
    prop = Breakable(f"Obstacles/{name}")
    for z in (0.5, 0.98):
        board = prop.piece().box((0, 0, z), (2.2, 0.1, 0.32), WHITE)
        for _ in board.front_and_back():
            for x in (-1.05, -0.5, 0.05, 0.6):
                board.plate([(x, z - 0.16), (x + 0.27, z - 0.16), (x + 0.45, z + 0.16), (x + 0.18, z + 0.16)], -0.06,
                            colour)
    for x in (-0.85, 0.85):
        prop.piece().box((x, -0.1, 0.6), (0.13, 0.1, 1.2), IRON).box((x, -0.1, 0.05), (0.18, 0.7, 0.1), RUBBER)
        prop.piece().lump((x, -0.1, 1.3), 0.15, GOLD, rough=0)
    return prop


def snowman():
    """It looks up the road, at the coming tire."""
    prop = Breakable("Obstacles/Snowman")
    prop.turned([(0, 0), (0.42, 0), (0.56, 0.33), (0.38, 0.68), (0, 0.72)], 8, fade(SNOW_SHADE, WHITE, 0, 0.4), 3,
                WHITE,
                smooth=True)
    body = prop.piece().ball((0, 0, 0.85), (0.42, 0.42, 0.34), SNOW, 7, 4).lathe([(0.34, 1.04), (0.25, 1.2)], 7, RED)
    body.box((0.16, 0.37, 0.93), (0.14, 0.06, 0.34), RED, (15, 0, 0))
    face = prop.piece().ball((0, 0, 1.35), 0.29, SNOW, 6, 4).rod((0, 0.2, 1.33), (0, 0.6, 1.3), 0.06, ORANGE, 4, tip=0)
    for side in (-1, 1):
        body.rod((side * 0.35, 0, 0.9), (side * 0.9, 0, 1.3), 0.05, BARK, 3, tip=0)
        face.rod((side * 0.1, 0.215, 1.43), (side * 0.1, 0.29, 1.44), 0.05, INK, 4, tip=0)
    prop.piece().lathe([(0, 1.53), (0.34, 1.53), (0.19, 1.58), (0.22, 1.82), (0, 1.82)], 6, RUBBER)
    return prop


def ice_blocks():
    prop, ice = Breakable("Obstacles/IceBlocks"), fade(SKY, mix(ICE, WHITE, 0.5), -0.4, 0.3)
    for x, z, yaw in ((-0.62, 0.3, 8), (0, 0.3, -6), (0.62, 0.3, 12), (-0.32, 0.89, -10), (0.32, 0.89, 5)):
        prop.piece().box((x, 0, z), (0.6, 0.7, 0.6), ice, (0, 0, yaw), bevel=0.07)
    return prop


def fir():
    prop = Breakable("Obstacles/Fir")
    prop.piece().lathe([(0, 0), (0.25, 0), (0.33, 0.35), (0, 0.35)], 6, RED)
    for radius, z in ((0.75, 0.35), (0.58, 0.75), (0.4, 1.12)):
        prop.piece().lathe([(0, z), (radius, z), (radius * 0.62, z + 0.26), (0, z + 0.6)], 10,
                           [shaded(GREEN), fade(TEAL, GREEN, z - 0.1, z + 0.2), WHITE], flute=0.14)
    prop.piece().lump((0, 0, 1.7), 0.13, GOLD, rough=0)
    return prop


def models():
    forest = [crate("Crate"), barrel(), hay_bale(), fence(), pumpkin(), toadstool()]
    desert = [cactus(), pot(), cone(), barrier("Barrier", RED)]
    winter = [snowman(), ice_blocks(), fir(), crate("SnowCrate", snowy=True), barrier("SkiBarrier", BLUE)]
    return [prop.model() for prop in forest + desert + winter]
