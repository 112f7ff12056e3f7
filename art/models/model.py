"""A model: named nodes and clips, and their way through a Blender scene into a .glb file."""
from dataclasses import dataclass
from pathlib import Path

import bpy
from mathutils import Vector

from kit import Mesh, rotation, triple
from palette import linear

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FPS = 30
DATA_PATHS = {"move": "location", "turn": "rotation_quaternion", "size": "scale"}


@dataclass
class Node:
    mesh: Mesh
    parent: str
    pivot: Vector
    hidden: bool

    def rest(self, channel):
        return int(not self.hidden) if channel == "size" else 0


def eased(keys, time):
    """The value at `time` of {time: value} keys, easing in and out of each."""
    before = max((t for t in keys if t <= time), default=min(keys))
    after = min((t for t in keys if t > time), default=before)
    share = (time - before) / (after - before) if after > before else 0
    return triple(keys[before]).lerp(triple(keys[after]), share * share * (3 - 2 * share))


class Model:
    def __init__(self, path):
        self.path = path
        self.nodes, self.clips = {}, {}

    def node(self, name, mesh=None, parent=None, pivot=(0, 0, 0), hidden=False):
        """The mesh and the pivot are both in the model's space. A hidden node rests at scale 0."""
        self.nodes[name] = Node(mesh, parent, Vector(pivot), hidden)
        return self

    def fragments(self, meshes):
        for number, mesh in enumerate(meshes):
            self.node(f"Fragment{number}", mesh, pivot=mesh.centre)
        return self

    def clip(self, name, seconds, tracks):
        """`tracks` maps "Node.move", "Node.turn" or "Node.size" to {time: value}.

        Whatever another clip animates is held at rest, so no clip depends on what played before it.
        """
        self.clips[name] = seconds, tracks
        return self

    def stage(self):
        """Replaces the Blender scene with the model at rest and returns its objects by name."""
        bpy.ops.wm.read_factory_settings(use_empty=True)
        bpy.context.scene.render.fps = FPS
        objects = {}
        for name, node in self.nodes.items():
            item = objects[name] = bpy.data.objects.new(name, node.mesh and _mesh_data(name, node))
            bpy.context.collection.objects.link(item)
            item.parent = objects.get(node.parent)
            item.rotation_mode = "QUATERNION"
        self._rest(objects)
        return objects

    def export(self):
        objects = self.stage()
        animated = sorted({track for _, tracks in self.clips.values() for track in tracks})
        for name in self.clips:
            self._record(name, animated, objects)
        file = ASSETS / "Models" / f"{self.path}.glb"
        file.parent.mkdir(parents=True, exist_ok=True)
        bpy.ops.export_scene.gltf(filepath=str(file), export_texcoords=False, export_force_sampling=False,
                                  export_frame_range=False, export_current_frame=True)

    def _rest(self, objects):
        for name, node in self.nodes.items():
            for channel, data_path in DATA_PATHS.items():
                setattr(objects[name], data_path, self._local(node, channel, triple(node.rest(channel))))

    def _local(self, node, channel, value):
        if channel == "move":
            return value + node.pivot - (self.nodes[node.parent].pivot if node.parent else Vector())
        return rotation(value).to_quaternion() if channel == "turn" else value

    def _record(self, clip, animated, objects):
        """Puts one action per node on NLA tracks named after the clip, muted so that the scene stays at rest."""
        seconds, tracks = self.clips[clip]
        actions = {}
        for track in animated:
            name, channel = track.split(".")
            node = self.nodes[name]
            if name not in actions:
                actions[name] = bpy.data.actions.new(f"{clip}{name}")
            keys = tracks.get(track, {0: node.rest(channel)})
            values = [tuple(self._local(node, channel, eased(keys, frame / FPS)))
                      for frame in range(round(seconds * FPS) + 1)]
            frames = [frame for frame, value in enumerate(values) if values[max(frame - 1, 0):frame + 2] != [value] * 3]
            for axis in range(len(values[0])):
                curve = actions[name].fcurves.new(DATA_PATHS[channel], index=axis)
                for frame in frames:
                    curve.keyframe_points.insert(frame, values[frame][axis]).interpolation = "LINEAR"
        for name, action in actions.items():
            track = objects[name].animation_data_create().nla_tracks.new()
            track.name, track.mute = clip, True
            track.strips.new(clip, 0, action)


def _corner_normals(mesh):
    data = bpy.data.meshes.new("Normals")
    data.from_pydata(mesh.points, [], [indices for indices, _, _ in mesh.faces])
    data.polygons.foreach_set("use_smooth", [smooth for _, _, smooth in mesh.faces])
    data.calc_normals_split()
    normals = [tuple(loop.normal) for loop in data.loops]
    bpy.data.meshes.remove(data)
    return normals


def _mesh_data(name, node):
    """The exporter scrambles colours that belong to corners, so a point is split into one vertex for each of its looks."""
    mesh = node.mesh
    normals = iter(_corner_normals(mesh))
    vertices = {}  # (point, colour, normal): index
    faces = [[vertices.setdefault((i, tuple(linear(colour)), next(normals)), len(vertices))
              for i, colour in zip(indices, colours)] for indices, colours, _ in mesh.faces]
    data = bpy.data.meshes.new(name)
    data.from_pydata([mesh.points[i] - node.pivot for i, _, _ in vertices], [], faces)
    data.polygons.foreach_set("use_smooth", [True] * len(faces))
    data.use_auto_smooth = True
    data.normals_split_custom_set_from_vertices([normal for _, _, normal in vertices])
    layer = data.color_attributes.new("Colour", "FLOAT_COLOR", "POINT")
    layer.data.foreach_set("color", [channel for i, colour, _ in vertices for channel in (*colour, mesh.wind[i])])
    data.color_attributes.active_color = layer
    data.color_attributes.render_color_index = 0
    material = bpy.data.materials.get(mesh.material) or bpy.data.materials.new(mesh.material)
    material.use_backface_culling = mesh.material in ("Lit", "Unlit")
    data.materials.append(material)
    return data
