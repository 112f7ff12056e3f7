"""Coins, shields and gifts. Coins and shields are unlit so that they shine from every side."""
from kit import Mesh, oval, place, star
from model import Model
from palette import (AMBER, BLUE, CREAM, GOLD, ICE, ORANGE, PURPLE, RED, SKY, SNOW_SHADE, WHITE, YELLOW, fade, shaded)


def coin():
    mesh = Mesh(material="Unlit").slab(oval(0, 0, 0.45, 0.45), 0.12, fade(GOLD, YELLOW, -0.4, 0.3), ORANGE * 0.9)
    for _ in mesh.front_and_back():
        mesh.plate(oval(0, 0, 0.35, 0.35), -0.068, fade(AMBER, ORANGE * 0.96, -0.2, 0.35))
        mesh.dome(star(0, 0, 0.3), -0.074, 0.06, [CREAM, YELLOW])
    return Model("PickUps/Coin").node("Coin", mesh)


def shield():
    half = [(0, 0.55), (0.2, 0.44), (0.45, 0.4), (0.44, 0), (0.29, -0.33), (0, -0.56)]
    outline = half + [(-x, z) for x, z in half[-2:0:-1]]
    mesh = Mesh(material="Unlit").slab(outline, 0.14, fade(SNOW_SHADE, WHITE, -0.5, 0.2), BLUE)
    for _ in mesh.front_and_back():
        for side, paint in ((-1, fade(SKY, ICE, -0.2, 0.7)), (1, fade(BLUE, SKY, -0.4, 0.7))):
            mesh.plate([(side * x * 0.78, z * 0.78) for x, z in half], -0.08, paint)
        mesh.dome(star(0, 0.03, 0.2), -0.088, 0.05, [WHITE, ICE])
    return Model("PickUps/Shield").node("Shield", mesh)


def gift(name, colour, width, height):
    box = Mesh().box((0, 0, height / 2), (width, width, height), fade(shaded(colour), colour, -height / 2, 0.1))
    lid = Mesh().box((0, 0, height), (width + 0.12, width + 0.12, 0.2), colour, bevel=0.03)
    for yaw in (0, 90):
        box.box((0, 0, height / 2), (0.18, width + 0.03, height - 0.01), GOLD, (0, 0, yaw))
        lid.box((0, 0, height), (0.19, width + 0.15, 0.23), YELLOW, (0, 0, yaw))
    for _ in lid.mirrored():
        with lid.within(place((0, 0, height + 0.12))):
            lid.tube([(0, 0, 0), (0.13, 0, 0.24), (0.32, 0, 0.28), (0.33, 0, 0.1), (0, 0, 0)],
                     [0.04, 0.07, 0.085, 0.07, 0.04], 4, fade(GOLD, YELLOW, 0, 0.2))
    return Model(f"PickUps/Gift{name}").node("Box", box).node("Lid", lid, "Box", pivot=(0, 0, height))


def models():
    return [coin(), shield(), gift("Blue", SKY, 0.8, 0.65), gift("Red", RED, 0.9, 0.8), gift("Purple", PURPLE, 1, 0.95)]
