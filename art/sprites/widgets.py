"""Buttons, panels, bars and the other furniture of the screens, in pixels."""
from catalogue import add, add_centred
from style import *
from svg import *

FILL_TONES = {"Green": CONFIRM, "Red": DANGER, "White": PLAIN}


def gloss_of(tone):
    return 0.1 if tone is DARK else 0.24


def buttons():
    for name in ("Primary", "Confirm", "Rewarded"):
        tone = TONES[name]
        add(f"Widgets/Button{name}", 144, 176, slab(144, 176, 50, tone, 18, gloss_of(tone)), (68, 88, 68, 76),
            "130 to 220 high; label 13 above the centre")
    for name in ("Primary", "Confirm", "Rewarded", "Danger", "Blue", "Dark", "Disabled"):
        tone = TONES[name]
        add(f"Widgets/ButtonSmall{name}", 96, 108, slab(96, 108, 28, tone, 10, gloss_of(tone), 8), (44, 54, 44, 48),
            "84 to 140 high, also square icon buttons; label 9 above the centre")
    for name in ("Blue", "Danger"):
        tone = TONES[name]
        add(f"Widgets/ButtonRound{name}", 128, 136, slab(128, 136, 56, tone, 10, gloss_of(tone), 8),
            note="icon 8 above the centre")


def header(width, height, radius, tone):
    """A coloured band with round upper corners, inside the outline of a card or a window."""
    band = path(box(0, 0, width, height + radius, radius), tone.dark)
    band += clip(rect(0, 0, width, height - 8, 0, tone.face), box(0, 0, width, height + radius, radius))
    band += rect(12, 7, width - 24, height * 0.34, radius, WHITE, opacity=0.22)
    return clip(band, box(0, 0, width, height))


def panels():
    rim = rect(15, 15, 130, 122, 38, "none", **stroke(3, WHITE), opacity=0.14)
    add("Widgets/Panel", 160, 176, slab(160, 176, 44, DARK, 14, 0) + rim, (60, 84, 60, 60), "dark; for white text")
    add("Widgets/Card", 128, 160, slab(128, 160, 40, CREAM, 14, 0), (52, 76, 52, 52), "cream; for dark text")
    add("Widgets/CardDisabled", 128, 160, slab(128, 160, 40, DISABLED, 14, 0), (52, 76, 52, 52))
    for name, tone in (("Red", DANGER), ("Blue", BLUE), ("Purple", REWARDED)):
        add(f"Widgets/CardHeader{name}", 112, 78, header(112, 78, 40, tone), (48, 16, 48, 44),
            "lies on a Card, 8 in from its top and sides")
    window = slab(176, 288, 56, CREAM, 18, 0) + rect(8, 100, 160, 54, 0, CREAM.dark, opacity=0.45)
    window += rect(4, 100, 168, 44, 0, INK) + place(header(160, 130, 56, BLUE), 8, 8)
    add("Widgets/Window", 176, 288, window, (76, 96, 76, 160), "title 68 below the top; body from 160 down")
    well = box(0, 0, 80, 80, 28)
    add("Widgets/Inset", 80, 80, path(well, "#e6c79b") + clip(rect(0, 6, 80, 80, 28, "#f7e2b8"), well),
        (34, 34, 34, 36), "a sunken row or well on a Card or Window")
    add("Widgets/InsetDark", 80, 80, rect(0, 0, 80, 80, 32, INK), (34, 34, 34, 34),
        "a well on a Panel; multiplier tray")

    frame, inside = framed(112, 92, 38, shadow=0)
    pill = frame + rect(*inside, DARK.base) + rect(24, 15, 64, 24, 12, WHITE, opacity=0.12)
    add("Widgets/Pill", 112, 92, pill, (48, 45, 48, 45), "counters (icon over the left end), quiet buttons")
    add("Widgets/LevelBadge", 96, 104, slab(96, 104, 28, PRIMARY, 10, shadow=6), (44, 52, 44, 48))
    add("Widgets/Tag", 88, 84, slab(88, 84, 26, DARK, 6, 0, 0), (38, 40, 38, 38), "distance and speed read-outs")
    add_centred("Widgets/TagPointer", 52, 36, path("M0-12L20 12H-20Z", INK, **stroke(8, INK)), note="points up")


