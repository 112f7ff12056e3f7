"""Pictures of the staged scene, shaded like the game: vertex colours under one sun with tinted shade."""
from math import cos, pi, sin

import bpy
import numpy
from mathutils import Vector

from kit import rotation, steps
from palette import INK

SUN = Vector((0.3, -0.8, 0.5)).normalized()
SHADE = (0.5, 0.47, 0.72, 1)
OUTLINE_PIXELS = 7


def _shade(material):
    material.use_nodes = True
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    facing, light, product = (nodes.new(f"ShaderNode{kind}") for kind in ("VectorMath", "MixRGB", "VectorMath"))
    facing.operation, product.operation = "DOT_PRODUCT", "MULTIPLY"
    facing.inputs[1].default_value = SUN
    light.inputs[1].default_value = (1, 1, 1, 1) if material.name == "Unlit" else SHADE
    light.inputs[2].default_value = (1, 1, 1, 1)
    colour = nodes.new("ShaderNodeVertexColor")
    colour.layer_name = "Colour"
    link(nodes.new("ShaderNodeNewGeometry").outputs["Normal"], facing.inputs[0])
    link(facing.outputs["Value"], light.inputs[0])
    link(light.outputs[0], product.inputs[0])
    link(colour.outputs["Color"], product.inputs[1])
    link(product.outputs[0], nodes["Material Output"].inputs["Surface"])


def photograph(file, target, width, yaw=25, pitch=12, pixels=256):
    """Renders a square `width` metres across around `target`, from the front turned by `yaw` and raised by `pitch`."""
    scene = bpy.context.scene
    for material in bpy.data.materials:
        _shade(material)
    camera = scene.camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    scene.collection.objects.link(camera)
    camera.data.type, camera.data.ortho_scale = "ORTHO", width
    camera.rotation_euler = rotation((90 - pitch, 0, yaw))
    camera.location = Vector(target) + camera.rotation_euler.to_matrix() @ Vector((0, 0, 30))
    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.use_denoising = 12, 0, False
    scene.view_settings.view_transform, scene.render.dither_intensity = "Standard", 0
    scene.render.resolution_x = scene.render.resolution_y = pixels
    scene.render.filepath = str(file)
    bpy.ops.render.render(write_still=True)


def add_outline(file):
    """Draws the interface's dark outline around a picture, in place."""
    source = bpy.data.images.load(str(file))
    width, height = source.size
    pixels = numpy.array(source.pixels).reshape(height, width, 4)
    alpha = pixels[..., 3:]
    padded = numpy.pad(alpha[..., 0], OUTLINE_PIXELS)
    offsets = {(round(OUTLINE_PIXELS + radius * cos(angle)), round(OUTLINE_PIXELS + radius * sin(angle)))
               for radius in range(OUTLINE_PIXELS + 1) for angle in steps(0, 2 * pi, 32)}
    grown = numpy.max([padded[y:y + height, x:x + width] for x, y in offsets], axis=0)
    result = bpy.data.images.new("Icon", width, height, alpha=True)
    result.pixels = numpy.dstack([pixels[..., :3] * alpha + numpy.array(INK) * (1 - alpha), grown]).ravel()
    result.filepath_raw, result.file_format = str(file), "PNG"
    result.save()
