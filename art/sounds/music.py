"""Plays the scores in scores/ on the General MIDI sound font."""
import subprocess
import tempfile
from functools import partial
from pathlib import Path

import numpy as np
from synth import RATE, fold, frames

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
BEATS_PER_LOOP = 24 * 4


def perform(score):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = f"{folder}/score.mid", f"{folder}/score.raw"
        subprocess.run(["abc2midi", SCORES / f"{score}.abc", "-silent", "-o", midi], check=True)
        subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-O", "float", "-T", "raw", "-F", raw, SOUND_FONT, midi],
                       check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def loop(score):
    tempo = int((SCORES / f"{score}.abc").read_text().partition("Q:1/4=")[2].split()[0])
    return fold(perform(score), BEATS_PER_LOOP * 60 / tempo)


def sting(score, seconds):
    samples = perform(score)[:frames(seconds)]
    samples[-frames(.4):] *= np.linspace(1, 0, frames(.4))[:, None]
    return samples


def jingle(score, seconds):
    return sting(score, seconds).mean(axis=1)


LOOPS = {f"Music/{name}": ("level music", partial(loop, name)) for name in ("Forest", "Desert", "WinterForest")}

SHOTS = {
    "Music/Intro": ("peace, a theft at 2.5 s, anger at 4.5 s", partial(sting, "Intro", 7.2)),
    "Rewards/Checkpoint": ("checkpoint", partial(jingle, "Checkpoint", 1.6)),
    "Rewards/Finish": ("finish fanfare", partial(jingle, "Finish", 3.6)),
    "Rewards/NewRecord": ("best distance beaten", partial(jingle, "NewRecord", 2.6)),
    "Rewards/AllRiders": ("all-riders bonus", partial(jingle, "AllRiders", 2.3)),
}
