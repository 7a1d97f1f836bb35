"""Brings a folder of resources up to date with the sources beside this script."""

import argparse
import json
import sys
from pathlib import Path

import drawing
from pipeline.files import File
from pipeline.ledger import BuildError, update
from pipeline.sounds import Sound
from pipeline.sprites import Sprite
from sounds.recipes import RECIPES

ASSETS = Path(__file__).resolve().parent
SYSTEM_FONTS = Path("/usr/share/fonts")
FONTS = {
    "Title": "opentype/roboto/slab/RobotoSlab-Bold.otf",
    "Heavy": "truetype/lato/Lato-Black.ttf",
    "Body": "truetype/lato/Lato-Bold.ttf",
    "Fallback": "truetype/dejavu/DejaVuSans-Bold.ttf",
    "FallbackCjk": "truetype/droid/DroidSansFallbackFull.ttf",
}


def sprites():
    for name, svg in drawing.pictures():
        yield Sprite(name, svg)
    for source in sorted((ASSETS / "art").rglob("*.svg")):
        name = source.relative_to(ASSETS / "art").with_suffix("").as_posix()
        yield Sprite(name, source.read_text(encoding="utf-8"))


def copies():
    for name, source in FONTS.items():
        yield File(f"Fonts/{name}.ttf", (SYSTEM_FONTS / source).read_bytes())
    for source in sorted((ASSETS / "data").rglob("*")):
        if source.is_file():
            yield File(source.relative_to(ASSETS / "data").as_posix(), source.read_bytes())


def jobs():
    pictures = list(sprites())
    index = json.dumps({sprite.name: sprite.entry() for sprite in pictures}, sort_keys=True)
    sounds = [Sound(f"Sounds/{name}.wav", recipe) for name, recipe in RECIPES.items()]
    return [*pictures, *sounds, *copies(), File("sprites.json", index.encode())]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the resources go")
    parser.add_argument("ledger", type=Path, help="the record of what earlier runs made")
    arguments = parser.parse_args()
    try:
        update(jobs(), arguments.folder, arguments.ledger)
    except (BuildError, OSError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
