"""The server's sockets, seen from clients that share no code with it."""

import asyncio
import errno
import json
import os
import socket
import stat
from pathlib import Path

import websockets

from harness import PATIENCE, Server, ServerTest, wait_until


def fill(path):
    """Writes to `path` until its file system has not a byte left."""
    with open(path, "wb", buffering=0) as file:
        for size in (1 << 16, 1 << 12, 1 << 8, 1):
            try:
                while True:
                    file.write(b"x" * size)
            except OSError as error:
                assert error.errno == errno.ENOSPC, error


def read_to_end(connection):
    with connection, connection.makefile("rb") as stream:
        return stream.read()


class Http(ServerTest):
    def test_by_default_the_database_is_a_private_file_in_the_data_folder(self):
        server = Server(self.folder, [], {"XDG_DATA_HOME": str(self.folder)})
        self.addCleanup(server.stop)
        self.assertEqual(server.wait_until_ready().send("GET", "/health").status, 200)
        self.assertEqual(stat.S_IMODE((self.folder / "tarnwick/server.db").stat().st_mode), 0o600)

    def test_a_database_from_the_future_is_left_alone(self):
        self.start().stop()
        self.database.query("INSERT INTO schema_steps VALUES (9999)")
        server = self.launch()
        self.assertEqual(server.process.wait(PATIENCE), 1)
        self.assertIn("newer server", server.log())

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
        self.assertEqual(ann.publish(many).status, 500)
        self.assertIn("disk is full", server.log())
        self.assertNotIn("rollback", server.log())
        health = server.send("GET", "/health")
        self.assertEqual((health.status, health.json), (503, {"status": "unwritable"}))

        filler.unlink()
        wait_until(lambda: server.send("GET", "/health").status == 200)
        self.assertEqual(ann.publish(many).json, {"Statistics.Version": 2})
        self.assertEqual(len(ann.statistics()), 901)

    def test_what_is_not_http_gets_a_4xx(self):
        server = self.start()
        post = b"POST /v1/accounts HTTP/1.1\r\n"
        for request in (b"\x16\x03\x01 hello\r\n\r\n", post + b"A: " + b"a" * 100_000 + b"\r\n\r\n",
                        post + b"Content-Length: -1\r\n\r\n",
                        post + b"Content-Length: 9999999\r\n\r\n",
                        post + b"Transfer-Encoding: chunked\r\n\r\nfffff\r\n"):
            connection = server.connect()
            connection.sendall(request)
            self.assertRegex(read_to_end(connection), rb"^HTTP/1.1 4\d\d")

    def test_a_request_that_never_ends_is_cut_off(self):
        (self.folder / "settings").write_text("idle-seconds = 1\n")
        connection = self.start("--settings", self.folder / "settings").connect()
        connection.sendall(b"GET /health HTTP/1.1\r\n")
        self.assertEqual(read_to_end(connection), b"")

    def test_an_address_has_only_so_many_connections(self):
        server = self.start("--connections-per-address", "2", "--idle-seconds", "600")
        with server.connect(), server.connect():
            self.assertIn(b" 429 ", read_to_end(server.connect()))

        def is_served():
            try:
                return server.send("GET", "/health").status == 200
            except OSError:
                return False
        wait_until(is_served)


def frame(opcode, payload=b"", last=True):
    """A client's frame, written by hand. Its mask is zero, so the payload stands as it is."""
    length = len(payload)
    size = bytes([0x80 | length]) if length < 126 else b"\xfe" + length.to_bytes(2, "big")
    return bytes([opcode | (0x80 if last else 0)]) + size + bytes(4) + payload


def fragmented(first, *rest):
    middle = b"".join(frame(0, part, last=False) for part in rest[:-1])
    return frame(1, first, last=False) + middle + frame(0, rest[-1])


class Seat:
    def __init__(self, connection):
        self.connection = connection

    async def send(self, op, **members):
        await self.connection.send(json.dumps({"op": op, **members}))

    async def receive(self):
        return json.loads(await self.connection.recv())

    async def expect(self, op):
        message = await self.receive()
        assert message["op"] == op, message
        return message

    async def close_code(self):
        await self.connection.wait_closed()
        return self.connection.close_code


