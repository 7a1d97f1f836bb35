"""The court figures, a royal house for each suit, and the jester."""

from .attire import (CLUBS, DIAMONDS, HEARTS, LEAF, SILVER, SPADES, House, beard, blossom, braid,
                     ermine, face, flower, fringe, fur, held, leaf_collar, locks, long_hair,
                     necklace, parting, pauldrons, plume, robe, ruff, staff, sun_collar, sword)
from .palette import (CREAM, EMBER, GILT, GOLD, GOLD_LIP, INK, LAKE, MOSS, PLUM, SKIN, STEEL, WHITE,
                      WOOD, darker, lighter, lit)
from .shapes import CLUB, DIAMOND, HEART, SPADE, crown, jester_hat, star_outline
from .svg import around, box, circle, ellipse, line, mirrored, path, place, polar, soft


def king_of_hearts():
    hair = "#DDE3E6"
    sceptre = staff(place(path(HEART, GILT), 0, -8, 0.3) + circle(0, 9, 5, GOLD))
    return (
        robe(HEARTS, ermine())
        + locks(hair)
        + face(HEARTS.skin, STEEL)
        + beard("M-29-2C-34 34-16 52 0 62C16 52 34 34 29-2Q22 14 0 10Q-22 14-29-2Z", hair)
        + ellipse(0, -48, 28, 20, HEARTS.lining)
        + place(crown(), 0, -52, 0.88)
        + held(HEARTS, sceptre)
    )


def queen_of_hearts():
    rose = (
        around(circle(0, -7, 8, "#B92F38"), 5)
        + circle(0, 0, 8.5, EMBER)
        + line("M-4 2A4 4 0 1 1 3 3", "#8E2430", 1.6)
    )
    return (
        long_hair(WOOD)
        + robe(HEARTS, necklace(WHITE))
        + face(HEARTS.skin, WOOD, lady=True)
        + parting(WOOD)
        + place(crown(), 0, -58, 0.66)
        + held(HEARTS, flower(rose))
    )


def jack_of_hearts():
    hair = "#D9A13F"
    cap = (
        place(plume(WHITE), 10, -42, 0.95, 8)
        + path("M-42-30C-52-58-10-66 14-60C40-56 46-40 32-28Z", lit(EMBER))
        + line("M-29-27Q0-37 30-27", GOLD, 6)
    )
    pennant = staff(path("M0-26L8-6L0 4L-8-6Z", SILVER) + box(0, 8, 12, 8, EMBER, 3), WOOD, 112)
    return (
        locks(hair)
        + robe(HEARTS, ruff())
        + face(HEARTS.skin, darker(hair))
        + fringe(hair)
        + cap
        + held(HEARTS, pennant)
    )


def turban(colour):
    return path(
        "M-31-16C-56-44-30-72 0-72S56-44 31-16Q14-22 0-32Q-14-22-31-16Z", lit(colour)
    ) + line(
        "M0-32Q16-54 32-56M0-32Q-20-40-38-42M8-44Q-8-60-26-60M14-26Q28-38 39-40",
        darker(colour, 0.2),
        1.8,
    )


def king_of_diamonds():
    hair = "#2E2226"
    sun = path(star_outline(10, 19, 11), GILT) + circle(0, 0, 7, EMBER)
    return (
        robe(DIAMONDS, sun_collar())
        + face(DIAMONDS.skin, hair)
        + beard("M-28-4C-30 24-14 38 0 52C14 38 30 24 28-4Q22 18 0 11Q-22 18-28-4Z", hair)
        + place(crown(), 0, -78, 0.46)
        + turban("#EFE2C4")
        + place(path(DIAMOND, EMBER, stroke=GOLD, stroke_width=16), 0, -42, 0.26)
        + held(DIAMONDS, staff(sun, length=104))
    )


