"""SVG as plain strings. The origin is the centre of the picture and y runs downwards.

Keyword arguments become attributes, with hyphens for underscores.
"""

import math
import zlib

TITLE = {"font_family": "Roboto Slab", "font_weight": 700}
HEAVY = {"font_family": "Lato", "font_weight": 900}


class Definition:
    """A gradient, clip or filter. An element that uses one as a value brings its markup along."""

    def __init__(self, tag, *children, **attributes):
        self.id = f"d{zlib.crc32(repr((tag, children, attributes)).encode()):x}"
        self.markup = element(tag, *children, id=self.id, **attributes)

    def __str__(self):
        return f"url(#{self.id})"


def element(tag, *children, **attributes):
    if tag != "g" and "opacity" in attributes:
        # The renderer gives anything with `opacity` a layer of its own, which is slow at 4K.
        attributes["fill_opacity"] = attributes["stroke_opacity"] = attributes.pop("opacity")
    definitions, written = "", ""
    for name, value in attributes.items():
        if isinstance(value, Definition):
            definitions += value.markup
        elif isinstance(value, float):
            value = round(value, 3)
        written += f' {name.replace("_", "-")}="{value}"'
    return f"{definitions}<{tag}{written}>{''.join(children)}</{tag}>"


def picture(width, height, *children, **attributes):
    box = f"{-width / 2} {-height / 2} {width} {height}"
    return element(
        "svg",
        "\n",
        *children,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=box,
        **attributes,
    )


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(child, x=0, y=0, scale=1, turn=0, **attributes):
    """Scales `child` (by a number or an (x, y) pair), turns it clockwise, then moves it."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({across:.4f} {down:.4f})"
    return group(child, transform=transform, **attributes)


def mirrored(*children):
    """The children and their reflection in the vertical axis."""
    half = "".join(children)
    return half + place(half, scale=(-1, 1))


def around(child, count, start=0):
    """`count` copies turned evenly about the origin."""
    return "".join(place(child, turn=start + 360 * i / count) for i in range(count))


def polar(radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def outline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def path(d, fill, **attributes):
    return element("path", d=d, fill=fill, **attributes)


def soft(d, fill, rounding=4, **attributes):
    """A filled path with rounded corners."""
    return path(d, fill, stroke=fill, stroke_width=rounding, stroke_linejoin="round", **attributes)


def line(d, colour, width, **attributes):
    return path(
        d,
        "none",
        stroke=colour,
        stroke_width=width,
        stroke_linecap="round",
        stroke_linejoin="round",
        **attributes,
    )


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(x, y, radius, colour, width, **attributes):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def ellipse(x, y, across, down, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **attributes)


def box(x, y, width, height, fill, radius=0, **attributes):
    """A rectangle centred on (x, y)."""
    return element(
        "rect",
        x=x - width / 2,
        y=y - height / 2,
        width=width,
        height=height,
        rx=radius,
        fill=fill,
        **attributes,
    )


def frame(x, y, width, height, colour, thickness, radius=0, **attributes):
    return box(
        x, y, width, height, "none", radius, stroke=colour, stroke_width=thickness, **attributes
    )


def text(words, x, y, size, fill, font=TITLE, **attributes):
    """Centred on x unless `text_anchor` says otherwise, with its baseline at y."""
    attributes = {"text_anchor": "middle"} | font | attributes
    return element("text", words, x=x, y=y, font_size=size, fill=fill, **attributes)


def _stops(stops):
    """A stop is a colour (#RRGGBB or #RRGGBBAA), spaced evenly, or an (offset, colour) pair."""
    for i, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop)
        yield element(
            "stop",
            offset=offset,
            stop_color=colour[:7],
            stop_opacity=int(colour[7:] or "FF", 16) / 255,
        )


def vertical(*stops):
    return Definition("linearGradient", *_stops(stops), x2=0, y2=1)


def horizontal(*stops):
    return Definition("linearGradient", *_stops(stops))


def radial(*stops, **attributes):
    return Definition("radialGradient", *_stops(stops), **attributes)


def clip(shape):
    return Definition("clipPath", shape)


def blur(deviation):
    return Definition(
        "filter",
        element("feGaussianBlur", stdDeviation=deviation),
        x="-30%",
        y="-30%",
        width="160%",
        height="160%",
    )
