"""The view behind each theme's menus.

A window may show as little as the middle 1440 x 820, and cream text lies along the top and the
bottom, so those stay dark.
"""

import math

from .landscape import (BOTTOM, LEFT, RIGHT, TOP, band, blades, clouds, hill, lake, light_shafts,
                        moon, mountains, pine, pines, rolling, scattered, stars, tree, vignette)
from .motifs import bubble, fish, maple_leaf, paper_lantern, pumpkin
from .palette import CREAM, EMBER, GOLD, GOLD_LIGHT, NIGHT, WOOD, darker, faded, lit
from .shapes import CLUB, DIAMOND, HEART, SPADE, chip, flame, glow, sparkles
from .svg import (box, circle, ellipse, frame, group, horizontal, line, mirrored, outline, path, place,
                  polar, radial, ring, vertical)

SHORE = 180


def level_shore(_):
    return SHORE - 4


def cabin(x, y, wall, roof, scale=1):
    windows = mirrored(box(-20, -20, 14, 16, GOLD_LIGHT, 2))
    return place(glow(0, -16, 130, GOLD, 0.4) + box(24, -70, 12, 30, wall) + box(0, -20, 84, 44, wall)
                 + path("M-56-38L0-82L56-38Z", roof) + windows, x, y, scale)


def dusk_lake(chance):
    view = (mountains(chance, ((-800, 400), (740, 430), (-430, 330), (380, 270)), SHORE, "#2A5570", "#4E7683", "#6F93A3")
            + mountains(chance, ((-930, 250), (900, 240), (-560, 160), (560, 150)), SHORE, "#153C52", "#1F5163")
            + pines(chance, level_shore, 76, "#0E2E3E", 170))
    beacon = (path(f"M-64 {SHORE + 4}Q-30 {SHORE - 18} 0 {SHORE - 16}T64 {SHORE + 4}Z", "#0E2E3E")
              + box(0, SHORE - 26, 10, 30, "#0E2E3E") + glow(0, SHORE - 62, 120, GOLD_LIGHT, 0.8)
              + place(flame(), 0, SHORE - 62, 0.52))
    return (band(TOP, SHORE, NIGHT, (0.5, "#1B4A63"), (0.8, "#6C7478"), (1, "#E9A55B")) + stars(chance, -100)
            + glow(0, SHORE, 520, "#F5A857", 0.6) + clouds(chance, -150, 60, "#F0B088") + view
            + lake(chance, SHORE, view, NIGHT, "#2B7480", GOLD) + beacon
            + mirrored(pine(-930, 560, 620, "#081824", 9), pine(-800, 580, 430, "#081824", 8),
                       blades(chance, range(-760, -480, 11), 150, "#081824", 4)))


def card_room(_):
    suits = (SPADE, HEART, CLUB, DIAMOND)
    paper = "".join(place(path(suits[(column + row) % 4], CREAM), column * 120 + row % 2 * 60, row * 96 - 500, 0.3)
                    for column in range(-8, 9) for row in range(7))
    panels = "".join(frame(x, 250, 190, 130, "#24130B", 5, 6) + frame(x, 253, 176, 116, "#6B4024", 2, 4)
                     for x in range(-960, 961, 240))
    lamp = (path("M-70-250H70L330 340H-330Z", vertical(faded(GOLD_LIGHT, 0.26), faded(GOLD_LIGHT, 0)))
            + line(f"M0 {TOP}V-320", "#8F6A2A", 5) + glow(0, -250, 220, GOLD_LIGHT, 0.55)
            + circle(0, -254, 26, "#FFF3C9") + path("M-92-252C-86-340 86-340 92-252Z", lit("#1F8A55"))
            + box(0, -252, 192, 9, GOLD, 4) + box(0, -320, 30, 14, GOLD, 4))
    table = (ellipse(0, 610, 1180, 300, lit(darker(WOOD))) + ellipse(0, 622, 1120, 276, radial("#23875A", "#0F4730", cy=0.1))
             + ellipse(0, 640, 1020, 244, "none", stroke=GOLD, stroke_opacity=0.3, stroke_width=3))
    return (band(TOP, 160, "#08201A", "#17503A") + group(paper, opacity=0.06)
            + band(150, BOTTOM, "#472814", "#1C0F0A") + panels + box(0, 150, 1920, 20, lit("#6B4024")) + table
            + mirrored(place(lamp, -540)) + vignette("#04100C", 0.75))


