"""Stereo beds of wind with creatures placed between the ears."""
import numpy as np
from synth import TAU, chime, clock, curve, fold, mix, noise, random, room, swell, tone

LENGTH = 16


def gusts(low, high):
    def channel():
        return noise(LENGTH, low, high) * (.7 + .3 * np.sin(TAU * (2 * clock(LENGTH) / LENGTH + random.rand())))
    return np.stack([channel(), channel()], axis=1)


def calls(count, call):
    bed = 0
    for n in range(count):
        samples = room(mix(((n + random.rand()) * LENGTH / count, call())), .9, .5)
        pan = random.uniform(.15, .85)
        bed = bed + np.outer(fold(samples, LENGTH), (1 - pan, pan)) * random.uniform(.4, 1)
    return bed


def bird():
    shape = random.uniform(2000, 3600, 3)
    return mix(*((n * .13, tone(curve(.09, *shape) * .97 ** n) * swell(.09)) for n in range(random.randint(2, 6))))


def cricket():
    return noise(1.2, 3400, 3900) * swell(1.2) * np.sin(TAU * 11 * clock(1.2)) ** 4


def glide(seconds, *pitches):
    return tone(curve(seconds, *pitches), (1, .15)) * swell(seconds)


def icicles():
    return chime(.17, *random.choice((86, 88, 91, 93, 98), 3), ring=1)


LOOPS = {
    "Ambience/Forest": ("leaves and birds", lambda: .5 * gusts(120, 700) + .12 * gusts(1200, 4000) + .7 * calls(12, bird)),
    "Ambience/Desert": ("dry wind, insects, a hawk", lambda: gusts(90, 600) + .1 * gusts(1500, 3500) + .6 * calls(5, cricket)
                        + .2 * calls(1, lambda: glide(.9, 1700, 2200, 1900, 1500))),
    "Ambience/WinterForest": ("cold wind and icicles", lambda: gusts(150, 900) + .2 * calls(4, icicles)
                              + .2 * calls(3, lambda: glide(4, 420, 600, 540, 400))),
}
