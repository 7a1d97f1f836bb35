"""Run from assets/ with `python3 -m unittest pipeline.tests`."""

import tempfile
import unittest
from pathlib import Path

from PIL import Image

from .files import File
from .ledger import BuildError, update
from .sprites import Sprite


def svg(attributes, body=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>\n{body}</svg>'


class Pipeline(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder = self.root / "resources"

    def build(self, *jobs):
        update(jobs, self.folder, self.root / "ledger.json")

    def contents(self):
        return {path.name: path.read_bytes() for path in self.folder.iterdir()}

    def test_only_what_changed_or_went_missing_is_made_again(self):
        self.build(*(File(name, b"1") for name in ("kept", "changed", "lost", "removed")))
        (self.folder / "kept").write_bytes(b"untouched")
        (self.folder / "lost").unlink()
        self.build(File("kept", b"1"), File("changed", b"2"), File("lost", b"1"))
        self.assertEqual(self.contents(), {"kept": b"untouched", "changed": b"2", "lost": b"1"})

    def test_a_failed_build_leaves_nothing_trusted_or_forgotten(self):
        self.build(File("table", b"1"))
        with self.assertRaisesRegex(BuildError, "Broken"):
            self.build(
                File("table", b"2"),
                File("new", b"1"),
                Sprite("Broken", svg('width="8" height="8"', "<g>")),
            )
        self.build(File("table", b"1"))
        self.assertEqual(self.contents(), {"table": b"1"})

    def test_pictures_come_in_the_sizes_and_formats_that_the_index_promises(self):
        panel = Sprite("Panel", svg('width="40" height="20" data-slice="1 2 3 4"'))
        self.build(panel, Sprite("Sky", svg('width="192" height="108" data-opaque=""')))
        self.assertEqual(
            panel.entry(),
            {
                "width": 40,
                "height": 20,
                "format": "png",
                "scales": [50, 100, 200],
                "slice": [1, 2, 3, 4],
            },
        )
        for name, size, mode in (
            ("Panel@50.png", (20, 10), "RGBA"),
            ("Sky@67.jpg", (128, 72), "RGB"),
        ):
            with Image.open(self.folder / name) as image:
                self.assertEqual((image.size, image.mode), (size, mode))

    def test_faulty_sources_are_reported_by_name(self):
        for attributes in (
            'width="8"',
            'width="8cm" height="8"',
            'width="8" height="8" data-slice="1"',
            "<",
        ):
            with self.subTest(attributes), self.assertRaisesRegex(BuildError, "Faulty"):
                Sprite("Faulty", svg(attributes))
        with self.assertRaisesRegex(BuildError, "twice has two sources"):
            self.build(File("twice", b"1"), File("twice", b"2"))