def high_roller(chance):
    sunburst = "".join(path(outline([(0, 0), polar(1300, angle - 2.5), polar(1300, angle + 2.5)]), GOLD)
                       for angle in range(-90, 91, 10))
    arches = "".join(ring(0, 300, radius, GOLD, width, opacity=0.32) for radius, width in ((380, 5), (400, 2), (600, 2), (664, 2)))
    bulbs = "".join(glow(x, y + 300, 30, GOLD, 0.6) + circle(x, y + 300, 6, "#FFE9A8")
                    for x, y in (polar(632, angle) for angle in range(-90, 91, 6)))
    fold = horizontal("#3A0A18", "#8A2034", "#4A0E1E")
    curtain = "".join(path(f"M{x} {TOP}h110C{x + 110} -200 {low + 80} 60 {low + 46} 150L{low + 70} {BOTTOM}h-70L{low} 150"
                           f"C{low + 20} 40 {x} -200 {x} {TOP}Z", fold)
                      for x, low in ((-640, -830), (-730, -865), (-820, -900), (-910, -935), (-1000, -970)))
    stacks = "".join(place(chip(colour), x, y - 6 * i, (1.25, 0.5))
                     for x, y, colour, count in ((-690, 400, "#2A3140", 13), (-570, 440, EMBER, 8), (-720, 470, "#C7841B", 5))
                     for i in range(count * 2))
    return (band(TOP, BOTTOM, "#1C0610", "#5A1426", "#3A0A18") + glow(0, 300, 800, "#D9603B", 0.55)
            + place(sunburst, y=300, opacity=0.06) + arches + bulbs + band(300, BOTTOM, "#3A0E1A", "#12040A")
            + box(0, 300, 1920, 4, GOLD, opacity=0.5) + scattered(chance, sparkles((0, 0, 20)), 26, -400, 260, (0.4, 1))
            + mirrored(curtain, line("M-960 142Q-870 172-784 146", GOLD, 12), stacks) + vignette("#12040A", 0.6))


def blossom(chance):
    view = (mountains(chance, ((330, 420), (-420, 250)), SHORE, "#5A4A86", "#A9719A", "#D9BBD6")
            + hill(rolling(135, 24, 1), "#54406F", "#46345F", base=SHORE))
    pinks = ("#8E4174", "#C9679A", "#F2A3C3")
    return (band(TOP, SHORE, "#211A44", (0.55, "#5D3F7E"), (1, "#E58FA0")) + stars(chance, -200, 60)
            + moon(-260, -170, 58, "#FBE3DC") + clouds(chance, -160, 60, "#FFC4D2") + view
            + lake(chance, SHORE, view, "#1E1738", "#8A5A8E", "#FFC4D2")
            + mirrored(ellipse(-900, 560, 520, 130, "#19122C"))
            + tree(chance, -850, 480, 250, "#24162C", pinks, 9) + tree(chance, 860, 480, 235, "#24162C", pinks, -11))


def autumn(chance):
    far, near = rolling(150, 34, 0.4), rolling(290, 40, 3)
    copse = pines(chance, far, 96, "#6A3028", 230)
    return (band(TOP, 160, "#2A1626", (0.5, "#7A3530"), (1, "#EE9A45")) + glow(0, 30, 520, "#FFC266", 0.7)
            + circle(0, 30, 84, "#FFD68A") + clouds(chance, -220, 20, "#FFB877")
            + hill(rolling(70, 42, 5), "#A5553A", "#C9743F") + copse + hill(far, "#74362A", "#8A4429")
            + hill(near, "#4F2420", "#2E1518") + hill(rolling(440, 26, 5.4), "#2A1316", "#1A0C10")
            + tree(chance, -840, 500, 255, "#22100F", ("#7E2A1E", "#C24E24", "#EE8A2A"), 7)
            + tree(chance, 850, 500, 245, "#22100F", ("#8A3E16", "#CC7420", "#F2B544"), -8)
            + scattered(chance, maple_leaf("#B8501F"), 22, 380, BOTTOM, (0.2, 0.36), 180))


