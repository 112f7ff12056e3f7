"""The builder of scenery props: open shells on a tight triangle budget, with soft normals and wind weights.

A paint is a hex colour, an sRGB vector, or a function from a point of the shape to either.
"""
import random
from contextlib import contextmanager
from math import cos, pi, radians, sin, sqrt, tau
from typing import NamedTuple

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector
from mathutils.geometry import normal as polygon_normal

GOLDEN_ANGLE = pi * (3 - sqrt(5))


def rgb(colour):
    if isinstance(colour, str):
        return Vector([channel / 255 for channel in bytes.fromhex(colour)])
    return colour


def mix(first, second, share):
    return rgb(first).lerp(rgb(second), min(max(share, 0), 1))


def linear(colour):
    return [c / 12.92 if c <= 0.04045 else ((min(c, 1) + 0.055) / 1.055) ** 2.4 for c in colour]


def rising(low, high, bottom, top):
    """A paint that turns from `low` at the height `bottom` to `high` at the height `top`."""
    return lambda point: mix(low, high, (point.z - bottom) / (top - bottom))


def polar(radius, angle, z=0):
    return Vector((radius * cos(angle), radius * sin(angle), z))


def circle(radius, z, sides, phase=0):
    """Points running anticlockwise from above; `phase` is in steps. A radius of 0 gives a single point."""
    return [polar(radius, tau * (i + phase) / sides, z) for i in range(sides if radius else 1)]


class Corner(NamedTuple):
    position: Vector
    normal: Vector
    colour: Vector


