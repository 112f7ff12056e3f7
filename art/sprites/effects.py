"""Light for the screens and textures for particles. White, to be tinted, unless the note says otherwise."""
from catalogue import add, add_centred, add_icon
from style import *
from svg import *

SHADE = "#d5d5e2"  # the side of a white shape that is turned from the light


def shaded(outline, offset=3):
    return path(outline, SHADE) + clip(place(path(outline, WHITE), -offset * 0.6, -offset), outline)


def screen_light():
    ray = path(polygon([(0, 0), polar(34, -8), polar(34, 8)]), WHITE)
    add_icon("Effects/Rays", masked(around(ray, 12), circle(0, 0, 32, FADE_OUT)), 448)
    add_icon("Effects/Glow", circle(0, 0, 32, FADE_OUT), 192)
    add("Effects/Vignette", 192, 192, rect(0, 0, 192, 192, 0, FADE_IN), note="stretch over the screen")


def burst():
    reaches = (30, 22, 29, 24, 31, 21, 28, 25, 30, 22, 27)
    step = 360 / len(reaches)
    outline = polygon(point for i, reach in enumerate(reaches)
                      for point in (polar(reach, i * step), polar(14.5, (i + 0.5) * step)))
    return (path(outline, "#ff6a1f", **stroke(1, "#ff6a1f")) + place(path(outline, PRIMARY.light), scale=0.84)
            + place(path(outline, WHITE), scale=0.6))


def particles():
    leaf = "M-22 22C-30-8-6-26 26-26C26 6 8 30-22 22Z"
    for name, drawing in {
        "Star": place(path(star(27, 13.5), WHITE, **stroke(6, WHITE)), y=2),
        "Confetti": rect(-26, -14, 52, 28, 5, WHITE),
        "Leaf": shaded(leaf, 5) + line("M-27 27L13-13", 3, SHADE),
        "Snowflake": around(line("M0 0V-27M-8-23L0-15L8-23", 4.5, WHITE), 6),
        "Splinter": path("M-30 4L-12-8L30-6L18 1L25 7Z", SHADE) + path("M-30 4L-12-8L30-6L18 1Z", WHITE),
    }.items():
        add_icon(f"Effects/{name}", drawing, 64)
    add_icon("Effects/Sparkle", circle(0, 0, 20, FADE_OUT, opacity=0.6)
             + path("M0-31Q3.5-3.5 31 0Q3.5 3.5 0 31Q-3.5 3.5-31 0Q-3.5-3.5 0-31Z", WHITE))
    add_icon("Effects/ShockRing", circle(0, 0, 29, "none", **stroke(3, WHITE)) + circle(0, 0, 29, FADE_IN), 192)
    add_icon("Effects/Burst", burst(), 256, "in colour")
    add_centred("Effects/Spark", 128, 32, blur(path("M-58 0L40-9Q58-9 58 0T40 9Z", WHITE), 1.2),
                note="flies to the right")
    add_centred("Effects/SpeedLine", 256, 16, path("M-126 0L60-6L126 0L60 6Z", WHITE), note="flies to the right")


screen_light()
particles()
