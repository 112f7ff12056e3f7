"""Run by Blender: exports one library per environment and lists the props at the end of README.md."""
import sys
from pathlib import Path

import bpy

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True

import common
import desert
import forest
import winter

LIBRARIES = {"Common": common, "Forest": forest, "Desert": desert, "Winter": winter}
OUTPUT = HERE.parents[1] / "assets/Models/Scenery"
TABLES_MARK = "<!-- The export writes everything below. -->\n"


def triangle_count(mesh):
    return sum(len(polygon.vertices) - 2 for polygon in mesh.polygons)


def table(library, meshes):
    rows = [f"\n## {library}.glb\n", "| Prop | Width (X) | Top (Y) | Length (Z) | Triangles | `Far` |", "|---|--:|--:|--:|--:|--:|"]
    for name, mesh in meshes.items():
        if name.endswith("Far"):
            continue
        xs, ys, zs = zip(*(vertex.co for vertex in mesh.vertices))
        far = triangle_count(meshes[name + "Far"]) if name + "Far" in meshes else ""
        rows.append(f"| {name} | {max(xs) - min(xs):.1f} | {max(zs):.1f} | {max(ys) - min(ys):.1f} | {triangle_count(mesh)} | {far} |")
    return "\n".join(rows) + "\n"


def export(library, props):
    """Writes the library and returns its table."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    meshes = {prop.name: prop.to_mesh() for prop in props}
    for name, mesh in meshes.items():
        bpy.context.collection.objects.link(bpy.data.objects.new(name, mesh))
    bpy.ops.export_scene.gltf(filepath=str(OUTPUT / f"{library}.glb"), export_texcoords=False, export_animations=False)
    return table(library, meshes)


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    tables = [export(library, source.props()) for library, source in LIBRARIES.items()]
    readme = HERE / "README.md"
    readme.write_text(readme.read_text().partition(TABLES_MARK)[0] + TABLES_MARK + "".join(tables))


main()
