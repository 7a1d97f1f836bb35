"""The job that plays one recipe into a WAV file."""

import struct
import wave
from collections.abc import Callable
from dataclasses import dataclass
from pathlib import Path

from sounds import synth

FULL_SCALE = 32767

_SOURCES = b"".join(
    source.read_bytes()
    for source in [Path(__file__), *sorted(Path(synth.__file__).parent.glob("*.py"))]
)


@dataclass
class Sound:
    name: str
    recipe: Callable[[], list[float]]

    def outputs(self):
        return [self.name]

    def inputs(self):
        return _SOURCES

    def run(self, folder):
        samples = [round(sample * FULL_SCALE) for sample in self.recipe()]
        with wave.open(str(folder / self.name), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(synth.RATE)
            file.writeframes(struct.pack(f"<{len(samples)}h", *samples))
