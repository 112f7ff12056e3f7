"""The three villains. Each is assembled from the same six pieces that fly apart when it is hit."""
from dataclasses import dataclass

import studio
from kit import Mesh, oval, place, star, steps
from model import ASSETS, Model
from palette import (BLUE, CREAM, GOLD, GREEN, INK, IRON, LIME, ORANGE, PINK, PURPLE, RED, RUBBER, SKIN, SKY, STEEL,
                     TEAL, WHITE, YELLOW, fade, mix, shaded)

HIPS, NECK, SHOULDER = (0, 0.25, 0.85), (0, 0.1, 1.3), (-0.27, 0.12, 1.2)
HEAD = place((0, 0.05, 1.55))


@dataclass
class Rider:
    name: str
    vehicle: callable  # returns the front, the chassis and the rear
    headgear: callable
    skin: object
    jacket: object
    trousers: object


def wheel(mesh, at, radius, width, hub=STEEL):
    profile = [(0, -width * 0.6), (radius * 0.55, -width / 2), (radius, -width * 0.36)]
    profile += [(r, -z) for r, z in profile[::-1]]
    return mesh.lathe(profile, 9, [hub, RUBBER, RUBBER, RUBBER, hub], place(at, (0, 90, 0)))


def steering(mesh, foot):
    mesh.rod(foot, (0, -0.42, 1.08), 0.06, STEEL, 4).box((0, -0.42, 1.08), (0.85, 0.05, 0.05), STEEL)
    return mesh.rod((0, -0.45, 0.95), (0, -0.66, 0.95), 0.07, STEEL, 6, tip=0.13, ends=YELLOW)


def chopper():
    front = steering(wheel(Mesh(), (0, -0.85, 0.36), 0.37, 0.22), (0, -0.85, 0.36))
    chassis = Mesh().box((0, 0, 0.48), (0.34, 0.7, 0.36), IRON).ball((0, -0.2, 0.8), (0.22, 0.36, 0.18), RED, 6, 4)
    rear = wheel(Mesh(), (0, 0.62, 0.38), 0.39, 0.4).box((0, 0.55, 0.8), (0.42, 0.8, 0.1), RED, (6, 0, 0))
    rear.box((0, 0.96, 0.83), (0.24, 0.06, 0.1), YELLOW)
    for _ in chassis.mirrored():
        chassis.rod((0.22, 0, 0.33), (0.33, 1, 0.58), 0.045, STEEL, tip=0.09, ends=INK)
    return front, chassis, rear


def scooter():
    front = steering(wheel(Mesh(), (0, -0.68, 0.25), 0.26, 0.2, CREAM), (0, -0.68, 0.25))
    front.box((0, -0.47, 0.6), (0.6, 0.12, 0.66), fade(shaded(TEAL), TEAL, -0.4, 0.1), (-12, 0, 0), bevel=0.05)
    chassis = Mesh().box((0, -0.1, 0.27), (0.66, 0.8, 0.08), CREAM)
    chassis.ball((0, 0.45, 0.52), (0.32, 0.52, 0.3), fade(shaded(TEAL), TEAL, -1, 0.3), 8, 4)
    rear = wheel(Mesh(), (0, 0.62, 0.25), 0.26, 0.24, CREAM)
    rear.ball((0, 0.78, 0.93), (0.26, 0.22, 0.24), fade(shaded(GOLD, 0.2), GOLD, -1, 0), 7, 4)
    rear.rod((0, 0.82, 1.3), (0, 0.78, 1.08), 0.12, GOLD, tip=0)
    return front, chassis, rear


def quad():
    front, rear = steering(Mesh(), (0, -0.5, 0.6)), Mesh()
    for side in (-1, 1):
        wheel(front, (side * 0.52, -0.55, 0.3), 0.31, 0.3, YELLOW)
        wheel(rear, (side * 0.55, 0.55, 0.36), 0.37, 0.38, YELLOW)
    chassis = Mesh().box((0, 0, 0.56), (0.62, 1.6, 0.4), fade(shaded(ORANGE), ORANGE, -0.2, 0.1), bevel=0.12)
    return front, chassis.box((0, 0.68, 0.82), (1.3, 0.36, 0.07), ORANGE, (12, 0, 0)), rear


