"""The real window and the real program, under Xvfb."""

import signal
import unittest

from desktop import PATIENCE, Desktop, wait_until

MIDDLE = (640, 360)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop())

    def wait_for_colour(self, colour):
        wait_until(lambda: self.desktop.colour_at(*MIDDLE) == colour, colour)

    def start_game(self):
        self.wait_for_colour((0, 0, 0))
        game = self.desktop.start("tarnwick")
        wait_until(lambda: self.desktop.colour_at(*MIDDLE) != (0, 0, 0), "the game's window")
        return game

    def finish(self, process):
        errors = process.communicate(timeout=PATIENCE)[1]
        return process.returncode, errors

    def test_clicks_and_typing_show_on_the_screen(self):
        self.desktop.start("window-probe")
        self.wait_for_colour((0, 0, 255))
        # What has only just come takes no click, so this clicks as a person would until it counts.
        clicked = lambda: self.desktop.colour_at(*MIDDLE) == (255, 0, 0)  # noqa: E731
        wait_until(lambda: self.desktop.click(100, 60) or clicked(), "a click to count", pause=0.15)
        self.desktop.click(1180, 60)
        self.desktop.do("search", "--name", "Tarnwick", "windowfocus", "--sync")
        self.desktop.do("sleep", 0.5, "type", "Tarnx")
        self.wait_for_colour((0, 0, 0))
        self.desktop.do("key", "BackSpace")
        self.wait_for_colour((0, 255, 0))
        # Through the system's clipboard and back.
        self.desktop.do("key", "ctrl+a", "key", "ctrl+x")
        self.wait_for_colour((0, 0, 0))
        self.desktop.do("key", "ctrl+v")
        self.wait_for_colour((0, 255, 0))

    def test_a_signal_ends_the_game_cleanly_and_a_second_copy_is_refused(self):
        for ending in (signal.SIGINT, signal.SIGTERM):
            game = self.start_game()
            status, errors = self.finish(self.desktop.start("tarnwick"))
            self.assertEqual(status, 1)
            self.assertIn("already running", errors)
            game.send_signal(ending)
            self.assertEqual(self.finish(game)[0], 0)
        self.assertTrue((self.desktop.home / ".local/share/tarnwick/preferences.db").exists())
        self.assertIn("starts", (self.desktop.home / ".local/state/tarnwick/tarnwick.log").read_text())

    def test_a_second_player_s_folder_keeps_its_own_log_of_a_quiet_start(self):
        second = self.desktop.home / "second-player"
        games = [self.desktop.start("tarnwick"), self.desktop.start("tarnwick", "--data-dir", second)]
        logs = [self.desktop.home / ".local/state/tarnwick/tarnwick.log", second / "tarnwick.log"]
        # The last line of a start without a server.
        wait_until(lambda: all(log.exists() and "did not start" in log.read_text() for log in logs),
                   "both starts")
        for game in games:
            game.send_signal(signal.SIGTERM)
            self.assertEqual(self.finish(game)[0], 0)
        for log in logs:
            text = log.read_text()
            self.assertEqual(text.count(" starts\n"), 1, text)
            # Neither the platform's game services, which the desktop lacks, nor the slot machines.
            self.assertNotIn("Game Center", text)
            self.assertNotIn("levelUp", text)

    def test_the_first_window_fits_the_desktop_title_bar_and_all(self):
        self.desktop.start_window_manager(panel=40)
        self.desktop.start("tarnwick")
        window = self.desktop.window("Tarnwick")
        x, y, width, height = self.desktop.property("-root", "_NET_WORKAREA")[:4]

        def fits():
            left, top, right, bottom = self.desktop.frame(window)
            return x <= left and y <= top and right <= x + width and bottom <= y + height

        wait_until(fits, "the window to fit")
        left, top, right, bottom = self.desktop.frame(window)
        wait_until(lambda: self.desktop.colour_at((left + right) // 2, (top + bottom) // 2)
                   != (0, 0, 0), "the game's window")
        self.assertTrue(fits(), self.desktop.frame(window))
        self.assertGreater(self.desktop.property("-id", window, "_NET_FRAME_EXTENTS")[2], 0)

    def test_without_a_display_the_game_says_so_but_still_answers_options(self):
        del self.desktop.environment["DISPLAY"]
        status, errors = self.finish(self.desktop.start("tarnwick"))
        self.assertEqual((status, errors.count("\n")), (1, 1), errors)
        self.assertIn("no display", errors)
        self.assertEqual(self.finish(self.desktop.start("tarnwick", "--version"))[0], 0)
        self.assertEqual(self.finish(self.desktop.start("tarnwick", "--size", "big"))[0], 2)
