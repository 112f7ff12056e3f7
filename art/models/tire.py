"""The hero and its little friend. A face is drawn once, looking at -Y, and copied onto both hubs."""
from math import cos, degrees, pi, sin

from kit import Mesh, heart, oval, place, star, steps
from model import Model
from palette import (AMBER, BLUE, CREAM, INK, PINK, RED, RUBBER, RUBBER_LIGHT, SKY, SNOW_SHADE, WHITE, WINE, YELLOW,
                     fade, mix, shaded)

HUB = -0.205  # the plane of the face
LAYER = 0.003  # between the flat colours of a feature
EYE_X, EYE_Z = 0.118, 0.135
LUGS = 15
AXLE = place(turn=(90, 0, 0))
TO_CAMERA = 90  # the yaw that shows a hub to a camera behind the tire
CHEEKY_BROW = [(0.03, 0.305), (0.05, 0.315), (0.12, 0.345), (0.2, 0.35), (0.23, 0.335)]
RAISED_BROW = [(0.04, 0.36), (0.06, 0.372), (0.13, 0.385), (0.205, 0.35), (0.23, 0.325)]
ANGRY_BROW = [(0.005, 0.185), (0.03, 0.2), (0.13, 0.26), (0.24, 0.315), (0.27, 0.315)]
SAD_BROW = [(0.03, 0.375), (0.05, 0.365), (0.13, 0.325), (0.22, 0.275), (0.245, 0.255)]
LEVEL_BROW = [(0.02, 0.275), (0.04, 0.278), (0.13, 0.285), (0.22, 0.28), (0.245, 0.27)]


def on_both_hubs(*drawings):
    mesh = Mesh(material="Unlit")
    for _ in mesh.mirrored():
        mesh.join(Mesh(*drawings), place(turn=(0, 0, 90)))
    return mesh


