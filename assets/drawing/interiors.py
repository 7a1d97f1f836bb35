"""The indoor views behind the menus, framed as `scenery` describes."""

from .landscape import BOTTOM, TOP, band, scattered, vignette
from .palette import CREAM, EMBER, GOLD, GOLD_LIGHT, WOOD, darker, faded, lit
from .shapes import CLUB, DIAMOND, HEART, SPADE, chip, glow, sparkles
from .svg import (box, circle, ellipse, frame, group, horizontal, line, mirrored, outline, path,
                  place, polar, radial, ring, vertical)


def card_room(_):
    suits = (SPADE, HEART, CLUB, DIAMOND)
    paper = "".join(
        place(
            path(suits[(column + row) % 4], CREAM), column * 120 + row % 2 * 60, row * 96 - 500, 0.3
        )
        for column in range(-8, 9)
        for row in range(7)
    )
    panels = "".join(
        frame(x, 250, 190, 130, "#24130B", 5, 6) + frame(x, 253, 176, 116, "#6B4024", 2, 4)
        for x in range(-960, 961, 240)
    )
    lamp = (
        path("M-70-250H70L330 340H-330Z", vertical(faded(GOLD_LIGHT, 0.26), faded(GOLD_LIGHT, 0)))
        + line(f"M0 {TOP}V-320", "#8F6A2A", 5)
        + glow(0, -250, 220, GOLD_LIGHT, 0.55)
        + circle(0, -254, 26, "#FFF3C9")
        + path("M-92-252C-86-340 86-340 92-252Z", lit("#1F8A55"))
        + box(0, -252, 192, 9, GOLD, 4)
        + box(0, -320, 30, 14, GOLD, 4)
    )
    table = (
        ellipse(0, 610, 1180, 300, lit(darker(WOOD)))
        + ellipse(0, 622, 1120, 276, radial("#23875A", "#0F4730", cy=0.1))
        + ellipse(0, 640, 1020, 244, "none", stroke=GOLD, stroke_opacity=0.3, stroke_width=3)
    )
    return (
        band(TOP, 160, "#08201A", "#17503A")
        + group(paper, opacity=0.06)
        + band(150, BOTTOM, "#472814", "#1C0F0A")
        + panels
        + box(0, 150, 1920, 20, lit("#6B4024"))
        + table
        + mirrored(place(lamp, -540))
        + vignette("#04100C", 0.75)
    )


def high_roller(chance):
    sunburst = "".join(
        path(outline([(0, 0), polar(1300, angle - 2.5), polar(1300, angle + 2.5)]), GOLD)
        for angle in range(-90, 91, 10)
    )
    arches = "".join(
        ring(0, 300, radius, GOLD, width, opacity=0.32)
        for radius, width in ((380, 5), (400, 2), (600, 2), (664, 2))
    )
    bulbs = "".join(
        glow(x, y + 300, 30, GOLD, 0.6) + circle(x, y + 300, 6, "#FFE9A8")
        for x, y in (polar(632, angle) for angle in range(-90, 91, 6))
    )
    fold = horizontal("#3A0A18", "#8A2034", "#4A0E1E")
    curtain = "".join(
        path(
            f"M{x} {TOP}h110C{x + 110} -200 {low + 80} 60 {low + 46} 150L{low + 70} {BOTTOM}h-70L{low} 150"
            f"C{low + 20} 40 {x} -200 {x} {TOP}Z",
            fold,
        )
        for x, low in ((-640, -830), (-730, -865), (-820, -900), (-910, -935), (-1000, -970))
    )
    stacks = "".join(
        place(chip(colour), x, y - 6 * i, (1.25, 0.5))
        for x, y, colour, count in (
            (-690, 400, "#2A3140", 13),
            (-570, 440, EMBER, 8),
            (-720, 470, "#C7841B", 5),
        )
        for i in range(count * 2)
    )
    return (
        band(TOP, BOTTOM, "#1C0610", "#5A1426", "#3A0A18")
        + glow(0, 300, 800, "#D9603B", 0.55)
        + place(sunburst, y=300, opacity=0.06)
        + arches
        + bulbs
        + band(300, BOTTOM, "#3A0E1A", "#12040A")
        + box(0, 300, 1920, 4, GOLD, opacity=0.5)
        + scattered(chance, sparkles((0, 0, 20)), 26, -400, 260, (0.4, 1))
        + mirrored(curtain, line("M-960 142Q-870 172-784 146", GOLD, 12), stacks)
        + vignette("#12040A", 0.6)
    )
