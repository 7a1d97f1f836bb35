"""What the court figures are made of: a look for each suit, robes, faces, hair and things to hold.

A figure's head is at the origin and its body reaches down to y = 130.
"""

from dataclasses import dataclass

from .palette import (EMBER, GILT, GOLD, GOLD_LIP, INK, LAKE, MOSS, SKIN, STEEL, WHITE, WOOD,
                      darker, lit, mix)
from .shapes import CLUB, DIAMOND, HEART, SPADE
from .svg import around, box, circle, clip, ellipse, group, line, mirrored, path, place, polar

BODY = "M-80 130C-80 66-52 42 0 42S80 66 80 130Z"
LEAF = "M0 0C-9-8-8-20 0-28C8-20 9-8 0 0Z"
SILVER = lit("#C5CED6")


@dataclass(frozen=True)
class House:
    emblem: str
    robe: str
    lining: str
    skin: str


HEARTS = House(HEART, EMBER, "#8E2430", SKIN)
DIAMONDS = House(DIAMOND, "#E8832E", "#B8352F", "#C98B5A")
CLUBS = House(CLUB, "#2F8A5F", "#1D4F3E", "#F6D5B5")
SPADES = House(SPADE, "#2F5590", "#1B2C4E", "#9A6240")


def robe(house, collar=""):
    brocade = "".join(
        place(path(house.emblem, GOLD), x, y, 0.1, opacity=0.75)
        for x, y in ((-46, 84), (-62, 102), (-44, 118), (-70, 124))
    )
    cloth = (
        path(BODY, lit(house.robe))
        + mirrored(brocade)
        + path("M-30 42L-21 130H21L30 42Z", house.lining)
        + mirrored(line("M-30 44L-22 130", GOLD, 6))
        + place(path(house.emblem, GILT), 0, 100, 0.25)
    )
    neck = path("M-11 18V43Q0 58 11 43V18Z", darker(house.skin, 0.12))
    return group(cloth, clip_path=clip(path(BODY, WHITE))) + neck + collar


def ermine():
    spots = "".join(ellipse(x, y, 1.8, 3.6, INK) for x, y in ((-48, 62), (-35, 55), (-28, 70)))
    return mirrored(
        path(
            "M-12 40C-34 40-54 47-64 62C-52 80-24 84 0 74V58Z",
            WHITE,
            stroke="#D9D2C2",
            stroke_width=1.5,
        ),
        spots,
    )


def fur(colour):
    return mirrored(
        path(
            "M-12 38C-36 34-58 44-68 62L-56 61L-57 73L-45 68L-42 80L-32 72L-25 83"
            "L-17 72L0 78V58Z",
            lit(colour),
        )
    )


def necklace(bead):
    return "".join(
        circle(x, y + 36, 3.3, bead) for x, y in (polar(26, angle) for angle in range(120, 241, 15))
    )


def sun_collar():
    return path("M-13 42L-42 48C-34 88 34 88 42 48L13 42Q0 60-13 42Z", GILT) + line(
        "M-29 50C-20 74 20 74 29 50", LAKE, 5, stroke_dasharray="0.1 7.5"
    )


def ruff():
    return "".join(
        circle(x, y + 20, 8.5, WHITE, stroke="#D9D2C2", stroke_width=1.2)
        for x, y in (polar(28, angle) for angle in (120, 240, 144, 216, 168, 192))
    )


def leaf_collar():
    return "".join(
        place(path(LEAF, lit("#8CC56A")), x, y, 1.05, turn)
        for x, y, turn in (
            (-11, 42, -108),
            (11, 42, 108),
            (-8, 46, -142),
            (8, 46, 142),
            (0, 50, 180),
        )
    )


def pauldrons():
    return mirrored(
        path("M-78 92C-74 72-60 66-46 70L-48 86Z", darker(STEEL, 0.15)),
        path("M-74 78C-68 50-44 42-26 44C-28 66-48 78-74 78Z", SILVER),
        circle(-44, 58, 3, GOLD),
    ) + path("M-17 36H17L21 52Q0 64-21 52Z", SILVER)


