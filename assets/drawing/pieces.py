"""The markers of the table, and the particles."""

import math

from . import motifs
from .money import pot
from .palette import CREAM, GOLD_LIP, INK, PARCHMENT, WHITE, darker, lit
from .props import knocking_fist, pointing_hand, skull
from .shapes import SPARK, chip, coin, crown, glow, star, token
from .svg import box, circle, ellipse, path, picture, place, ring, text, vertical

FLIP_FRAMES = 8


def square(side, shape):
    """A shape of 100 units that fills a square picture, but for a little room for its lip."""
    return picture(side, side, place(shape, scale=side / 110))


def dealer_button():
    return (
        circle(0, 6, 50, darker(PARCHMENT, 0.3))
        + circle(0, 0, 50, lit(CREAM))
        + ring(0, 0, 41, GOLD_LIP, 3)
        + text("D", 1, 20, 56, INK)
    )


def table_ring():
    return "".join(
        ellipse(
            0, 0, 560 + gap, 250 + gap, "none", stroke=CREAM, stroke_width=width, opacity=opacity
        )
        for gap, width, opacity in ((0, 3, 0.11), (16, 2, 0.06))
    )


def turning_coin(frame):
    """Half a turn in all: the coin's two sides are alike."""
    angle = math.pi * frame / FLIP_FRAMES
    width, edge = max(abs(math.cos(angle)), 0.02), 5 * math.sin(angle)
    side = math.copysign(edge, math.cos(angle))
    return (
        ellipse(-side, 0, 50 * width, 50, GOLD_LIP)
        + box(0, 0, 2 * edge, 100, GOLD_LIP)
        + place(coin(), side, 0, (width, 1))
    )


def particles():
    return {
        "Spark": glow(0, 0, 40, WHITE, 0.7) + path(SPARK, WHITE),
        "Star": place(star(), y=2),
        "Coin": place(coin(), y=-3),
        "Chip": place(chip(), y=-3),
        "Confetti": path(
            "M-22-44Q4-50 26-40Q12 0 22 44Q-4 50-26 40Q-12 0-22-44Z",
            vertical(WHITE, "#D8D8D8", WHITE),
        ),
        "Snow": glow(0, 0, 54, WHITE, 0.6) + circle(0, 0, 20, WHITE, opacity=0.9),
        "Snowflake": motifs.snowflake(WHITE),
        "Leaf": motifs.maple_leaf(),
        "Petal": path(motifs.PETAL, vertical("#FFE3EC", "#F28DB2")),
        "Firefly": glow(0, 0, 54, "#E6FF7A") + circle(0, 0, 9, "#FBFFC2"),
        "Ember": glow(0, 0, 54, "#FF8A3C") + circle(0, 0, 9, "#FFE9A8"),
        "Bubble": motifs.bubble(),
    }


def pictures():
    yield "Ui/Hand", square(180, pointing_hand())
    yield "Table/Token", square(96, place(token(), y=-3))
    yield "Table/Dealer", square(96, place(dealer_button(), y=-3))
    yield "Table/Skull", square(160, skull())
    yield "Table/Knock", square(200, knocking_fist())
    yield "Table/Crown", square(160, crown())
    yield "Table/Pot", square(200, place(pot(), 0, 1, 0.96))
    yield "Table/Ring", picture(1160, 540, table_ring())
    for name, shape in particles().items():
        yield f"Particles/{name}", square(64, shape)
    for frame in range(FLIP_FRAMES):
        yield f"Flip/Coin{frame + 1}", square(128, place(turning_coin(frame), y=-3))
