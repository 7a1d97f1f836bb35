"""Things that the illustrations are arranged from, each about 100 units across unless it says."""

from .money import keyhole
from .palette import (CREAM, EMBER, GILT, GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_LIP, INK, MOSS, NIGHT,
                      PARCHMENT, SKIN, SKY, WHITE, WOOD, darker, lighter, lit)
from .shapes import STAR, person
from .svg import (box, circle, clip, ellipse, group, horizontal, line, mirrored, path, place, ring,
                  soft, text)


def open_padlock():
    return (
        line("M16 0V-28A17 17 0 0 1 50-28V-18", "#C5CED6", 10)
        + box(-4, 24, 70, 54, GOLD_DARK, 12)
        + box(-4, 20, 70, 54, GILT, 12)
        + line("M-31 14V8Q-31 1-24 1", WHITE, 3, opacity=0.6)
        + place(keyhole(), -4, 19, 0.9)
    )


def gift(colour=EMBER):
    bow = path("M0-24C-12-52-42-50-34-32C-30-24-14-23 0-24Z", GILT) + path(
        "M-6-26C-14-40-28-42-26-34Z", GOLD_LIP
    )
    return (
        box(0, 20, 76, 56, lit(colour), 5)
        + box(0, -1, 76, 10, darker(colour, 0.3))
        + box(0, 20, 16, 56, "#E2A030")
        + box(0, -13, 88, 22, lit(lighter(colour, 0.08)), 5)
        + box(0, -13, 18, 22, GILT)
        + mirrored(bow)
        + box(0, -27, 14, 11, GOLD, 4)
    )


def trophy():
    return (
        mirrored(line("M-28-34H-44C-46-12-34-4-22-2", GOLD_LIP, 6))
        + path("M-5 10H5L9 32H-9Z", GOLD_LIP)
        + path("M-31-44H31C31-6 18 14 0 14S-31-6-31-44Z", GILT)
        + box(0, -44, 68, 7, GOLD_LIGHT, 3.5)
        + line("M-22-34Q-21-14-14-4", WHITE, 3.5, opacity=0.55)
        + place(path(STAR, GOLD_LIP), 0, -17, 0.3)
        + box(0, 32, 36, 7, GILT, 3)
        + box(0, 42, 54, 15, lit(WOOD), 3)
        + box(0, 42, 24, 6, GOLD, 1)
    )


def skull():
    bone = line("M-40-30L40 40", PARCHMENT, 9) + "".join(
        circle(x, y, 6.5, PARCHMENT) for x, y in ((-44, -27), (-37, -35), (44, 37), (37, 45))
    )
    head = "M0-46C-44-46-44 2-28 14Q-20 18-20 24V30Q-20 38-12 38H12Q20 38 20 30V24Q20 18 28 14C44 2 44-46 0-46Z"
    return (
        mirrored(bone)
        + path(head, lit(CREAM), stroke=INK, stroke_width=2.5)
        + mirrored(place(ellipse(0, 0, 9.5, 11, INK), -14, -6, 1, 14))
        + soft("M0 9L4 17H-4Z", INK, 3)
        + line("M-9 28V37M0 28V37M9 28V37", INK, 2.2)
    )


def _limb(d, skin=SKIN):
    return path(d, lit(skin), stroke=darker(WOOD, 0.1), stroke_width=2.2, stroke_linejoin="round")


def _cuff(x, y):
    return box(x, y, 50, 15, lit(SKY), 4, stroke=darker(SKY, 0.5), stroke_width=2) + circle(
        x + 14, y, 3, GOLD
    )


def knocking_fist():
    fingers = "".join(
        _limb(f"M{x} {top}a8 8 0 0 1 16 0V-4a8 8 0 0 1-16 0Z")
        for x, top in ((16, -17), (0, -22), (-16, -25), (-32, -22))
    )
    fist = (
        _limb("M-32-8H32V8Q32 24 20 32V40H-20V32Q-36 22-36 4Z")
        + fingers
        + _limb("M-26 24Q-42 14-37-2Q-35-8-28-7L-2-3A7.5 7.5 0 0 1-3 12L-16 12")
        + _cuff(0, 43)
    )
    return place(fist, 6, 0, 0.86, -24) + line(
        "M-39-13L-48-15M-33-29L-41-38M-17-36L-18-47", GOLD, 5
    )


def pointing_hand():
    """Its fingertip is at (-10, -50)."""
    hand = (
        "M-18-42A8 8 0 0 1-2-42V-12A7 7 0 0 1 12-10A7 7 0 0 1 25-6A6.5 6.5 0 0 1 37-2V14Q37 28 28 38H-10"
        "Q-22 28-35 6C-40-4-29-9-23-1L-18 6Z"
    )
    return _limb(hand) + line("M-2-12V0M12-10V2M25-6V4", darker(WOOD, 0.1), 2) + _cuff(9, 42)


def globe():
    land = (
        "M-44-26Q-26-46-8-40Q-2-30-14-24Q-10-14-22-10Q-26-2-16 2Q-2 4-4 18Q-10 30-16 42Q-24 26-26 14Q-36 2-44-8Z"
        "M12-44Q40-40 52-10Q42-2 36-10Q30-6 36 6Q32 26 22 28Q16 18 16 8Q4 4 6-8Q12-16 20-18Q8-28 12-44Z"
    )
    return (
        circle(0, 0, 48, lit("#4FA3DE"))
        + group(
            path(land, "#6CCB8F"),
            path("M-50 20A56 56 0 0 0 34-44L70 60H-50Z", NIGHT, opacity=0.16),
            clip_path=clip(circle(0, 0, 48, WHITE)),
        )
        + ring(0, 0, 48, CREAM, 3)
    )