class Prop:
    """One mesh, whose randomness depends on `seed` (or else its name) alone.

    `sway` is the wind weight at its top. `skyward` leans its normals up, which stands in for light from the sky.
    """

    def __init__(self, name, sway=0, skyward=0.25, material="Foliage", seed=None):
        self.name = name
        self.sway = sway
        self.skyward = skyward
        self.material = material
        self.random = random.Random(seed or name)
        self._faces = []
        self._solids = []
        self._transform = Matrix()

    def vary(self, amount):
        """A random factor within `amount` of 1."""
        return 1 + self.random.uniform(-amount, amount)

    @contextmanager
    def at(self, position=(0, 0, 0), degrees=(0, 0, 0), scale=1):
        """Places the shapes added inside the `with` block."""
        outer = self._transform
        scale = scale if isinstance(scale, tuple) else (scale,) * 3
        self._transform = outer @ Matrix.LocRotScale(Vector(position), Euler(map(radians, degrees)), Vector(scale))
        yield
        self._transform = outer

    def face(self, points, paint, normals=None, shade=1):
        """Adds a polygon whose points run anticlockwise seen from its front. `paint` may list a colour per point."""
        points = [Vector(point) for point in points]
        normals = normals or [polygon_normal(points)] * len(points)
        colours = paint if isinstance(paint, list) else [paint(p) if callable(paint) else paint for p in points]
        turn = self._transform.to_3x3().inverted().transposed()
        normals = [((turn @ Vector(normal)).normalized() + Vector((0, 0, self.skyward))).normalized() for normal in normals]
        self._faces.append([Corner(self._transform @ point, normal, rgb(colour) * shade)
                            for point, normal, colour in zip(points, normals, colours)])

    def leaf(self, points, paint):
        """A polygon seen from both sides and lit like the ground."""
        up = (self._transform.to_3x3().transposed() @ Vector((0, 0, 1))).normalized()
        for side in (points, points[::-1]):
            self.face(side, paint, [up + polygon_normal(side) * 0.2] * len(side))

    def panel(self, outline, y, paint):
        """A polygon facing the front, from (x, z) pairs."""
        self.face([(x, y, z) for x, z in outline], paint)

    def shell(self, points, faces, paints, soft=0, mottle=0):
        """Adds faces that share points. `soft` blends from faceted (0) to smooth (1); `mottle` varies their shades."""
        flat = [polygon_normal([points[i] for i in face]) for face in faces]
        smooth = [Vector() for _ in points]
        for face, normal in zip(faces, flat):
            for i in face:
                smooth[i] += normal
        for face, normal, paint in zip(faces, flat, paints):
            normals = [normal.lerp(smooth[i].normalized(), soft) for i in face]
            self.face([points[i] for i in face], paint, normals, self.vary(mottle))

    def loft(self, rings, paint, **finish):
        """Skins rings of points, bottom first; the first and last may be single points. `paint` may list one per band."""
        points, faces, paints = list(rings[0]), [], []
        for band, (lower, upper) in enumerate(zip(rings, rings[1:])):
            low, high = len(points) - len(lower), len(points)
            points += upper
            for i in range(max(len(lower), len(upper))):
                quad = (low + i % len(lower), low + (i + 1) % len(lower), high + (i + 1) % len(upper), high + i % len(upper))
                faces.append(list(dict.fromkeys(quad)))
                paints.append(paint[band % len(paint)] if isinstance(paint, list) else paint)
        self.shell(points, faces, paints, **finish)

    def lathe(self, profile, sides, paint, rough=0, craggy=0, **finish):
        """Turns (radius, z) pairs about the vertical; `rough` pushes whole columns in and out, `craggy` single points."""
        bulges = [self.vary(rough) for _ in range(sides)]
        rings = [circle(radius, z, sides, 0.5) for radius, z in profile]
        for ring in rings:
            for point, bulge in zip(ring, bulges):
                point.xy *= bulge * self.vary(craggy)
                point.z *= self.vary(craggy * 0.3)
        self.loft(rings, paint, **finish)

    def tube(self, path, sides, paint, **finish):
        """Follows (point, radius) pairs; a radius of 0 closes an end."""
        centres = [Vector(point) for point, _ in path]
        frame = (centres[1] - centres[0]).to_track_quat("Z", "Y")
        rings = []
        for i, (_, radius) in enumerate(path):
            heading = centres[min(i + 1, len(path) - 1)] - centres[max(i - 1, 0)]
            frame = (frame @ Vector((0, 0, 1))).rotation_difference(heading) @ frame
            rings.append([centres[i] + frame @ point for point in circle(radius, 0, sides, 0.5)])
        self.loft(rings, paint, **finish)

    def beam(self, start, end, radius, paint, sides=4):
        self.tube([(start, radius), (end, radius)], sides, paint)

    def box(self, centre, size, paint, omit=("-z",)):
        """A box without the sides named in `omit`."""
        for axis, letter in enumerate("xyz"):
            for sign, name in ((1, "+" + letter), (-1, "-" + letter)):
                if name in omit:
                    continue
                points = []
                for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))[::sign]:
                    unit = Vector()
                    unit[axis], unit[(axis + 1) % 3], unit[(axis + 2) % 3] = sign, u, v
                    points.append(Vector(centre) + unit * Vector(size) / 2)
                self.face(points, paint)

    def blob(self, centre, size, triangles, paint, rough=0.06, **finish):
        """An ellipsoid of evenly spread triangles. `paint` sees it as a sphere of radius 1. Faces inside it are dropped."""
        count = triangles // 2 + 2
        phase = self.random.uniform(0, tau)
        hull = bmesh.new()
        for i in range(count):
            z = 1 - 2 * (i + 0.5) / count
            hull.verts.new(polar(sqrt(1 - z * z), phase + i * GOLDEN_ANGLE, z))
        bmesh.ops.convex_hull(hull, input=hull.verts)
        bmesh.ops.recalc_face_normals(hull, faces=hull.faces)
        hull.verts.index_update()
        points = [vertex.co * self.vary(rough) for vertex in hull.verts]
        faces = sorted([vertex.index for vertex in face.verts] for face in hull.faces)
        hull.free()
        with self.at(centre, scale=size):
            self.shell(points, faces, [paint] * len(faces), **finish)
            planes = [(points[face[0]], polygon_normal([points[i] for i in face])) for face in faces]
            self._solids.append((self._transform.inverted(), planes))

    def _is_buried(self, face):
        def encloses(to_local, planes):
            return all((to_local @ corner.position - point).dot(normal) < -1e-3 for corner in face for point, normal in planes)

        return any(encloses(*solid) for solid in self._solids)

    def to_mesh(self):
        # Corners that agree share a vertex, which makes smooth surfaces cheaper to draw.
        indices = {}
        polygons = [[indices.setdefault(Corner(*(part.to_tuple(4) for part in corner)), len(indices)) for corner in face]
                    for face in self._faces if not self._is_buried(face)]
        vertices = list(indices)
        mesh = bpy.data.meshes.new(self.name)
        mesh.from_pydata([vertex.position for vertex in vertices], [], polygons)
        mesh.polygons.foreach_set("use_smooth", [True] * len(polygons))
        mesh.use_auto_smooth = True
        mesh.auto_smooth_angle = pi
        mesh.normals_split_custom_set_from_vertices([vertex.normal for vertex in vertices])

        top = max(vertex.co.z for vertex in mesh.vertices)
        colours = mesh.color_attributes.new("Color", "FLOAT_COLOR", "POINT")
        for slot, ((_, _, z), _, colour) in zip(colours.data, vertices):
            slot.color = linear(colour) + [self.sway * (max(z, 0) / top) ** 2]
        mesh.color_attributes.active_color = colours
        mesh.color_attributes.render_color_index = 0
        mesh.materials.append(bpy.data.materials.get(self.material) or bpy.data.materials.new(self.material))
        return mesh