def queen_of_diamonds():
    hair = "#2E2226"
    veil = mirrored(path("M0-54C-40-54-42-10-58 62H0Z", lit(DIAMONDS.lining)))
    fan = "".join(
        place(path(LEAF, LAKE) + circle(0, -18, 3, GOLD), 0, 6, 1.25, turn) for turn in (-30, 30, 0)
    )
    return (
        place(path(star_outline(12, 45, 31), GILT), 0, -36)
        + veil
        + ellipse(0, 6, 34, 44, hair)
        + robe(DIAMONDS, sun_collar())
        + face(DIAMONDS.skin, hair, lady=True)
        + parting(hair)
        + line("M-29-26Q-12-30 0-40Q12-30 29-26", GOLD, 3.5)
        + place(path(DIAMOND, EMBER, stroke=GOLD, stroke_width=18), 0, -32, 0.15)
        + mirrored(place(path(DIAMOND, GOLD), -29, 14, 0.17))
        + held(DIAMONDS, staff(fan, length=62))
    )


def jack_of_diamonds():
    hair = "#2E2226"
    sabre = path("M-5-20C-2-70-6-104-12-134C14-112 14-60 5-20Z", SILVER) + line(
        "M0-18V16M-13-19H13", GOLD, 7
    )
    return (
        robe(DIAMONDS, sun_collar())
        + face(DIAMONDS.skin, hair)
        + mirrored(line("M-2 11Q-9 13-13 9", hair, 2.6))
        + place(plume(GOLD), -2, -52, 0.7, -14)
        + place(turban(LAKE), 0, -2, 0.88)
        + circle(0, -38, 6, EMBER, stroke=GOLD, stroke_width=3)
        + held(DIAMONDS, sabre)
    )


def king_of_clubs():
    hair = "#C4622D"
    antler = line(
        "M-18-40C-34-52-36-68-30-88M-31-60L-44-70M-33-70L-20-80M-25-48L-14-62", "#A97B4B", 5
    )
    circlet = "".join(
        place(path(LEAF, GILT), x, -27 - lift, 0.95, x)
        for x, lift in ((-26, 0), (26, 0), (-13, 3), (13, 3), (0, 5))
    )
    return (
        robe(CLUBS, fur("#8A6240"))
        + mirrored(antler)
        + locks(hair)
        + face(CLUBS.skin, hair)
        + beard(
            "M-29-4C-42 22-30 44-16 58L-8 52L0 62L8 52L16 58C30 44 42 22 29-4"
            "Q22 14 0 10Q-22 14-29-4Z",
            hair,
        )
        + circlet
        + line("M-30-25Q0-34 30-25", GOLD_LIP, 7)
        + held(CLUBS, staff(place(path(CLUB, GILT), 0, -10, 0.34), WOOD, 108))
    )


def queen_of_clubs():
    hair = "#D9772F"
    leaves = "".join(
        place(path(LEAF, GILT), *polar(38, turn), 1.25 - abs(turn) / 130, turn)
        for turn in (-44, 44, -22, 22, 0)
    )
    wreath = "".join(
        place(blossom(WHITE), x, y, 0.9)
        for x, y in ((-27, -29), (27, -29), (-14, -39), (14, -39), (0, -43))
    )
    return (
        ellipse(0, -10, 37, 40, darker(hair, 0.12))
        + robe(CLUBS, leaf_collar())
        + mirrored(braid(hair))
        + face(CLUBS.skin, darker(hair), lady=True)
        + place(leaves, y=-4)
        + parting(hair)
        + wreath
        + held(CLUBS, flower(place(blossom("#F4A9C0"), scale=1.6)))
    )


def jack_of_clubs():
    hair = "#6B3E1E"
    cap = (
        place(plume(EMBER), 14, -38, 0.9, 6)
        + path("M-32-28Q-18-62 6-74Q28-56 32-28Z", lit(MOSS))
        + soft("M-44-22Q0-30 36-46L34-22Q0-30-44-22Z", CLUBS.lining, 3)
    )
    arrow = staff(path("M0-20L8 2L0-2L-8 2Z", SILVER), WOOD, 104)
    return (
        locks(hair)
        + robe(CLUBS, leaf_collar())
        + face(CLUBS.skin, hair)
        + fringe(hair)
        + cap
        + held(CLUBS, arrow)
    )


