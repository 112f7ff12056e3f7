"""The tire, the riders, impacts, rewards and the interface."""
import numpy as np
from synth import (TAU, burst, chime, clock, curve, decay, fold, mix, noise, random, room, scatter, struck, swell,
                   thump, tone, whoosh)

WOOD, STONE, METAL, GLASS = (1, 2.3, 3.9), (1, 1.6, 2.7), (1, 1.51, 2.76, 4.1, 5.4), (1, 1.7, 2.4)


def wave(seconds, rate):
    return np.sin(TAU * rate * clock(seconds))


def roll(pitch, knocks):
    tread = mix(*((n * 2 / knocks, struck(.1, pitch * random.uniform(.9, 1.1), WOOD)) for n in range(knocks)))
    return noise(2, 50, 380) * (1 + .3 * wave(2, 4)) + .1 * noise(2, 600, 2400) + .3 * fold(tread, 2)


def drift():
    squeal = tone(720 + 22 * wave(2, 7) + 30 * wave(2, 1.5), (1, .35, .1))
    return squeal * (.2 + .2 * noise(2, 4, 40)) + .7 * noise(2, 250, 2200)


def engine(pitch, chug, brightness):
    """Whole numbers of hertz close the loop."""
    body = tone(pitch * (1 + .03 * wave(2, 2)), [brightness ** n for n in range(14)])
    return (body + noise(2, 150, 1200)) * (1 + .55 * wave(2, chug))


def boing(seconds, start, end):
    return tone(curve(seconds, start, end) * (1 + .14 * wave(seconds, 17)), (1, .4, .15)) * decay(seconds)


def wind_up():
    ratchet = [(.8 * (n / 14) ** .7, struck(.05, 500 + 40 * n, WOOD)) for n in range(14)]
    return mix(*ratchet, .4 * tone(curve(.85, 90, 150, 330), (1, .5, .3)) * swell(.85))


def smash(pitch, modes, ring, pieces, low, high):
    debris = scatter(pieces, .42, lambda: struck(ring / 2, pitch * random.uniform(1.1, 2.4), modes))
    return room(mix(thump(.22, 190, 65), .9 * struck(ring, pitch, modes), 1.2 * burst(.14, low, high), .3 * debris), .3)


def crunch(low, high, weight):
    grains = scatter(26, .36, lambda: burst(.06, low, high))
    return mix(weight * thump(.2, 160, 65), burst(.45, low / 2, high / 2), .7 * grains)


def splash():
    drops = scatter(22, .7, lambda: tone(curve(.08, 1, 2) * random.uniform(350, 1000)) * decay(.08))
    return mix(.6 * thump(.2, 240, 80), 1.3 * burst(.9, 350, 4000), .4 * drops)


def explosion():
    blast = mix(1.4 * thump(.8, 150, 42), 2.5 * burst(1.4, 40, 500), burst(.35, 400, 2800))
    return room(mix(np.tanh(blast), .3 * scatter(18, .9, lambda: burst(.06, 400, 2200))), .7)


def honk(seconds):
    reeds = sum(tone(curve(seconds, pitch * .96, pitch, pitch), (1, .8, .6, .3, .15)) for pitch in (349, 440))
    return reeds * np.minimum(6 * swell(seconds), 1)


def sparkle(seconds):
    return .2 * scatter(12, seconds, lambda: chime(0, random.choice((91, 93, 96, 98, 100)), ring=.25))


def pop():
    return tone(curve(.1, 300, 1200)) * decay(.1)


def deflate():
    sag = tone(curve(1, 390, 300, 190, 90) * (1 + .05 * wave(1, 8)), (1, .5, .3, .1)) * swell(1)
    return mix(thump(.3, 200, 55), .4 * burst(1, 900, 3500), (.05, .35 * sag))


MATERIALS = {
    "Wood": lambda k: smash(260 * k, WOOD, .18, 9, 500, 3200),
    "Stone": lambda k: smash(170 * k, STONE, .1, 20, 150, 2200),
    "Metal": lambda k: smash(310 * k, METAL, .8, 4, 800, 3500),
    "Glass": lambda k: smash(1400 * k, GLASS, .4, 16, 2000, 6000),
    "Pottery": lambda k: smash(680 * k, STONE, .16, 14, 900, 4000),
    "Plant": lambda k: mix(crunch(800 * k, 3400 * k, .5), .4 * pop()),
    "Snow": lambda k: crunch(300 * k, 1500 * k, .6),
    "Hay": lambda k: crunch(1400 * k, 4400 * k, .7),
}
TWO_VARIANTS = ("Wood", "Metal", "Plant", "Snow")