class Rooms(ServerTest):
    def play(self, scenario):
        self.server = self.start()
        self.connections = []

        async def run():
            try:
                await asyncio.wait_for(scenario(), PATIENCE)
            finally:
                for connection in self.connections:
                    connection.transport.abort()
                    await connection.wait_closed()
        asyncio.run(run())

    async def seat(self, op, nickname, name="ROOM", size=2, answer="joined"):
        seat = Seat(await websockets.connect(f"ws://127.0.0.1:{self.server.port}/v1/rooms",
                                             open_timeout=PATIENCE, ping_interval=None))
        self.connections.append(seat.connection)
        await seat.send("hello", version="1")
        await seat.expect("welcome")
        await seat.send(op, name=name, nickname=nickname, visible=False, maxPlayers=size,
                        properties={}, listed=[])
        if answer:
            seat.joined = await seat.expect(answer)
        return seat

    async def match(self, name="ROOM"):
        host, guest = await self.seat("create", "Ann", name), await self.seat("join", "Bob", name)
        await host.expect("playerEntered")
        return host, guest

    def test_whoever_breaks_a_limit_is_dropped_and_others_play_on(self):
        async def scenario():
            for index, (message, code) in enumerate([("x" * 5000, 1009), ("{", 1008)]):
                ann, bob = await self.match()
                host, offender = await self.match(f"OTHER{index}")
                await offender.connection.send(message)
                self.assertEqual(await offender.close_code(), code)
                await host.expect("playerLeft")
                await ann.send("event", code=2, content={"text": "7", "number": 7})
                self.assertEqual(await bob.expect("event"), {
                    "op": "event", "sender": 1, "code": 2, "content": {"text": "7", "number": 7}})
                await ann.send("leave")
                await ann.expect("left")
        self.play(scenario)

    def test_a_nickname_loses_the_space_around_it_and_may_hide_nothing(self):
        async def scenario():
            await self.seat("create", "\u3000Ann ")
            guest = await self.seat("join", "Bob")
            self.assertEqual([player["nickname"] for player in guest.joined["players"]],
                             ["Ann", "Bob"])
            for nickname in "\u202eAnn", "A\u200bnn", "Ann\u2066":
                offender = await self.seat("create", nickname, "OTHER", answer=None)
                self.assertEqual(await offender.close_code(), 1008, ascii(nickname))
        self.play(scenario)

    def test_a_message_may_come_in_frames_but_nothing_else_will_do(self):
        event = b'{"op":"event","code":1,"content":{"a":"b"}}'
        async def scenario():
            host, guest = await self.match()
            guest.connection.transport.write(frame(1, event[:5], last=False) + frame(9, b"hi") +
                                             frame(0, event[5:9], last=False) + frame(0, event[9:]))
            self.assertEqual((await host.expect("event"))["content"], {"a": "b"})
            for index, wrong in enumerate([
                    frame(1, event)[:1] + bytes([len(event)]) + event,  # unmasked
                    frame(0, event),
                    frame(1, b"{", last=False) + frame(1, b"}"),
                    frame(9, bytes(126)),
                    frame(9, last=False),
                    bytes([0xc1, 0x80]) + bytes(4),
                    frame(3)]):
                host, offender = await self.match(f"WRONG{index}")
                offender.connection.transport.write(wrong)
                with self.assertRaises(websockets.ConnectionClosed):
                    await offender.receive()
                self.assertEqual(await offender.close_code(), 1002, index)
                await host.expect("playerLeft")
        self.play(scenario)

    def test_a_frame_may_arrive_in_pieces(self):
        async def scenario():
            host, guest = await self.match()
            event = frame(1, b'{"op":"event","code":1,"content":{"a":"b"}}')
            for start, end in [(0, 1), (1, 3), (3, 20)]:
                guest.connection.transport.write(event[start:end])
                # The host's answer comes after the server has read what the guest had sent.
                await host.send("time")
                await host.expect("time")
            # The last piece completes the event, which may overtake a question of the host's.
            guest.connection.transport.write(event[20:])
            self.assertEqual((await host.expect("event"))["content"], {"a": "b"})
        self.play(scenario)

    def test_every_frame_of_a_message_counts(self):
        async def scenario():
            for parts, code in [
                    ([b'{"op":', *[b""] * 1100, b'"time"}'], 1008),
                    ([b'{"op":"time","padding":"' + b"x" * 3000, b"x" * 3000, b'x"}'], 1009)]:
                host, offender = await self.match()
                offender.connection.transport.write(fragmented(*parts))
                with self.assertRaises(websockets.ConnectionClosed):
                    await offender.receive()
                self.assertEqual(await offender.close_code(), code)
                await host.expect("playerLeft")
                await host.send("leave")
                await host.expect("left")
        self.play(scenario)

    def test_a_dead_peer_is_noticed_but_not_a_quiet_one_or_one_in_the_background(self):
        async def scenario():
            (ann, dead), (bob, paused) = await self.match("A"), await self.match("B")
            await paused.send("background", seconds=30)
            await dead.send("time")
            for seat in dead, paused:
                seat.connection.transport.pause_reading()
            await ann.expect("playerLeft")
            await paused.send("event", code=1, content={})
            await bob.expect("event")
        self.play(scenario)

    def test_a_peer_that_does_not_read_is_dropped(self):
        async def scenario():
            deaf = await self.seat("create", "Deaf", size=8)
            transport = deaf.connection.transport
            transport.get_extra_info("socket").setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
            transport.pause_reading()
            await deaf.send("background", seconds=30)
            # No one player may send enough, so a dozen come and go. The watcher reads it all.
            watcher = await self.seat("join", "Watcher")
            for _ in range(12):
                talker = await self.seat("join", "Talker")
                for _ in range(50):
                    await talker.send("event", code=1, content={"text": "x" * 4000})
                await talker.send("leave")
                while (message := await watcher.receive())["op"] != "playerLeft":
                    pass
                if message["player"]["nickname"] == "Deaf":
                    return
            self.fail("the backlog grew without limit")
        self.play(scenario)