def spiked_crown(height):
    return (
        soft(
            f"M-30-26L-37{-height + 16}L-21-44L-17{-height + 8}L-8-46L0{-height}L8-46"
            f"L17{-height + 8}L21-44L37{-height + 16}L30-26Q0-33-30-26Z",
            GILT,
            2,
        )
        + line("M-29-27Q0-34 29-27", GOLD_LIP, 5)
        + place(path(SPADE, SPADES.lining), 0, -42, 0.13)
    )


def king_of_spades():
    hair = "#C9CDD6"
    return (
        robe(SPADES, fur("#8F9BAD"))
        + face(SPADES.skin, hair)
        + beard("M-29-24C-34 10-26 30-18 46H18C26 30 34 10 29-24H25Q27 14 0 10Q-27 14-25-24Z", hair)
        + spiked_crown(84)
        + held(SPADES, sword())
    )


def queen_of_spades():
    hair = "#241C2C"
    curls = "".join(
        circle(x, y - 12, 15, hair) for x, y in (polar(31, angle) for angle in range(-120, 121, 30))
    )
    collar = mirrored(
        path("M-14 52L-54 2Q-62 36-42 58Z", lit("#A9C4E4"), stroke=GOLD, stroke_width=2)
    )
    wand = staff(
        place(path(star_outline(4, 20, 7), GILT), y=-8) + circle(0, -8, 4, WHITE), length=112
    )
    return (
        collar
        + curls
        + robe(SPADES, necklace(GOLD))
        + face(SPADES.skin, hair, lady=True)
        + parting(hair)
        + place(spiked_crown(78), 0, -16, 0.8)
        + mirrored(circle(-29, 9, 3.6, WHITE))
        + held(SPADES, wand)
    )


def jack_of_spades():
    helmet = (
        path("M-2-54C-10-84 24-96 44-70C30-72 18-68 8-52Z", lit("#3C7CC0"))
        + path("M-33 16C-42-40-22-58 0-60C22-58 42-40 33 16L24 8V-22H-24V8Z", SILVER)
        + line("M-33-25Q0-31 33-25M0-30V-58", GOLD, 5)
    )
    halberd = staff(place(path(SPADE, SILVER), 0, -12, (0.27, 0.44)), WOOD, 112)
    return robe(SPADES, pauldrons()) + face(SPADES.skin, INK) + helmet + held(SPADES, halberd)


def jester():
    house = House(star_outline(), PLUM, darker(PLUM, 0.35), SKIN)
    collar = "".join(
        place(path("M-15 0L0 36L15 0Z", colour) + circle(0, 37, 5, GOLD), x, 38, 1, turn)
        for x, turn, colour in (
            (-14, 58, MOSS),
            (14, -58, MOSS),
            (-8, 26, EMBER),
            (8, -26, EMBER),
            (0, 0, GOLD),
        )
    )
    return (
        robe(house, collar)
        + face(SKIN, WOOD)
        + path("M-13 12Q0 16 13 12Q10 25 0 25T-13 12Z", "#8E2430")
        + path("M-11 13Q0 16 11 13L9 17Q0 20-9 17Z", CREAM)
        + circle(1, 4, 4.5, lighter(EMBER))
        + place(jester_hat(), 0, -56, 0.98)
    )


HOUSES = {"H": HEARTS, "D": DIAMONDS, "C": CLUBS, "S": SPADES}
FIGURES = {
    "KH": king_of_hearts,
    "QH": queen_of_hearts,
    "JH": jack_of_hearts,
    "KD": king_of_diamonds,
    "QD": queen_of_diamonds,
    "JD": jack_of_diamonds,
    "KC": king_of_clubs,
    "QC": queen_of_clubs,
    "JC": jack_of_clubs,
    "KS": king_of_spades,
    "QS": queen_of_spades,
    "JS": jack_of_spades,
}
