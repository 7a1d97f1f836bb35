"""The brand, the currencies, the player's portraits and the small pieces that screens share."""

from .icons import icon
from .palette import CREAM, DEEP, GOLD, LAKE, MIST, NIGHT, WHITE, faded, lit, mix
from .shapes import chip, coin, flame, glow, joker_medal, person, star
from .svg import (around, box, circle, clip, group, line, outline, path, picture, place, polar,
                  radial, text, vertical)


def wordmark():
    letters = [
        text("Tarnwick", 66, y, 164, fill)
        for y, fill in ((68, faded(NIGHT, 0.55)), (61, vertical(WHITE, CREAM, "#EBDDB8")))
    ]
    return glow(-392, 4, 84, GOLD, 0.4) + place(flame(), -392, -6, 1.62) + "".join(letters)


def app_icon():
    tile = box(0, 0, 240, 240, vertical(NIGHT, "#1B4A63", "#5F7A80"), 54)
    view = (
        path("M-120 30L-78-14L-30 40L20 46L74-4L120 36V70H-120Z", DEEP)
        + box(0, 92, 240, 60, vertical("#2B7480", DEEP))
        + glow(0, 0, 120, GOLD, 0.5)
        + line("M-34 76H34M-22 90H22M-10 104H10", GOLD, 5, opacity=0.7)
    )
    return (
        tile
        + group(view, clip_path=clip(box(0, 0, 240, 240, WHITE, 54)))
        + place(flame(), 0, -14, 1.6)
    )


def rays():
    fade = radial(
        (0.05, WHITE),
        (0.5, faded(WHITE, 0.35)),
        (1, faded(WHITE, 0)),
        gradientUnits="userSpaceOnUse",
        cx=0,
        cy=0,
        r=300,
    )
    return around(path(outline([(0, 0), polar(300, -6.5), polar(300, 6.5)]), fade), 14)


def spinner():
    return "".join(
        place(line("M0-26V-42", WHITE, 9, opacity=(i + 1) / 12), turn=30 * (i + 1))
        for i in range(12)
    )


def portrait(*children):
    return picture(160, 160, place("".join(children), scale=1.6))


def portrait_overlay(icon_name):
    return portrait(circle(0, 0, 50, faded(NIGHT, 0.7)), place(icon(icon_name, CREAM), scale=0.56))


def pictures():
    yield "Brand/Flame", picture(200, 280, place(flame(), 0, 8, 2.8))
    yield "Brand/Logo", picture(960, 220, wordmark())
    yield "Brand/AppIcon", picture(256, 256, app_icon())
    yield "Ui/Avatar", portrait(person())
    yield "Ui/Rays", picture(600, 600, rays(), data_scales="50 100")
    yield "Ui/Glow", picture(256, 256, glow(0, 0, 128, WHITE))
    yield "Ui/Spinner", picture(96, 96, spinner())
    yield "Player/DefaultCameo", portrait(circle(0, 0, 50, lit(LAKE)), person())
    yield "Player/LoadingCameo", portrait(circle(0, 0, 50, DEEP), person(mix(DEEP, MIST, 0.4)))
    yield "Player/OfflineCameoTimer", portrait_overlay("Hourglass")
    yield "Player/ConnectionLost", portrait_overlay("Offline")
    for name, shape in (
        ("Coin", coin()),
        ("Chip", chip()),
        ("Joker", joker_medal()),
        ("Experience", place(star(), y=6)),
    ):
        yield f"Currency/{name}", picture(128, 128, place(shape, 0, -3.5, 1.18))
