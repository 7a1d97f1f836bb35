"""Paper, wood, metal and bells, each made from the modes in which the real thing rings."""

from functools import cache

from .synth import band_pass, low_pass, mix, noise, partial, pitch, swell


def struck(frequency, decay, modes, attack=0.001):
    """`modes` holds (frequency ratio, gain, decay ratio) for each way in which the body rings."""
    return mix(
        *(
            (0, gain, partial(frequency * ratio, decay * length, attack))
            for ratio, gain, length in modes
        )
    )


def rustle(seconds, start, end, crest, seed=0):
    """Card sliding over card."""
    return swell(low_pass(band_pass(noise(seconds, seed), start, end), 5000), crest)


def snap(seed=0):
    """The edge of a card landing on felt."""
    return mix((0, 1, rustle(0.03, 2600, 1400, 0.08, seed)), (0, 0.22, partial(190, 0.011)))


def wood(frequency, decay):
    modes = ((1, 1, 1), (1.58, 0.7, 0.8), (2.41, 0.55, 0.55), (3.9, 0.35, 0.35), (6.1, 0.16, 0.2))
    return mix(
        (0, 1, struck(frequency, decay, modes, 0.0006)), (0, 0.9, rustle(0.012, 1800, 900, 0.1))
    )


def clink(frequency):
    """One coin against another."""
    return struck(
        frequency, 0.05, ((1, 1, 1), (1.51, 0.6, 0.7), (2.32, 0.3, 0.5), (2.9, 0.12, 0.3)), 0.0004
    )


@cache
def bell(note, decay=0.22):
    modes = ((1, 1, 1), (1.003, 0.3, 1), (2, 0.25, 0.6), (2.76, 0.16, 0.35), (5.4, 0.04, 0.15))
    return struck(pitch(note), decay, modes, 0.002)


@cache
def marimba(note, decay=0.16):
    return struck(
        pitch(note), decay, ((1, 1, 1), (2, 0.12, 0.6), (4, 0.2, 0.25), (9.2, 0.03, 0.1)), 0.003
    )


def run(instrument, notes, gap, decay):
    """Notes one after another; a gap of 0 makes a chord."""
    return mix(*((i * gap, 1, instrument(note, decay)) for i, note in enumerate(notes.split())))
