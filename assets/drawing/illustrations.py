"""The pictures on menu cards and in prompts. All are 360 x 260, so any may stand in for another."""

from .attire import LEAF
from .cards import dropped, face, fan
from .icons import icon
from .money import lying_chip, pot, stack
from .palette import CREAM, EMBER, GILT, GOLD, GOLD_LIGHT, LAKE, MOSS, PLUM, SKY, darker, lit
from .props import (avatar, book, curved_arrow, dagger, gift, globe, hourglass, roundel, screen,
                    shield, slot_machine, target, trophy, white_flag)
from .shapes import HEART, chip, coin, crown, flame, floor_shadow, glow, sparkles, star, token
from .svg import box, circle, line, mirrored, path, picture, place, polar, ring, soft
from .themes import card_back

BET_COLOURS = (MOSS, SKY, EMBER, PLUM, "#39435A")
GLINTS = sparkles((-132, -74, 30), (140, -46, 22), (116, -98, 14), (-152, -30, 12))


def illustration(*children):
    return picture(360, 260, *children)


def standing(prop, x=0, scale=2.2):
    return place(floor_shadow(48, 56) + prop, x, 0, scale)


def hand(*names, **options):
    return fan(*map(face, names), **options)


def variants():
    return {
        "Regular": place(hand("QH", "KH", "AH"), 0, -12, 0.74),
        "CutThroat": place(hand("7S", "7H", "7C", spread=92), 0, -16, 0.66)
        + place(dagger(), 0, 70, (2.3, 3), 82),
        "NoElimination": mirrored(place(star(), -122, 34, 0.9, -14))
        + standing(trophy())
        + sparkles((-124, -70, 24), (132, -56, 18)),
        "Banking": standing(pot(), scale=2.35)
        + place(token(), -122, 80, 0.66, -14)
        + place(token(), 124, 84, 0.58, 12)
        + GLINTS,
        # Two faces trade places: a back here would ignore the theme that the player wears.
        "Switch": place(dropped(face("9H")), -74, 0, 0.58, -11)
        + place(dropped(face("JS")), 74, 0, 0.58, 11)
        + place(curved_arrow(), 0, -106, 1.05)
        + place(curved_arrow(), 0, 106, 1.05, 180),
    }


def rank_badge(colour, charge):
    return place(shield(colour) + charge, 0, -4, 2.25)


def difficulties():
    def stars(scale, *spots):
        return "".join(place(star(), x, y, scale) for x, y in spots)

    def laurel(last):
        return mirrored(
            *(
                place(path(LEAF, GILT), *polar(122, angle), 1.15, angle + 90 + splay)
                for angle in range(215, last, 15)
                for splay in (-36, 26)
            )
        )

    return {
        "Easy": rank_badge(MOSS, stars(0.46, (0, 0))),
        "Medium": laurel(250) + rank_badge(SKY, stars(0.3, (-15.5, -3), (15.5, -3))),
        "Hard": laurel(280) + rank_badge(EMBER, stars(0.28, (-15, -13), (15, -13), (0, 14))),
        "Expert": laurel(310)
        + rank_badge(PLUM, place(crown(), 0, -5, 0.58))
        + sparkles((-150, -96, 24), (152, -90, 18)),
    }


def chart():
    bars = "".join(
        box(x, 104 - height / 2, 44, height, lit(colour), 9)
        for x, height, colour in ((24, 80, CREAM), (76, 130, "#F7D488"), (128, 190, GOLD))
    )
    pie = (
        circle(0, 5, 52, darker(LAKE, 0.5))
        + circle(0, 0, 50, lit(MOSS))
        + path("M0 0V-50A50 50 0 0 1 47 17Z", lit(EMBER))
        + ring(0, 0, 50, CREAM, 4)
        + line("M0-50V0L47 17", CREAM, 3)
    )
    return bars + place(pie, -76, 16, 1.66)


def market_stall():
    awning = "".join(
        path(
            f"M{x * 0.8} -44h16L{x + 20} -18v4a10 10 0 0 1-20 0v-4Z", lit(CREAM if i % 2 else EMBER)
        )
        for i, x in enumerate(range(-50, 50, 20))
    )
    return (
        box(0, 4, 84, 50, "#23303F")
        + mirrored(box(-42, 6, 5, 56, "#B9793E"))
        + place(coin(), -21, 12, 0.24)
        + place(chip(), 21, 12, 0.24)
        + place(star(), 0, 11, 0.24)
        + box(0, 37, 88, 22, lit("#8A4A22"), 2)
        + box(0, 26, 98, 6, "#D09A5A", 3)
        + awning
        + box(0, -45, 86, 6, GILT, 3)
    )


