"""Coins and chips by the stack and the heap, and what they are kept in."""

from .palette import (EMBER, GILT, GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_LIP, INK, NIGHT, PARCHMENT,
                      WHITE, WOOD, darker, lighter, lit)
from .shapes import STAR, chip, coin, glow
from .svg import box, circle, ellipse, horizontal, line, mirrored, path, place, ring, soft

THICKNESS = 13


def _edge(colour):
    sheen = horizontal(darker(colour, 0.3), (0.3, lighter(colour, 0.1)), darker(colour, 0.4))
    return path(f"M-50 0V{THICKNESS}A50 20 0 0 0 50 {THICKNESS}V0Z", sheen)


def lying_coin():
    milling = line(
        "M-50 7A50 20 0 0 0 50 7",
        GOLD_DARK,
        9,
        opacity=0.3,
        stroke_dasharray="2 6",
        style="stroke-linecap:butt",
    )
    return (
        _edge("#DE9A2A")
        + milling
        + ellipse(0, 0, 50, 20, GILT)
        + place(
            ring(0, 0, 38, GOLD_LIP, 4) + place(path(STAR, GOLD_LIP), scale=0.56), scale=(1, 0.4)
        )
    )


def lying_chip(colour=EMBER):
    inlays = mirrored(path("M20 18.3L35 14.3V27.3L20 31.3Z", PARCHMENT))
    return _edge(colour) + inlays + place(chip(colour), scale=(1, 0.4))


def stack(piece, count):
    """Lying pieces, the lowest at the origin, a little out of true."""
    return "".join(
        place(piece, (0, 2.5, -1.5, 1, -2.5)[i % 5], -i * THICKNESS) for i in range(count)
    )


def heap(piece, width):
    """A mound of face-on pieces that is `width` pieces wide and stands on y = 0."""
    return "".join(
        place(
            piece,
            (i - (count - 1) / 2) * 62,
            -(width - count) * 32 + (i * 7 + count * 5) % 13,
            (1, 0.8 + (i + count) % 3 * 0.1),
            (i * 53 + count * 31) % 70 - 35,
        )
        for count in range(1, width + 1)
        for i in range(count)
    )


def sack(colour, stamp, contents):
    body = "M-17-20C-44-4-54 22-44 40C-36 52 36 52 44 40C54 22 44-4 17-20Z"
    return (
        ellipse(0, -39, 28, 8, darker(colour, 0.45))
        + place(heap(contents, 3), 0, -36, 0.2)
        + path("M-29-39Q-14-30 0-33Q14-30 29-39L16-18H-16Z", lighter(colour, 0.12))
        + path(body, lit(colour))
        + line("M-12-14Q-24-4-28 6M12-14Q24-4 28 6", darker(colour, 0.2), 2)
        + line("M-18-20Q0-14 18-20M10-18L22-6M10-18L13-3", GOLD, 4)
        + place(stamp, 0, 20, 0.36)
    )


def chest(contents, colour=WOOD):
    lid = "M-44-4L-48-36Q-48-48-36-48H36Q48-48 48-36L44-4Z"
    return (
        path(lid, darker(colour, 0.45), stroke=GOLD_LIP, stroke_width=5)
        + glow(0, -12, 54, GOLD_LIGHT, 0.9)
        + place(heap(contents, 4), 0, -3, 0.3)
        + soft("M-46 4H46L42 44H-42Z", lit(colour))
        + line("M-45 19H45M-44 32H44", darker(colour, 0.3), 1.3)
        + mirrored(path("M-37 4H-28L-26 46H-34Z", GILT), circle(-31.5, 25, 1.5, GOLD_DARK))
        + box(0, 5, 100, 9, GILT, 3)
        + box(0, 44, 90, 6, GOLD_LIP, 3)
        + path("M-10 4H10V20Q0 32-10 20Z", GILT, stroke=GOLD_LIP)
        + place(keyhole(), 0, 15, 0.4)
    )


def pot():
    return (
        ellipse(0, -16, 42, 10, NIGHT)
        + place(heap(coin(), 4), 0, -15, 0.235)
        + mirrored(ring(-44, 4, 8, GOLD_LIP, 3.5), soft("M-30 36L-32 47H-22L-16 40Z", "#3D4A63"))
        + path("M-36-10C-58 24-34 45 0 45S58 24 36-10Z", lit("#56678A"))
        + line("M-34 6Q-37 22-25 31", WHITE, 3, opacity=0.25)
        + box(0, -10, 88, 11, lit("#7183A6"), 5.5)
        + place(path(STAR, GILT), 0, 20, 0.26)
    )


def keyhole():
    return circle(0, -6, 8, INK) + path("M-3-2H3L7 16H-7Z", INK)