def horned_helmet(mesh):
    mesh.lathe([(0.335, 0.08), (0.33, 0.15), (0.22, 0.31), (0, 0.37)], 12, [WHITE, RED, RED], place(turn=(-20, 0, 0)))
    for _ in mesh.mirrored():
        mesh.tube([(0.24, 0.06, 0.17), (0.42, 0.06, 0.24), (0.48, 0.06, 0.38), (0.43, 0.06, 0.55)],
                  [0.1, 0.085, 0.055, 0], 4, CREAM)


def bandit_cap(mesh):
    mesh.lathe([(0.3, 0.13), (0.31, 0.2), (0.2, 0.35), (0, 0.4)], 12, [WHITE, PINK, PINK], place(turn=(-14, 0, 0)))
    mesh.lump((0, 0.1, 0.45), 0.11, WHITE)
    mesh.lathe([(0.308, -0.045), (0.3, 0.125)], 12, INK)


def mohawk(mesh):
    for tilt in steps(25, -80, 4):
        mesh.lathe([(0.11, 0.24), (0, 0.56)], 4, fade(PURPLE, PINK, 0.2, 0.45), place(turn=(tilt, 0, 0)))
    for _ in mesh.mirrored():
        mesh.rod((0.25, 0, 0), (0.55, 0.05, 0.16), 0.11, mix(LIME, GREEN, 0.2), 4, tip=0)


def head(rider, beaten):
    mesh = Mesh().ball((0, 0, 0), (0.31, 0.3, 0.3), fade(shaded(rider.skin, 0.12), rider.skin, -1, -0.3), 12)
    rider.headgear(mesh)
    for _ in mesh.mirrored():
        with mesh.within(place((0.115, -0.283, 0.04), (0, 0, 22))):
            mesh.plate(oval(0, 0, 0.085, 0.08, 10), -0.005, WHITE)
            if beaten:
                for tilt in (-45, 45):
                    mesh.box((0, -0.01, 0), (0.14, 0.01, 0.035), INK, (0, tilt, 0))
            else:
                mesh.plate(oval(-0.015, -0.005, 0.036, 0.046, 8), -0.01, INK)
                mesh.plate([(-0.11, 0.02), (0.1, 0.085), (0.09, 0.13), (-0.11, 0.07)], -0.015, INK)
        with mesh.within(place((0, -0.298, -0.09), (24, 0, 20))):
            mesh.plate([(0, -0.11), (0.1, -0.085), (0.185, 0.03), (0, 0)], -0.004, INK)
            mesh.plate([(0, -0.055), (0.125, -0.03), (0.155, 0.01), (0, -0.014)], -0.009, WHITE)
    mesh.rod((0, -0.27, -0.02), (0, -0.39, -0.04), 0.055, mix(rider.skin, RED, 0.3), 4, tip=0)
    if beaten:
        mesh.ball((0.04, -0.29, -0.2), (0.055, 0.03, 0.08), PINK)
    return Mesh().join(mesh, HEAD)


def arm(rider, side):
    elbow, hand = (side * 0.45, -0.08, 1.08), (side * 0.38, -0.4, 1.1)
    mesh = Mesh().rod((side * 0.22, 0.14, 1.22), elbow, 0.11, rider.jacket, 4)
    return mesh.rod(elbow, hand, 0.08, rider.skin, 4).lump(hand, 0.11, WHITE, rough=0)


def torso(rider):
    mesh = Mesh()
    with mesh.within(place((0, 0.18, 1.07), (14, 0, 0))):
        mesh.box((0, 0, 0), (0.56, 0.4, 0.54), fade(shaded(rider.jacket), rider.jacket, -0.3, 0.1), bevel=0.09)
        for _ in mesh.front_and_back():
            mesh.plate(star(0, 0, 0.16), -0.206, YELLOW)
    return mesh