def modes():
    return {
        "Online": place(globe(), 0, -16, 2.1)
        + place(chip(SKY), -104, 62, 1.05, -16)
        + place(chip(), 98, 58, 1.16, 14),
        "Friendly": place(avatar(MOSS), -70, 22, 1.6)
        + place(avatar(PLUM), 70, 22, 1.6)
        + place(path(HEART, lit(EMBER), stroke=CREAM, stroke_width=7), 0, -84, 0.7),
        "Single": place(hand("JC", "KS", "QD", spread=110), 0, -30, 0.62)
        + place(avatar(LAKE), 0, 64, 1.1),
        "Tutorial": place(book(), 0, 8, 2.5)
        + place(dropped(face("AH")), 66, -20, 0.5, 12)
        + sparkles((-150, -96, 24), (156, -90, 18)),
        "Statistics": chart(),
        "Themes": place(
            fan(*map(card_back, ("Autumn", "Winter", "Blossom")), spread=110), 0, -12, 0.7
        ),
        "Store": standing(market_stall(), scale=2.35),
        "DailyBonus": standing(slot_machine(), -6, 2.35)
        + sparkles((-142, -74, 30), (-156, -20, 14), (110, -104, 18)),
        "Challenge": place(target(), -6, 4, 2.25) + sparkles((-140, -74, 28), (140, 56, 20)),
        "Video": standing(screen())
        + place(coin(), 118, 72, 0.8, 12)
        + sparkles((-142, -80, 26), (146, -50, 18)),
    }


def bet(level):
    colour = BET_COLOURS[level]
    stacks = (
        ((-40, 80, 3),),
        ((-46, 80, 6),),
        ((0, 44, 8), (-86, 80, 5)),
        ((-26, 40, 10), (74, 48, 7), (-96, 82, 5)),
        ((-56, 40, 9), (56, 40, 9), (-112, 82, 5), (112, 82, 5)),
    )[level]
    front = (44, 52, 66, 30, 0)[level]
    piles = "".join(
        place(stack(lying_chip(colour), count), x, y - 4, 1.08) for x, y, count in stacks
    )
    stake = (
        floor_shadow(104, 170 if level > 1 else 120)
        + piles
        + place(chip(colour), front, 52, 1.12, 12)
    )
    if level < 2:
        return place(stake, 0, -62, 1.45)
    return stake + (place(crown(), 0, -32, 1.05) + GLINTS if level == 4 else "")


def corner_sign(name, colour):
    return place(roundel(icon(name, CREAM), colour), 92, 66, 0.98)


def prompts():
    speech = soft(
        "M-34-38H34Q48-38 48-24V12Q48 26 34 26H-6L-26 44V26H-34Q-48 26-48 12V-24Q-48-38-34-38Z",
        lit(CREAM),
    )
    chevrons = line("M-26 4L0-20L26 4M-26 30L0 6L26 30", darker(GOLD, 0.42), 11)
    return {
        "Rate": mirrored(place(star(), -116, 36, 1.02, -16)) + place(star(), 0, 0, 1.75) + GLINTS,
        "Follow": place(speech + place(path(HEART, lit(EMBER)), 0, -5, 0.46), -8, -8, 2.3)
        + corner_sign("People", SKY),
        "Update": place(
            box(0, 4, 92, 92, darker(LAKE, 0.6), 22)
            + box(0, 0, 92, 92, lit(LAKE), 22, stroke=GILT, stroke_width=3)
            + place(flame(), 0, 2, 0.68),
            -8,
            -8,
            2.15,
        )
        + corner_sign("Download", MOSS),
        "NewFeatures": glow(0, 0, 130, GOLD_LIGHT, 0.5) + standing(gift(PLUM)) + GLINTS,
        # The card face down beside the ace is the theme's, and the dialog lays it down itself.
        "Resume": place(place(dropped(face("AS")), 55, 3.5, 1, 6.5), 44, -4, 0.62)
        + standing(hourglass(), -96, 1.9),
        "LevelUp": glow(0, 0, 130, GOLD_LIGHT, 0.6)
        + place(star(), 0, 8, 2.3)
        + place(chevrons, 0, 4, 0.95)
        + GLINTS,
        "NoVideo": standing(screen("#5B6B7A")) + corner_sign("Close", EMBER),
        "Disconnect": place(globe(), -8, -6, 2.2) + corner_sign("Offline", EMBER),
        # The cards under the flag are the theme's, and the dialog lays them down itself.
        "Forfeit": place(white_flag(), 58, 0, 2.2, 8),
        "Account": place(avatar(LAKE), -8, -8, 2.1) + corner_sign("Shield", MOSS),
    }


def pictures():
    bets = {level: bet(level) for level in range(len(BET_COLOURS))}
    for folder, drawings in (
        ("Variants", variants()),
        ("Difficulties", difficulties()),
        ("Modes", modes()),
        ("Bets", bets),
        ("Prompts", prompts()),
    ):
        for name, drawing in drawings.items():
            yield f"{folder}/{name}", illustration(drawing)
