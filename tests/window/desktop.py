"""A private X display, with a mouse, a keyboard and a look at its screen."""

import os
import struct
import subprocess
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

PROGRAMS = Path(os.environ["TARNWICK_PROGRAMS"])
SIZE = (1280, 720)
PATIENCE = 90


def wait_until(condition, what, pause=0.05):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"Timed out waiting for {what}")
        time.sleep(pause)


def end(process):
    process.kill()
    process.wait()
    for pipe in (process.stdout, process.stderr):
        pipe.close()


class Desktop(ExitStack):
    def __init__(self):
        super().__init__()
        self.home = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="tarnwick-")))
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % SIZE, "-fbdir", self.home,
             "-nolisten", "tcp", "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.callback(self._server.communicate)
        self.callback(self._server.terminate)
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "DISPLAY": ":" + self._server.stdout.readline().strip(),
            "SDL_AUDIODRIVER": "dummy",
            # Nothing listens there, so the test never meets a server that happens to run.
            "TARNWICK_SERVER": "http://127.0.0.1:9",
            # The display's own libraries keep memory to the end.
            "ASAN_OPTIONS": "detect_leaks=0",
        }

    def start(self, program, *arguments, program_folder=PROGRAMS):
        path = program_folder / program if program_folder else program
        process = subprocess.Popen([path, *arguments], env=self.environment,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.callback(end, process)
        return process

    def start_window_manager(self, panel):
        """A window manager that frames windows with a title bar, and keeps `panel` pixels at the
        bottom of the screen free, as a task bar would."""
        settings = self.home / "openbox.xml"
        settings.write_text(
            '<openbox_config xmlns="http://openbox.org/3.4/rc"><margins>'
            f"<top>0</top><left>0</left><right>0</right><bottom>{panel}</bottom>"
            "</margins></openbox_config>")
        self.start("openbox", "--config-file", settings, program_folder=None)
        wait_until(lambda: self.property("-root", "_NET_WORKAREA"), "the window manager")

    def property(self, *window_and_name):
        """The numbers of an X property, or an empty list while it is not set."""
        text = subprocess.run(["xprop", *window_and_name], env=self.environment,
                              stdout=subprocess.PIPE, text=True).stdout
        return [int(n) for n in text.partition("=")[2].split(",")] if "=" in text else []

    def window(self, name):
        return subprocess.run(["xdotool", "search", "--sync", "--name", name], env=self.environment,
                              check=True, stdout=subprocess.PIPE, text=True).stdout.split()[0]

    def frame(self, window):
        """Left, top, right and bottom of a window on the screen, its frame included."""
        facts = dict(line.strip().split(": ", 1) for line in subprocess.run(
            ["xwininfo", "-id", window], env=self.environment, check=True, stdout=subprocess.PIPE,
            text=True).stdout.splitlines() if ": " in line)
        x, y = int(facts["Absolute upper-left X"]), int(facts["Absolute upper-left Y"])
        left, right, top, bottom = self.property("-id", window, "_NET_FRAME_EXTENTS") or (0,) * 4
        return (x - left, y - top, x + int(facts["Width"]) + right,
                y + int(facts["Height"]) + bottom)

    def do(self, *command):
        subprocess.run(["xdotool", *map(str, command)], env=self.environment, check=True)

    def click(self, x, y):
        self.do("mousemove", x, y, "click", 1)

    def colour_at(self, x, y):
        """Xvfb keeps its screen in a file: a header, a colour map and then rows of BGRX."""
        with open(self.home / "Xvfb_screen0", "rb") as screen:
            header = struct.unpack(">25I", screen.read(100))
            length, row_length, colours = header[0], header[12], header[19]
            screen.seek(length + 12 * colours + y * row_length + 4 * x)
            return tuple(reversed(screen.read(3)))
