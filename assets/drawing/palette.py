"""The game's colours, and ways to shade them."""

from .svg import vertical

NIGHT = "#0B1F2E"
DEEP = "#10384A"
LAKE = "#17606B"
MIST = "#8FC7C2"
CREAM = "#FBF5E6"
INK = "#1C2430"
GOLD = "#F2B544"
GOLD_LIGHT = "#FFD873"
GOLD_LIP = "#C7841B"
GOLD_DARK = "#8F5A12"
EMBER = "#D9483B"
MOSS = "#3FAE7C"
PLUM = "#7A4FA3"
SKY = "#3C7CC0"
WOOD = "#8A4A22"
STEEL = "#B9C2C9"
PARCHMENT = "#D8CDB2"
SKIN = "#F3CFA4"
WHITE = "#FFFFFF"
BLACK = "#000000"

GILT = vertical(GOLD_LIGHT, "#EBA32C")


def mix(first, second, share):
    """`first` with `share` (0 to 1) of `second` stirred in."""
    pairs = zip(bytes.fromhex(first[1:7]), bytes.fromhex(second[1:7]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour, share=0.2):
    return mix(colour, WHITE, share)


def darker(colour, share=0.25):
    return mix(colour, "#100A18", share)


def faded(colour, opacity):
    return f"{colour[:7]}{round(opacity * 255):02X}"


def lit(colour):
    """The colour as it looks on something lit from above."""
    return vertical(lighter(colour, 0.12), mix(colour, "#5A1E0A", 0.08))
