"""White meshes, a metre across, for particle systems to tint and scale."""
from kit import Mesh
from model import Model
from palette import WHITE


def models():
    splinter = [(-0.5, -0.13), (0.5, -0.13), (0.3, 0), (0.42, 0.13), (-0.42, 0.13)]
    leaf = [(0, -0.5), (0.27, -0.15), (0.22, 0.2), (0, 0.5), (-0.22, 0.2), (-0.27, -0.15)]
    blade = Mesh()
    for _ in blade.front_and_back():
        blade.dome(leaf, 0, 0.04, WHITE)
    meshes = {
        "Puff": Mesh().lump((0, 0, 0), 0.46, WHITE, detail=2, rough=0, smooth=True),
        "Chip": Mesh().slab(splinter, 0.1, WHITE, WHITE * 0.8),
        "Leaf": blade,
        "Shard": Mesh().lathe([(0, -0.5), (0.25, -0.2), (0, 0.5)], 3, WHITE),
    }
    return [Model(f"Particles/{name}").node(name, mesh) for name, mesh in meshes.items()]
