"""The faces of the cards, the design of their backs, and the shadow and halo that go under them."""

from functools import cache

from .attire import LEAF
from .courts import FIGURES, HOUSES, jester
from .palette import (BLACK, CREAM, DEEP, EMBER, GOLD, INK, PARCHMENT, PLUM, WHITE, darker, faded,
                      lighter, mix)
from .shapes import SPARK, STAR, flame, sparkles
from .svg import (blur, box, circle, clip, frame, group, line, mirrored, path, picture, place,
                  polar, radial, ring, soft, text, vertical)

WIDTH, HEIGHT, CORNER = 200, 280, 18
MARGIN = 50
RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()
COLOURS = {"H": EMBER, "D": EMBER, "C": INK, "S": INK}
SHADOW_TINTS = {"Clubs": DEEP, "Diamonds": GOLD, "Spades": INK, "Hearts": EMBER, "Jokers": PLUM}
GROUP_COLOURS = (GOLD, EMBER, PLUM, DEEP)


def silhouette(fill, inset=0, **attributes):
    return box(
        0, 0, WIDTH - 2 * inset, HEIGHT - 2 * inset, fill, CORNER - inset * 0.7, **attributes
    )


def blank(*children):
    return (
        silhouette(vertical("#FFFCF3", CREAM, "#F6EDD8"))
        + group(*children, clip_path=clip(silhouette(WHITE)))
        + silhouette("none", 0.75, stroke=PARCHMENT, stroke_width=1.5)
    )


def index(rank, suit):
    """Rank and suit, kept within the 66 units that a fan leaves uncovered."""
    colour = COLOURS[suit]
    if rank == "10":
        numeral = place(text(rank, 0, 0, 68, colour, letter_spacing=-5), -60, -78, (0.84, 1))
    else:
        numeral = text(rank, -63, -80 if rank == "Q" else -78, 64 if rank == "Q" else 68, colour)
    return numeral + place(path(HOUSES[suit].emblem, colour), -63, -43, 0.46)


def pip(suit):
    shape, colour = HOUSES[suit].emblem, COLOURS[suit]
    return path(
        shape, radial(lighter(colour, 0.16), colour, darker(colour, 0.14), cx=0.35, cy=0.25, r=0.85)
    )


def ace(suit):
    laurel = "".join(
        place(path(LEAF, GOLD), *polar(64, angle), 0.56, angle + 90 + splay)
        for angle in range(190, 310, 15)
        for splay in (-38, 24)
    )
    return mirrored(laurel) + sparkles((0, -68, 22), colour=GOLD) + place(pip(suit), scale=0.96)


def portrait(figure, colour):
    halo = circle(0, -8, 62, mix(CREAM, colour, 0.15)) + ring(0, -8, 62, GOLD, 1.5, opacity=0.7)
    return place(halo + figure, 17, 17, 0.96)


@cache
def face(name):
    """The card with a short name such as "KH" or "10C", or "Joker"."""
    if name == "Joker":
        letters = "".join(
            text(letter, -75, -58 + 29 * i, 31, PLUM) for i, letter in enumerate("JOKER")
        )
        return blank(portrait(jester(), PLUM), place(soft(STAR, PLUM), -70, -108, 0.42), letters)
    rank, suit = name[:-1], name[-1]
    if name in FIGURES:
        middle = portrait(FIGURES[name](), HOUSES[suit].robe)
    elif rank == "A":
        middle = place(ace(suit), 14, 50)
    else:
        middle = place(pip(suit), 18, 52, 1.3)
    return blank(middle, index(rank, suit))


def back(colour=DEEP, emblem=None, trim=GOLD):
    lattice = "".join(
        f"M{x - 100} -140l200 280M{x + 100} -140l-200 280" for x in range(-200, 201, 25)
    )
    corner = line("M-80-98A22 22 0 0 0-58-120", trim, 2) + place(path(SPARK, trim), -71, -111, 0.11)
    ornament = mirrored(corner) + place(path(SPARK, trim), 0, -80, (0.22, 0.36))
    return (
        silhouette(CREAM, 0.5, stroke=PARCHMENT)
        + silhouette(radial(lighter(colour, 0.1), darker(colour, 0.15), r=0.75), 9)
        + line(
            lattice,
            lighter(colour, 0.6),
            1.2,
            opacity=0.24,
            clip_path=clip(box(0, 0, 160, 240, WHITE, 6)),
        )
        + frame(0, 0, 160, 240, trim, 2, 6)
        + ornament
        + place(ornament, turn=180)
        + circle(0, 0, 52, darker(colour, 0.6), stroke=trim, stroke_width=4)
        + ring(0, 0, 45, trim, 1, opacity=0.5)
        + place(emblem or flame(), scale=0.7)
    )


def dropped(card):
    """A card with a plain shadow, for use inside other pictures."""
    return (
        "".join(place(silhouette(faded(BLACK, 0.07), -spread), -1, 6) for spread in (2, 5, 8))
        + card
    )


def fan(*cards, spread=100, turn=13):
    middle = (len(cards) - 1) / 2
    return "".join(
        place(dropped(card), (i - middle) * spread, (i - middle) ** 2 * 14, 1, (i - middle) * turn)
        for i, card in enumerate(cards)
    )


def card_picture(card):
    return picture(WIDTH, HEIGHT, card, data_scales="50 100 200 300")


def underlay(*children):
    return picture(WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN, *children, data_slice="100 100 100 100")


def pictures():
    for name in [rank + suit for suit in COLOURS for rank in RANKS] + ["Joker"]:
        yield f"Cards/{name}", card_picture(face(name))
    yield "Cards/Back", card_picture(back())
    yield "Cards/Shadow", underlay(silhouette(faded(BLACK, 0.45), filter=blur(9)))
    for suit, colour in SHADOW_TINTS.items():
        shade = faded(darker(colour, 0.8), 0.45)
        yield f"Cards/Shadows/{suit}", underlay(silhouette(shade, filter=blur(9)))
    for number, colour in enumerate(GROUP_COLOURS, 1):
        edge = silhouette("none", -4, stroke=colour, stroke_width=8)
        yield f"Cards/Groups/{number}", underlay(edge)
    yield "Cards/Glow", underlay(
        silhouette("none", -14, stroke=faded(WHITE, 0.8), stroke_width=16, filter=blur(10)),
        silhouette("none", -14, stroke=faded(WHITE, 0.92), stroke_width=4),
    )
