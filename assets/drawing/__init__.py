"""The generated pictures. Each module in SETS yields (resource path, SVG text) from pictures()."""

from . import icons, interface

SETS = (icons, interface)


def pictures():
    for module in SETS:
        yield from module.pictures()
