"""Exports the families named after `--`, or all of them together with the table in README.md."""
import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

FAMILIES = ("tire", "course", "pickups", "riders", "obstacles", "accidents", "particles")
TABLE_HEAD = "| File | Nodes | Clips (s) | Size x, y, z (m) | Triangles |\n|---|---|---|---|---|\n"


def outline(model, parent=None):
    """The tree of nodes as text, without the fragments."""
    entries = []
    for name, node in model.nodes.items():
        if node.parent == parent and not name.startswith("Fragment"):
            children = outline(model, name)
            entries.append((f"*{name}*" if node.hidden else name) + (f" ({children})" if children else ""))
    return ", ".join(entries)


def table_row(model):
    fragments = sum(name.startswith("Fragment") for name in model.nodes)
    visible = [node.mesh for name, node in model.nodes.items()
               if node.mesh and not node.hidden and not name.startswith(("Fragment", "Collision"))]
    x, y, z = (max(axis) - min(axis) for axis in zip(*(point for mesh in visible for point in mesh.points)))
    nodes = outline(model) + (f", Fragment0..{fragments - 1}" if fragments else "")
    clips = ", ".join(f"{name} {seconds:g}" for name, (seconds, _) in model.clips.items())
    triangles = sum(mesh.triangles for mesh in visible)
    return f"| {model.path}.glb | {nodes} | {clips} | {x:.2f}, {z:.2f}, {y:.2f} | {triangles} |\n"


def main(chosen):
    for family in chosen:
        if family not in FAMILIES:
            raise ValueError(f"there is no family '{family}'; choose from {', '.join(FAMILIES)}")
    rows = []
    for family in chosen or FAMILIES:
        module = importlib.import_module(family)
        for model in module.models():
            model.export()
            rows.append(table_row(model))
        if hasattr(module, "render_icons"):
            module.render_icons()
    if not chosen:
        readme = HERE / "README.md"
        readme.write_text(readme.read_text().split(TABLE_HEAD)[0] + TABLE_HEAD + "".join(rows))


main(sys.argv[sys.argv.index("--") + 1:])
