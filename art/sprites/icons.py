"""Icons, drawn on the 64-unit grid about the origin: coloured objects, then white symbols for buttons."""
from catalogue import add_icon
from style import *
from svg import *


def rounded(outline, tone, rounding=5, lip=3):
    """A bevelled polygon with soft corners."""
    def grown(colour, extra=0):
        return path(outline, colour, **stroke(rounding + extra, colour))
    face = masked(masked(rect(-32, -32, 64, 64, 0, tone.face), grown(WHITE)), place(grown(WHITE), y=-lip))
    return place(grown(INK, 6), y=2) + grown(INK, 6) + grown(tone.dark) + face


def coin():
    emblem = star(12.5, 6.4)
    return (bevelled(disc(0, -1, 26), GOLD, 2, 6.5) + circle(0, -1.5, 19.5, "#d9730a")
            + circle(0, -0.7, 18.7, "#f7960f")
            + place(path(emblem, "#c96400", **stroke(4, "#c96400")), y=2)
            + place(path(emblem, "#fff7b0", **stroke(4, "#fff7b0")), y=-0.5)
            + shine("M-20.5-11A23 23 0 0 1-9-22", 2.6))


def coin_stack():
    side = "M-17 0A17 7 0 0 1 17 0V7A17 7 0 0 1-17 7Z"
    spots = ((10, 12), (11.5, 3), (9, -6), (11, -15))
    stack = "".join(place(inked(side, INK), x, y) for x, y in spots)
    flat = (path(side, PRIMARY.base, **stroke(1.2, PRIMARY.dark)) + ellipse(0, 0, 17, 7, GOLD.face)
            + ellipse(0, 0, 11, 4, PRIMARY.base) + line("M-10 8V11M0 9V12.5M10 8V11", 1.4, PRIMARY.dark))
    return stack + "".join(place(flat, x, y) for x, y in spots) + place(coin(), -10, 9, 0.72)


def gem():
    return (inked("M-15-21H15L27-6L0 25L-27-6Z", REWARDED.base) + path("M-15-21H15L27-6H-27Z", REWARDED.light)
            + path("M0-21L11-6H-11Z", "#f6c4ff") + path("M-11-6H11L0 25Z", "#c456ff")
            + path("M11-6H27L0 25Z", REWARDED.dark)
            + shine("M-20-9L-14-17", 2.6))


def shield():
    outline = "M0-27Q11-19 23-19Q26 14 0 26Q-26 14-23-19Q-11-19 0-27Z"
    field = path(outline, BLUE.base) + clip(path(outline, BLUE.light), box(-32, -32, 32, 64))
    return bevelled(outline, SNOW, 2) + place(field, 0, -1, 0.74) + shine("M-12.5-10Q-13-2-10 4", 2.6)


def heart():
    outline = "M0 25C-12 17-27 7-27-8C-27-25-7-29 0-15C7-29 27-25 27-8C27 7 12 17 0 25Z"
    return bevelled(outline, DANGER, 4) + shine("M-21-8Q-20-16-12-17", 4)


def weight():
    return (inked_line("M-12-5C-21-32 21-32 12-5", 6, SNOW.dark)
            + bevelled("M-13 26C-33 11-22-13 0-13C22-13 33 11 13 26Z", STEEL, 4)
            + line("M-7 3L0 9L7 3M-7 10L0 16L7 10", 3.4, WHITE) + shine("M-17 3Q-15-4-9-7", 3))


def gold_star(tone):
    return place(rounded(star(25, 13), tone, 6), y=1)


def shop():
    awning = "M-21-24H21L27-6A6.75 6.75 0 0 1 13.5-6A6.75 6.75 0 0 1 0-6A6.75 6.75 0 0 1-13.5-6A6.75 6.75 0 0 1-27-6Z"
    stripes = path("M-10.5-24H0V4H-13.5V-6ZM10.5-24H21L30-6V4H13.5V-6Z", WHITE)
    return (bevelled(box(-21, -6, 42, 31, 3), CREAM) + rect(-15, 8, 11, 17, 2, PRIMARY.base, **stroke(2, INK))
            + rect(2, 8, 13, 9, 2, BLUE.light, **stroke(2, INK)) + inked(awning, DANGER.face, drop=0)
            + clip(stripes, awning))


def trophy():
    return (both_sides(inked_line("M15-18H25Q26 0 10 1", 4, GOLD.base)) + inked("M-4 4H4L6 19H-6Z", GOLD.dark)
            + bevelled("M-17-26H17Q19 6 0 8Q-19 6-17-26Z", GOLD) + bevelled(box(-15, 18, 30, 8, 3), REWARDED, 2)
            + place(path(star(7, 3.4), GOLD.dark, **stroke(2, GOLD.dark)), y=-11) + shine("M-12-21Q-12-11-10-7", 2.6))


def crown():
    tips = "".join(inked(disc(x, y, 3.6), GOLD.light, 5, 0) for x, y in ((-24, -13), (0, -22), (24, -13)))
    return (bevelled("M-20 22L-25-12L-11 0L0-21L11 0L25-12L20 22Z", GOLD, 7) + tips
            + path("M0-1L5 5.5L0 12L-5 5.5Z", DANGER.base) + both_sides(circle(13, 8, 2.8, BLUE.base)))