def speech_bubble():
    add("Widgets/Bubble", 144, 152, slab(144, 152, 52, CREAM._replace(dark=CREAM.base), 0, 0), (64, 74, 64, 64),
        "light enough to tint")
    tail = "M14 0L62 66L76 0Z"
    add("Widgets/BubbleTail", 96, 80,
        clip(path(tail, INK, **stroke(2 * OUTLINE, INK)), box(0, 7, 96, 80)) + path(tail, CREAM.base),
        note="in front of the Bubble, its top 24 above the Bubble's bottom")


def groove(width, height, colour, shade):
    frame, (x, y, w, h, r) = framed(width, height, height, shadow=0)
    return frame + rect(x, y, w, h, r, shade) + clip(rect(x, y + 6, w, h, r, colour), box(x, y, w, h, r))


def bars():
    add("Widgets/BarTrack", 80, 60, groove(80, 60, GROOVE, "#46399c"), (32, 29, 32, 29),
        "fills lie 8 in from every side")
    for name, tone in FILL_TONES.items():
        fill = rect(0, 0, 64, 44, 22, tone.face) + rect(12, 5, 40, 12, 6, WHITE, opacity=0.5)
        add(f"Widgets/BarFill{name}", 64, 44, fill, (24, 21, 24, 21))


def controls():
    knob = slab(84, 90, 34, CREAM, 8, 0, 6)
    add("Widgets/ToggleOn", 168, 92, groove(168, 86, CONFIRM.base, CONFIRM.dark) + place(knob, 84, 1))
    add("Widgets/ToggleOff", 168, 92, groove(168, 86, DISABLED.base, DISABLED.dark) + place(knob, 0, 1))
    add("Widgets/Knob", 84, 90, knob, note="a slider's handle, over a BarTrack and a fill")
    frame, (x, y, w, h, r) = framed(88, 88, 22, shadow=0)
    field = frame + rect(x, y, w, h, r, SNOW.base) + rect(x, y + 7, w, h - 7, r, WHITE)
    add("Widgets/InputField", 88, 88, field, (34, 34, 34, 40))

    arrow = path("M-17-104L0-124L17-104Z", WHITE, **stroke(8, WHITE), opacity=0.9)
    base = circle(0, 0, 148, INK, opacity=0.3) + circle(0, 0, 148, "none", **stroke(16, INK), opacity=0.55)
    add_centred("Widgets/JoystickBase", 320, 320, base + circle(0, 0, 148, "none", **stroke(8, WHITE))
                + around(arrow, 4))
    add("Widgets/JoystickKnob", 152, 160, slab(152, 160, 68, PRIMARY, 12, shadow=8))


def multiplier():
    for name, tone in (("Blue", BLUE), ("Green", CONFIRM), ("Gold", PRIMARY)):
        add(f"Widgets/MultiplierCell{name}", 96, 124, slab(96, 124, 26, tone, 12, shadow=0), (44, 58, 44, 58))
    add_centred("Widgets/MultiplierArrow", 88, 76, bevelled("M0-14L17 12H-17Z", DANGER, 3, 7), 2, "points up")


def ribbon(tone):
    tail = inked("M170-30L258-18L238 16L254 54L166 42Z", tone.dark, 8, 3)
    tail += path("M168 42L208 34L206 20Z", INK, opacity=0.55) + line("M214-16L245-12", 3, tone.base)
    front = "M-208-54Q0-86 208-54L204 40Q0 60-204 40Z"
    gloss = path("M-208-54Q0-86 208-54V-14Q0-40-208-14Z", WHITE, opacity=0.12)
    return (both_sides(tail) + bevelled(front, tone, 6, 8) + clip(gloss, front)
            + shine("M-196-47Q0-77 196-47", 4, 0.5))


def ribbons():
    for name, tone in (("Red", DANGER), ("Green", CONFIRM), ("Purple", REWARDED)):
        add_centred(f"Widgets/Ribbon{name}", 900, 244, place(ribbon(tone), y=6), 1.7,
                    "keep its proportions; text within 640×160, 10 above the centre")


def plain_shapes():
    note = "white, to tint"
    add_centred("Widgets/Circle", 256, 256, circle(0, 0, 127, WHITE), note=note)
    add_centred("Widgets/Ring", 192, 192, circle(0, 0, 82, "none", **stroke(26, WHITE)), note=note)
    add("Widgets/Rounded", 72, 72, rect(0, 0, 72, 72, 30, WHITE), (32, 32, 32, 32), note)


buttons()
panels()
speech_bubble()
bars()
controls()
multiplier()
ribbons()
plain_shapes()
