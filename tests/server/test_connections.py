"""The server's sockets, seen from clients that share no code with it."""

import asyncio
import json
import os
import re
import socket
import stat
from pathlib import Path

import websockets

from harness import PATIENCE, Server, ServerTest, wait_until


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

    def test_a_request_that_could_be_framed_two_ways_is_refused_and_its_connection_closed(self):
        server = self.start()
        # Each is followed by a request that must never be answered.
        following = b"GET /health HTTP/1.1\r\nHost: t\r\n\r\n"
        for fields, body in [
                (b"Transfer-Encoding: xchunked\r\nContent-Length: 5\r\n", b"hello"),
                (b"Transfer-Encoding: identity\r\nContent-Length: 5\r\n", b"hello"),
                (b"Transfer-Encoding: xchunked\r\n", b""),
                (b"Transfer-Encoding: gzip, chunked\r\n", b"0\r\n\r\n"),
                (b"Transfer-Encoding: chunked, chunked\r\n", b"0\r\n\r\n"),
                (b"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", b"0\r\n\r\n"),
                (b"Transfer-Encoding:\r\n chunked\r\n", b"0\r\n\r\n"),
                (b"X-Note: a\r\n b\r\n", b""),
                (b"X-Note: a\r\n\tb\r\n", b""),
                (b" X-Note: a\r\n", b""),
                (b"Content-Length : 0\r\n", b""),
                (b"Transfer-Encoding: chunked\r\nContent-Length: 5\r\n", b"0\r\n\r\n"),
                (b"Content-Length: 1\r\nContent-Length: 2\r\n", b"ab")]:
            connection = server.connect()
            connection.sendall(b"GET /health HTTP/1.1\r\nHost: t\r\n" + fields + b"\r\n" + body +
                               following)
            answers = re.findall(rb"HTTP/1.1 (\d+)", read_to_end(connection))
            self.assertEqual(answers, [b"400"], fields)

    def test_a_request_is_read_as_http_1_1_says_and_answered_without_waiting(self):
        # A connection that the server should have closed, or a request that it should have
        # answered, would wait longer than the test's patience.
        server = self.start("--idle-seconds", "600")
        body = json.dumps({"installationId": os.urandom(16).hex()}).encode()
        chunked = b"Transfer-Encoding: chunked\r\n\r\n%x\r\n%s\r\n0\r\n\r\n" % (len(body), body)
        anonymous = b"POST /v1/login/anonymous HTTP/1.1\r\nHost: t\r\n"
        # Answered only where the connection should stay open: refused at once for its bare LF line
        # ends, which a server that waited for a CRLF would never answer.
        following = b"GET /health HTTP/1.1\nHost: t\n\n"
        for request, answers in [
                # An older client's chunks may hold what a proxy took for the next request.
                (b"POST /v1/login/anonymous HTTP/1.0\r\nConnection: keep-alive\r\n" + chunked,
                 [b"200"]),
                (b"GET /health HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", [b"200", b"400"]),
                (b"GET /health HTTP/1.1\r\n\r\n", [b"400"]),
                (b"GET /health HTTP/1.1\r\nHost: t\r\nHost: u\r\n\r\n", [b"400"]),
                (b"GET /health HTTP/1.1\r\nHost: t\n\r\n", [b"400"]),
                (b"GET /health HTTP/1.1\r\nHost: t\r\nX-Note: " + b"a" * 9000 + b"\r\n\r\n",
                 [b"431"]),
                (anonymous + b"Expect: 100-continue\r\nContent-Length: 99999\r\n\r\n", [b"413"]),
                (b"HEAD /health HTTP/1.1\r\nHost: t\r\n\r\n", [b"200", b"400"]),
                (b"HEAD /nowhere HTTP/1.1\r\nHost: t\r\n\r\n", [b"404", b"400"])]:
            connection = server.connect()
            connection.sendall(request + following)
            received = read_to_end(connection)
            self.assertEqual(re.findall(rb"HTTP/1.1 (\d+)", received), answers, request[:60])
            if request.startswith(b"HEAD"):
                # No body, but the length of the one that a GET would have had.
                head = received[:received.index(b"HTTP/1.1", 1)]
                self.assertTrue(head.endswith(b"\r\n\r\n"), head)
                self.assertRegex(head, rb"\r\nContent-Length: [1-9]")

        # The body is sent once the server has said that it will read it.
        connection = server.connect()
        connection.sendall(anonymous + b"Expect: 100-continue\r\nContent-Length: %d\r\n\r\n"
                           % len(body))
        with connection, connection.makefile("rb") as stream:
            self.assertEqual(stream.readline(), b"HTTP/1.1 100 Continue\r\n")
            self.assertEqual(stream.readline(), b"\r\n")
            connection.sendall(body + b"GET /health HTTP/1.1\r\nHost: t\r\n\r\n" + following)
            received = stream.read()
        self.assertEqual(re.findall(rb"HTTP/1.1 (\d+)", received), [b"200", b"200", b"400"])
        self.assertIn(b'"token"', received)

    def test_chunked_bodies_are_read_and_pipelined_requests_answered_in_order(self):
        server = self.start()
        body = json.dumps({"installationId": os.urandom(16).hex()}).encode()
        chunks = b"".join(b"%x\r\n%s\r\n" % (len(part), part) for part in (body[:7], body[7:]))
        connection = server.connect()
        connection.sendall(
            b"POST /v1/login/anonymous HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked\r\n\r\n" +
            chunks + b"0\r\n\r\n" + b"GET /nowhere HTTP/1.1\r\nHost: t\r\n\r\n" +
            b"GET /health HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n")
        answers = read_to_end(connection)
        self.assertEqual(re.findall(rb"HTTP/1.1 (\d+)", answers), [b"200", b"404", b"200"])
        self.assertIn(b'"token"', answers)

    def test_a_request_that_never_ends_is_cut_off(self):
        (self.folder / "settings").write_text("idle-seconds = 1\n")
        connection = self.start("--settings", self.folder / "settings").connect()
        connection.sendall(b"GET /health HTTP/1.1\r\n")
        self.assertEqual(read_to_end(connection), b"")

    def test_an_address_has_only_so_many_connections(self):
        server = self.start("--connections-per-address", "2", "--idle-seconds", "600")
        with server.connect(), server.connect():
            refusal = read_to_end(server.connect())
            self.assertIn(b" 429 ", refusal)
            # A slot is free at the latest when a connection has been idle for too long.
            self.assertIn(b"\r\nRetry-After: 600\r\n", refusal)

        def is_served():
            try:
                return server.send("GET", "/health").status == 200
            except OSError:
                return False
        wait_until(is_served)

    def test_a_connection_beyond_the_files_that_the_server_may_open_is_answered(self):
        server = self.launch(prefix=["prlimit", "--nofile=256"]).wait_until_ready()
        self.assertIn("Open files: 256 at most, of which 128 are kept for the database",
                      server.log())
        # Two networks' idle connections take all the files that clients may have.
        for source in "127.0.0.2", "127.0.0.3":
            for _ in range(64):
                idle = socket.create_connection(("127.0.0.1", server.port), PATIENCE,
                                                (source, 0))
                self.addCleanup(idle.close)
        connection = server.connect()
        connection.sendall(b"GET /health HTTP/1.1\r\nHost: t\r\n\r\n")
        self.assertRegex(read_to_end(connection), rb"(?s)^HTTP/1.1 503 .*\r\n\r\n.*\b1011\b")
        self.assertIn("Turned a connection away", server.log())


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
        # Each match's host on an address of its own, as friends are, since naming a room counts
        # against an address's tries at names.
        self.hosts = (f"127.0.1.{host}" for host in range(1, 255))

        async def run():
            try:
                await asyncio.wait_for(scenario(), PATIENCE)
            finally:
                for connection in self.connections:
                    connection.transport.abort()
                    await connection.wait_closed()
        asyncio.run(run())

    async def greeted(self, source="127.0.0.1"):
        seat = Seat(await websockets.connect(f"ws://127.0.0.1:{self.server.port}/v1/rooms",
                                             open_timeout=PATIENCE, ping_interval=None,
                                             local_addr=(source, 0)))
        self.connections.append(seat.connection)
        await seat.send("hello", version="1")
        await seat.expect("welcome")
        return seat

    async def seat(self, op, nickname, name="ROOM", size=2, source="127.0.0.1", answer="joined"):
        seat = await self.greeted(source)
        await seat.send(op, name=name, nickname=nickname, visible=False, maxPlayers=size,
                        properties={}, listed=[])
        if answer:
            seat.joined = await seat.expect(answer)
        return seat

    async def match(self, name="ROOM"):
        host = await self.seat("create", "Ann", name, source=next(self.hosts))
        guest = await self.seat("join", "Bob", name)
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

    def test_a_nickname_is_taken_as_a_display_name_is_and_a_refused_one_is_answered(self):
        async def scenario():
            seat = await self.greeted()
            # An empty one stands for no name, as a client without a player's name sends.
            cases = json.loads(Path("names.json").read_text())["cases"] + [["", "kept"]]
            for name, verdict in cases:
                if verdict == "refused":
                    # Before any try at a name is counted.
                    for op in "create", "join", "joinRandom":
                        await seat.send(op, name="ROOM", nickname=name, visible=False,
                                        maxPlayers=2, properties={}, listed=[])
                        refusal = await seat.expect(op + "Failed")
                        self.assertEqual(refusal["code"], 7, ascii(name))
                    continue
                await seat.send("create", nickname=name, visible=False, maxPlayers=2,
                                properties={}, listed=[])
                nickname = (await seat.expect("joined"))["players"][0]["nickname"]
                if verdict != "taken":
                    self.assertEqual(nickname, name if verdict == "kept" else verdict, ascii(name))
                await seat.send("leave")
                await seat.expect("left")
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

    def test_a_close_frame_is_answered_with_its_code_unless_it_breaks_the_protocol(self):
        def closing(code, reason=b""):
            return code.to_bytes(2, "big") + reason
        async def scenario():
            for index, (payload, answer) in enumerate([
                    (b"", 1005), (closing(1000), 1000), (closing(1001, b"bye \xc3\xa9"), 1001),
                    (closing(1014), 1014), (closing(3000), 3000), (closing(4999), 4999),
                    *[(closing(code), 1002) for code in
                      (0, 999, 1004, 1005, 1006, 1015, 1016, 2999, 5000, 65535)],
                    (b"\x03", 1002), (closing(1000, b"bye \xc3"), 1002),
                    (closing(1000, b"\xed\xa0\x80"), 1002)]):
                host, guest = await self.match(f"CLOSE{index}")
                guest.connection.transport.write(frame(8, payload))
                self.assertEqual(await guest.close_code(), answer, payload)
                await host.expect("playerLeft")
        self.play(scenario)

    def test_names_of_rooms_are_not_for_guessing_but_a_friend_joins_at_once(self):
        async def scenario():
            host = await self.seat("create", "Ann", name="SECRET", source="127.0.0.3")
            guesser = await self.greeted()
            for guess in range(10):
                await guesser.send("join", name=f"GUESS{guess}", nickname="Eve")
                self.assertEqual((await guesser.expect("joinFailed"))["code"], 2)
            # Then even the right name is refused, on any connection from that address.
            for _ in range(2):
                await guesser.send("join", name="SECRET", nickname="Eve")
                refusal = await guesser.expect("joinFailed")
                self.assertEqual(refusal["code"], 6)
                # Until the next name may be tried.
                self.assertIn(refusal["retryAfter"], range(1, 7))
                self.assertEqual(await guesser.close_code(), 1008)
                guesser = await self.greeted()
            await self.seat("join", "Bob", name="SECRET", source="127.0.0.2")
            await host.expect("playerEntered")
        self.play(scenario)

    def test_a_friend_who_tries_before_the_room_exists_is_no_guesser(self):
        async def scenario():
            # The game tries five times, and the friend then tries again.
            friend = await self.greeted()
            for _ in range(10):
                await friend.send("join", name="PORCH", nickname="Bob")
                self.assertEqual((await friend.expect("joinFailed"))["code"], 2)
            # The host is behind the same address.
            host = await self.seat("create", "Ann", name="PORCH")
            await friend.send("join", name="PORCH", nickname="Bob")
            await friend.expect("joined")
            await host.expect("playerEntered")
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
