"""The real game is killed at random moments, and always starts again with all that it had.

TARNWICK_KILLS says how often, and TARNWICK_SEED repeats a run's choices.
"""

import base64
import json
import math
import os
import random
import shutil
import sqlite3
import tempfile
import threading
import time
import unittest
from contextlib import closing
from dataclasses import dataclass
from pathlib import Path

from desktop import Desktop, end, wait_until
from player import Player

KILLS = int(os.environ.get("TARNWICK_KILLS", 3))
SEED = int(os.environ.get("TARNWICK_SEED", random.randrange(10**6)))
COMPLETED = 7


def unpack(text):
    """Base64 around LZF, which is runs of literal bytes and references back."""
    packed, plain = iter(base64.b64decode(text)), bytearray()
    for control in packed:
        length = control >> 5
        if length == 0:
            plain.extend(next(packed) for _ in range(control + 1))
            continue
        length += 2 + (next(packed) if length == 7 else 0)
        distance = ((control & 31) << 8 | next(packed)) + 1
        for _ in range(length):
            plain.append(plain[-distance])
    return json.loads(plain)


@dataclass
class Progress:
    coins: int
    chips: int
    jokers: int
    game: dict | None

    @staticmethod
    def read(folder):
        with closing(sqlite3.connect(f"file:{folder}/preferences.db?mode=ro", uri=True)) as database:
            stored = dict(database.execute("SELECT key, value FROM preferences"))
        settings, game = json.loads(stored["localSettings"]), stored["localSavedGame"]
        balances = (settings[name + "Balance"] for name in ("coin", "chips", "joker"))
        return Progress(*balances, unpack(game) if game else None)

    @staticmethod
    def read_copy(folder):
        """Leaves the recovery of the real files to the game."""
        with tempfile.TemporaryDirectory() as scratch:
            return Progress.read(shutil.copytree(folder, Path(scratch) / "copy"))

    def position(self):
        """Only ever grows in the course of one game. A hand is counted as soon as it is over."""
        undealt = math.inf if self.game["gameStage"] == COMPLETED else len(self.game["deck"]["cards"]["$values"])
        return self.game["handCount"], -undealt


class KillTest(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop())
        self.player = Player(self.desktop)
        self.chance = random.Random(SEED)
        print(f"TARNWICK_SEED={SEED}")

    def progress(self):
        return Progress.read(self.player.folder)

    def assert_follows(self, later, earlier):
        self.assertGreaterEqual(later.coins, earlier.coins)
        self.assertGreaterEqual(later.chips, earlier.chips)
        self.assertIn(earlier.jokers - later.jokers, (0, 1))
        if later.game:
            self.assertGreaterEqual(later.position(), earlier.position())
        else:
            tokens = [seat["tokenCount"] for seat in earlier.game["players"]["$values"]]
            self.assertTrue(tokens[0] <= 1 or sum(count > 1 for count in tokens) == 1,
                            "a game that was not about to end is gone")

    def kill_while_starting(self):
        game = self.player.start()
        time.sleep(self.chance.uniform(0, 0.3))
        end(game)

    def kill_while_playing(self, game, seen):
        """The clock of the kill starts once the resumed game has been seen to move on."""
        killer = threading.Timer(self.chance.uniform(0, 6), game.kill)
        self.addCleanup(killer.cancel)
        resumed = seen.game

        def play_on():
            nonlocal seen, resumed
            if seen.game:
                self.player.play(self.chance)
            if game.poll() is not None:
                return True
            now = self.progress()
            if seen.game:
                self.assert_follows(now, seen)
            seen = now
            if resumed and (not now.game or now.game["players"] != resumed["players"]):
                resumed = None
                killer.start()
            return False

        wait_until(play_on, "the game to move on and be killed")
        self.assertEqual(game.returncode, -9, game.communicate()[1])
        return seen

    def restart(self, kept):
        game = self.player.start()
        wait_until(self.player.sees_menu, "the menu")
        self.assertEqual(self.progress(), kept)
        log = (self.player.folder / "tarnwick.log").read_text()
        self.assertNotRegex(log, "damaged|Could not read|Exception|not be saved")
        return game

    def test_the_game_starts_again_with_its_balances_and_its_game(self):
        kept = self.progress()
        game = self.restart(kept)
        for kill in range(KILLS):
            if not kept.game:
                end(game)
                self.player = Player(self.desktop)
                kept = self.progress()
                game = self.restart(kept)
            self.player.resume()
            seen = self.kill_while_playing(game, kept)
            kept = Progress.read_copy(self.player.folder)
            if seen.game:
                self.assert_follows(kept, seen)
            if kill % 3 == 0:
                self.kill_while_starting()
            game = self.restart(kept)
