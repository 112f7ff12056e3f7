"""The game's palette, and the one recipe behind every widget: dark outline, gradient face, darker lip, gloss."""
from collections import namedtuple

from svg import box, clip, element, ellipse, group, line, path, place, rect, stroke

INK = "#22184a"
WHITE = "#ffffff"
OUTLINE = 7  # pixels of ink around a widget
SHADOW = 10  # pixels of drop shadow under a widget


class Tone(namedtuple("Tone", "light base dark")):
    @property
    def face(self):
        """A fill that runs from `light` at the top to `base` at the bottom."""
        return f"url(#face{self.light[1:]}{self.base[1:]})"


TONES = {
    "Primary": Tone("#ffd93b", "#ff9f14", "#d9650a"),
    "Confirm": Tone("#8ff03c", "#3cc428", "#1f8a2b"),
    "Rewarded": Tone("#e070ff", "#a238f5", "#6a1fc2"),
    "Danger": Tone("#ff7a70", "#ff3d4f", "#b81e45"),
    "Blue": Tone("#5fd4ff", "#2496ff", "#1a5fd0"),
    "Dark": Tone("#5646c2", "#3b2f8f", "#2b2170"),
    "Disabled": Tone("#c9cadb", "#9698b3", "#686a8c"),
    "Gold": Tone("#fff27a", "#ffc61a", "#e88a00"),
    "Cream": Tone("#ffffff", "#fff0cf", "#e0b98a"),
    "Snow": Tone("#ffffff", "#dfe6ff", "#aab4e6"),
    "Steel": Tone("#a3ace6", "#6f78b8", "#4d5391"),
    "Plain": Tone("#ffffff", "#dedede", "#a8a8a8"),  # neutral, for sprites that the game tints
}
PRIMARY, CONFIRM, REWARDED, DANGER, BLUE, DARK, DISABLED, GOLD, CREAM, SNOW, STEEL, PLAIN = TONES.values()
GROOVE = "#5b4db8"  # the empty part of a bar

# Fills that run from opaque to clear white.
FADE_DOWN, FADE_RIGHT, FADE_OUT, FADE_IN = "url(#down)", "url(#right)", "url(#out)", "url(#in)"


def _definitions():
    def fade(start, end):
        """Smooth-stepped, so that the eye finds no edge at either end."""
        steps = [i / 16 for i in range(17)]
        return "".join(element("stop", offset=start + (end - start) * t, stop_color=WHITE,
                               stop_opacity=1 - t * t * (3 - 2 * t))
                       for t in (steps if start < end else reversed(steps)))

    faces = "".join(
        element("linearGradient",
                element("stop", stop_color=tone.light) + element("stop", offset=1, stop_color=tone.base),
                id=tone.face[5:-1], x2=0, y2=1)
        for tone in TONES.values())
    return element("defs", faces
                   + element("linearGradient", fade(0, 1), id="down", x2=0, y2=1)
                   + element("linearGradient", fade(0, 1), id="right")
                   + element("radialGradient", fade(0, 1), id="out")
                   + element("radialGradient", fade(1, 0.45), id="in", r=0.72))


DEFINITIONS = _definitions()


def framed(width, height, radius, shadow=SHADOW):
    """The outline and drop shadow of a widget that fills its sprite, and the (x, y, w, h, radius) left inside."""
    frame = rect(1, 1 + shadow, width - 2, height - 2 - shadow, radius + OUTLINE, INK, opacity=0.3)
    frame += rect(1, 1, width - 2, height - 2 - shadow, radius + OUTLINE, INK)
    edge = OUTLINE + 1
    return frame, (edge, edge, width - 2 * edge, height - 2 * edge - shadow, radius)


def glint(x, y, size):
    return place(ellipse(0, 0, size, size / 2, WHITE, opacity=0.9), x, y, angle=-32)


def slab(width, height, radius, tone, lip=14, gloss=0.24, shadow=SHADOW):
    """A raised widget that fills its sprite. The gloss stays in the upper half, clear of the rows that stretch."""
    drawing, (x, y, w, h, r) = framed(width, height, radius, shadow)
    face = box(x, y, w, h - lip, r)
    drawing += rect(x, y, w, h, r, tone.dark) + path(face, tone.face)
    if gloss:
        shine = rect(x + 9, y + 7, w - 18, (h - lip) * 0.42, r - 8, WHITE, opacity=gloss)
        if gloss > 0.2:
            shine += glint(x + r * 0.5 + 12, y + r * 0.28 + 11, min(h * 0.1, 15))
        drawing += clip(shine, face)
    return drawing


def inked(outline, fill, width=6, drop=2):
    """A shape with the outline of an icon, which is heavier below."""
    ink = path(outline, INK, **stroke(width, INK))
    return place(ink, y=drop) + ink + path(outline, fill)


def inked_line(outline, width, colour, ink=6, drop=2):
    back = line(outline, width + ink, INK)
    return place(back, y=drop) + back + line(outline, width, colour)


def bevelled(outline, tone, lip=3.5, width=6):
    """An inked shape with the widgets' face and lip."""
    return inked(outline, tone.dark, width) + clip(place(path(outline, tone.face), y=-lip), outline)


def shine(outline, width=3, opacity=0.9):
    return group(line(outline, width, WHITE), opacity=opacity)
