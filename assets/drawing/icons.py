"""White icons for the game to tint, set in the Material icon font with their corners softened."""

from .palette import WHITE
from .svg import picture, text

GLYPHS = {
    "Back": "arrow_back", "Bell": "notifications", "Camera": "photo_camera", "Chart": "pie_chart",
    "Check": "check", "Clock": "schedule", "Close": "close", "Copy": "content_copy",
    "Dice": "casino", "Document": "description", "Down": "expand_more", "Download": "get_app",
    "Edit": "edit", "Exit": "exit_to_app", "Eye": "visibility", "EyeOff": "visibility_off",
    "Flag": "flag", "Forward": "arrow_forward", "Fullscreen": "fullscreen", "Gift": "redeem",
    "Globe": "language", "Heart": "favorite", "Help": "help", "Home": "home",
    "Hourglass": "hourglass_empty", "Info": "info", "Key": "vpn_key", "Left": "chevron_left",
    "Lock": "lock", "Mail": "mail", "Menu": "menu", "Minus": "remove", "Mute": "volume_off",
    "Offline": "cloud_off", "Palette": "palette", "People": "people", "Person": "person",
    "Play": "play_arrow", "Plus": "add", "Refresh": "refresh", "Right": "chevron_right",
    "Search": "search", "Settings": "settings", "Share": "share", "Shield": "verified_user",
    "Sound": "volume_up", "Speed": "fast_forward", "Star": "star", "Store": "store",
    "Swap": "swap_horiz", "Trash": "delete", "Trophy": "emoji_events", "Unlock": "lock_open",
    "Up": "expand_less", "Video": "videocam", "Warning": "warning",
}


def icon(name, colour=WHITE):
    """The icon in a square of 96 units."""
    return text(GLYPHS[name], 0, 48, 96, colour, {"font_family": "Material Icons"},
                stroke=colour, stroke_width=2, stroke_linejoin="round")


def pictures():
    for name in GLYPHS:
        yield f"Icons/{name}", picture(96, 96, icon(name))