def avatar(colour):
    return (
        circle(0, 4, 52, darker(colour, 0.5))
        + circle(0, 0, 50, lit(colour))
        + person()
        + ring(0, 0, 50, CREAM, 4)
    )


def roundel(sign, colour):
    """A sign of 96 units, such as an icon, on a coloured disc."""
    return (
        circle(0, 5, 50, darker(colour, 0.45))
        + circle(0, 0, 48, lit(colour), stroke=CREAM, stroke_width=5)
        + place(sign, scale=0.66)
    )


def screen(colour=SKY):
    return (
        line("M-14-48L0-32L16-50", "#C5CED6", 3)
        + mirrored(line("M-30 40L-35 48", darker(CREAM, 0.4), 5))
        + box(0, 8, 104, 72, darker(CREAM, 0.3), 13)
        + box(0, 4, 104, 72, CREAM, 13)
        + box(0, 4, 90, 58, lit(colour), 8)
        + path("M-45 20V-17Q-45-25-37-25H10Z", WHITE, opacity=0.14)
        + soft("M-9-10L15 4L-9 18Z", CREAM, 6)
    )


def slot_machine():
    reels = "".join(
        box(x, 0, 21, 34, lit(CREAM), 3) + text("7", x, 9, 26, EMBER) for x in (-23, 0, 23)
    )
    bulbs = "".join(circle(x, 26, 2, GOLD_LIGHT) for x in range(-32, 33, 8))
    return (
        line("M42 14H53V-22", "#C5CED6", 4.5)
        + circle(53, -26, 7, lit(EMBER))
        + path("M-32-26A38 38 0 0 1 32-26Z", GILT)
        + place(path(STAR, EMBER), 0, -35, 0.14)
        + box(0, 6, 88, 66, lit(EMBER), 9)
        + box(0, 0, 76, 42, GOLD_DARK, 6, stroke=GOLD, stroke_width=3)
        + reels
        + bulbs
        + box(0, 40, 98, 13, lit(darker(EMBER)), 5)
        + box(0, 39, 36, 5, NIGHT, 2.5)
    )


def target():
    rings = "".join(
        circle(0, 0, radius, lit(colour))
        for radius, colour in ((46, EMBER), (36, CREAM), (26, EMBER), (16, CREAM), (7, GOLD))
    )
    arrow = mirrored(path("M0-44L8-51V-67L0-60Z", MOSS)) + line("M0 0V-61", WOOD, 3.5)
    return circle(0, 4, 47, darker(EMBER, 0.5)) + rings + place(arrow, turn=48)


def book():
    page = path("M0-22Q-22-34-54-28V38Q-22 33 0 42Z", darker(EMBER, 0.15)) + path(
        "M0-26Q-20-40-49-34V31Q-20 26 0 37Z", horizontal(CREAM, CREAM, PARCHMENT)
    )
    return mirrored(page) + line(
        "M-40-20Q-22-23-9-15M-40-8Q-22-11-9-3M-40 4Q-22 1-9 9M-40 16Q-30 14-22 16",
        darker(PARCHMENT, 0.2),
        2.6,
    )


def hourglass():
    glass = "M-24-40H24C24-14 5-8 5 0S24 14 24 40H-24C-24 14-5 8-5 0S-24-14-24-40Z"
    return (
        path(glass, "#CFEAF0", opacity=0.55)
        + path("M-17-22H17Q10-10 1-3V22Q16 26 21 40H-21Q-16 26-1 22V-3Q-10-10-17-22Z", GILT)
        + mirrored(line("M-30-42V42", GOLD_LIP, 3.5))
        + box(0, -44, 72, 10, lit(WOOD), 4)
        + box(0, 44, 72, 10, lit(WOOD), 4)
    )


def white_flag():
    return (
        path(
            "M-28-40C-6-52 14-26 44-38Q36-16 46 6C16 20-4-8-28 4Z",
            horizontal(CREAM, PARCHMENT, WHITE, PARCHMENT),
        )
        + line("M-30-44V48", "#B9793E", 6)
        + circle(-30, -47, 6, GILT)
    )


def dagger():
    return (
        path("M-7 14V-34L0-52L7-34V14Z", "#C5CED6", stroke=INK, stroke_width=1)
        + path("M0 14V-52L7-34V14Z", "#8795A3")
        + line("M0 18V40", darker(WOOD), 7)
        + line("M-15 16H15", GOLD, 6)
        + circle(0, 44, 5.5, GILT)
    )


def shield(colour):
    shape = "M0-48Q18-36 40-36C42 8 28 34 0 50C-28 34-42 8-40-36Q-18-36 0-48Z"
    return (
        place(soft(shape, GOLD_DARK), y=4)
        + soft(shape, GILT)
        + place(path(shape, lit(colour)), scale=0.87)
        + place(path("M0-48Q18-36 40-36C42 8 28 34 0 50Z", NIGHT, opacity=0.14), scale=0.87)
    )


def curved_arrow(colour=GOLD):
    """Arches from left to right."""
    return line("M-44 10Q-4-26 34 2", colour, 10) + soft("M50 16L22 13L40-11Z", colour)
