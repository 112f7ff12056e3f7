"""Vertex-coloured meshes built from simple shapes. Metres and degrees; Z is up and the front is -Y.

A `paint` is a colour, a function of a point in the shape's own space, or a list of those that repeats over the faces
(over the bands, for a lathe).
"""
from contextlib import contextmanager
from math import cos, pi, radians, sin
from random import Random

import bmesh
from mathutils import Euler, Matrix, Vector

IDENTITY = Matrix.Identity(4)
MIRROR_X = Matrix.Diagonal((-1, 1, 1, 1))


def triple(size):
    return Vector((size,) * 3 if isinstance(size, (int, float)) else size)


def rotation(turn):
    return Euler([radians(angle) for angle in turn])


def place(at=(0, 0, 0), turn=(0, 0, 0), size=1):
    return Matrix.LocRotScale(Vector(at), rotation(turn), triple(size))


def steps(start, end, count):
    """`count` equal steps, both ends included."""
    return [start + (end - start) * i / count for i in range(count + 1)]


def oval(x, z, width, height, count=16):
    return [(x + width * sin(2 * pi * i / count), z + height * cos(2 * pi * i / count)) for i in range(count)]


def star(x, z, radius):
    return [(x + px * (0.48 if i % 2 else 1), z + pz * (0.48 if i % 2 else 1))
            for i, (px, pz) in enumerate(oval(0, 0, radius, radius, 10))]


def heart(x, z, radius, count=16):
    angles = steps(0, 2 * pi, count)[:-1]
    return [(x + radius * sin(a) ** 3,
             z + radius * (13 * cos(a) - 5 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a)) / 16) for a in angles]


def dimmed(paint, share):
    return lambda point: (paint(point) if callable(paint) else paint) * (1 - share)


