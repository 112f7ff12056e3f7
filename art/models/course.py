"""What marks out a run: ramps, arches and flags. The tire travels towards -Y."""
from math import atan2, degrees, hypot, radians, tan

from mathutils import Vector

from kit import Mesh, place, star, steps
from model import Model
from palette import (BARK, BLUE, CREAM, GOLD, GREEN, INK, LIME, RED, SKY, WHITE, WOOD, WOOD_LIGHT, YELLOW, fade, mix,
                     shaded)

LAUNCH_HALF_WIDTH, JUMP_HALF_WIDTH = 1.15, 2
ARCH_HALF_SPAN, ARCH_CLEARANCE = 6.6, 6.2
PENNANTS = (RED, YELLOW, SKY, WHITE)


def bunting(half_span, y, z, count, sag, drop):
    def string(share):
        return Vector(((2 * share - 1) * half_span, y, z - sag * 4 * share * (1 - share)))

    mesh, cord = Mesh(material="Flag"), Vector((0, 0, drop * 0.07))
    for i in range(count):
        start, end = string(i / count), string((i + 1) / count)
        mesh.add([start, end, end + cord, start + cord], [range(4)], CREAM)
        tip = (start + end) / 2 - Vector((0, -drop * 0.25, drop))
        mesh.add([start.lerp(end, 0.92), start.lerp(end, 0.08), tip], [(2, 1, 0)], PENNANTS[i % 4], wind=[0, 0, 1])
    return mesh


