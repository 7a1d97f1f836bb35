"""How the server bears what goes wrong around it: a full disk, a file that it may not write, too
few files to open, a database file that is taken away and a database that stops."""

import contextlib
import errno
import http.client
import os
import sqlite3
import time
import unittest
from pathlib import Path

from harness import PATIENCE, Answer, ServerTest, wait_until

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


@unittest.skipIf(ServerTest.on_postgres, "of SQLite's file")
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


class Monitor:
    """Asks over one connection, as a monitor does, so that polling leaves no sockets behind."""

    def __init__(self, server):
        self.connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=PATIENCE)

    def get(self, path="/health"):
        try:
            self.connection.request("GET", path)
            return Answer(self.connection.getresponse())
        except (http.client.HTTPException, ConnectionError):
            self.connection.close()  # reconnects on the next request
            raise

    def close(self):
        self.connection.close()


def copy_database(source, target):
    """A consistent copy of a database in use, as an operator's backup is made."""
    with contextlib.closing(sqlite3.connect(source)) as live:
        with contextlib.closing(sqlite3.connect(target)) as copy:
            live.backup(copy)


@unittest.skipIf(ServerTest.on_postgres, "of SQLite's file")
class MissingFile(ServerTest):
    def assert_unavailable(self, answer):
        self.assertEqual((answer.status, answer.code), (503, 1011), answer.text)
        self.assertGreater(int(answer.retry_after), 0)

    def test_a_database_file_that_is_gone_takes_no_write_until_one_is_back(self):
        server = self.start()
        monitor = self.enterContext(contextlib.closing(Monitor(server)))
        ann = server.guest()
        ann.publish({"Games": 1})
        path = Path(self.database.location)
        aside, backup = path.with_name("aside.db"), path.with_name("backup.db")

        path.rename(aside)
        for answer in ann.publish({"Games": 1}), ann.get("/v1/statistics"), server.post("/v1/login/anonymous", installationId="1" * 32):
            self.assert_unavailable(answer)
        self.assertEqual(monitor.get().status, 503)
        aside.rename(path)  # the same file again
        wait_until(lambda: monitor.get().status == 200)
        self.assertEqual(ann.publish({"Games": 1}).json, {"Statistics.Version": 2})

        copy_database(path, backup)
        path.unlink()
        self.assert_unavailable(ann.publish({"Games": 5}))
        # Half a copy is no database yet.
        path.write_bytes(backup.read_bytes()[:8192])
        self.assert_unavailable(ann.publish({"Games": 5}))
        self.assertEqual(monitor.get().status, 503)
        backup.replace(path)
        wait_until(lambda: monitor.get().status == 200)
        self.assertEqual(ann.publish({"Games": 10}).json, {"Statistics.Version": 3})
        self.assertEqual(server.log().count("no longer the one"), 2, server.log())

        server.stop()
        ann.server = self.start()
        self.assertEqual(ann.statistics(), {"Games": 12})

    def test_a_database_file_put_in_place_of_the_open_one_is_served_and_never_overwritten(self):
        server = self.start()
        ann = server.guest()
        ann.publish({"Games": 1})
        path = Path(self.database.location)
        other = path.with_name("other.db")
        copy_database(path, other)
        with contextlib.closing(sqlite3.connect(other)) as connection, connection:
            connection.execute("UPDATE holdings SET value = 40")
            connection.execute("UPDATE players SET statistics_version = 7")
        for player in [server.guest() for _ in range(20)]:
            player.publish({"Wins": 1})  # what the open file holds beyond the other one

        other.replace(path)
        self.assertEqual(ann.statistics(), {"Games": 40})
        self.assertEqual(ann.publish({"Games": 2}).json, {"Statistics.Version": 8})
        server.stop()
        self.assertEqual(self.database.query("PRAGMA integrity_check"), [("ok",)])
        self.assertEqual(self.database.query("SELECT name, value FROM holdings"), [("Games", 42)])


class Outage(ServerTest):
    @unittest.skipUnless(ServerTest.on_postgres, "a database that runs apart from the server")
    def test_health_and_answers_follow_the_database_through_an_outage(self):
        server = self.start()
        monitor = self.enterContext(contextlib.closing(Monitor(server)))
        ann = server.guest()
        ann.publish({"Games": 1})
        self.assertEqual(monitor.get().status, 200)

        self.cluster.stop()
        self.addCleanup(lambda: self.cluster.process.poll() is None or self.cluster.start())
        wait_until(lambda: monitor.get().status == 503)
        for answer in (ann.get("/v1/statistics"), ann.publish({"Games": 1}),
                       server.post("/v1/login/anonymous", installationId="0" * 32)):
            self.assertEqual((answer.status, answer.code), (503, 1011), answer.text)
            self.assertGreater(int(answer.retry_after), 0)

        self.cluster.start()
        wait_until(lambda: monitor.get().status == 200)
        self.assertEqual(ann.publish({"Games": 1}).json, {"Statistics.Version": 2})
        self.assertEqual(ann.statistics(), {"Games": 2})
