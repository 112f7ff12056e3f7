"""Light for the screens and textures for particles and trails. White, to be tinted, unless the note says otherwise."""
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
    add("Effects/Shine", 64, 8, place(both_sides(rect(0, 0, 32, 8, 0, FADE_RIGHT)), 32), note="a soft upright band")


def puff():
    lobes = ((0, -13, 16), (15, -5, 14), (-16, -4, 14), (12, 13, 15), (-10, 13, 16), (0, 0, 18))
    return shaded("".join(disc(*lobe) for lobe in lobes), 5)


def burst():
    reaches = (30, 22, 29, 24, 31, 21, 28, 25, 30, 22, 27)
    step = 360 / len(reaches)
    outline = polygon(point for i, reach in enumerate(reaches)
                      for point in (polar(reach, i * step), polar(14.5, (i + 0.5) * step)))
    return (path(outline, "#ff6a1f", **stroke(1, "#ff6a1f")) + place(path(outline, PRIMARY.light), scale=0.84)
            + place(path(outline, WHITE), scale=0.6))


def particles():
    leaf = "M-22 22C-30-8-6-26 26-26C26 6 8 30-22 22Z"
    flame = "M2-30C4-16 22-8 22 9A22 21 0 0 1-22 9Q-22-3-14-12Q-12-5-8-4Q-10-20 2-30Z"
    for name, drawing in {
        "Dot": circle(0, 0, 31, FADE_OUT),
        "Star": place(path(star(27, 13.5), WHITE, **stroke(6, WHITE)), y=2),
        "Confetti": rect(-26, -14, 52, 28, 5, WHITE),
        "Leaf": shaded(leaf, 5) + line("M-27 27L13-13", 3, SHADE),
        "Drop": shaded("M0-29Q20-2 20 9A20 20 0 0 1-20 9Q-20-2 0-29Z", 5),
        "Snowflake": around(line("M0 0V-27M-8-23L0-15L8-23", 4.5, WHITE), 6),
        "Chip": path("M-25-8L-6-26L22-17L27 10L4 26L-20 17Z", SHADE) + path("M-25-8L-6-26L22-17L10 6L-12 8Z", WHITE),
        "Splinter": path("M-30 4L-12-8L30-6L18 1L25 7Z", SHADE) + path("M-30 4L-12-8L30-6L18 1Z", WHITE),
    }.items():
        add_icon(f"Effects/{name}", drawing, 64)
    for name, drawing in {
        "Puff": puff(),
        "Smoke": blur(place(puff(), scale=0.72), 3.6),
        "Sparkle": (circle(0, 0, 20, FADE_OUT, opacity=0.6)
                    + path("M0-31Q3.5-3.5 31 0Q3.5 3.5 0 31Q-3.5 3.5-31 0Q-3.5-3.5 0-31Z", WHITE)),
        "Flame": shaded(flame, 4),
    }.items():
        add_icon(f"Effects/{name}", drawing)
    add_icon("Effects/ShockRing", circle(0, 0, 29, "none", **stroke(3, WHITE)) + circle(0, 0, 29, FADE_IN), 192)
    add_icon("Effects/Burst", burst(), 256, "in colour")
    add_centred("Effects/Spark", 128, 32, blur(path("M-58 0L40-9Q58-9 58 0T40 9Z", WHITE), 1.2),
                note="flies to the right")
    add_centred("Effects/SpeedLine", 256, 16, path("M-126 0L60-6L126 0L60 6Z", WHITE), note="flies to the right")


def trails():
    lugs = "".join(path(f"M{x} 5l14 0l13 24h-14ZM{x + 16} 59l14 0l13-24h-14Z", WHITE, **stroke(3, WHITE))
                   for x in (-64, -32, 0, 32, 64))
    add("Effects/TreadMark", 64, 64, rect(0, 4, 64, 56, 0, WHITE, opacity=0.3) + lugs,
        note="repeats from left to right")
    half = rect(0, 0, 64, 32, 0, FADE_DOWN)
    add_centred("Effects/Trail", 64, 64, around(place(half, -32), 2), note="repeats from left to right")


screen_light()
particles()
trails()