def aurora(colour, level, phase):
    curtain = vertical(faded(colour, 0), (0.82, faded(colour, 0.1)), (1, faded(colour, 0)))
    return "".join(ellipse(x, level + 70 * math.sin(x / 260 + phase), 34, 150 + 34 * math.sin(x / 47), curtain)
                   for x in range(LEFT, RIGHT + 1, 12))


def winter(chance):
    far, near = rolling(215, 20, 2), rolling(350, 34, 4.4)
    return (band(TOP, 240, "#08142C", "#14345C", "#3C6E9A") + stars(chance, -40)
            + aurora("#8A7AE8", -370, 2.2) + aurora("#4FE8B4", -270, 0.3)
            + mountains(chance, ((-720, 380), (760, 400), (-230, 270), (300, 310)), 250, "#2C4E7E", "#40699A", "#A9C6E6")
            + pines(chance, far, 100, "#16304F", 120) + hill(far, "#6C93BF", "#35588A")
            + cabin(470, near(470) + 6, "#2A2230", "#C9DCF0", 1.2) + hill(near, "#4F77A8", "#14284A")
            + mirrored(pine(-900, 560, 600, "#0A1830", 9), pine(-760, 580, 400, "#0A1830", 8)))


def pumpkin_night(chance):
    bat = mirrored(path("M0-6L5-13L7-5Q24-22 50-10Q38-6 36 6Q26-2 19 10Q9 4 0 16Z", "#150C24"))
    bats = "".join(place(bat, *spot) for spot in ((210, -170, 0.9, -14), (370, -90, 0.6, 12), (-180, -240, 0.55, 8), (-330, -130, 0.7, -10)))
    far, near = rolling(170, 44, 3.2), rolling(370, 24, 0.6)
    fence = "".join(place(path("M-8 10V-64L0-78L8-64V10ZM-28-46H28V-38H-28Z", "#150C24"), x, near(x), 1, chance.uniform(-7, 7))
                    for x in range(-420, 421, 52))
    lanterns = "".join(glow(x, y, 150 * size, "#F08A24", 0.5) + place(pumpkin(), x, y, size, turn) for x, y, size, turn in
                       ((-640, 340, 1.35, -6), (-510, 372, 0.85, 8), (620, 345, 1.2, 5)))
    return (band(TOP, 240, "#140C2A", "#3E2466", "#A5506A") + stars(chance, -60) + moon(260, -120, 150, "#F5C878")
            + clouds(chance, -200, 80, "#C98AC0") + bats + cabin(-300, far(-300) + 10, "#23143C", "#23143C", 1.3)
            + hill(far, "#2C1948", "#54306A") + fence + hill(near, "#1A0F2C", "#0E0818")
            + tree(chance, -850, 420, 250, "#0E0818", lean=8, depth=6)
            + tree(chance, 860, 420, 230, "#0E0818", lean=-10, depth=6) + lanterns)


def lantern_feast(chance):
    storey = box(0, -20, 70, 44, "#2A0F20") + box(0, -16, 14, 20, GOLD) + path("M-70-46Q-36-44-24-70H24Q36-44 70-46Q60-32 40-34H-40Q-60-32-70-46Z", "#2A0F20")
    towers = "".join(place(storey, x, SHORE - floor * (62 - 3.5 * floor), 1.1 - floor * 0.14)
                     for x, floors in ((-560, 4), (-400, 1), (-700, 2), (430, 2), (600, 3), (760, 1)) for floor in range(floors))
    view = mountains(chance, ((-760, 300), (700, 340), (-260, 190), (250, 160)), SHORE, "#4A1A34", "#8A3038") + towers
    drifting = glow(0, 0, 60, GOLD, 0.5) + path("M-13-16Q0-24 13-16L9 16H-9Z", vertical("#F08A3C", "#FFE9A8"))
    garland = line("M-960-400Q-620-250-280-540", "#14060E", 4) + "".join(
        glow(x, y + 60, 150, "#F5703C", 0.5) + place(paper_lantern(), x, y + 58, 1.2) for x, y in ((-850, -363), (-680, -352), (-510, -395)))
    return (band(TOP, SHORE, "#180A1E", (0.55, "#4A1630"), (1, "#C9503A")) + stars(chance, -160, 60)
            + scattered(chance, drifting, 36, -330, 60, (0.3, 0.9), 10) + view
            + lake(chance, SHORE, view, "#14060E", "#7A2A34", GOLD) + mirrored(garland))


