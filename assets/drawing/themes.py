"""The pictures of each theme in the catalogue, which supplies their names and colours."""

import json
import math
import random
from pathlib import Path

from . import cards, interiors, motifs, scenery, seasons
from .landscape import HEIGHT, WIDTH
from .palette import CREAM, DEEP, GILT, GOLD, NIGHT, WHITE, darker, faded, lighter, lit, mix
from .shapes import SPADE, flame, glow
from .svg import blur, box, circle, frame, group, path, picture, place, radial, ring, text

CATALOGUE = Path(__file__).parents[1] / "data/Themes/ThemeConfig.json"

# For each theme: its scenery, its emblem, and its table from the middle to the corners.
LOOKS = {
    "Tarnwick": (scenery.dusk_lake, flame(), ("#1F7C82", "#135260", NIGHT)),
    "CardRoom": (interiors.card_room, path(SPADE, GILT), ("#27855A", "#17593C", "#08201A")),
    "HighRoller": (interiors.high_roller, motifs.gem(), ("#92263C", "#5E1628", "#1C0610")),
    "Blossom": (seasons.blossom, motifs.cherry_blossom(), ("#94507F", "#5E3564", "#211A3C")),
    "Autumn": (seasons.autumn, motifs.maple_leaf(), ("#9A5430", "#653122", "#241114")),
    "Winter": (seasons.winter, motifs.snowflake(), ("#3A6CA6", "#224474", "#0A1830")),
    "PumpkinNight": (scenery.pumpkin_night, motifs.pumpkin(), ("#603E92", "#3C2464", "#140C24")),
    "Lanterns": (scenery.lantern_feast, motifs.paper_lantern(), ("#9E3830", "#66202A", "#1E0A16")),
    "Glade": (scenery.glade, motifs.firefly(), ("#3A7046", "#1E4834", "#071C18")),
    "Reef": (scenery.reef, motifs.fish(), ("#167CA2", "#0F5078", "#061C38")),
}


def table(emblem, felt):
    """Felt with the emblem woven faintly into its edges; the middle, where play is, stays plain."""
    woven = ""
    for row in range(-5, 6):
        for column in range(-5, 6):
            x, y = column * 200 + row % 2 * 100, row * 112
            strength = min(1, (math.hypot(x / 960, y / 560) - 0.68) / 0.45)
            if strength > 0:
                woven += place(emblem, x, y, 0.2 + 0.35 * strength, 14 if row % 2 else -14)
    cloth = radial(felt[0], (0.6, felt[1]), felt[2], cy=0.46, r=0.72)
    return box(0, 0, WIDTH, HEIGHT, cloth) + group(woven, opacity=0.08)


def backdrop(view):
    # Drawn oversize, so that the blur does not pull in the emptiness beyond the edges.
    return group(place(view, scale=2.1), filter=blur(30)) + box(
        0, 0, WIDTH, WIDTH, faded(NIGHT, 0.22)
    )


def badge(emblem, colour):
    return (
        circle(0, 5, 92, darker(colour, 0.55))
        + circle(0, 0, 90, radial(colour, darker(colour, 0.55)), stroke=GILT, stroke_width=7)
        + ring(0, 0, 79, GOLD, 1.5, opacity=0.5)
        + glow(0, 0, 76, WHITE, 0.16)
        + place(emblem, scale=1.16)
    )


def logo(name):
    size = min(68, 600 / len(name))
    edge = {"stroke": NIGHT, "stroke_width": 9, "stroke_linejoin": "round", "opacity": 0.6}
    return text(name, 0, size * 0.3 + 3, size, NIGHT, **edge) + text(
        name, 0, size * 0.3, size, CREAM
    )


def button(colour):
    return (
        box(0, 4, 280, 88, darker(colour, 0.5), 44)
        + box(0, -4, 280, 88, lit(colour), 44)
        + frame(0, -4, 268, 76, lighter(colour, 0.6), 2, 38, opacity=0.4)
    )


def theme_pictures(theme):
    scene, emblem, felt = LOOKS[theme["id"]]
    colour = "#" + bytes(theme["color"]).hex()
    view = scene(random.Random(theme["id"]))
    return {
        "background": picture(WIDTH, HEIGHT, view, data_opaque=""),
        "table": picture(
            WIDTH, HEIGHT, table(emblem, felt), data_opaque="", data_scales="50 67 100"
        ),
        "blurredbackground": picture(
            WIDTH, WIDTH, backdrop(view), data_opaque="", data_scales="25"
        ),
        "cardBack": cards.card_picture(card_back(theme["id"])),
        "icon": picture(200, 200, place(badge(emblem, colour), y=-2)),
        "logo": picture(400, 100, logo(theme["name"])),
        "button": picture(280, 96, button(colour), data_slice="48 42 48 50"),
    }


def card_back(theme_id):
    _, emblem, felt = LOOKS[theme_id]
    return cards.back(DEEP if theme_id == "Tarnwick" else mix(felt[1], felt[2], 0.25), emblem)


def pictures():
    for theme in json.loads(CATALOGUE.read_text(encoding="utf-8")):
        for image, svg in theme_pictures(theme).items():
            yield f"Themes/{theme['basePath']}/{theme['images'][image]}", svg