def legs(rider):
    mesh, knee = Mesh(), (0.34, -0.15, 0.78)
    for _ in mesh.mirrored():
        mesh.rod((0.12, 0.28, 0.86), knee, 0.13, rider.trousers, 4).rod(knee, (0.32, -0.05, 0.4), 0.1, rider.trousers,
                                                                        4)
        mesh.box((0.32, -0.12, 0.38), (0.17, 0.32, 0.15), RUBBER)
    return mesh


def look_back(start, end):
    return {"Head.turn": {start: 0, start + 0.25: (0, 0, -150), end - 0.25: (0, 0, -150), end: 0},
            "Driver.turn": {start: 0, start + 0.25: (-8, 0, -22), end - 0.25: (-8, 0, -22), end: 0}}


def taunt():
    waving = {time: (-105, 10 - 28 * (-1) ** i, 0) for i, time in enumerate(steps(0.3, 1.5, 8))}
    return {**look_back(0, 1.8), "Arm.turn": {0: 0, **waving, 1.8: 0}}


STUNTS = {
    "Biker": {"Whole.turn": {0: 0, 0.4: (-30, 0, 0), 0.8: (-24, 5, 0), 1.2: (-30, -5, 0), 1.6: 0},
              "Whole.move": {0: 0, 0.4: (0, 0, 0.27), 0.8: (0, 0, 0.22), 1.2: (0, 0, 0.27), 1.6: 0}},
    "Bandit": {"Whole.turn": {0.2: 0, 1.1: (0, 0, 360)}, "Whole.move": {0.2: 0, 0.65: (0, 0, 0.8), 1.1: 0},
               "Whole.size": {0: 1, 0.2: (1.1, 1.1, 0.8), 0.4: 1, 1.05: 1, 1.2: (1.1, 1.1, 0.85), 1.5: 1}},
    "Goblin": {"Whole.turn": {0: 0, 0.4: (0, 26, 0), 1.2: (0, -26, 0), 1.6: 0}, **look_back(0.1, 1.5),
               "Whole.move": {0: 0, 0.4: (0, 0, 0.3), 0.8: 0, 1.2: (0, 0, 0.3), 1.6: 0}},
}
RIDERS = (Rider("Biker", chopper, horned_helmet, SKIN, PURPLE, BLUE),
          Rider("Bandit", scooter, bandit_cap, SKIN, RED, shaded(IRON)),
          Rider("Goblin", quad, mohawk, LIME, BLUE, shaded(SKY, 0.6)))


def assemble(rider):
    front, chassis, rear = rider.vehicle()
    seat, face, free_arm = legs(rider), head(rider, beaten=False), arm(rider, -1)
    driver = Mesh(torso(rider), arm(rider, 1))
    model = Model(f"Riders/{rider.name}").node("Whole", Mesh(front, chassis, rear, seat))
    model.node("Driver", driver, "Whole", HIPS).node("Head", face, "Driver", NECK)
    model.node("Arm", free_arm, "Driver", SHOULDER)
    model.fragments([front, chassis, rear, seat, Mesh(driver, free_arm), head(rider, beaten=True)])
    model.clip("Ride", 1.2, {
        "Whole.turn": {0: (0, -3, 0), 0.6: (0, 3, 0), 1.2: (0, -3, 0)},
        "Driver.turn": {time: (4 * (i % 2), 0, 0) for i, time in enumerate(steps(0, 1.2, 6))},
        "Head.turn": {0: (0, 6, 0), 0.6: (0, -6, 0), 1.2: (0, 6, 0)}})
    return model.clip("Action1", 1.8, taunt()).clip("Action2", 1.6, STUNTS[rider.name])


def models():
    return [assemble(rider) for rider in RIDERS]


def render_icons():
    for rider in RIDERS:
        for beaten in (False, True):
            portrait = head(rider, beaten)
            Model("Portrait").node("Head", portrait).stage()
            file = ASSETS / "Sprites" / "Icons" / f"Rider{rider.name}{'Dead' if beaten else ''}.png"
            width = max(max(axis) - min(axis) for axis in zip(*portrait.points))
            studio.photograph(file, portrait.centre, width * 1.1, yaw=8, pitch=0)
            studio.add_outline(file)
