"""The maker's other games: for each an icon, a label with its name, and a view of play."""

import random

from .landscape import BOTTOM, TOP, band, blades, clouds, hill, lake, moon, pines, rolling, stars
from .palette import (CREAM, EMBER, GOLD, GOLD_LIGHT, INK, MOSS, NIGHT, PLUM, SKY, WHITE, WOOD,
                      darker, faded, lighter, lit)
from .shapes import glow, star
from .svg import (box, circle, ellipse, horizontal, line, mirrored, path, picture, place, radial,
                  soft, text)
from .themes import logo


def tadpole(colour="#8FD45A"):
    return (
        path("M-8 22C-34 44-44 22-52-6C-36 10-30 4-18-6Z", darker(colour, 0.15))
        + circle(10, 0, 36, lit(colour))
        + circle(-3, -9, 10, WHITE)
        + circle(-1, -8, 5.5, INK)
        + line("M18-8Q25-15 32-8", INK, 3.5)
        + line("M0 13Q13 25 27 11", INK, 3.5)
        + circle(35, 4, 5, EMBER, opacity=0.35)
    )


def lily_pad():
    return path("M0 0L46-18A50 50 0 1 0 49 8Z", lit(MOSS)) + line(
        "M0 0L-34-22M0 0L-36 18M0 0L4 40M0 0L2-40", darker(MOSS, 0.15), 2
    )


def pond(chance):
    pads = "".join(
        place(lily_pad(), x, y, size, chance.uniform(0, 360))
        for x, y, size in (
            (-760, -320, 3.6),
            (-700, 330, 4.2),
            (740, 300, 3.8),
            (640, -360, 3),
            (-130, -400, 2.2),
            (200, 430, 2.4),
        )
    )
    trail = line("M-300 100Q-20 200 120-20T700-40", CREAM, 16, stroke_dasharray="0.1 52")
    return (
        band(TOP, BOTTOM, "#3FB4C4", "#14688A")
        + pads
        + trail
        + place(tadpole(), -380, 40, 4)
        + "".join(place(star(), x, y, 1.4) for x, y in ((120, -20), (400, -130), (700, -40)))
    )


def letter_tile(letter, colour=CREAM):
    return (
        box(0, 6, 88, 88, darker(colour, 0.3), 14)
        + box(0, -2, 88, 88, lit(colour), 14)
        + text(letter, 0, 20, 62, INK)
    )


def crossword(chance):
    tiles = {(column - 2, 0): letter for column, letter in enumerate("HERON")}
    tiles |= {(-1, row - 1): letter for row, letter in enumerate("FEN")}
    tiles |= {(1, row - 1): letter for row, letter in enumerate("BOG")}
    return (
        band(TOP, BOTTOM, "#4A3478", "#C9709A")
        + clouds(chance, -400, 200, WHITE)
        + hill(rolling(330, 30, 1), "#3A2860", "#241840")
        + blades(chance, range(-960, 960, 30), 380, "#1A1030", 10)
        + "".join(
            place(letter_tile(letter, CREAM if row else GOLD), column * 250, row * 255 - 20, 2.6)
            for (column, row), letter in tiles.items()
        )
    )


def lighthouse():
    return (
        mirrored(path("M0-30L54-44V-16Z", horizontal(GOLD_LIGHT, faded(GOLD_LIGHT, 0))))
        + path("M-10-20H10L17 44H-17Z", lit(CREAM))
        + path("M-11.5-7H11.5L13 6H-13ZM-14.3 19H14.3L15.7 32H-15.7Z", EMBER)
        + box(0, -29, 14, 15, GOLD_LIGHT)
        + box(0, -20, 28, 4, INK, 2)
        + soft("M-11-37L0-47L11-37Z", EMBER, 2)
        + path("M-36 52Q-26 38-10 42Q20 36 36 52Z", "#2A3140")
    )


def night_sea(chance):
    boat = path("M-40 20H44L30 38H-28Z", WOOD) + path("M2-50V14H38ZM-4-34V14H-32Z", CREAM)
    return (
        band(TOP, 200, NIGHT, "#2F5590")
        + stars(chance, 60)
        + moon(560, -280, 80, CREAM)
        + lake(chance, 200, "", NIGHT, "#2B6490", GOLD)
        + glow(-380, -200, 420, GOLD, 0.6)
        + place(lighthouse(), -380, 0, 7)
        + place(boat, 260, 260, 2.6)
        + place(boat, 660, 190, 1.5)
    )


def marble(colour=SKY):
    return (
        circle(
            0,
            0,
            44,
            radial(lighter(colour, 0.5), colour, darker(colour, 0.45), cx=0.36, cy=0.3, r=0.8),
        )
        + path("M-38 20C-10 30 0-30 38-20C10-12 6 44-38 20Z", WHITE, opacity=0.4)
        + ellipse(-16, -22, 9, 6, WHITE, opacity=0.85)
    )


def marble_board(chance):
    colours = (SKY, EMBER, GOLD, PLUM, MOSS)
    marbles = "".join(
        circle(column * 190, row * 190 + 8, 84, darker(WOOD, 0.5))
        + place(marble(chance.choice(colours)), column * 190, row * 190, 1.75)
        for column in range(-3, 4)
        for row in (-1.5, -0.5, 0.5, 1.5)
    )
    return (
        band(TOP, BOTTOM, "#6FB46A", "#1F5A3C")
        + pines(chance, rolling(200, 30, 2), 420, "#1F5A3C")
        + box(0, 0, 1420, 850, lit(WOOD), 70, stroke=darker(WOOD), stroke_width=14)
        + marbles
    )


GAMES = {
    "Pollwink": ("#1F8FAE", tadpole(), pond),
    "Quillfen": (PLUM, place(letter_tile("Q", GOLD), scale=0.9, turn=-8), crossword),
    "Skerrylight": ("#23467C", lighthouse(), night_sea),
    "Mossmarble": ("#2F8A5F", marble(EMBER), marble_board),
}


def pictures():
    for name, (colour, mascot, view) in GAMES.items():
        tile = box(0, 0, 234, 234, lit(colour), 54, stroke=CREAM, stroke_width=6)
        yield f"Promo/{name}/Icon", picture(240, 240, tile, place(mascot, scale=1.8))
        yield f"Promo/{name}/Label", picture(400, 100, logo(name))
        yield f"Promo/{name}/Screen", picture(
            960,
            540,
            place(view(random.Random(name)), scale=0.5),
            data_opaque="",
            data_scales="50 100 200",
        )