def community():
    back = "M2-8H16Q27-8 27 3V8Q27 16 21 18L23 26L12 19H2Q-8 19-8 8V3Q-8-8 2-8Z"
    front = "M-14-25H4Q17-25 17-12V-5Q17 8 4 8H-10L-22 17L-20 7Q-27 4-27-5V-12Q-27-25-14-25Z"
    return (bevelled(back, PRIMARY) + bevelled(front, SNOW)
            + "".join(circle(x, -9, 3.3, BLUE.base) for x in (-15, -5, 5)))


def ad_badge():
    return (bevelled(box(-27, -20, 54, 39, 9), SNOW)
            + path("M-6-10L9-2L-6 6Z", REWARDED.base, **stroke(5, REWARDED.base)))


def flag():
    cloth = "M-17-23Q-6-28 3-23T24-23V5Q13 10 3 5T-17 5Z"
    squares = "".join(rect(-17 + 10.25 * column, (-22 if column > 1 else -24) + 9.4 * row, 10.25, 9.4, 0, INK)
                      for column in range(4) for row in range(-1, 4) if (column + row) % 2)
    return (inked(cloth, WHITE) + clip(squares, cloth) + line(cloth, 1.2, WHITE)
            + inked_line("M-19 25V-24", 4.5, GOLD.base, 5))


CHECK = "M-18 1L-6 13L18-14"
CROSS = "M-16-17L16 15M16-17L-16 15"


def gear():
    teeth = polygon(polar(radius, 45 * i + offset) for i in range(8)
                    for radius, offset in ((17.5, -14), (24.5, -8), (24.5, 8), (17.5, 14)))
    return (cut(place(rounded(teeth, SNOW, 3), y=-1), circle(0, -1, 5.5, "#000"))
            + circle(0, -1, 7, "none", **stroke(3.4, INK)))


def speaker():
    return rounded("M-25-8H-16L-3-20V18L-16 6H-25Z", SNOW, 4)


def phone():
    return bevelled(box(-12, -25, 24, 48, 6), SNOW) + rect(-8, -20, 16, 31, 2.5, BLUE.face) + circle(0, 15.5, 2, INK)


def privacy():
    page = bevelled("M-17-26H6L18-14V19Q18 23 14 23H-17Q-21 23-21 19V-22Q-21-26-17-26Z", SNOW)
    return page + line("M-13-15H1M-13-6H8M-13 3H-3M-13 12H-4", 3.2, STEEL.base) + place(shield(), 14, 13, 0.58)


def restart():
    arc, head = "M17 8A19 19 0 1 1 11-15", "M22-25L24-5L4-7Z"
    return inked(head, INK, 8) + inked_line(arc, 9, WHITE) + path(head, WHITE, **stroke(2, WHITE))


def steer_arrow():
    return rounded("M25-1L2-22V-10H-24V8H2V20Z", SNOW, 4)


def drift_arrow():
    return (rounded("M26-9L7-25V-17C-16-17-26 0-24 24H-9C-10 8-5-1 7-1V7Z", PRIMARY, 3)
            + shine("M-18 5Q-15-7-4-11", 2.6, 0.7))


def objects():
    for name, drawing in {"Coin": coin(), "CoinStack": coin_stack(), "Shield": shield(), "Heart": heart(),
                          "Weight": weight(), "Star": gold_star(GOLD) + shine("M-3-11L0-18M-17-5L-9-6", 2.6),
                          "StarEmpty": gold_star(DISABLED)}.items():
        add_icon(f"Icons/{name}", drawing, 160)
    warning = rounded("M0-22L24 21H-24Z", GOLD, 7) + line("M0-9V4", 6, INK) + circle(0, 13.5, 3.5, INK)
    for name, drawing in {
        "Gem": gem(), "Bolt": rounded("M9-26L-18 4H-3L-9 25L18-7H3Z", GOLD, 3),
        "ArrowUp": rounded("M0-24L22 0H10V23H-10V0H-22Z", CONFIRM, 4) + shine("M-11-6L-1-17"),
        "Warning": warning, "Shop": shop(), "Trophy": trophy(), "Crown": crown(),
        "Community": community(), "Ad": ad_badge(), "Flag": flag(), "Privacy": privacy(),
        "CrossRed": inked_line(CROSS, 12, DANGER.base) + shine("M-17-19L-9-11", 3, 0.5),
    }.items():
        add_icon(f"Icons/{name}", drawing)


def symbols():
    sound = speaker() + inked_line("M7-8Q12-1 7 6M16-17Q29-1 16 15", 4.5, WHITE, 5)
    buzz = both_sides(inked_line("M21-14L26-7.5L21-1L26 5.5L21 12", 3.2, WHITE, 5))
    for name, drawing in {
        "Cross": inked_line(CROSS, 11, WHITE),
        "Plus": inked_line("M-19-1H19M0-20V18", 12, WHITE), "Gear": gear(), "Restart": restart(),
        "SoundOn": sound, "VibrationOn": phone() + buzz,
    }.items():
        add_icon(f"Icons/{name}", drawing, note="white symbols for buttons")
    for name, drawing, size in (("Chevron", line("M-10-22L11 0L-10 22", 14, WHITE), 64),
                                ("Steer", steer_arrow(), 160), ("Drift", drift_arrow(), 160)):
        add_icon(f"Icons/{name}Left", mirror(drawing), size)
        add_icon(f"Icons/{name}Right", drawing, size)


objects()
symbols()
