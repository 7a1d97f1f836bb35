"""White icons for the game to tint: a few plain strokes, and glyphs of the Material icon font."""

from .palette import WHITE
from .svg import line, picture, text

STROKES = {
    "Back": "M30 0H-29M-4-26L-30 0L-4 26",
    "Check": "M-30 3L-10 23L31-21",
    "Close": "M-24-24L24 24M24-24L-24 24",
    "Down": "M-26-12L0 14L26-12",
    "Forward": "M-30 0H29M4-26L30 0L4 26",
    "Left": "M12-26L-14 0L12 26",
    "Menu": "M-31-23H31M-31 0H31M-31 23H31",
    "Minus": "M-28 0H28",
    "Plus": "M-28 0H28M0-28V28",
    "Right": "M-12-26L14 0L-12 26",
    "Up": "M-26 12L0-14L26 12",
}
GLYPHS = {
    "Bell": "notifications", "Camera": "photo_camera", "Chart": "pie_chart", "Clock": "schedule",
    "Copy": "content_copy", "Dice": "casino", "Document": "description", "Download": "get_app",
    "Edit": "edit", "Exit": "exit_to_app", "Eye": "visibility", "EyeOff": "visibility_off",
    "Flag": "flag", "Fullscreen": "fullscreen", "Gift": "redeem", "Globe": "language",
    "Heart": "favorite", "Help": "help", "Home": "home", "Hourglass": "hourglass_empty",
    "Info": "info", "Key": "vpn_key", "Lock": "lock", "Mail": "mail", "Mute": "volume_off",
    "Offline": "cloud_off", "Palette": "palette", "People": "people", "Person": "person",
    "Play": "play_arrow", "Refresh": "refresh", "Search": "search", "Settings": "settings",
    "Share": "share", "Shield": "verified_user", "Sound": "volume_up", "Speed": "fast_forward",
    "Star": "star", "Store": "store", "Swap": "swap_horiz", "Trash": "delete",
    "Trophy": "emoji_events", "Unlock": "lock_open", "Video": "videocam", "Warning": "warning",
}


def icon(name, colour=WHITE):
    """The icon in a square of 96 units."""
    if name in STROKES:
        return line(STROKES[name], colour, 11)
    return text(
        GLYPHS[name],
        0,
        46,
        92,
        colour,
        {"font_family": "Material Icons"},
        stroke=colour,
        stroke_width=1.5,
        stroke_linejoin="round",
    )


def pictures():
    for name in STROKES | GLYPHS:
        yield f"Icons/{name}", picture(96, 96, icon(name))
