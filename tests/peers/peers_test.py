"""The whole game in a process of its own, playing a match through the real server."""

import asyncio
import json
import os
import subprocess
from pathlib import Path

import websockets

from harness import ServerTest

PEER = Path(os.environ["TARNWICK_PROGRAMS"]) / "online-peer"
PATIENCE = 400


class PeersTest(ServerTest):
    def start_peer(self, server, name, role):
        peer = subprocess.Popen([PEER, server.url, name, role], stdout=subprocess.PIPE, text=True)
        self.addCleanup(peer.communicate)
        self.addCleanup(peer.kill)
        if role == "create":
            self.assertEqual(peer.stdout.readline(), "waiting\n")
        return peer

    def report_of(self, peer):
        lines = peer.communicate(timeout=PATIENCE)[0].splitlines()
        self.assertEqual(peer.returncode, 0)
        return lines

    def test_two_games_agree_after_every_round(self):
        server = self.start()
        ann = self.start_peer(server, "Ann", "create")
        bob = self.start_peer(server, "Bob", "join")
        report = self.report_of(ann)
        self.assertEqual(report, self.report_of(bob))
        self.assertGreater(len(report), 3)
        self.assertIn(report[-1], ("winner Ann", "winner Bob"))

    def test_a_client_written_from_the_protocol_takes_the_other_seat(self):
        async def take_the_seat(url):
            async with websockets.connect(url.replace("http", "ws") + "/v1/rooms") as socket:
                async def ask(**message):
                    await socket.send(json.dumps(message))
                    return json.loads(await socket.recv())

                await ask(op="hello", version="1")
                room = await ask(op="join", name="PEERS", nickname="Py")
                events = [json.loads(await socket.recv()) for _ in range(2)]
                await socket.send(json.dumps({"op": "event", "code": 5, "content": {}}))
                return room, *events

        server = self.start()
        ann = self.start_peer(server, "Ann", "create")
        room, configuration, deal = asyncio.run(asyncio.wait_for(take_the_seat(server.url), PATIENCE))
        self.assertEqual(room["properties"], {"variant": "Regular"})
        self.assertEqual((configuration["code"], configuration["content"]), (0, {"Variant": "Regular"}))
        cards = ",".join(deal["content"][key] for key in ("Deck", "DiscardCard", "Hand-0", "Hand-1"))
        self.assertEqual((deal["code"], deal["content"]["Count"], len(set(cards.split(",")))), (1, 2, 52))
        self.assertEqual(self.report_of(ann)[-1], "winner Ann")
