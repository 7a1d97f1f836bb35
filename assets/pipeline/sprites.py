"""The job that renders one SVG at each of its scales."""

import io
import random
import subprocess
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageChops

from .ledger import BuildError

SCALES = "50 100 200"
OPAQUE_SCALES = "50 67 100 200"
# 67 % stands for two thirds, which fills a 1280 x 720 window pixel for pixel.
EXACT_FACTORS = {67: 2 / 3}
JPEG_QUALITY = 93
GRAIN_LEVELS = 2
GRAIN_TILE = 256

_RENDERER = Path(__file__).read_bytes()


class Sprite:
    def __init__(self, name, svg):
        self.name = name
        self.svg = svg
        try:
            self._read(_root_attributes(svg))
        except KeyError as error:
            raise BuildError(f"{name}: the svg element has no {error}") from error
        except (ElementTree.ParseError, ValueError) as error:
            raise BuildError(f"{name}: {error}") from error

    def _read(self, root):
        self.width = int(root["width"])
        self.height = int(root["height"])
        self.opaque = "data-opaque" in root
        self.format = "jpg" if self.opaque else "png"
        scales = root.get("data-scales", OPAQUE_SCALES if self.opaque else SCALES)
        self.scales = sorted(map(int, scales.split()))
        self.slice = [int(border) for border in root.get("data-slice", "").split()]
        if len(self.slice) not in (0, 4):
            raise ValueError("data-slice takes four numbers: left top right bottom")

    def entry(self):
        """What sprites.json says of this picture."""
        entry = {
            "width": self.width,
            "height": self.height,
            "format": self.format,
            "scales": self.scales,
        }
        return entry | {"slice": self.slice} if self.slice else entry

    def outputs(self):
        return [f"{self.name}@{scale}.{self.format}" for scale in self.scales]

    def inputs(self):
        return _RENDERER + self.svg.encode()

    def run(self, folder):
        # Shrinking the largest rendering is as sharp as rendering again, and much cheaper.
        largest = self._render(self._size(self.scales[-1]))
        for scale, name in zip(self.scales, self.outputs()):
            image = largest.resize(self._size(scale), Image.BICUBIC, reducing_gap=1)
            if self.opaque:
                _with_grain(image).save(folder / name, quality=JPEG_QUALITY, subsampling=0)
            else:
                image.save(folder / name, compress_level=3)

    def _size(self, scale):
        factor = EXACT_FACTORS.get(scale, scale / 100)
        return max(1, round(self.width * factor)), max(1, round(self.height * factor))

    def _render(self, size):
        command = ["rsvg-convert", f"--width={size[0]}", f"--height={size[1]}"]
        result = subprocess.run(command, input=self.svg.encode(), capture_output=True, check=False)
        if result.returncode != 0:
            raise BuildError(f"{self.name}: {result.stderr.decode().strip()}")
        return Image.open(io.BytesIO(result.stdout)).convert("RGB" if self.opaque else "RGBA")


def _root_attributes(svg):
    # Reading stops at the first tag, which keeps a build with nothing to do quick.
    parser = ElementTree.XMLPullParser(["start"])
    for line in io.StringIO(svg):
        parser.feed(line)
        for _, root in parser.read_events():
            return root.attrib
    raise ValueError("there is no svg element")


def _with_grain(image):
    """Adds noise too faint to see, which breaks up the bands of a slow gradient."""
    noise = Image.frombytes(
        "L", (GRAIN_TILE, GRAIN_TILE), random.Random(0).randbytes(GRAIN_TILE**2)
    )
    tile = noise.point(lambda value: value % (2 * GRAIN_LEVELS + 1)).convert("RGB")
    grain = Image.new("RGB", image.size)
    for top in range(0, image.height, GRAIN_TILE):
        for left in range(0, image.width, GRAIN_TILE):
            grain.paste(tile, (left, top))
    return ImageChops.add(image, grain, offset=-GRAIN_LEVELS)