def boardwalk(profile, half, chevrons):
    """Planks and rails along (y, z) points that run forwards, with chevrons on the planks of the given numbers."""
    mesh = Mesh()
    for i, ((y0, z0), (y1, z1)) in enumerate(zip(profile, profile[1:])):
        length = hypot(y1 - y0, z1 - z0)
        with mesh.within(place((0, (y0 + y1) / 2, (z0 + z1) / 2), (degrees(atan2(z0 - z1, y0 - y1)), 0, 0))):
            tone = mix(WOOD, WOOD_LIGHT, 0.2 + 0.6 * (i * 0.618 % 1))
            mesh.box((0, 0, -0.05), (2 * half, length * 0.95, 0.1), fade(tone, tone * 0.92, -0.2, 0.25, axis=1))
            for _ in mesh.mirrored():
                mesh.box((half, 0, 0.04), (0.22, length * 1.01, 0.3), RED if i // 2 % 2 else CREAM)
                mesh.lathe([(0.035, 0), (0, 0.015)], 5, BARK, place((half - 0.32, 0, 0)))
                if i in chevrons:
                    mesh.add([(0, -0.7, 0.012), (half * 0.6, -0.15, 0.012), (half * 0.6, 0.25, 0.012),
                              (0, -0.3, 0.012)], [range(4)], WHITE)
        if i % 3 == 1 and z0 > 0.3:
            for _ in mesh.mirrored():
                mesh.box((half + 0.04, y0, z0 / 2 - 0.15), (0.26, 0.26, z0 + 0.1), fade(BARK, WOOD, -0.5, 0.8))
    return mesh.join(wedge(profile, half - 0.02, fade(shaded(BARK, 0.4), BARK, 0, 1)), place((0, 0, -0.06)))


def wedge(profile, half_width, paint):
    """The solid under a profile, sunk a little into the ground."""
    outline = profile + [(profile[-1][0], -0.2), (profile[0][0], -0.2)]
    mesh = Mesh()
    with mesh.within(place(turn=(0, 0, 90))):
        return mesh.slab(outline, 2 * half_width, paint)


def launch_ramp():
    corners = [(6, 0), (2, 1), (-1.5, 1), (-7.5, 0)]
    profile = corners[:1]
    for (y0, z0), (y1, z1) in zip(corners, corners[1:]):
        planks = round((y0 - y1) * 2)
        profile += list(zip(steps(y0, y1, planks), steps(z0, z1, planks)))[1:]
    mesh = boardwalk(profile, LAUNCH_HALF_WIDTH, chevrons=(13, 17, 20, 23))
    for _ in mesh.mirrored():
        mesh.rod((1.5, -7, -0.2), (1.5, -7, 2.1), 0.06, CREAM, 6).ball((1.5, -7, 2.2), 0.15, GOLD)
    return (Model("Course/LaunchRamp").node("Ramp", mesh).node("Bunting", bunting(1.5, -7, 2.05, 8, 0.15, 0.32))
            .node("Collision", wedge(corners, LAUNCH_HALF_WIDTH, WHITE)))


def jump_ramp():
    profile = [(-run, run * tan(radians(12))) for run in steps(0, 5, 10)]
    return (Model("Course/JumpRamp").node("Ramp", boardwalk(profile, JUMP_HALF_WIDTH, chevrons=(1, 4, 7)))
            .node("Collision", wedge([profile[0], profile[-1]], JUMP_HALF_WIDTH, WHITE)))


def arch(name, colour, banner):
    """Two striped posts that carry `banner`, which is drawn around its own centre and faces the front."""
    mesh, top = Mesh(), ARCH_CLEARANCE + 2.4
    for _ in mesh.mirrored():
        with mesh.within(place((ARCH_HALF_SPAN, 0, 0))):
            mesh.lathe([(0.42, z) for z in steps(0.6, top, 9)] + [(0, top)], 10, [colour, WHITE])
            mesh.lathe([(0.75, -1), (0.75, 0.5), (0.42, 0.8)], 10, shaded(colour))
            mesh.ball((0, 0, top + 0.45), 0.62, fade(GOLD, YELLOW, -1, 1))
    with mesh.within(place((0, 0, top - 0.95))):
        mesh.box((0, 0, 0), (2 * ARCH_HALF_SPAN, 0.4, 1.6), fade(shaded(colour, 0.15), colour, -0.8, 0.4))
        for z in (-0.8, 0.8):
            mesh.box((0, 0, z), (2 * ARCH_HALF_SPAN, 0.56, 0.16), GOLD)
        for _ in mesh.front_and_back():
            mesh.join(banner)
    flags = bunting(ARCH_HALF_SPAN - 0.4, 0, top - 1.85, 20, 0, 0.65)
    return Model(f"Course/{name}").node("Arch", mesh).node("Bunting", flags)


def checkpoint_banner():
    mesh = Mesh()
    for x in (-6, -4.2, -2.4, 2.4, 4.2, 6):
        mesh.dome(star(x, 0, 0.55), -0.23, 0.12, [YELLOW, GOLD])
    mesh.rod((0, 0, 0.35), (0, -0.36, 0.35), 1.45, WHITE, 20)
    mesh.rod((0, 0, 0.35), (0, -0.42, 0.35), 1.22, fade(GREEN, LIME, -2, 0.6, axis=1), 20)
    return mesh.plate([(-0.8, 0.35), (-0.2, -0.35), (0.85, 0.8), (0.55, 1.08), (-0.2, 0.25), (-0.5, 0.62)], -0.47,
                      WHITE)


def finish_banner():
    mesh = Mesh()
    for column in range(20):
        for row in range(2):
            x, z = (column - 10) * 0.72, (row - 1) * 0.72
            square = [(x, z), (x + 0.72, z), (x + 0.72, z + 0.72), (x, z + 0.72)]
            mesh.plate(square, -0.24, INK if (column + row) % 2 else WHITE)
    crest = star(0, 0.7, 1.8)
    mesh.join(Mesh().slab(crest, 0.3, GOLD), place((0, -0.15, 0)))
    return mesh.dome(crest, -0.3, 0.45, [YELLOW, GOLD])


def flag(name, cloth, emblem):
    pole = Mesh().rod((0, 0, -0.3), (0, 0, 3), 0.055, CREAM, 6).ball((0, 0, 3.08), 0.14, GOLD, 6, 4)
    pole.lathe([(0.3, 0), (0.22, 0.14), (0, 0.16)], 8, shaded(cloth))
    sheet = Mesh(material="Flag")
    sheet.skin([[(x, 0, z * (1 - 0.12 * x) + 2.42) for x in steps(0.05, 1.55, 5)] for z in (-0.52, 0.52)],
               fade(shaded(cloth, 0.12), cloth, 0, 1, axis=0), closed=False)
    for y in (-0.035, 0.035):
        sheet.plate(star(0.7, 2.4, 0.36), y, emblem)
    sheet.wind = [point.x / 1.55 for point in sheet.points]
    return Model(f"Course/{name}").node("Pole", pole).node("Cloth", sheet, "Pole", pivot=(0, 0, 2.42))


def models():
    new_best = flag("NewBestFlag", RED, YELLOW).clip("Plant", 0.8, {
        "Pole.size": {0: 0, 0.25: (0.8, 0.8, 1.25), 0.45: (1.1, 1.1, 0.9), 0.65: 1},
        "Cloth.size": {0.25: (0.05, 1, 1), 0.6: (1.15, 1, 1), 0.8: 1}})
    return [launch_ramp(), jump_ramp(), arch("CheckpointArch", BLUE, checkpoint_banner()),
            arch("FinishArch", RED, finish_banner()), flag("BestFlag", BLUE, WHITE), new_best]
