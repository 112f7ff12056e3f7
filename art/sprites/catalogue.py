"""The list of all sprites. The other modules add to it when they are imported."""
from dataclasses import dataclass

from svg import place

ICON_GRID = 64  # an icon is drawn about the origin, within half of this to every side


@dataclass(frozen=True)
class Sprite:
    name: str  # "Group/Name"
    width: int
    height: int
    drawing: str
    border: tuple | None  # left, bottom, right, top of a nine-slice, in pixels
    note: str


SPRITES = {}


def add(name, width, height, drawing, border=None, note=""):
    """Adds a sprite drawn in pixels from its top left corner."""
    if name in SPRITES:
        raise ValueError(f"{name} is defined twice")
    if border and (border[0] + border[2] >= width or border[1] + border[3] >= height):
        raise ValueError(f"the border of {name} leaves nothing to stretch")
    SPRITES[name] = Sprite(name, width, height, drawing, border, note)


def add_centred(name, width, height, drawing, scale=1, note=""):
    """Adds a sprite drawn about its centre."""
    add(name, width, height, place(drawing, width / 2, height / 2, scale), note=note)


def add_icon(name, drawing, size=128, note=""):
    """Adds a square sprite drawn on the icon grid."""
    add_centred(name, size, size, drawing, size / ICON_GRID, note)
