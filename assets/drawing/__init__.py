"""The generated pictures. Each module in SETS yields (resource path, SVG text) from pictures()."""

from . import cards, icons, interface

SETS = (cards, icons, interface)


def pictures():
    for module in SETS:
        yield from module.pictures()
