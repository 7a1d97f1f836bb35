"""The views of the seasons behind the menus, framed as `scenery` describes."""

import math

from .landscape import (BOTTOM, LEFT, RIGHT, SHORE, TOP, band, cabin, clouds, hill, lake, moon,
                        mountains, pine, pines, rolling, scattered, stars, tree)
from .motifs import maple_leaf
from .palette import faded
from .shapes import glow
from .svg import circle, ellipse, mirrored, vertical


def blossom(chance):
    view = mountains(
        chance, ((330, 420), (-420, 250)), SHORE, "#5A4A86", "#A9719A", "#D9BBD6"
    ) + hill(rolling(135, 24, 1), "#54406F", "#46345F", base=SHORE)
    pinks = ("#8E4174", "#C9679A", "#F2A3C3")
    return (
        band(TOP, SHORE, "#211A44", (0.55, "#5D3F7E"), (1, "#E58FA0"))
        + stars(chance, -200, 60)
        + moon(-260, -170, 58, "#FBE3DC")
        + clouds(chance, -160, 60, "#FFC4D2")
        + view
        + lake(chance, SHORE, view, "#1E1738", "#8A5A8E", "#FFC4D2")
        + mirrored(ellipse(-900, 560, 520, 130, "#19122C"))
        + tree(chance, -850, 480, 250, "#24162C", pinks, 9)
        + tree(chance, 860, 480, 235, "#24162C", pinks, -11)
    )


def autumn(chance):
    far, near = rolling(150, 34, 0.4), rolling(290, 40, 3)
    copse = pines(chance, far, 96, "#6A3028", 230)
    return (
        band(TOP, 160, "#2A1626", (0.5, "#7A3530"), (1, "#EE9A45"))
        + glow(0, 30, 520, "#FFC266", 0.7)
        + circle(0, 30, 84, "#FFD68A")
        + clouds(chance, -220, 20, "#FFB877")
        + hill(rolling(70, 42, 5), "#A5553A", "#C9743F")
        + copse
        + hill(far, "#74362A", "#8A4429")
        + hill(near, "#4F2420", "#2E1518")
        + hill(rolling(440, 26, 5.4), "#2A1316", "#1A0C10")
        + tree(chance, -840, 500, 255, "#22100F", ("#7E2A1E", "#C24E24", "#EE8A2A"), 7)
        + tree(chance, 850, 500, 245, "#22100F", ("#8A3E16", "#CC7420", "#F2B544"), -8)
        + scattered(chance, maple_leaf("#B8501F"), 22, 380, BOTTOM, (0.2, 0.36), 180)
    )


def aurora(colour, level, phase):
    curtain = vertical(faded(colour, 0), (0.82, faded(colour, 0.1)), (1, faded(colour, 0)))
    return "".join(
        ellipse(x, level + 70 * math.sin(x / 260 + phase), 34, 150 + 34 * math.sin(x / 47), curtain)
        for x in range(LEFT, RIGHT + 1, 12)
    )


def winter(chance):
    far, near = rolling(215, 20, 2), rolling(350, 34, 4.4)
    return (
        band(TOP, 240, "#08142C", "#14345C", "#3C6E9A")
        + stars(chance, -40)
        + aurora("#8A7AE8", -370, 2.2)
        + aurora("#4FE8B4", -270, 0.3)
        + mountains(
            chance,
            ((-720, 380), (760, 400), (-230, 270), (300, 310)),
            250,
            "#2C4E7E",
            "#40699A",
            "#A9C6E6",
        )
        + pines(chance, far, 100, "#16304F", 120)
        + hill(far, "#6C93BF", "#35588A")
        + cabin(470, near(470) + 6, "#2A2230", "#C9DCF0", 1.2)
        + hill(near, "#4F77A8", "#14284A")
        + mirrored(pine(-900, 610, 650, "#0A1830", 9), pine(-760, 600, 420, "#0A1830", 8))
    )
