"""The job that writes a file whose content is already known."""

from dataclasses import dataclass


@dataclass
class File:
    name: str
    content: bytes

    def outputs(self):
        return [self.name]

    def inputs(self):
        return self.content

    def run(self, folder):
        (folder / self.name).write_bytes(self.content)
