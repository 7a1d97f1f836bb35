"""A player with a game under way, who plays it in the real window with real clicks."""

import json
import shutil
import subprocess

from desktop import PROGRAMS, wait_until


class Player:
    def __init__(self, desktop):
        self.desktop = desktop
        self.folder = desktop.home / "progress"
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir()
        guide = [PROGRAMS / "tarnwick-guide", self.folder / "preferences.db"]
        self._places = json.loads(subprocess.run(guide, check=True, stdout=subprocess.PIPE).stdout)

    def start(self):
        """Returns the process, before it has a window."""
        wait_until(lambda: not self.sees_menu(), "the last window to go")
        return self.desktop.start("tarnwick", "--data-dir", self.folder)

    def sees_menu(self):
        return list(self.desktop.colour_at(*self._places["resume"])) == self._places["colour of resume"]

    def resume(self):
        """The game takes no click on what has only just come, so the player clicks until it goes."""
        wait_until(self.sees_menu, "the menu")
        wait_until(lambda: self.click("resume") or not self.sees_menu(), "the menu to go", pause=0.15)

    def click(self, *places):
        for place in places:
            self.desktop.click(*self._places[place])

    def play(self, chance):
        """Tries a part of a turn. Out of turn that does nothing, and it dismisses a round's end."""
        self.click(*chance.choices([["deck"], ["hand"], ["joker", "confirm"], ["knock"]], [8, 8, 2, 1])[0])
