"""Every sound effect. The tunes are all in C, so that any two may overlap."""

import random

from .instruments import bell, clink, marimba, run, rustle, snap, wood
from .synth import in_room, mastered, mix, partial


def button_tap():
    return mastered(mix((0, 1, partial(660, 0.014, 0.002)), (0, 0.25, wood(990, 0.007))), -14)


def card_flip():
    return mastered(mix((0, 0.5, rustle(0.08, 1200, 3800, 0.7)), (0.07, 1, snap())), -11)


def card_slide():
    return mastered(mix((0, 1, rustle(0.2, 3000, 1300, 0.3)), (0.14, 0.45, snap())), -12)


def dealing_cards():
    chance = random.Random(1)

    def card(seed):
        slide = rustle(0.08, chance.uniform(2400, 3400), 1500, 0.4, seed)
        return mix((0, 0.6, slide), (0.05, 1, snap(seed)))

    return mastered(
        mix(
            *(
                (i * 0.09 + chance.uniform(0, 0.012), chance.uniform(0.7, 1), card(i))
                for i in range(12)
            )
        ),
        -11,
    )


def piece_move():
    slide = rustle(0.16, 900, 1700, 0.6)
    return mastered(
        mix(
            (0, 0.9, slide),
            (0.13, 0.5, wood(620, 0.012)),
            (0.13, 0.35, clink(2100)),
            (0.2, 0.18, clink(2350)),
        ),
        -12,
    )


def knock():
    def rap(frequency):
        return mix((0, 1, wood(frequency, 0.024)), (0, 0.7, partial(105, 0.03, 0.002)))

    return mastered(in_room(mix((0, 0.85, rap(215)), (0.17, 1, rap(200))), 0.1), -5, 0.45)


def won():
    return mastered(
        in_room(
            mix(
                (0, 0.8, run(bell, "G4 C5 E5 G5", 0.11, 0.14)),
                (0.5, 0.6, run(bell, "E5 G5 C6", 0.012, 0.3)),
                (0.5, 0.5, run(marimba, "C4 G4", 0, 0.28)),
            )
        ),
        -7,
        1.9,
    )


def lost():
    return mastered(
        in_room(
            mix(
                (0, 1, run(marimba, "G4 F4 Eb4", 0.2, 0.13)),
                (0.62, 0.75, run(marimba, "G3 C4", 0.015, 0.24)),
            )
        ),
        -11,
        1.6,
    )


def best_hand():
    return mastered(
        in_room(
            mix(
                (0, 0.8, run(bell, "C6 G5", 0.09, 0.1)),
                (0.2, 0.7, run(bell, "C6 E6", 0.02, 0.22)),
                (0.2, 0.6, marimba("C5", 0.2)),
            )
        ),
        -8,
        1.2,
    )


def chime():
    return mastered(in_room(run(bell, "E5 A5 D6", 0.08, 0.16)), -10, 1)


def level_up():
    return mastered(
        in_room(
            mix(
                (0, 0.6, run(bell, "C5 D5 E5 G5 A5 C6 D6 E6 G6", 0.055, 0.12)),
                (0, 0.5, rustle(0.7, 1500, 6000, 0.7)),
                (0.54, 0.55, run(bell, "C6 G6 C7", 0.03, 0.3)),
                (0.54, 0.5, run(marimba, "C4 E5", 0, 0.28)),
            ),
            0.3,
        ),
        -7,
        1.9,
    )


def coin_shower():
    chance = random.Random(2)
    starts = [0] + [1.2 * chance.random() ** 1.4 for _ in range(44)]
    return mastered(
        in_room(
            mix(
                *(
                    (
                        start,
                        chance.uniform(0.4, 1) * (1 - start / 1.7),
                        clink(chance.uniform(2000, 3400)),
                    )
                    for start in starts
                )
            )
        ),
        -10,
        1.55,
    )


def slot_alert():
    return mastered(in_room(run(bell, "G5 C6 G5 C6 G5 C6 E6", 0.075, 0.1)), -10, 1.05)


def slot_present():
    return mastered(
        in_room(
            mix(
                (0, 1.4, rustle(0.32, 500, 2600, 0.75)),
                (0.18, 0.6, run(marimba, "C5 E5 G5", 0.07, 0.1)),
                (0.39, 0.4, bell("C6", 0.14)),
            )
        ),
        -11,
        1.05,
    )


def slot_spin():
    """The lever, then a ratchet that outlasts any spin: the game stops it when the reels stop."""
    ticks = [wood(frequency, 0.006) for frequency in (880, 760, 820)]
    ratchet = [(0.14 + i * 0.062, 0.3 if i % 3 else 0.42, ticks[i % 3]) for i in range(94)]
    return mastered(mix((0, 0.6, wood(260, 0.02)), (0.07, 0.45, wood(390, 0.016)), *ratchet), -11)


def reel_stop():
    return mastered(mix((0, 1, wood(330, 0.016)), (0.01, 0.5, marimba("G5", 0.05))), -11)


RECIPES = {
    "ButtonTap": button_tap,
    "CardFlip": card_flip,
    "CardSlide": card_slide,
    "CoinShower": coin_shower,
    "DealingCards": dealing_cards,
    "DominoAlert": slot_alert,
    "Lost": lost,
    "PieceMove": piece_move,
    "SlotLand": reel_stop,
    "SlotPresent": slot_present,
    "SlotSpinningTriggerOnSpinTap": slot_spin,
    "SndGin": chime,
    "SndKnock": knock,
    "SndPlayerPass": best_hand,
    "Won": won,
    "magic_flourish_05": level_up,
}
