"""How the server bears what goes wrong around it: a full disk, a file that it may not write, too
few files to open."""

import contextlib
import errno
import http.client
import os
import time
from pathlib import Path

from harness import PATIENCE, ServerTest, wait_until

# How many publications a player may make at once, before the server wants them spaced.
PUBLICATION_BURST = 100


def fill(path):
    """Writes to `path` until its file system has not a byte left."""
    with open(path, "wb", buffering=0) as file:
        for size in (1 << 16, 1 << 12, 1 << 8, 1):
            try:
                while True:
                    file.write(b"x" * size)
            except OSError as error:
                assert error.errno == errno.ENOSPC, error


class Faults(ServerTest):
    def test_a_full_disk_is_logged_as_such_and_reported_by_health(self):
        # A small file system in the server's own mount namespace, which ends with it.
        folder = Path(self.database.location).parent
        folder.mkdir()
        user = [] if os.geteuid() == 0 else ["--map-root-user"]
        mount = ["unshare", "--mount", *user, "sh", "-c",
                 'mount -t tmpfs -o size=2m tmpfs "$0" && exec "$@"', folder]
        server = self.launch(prefix=mount).wait_until_ready()
        filler = Path(f"/proc/{server.process.pid}/root") / folder.relative_to("/") / "filler"
        ann = server.guest()
        ann.publish({"Games": 1})
        many = {f"s{i}": 1 for i in range(900)}

        fill(filler)
        os.truncate(filler, filler.stat().st_size - (32 << 10))  # room for a small write only
        self.assertEqual(ann.publish(many).status, 500)
        self.assertIn("disk is full", server.log())
        self.assertNotIn("rollback", server.log())
        health = self.enterContext(contextlib.closing(server.keep_alive()))
        began = time.monotonic()
        while time.monotonic() < began + 5:
            answer = health.send("GET", "/health")
            self.assertEqual((answer.status, answer.json), (503, {"status": "unwritable"}))
        # More than the publications that a player may make at once, and those that the disk
        # refused cost nothing however fast they came: a whole burst is left for after.
        ann.server = self.enterContext(contextlib.closing(server.keep_alive()))
        began, published = time.monotonic(), 0
        while time.monotonic() < began + 3 or published <= PUBLICATION_BURST:
            self.assertEqual(ann.publish(many).status, 500)
            published += 1
        burst = [line for line in server.log().splitlines() if "disk is full" in line]
        self.assertIn("more times: ", burst[-1])
        self.assertLessEqual(len(burst), 3 + time.monotonic() - began)

        filler.unlink()
        wait_until(lambda: health.send("GET", "/health").status == 200)
        self.assertEqual(ann.publish(many).json, {"Statistics.Version": 2})
        self.assertEqual(len(ann.statistics()), 901)
        versions = [ann.publish({"Games": 1}).json for _ in range(PUBLICATION_BURST - 1)]
        self.assertEqual(versions[-1], {"Statistics.Version": 1 + PUBLICATION_BURST})

    def test_a_database_that_was_read_only_takes_writes_once_it_is_not(self):
        server = self.start()
        ann = server.guest()
        server.stop()
        database = Path(self.database.location)
        database.chmod(0o444)
        # In a user namespace of its own, root is the file's owner and nothing more.
        ann.server = server = self.launch(prefix=["unshare", "--user"]).wait_until_ready()
        self.assertEqual(ann.publish({"Games": 1}).status, 500)
        self.assertIn("readonly database", server.log())
        self.assertEqual(server.send("GET", "/health").status, 503)

        # SQLite gives the files beside the database the database's mode.
        for file in database.parent.glob(database.name + "*"):
            file.chmod(0o644)
        self.assertEqual(ann.publish({"Games": 1}).json, {"Statistics.Version": 1})
        wait_until(lambda: server.send("GET", "/health").status == 200)

    def test_a_server_short_of_files_says_so_and_serves_those_connected(self):
        server = self.launch(prefix=["prlimit", "--nofile=192"]).wait_until_ready()
        served, began = [], time.monotonic()
        for _ in range(200):
            connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=PATIENCE)
            connection.request("GET", "/health")
            response = connection.getresponse()
            response.read()
            # One that is turned away is told so, and closed.
            if response.status == 200:
                served.append(connection)
            else:
                self.assertEqual((response.status, response.getheader("Connection")),
                                 (503, "close"))
                connection.close()
        self.assertGreater(len(served), 10)
        self.assertLess(len(served), 100)
        for connection in served:
            connection.request("GET", "/health")
            self.assertEqual(connection.getresponse().status, 200)
            connection.close()
        turned_away = server.log().count("Turned a connection away")
        self.assertGreater(turned_away, 0)
        self.assertLessEqual(turned_away, 2 + time.monotonic() - began)