def face(skin, brow, lady=False):
    eye = (
        ellipse(-11.5, -7, 5.4, 4.2, WHITE)
        + circle(-11, -7, 3.4, INK)
        + circle(-10, -8.2, 1, WHITE)
        + line("M-17-8Q-11.5-13.5-6-8.5" + ("M-17-8L-19.5-10" if lady else ""), INK, 1.5)
        + line("M-18-16Q-12-20-6-17", brow, 1.8 if lady else 3.2)
    )
    mouth = (
        path("M-8 15Q-3 12 0 14Q3 12 8 15Q0 24-8 15Z", "#C4323A")
        if lady
        else line("M-7 16Q0 21 7 16", darker(mix(skin, EMBER, 0.6)), 2.4)
    )
    return (
        mirrored(ellipse(-28, -3, 5, 7.5, darker(skin, 0.08)))
        + path("M-28-14C-28-50 28-50 28-14C29 14 16 30 0 30S-29 14-28-14Z", skin)
        + mirrored(eye, ellipse(-17, 6, 6, 4, EMBER, opacity=0.22))
        + line("M1-4L4 6Q1 8.5-2.5 7", darker(skin, 0.25), 2)
        + mouth
    )


def beard(shape, colour):
    moustache = path("M0 10C-8 6-14 14-22 13C-18 22-6 20 0 15Z", darker(colour, 0.14))
    return path(shape, lit(colour)) + ellipse(0, 20, 5.5, 2.8, "#A8433C") + mirrored(moustache)


def locks(colour):
    return mirrored(path("M0-42C-30-44-38-24-37 0C-44 10-40 24-26 22H0Z", darker(colour, 0.1)))


def long_hair(colour):
    return mirrored(
        path(
            "M0-50C-34-50-42-24-40-2C-50 14-40 24-48 38C-54 56-34 64-20 56H0Z", darker(colour, 0.12)
        )
    )


def parting(colour):
    return mirrored(path("M1-46C-26-48-35-28-30 2C-26-16-10-20 1-34Z", colour))


def fringe(colour):
    return path("M-30-6C-38-52 38-52 30-6L24-24Q12-20 4-28Q-8-18-24-23Z", colour)


def braid(colour):
    return "".join(
        ellipse(-33 - i, 18 + 12 * i, 8.5 - i * 0.6, 8, lit(colour)) for i in reversed(range(6))
    ) + circle(-38.5, 87, 4, GOLD)


def plume(colour):
    return path("M0 0C-10-22 0-48 26-54C24-42 26-20 0 0Z", lit(colour)) + line(
        "M0 0Q6-30 22-48", darker(colour, 0.2), 1.5
    )


def blossom(colour):
    return around(ellipse(0, -5.5, 4, 5, colour), 5) + circle(0, 0, 3, GOLD)


def held(house, prop):
    """`prop` stands upright in the figure's hand, which is at the prop's origin."""
    fingers = "".join(
        box(0, y, 21, 7.5, house.skin, 3.7, stroke=darker(house.skin, 0.2), stroke_width=1)
        for y in (-7, 0, 7)
    )
    return place(prop + fingers, 59, 92, turn=2)


def staff(head, colour=GOLD_LIP, length=120):
    return line(f"M0 40V{-length}", colour, 5) + place(head, 0, -length)


def sword():
    return (
        path("M-7-20V-150L0-168L7-150V-20Z", "#D5DDE3")
        + path("M0-20V-168L7-150V-20Z", "#97A4B0")
        + line("M0-18V16", WOOD, 7)
        + line("M-15-19H15", GOLD, 7)
        + circle(0, 19, 6, GOLD)
    )


def flower(head):
    return staff(head, "#2F7A4F", 78) + place(path(LEAF, MOSS), 0, -32, 0.8, 35)
