"""Shapes that many pictures share. Each is about 100 units across and centred on the origin."""

from .palette import (BLACK, CREAM, EMBER, GILT, GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_LIP, PLUM, WHITE,
                      darker, faded, lighter, lit)
from .svg import (around, circle, ellipse, line, mirrored, outline, path, place, polar, radial,
                  ring, soft, vertical)

HEART = "M0 46C-14 28-48 8-48-18C-48-48-10-54 0-24C10-54 48-48 48-18C48 8 14 28 0 46Z"
DIAMOND = "M0-50Q17-22 40 0Q17 22 0 50Q-17 22-40 0Q-17-22 0-50Z"
SPADE = (
    "M0-50C14-30 46-14 46 10C46 34 16 40 5 22Q7 40 18 50H-18Q-7 40-5 22"
    "C-16 40-46 34-46 10C-46-14-14-30 0-50Z"
)
CLUB = (
    "M-13-9A22.5 22.5 0 1 1 13-9A22.5 22.5 0 1 1 4 20Q6 40 18 50H-18Q-6 40-4 20"
    "A22.5 22.5 0 1 1-13-9Z"
)
FLAME = "M0-50C6-28 30-14 30 14A30 30 0 0 1-30 14C-30 0-22-8-16-16C-14-6-10-2-6 0C-10-18-8-36 0-50Z"
SPARK = "M0-50Q6-6 50 0Q6 6 0 50Q-6 6-50 0Q-6-6 0-50Z"


def star_outline(points=5, outer=50, inner=24):
    return outline(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))


STAR = star_outline()


def glow(x, y, radius, colour, opacity=1):
    fall_off = [faded(colour, opacity * share) for share in (1, 0.56, 0.24, 0.06, 0)]
    return circle(x, y, radius, radial(*fall_off))


def floor_shadow(y, across):
    return ellipse(0, y, across, across / 7, radial(faded(BLACK, 0.4), faded(BLACK, 0)))


def sparkles(*spots, colour="#FFF3C9"):
    """A glint at each (x, y, size)."""
    return "".join(place(path(SPARK, colour), x, y, size / 100) for x, y, size in spots)


def flame():
    core = "M3 2C6 12 16 17 16 28A15 14 0 0 1-14 28C-14 18-2 15 3 2Z"
    return path(FLAME, vertical(GOLD_LIGHT, GOLD, "#EE8A2A")) + path(core, "#FFF3C9")


def star():
    facet = path(outline([(0, 0), (0, -50), polar(24, -36)]), "#FFF3B0", opacity=0.6)
    return (
        place(soft(STAR, GOLD_DARK, 7), y=4)
        + soft(STAR, vertical("#FFCB45", "#F29D1E"), 7)
        + around(facet, 5)
    )


def coin(stamp=STAR):
    return (
        circle(0, 6, 50, GOLD_DARK)
        + circle(0, 0, 50, GILT)
        + circle(0, 0, 38, vertical("#E9A22F", "#FBCB5E"), stroke=GOLD_LIP, stroke_width=4)
        + place(path(stamp, "#FFE9A8"), 0, 3.5, 0.56)
        + place(path(stamp, "#B5720F"), 0, 1, 0.56)
        + line("M-41-17A44.5 44.5 0 0 1-10-43", WHITE, 3.5, opacity=0.65)
    )


def token():
    return coin(FLAME)


def chip(colour=EMBER):
    inlays = ring(0, 0, 42.5, CREAM, 15, stroke_dasharray="15 29.506", stroke_dashoffset=7.5)
    return (
        circle(0, 6, 50, darker(colour, 0.48))
        + circle(0, 0, 50, lit(colour))
        + inlays
        + circle(0, 0, 28, darker(colour, 0.1), stroke=CREAM, stroke_width=3)
        + place(path(DIAMOND, CREAM), scale=0.36)
    )


def jester_hat(side=PLUM, middle=EMBER):
    horn = path("M0 30C-2-6-26-34-48-4C-34-8-28 8-29 30Z", lit(side)) + circle(-48, 2, 7, GILT)
    return (
        path("M-18 28C-20-4-10-24 0-38C10-24 20-4 18 28Z", lit(middle))
        + circle(0, -40, 7, GILT)
        + mirrored(horn)
        + soft("M-30 27Q0 19 30 27V37Q0 29-30 37Z", GILT)
    )


def joker_medal():
    return (
        circle(0, 6, 50, darker(PLUM, 0.45))
        + circle(0, 0, 50, lit(PLUM))
        + ring(0, 0, 44, lighter(PLUM, 0.4), 2)
        + place(jester_hat(CREAM, GOLD), 0, 0, 0.68)
    )


def crown(jewel=EMBER):
    points = ((-46, -18), (-23, -26), (0, -36), (23, -26), (46, -18))
    return (
        soft("M-30 20L-23-24L0 4L23-24L30 20Z", GOLD_LIP, 3)
        + soft("M-37 26L-46-16L-19 6L0-34L19 6L46-16L37 26Z", GILT, 3)
        + "".join(circle(x, y, 5, GOLD_LIGHT) for x, y in points)
        + soft("M-37 25Q0 19 37 25V34Q0 28-37 34Z", GOLD_LIP)
        + place(path(DIAMOND, jewel), 0, 7, 0.22)
        + mirrored(circle(25, 14, 3.2, CREAM))
    )


def person(colour=CREAM):
    """Head and shoulders, cut off by a circle of radius 50."""
    return circle(0, -11, 18.5, colour) + path(
        "M-33.5 37C-30 20-16 13 0 13S30 20 33.5 37A50 50 0 0 1-33.5 37Z", colour
    )
