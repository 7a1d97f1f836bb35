"""A sound is a list of samples between -1 and 1. Times are in seconds and pitches in hertz."""

import math
import random
from itertools import accumulate

RATE = 44100
# A decay is over, for the ear, after this many time constants (about -52 dB).
DECAY_SPAN = 6


def frames(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a note such as "C5" or "Eb4"."""
    semitones = "C D EF G A B".index(note[0]) - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitones - 57) / 12)


def partial(frequency, decay, attack=0.001):
    """A struck sine wave that dies away with the time constant `decay`."""
    step, rise, fall = math.tau * frequency / RATE, attack * RATE, decay * RATE
    return [
        math.sin(step * i) * min(1, i / rise) * math.exp(-i / fall)
        for i in range(frames(decay * DECAY_SPAN))
    ]


def noise(seconds, seed):
    chance = random.Random(seed)
    return [chance.uniform(-1, 1) for _ in range(frames(seconds))]


def band_pass(sound, start, end, width=1.0):
    """A state-variable filter whose centre glides from `start` to `end` (below 7 kHz)."""
    low = band = 0
    result = []
    for i, sample in enumerate(sound):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / len(sound)) / RATE)
        low += tuning * band
        band += tuning * (sample - low - width * band)
        result.append(band)
    return result


def low_pass(sound, cutoff):
    share = 1 - math.exp(-math.tau * cutoff / RATE)
    return list(accumulate(sound, lambda level, sample: level + share * (sample - level)))


def swell(sound, crest):
    """Rises from silence to its loudest at `crest` (a share of its length), then falls back."""

    def level(at):
        return (
            math.sin(math.pi / 2 * at / crest) ** 2 if at < crest else ((1 - at) / (1 - crest)) ** 2
        )

    return [sample * level(i / len(sound)) for i, sample in enumerate(sound)]


def mix(*parts):
    """Adds up parts given as (start, gain, sound)."""
    result = [0.0] * max(frames(start) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        for i, sample in enumerate(sound, frames(start)):
            result[i] += gain * sample
    return result


def in_room(sound, wetness=0.2):
    """Adds a few dull reflections, which take the dryness off a synthetic sound."""
    dull = low_pass(sound, 3000)
    delays = (0.023, 0.041, 0.067, 0.097, 0.139, 0.191)
    return mix(
        (0, 1, sound), *((delay, wetness * (-0.72) ** i, dull) for i, delay in enumerate(delays))
    )


def mastered(sound, peak_db, seconds=None):
    """Cut to `seconds`, faded out so that it ends without a click, and brought to its peak."""
    sound = sound[: frames(seconds)] if seconds else sound
    gain, fade = 10 ** (peak_db / 20) / max(map(abs, sound)), len(sound) * 0.15
    return [sample * gain * min(1, (len(sound) - 1 - i) / fade) for i, sample in enumerate(sound)]
