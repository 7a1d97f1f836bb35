"""The parts that the themes' scenery is put together from, on the 1920 x 1080 canvas.

Whatever looks random takes a seeded `random.Random`, so that every build draws the same picture.
"""

import math

from .palette import CREAM, GOLD, GOLD_LIGHT, WHITE, darker, faded, lighter, mix
from .shapes import glow, sparkles
from .svg import (box, circle, clip, ellipse, horizontal, line, mirrored, outline, path, place,
                  polar, radial, vertical)

WIDTH, HEIGHT = 1920, 1080
LEFT, RIGHT, TOP, BOTTOM = -960, 960, -540, 540
SHORE = 180


def band(top, bottom, *stops):
    return box(0, (top + bottom) / 2, WIDTH, bottom - top, vertical(*stops))


def vignette(colour, opacity):
    return box(
        0, 0, WIDTH, HEIGHT, radial((0.5, faded(colour, 0)), (1, faded(colour, opacity)), r=0.75)
    )


def stars(chance, lowest, count=130):
    dots = "".join(
        circle(
            chance.uniform(LEFT, RIGHT),
            TOP + (lowest - TOP) * chance.random() ** 1.5,
            chance.uniform(0.8, 2),
            CREAM,
            opacity=chance.uniform(0.2, 0.8),
        )
        for _ in range(count)
    )
    return dots + sparkles(
        *((chance.uniform(LEFT, RIGHT), chance.uniform(TOP, lowest - 120), 13) for _ in range(6))
    )


def moon(x, y, radius, colour):
    seas = "".join(
        circle(x + dx * radius, y + dy * radius, size * radius, darker(colour, 0.06))
        for dx, dy, size in ((-0.35, -0.25, 0.22), (0.3, 0.3, 0.28), (0.3, -0.45, 0.12))
    )
    return glow(x, y, radius * 4, colour, 0.55) + circle(x, y, radius, colour) + seas


def clouds(chance, top, bottom, colour, count=9):
    wisp = radial(faded(colour, 0.34), faded(colour, 0))
    return "".join(
        ellipse(
            chance.uniform(LEFT, RIGHT),
            chance.uniform(top, bottom),
            chance.uniform(220, 460),
            chance.uniform(10, 24),
            wisp,
        )
        for _ in range(count)
    )


def _roughened(chance, points, passes=3):
    for _ in range(passes):
        rough = points[:1]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            sway = math.hypot(x1 - x0, y1 - y0) * 0.07
            rough += [
                (
                    (x0 + x1) / 2 + chance.uniform(-sway, sway),
                    (y0 + y1) / 2 + chance.uniform(-sway, sway),
                ),
                (x1, y1),
            ]
        points = rough
    return points


def mountain(chance, x, height, base, colour, haze, snow=None):
    """One peak, lit on the side that faces the middle of the picture."""
    peak, reach, inward = (x, base - height), height * 1.45, -math.copysign(1, x)
    shaded = _roughened(chance, [(x - inward * reach, base), peak])
    sunny = _roughened(chance, [peak, (x + inward * reach, base)])
    spur = _roughened(
        chance,
        [(x + inward * reach * 0.1, base), (x + inward * reach * 0.17, base - height * 0.6), peak],
        2,
    )
    whole = outline(shaded + sunny)
    cap = ""
    if snow:
        edge = [
            (x + i * height / 13, base - height * (0.66 + chance.uniform(0, 0.1) * (-1) ** i))
            for i in range(-9, 10)
        ]
        cap = path(
            outline(edge + [(x, base - height * 1.6)]), snow, clip_path=clip(path(whole, WHITE))
        )
    return (
        path(whole, vertical(colour, mix(colour, haze, 0.7)))
        + cap
        + path(outline(sunny + spur), vertical(faded(lighter(haze, 0.4), 0.3), faded(haze, 0)))
    )


def mountains(chance, peaks, base, colour, haze, snow=None):
    return "".join(mountain(chance, x, height, base, colour, haze, snow) for x, height in peaks)


def rolling(level, swell, phase):
    """The height of a line of hills, as a function of x."""
    return lambda x: level + swell * (
        math.sin(x / 330 + phase) + 0.35 * math.sin(x / 140 + 2 * phase)
    )


def hill(height_at, *stops, base=BOTTOM):
    crest = [(x, height_at(x)) for x in range(LEFT, RIGHT + 1, 12)]
    return path(outline(crest + [(RIGHT, base), (LEFT, base)]), vertical(*stops))


def pine(x, y, height, colour, tiers=6):
    side = []
    for tier in range(1, tiers + 1):
        reach, level = height * 0.24 * tier / tiers, y - height + height * 0.92 * tier / tiers
        side += [
            (reach, level),
            (reach * 0.5 if tier < tiers else height * 0.02, level - height * 0.02),
        ]
    side.append((height * 0.02, y + 10))
    return path(
        outline(
            [(x, y - height)]
            + [(x + dx, level) for dx, level in side]
            + [(x - dx, level) for dx, level in reversed(side)]
        ),
        colour,
    )