def glade(chance):
    def trunks(colour, width, xs):
        return "".join(path(f"M{x - width / 2} {TOP}h{width}Q{x + width * 0.3 + lean} 260 {x + width * 1.1 + lean} 440"
                            f"h{-width * 2.2}Q{x - width * 0.5 + lean} 260 {x - width / 2} {TOP}Z", colour)
                       for x, lean in ((x + chance.uniform(-30, 30), chance.uniform(-30, 30)) for x in xs))

    def canopy(colour, depth):
        return "".join(circle(x, TOP + depth * (0.3 + abs(x) / 1100) * chance.uniform(0.5, 1), chance.uniform(40, 80), colour)
                       for x in range(LEFT, RIGHT + 1, 14)) + band(TOP, TOP + depth * 0.5, colour, colour)

    toadstool = (glow(0, -40, 120, "#7AF0D0", 0.4) + path("M-7-40H7L11 4H-11Z", "#BFE8D8")
                 + path("M-42-36C-38-78 38-78 42-36Q0-28-42-36Z", lit("#4FD0B4"))
                 + circle(-18, -48, 5, CREAM) + circle(6, -57, 4, CREAM) + circle(22, -44, 4, CREAM))
    return (band(TOP, BOTTOM, "#08201E", "#1F6650", "#0C2E26") + glow(0, 60, 700, "#8FD08A", 0.55)
            + trunks("#24664F", 30, (-820, -640, -470, -300, -170, 190, 330, 500, 660, 840))
            + hill(rolling(250, 20, 1), "#22634A", "#0F3A2E") + light_shafts("#DFFFB0", 0.1)
            + trunks("#123F34", 58, (-720, -420, 450, 730)) + canopy("#0F362C", 250) + hill(rolling(370, 22, 4), "#123F34", "#071C18")
            + trunks("#071C18", 120, (-900, 910)) + canopy("#071C18", 140)
            + mirrored(place(toadstool, -640, 400, 1.1, -6), place(toadstool, -560, 412, 0.65, 10))
            + blades(chance, range(LEFT, RIGHT, 9), 140, "#051412", 5)
            + scattered(chance, glow(0, 0, 22, "#E6FF7A", 0.8) + circle(0, 0, 3, "#FBFFC2"), 44, -260, 380, (0.5, 1.2)))


def reef(chance):
    shoal = "".join(place(path("M-20 0L-34-9V9ZM-24 0Q0-16 22 0Q0 16-24 0Z", "#0C4468"), chance.gauss(x, 110), chance.gauss(y, 40),
                          chance.uniform(0.5, 0.9), -8) for x, y in ((-380, -120), (420, 60)) for _ in range(16))
    corals = "".join(tree(chance, x, 470, size, colour, lean=lean, depth=4, girth=0.42) for x, size, colour, lean in
                     ((-800, 120, "#C9566A", 4), (-620, 76, "#D98A4A", 10), (800, 126, "#9A5AB4", -6), (630, 80, "#C9566A", -8)))
    return (band(TOP, BOTTOM, "#0C4A72", (0.3, "#126C96"), (1, "#061C38")) + glow(0, -300, 700, "#5FD0E0", 0.3)
            + light_shafts("#BFF4FF", 0.13) + hill(rolling(230, 56, 4.6), "#0E5078", "#082A4A") + shoal
            + mirrored(blades(chance, range(-950, -520, 36), 620, "#0A4A5A", 17)) + hill(rolling(380, 28, 1.6), "#0A3456", "#061C38")
            + corals + hill(rolling(455, 16, 3), "#06182E", "#04101F") + blades(chance, range(LEFT, RIGHT, 46), 130, "#04101F", 9)
            + place(fish(), -560, 90, 1.1, -6) + place(fish(GOLD), 590, -170, (-0.9, 0.9), 6) + place(fish(GOLD), 680, -110, (-0.6, 0.6), 6)
            + scattered(chance, bubble(), 22, -380, 300, (0.1, 0.3)) + vignette("#04142A", 0.6))