# Name: (use, recipe).
LOOPS = {
    "Tire/Roll": ("rolling on the road", lambda: roll(110, 16)),
    "Tire/RollOnRamp": ("rolling over planks", lambda: roll(230, 28)),
    "Tire/Drift": ("drifting", drift),
    "Tire/Wind": ("wind at speed", lambda: noise(4, 150, 800) + noise(4, 700, 2000) * (.35 + .2 * wave(4, .5))),
    "Riders/EngineSmall": ("buzzing scooter", lambda: engine(124, 31, .74)),
    "Riders/EngineMedium": ("puttering bike", lambda: engine(84, 21, .72)),
    "Riders/EngineLarge": ("chugging heavy vehicle", lambda: engine(55, 11, .76)),
    "UI/CoinCount": ("counting coins, six ticks", lambda: fold(chime(.07, *(84, 88) * 3, ring=.11), .42)),
}

SHOTS = {
    "Tire/LandSoft": ("soft landing", lambda: mix(thump(.22, 170, 85), .3 * burst(.12, 200, 1200))),
    "Tire/LandHard": ("hard landing", lambda: mix(thump(.4, 190, 55), burst(.25, 120, 1600), .35 * boing(.45, 130, 190))),
    "Tire/WindUp": ("before the launch", wind_up),
    "Tire/Launch": ("launch", lambda: mix(thump(.3, 240, 60), .6 * boing(.7, 170, 520), 1.3 * whoosh(.8, 500, 1900, 900))),
    "Tire/Death": ("out of energy", deflate),
    "Tire/Revive": ("revive", lambda: room(mix(whoosh(.6, 300, 1800), (.1, chime(.07, 60, 67, 72, 76, 79, 84)), (.5, sparkle(.5))))),
    "Tire/LowEnergy": ("low-energy warning", lambda: chime(.16, 74, 70, ring=.35)),
    **{f"Hits/{name}{n}": (f"{name.lower()} is smashed", lambda recipe=recipe, k=k: recipe(k))
       for name, recipe in MATERIALS.items() for n, k in ((1, 1), (2, 1.19))
       if n == 1 or name in TWO_VARIANTS},
    "Hits/WallBump": ("bouncing off a wall", lambda: mix(thump(.25, 220, 80), .5 * boing(.3, 190, 150), .4 * burst(.08, 300, 1800))),
    "Hits/BushRustle": ("through a bush", lambda: crunch(1600, 5000, 0)),
    "Hits/Splash": ("into water", splash),
    "Hits/Explosion": ("explosion", explosion),
    "Hits/Rumble": ("rock slide, collapse", lambda: mix(noise(2, 40, 220) * swell(2), .3 * scatter(20, 1.7, lambda: thump(.2, 180, 70)))),
    "Riders/Hit": ("a rider is knocked off", lambda: mix(smash(380, METAL, .4, 6, 400, 3000), (.05, .7 * boing(.7, 260, 720)))),
    "Riders/Horn": ("beep-beep", lambda: mix(honk(.14), (.18, honk(.3)))),
    "Rewards/Coin": ("coin picked up", lambda: mix(.7 * chime(0, 83, ring=.12), (.06, chime(0, 90, ring=.4)))),
    "Rewards/Shield": ("shield picked up or used", lambda: room(mix(boing(.4, 220, 660), (.1, chime(.03, 74, 81, 86, ring=.8))))),
    "Rewards/UpgradeLife": ("an upgrade is bought", lambda: room(mix(pop(), chime(.07, 72, 76, 79, 84)))),
    "Rewards/GiftOpen": ("a gift opens", lambda: room(mix(1.5 * pop(), (.08, chime(.05, 77, 81, 84, 89)), (.2, sparkle(.6))))),
    "Rewards/Confetti": ("confetti cannon", lambda: mix(thump(.12, 520, 140), burst(.1, 600, 4000), .3 * crunch(2500, 6000, 0), sparkle(.7))),
    "UI/Click": ("button", lambda: mix(thump(.08, 900, 520), .2 * burst(.015, 1500, 4000))),
    "UI/Deny": ("refused click", lambda: mix(thump(.16, 290, 233), (.11, thump(.26, 230, 175)))),
    "UI/PanelOpen": ("a panel slides in", lambda: whoosh(.26, 400, 1700)),
    "UI/Pop": ("a label or bubble appears", pop),
    "UI/CoinTick": ("one coin reaches a counter", lambda: chime(0, 88, ring=.1)),
    "UI/MultiplierTick": ("the arrow enters a cell", lambda: struck(.06, 880, WOOD)),
}
