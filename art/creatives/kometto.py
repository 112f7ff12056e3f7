"""Kometto: steer a little rocket to the stars and around the rocks."""
from math import cos, sin

from kit import WHITE, burst, cheer, eyes, gradient, sparkle
from svg import both_sides, circle, ellipse, line, path, place, rect, star, stroke

NAME, TITLE, SUBTITLE, SLOGAN = "kometto", "Kometto", "STAR DASH", "How far can you fly?"
CAPTIONS = ["Catch the stars!", "Dodge the rocks!"]
INK, ACCENT, SKY = "#120f45", "#14b8e8", "url(#sky)"
TUNE = [69, 72, 76, 81, 79, 76, 72, 76, 65, 69, 72, 77, 79, 74, 71, 74]
DEFINITIONS = (gradient("sky", "#1b1670", "#4a2bc4", "#1fb6e8") + gradient("hull", WHITE, "#c5d2ff")
               + gradient("fire", "#ffe94a", "#ff4f3c") + gradient("rock", "#b79ad9", "#6a4fa3")
               + gradient("planet", "#ffb35c", "#ff4f8b") + gradient("moon", "#8cffd9", "#1aa7b8"))

SPEED, ROCKET_Y = 380, 620  # pixels a second; pixels from the top
BEATS = [0.4 + 0.26 * i for i in range(30) if i % 6 != 5]  # when a star is caught
CHEERS = {1.5: "Nice!", 3.1: "Stellar!", 4.7: "Cosmic!"}


def rocket(t):
    flame = 86 + 10 * sin(40 * t)
    hull = "M0-70C30-48 38-5 24 42H-24C-38-5-30-48 0-70Z"
    return (path(f"M-17 42Q-24 66 0 {flame + 14}Q24 66 17 42Z", "url(#fire)")
            + path(f"M-8 42Q-11 58 0 {flame - 10}Q11 58 8 42Z", WHITE)
            + both_sides(path("M26 2Q54 20 48 56L22 38Z", "#ff3d5f", **stroke(5, INK))) + path(hull, "url(#hull)")
            + path("M0-70Q16-58 23-39Q0-47-23-39Q-16-58 0-70Z", "#ff3d5f") + path(hull, "none", **stroke(5, INK))
            + circle(0, -7, 22, "#5fe0a0", **stroke(5, INK)) + place(eyes(INK, 8, 6.5), y=-11) + line("M-6 2q6 6 12 0", 3, INK))


def prize():
    return (circle(0, 0, 38, "#fff27a", opacity=0.16) + path(star(30, 16), "url(#gold)", **stroke(5, INK))
            + both_sides(circle(6, -1, 2.6, INK)) + line("M-4 6q4 4 8 0", 2.4, INK))


def rock():
    return (path("M-44-12L-24-40L14-44L42-20L45 16L18 43L-22 40L-42 18Z", "url(#rock)", **stroke(5, INK))
            + "".join(circle(*crater, INK, opacity=0.25) for crater in ((-16, -12, 11), (19, 10, 9), (-8, 23, 6), (15, -24, 5))))


def mascot(t):
    return (place(prize(), -135, -75, 1.5, -15) + place(prize(), 140, 90, 1.2, 15)
            + place(rocket(t), 0, -14 + 6 * sin(4 * t), 2.15, 28))


def backdrop(t):
    stars = "".join(sparkle(i * 211 % 540, (i * i * 67 + (30 + i % 3 * 35) * t) % 980, 3 + i % 3 * 2.5) for i in range(44))
    planet = circle(0, 0, 80, "url(#planet)") + line("M-78-18C-190 34 190 54 78-18", 12, "#ffe9a8")
    return (rect(0, 0, 540, 960, 0, SKY) + stars + place(planet, 470, 300 + 14 * t, 0.8, -20)
            + circle(50, 780 + 18 * t, 90, "url(#moon)") + ellipse(80, 750 + 18 * t, 20, 16, INK, opacity=0.15))


def lane(t):
    return 270 + 150 * sin(2 * t)


def play(t):
    drawing = backdrop(t)
    for i in range(12):
        passes = 0.9 + 0.65 * i
        x = lane(passes) + (-175 if lane(passes) > 270 else 175)
        drawing += place(rock(), x, ROCKET_Y + (t - passes) * SPEED, 0.9 + i % 3 * 0.2, 50 * t + 70 * i)
    for caught in BEATS:
        shape = place(prize(), angle=14 * sin(5 * t + caught)) if t < caught else burst(t - caught, "#ffd93b")
        drawing += place(shape, lane(caught), ROCKET_Y - 50 + min(t - caught, 0) * SPEED)
    for puff in range(3, 14):
        age = puff * 0.06 + t % 0.06
        drawing += circle(lane(t - age), ROCKET_Y + 50 + age * SPEED, 10 + 26 * age, WHITE, opacity=max(0.5 - 0.6 * age, 0))
    drawing += place(rocket(t), lane(t), ROCKET_Y, 1.15, 26 * cos(2 * t))
    return drawing + "".join(place(cheer(words, t - at, INK), 270, 360) for at, words in CHEERS.items())


PLAYABLE_BACKDROP = backdrop(0)
PLAYABLE_SPRITES = {"rocket": rocket(0), "prize": prize(), "rock": rock()}
