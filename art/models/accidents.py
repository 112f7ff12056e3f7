"""Props for the scripted road accidents. Whatever rolls has its origin at its centre."""
from breakable import Breakable
from kit import Mesh, place, star
from model import Model
from palette import (BARK, CLAY, CREAM, GREEN, INK, IRON, LIME, RED, RUBBER, SKY, SNOW_SHADE, STEEL, TEAL, WHITE, WOOD,
                     WOOD_LIGHT, YELLOW, fade, mix, shaded)
from riders import wheel


def log():
    half = [(0, -2), (0.18, -2), (0.26, -2), (0.44, -2), (0.55, -1.95)]
    rings = [WOOD_LIGHT, WOOD, WOOD_LIGHT, BARK]
    mesh = Mesh().lathe(half + [(radius, -z) for radius, z in half[::-1]], 12,
                        rings + [mix(BARK, WOOD, 0.3)] + rings[::-1],
                        place(turn=(0, 90, 0)), flute=0.08, stripe=0.1)
    return mesh.rod((0.6, 0, 0.3), (0.75, 0, 0.68), 0.16, BARK, ends=WOOD_LIGHT)


def explosive_barrel():
    profile = [(0, 0), (0.5, 0), (0.5, 0.3), (0.54, 0.36), (0.5, 0.42), (0.5, 0.92), (0.54, 0.98), (0.5, 1.04),
               (0.5, 1.35), (0, 1.3)]
    dark = shaded(RED)
    prop = Breakable("Accidents/ExplosiveBarrel")
    prop.turned(profile, 10, [dark, RED, dark, RED, YELLOW, dark, RED, RED, dark], 5, INK)
    signs = prop.piece().rod((0, 0, 1.3), (0.1, 0, 1.6), 0.04, CREAM, 3)
    for _ in signs.front_and_back():
        signs.plate(star(0, 0.66, 0.19), -0.485, INK)
    return prop.model()


def truck():
    mesh = Mesh().box((0, 0, 0.6), (1.7, 4.2, 0.3), RUBBER).box((0, -2.15, 0.6), (2, 0.2, 0.25), STEEL)
    paint = fade(shaded(TEAL, 0.2), TEAL, -0.5, 0.2)
    mesh.box((0, -1.25, 1.05), (1.9, 1.7, 0.8), paint, bevel=0.15).box((0, -0.9, 1.75), (1.75, 1.1, 0.9), paint,
                                                                       bevel=0.15)
    glass = fade(SKY, WHITE, -0.3, 0.7)
    mesh.box((0, -0.9, 1.77), (1.35, 1.13, 0.48), glass).box((0, -0.9, 1.77), (1.78, 0.72, 0.48), glass)
    mesh.box((0, 0.9, 1.1), (1.95, 2.4, 0.7), fade(BARK, WOOD, -0.5, 0.2), bevel=0.05)
    mesh.box((-0.3, 0.3, 1.75), (0.9, 0.9, 0.7), WOOD_LIGHT, (0, 0, 12))
    mesh.rod((0.3, 1.4, 1.4), (0.3, 1.4, 2.1), 0.45, RED, 8, ends=shaded(RED))
    for _ in mesh.mirrored():
        mesh.rod((0.6, -2, 1.08), (0.6, -2.14, 1.08), 0.17, YELLOW, 6).box((0.72, 2.1, 1), (0.25, 0.06, 0.16), RED)
        for y in (-1.3, 1.25):
            wheel(mesh, (0.92, y, 0.47), 0.48, 0.4)
    return mesh


def falling_tree(snowy):
    mesh = Mesh().lathe([(0, 0), (0.55, 0), (0.38, 0.6), (0.28, 3.4)], 7, [WOOD_LIGHT, BARK, BARK])
    for tier in range(4):
        radius, z = 1.9 - tier * 0.38, 2.8 + tier * 1.25
        green = fade(TEAL if snowy else LIME, GREEN, z - 0.4, z + 1.2)
        mesh.lathe([(0, z + 0.3), (radius, z), (radius * 0.66, z + 0.75), (0, z + 2.2)], 12,
                   [shaded(GREEN), green, WHITE if snowy else green], place(turn=(0, 0, tier * 15)), flute=0.14)
    return mesh


def models():
    meshes = {
        "Log": log(),
        "Boulder": Mesh().lump((0, 0, 0), 1.25, fade(shaded(CLAY, 0.15), WOOD_LIGHT, -0.8, 1.4), 2, 0.1),
        "Rock": Mesh().lump((0, 0, 0), 1.25, fade(IRON, STEEL, -0.8, 1.4), 2, 0.1, seed=1),
        "Snowball": Mesh().lump((0, 0, 0), 1.5, fade(SNOW_SHADE, WHITE, -1.4, 0.2), 2, 0.04),
        "Truck": truck(),
        "FallingSnowTree": falling_tree(snowy=True),
    }
    # It leans away first, then topples to the left and bounces on its branches.
    tree = Model("Accidents/FallingTree").node("FallingTree", falling_tree(snowy=False))
    tree.clip("Idle", 3, {"FallingTree.turn": {0: (0, 0, 0), 1.5: (0, 1.5, 0), 3: (0, 0, 0)}})
    tree.clip("Action", 1.5, {"FallingTree.turn": {
        time: (0, lean, 0) for time, lean in [(0, 0), (0.2, -5), (0.5, 10), (0.78, 40), (1, 84), (1.2, 76), (1.5, 83)]}})
    return [Model(f"Accidents/{name}").node(name, mesh) for name, mesh in meshes.items()] + [tree, explosive_barrel()]
