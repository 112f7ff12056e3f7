"""What the creatives of all promoted games share: lettering, effects, and the layouts of icon, banner and end card."""
from math import exp, sin, cos

from svg import around, circle, element, ellipse, group, line, path, place, polar, polygon, rect, star, stroke

WIDTH, HEIGHT = 540, 960  # of a video
PLAY_SECONDS, END_CARD_SECONDS = 6.4, 1.6
WHITE = "#ffffff"


def clamp(value):
    return min(max(value, 0), 1)


def smooth(t):
    return clamp(t) ** 2 * (3 - 2 * clamp(t))


def spring(seconds):
    """From 0 to 1 with a wobble."""
    return 1 - exp(-9 * seconds) * cos(17 * seconds) if seconds > 0 else 0


def gradient(name, *colours):
    """Defines the fill url(#name), from top to bottom."""
    stops = "".join(element("stop", offset=i / (len(colours) - 1), stop_color=c) for i, c in enumerate(colours))
    return element("linearGradient", stops, id=name, x2=0, y2=1)


def lettering(words, size, fill, ink):
    """Centred on the origin, with an outline that is heavier below."""
    def text(drop, **paint):
        return element("text", words, y=size * (0.33 + drop), font_family="Cherry Bomb", font_size=size,
                       text_anchor="middle", **paint)
    outline = stroke(size * 0.24, ink)
    return text(0.09, fill=ink, **outline) + text(0, fill=ink, **outline) + text(0, fill=fill)


def rays(angle):
    return group(around(path(polygon([(0, 0), polar(900, -7), polar(900, 7)]), WHITE), 12, angle), opacity=0.11)


def sparkle(x, y, size, colour=WHITE):
    return place(path(star(1, 0.3, 4), colour), x, y, size)


def burst(age, colour):
    """Over after half a second."""
    t = age / 0.5
    if not 0 <= t < 1:
        return ""
    reach = 20 + 70 * (1 - (1 - t) ** 3)
    ring = circle(0, 0, reach * 0.7, "none", **stroke(9 * (1 - t) ** 2, WHITE))
    return ring + around(circle(0, -reach, 11 * (1 - t), colour), 6) + around(sparkle(0, -reach * 0.8, 14 * (1 - t)), 6, 30)


def cheer(words, age, ink):
    """A word that jumps up and is gone after a second."""
    if not 0 < age < 0.9:
        return ""
    return group(place(lettering(words, 68, "url(#gold)", ink), 0, -40 * age, spring(age), -6), opacity=clamp((0.9 - age) * 6))


def hand(ink):
    """Its fingertip is the origin."""
    outline = ("M-11 8a11 11 0 0 1 22 0v30a10 10 0 0 1 19 3a10 10 0 0 1 18 4a9 9 0 0 1 17 5v24q0 34-34 34h-10"
               "q-16 0-26-14l-28-36a10 10 0 0 1 15-12l7 8z")
    return place(path(outline, WHITE, **stroke(6, ink)) + line("M11 38v16M30 42v13M48 46v11", 4, "#c9c4ea"), angle=-22)


def eyes(ink, gap=13, size=8):
    def eye(x):
        return (ellipse(x, 0, size, size * 1.15, WHITE) + circle(x * 0.9, 1, size * 0.66, ink)
                + circle(x * 0.9 - 2, -2, size * 0.24, WHITE))
    return eye(-gap) + eye(gap)


DEFINITIONS = gradient("gold", "#fffbd0", "#ffd93b", "#ffa514")


def icon(game):
    """256 x 256."""
    frame = element("clipPath", rect(6, 6, 244, 244, 56, "#000"), id="icon")
    picture = rect(0, 0, 256, 256, 0, game.SKY) + place(rays(0), 128, 140) + place(game.mascot(0), 128, 132, 0.6)
    return frame + group(picture, clip_path="url(#icon)") + rect(6, 6, 244, 244, 56, "none", **stroke(9, game.INK))


def logo(game):
    """About 500 x 170 around the origin."""
    ribbon = rect(-140, 28, 280, 50, 25, game.ACCENT, **stroke(7, game.INK))
    return place(ribbon + place(lettering(game.TITLE, 92, "url(#gold)", game.INK), y=-26)
                 + place(lettering(game.SUBTITLE, 29, WHITE, game.INK), y=54), angle=-3)


def banner(game):
    """1080 x 160. The page puts its button over the right quarter."""
    return (rect(0, 0, 1080, 160, 0, game.SKY) + place(rays(5), 130, 80) + place(game.mascot(0), 140, 80, 0.4)
            + place(logo(game), 510, 80, 0.78) + sparkle(262, 34, 16) + sparkle(760, 124, 18) + sparkle(790, 40, 11))


def end_card(game, t):
    """The page puts its button below it."""
    twinkles = "".join(sparkle(x, y, (16 + 6 * sin(5 * t + x)) * spring(t - 0.3))
                       for x, y in ((70, 350), (470, 320), (490, 610), (50, 640)))
    return (game.backdrop(t) + place(rays(12 * t), 270, 490) + twinkles + place(game.mascot(t), 270, 490, 1.1 * spring(t))
            + place(logo(game), 270, 200, spring(t - 0.15))
            + place(lettering(game.SLOGAN, 36, WHITE, game.INK), 270, 730, spring(t - 0.35)))


def video_frame(game, t):
    if t >= PLAY_SECONDS:
        age = t - PLAY_SECONDS
        return end_card(game, age) + rect(0, 0, WIDTH, HEIGHT, 0, WHITE, opacity=clamp(1 - 5 * age))
    caption, age = divmod(t, PLAY_SECONDS / len(game.CAPTIONS))
    return game.play(t) + place(lettering(game.CAPTIONS[int(caption)], 52, WHITE, game.INK), 270, 150, spring(age + 0.08), -2)
