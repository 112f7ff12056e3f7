"""Wobblepop: tap groups of jellies to pop them."""
import random
from math import exp, sin

from kit import WHITE, burst, cheer, clamp, eyes, gradient, hand, smooth, sparkle
from svg import both_sides, circle, ellipse, group, path, place, rect, stroke

NAME, TITLE, SUBTITLE, SLOGAN = "wobblepop", "Wobblepop", "JELLY PARTY", "500 wobbly puzzles!"
CAPTIONS = ["Tap the jellies!", "Make big combos!"]
INK, ACCENT, SKY = "#4a1456", "#ff4f9a", "url(#sky)"
TUNE = [72, 76, 79, 76, 81, 79, 76, 74, 72, 76, 79, 84, 81, 79, 74, 79]
FLAVOURS = [("#ff9ac4", "#ff2f7d"), ("#c2fa5c", "#38c22c"), ("#8ae8ff", "#1e96ff"), ("#fff07a", "#ffa914")]
DEFINITIONS = (gradient("sky", "#8f5bff", "#ff7ac8", "#ffd08a")
               + "".join(gradient(f"jelly{i}", *colours) for i, colours in enumerate(FLAVOURS)))

COLUMNS, ROWS, CELL = 6, 6, 80
TURN_SECONDS, TAP_AT = 1.28, 0.45
CHEERS = ["Sweet!", "Yummy!", "Juicy!", "Combo!", "WOW!"]


def jelly(flavour):
    body = "M-35 18C-37-12-24-34 0-34S37-12 35 18Q34 34 18 33Q0 36-18 33Q-34 34-35 18Z"
    return (path(body, f"url(#jelly{flavour})", **stroke(4, INK))
            + place(ellipse(0, 0, 10, 4.5, WHITE, opacity=0.85), -15, -21, angle=-35)
            + both_sides(ellipse(23, 12, 5, 3, WHITE, opacity=0.4)) + place(eyes(INK), y=-2)
            + path("M-8 12h16a8 9 0 0 1-16 0z", INK) + ellipse(0, 18, 4, 2.4, "#ff8f9f"))


def mascot(t):
    crown = path("M-15-31l-4-19l11 8l8-13l8 13l11-8l-4 19z", "url(#gold)", **stroke(3, INK))
    return (place(jelly(2), -128, 70 + 6 * sin(6 * t), 1.9, -14) + place(jelly(1), 128, 70 - 6 * sin(6 * t), 1.9, 14)
            + place(jelly(0) + place(crown, angle=10), 0, 14, 3.4, 3 * sin(5 * t)))


def backdrop(t):
    bubbles = "".join(circle(i * 197 % 540, (i * 331 - 30 * t) % 1000, 14 + i * 13 % 34, WHITE, opacity=0.14) for i in range(14))
    hills = (ellipse(90, 960, 300, 170, "#ff8fc0") + ellipse(480, 980, 300, 170, "#ff66a8")
             + sparkle(60, 850, 12) + sparkle(470, 880, 15))
    return rect(0, 0, 540, 960, 0, SKY) + bubbles + hills


def group_at(board, start):
    found, frontier = {start}, [start]
    while frontier:
        x, y = frontier.pop()
        for cell in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if cell not in found and board.get(cell) == board[start]:
                found.add(cell)
                frontier.append(cell)
    return found


def play_through():
    """For each turn: the board, the popped cells, the tapped one, the next board, and the rows that its jellies fall."""
    dice = random.Random(11)
    board = {(x, y): dice.randrange(len(FLAVOURS)) for x in range(COLUMNS) for y in range(ROWS)}
    for _ in CHEERS:
        popped = sorted(max((group_at(board, cell) for cell in sorted(board)), key=len))
        after, falls = {}, {}
        for x in range(COLUMNS):
            kept = [y for y in range(ROWS) if (x, y) not in popped]
            for y, source in enumerate([*range(len(kept) - ROWS, 0), *kept]):
                after[x, y] = board[x, source] if source >= 0 else dice.randrange(len(FLAVOURS))
                falls[x, y] = y - source
        yield board, popped, popped[len(popped) // 2], after, falls
        board = after


TURNS = list(play_through())


def centre(x, y):
    return 70 + x * CELL, 280 + y * CELL


def tray():
    tiles = "".join(place(rect(-37, -37, 74, 74, 16, WHITE, opacity=0.1 + 0.07 * ((x + y) % 2)), *centre(x, y))
                    for x in range(COLUMNS) for y in range(ROWS))
    return rect(18, 236, 504, 504, 34, INK, opacity=0.35) + rect(18, 228, 504, 504, 34, "#5b2391", **stroke(8, WHITE)) + tiles


def play(t):
    turn = min(int(t / TURN_SECONDS), len(TURNS) - 1)
    board, popped, tapped, after, falls = TURNS[turn]
    age = t - turn * TURN_SECONDS - TAP_AT
    drawing = backdrop(t) + tray()
    for (x, y), flavour in (board if age < 0 else after).items():
        fall = falls[x, y] if age >= 0 else 0
        row = y - fall * (1 - clamp((age - 0.12) / 0.3) ** 2)
        landed = age - 0.42
        squash = 0.025 * sin(6 * t + x + y) + (0.3 * exp(-7 * landed) * sin(24 * landed) if fall and landed > 0 else 0)
        shape = group(jelly(flavour), transform=f"scale({1 + squash} {1 - squash})", opacity=clamp(2 * row + 1))
        drawing += place(shape, *centre(x, row))
    drawing += "".join(place(burst(age, FLAVOURS[board[cell]][0]), *centre(*cell)) for cell in popped)

    (x0, y0), (x1, y1) = TURNS[turn - 1][2], tapped
    way = smooth((age + TAP_AT) / (TAP_AT - 0.08))
    drawing += place(hand(INK), *centre(x0 + (x1 - x0) * way, y0 + (y1 - y0) * way), 1.1 - 0.25 * clamp(1 - abs(age) * 8))
    return drawing + place(cheer(CHEERS[turn], age * 1.1, INK), 270, 400)


BEATS = [turn * TURN_SECONDS + TAP_AT for turn in range(len(TURNS))]
PLAYABLE_BACKDROP = backdrop(0) + tray()
PLAYABLE_SPRITES = {f"jelly{flavour}": jelly(flavour) for flavour in range(len(FLAVOURS))}
