"""What every program that the build makes does when it is only asked how it is used."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

PROGRAMS = Path(os.environ["TARNWICK_PROGRAMS"])
# Whatever else the build makes is held to the same rule; these must be among it.
EXPECTED = ["tarnwick", "tarnwick-server", "tarnwick-guide", "tarnwick-tour", "tarnwick-monkey",
            "tarnwick-load", "tarnwick-selfplay", "tarnwick-bench"]
# Helpers of the tests, which only the tests start.
HELPERS = ["window-probe", "online-peer"]


def programs():
    made = sorted(path.name for path in PROGRAMS.iterdir()
                  if path.is_file() and os.access(path, os.X_OK))
    return [name for name in made if not name.endswith("-tests") and name not in HELPERS]


def files_in(folder):
    return sorted(str(path.relative_to(folder)) for path in folder.rglob("*"))


class Help(unittest.TestCase):
    def test_every_program_prints_its_usage_and_writes_nothing(self):
        names = programs()
        self.assertTrue(set(EXPECTED) <= set(names), names)
        for name in names:
            with self.subTest(name), tempfile.TemporaryDirectory(prefix="tarnwick-") as empty:
                folder = Path(empty)
                # Nowhere for a program to write but this folder, which it starts in.
                environment = {"PATH": os.environ["PATH"], "HOME": empty,
                               "XDG_DATA_HOME": str(folder / "data"),
                               "XDG_STATE_HOME": str(folder / "state"),
                               "XDG_CONFIG_HOME": str(folder / "config"),
                               "XDG_CACHE_HOME": str(folder / "cache"),
                               "ASAN_OPTIONS": "detect_leaks=0"}
                run = subprocess.run([PROGRAMS / name, "--help"], cwd=folder, env=environment,
                                     stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                     timeout=60)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertIn(f"Usage: {name} ", run.stdout)
                self.assertEqual(files_in(folder), [])


if __name__ == "__main__":
    unittest.main()
