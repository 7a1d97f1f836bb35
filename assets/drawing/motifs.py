"""The emblems of the themes, also used in their scenery and particles. About 100 units across."""

from .palette import (CREAM, EMBER, GILT, GOLD, GOLD_LIGHT, GOLD_LIP, WHITE, darker, faded, lighter,
                      lit)
from .shapes import glow
from .svg import (around, box, circle, ellipse, line, mirrored, path, place, radial, ring, soft,
                  vertical)

PETAL = "M0 46C-34 18-34-28-12-46L0-34L12-46C34-28 34 18 0 46Z"
MAPLE_HALF = "M0-50L10-29L21-34L16-6L31-20L34-10L48-13L42 6L47 11L22 27L24 35L0 31Z"


def cherry_blossom():
    petal = place(path(PETAL, vertical("#FFE3EC", "#F28DB2")), 0, -26, (0.66, 0.54))
    stamen = line("M0 0V-16", "#C2477A", 1.6) + circle(0, -17, 2.6, GOLD_LIGHT)
    return around(petal, 5) + around(stamen, 10, 18) + circle(0, 0, 6, "#C2477A")


def maple_leaf(colour="#EE8A2A"):
    return mirrored(soft(MAPLE_HALF, lit(colour), 2)) + line(
        "M0 50V-32M0 22L32-4M0 22L-32-4", darker(colour, 0.3), 3
    )


def snowflake(colour="#E4F3FF"):
    return around(line("M0 0V-47M-11-41L0-31L11-41M-12-26L0-16L12-26", colour, 5.5), 6)


def pumpkin():
    orange = "#F08A24"
    grin = "M-29 13L-16 19L-11 14L-5 21H5L11 14L16 19L29 13Q22 35 8 35L4 29L0 35Q-22 37-29 13Z"
    return (
        soft("M-5-28L-2-44L9-46L6-28Z", "#5C8A3A")
        + mirrored(
            ellipse(-24, 7, 26, 35, darker(orange, 0.16)), ellipse(-13, 7, 24, 37, lit(orange))
        )
        + ellipse(0, 7, 15, 38, lit(lighter(orange, 0.08)))
        + path(
            grin + "M-27 2L-17-14L-8 2ZM27 2L17-14L8 2Z",
            "#FFEFA8",
            stroke="#9A4410",
            stroke_width=2,
            stroke_linejoin="round",
        )
    )


def paper_lantern(colour=EMBER):
    ribs = "".join(
        ellipse(0, -6, across, 32, "none", stroke=darker(colour, 0.2), stroke_width=1.3)
        for across in (11, 28)
    )
    return (
        line("M0-50V36", GOLD, 2.5)
        + path("M-3 34H3L6 52H-6Z", GILT)
        + ellipse(0, -6, 40, 32, radial("#FFD27A", lighter(colour, 0.12), colour))
        + ribs
        + box(0, -38, 30, 8, GILT, 2)
        + box(0, 26, 30, 8, GILT, 2)
    )


def firefly():
    wing = place(ellipse(0, 24, 11, 26, faded("#E4FFF0", 0.8)), -3, -20, 1, 48)
    return (
        glow(0, 22, 46, "#E6FF7A", 0.9)
        + ellipse(0, 18, 13, 24, vertical("#B9D84A", "#FBFFC2"))
        + mirrored(wing, line("M-3-34Q-6-47-17-48", CREAM, 2.2))
        + ellipse(0, -11, 11, 14, GOLD_LIP)
        + circle(0, -28, 8.5, GOLD)
    )


def fish(colour="#F58A3C"):
    return (
        soft(
            "M-24 0L-48-21Q-41 0-48 21ZM-14-18Q-4-40 20-24ZM-6 20L-4 34L14 22Z",
            darker(colour, 0.14),
        )
        + path("M-32 0C-12-34 34-32 49 2C34 30-12 32-32 0Z", lit(colour))
        + line("M15-21Q7 0 15 21M-10-16Q-15 0-10 16", CREAM, 7)
        + circle(31, -5, 5, WHITE)
        + circle(32, -5, 3, "#1C2430")
    )


def gem(colour="#8FD8F0"):
    return (
        soft("M-26-34H26L48-8L0 44L-48-8Z", colour, 3)
        + path("M-48-8L-26-34L-18-8ZM0-34L18-8H-18Z", lighter(colour, 0.65))
        + path("M26-34L48-8H18ZM-18-8H18L0 44Z", lighter(colour, 0.3))
        + path("M18-8H48L0 44Z", darker(colour, 0.2))
    )


def bubble():
    return (
        circle(0, 0, 46, radial((0.6, faded(WHITE, 0.05)), (1, faded(WHITE, 0.4))))
        + ring(0, 0, 46, WHITE, 3, opacity=0.7)
        + line("M-31-12A33 33 0 0 1-10-32", WHITE, 6)
    )