def pines(chance, height_at, size, colour, clearing=0):
    """A wood along a line, with the trees growing taller away from the clearing in the middle."""
    spots = [x + chance.uniform(-8, 8) for x in range(LEFT, RIGHT, size // 4)]
    return "".join(
        pine(
            x, height_at(x) + 4, size * chance.uniform(0.6, 1.1) * (0.5 + abs(x) / 1200), colour, 4
        )
        for x in spots
        if abs(x) >= clearing
    )


def tree(chance, x, y, size, bark, leaves=(), lean=0, depth=5, girth=0.2):
    """A branching tree, bare or with foliage in the colours `leaves`, darkest first."""
    limbs, tips = [], []

    def grow(start, length, angle, level):
        dx, dy = polar(length, angle)
        end = (start[0] + dx, start[1] + dy)
        bend = chance.uniform(-0.16, 0.16)
        limbs.append(
            line(
                f"M{start[0]:.0f} {start[1]:.0f}q{dx / 2 - dy * bend:.0f} {dy / 2 + dx * bend:.0f}"
                f" {dx:.0f} {dy:.0f}",
                bark,
                size * girth * 0.62**level,
            )
        )
        if level >= depth - 2:
            tips.append(end)
        if level < depth:
            for side in (-1, 1):
                grow(
                    end,
                    length * chance.uniform(0.62, 0.8),
                    angle + side * chance.uniform(16, 38),
                    level + 1,
                )

    grow((x, y), size, lean, 0)
    layers = [
        "".join(
            circle(
                round(tx + chance.gauss(0, size * 0.1)),
                round(ty + chance.gauss(0, size * 0.08) - layer * size * 0.02),
                round(size * chance.uniform(0.1, 0.2) / (1 + layer * 1.3)),
                colour,
            )
            for tx, ty in tips
            for _ in range(1 + layer * 2)
        )
        for layer, colour in enumerate(leaves)
    ]
    return "".join(layers[:1] + limbs + layers[1:])


def lake(chance, shore, view, near, far, shine):
    """Water from the `shore` down, mirroring `view`, with a path of light down the middle."""
    glints = "".join(
        ellipse(
            chance.gauss(0, 8 + depth * 0.14),
            shore + depth,
            chance.uniform(20, 50) + depth * 0.22,
            1.2 + depth / 170,
            shine,
            opacity=0.7 * (1 - depth / (BOTTOM - shore)),
        )
        for depth in (8 + step**1.75 for step in range(1, 27))
        if depth < BOTTOM - shore
    )
    ripples = "".join(
        ellipse(
            chance.uniform(LEFT, RIGHT),
            chance.uniform(shore + 10, BOTTOM),
            chance.uniform(40, 150),
            1.3,
            lighter(far, 0.4),
            opacity=0.13,
        )
        for _ in range(46)
    )
    return (
        band(shore, BOTTOM, far, near)
        + place(view, 0, shore * 1.62, (1, -0.62), opacity=0.55)
        + band(shore, BOTTOM, faded(far, 0.3), faded(near, 0.92))
        + ripples
        + glints
    )


def blades(chance, xs, tallest, colour, width=7):
    """Grass, reeds or weed, growing from the bottom edge."""

    def blade(x, height, sway):
        return (
            f"M{x - width} {BOTTOM}q{-sway * 0.4:.0f} {-height * 0.6:.0f} {sway + width:.0f} {-height:.0f}"
            f"q{-sway * 1.2:.0f} {height * 0.45:.0f} {width - sway:.0f} {height:.0f}Z"
        )

    return path(
        "".join(
            blade(x, tallest * chance.uniform(0.4, 1), tallest * chance.uniform(-0.2, 0.2))
            for x in xs
        ),
        colour,
    )


def scattered(chance, shape, count, top, bottom, sizes, tilt=0):
    return "".join(
        place(
            shape,
            chance.uniform(LEFT, RIGHT),
            chance.uniform(top, bottom),
            chance.uniform(*sizes),
            chance.uniform(-tilt, tilt),
        )
        for _ in range(count)
    )


def light_shafts(colour, opacity):
    beam = path(
        "M-30 0H30L110 1100H-110Z",
        horizontal(faded(colour, 0), faded(colour, opacity), faded(colour, 0)),
    )
    return "".join(
        place(beam, x, TOP - 20, (width, 1), -x / 22)
        for x, width in ((-430, 0.9), (-220, 1.4), (10, 0.8), (200, 1.5), (420, 1))
    )


def cabin(x, y, wall, roof, scale=1):
    windows = mirrored(box(-20, -20, 14, 16, GOLD_LIGHT, 2))
    return place(
        glow(0, -16, 130, GOLD, 0.4)
        + box(24, -70, 12, 30, wall)
        + box(0, -20, 84, 44, wall)
        + path("M-56-38L0-82L56-38Z", roof)
        + windows,
        x,
        y,
        scale,
    )