def wheel(rubber=RUBBER, tread=RUBBER_LIGHT, rim=RED):
    mesh = Mesh()
    wall = mix(rubber, tread, 0.4)
    half = [(0.465, 0.11), (0.43, 0.18), (0.375, 0.2), (0.34, 0.198), (0.3, 0.18)]
    profile = [(radius, -z) for radius, z in half[::-1]] + half
    mesh.lathe(profile, 2 * LUGS, [rim, wall, wall, rubber, shaded(rubber), rubber, wall, wall, rim], AXLE, smooth=True)
    lug = [[(x * width, y * length, z) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
           for width, length, z in ((0.062, 0.098, -0.055), (0.06, 0.098, 0.022), (0.044, 0.083, 0.04))]
    paint = fade(rubber, tread, -0.02, 0.045)
    for number in range(2 * LUGS):
        side = 1 if number % 2 else -1
        around = place(turn=(0, number * 180 / LUGS, 0))
        with mesh.within(around @ place((0, side * 0.095, 0.452), (-side * 9, 0, side * 20))):
            mesh.skin(lug, paint).add(lug[-1], [range(4)], paint)
    return Mesh().join(mesh, place(turn=(0, 0, 90)))


def hub(low=AMBER, high=YELLOW):
    profile = [(0.312, 0.175), (0.297, 0.197), (0.27, -HUB), (0, -HUB)]
    skin = fade(low, high, -0.32, 0.2, axis=1)
    return Mesh().lathe(profile, 28, [lambda point: skin(point) * 0.88, skin, skin], AXLE)


def bulge(mesh, x, z, width, height, y, depth, paint):
    """A flat-topped blister, so that an eye still shows from behind the tire."""
    rings = [[(px, y - depth * rise, pz) for px, pz in oval(x, z, width * share, height * share, 20)[::-1]]
             for share, rise in ((1, 0), (0.82, 1))]
    return mesh.skin(rings, paint).add(rings[-1], [range(20)], paint)


def open_eye(side, pupil=1, glance=(0, 0), iris=(SKY, BLUE)):
    mesh, x = Mesh(), side * EYE_X
    bulge(mesh, x, EYE_Z, 0.134, 0.164, HUB + 0.012, 0.028, INK)
    bulge(mesh, x, EYE_Z, 0.114, 0.143, HUB - 0.014, 0.024, fade(SNOW_SHADE, WHITE, EYE_Z - 0.15, EYE_Z - 0.02))
    x, z, y = x - side * 0.017 + glance[0], EYE_Z - 0.012 + glance[1], HUB - 0.038 - LAYER
    mesh.plate(oval(x, z, 0.07 * pupil, 0.085 * pupil), y, fade(*iris, z - 0.07, z + 0.04))
    mesh.plate(oval(x, z, 0.045 * pupil, 0.057 * pupil), y - LAYER, INK)
    mesh.plate(oval(x - 0.025 * pupil, z + 0.035 * pupil, 0.023 * pupil, 0.026 * pupil, 10), y - 2 * LAYER, WHITE)
    return mesh.plate(oval(x + 0.025 * pupil, z - 0.032 * pupil, 0.01, 0.01, 6), y - 2 * LAYER, WHITE)


def shut_eye(side):
    path = [(side * EYE_X + 0.088 * cos(a), HUB - 0.01, 0.085 + 0.09 * sin(a)) for a in steps(0, pi, 8)]
    return Mesh().tube(path, [0] + [0.023] * 7 + [0], 4, INK)


def spiral_eye(side):
    mesh, x = Mesh(), side * EYE_X
    bulge(mesh, x, EYE_Z, 0.134, 0.15, HUB + 0.012, 0.028, INK)
    bulge(mesh, x, EYE_Z, 0.116, 0.132, HUB - 0.014, 0.024, WHITE)
    path = [(x + side * 0.088 * share * cos(share * 4 * pi), HUB - 0.04, EYE_Z + 0.1 * share * sin(share * 4 * pi))
            for share in steps(0.05, 1, 22)]
    return mesh.tube(path, [0] + [0.014] * 21 + [0], 4, INK)


def lid(side, start, end):
    """Covers an eye between two angles, counted from its outer corner over the top."""
    arc = [(side * (EYE_X + 0.116 * cos(a)), EYE_Z + 0.146 * sin(a)) for a in steps(start, end, 10)]
    mesh = Mesh().plate(arc, HUB - 0.05, fade(AMBER, YELLOW, EYE_Z - 0.03, EYE_Z + 0.2))
    return mesh.tube([(x, HUB - 0.05, z) for x, z in (arc[0], arc[-1])], [0.012, 0.012], 4, INK)


def brows(left, right):
    mesh = Mesh()
    for side, path in ((-1, left), (1, right)):
        mesh.tube([(side * x, HUB - 0.022, z) for x, z in path], [0, 0.03, 0.036, 0.026, 0], 6,
                  fade(mix(CREAM, AMBER, 0.4), CREAM, HUB - 0.015, HUB - 0.045, axis=1))
    return mesh


def grin():
    def top(x):
        return -0.055 + x * x + 0.07 * x

    def bottom(x):
        return top(x) - 0.175 * max(0, 1 - (x / 0.2) ** 2) ** 0.6

    xs = [-0.2 * cos(a) for a in steps(0, pi, 14)]
    lips = [(x, top(x)) for x in xs] + [(x, bottom(x)) for x in xs[-2:0:-1]]
    teeth = [(x, top(x)) for x in xs[2:-2]] + [(x * 0.93, top(x) - 0.043) for x in xs[-3:1:-1]]
    xs = steps(-0.1, 0.115, 8)
    tongue = [(x, bottom(x)) for x in xs] + [(xs[i], bottom(xs[i]) + 0.07 * sin(pi * i / 8) ** 0.6)
                                             for i in range(7, 0, -1)]
    mesh = Mesh().plate([(x * 1.08, (z + 0.115) * 1.16 - 0.115) for x, z in lips], HUB - LAYER, INK)
    return mesh.plate(lips, HUB - 2 * LAYER, WINE).plate(teeth, HUB - 3 * LAYER, WHITE).plate(
        tongue, HUB - 3 * LAYER, PINK)


def gritted_teeth():
    def bean(width, height):
        return [(x, z - 0.125 - 0.7 * x * x) for x, z in
                ((width * x / abs(x) ** 0.5 if x else 0, height * z / abs(z) ** 0.4 if z else 0)
                 for x, z in oval(0, 0, 1, 1, 20))]

    mesh = Mesh().plate(bean(0.175, 0.075), HUB - LAYER, INK).plate(bean(0.157, 0.058), HUB - 2 * LAYER, WHITE)
    zigzag = [(x, HUB - 2 * LAYER, -0.125 - 0.7 * x * x + 0.018 * (-1) ** i)
              for i, x in enumerate(steps(-0.16, 0.16, 8))]
    return mesh.tube(zigzag, [0.008] * 9, 4, INK)


def pout():
    path = [(x, HUB - LAYER, -0.115 - 2.4 * x * x + 0.2 * x) for x in steps(-0.12, 0.14, 8)]
    return Mesh().tube(path, [0] + [0.019] * 7 + [0], 4, INK)


def lolling_tongue():
    def lip(x):
        return -0.1 - 1.6 * x * x + 0.016 * sin(x * 48)

    mesh = Mesh().plate(oval(0.05, -0.165, 0.068, 0.082), HUB - LAYER, INK)
    mesh.plate(oval(0.05, -0.163, 0.053, 0.068), HUB - 2 * LAYER, PINK)
    return mesh.tube([(x, HUB - 0.012, lip(x)) for x in steps(-0.17, 0.17, 14)], [0] + [0.022] * 13 + [0], 4, INK)


def circling_stars():
    """A ring above each hub of a tire that lies on its side; the lower ring is under the road."""
    mesh = Mesh()
    for number in range(5):
        with mesh.within(place(turn=(0, number * 72, 0)) @ place((0, -0.46, 0.5), (-12, 0, 0))):
            mesh.slab(star(0, 0, 0.095), 0.035, YELLOW)
    return on_both_hubs(mesh)


def swap(usual, variant, start, end):
    """Tracks that show a variant in the place of a usual feature for a while."""
    return {f"{usual}.size": {start: 1, start + 0.001: 0, end: 0, end + 0.001: 1},
            f"{variant}.size": {start: 0, start + 0.001: 1, end: 1, end + 0.001: 0}}


def blinks(*times):
    return {"Eyes.size": {time + delay: size for time in times
                          for delay, size in ((0, 1), (0.1, (1, 1, 0.08)), (0.2, 1))}}


def bounce(*keys):
    """Tracks for (time, height above the ground, vertical stretch) keys; the tread stays on the ground in a squash."""
    return {"Body.move": {time: (0, 0, height + (stretch - 1) / 2) for time, height, stretch in keys},
            "Body.size": {time: (stretch ** -0.5, stretch ** -0.5, stretch) for time, _, stretch in keys}}


def sway(*keys):
    """A track for (time, tilt, yaw) keys, both measured from the pose that faces the camera."""
    return {"Body.turn": {time: (tilt, 0, TO_CAMERA + yaw) for time, tilt, yaw in keys}}


def animate(model):
    model.clip("Idle", 4, {
        **bounce((0, 0, 1), (1, 0, 0.96), (2, 0, 1), (3, 0, 0.96), (4, 0, 1)), **blinks(1.2, 3.2, 3.5),
        **sway((0, 0, 0), (1, 4, 7), (3, -4, -7), (4, 0, 0)),
        "Brows.move": {1.8: 0, 2: (0, 0, 0.03), 2.2: 0, 2.4: (0, 0, 0.03), 2.6: 0}})
    model.clip("Default", 3, blinks(2))
    model.clip("Launch", 0.8, {
        **bounce((0, 0, 1), (0.1, 0, 0.75), (0.25, 0.12, 1.18), (0.45, 0, 0.93), (0.6, 0, 1)),
        **sway((0, 0, 0), (0.25, 0, -TO_CAMERA)), **swap("Brows", "BrowsAngry", 0.01, 0.75)})
    model.clip("ToCameraIdle", 0.8, {
        **bounce((0, 0, 1), (0.13, 0, 0.82), (0.35, 0.3, 1.1), (0.57, 0, 0.85), (0.8, 0, 1)),
        **sway((0.13, 0, -TO_CAMERA), (0.55, 0, 8), (0.8, 0, 0)), **blinks(0.5)})
    model.clip("Upgrade", 1, {
        **bounce((0, 0, 1), (0.13, 0, 0.72), (0.4, 0.45, 1.18), (0.67, 0, 0.8), (0.83, 0, 1.06), (1, 0, 1)),
        **sway((0.13, 0, 0), (0.67, 0, 360)), **swap("Eyes", "EyesWink", 0.5, 0.95)})
    model.clip("Happy", 1.6, {
        **bounce((0, 0, 1), (0.15, 0, 0.82), (0.35, 0.25, 1.1), (0.55, 0, 0.82), (0.75, 0.25, 1.1), (0.95, 0, 0.86),
                 (1.2, 0, 1)),
        **sway((0, 0, 0), (0.35, 13, 0), (0.75, -13, 0), (1.2, 5, 0), (1.6, 0, 0)),
        **swap("Eyes", "EyesShut", 0.05, 1.45), "Brows.move": {0: 0, 0.1: (0, 0, -0.06), 1.4: (0, 0, -0.06), 1.5: 0}})
    trembling = [(time, 4 * (-1) ** i, 5 * (-1) ** i) for i, time in enumerate(steps(0.4, 1.2, 12))]
    model.clip("Fury", 1.6, {
        **bounce((0, 0, 1), (0.2, 0.16, 1.15), (0.33, 0, 0.8), (1.2, 0, 0.92), (1.6, 0, 1)),
        **sway((0.3, 0, 0), *trembling, (1.4, 0, 0)), **swap("Eyes", "EyesAngry", 0.05, 1.55),
        **swap("Brows", "BrowsAngry", 0.05, 1.55), **swap("Mouth", "MouthGritted", 0.05, 1.55)})
    model.clip("Annoyance", 1.8, {
        **bounce((0, 0, 1), (0.35, 0, 1.06), (0.8, 0, 0.88), (1.4, 0, 0.9), (1.8, 0, 1)),
        **sway((0, 0, 0), (0.5, 8, 18), (0.9, 6, -14), (1.3, 8, 14), (1.8, 0, 0)),
        **swap("Eyes", "EyesBored", 0.05, 1.75), **swap("Brows", "BrowsBored", 0.05, 1.75),
        **swap("Mouth", "MouthPout", 0.05, 1.75)})
    dazed = {**{f"{name}.size": {0: 0} for name in ("Eyes", "Brows", "Mouth")},
             **{f"{name}.size": {0: 1} for name in ("EyesDizzy", "BrowsSad", "MouthLolling")}}
    model.clip("Faint", 1.6, {**dazed, "Stars.size": {1.3: 0, 1.6: 1}, "Body.turn": {1.2: 0, 1.6: (0, 11, 0)}})
    turns = {time: time / 2.4 * 2 * pi for time in steps(0, 2.4, 24)}
    model.clip("Dizzy", 2.4, {
        **dazed, "Stars.size": {0: 1}, "Stars.turn": {time: (degrees(a), 0, 0) for time, a in turns.items()},
        "Body.turn": {time: (0, 11 * cos(2 * a), 11 * sin(2 * a)) for time, a in turns.items()}})  # as a coin settles
    return model


def hero():
    model = Model("Tire").node("Body").node("Wheel", wheel(), "Body").node("Face", on_both_hubs(hub()), "Body")
    sides = (-1, 1)
    model.node("Eyes", on_both_hubs(*map(open_eye, sides)), "Face", pivot=(0, 0, EYE_Z))
    model.node("Brows", on_both_hubs(brows(CHEEKY_BROW, RAISED_BROW)), "Face")
    model.node("Mouth", on_both_hubs(grin()), "Face")
    variants = {
        "EyesShut": [shut_eye(side) for side in sides],
        "EyesWink": [open_eye(-1), shut_eye(1)],
        "EyesAngry": [part for side in sides
                      for part in (open_eye(side, 0.7, (0, -0.015), (AMBER, RED)), lid(side, 0.75, 3))],
        "EyesBored": [part for side in sides for part in (open_eye(side, 0.85, (0.025, -0.02)), lid(side, 0.05, 3.09))],
        "BrowsAngry": [brows(ANGRY_BROW, ANGRY_BROW)],
        "BrowsBored": [brows(LEVEL_BROW, RAISED_BROW)],
        "MouthGritted": [gritted_teeth()],
        "MouthPout": [pout()],
        "EyesDizzy": [spiral_eye(side) for side in sides],
        "BrowsSad": [brows(SAD_BROW, SAD_BROW)],
        "MouthLolling": [lolling_tongue()],
    }
    for name, drawings in variants.items():
        model.node(name, on_both_hubs(*drawings), "Face", hidden=True)
    return animate(model.node("Stars", circling_stars(), "Body", hidden=True))


def friend():
    """The little pink tire whom the riders steal. It stands on the ground with one hub to the front."""
    space = place((0, 0, 0.3), (0, 0, 90), 0.6)
    body = wheel(shaded(PINK, 0.15), mix(PINK, WHITE, 0.4), WHITE)
    bow = Mesh()
    with bow.within(place((0, 0.14, 0.53), (-18, 0, 0))):
        bow.ball((0, 0, 0), 0.07, YELLOW, 6, 4)
        for side in (-1, 1):
            bow.rod((0, side * 0.24, 0.05), (0, 0, 0), 0.13, RED, 6, tip=0.03)
    cheeks, love, gasp = hub(mix(CREAM, PINK, 0.3), CREAM), Mesh(), Mesh()
    for side in (-1, 1):
        cheeks.plate(oval(side * 0.19, -0.07, 0.05, 0.033, 10), HUB - LAYER, PINK)
        love.plate(heart(side * 0.12, 0.09, 0.115, 20), HUB - 2 * LAYER, INK)
        love.plate(heart(side * 0.12, 0.088, 0.095, 20), HUB - 3 * LAYER, RED)
        love.plate(oval(side * 0.12 - 0.045, 0.12, 0.018, 0.018, 8), HUB - 4 * LAYER, WHITE)
        gasp.join(open_eye(side, 0.55))
    love.join(grin(), place((0, 0, -0.05), size=(0.55, 1, 0.65)))
    gasp.plate(oval(0, -0.15, 0.07, 0.09), HUB - LAYER, INK).plate(oval(0, -0.19, 0.04, 0.035), HUB - 2 * LAYER, PINK)

    model = Model("TireFriend").node("Body", Mesh().join(Mesh(body, bow), space))
    for name, drawing in (("FaceInLove", love), ("FaceScared", gasp)):
        face = Mesh(material="Unlit").join(on_both_hubs(cheeks, drawing), space)
        model.node(name, face, "Body", hidden=drawing is gasp)
    model.clip("Idle", 1.2, {"Body.move": {0: 0, 0.3: (0, 0, 0.12), 0.6: 0, 0.9: (0, 0, 0.12), 1.2: 0},
                             "Body.turn": {0: 0, 0.3: (0, 9, 0), 0.9: (0, -9, 0), 1.2: 0}})
    return model.clip("Scared", 0.4, {"Body.turn": {0: (0, -10, 0), 0.2: (0, 10, 0), 0.4: (0, -10, 0)},
                                      "FaceInLove.size": {0: 0}, "FaceScared.size": {0: 1}})


def models():
    return [hero(), friend()]
