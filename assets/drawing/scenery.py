"""Outdoor views behind the themes' menus.

A window may show as little as the middle 1440 x 820, and cream text lies along the top and the
bottom, so those stay dark.
"""

from .landscape import (BOTTOM, LEFT, RIGHT, SHORE, TOP, band, blades, cabin, clouds, hill, lake,
                        light_shafts, moon, mountains, pine, pines, rolling, scattered, stars, tree,
                        vignette)
from .motifs import bubble, fish, paper_lantern, pumpkin
from .palette import CREAM, GOLD, GOLD_LIGHT, NIGHT, lit
from .shapes import flame, glow
from .svg import box, circle, line, mirrored, path, place, vertical


def dusk_lake(chance):
    view = (
        mountains(
            chance,
            ((-800, 400), (740, 430), (-430, 330), (380, 270)),
            SHORE,
            "#2A5570",
            "#4E7683",
            "#6F93A3",
        )
        + mountains(
            chance, ((-930, 250), (900, 240), (-560, 160), (560, 150)), SHORE, "#153C52", "#1F5163"
        )
        + pines(chance, lambda _: SHORE - 4, 76, "#0E2E3E", 170)
    )
    beacon = (
        path(f"M-64 {SHORE + 4}Q-30 {SHORE - 18} 0 {SHORE - 16}T64 {SHORE + 4}Z", "#0E2E3E")
        + box(0, SHORE - 26, 10, 30, "#0E2E3E")
        + glow(0, SHORE - 62, 120, GOLD_LIGHT, 0.8)
        + place(flame(), 0, SHORE - 62, 0.52)
    )
    return (
        band(TOP, SHORE, NIGHT, (0.5, "#1B4A63"), (0.8, "#6C7478"), (1, "#E9A55B"))
        + stars(chance, -100)
        + glow(0, SHORE, 520, "#F5A857", 0.6)
        + clouds(chance, -150, 60, "#F0B088")
        + view
        + lake(chance, SHORE, view, NIGHT, "#2B7480", GOLD)
        + beacon
        + mirrored(
            pine(-930, 610, 670, "#081824", 9),
            pine(-800, 600, 450, "#081824", 8),
            blades(chance, range(-760, -480, 11), 150, "#081824", 4),
        )
    )


def pumpkin_night(chance):
    bat = mirrored(path("M0-6L5-13L7-5Q24-22 50-10Q38-6 36 6Q26-2 19 10Q9 4 0 16Z", "#150C24"))
    bats = "".join(
        place(bat, *spot)
        for spot in (
            (210, -170, 0.9, -14),
            (370, -90, 0.6, 12),
            (-180, -240, 0.55, 8),
            (-330, -130, 0.7, -10),
        )
    )
    far, near = rolling(170, 44, 3.2), rolling(370, 24, 0.6)
    fence = "".join(
        place(
            path("M-8 10V-64L0-78L8-64V10ZM-28-46H28V-38H-28Z", "#150C24"),
            x,
            near(x),
            1,
            chance.uniform(-7, 7),
        )
        for x in range(-420, 421, 52)
    )
    lanterns = "".join(
        glow(x, y, 150 * size, "#F08A24", 0.5) + place(pumpkin(), x, y, size, turn)
        for x, y, size, turn in ((-640, 340, 1.35, -6), (-510, 372, 0.85, 8), (620, 345, 1.2, 5))
    )
    return (
        band(TOP, 240, "#140C2A", "#3E2466", "#A5506A")
        + stars(chance, -60)
        + moon(260, -120, 150, "#F5C878")
        + clouds(chance, -200, 80, "#C98AC0")
        + bats
        + cabin(-300, far(-300) + 10, "#23143C", "#23143C", 1.3)
        + hill(far, "#2C1948", "#54306A")
        + fence
        + hill(near, "#1A0F2C", "#0E0818")
        + tree(chance, -850, 420, 250, "#0E0818", lean=8, depth=6)
        + tree(chance, 860, 420, 230, "#0E0818", lean=-10, depth=6)
        + lanterns
    )


def lantern_feast(chance):
    storey = (
        box(0, -20, 70, 44, "#2A0F20")
        + box(0, -16, 14, 20, GOLD)
        + path("M-70-46Q-36-44-24-70H24Q36-44 70-46Q60-32 40-34H-40Q-60-32-70-46Z", "#2A0F20")
    )
    towers = "".join(
        place(storey, x, SHORE - floor * (62 - 3.5 * floor), 1.1 - floor * 0.14)
        for x, floors in ((-560, 4), (-400, 1), (-700, 2), (430, 2), (600, 3), (760, 1))
        for floor in range(floors)
    )
    view = (
        mountains(
            chance, ((-760, 300), (700, 340), (-260, 190), (250, 160)), SHORE, "#4A1A34", "#8A3038"
        )
        + towers
    )
    drifting = glow(0, 0, 60, GOLD, 0.5) + path(
        "M-13-16Q0-24 13-16L9 16H-9Z", vertical("#F08A3C", "#FFE9A8")
    )
    garland = line("M-960-400Q-620-250-280-540", "#14060E", 4) + "".join(
        glow(x, y + 60, 150, "#F5703C", 0.5) + place(paper_lantern(), x, y + 58, 1.2)
        for x, y in ((-850, -363), (-680, -352), (-510, -395))
    )
    return (
        band(TOP, SHORE, "#180A1E", (0.55, "#4A1630"), (1, "#C9503A"))
        + stars(chance, -160, 60)
        + scattered(chance, drifting, 36, -330, 60, (0.3, 0.9), 10)
        + view
        + lake(chance, SHORE, view, "#14060E", "#7A2A34", GOLD)
        + mirrored(garland)
    )


