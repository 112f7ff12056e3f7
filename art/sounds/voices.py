"""Gibberish: harmonics shaped by vowel formants, along a melody that carries the emotion."""
from functools import partial

import numpy as np
from synth import TAU, clock, curve, mix, noise, random, swell, tone

A, E, I, O, U = (850, 1350), (560, 2100), (360, 2600), (520, 950), (370, 820)

# Name: (pitch of each syllable, syllable length, glide within a syllable, tremble, growl, vowels).
MOODS = {
    "TireHappy": ((300, 370, 330, 440), .13, 1.1, .01, 0, (A, I, U, E)),
    "TireExcited": ((380, 440, 400, 500, 600), .1, 1.2, .02, 0, (A, I, E)),
    "TireAngry": ((220, 250, 210, 175), .14, .85, .01, .6, (A, O, E)),
    "TireSad": ((320, 275, 225), .24, .87, .035, 0, (O, U)),
    "TireScared": ((450, 490, 470, 600), .11, 1.12, .07, 0, (I, E, A)),
    "RiderTaunt": ((220, 185, 247, 220, 185), .15, .97, .01, .2, (A, E)),
    "RiderLaugh": ((280, 265, 245, 225, 205, 190), .1, .86, .01, .2, (A,)),
    "RiderScared": ((290, 360, 450), .16, 1.25, .06, .15, (A, I, O)),
}
# A take's number seeds its vowels and its timing. The other moods have three takes.
CHOSEN_TAKES = {"TireScared": (2,), "RiderTaunt": (1,), "RiderLaugh": (2,), "RiderScared": (3,)}


def syllable(seconds, pitch, glide, tremble, growl, vowel):
    t = clock(seconds)
    pitches = pitch * curve(seconds, .94, 1.03, glide) * (1 + tremble * np.sin(TAU * 11 * t))
    opening = np.minimum(t / .04, 1)  # The mouth opens from a hum, which is heard as a consonant.
    formants = [shut + (target - shut) * opening for shut, target in zip((280, random.uniform(800, 2000)), vowel)]
    partials = [(.15 + sum(1 / (1 + ((pitches * n - f) / 150) ** 2) for f in formants)) / n ** .8 for n in range(1, 15)]
    voiced = tone(pitches, partials) * (1 + growl * np.sin(TAU * 47 * t))
    return (voiced + .04 * noise(seconds, 900, 3500)) * np.minimum(3 * swell(seconds), 1)


def phrase(melody, length, glide, tremble, growl, vowels):
    syllables, start = [], 0
    for n, pitch in enumerate(melody, 1):
        seconds = length * random.uniform(.8, 1.2) * (2 if n == len(melody) else 1)
        vowel = vowels[random.randint(len(vowels))]
        syllables.append((start, syllable(seconds, pitch * random.uniform(.93, 1.07), glide, tremble, growl, vowel)))
        start += seconds + .012
    return mix(*syllables)


SHOTS = {f"Voices/{name}{n}": ("speech bubble", partial(phrase, *mood))
         for name, mood in MOODS.items() for n in CHOSEN_TAKES.get(name, (1, 2, 3))}
