"""The generated pictures. Each module in SETS yields (resource path, SVG text) from pictures()."""

from . import cards, icons, illustrations, interface, pieces, promo, themes, treasure

SETS = (cards, icons, illustrations, interface, pieces, promo, themes, treasure)


def pictures():
    for module in SETS:
        yield from module.pictures()
