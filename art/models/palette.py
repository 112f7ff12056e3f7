"""The colours of the characters and props (sRGB) and ways to blend them."""
from mathutils import Vector


def rgb(code):
    return Vector([int(code[i:i + 2], 16) / 255 for i in (0, 2, 4)])


def mix(first, second, share):
    return first.lerp(second, max(0, min(1, share)))


def fade(low, high, start, end, axis=2):
    """A paint that runs from `low` to `high` along one of the shape's own axes."""
    return lambda point: mix(low, high, (point[axis] - start) / (end - start))


def shaded(colour, share=0.3):
    return mix(colour, INK, share)


def linear(colour):
    return [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in colour]


INK, WHITE, CREAM = rgb("22184a"), rgb("ffffff"), rgb("fff3d6")
RED, ORANGE, AMBER, YELLOW = rgb("ff4d3d"), rgb("ff8a1e"), rgb("ffa51f"), rgb("ffe14d")
GOLD, PINK, WINE, PURPLE = rgb("ffc61a"), rgb("ff6b9a"), rgb("7a1238"), rgb("8b3dff")
SKY, BLUE, TEAL, ICE = rgb("3fd0ff"), rgb("2b6fe9"), rgb("19c9b0"), rgb("b5efff")
LIME, GREEN, SKIN = rgb("7fdd55"), rgb("168f62"), rgb("ffb98a")
RUBBER, RUBBER_LIGHT, IRON, STEEL = rgb("2a2844"), rgb("63669a"), rgb("6f7599"), rgb("dfe6f7")
BARK, WOOD, WOOD_LIGHT, CLAY = rgb("8a4f30"), rgb("d9893c"), rgb("ffc66e"), rgb("e8763f")
SNOW_SHADE = rgb("c9d4ff")
