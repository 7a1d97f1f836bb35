"""The store's products and the slot machine's symbols: wealth that grows from one to the next."""

from .cards import face, fan, silhouette
from .illustrations import GLINTS, illustration, standing
from .money import chest, heap, lying_chip, lying_coin, sack, stack
from .palette import CREAM, GOLD_LIGHT, INK, MOSS, PLUM, SKY, darker, lit
from .props import gift, open_padlock
from .shapes import chip, coin, floor_shadow, glow, sparkles, star, star_outline
from .svg import mirrored, picture, place, soft, text

SYMBOL = 192


def fortunes(piece, lying, cloth, timber):
    """Six amounts of one currency, from a couple of pieces to a hoard."""

    def stacks(*spots):
        return "".join(place(stack(lying, count), x, y) for x, y, count in spots)

    floor = floor_shadow(102, 160)
    bag = sack(cloth, piece, piece)
    return (
        place(
            floor_shadow(84, 120) + stacks((-44, 56, 3)) + place(piece, 36, 24, 1.2, 10),
            0,
            -14,
            1.25,
        ),
        floor + stacks((-6, 44, 8), (-76, 76, 4)) + place(piece, 62, 48, 1.08, 10),
        floor
        + stacks((-46, 36, 10), (56, 42, 7), (-104, 76, 4), (108, 80, 2))
        + place(piece, 4, 54, 1.04, -8),
        standing(bag, scale=2.1) + stacks((-108, 82, 3)) + place(piece, 104, 72, 0.76, 12) + GLINTS,
        standing(chest(piece, timber), scale=2.3) + place(piece, 122, 84, 0.6, 12) + GLINTS,
        glow(0, 0, 130, GOLD_LIGHT, 0.6)
        + mirrored(place(stack(lying, 12), -132, 66, 0.8))
        + standing(chest(piece, darker(PLUM, 0.1)), scale=2.3)
        + place(heap(piece, 3), -112, 94, 0.5)
        + place(heap(piece, 3), 112, 94, 0.5)
        + sparkles((-140, -96, 30), (146, -92, 24)),
    )


def jokers(count):
    return place(
        fan(*[face("Joker")] * count, spread=(0, 90, 84, 0, 60)[count - 1], turn=11),
        0,
        -4 - 3 * count,
        0.8 - 0.035 * count,
    ) + (GLINTS if count < 3 else "")


def burst(colour, words):
    shape = star_outline(12, 48, 39)
    return (
        place(soft(shape, darker(colour, 0.45)), y=4)
        + soft(shape, lit(colour))
        + (
            text(words, 0, 19, 48, darker(colour, 0.5)) + text(words, 0, 16, 48, CREAM)
            if words
            else ""
        )
    )


def symbols():
    for name, piece, lying, cloth in (
        ("Coins", coin(), lying_coin(), "#B9793E"),
        ("Chips", chip(), lying_chip(), SKY),
    ):
        yield f"{name}1", place(piece, 0, -3, 0.8)
        yield f"{name}2", place(stack(lying, 7), -15, 18, 0.64) + place(piece, 20, 16, 0.56, 10)
        yield f"{name}3", place(sack(cloth, piece, piece), 0, 5, 0.88)
    yield "Experience1", place(star(), 0, 3, 0.82)
    yield "Experience2", place(star(), -20, -14, 0.55, -14) + place(star(), 13, 13, 0.68, 8)
    yield "Experience3", mirrored(place(star(), -27, -20, 0.44, -18)) + place(star(), 0, 14, 0.74)
    for size, (factor, colour) in enumerate(((2, MOSS), (3, SKY), (5, PLUM)), 1):
        yield f"Multiplier{size}", burst(colour, f"×{factor}")
    yield "Burst", burst(PLUM, "")
    # The reel is as pale as the card, which needs an edge to show on it.
    yield "None", place(face("2C") + silhouette("none", stroke=INK, stroke_width=6), 0, 0, 0.3, -8)


def pictures():
    for name, amounts in (
        ("Coins", fortunes(coin(), lying_coin(), "#B9793E", "#8A4A22")),
        ("Chips", fortunes(chip(), lying_chip(), MOSS, "#2F5590")),
        ("Jokers", map(jokers, (1, 2, 3, 5))),
    ):
        for number, drawing in enumerate(amounts, 1):
            yield f"Store/{name}{number}", illustration(drawing)
    yield "Store/Offer", illustration(
        glow(0, 0, 130, GOLD_LIGHT, 0.6),
        place(face("Joker"), 96, -6, 0.5, 18),
        standing(gift(), -10, 2.1),
        place(coin(), -112, 72, 0.8, -12),
        place(chip(), 96, 80, 0.7, 12),
        sparkles((-140, -74, 30), (-108, -108, 14)),
    )
    yield "Store/Unlock", illustration(
        glow(0, 0, 130, GOLD_LIGHT, 0.5), standing(open_padlock()), GLINTS
    )
    for name, drawing in symbols():
        yield f"Slots/{name}", picture(SYMBOL, SYMBOL, place(drawing, scale=1.75))
