"""A prop that is modelled together with the fragments it breaks into."""
from kit import IDENTITY, Mesh
from model import Model


class Breakable:
    def __init__(self, path):
        self._path = path
        self._whole, self._fragments = [], []

    def piece(self):
        """An empty mesh that is part of the whole and flies off in one piece."""
        mesh = Mesh()
        self._whole.append(mesh)
        self._fragments.append(mesh)
        return mesh

    def turned(self, profile, sides, paint, wedges, inside, space=IDENTITY, **shape):
        """A solid of revolution, tip to tip, that splits into wedges whose cut faces have the colour `inside`."""
        self._whole.append(Mesh().lathe(profile, sides, paint, space, **shape))
        for number in range(wedges):
            span = range(number * sides // wedges, (number + 1) * sides // wedges + 1)
            wedge = Mesh().lathe(profile, sides, paint, space, span=span, **shape)
            first = [0, *range(1, len(wedge.points) - 1, len(span)), len(wedge.points) - 1]
            last = [0, *range(len(span), len(wedge.points) - 1, len(span)), len(wedge.points) - 1]
            for cut in (first, last[::-1]):
                wedge.add([wedge.points[i] for i in cut], [range(len(cut))], inside)
            self._fragments.append(wedge)
        return self

    def model(self):
        return Model(self._path).node("Whole", Mesh(*self._whole)).fragments(self._fragments)