def anticlockwise(outline):
    area = sum(x0 * z1 - x1 * z0 for (x0, z0), (x1, z1) in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


class Mesh:
    def __init__(self, *parts, material="Lit"):
        self.material = material
        self.points, self.wind = [], []
        self.faces = []  # (point indices, corner colours, is smooth)
        self._space = IDENTITY
        for part in parts:
            self.join(part)

    @property
    def triangles(self):
        return sum(len(indices) - 2 for indices, _, _ in self.faces)

    @property
    def centre(self):
        return Vector([(min(axis) + max(axis)) / 2 for axis in zip(*self.points)])

    @contextmanager
    def within(self, space):
        outer = self._space
        self._space = outer @ space
        yield
        self._space = outer

    def mirrored(self):
        """Runs a loop's body twice: as written, and mirrored to the other side."""
        for space in (IDENTITY, MIRROR_X):
            with self.within(space):
                yield

    def front_and_back(self):
        """Runs a loop's body twice: as written, and turned to face backwards."""
        for yaw in (0, 180):
            with self.within(place(turn=(0, 0, yaw))):
                yield

    def join(self, other, space=IDENTITY):
        space = self._space @ space
        first, order = len(self.points), -1 if space.is_negative else 1
        self.points += [space @ point for point in other.points]
        self.wind += other.wind
        self.faces += [([first + i for i in indices][::order], colours[::order], smooth)
                       for indices, colours, smooth in other.faces]
        return self

    def add(self, points, faces, paint, space=IDENTITY, smooth=False, wind=None):
        shape = Mesh()
        shape.points = [Vector(point) for point in points]
        shape.wind = wind or [0] * len(points)
        paints = paint if isinstance(paint, list) else [paint]
        for number, face in enumerate(faces):
            coat = paints[number % len(paints)]
            shape.faces.append((face, [coat(shape.points[i]) if callable(coat) else coat for i in face], smooth))
        return self.join(shape, space)

    def skin(self, rings, paint, space=IDENTITY, closed=True, smooth=False, stripe=0):
        """Stretches bands between rings of points. A ring of one point is a tip; `stripe` darkens every other side."""
        count = max(map(len, rings))
        points, rows = [], []
        for ring in rings:
            rows.append([len(points) + i % len(ring) for i in range(count)])
            points += ring
        paints = paint if isinstance(paint, list) else [paint]
        faces, coats = [], []
        for band, (low, high) in enumerate(zip(rows, rows[1:])):
            for i in range(count if closed else count - 1):
                after = (i + 1) % count
                faces.append(list(dict.fromkeys((low[i], low[after], high[after], high[i]))))
                coats.append(dimmed(paints[band % len(paints)], stripe * (i % 2)))
        return self.add(points, faces, coats, space, smooth)

    def lathe(self, profile, sides, paint, space=IDENTITY, flute=0, span=None, **look):
        """Turns (radius, z) pairs, listed upwards, about Z. `flute` sinks every other side; `span` picks some sides."""
        def point(radius, z, side):
            radius *= 1 - flute * (side % 2)
            return radius * cos(2 * pi * side / sides), radius * sin(2 * pi * side / sides), z

        rings = [[point(radius, z, side) for side in span or range(sides)] if radius else [(0, 0, z)]
                 for radius, z in profile]
        return self.skin(rings, paint, space, closed=span is None, **look)

    def rod(self, start, end, radius, paint, sides=5, tip=None, ends=None):
        """A capped cylinder that tapers to the radius `tip`; `ends` paints its caps."""
        along = Vector(end) - Vector(start)
        space = Matrix.Translation(start) @ along.to_track_quat("Z", "Y").to_matrix().to_4x4()
        profile = [(0, 0), (radius, 0), (radius if tip is None else tip, along.length), (0, along.length)]
        return self.lathe(profile[:3] if tip == 0 else profile, sides, [ends or paint, paint], space)

    def tube(self, path, radii, sides, paint, flute=0, smooth=False):
        """A limb along a path that does not run along Y."""
        path = [Vector(point) for point in path]
        rings = []
        for i, (point, radius) in enumerate(zip(path, radii)):
            along = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
            u = along.cross(Vector((0, 1, 0))).normalized()
            v = along.cross(u)
            ring = [point + (u * a + v * b) * radius * (1 - flute * (side % 2))
                    for side, (b, a) in enumerate(oval(0, 0, 1, 1, sides))]
            rings.append(ring if radius else [point])
        return self.skin(rings, paint, smooth=smooth)

    def ball(self, at, size, paint, sides=8, bands=5, smooth=True):
        """An ellipsoid; its paint sees a ball of radius 1."""
        profile = [(round(sin(angle), 6), -cos(angle)) for angle in steps(0, pi, bands)]
        return self.lathe(profile, sides, paint, place(at, size=size), smooth=smooth)

    def lump(self, at, size, paint, detail=1, rough=0.12, seed=0, smooth=False):
        """An uneven ball of 20 triangles, or 80 at detail 2."""
        solid, random = bmesh.new(), Random(seed)
        bmesh.ops.create_icosphere(solid, subdivisions=detail, radius=1)
        for vertex in solid.verts:
            vertex.co *= 1 + random.uniform(-rough, rough)
        return self._add_solid(solid, paint, place(at, size=size), smooth)

    def box(self, at, size, paint, turn=(0, 0, 0), bevel=0):
        solid = bmesh.new()
        bmesh.ops.create_cube(solid, size=1, matrix=place(size=size))
        if bevel:
            bmesh.ops.bevel(solid, geom=solid.edges[:], offset=bevel, segments=1, affect="EDGES")
        return self._add_solid(solid, paint, place(at, turn))

    def plate(self, outline, y, paint):
        """An outline of (x, z) pairs that faces the front."""
        return self.add([(x, y, z) for x, z in anticlockwise(outline)], [range(len(outline))], paint)

    def dome(self, outline, y, height, paint):
        """An outline raised to a point towards the front."""
        rim = [Vector((x, y, z)) for x, z in anticlockwise(outline)]
        tip = sum(rim, Vector()) / len(rim) - Vector((0, height, 0))
        return self.add(rim + [tip], [(i, (i + 1) % len(rim), len(rim)) for i in range(len(rim))], paint)

    def slab(self, outline, depth, paint, edge=None):
        """An outline with a thickness along Y."""
        outline = anticlockwise(outline)
        back, front = ([(x, y, z) for x, z in outline] for y in (depth / 2, -depth / 2))
        self.add(back[::-1], [range(len(outline))], paint).plate(outline, -depth / 2, paint)
        return self.skin([back, front], edge or paint)

    def _add_solid(self, solid, paint, space, smooth=False):
        solid.verts.index_update()
        self.add([vertex.co.copy() for vertex in solid.verts],
                 [[vertex.index for vertex in face.verts] for face in solid.faces], paint, space, smooth)
        solid.free()
        return self
