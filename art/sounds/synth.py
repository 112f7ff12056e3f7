"""Building blocks. A signal is an array of samples; times are in seconds, pitches in hertz."""
import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi
random = np.random.RandomState()  # Seeded per sound by the exporter.


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def curve(seconds, *points):
    """Straight lines through evenly spaced points."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(points)), points)


def hertz(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def tone(pitches, partials=(1,)):
    phase = TAU * np.cumsum(pitches) / RATE
    return sum(level * np.sin(phase * n) for n, level in enumerate(partials, 1))


def decay(seconds):
    t = clock(seconds)
    return np.minimum(t / .002, 1) * np.exp(-5 * t / seconds) * (1 - t / seconds)


def swell(seconds):
    return np.sin(np.pi * clock(seconds) / seconds) ** 2


def noise(seconds, low, high):
    """Band-limited noise that repeats without a seam."""
    count = frames(seconds)
    f = np.fft.rfftfreq(count, 1 / RATE) + 1e-6
    band = 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6))
    samples = np.fft.irfft(np.fft.rfft(random.randn(count)) * band, count)
    return samples / samples.std() / 3


def mix(*layers):
    """Sums layers, each a signal or a (start time, signal) pair."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(frames(start) + len(samples) for start, samples in timed))
    for start, samples in timed:
        total[frames(start):frames(start) + len(samples)] += samples
    return total


def fold(samples, seconds):
    """Makes a loop by adding whatever rings past the end onto the start."""
    loop = np.zeros((frames(seconds),) + samples.shape[1:])
    for start in range(0, len(samples), len(loop)):
        part = samples[start:start + len(loop)]
        loop[:len(part)] += part
    return loop


def room(samples, seconds=.5, wet=.2):
    response = noise(seconds, 200, 5000) * decay(seconds)
    return mix(samples, wet * signal.fftconvolve(samples, response / np.linalg.norm(response)))


def thump(seconds, start, end):
    return tone(end + (start - end) * np.exp(-7 * clock(seconds) / seconds), (1, .35, .12)) * decay(seconds)


def burst(seconds, low, high):
    return noise(seconds, low, high) * decay(seconds)


def struck(seconds, pitch, ratios):
    """A body that rings in several modes; higher modes are softer and die sooner."""
    lengths = [seconds / (1 + .4 * n) for n in range(len(ratios))]
    return mix(*(np.sin(TAU * pitch * ratio * clock(length)) * decay(length) * .6 ** n
                 for n, (ratio, length) in enumerate(zip(ratios, lengths))))


def chime(step, *midi_notes, ring=.6):
    return mix(*((n * step, struck(ring, hertz(note), (1, 2, 3))) for n, note in enumerate(midi_notes)))


def scatter(count, seconds, grain):
    """Grains at random times, dying away: debris, drops, sparks."""
    starts = random.uniform(.03, 1, count)
    return mix(*((start * seconds, grain() * (1.1 - start)) for start in starts))


def whoosh(seconds, *pitches):
    rush = noise(seconds, 10, 260) * tone(curve(seconds, *pitches))
    return (rush + .25 * noise(seconds, 300, 2500)) * swell(seconds)