def glade(chance):
    def trunks(colour, width, xs):
        return "".join(
            path(
                f"M{x - width / 2} {TOP}h{width}Q{x + width * 0.3 + lean} 260 {x + width * 1.1 + lean} 440"
                f"h{-width * 2.2}Q{x - width * 0.5 + lean} 260 {x - width / 2} {TOP}Z",
                colour,
            )
            for x, lean in ((x + chance.uniform(-30, 30), chance.uniform(-30, 30)) for x in xs)
        )

    def canopy(colour, depth):
        return "".join(
            circle(
                x,
                TOP + depth * (0.3 + abs(x) / 1100) * chance.uniform(0.5, 1),
                chance.uniform(40, 80),
                colour,
            )
            for x in range(LEFT, RIGHT + 1, 14)
        ) + band(TOP, TOP + depth * 0.5, colour, colour)

    toadstool = (
        glow(0, -40, 120, "#7AF0D0", 0.4)
        + path("M-7-40H7L11 4H-11Z", "#BFE8D8")
        + path("M-42-36C-38-78 38-78 42-36Q0-28-42-36Z", lit("#4FD0B4"))
        + circle(-18, -48, 5, CREAM)
        + circle(6, -57, 4, CREAM)
        + circle(22, -44, 4, CREAM)
    )
    return (
        band(TOP, BOTTOM, "#08201E", "#1F6650", "#0C2E26")
        + glow(0, 60, 700, "#8FD08A", 0.55)
        + trunks("#24664F", 30, (-820, -640, -470, -300, -170, 190, 330, 500, 660, 840))
        + hill(rolling(250, 20, 1), "#22634A", "#0F3A2E")
        + light_shafts("#DFFFB0", 0.1)
        + trunks("#123F34", 58, (-720, -420, 450, 730))
        + canopy("#0F362C", 250)
        + hill(rolling(370, 22, 4), "#123F34", "#071C18")
        + trunks("#071C18", 120, (-900, 910))
        + canopy("#071C18", 140)
        + mirrored(place(toadstool, -640, 400, 1.1, -6), place(toadstool, -560, 412, 0.65, 10))
        + blades(chance, range(LEFT, RIGHT, 9), 140, "#051412", 5)
        + scattered(
            chance,
            glow(0, 0, 22, "#E6FF7A", 0.8) + circle(0, 0, 3, "#FBFFC2"),
            44,
            -260,
            380,
            (0.5, 1.2),
        )
    )


def reef(chance):
    shoal = "".join(
        place(
            path("M-20 0L-34-9V9ZM-24 0Q0-16 22 0Q0 16-24 0Z", "#0C4468"),
            chance.gauss(x, 110),
            chance.gauss(y, 40),
            chance.uniform(0.5, 0.9),
            -8,
        )
        for x, y in ((-380, -120), (420, 60))
        for _ in range(16)
    )
    corals = "".join(
        tree(chance, x, 470, size, colour, lean=lean, depth=4, girth=0.42)
        for x, size, colour, lean in (
            (-800, 120, "#C9566A", 4),
            (-620, 76, "#D98A4A", 10),
            (800, 126, "#9A5AB4", -6),
            (630, 80, "#C9566A", -8),
        )
    )
    return (
        band(TOP, BOTTOM, "#0C4A72", (0.3, "#126C96"), (1, "#061C38"))
        + glow(0, -300, 700, "#5FD0E0", 0.3)
        + light_shafts("#BFF4FF", 0.13)
        + hill(rolling(230, 56, 4.6), "#0E5078", "#082A4A")
        + shoal
        + mirrored(blades(chance, range(-950, -520, 36), 620, "#0A4A5A", 17))
        + hill(rolling(380, 28, 1.6), "#0A3456", "#061C38")
        + corals
        + hill(rolling(455, 16, 3), "#06182E", "#04101F")
        + blades(chance, range(LEFT, RIGHT, 46), 130, "#04101F", 9)
        + place(fish(), -560, 90, 1.1, -6)
        + place(fish(GOLD), 590, -170, (-0.9, 0.9), 6)
        + place(fish(GOLD), 680, -110, (-0.6, 0.6), 6)
        + scattered(chance, bubble(), 22, -380, 300, (0.1, 0.3))
        + vignette("#04142A", 0.6)
    )
