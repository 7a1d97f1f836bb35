"""What is kept for a player, and that it stays kept."""

import http.client
import itertools
import json
import subprocess
import threading
import unittest
import urllib.parse
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from harness import (DATABASE_PASSWORD, PASSWORD, PATIENCE, PROGRAMS, Player, Server, ServerTest,
                     entries, wait_until)


class Progress(ServerTest):
    def test_statistics_add_up_and_each_publication_raises_the_version_by_one(self):
        ann = self.start().guest()
        self.assertEqual(ann.get("/v1/read-only-data").json, {"data": {}})
        odd = "'); DROP TABLE players; -- :name $1"
        answers = [ann.publish({"Games": 2, "HighScore": 30, "Big": 2**31 - 1, odd: 1, "Lost": 4}),
                   ann.publish({"Games": 3, "HighScore": 31, "Big": 9}),
                   ann.publish({"Lost": 1}, function="resetPlayerStatistics")]
        self.assertEqual([a.json for a in answers], [{"Statistics.Version": n} for n in (1, 2, 3)])
        self.assertEqual(ann.statistics(),
                         {"Games": 5, "HighScore": 31, "Big": 2**31 - 1, odd: 1, "Lost": 1})

    def test_items_are_granted_once_and_balances_stop_at_zero(self):
        server = self.start()
        ann, bob = server.guest(), server.guest()
        for items, amounts in (["Expert"], {"CO": 30, "CH": 5}), (["Expert", "007"], {"CO": -50}):
            ann.call("updatePlayerItems", {"items": items, "currencies": entries(amounts)})
        ann.call("setPaidStatus")
        self.assertEqual(ann.get("/v1/inventory").json,
                         {"items": ["007", "Expert"], "currencies": {"CO": 0, "CH": 5}})
        self.assertEqual(ann.get("/v1/read-only-data").json["data"],
                         {"Inventory.Version": "2", "PAID_USER": "true"})
        self.assertEqual(bob.get("/v1/inventory").json, {"items": [], "currencies": {}})
        self.assertEqual(bob.get("/v1/read-only-data").json, {"data": {}})

    def test_a_key_is_applied_once_for_each_player(self):
        server = self.start()
        ann, bob = server.guest(), server.guest()
        with ThreadPoolExecutor(16) as pool:
            keys = [f"k{i // 4}" for i in range(64)]
            answers = list(pool.map(lambda key: ann.publish({"Games": 1}, key).json, keys))
        self.assertEqual(sorted(answer["Statistics.Version"] for answer in answers[::4]),
                         list(range(1, 17)))
        self.assertEqual(answers, [answer for answer in answers[::4] for _ in range(4)])
        bob.publish({"Games": 7}, "k0")
        self.assertEqual([ann.statistics(), bob.statistics()], [{"Games": 16}, {"Games": 7}])

    def test_a_key_stands_for_one_function_and_body(self):
        ann = self.start().guest()
        statistics = {"statistics": entries({"Games": 1, "Lost": 2})}
        self.assertEqual(ann.call("updatePlayerStatistics", statistics, "k").json,
                         {"Statistics.Version": 1})
        reordered = '{ "statistics" : [{"value": 1, "name": "Games"}, {"name": "Lost", "value": 2}]}'
        self.assertEqual(ann.send("POST", "/v1/functions/updatePlayerStatistics", reordered,
                                  "k").json, {"Statistics.Version": 1})
        for function, body in (("updatePlayerStatistics", {"statistics": entries({"Games": 9})}),
                               ("resetPlayerStatistics", statistics),
                               ("updatePlayerItems", {"items": [], "currencies": []})):
            answer = ann.call(function, body, "k")
            self.assertEqual((answer.status, answer.code), (409, 1013), function)
        self.assertEqual(ann.statistics(), {"Games": 1, "Lost": 2})
        self.assertEqual(ann.get("/v1/read-only-data").json["data"], {"Statistics.Version": "1"})

    def test_only_the_newest_keys_are_kept_and_old_ones_still_answer(self):
        ann = self.start().guest()
        self.database.query("INSERT INTO publications (player_id, idempotency_key, answer) "
                            f"VALUES ('{ann.id}', 'from before', '{{\"Statistics.Version\": 7}}')")
        self.assertEqual(ann.publish({"Games": 5}, "from before").json, {"Statistics.Version": 7})
        ann.publish({"Games": 1}, "first")
        self.database.query(f"UPDATE players SET statistics_version = 10000 WHERE id = '{ann.id}'")
        ann.publish({"Games": 1}, "latest")
        self.assertEqual([ann.publish({"Games": 1}, key).json["Statistics.Version"]
                          for key in ("latest", "first", "from before")], [10001, 10002, 10003])
        self.assertEqual(sorted(self.database.query("SELECT idempotency_key FROM publications")),
                         [("first",), ("from before",), ("latest",)])

    def test_a_refused_publication_is_undone_without_harm_to_those_beside_it(self):
        server = self.start()
        ann, hoarder = server.guest(), server.guest()
        hoarder.publish({f"s{i}": 1 for i in range(1000)})
        with ThreadPoolExecutor(8) as pool:
            answers = pool.map(lambda p: p.publish({"s0": 1, "more": 1}), [ann, hoarder] * 20)
        self.assertEqual([answer.status for answer in answers], [200, 413] * 20)
        self.assertEqual([ann.statistics()["s0"], hoarder.statistics()["s0"]], [20, 1])

    def test_a_display_name_has_one_owner(self):
        server = self.start()
        ann, bob = server.guest(), server.guest()

        def rename(player, name):
            return player.post("/v1/profile/display-name", displayName=name).code

        self.assertEqual([rename(ann, "1-Änn"), rename(ann, "1-Änn"), rename(bob, "2-Bob"),
                          rename(bob, "1-änn")], [None, None, None, 1009])
        self.assertEqual(bob.get("/v1/profile").json, {"playerId": bob.id, "displayName": "2-Bob"})

    def test_a_name_that_only_looks_like_a_taken_one_is_taken(self):
        server = self.start()
        table = json.loads(Path("names.json").read_text())
        owners = [server.guest() for _ in table["taken"]]
        for owner, name in zip(owners, table["taken"]):
            owner.post("/v1/profile/display-name", displayName=name)
        bob = server.guest()
        for name, verdict in table["cases"]:
            answer = bob.post("/v1/profile/display-name", displayName=name)
            if verdict in ("taken", "refused"):
                self.assertEqual(answer.code, 1009 if verdict == "taken" else 1001, ascii(name))
            else:
                self.assertEqual(answer.json["displayName"], name if verdict == "kept" else verdict,
                                 ascii(name))
                self.assertEqual(bob.get("/v1/profile").json["displayName"],
                                 answer.json["displayName"])

    def test_names_kept_from_before_that_now_look_alike_stay_with_their_owners(self):
        server = self.start()
        ann, bob, cat, dan, eve, fay, gil = (server.guest() for _ in range(7))
        for player, name in ((ann, "Zedeccf"), (bob, "Bob"), (cat, "Cat"), (eve, "Eve Smith"),
                             (fay, "Fay"), (gil, "Gil")):
            player.post("/v1/profile/display-name", displayName=name)
        server.stop()
        self.database.query("UPDATE display_names SET skeleton = NULL")
        for old, new in (("Bob", "Z\u0435deccf"), ("Cat", "Cat\u200b "),
                         ("Fay", "Eve\u3164Smith"), ("Gil", "Gil\u2800")):
            self.database.query(f"UPDATE display_names SET name = '{new}', "
                                f"folded = '{new.lower()}' WHERE name = '{old}'")
        server = self.start()
        answers = []
        for player, name in ((ann, "Zedeccf"), (bob, "Z\u0435deccf"), (dan, "\uff3aedeccf"),
                             (dan, "Cat"), (fay, "Eve\u3164Smith"), (dan, "Eve\u2800Smith"),
                             (dan, "Gil")):
            player.server = server
            answers.append(player.post("/v1/profile/display-name", displayName=name).code)
        self.assertEqual(answers, [None, None, 1009, 1009, None, 1009, 1009])
        for player in ann, bob, cat, eve, fay, gil:
            player.server = server
        self.assertEqual([p.get("/v1/profile").json["displayName"]
                          for p in (ann, bob, cat, eve, fay, gil)],
                         ["Zedeccf", "Z\u0435deccf", "Cat\u200b ", "Eve Smith",
                          "Eve\u3164Smith", "Gil\u2800"])

    def test_an_award_is_collected_once_and_by_its_owner(self):
        server = self.start()
        ann, bob = server.guest(), server.guest()
        self.database.query(f"INSERT INTO user_data VALUES ('{ann.id}', 'COINS_AWARD', '25')")
        self.assertEqual([player.get("/v1/user-data").json["data"] for player in (ann, bob)],
                         [{"COINS_AWARD": "25"}, {}])
        self.assertEqual([player.post("/v1/user-data/remove", keys=["COINS_AWARD"]).status
                          for player in (bob, ann, ann)], [404, 200, 404])

    def test_deleting_a_player_leaves_no_trace(self):
        server = self.start()
        server.guest().publish({"Games": 1}, "key")
        before = self.database.dump()
        ann = server.register()
        ann.publish({"Games": 1}, "key")
        ann.post("/v1/profile/display-name", displayName="1-Ann")
        ann.post("/v1/analytics", environment="test", events=[{"name": "E", "parameters": {}}])
        self.database.query(f"INSERT INTO user_data VALUES ('{ann.id}', 'COINS_AWARD', '25')")
        self.assertEqual(ann.call("deleteUser").json, {"deleted": True})
        self.assertEqual(self.database.dump(), before)
        self.assertEqual(ann.publish({"Games": 1}).status, 401)

    def test_analytics_events_reach_their_table_from_an_installation_only(self):
        events = [{"name": "Level_Reached", "parameters": {"level": 2}}] * 2
        server = self.start()
        server.guest().post("/v1/analytics", environment="production", events=events)
        refused = server.register().post("/v1/analytics", environment="production", events=events)
        self.assertEqual((refused.status, refused.code), (403, 1010))
        rows = self.database.query("SELECT environment, name, parameters FROM analytics_events")
        self.assertEqual(rows, [("production", "Level_Reached", '{"level":2}')] * 2)

    def test_analytics_are_bounded_for_each_address_and_in_all(self):
        server = self.start("--events-per-address", "300", "--events-kept", "250")

        def record(name, count):
            events = [{"name": name, "parameters": {}}] * count
            return server.guest().post("/v1/analytics", environment="e", events=events).status

        self.assertEqual([record(name, 100) for name in ("One", "Two", "Three")], [200] * 3)
        self.assertEqual(record("Four", 1), 429)  # from yet another installation
        rows = self.database.query("SELECT name, COUNT(*) FROM analytics_events GROUP BY name")
        self.assertEqual({name: int(count) for name, count in rows},
                         {"One": 50, "Two": 100, "Three": 100})

    @unittest.skipUnless(ServerTest.on_postgres, "PostgreSQL takes batches side by side")
    def test_the_events_kept_stay_bounded_whatever_the_writers_and_servers(self):
        kept, batch = 300, [{"name": "E", "parameters": {}}] * 100
        options = ["--events-kept", str(kept), "--events-per-address", "0"]
        servers = [self.launch(*options) for _ in range(3)]
        installations = [servers[i % 3].wait_until_ready().guest() for i in range(16)]
        counts, done = [], threading.Event()

        def post_batches(installation):
            for _ in range(10):
                answer = installation.post("/v1/analytics", environment="e", events=batch)
                assert answer.status == 200, answer.text

        def count():
            return int(self.database.query("SELECT COUNT(*) FROM analytics_events")[0][0])

        with ThreadPoolExecutor(len(installations)) as pool:
            posted = pool.map(post_batches, installations)
            pool.submit(lambda: list(posted)).add_done_callback(lambda _: done.set())
            while not done.wait(0.05):
                counts.append(count())
        list(posted)
        counts.append(count())
        self.assertLessEqual(max(counts), kept + len(batch), counts)
        self.assertEqual(counts[-1], kept)

    def test_remote_values_follow_their_file_and_survive_a_bad_edit(self):
        file = self.folder / "remote.json"
        ann = self.start("--remote-config", file).guest()
        self.assertEqual(ann.get("/v1/config").status, 503)
        for text, served in ('{"V": 1}', 1), ('{"V": 2}', 2), ('{"V": ', 2), ('{"V": 3}', 3):
            file.write_text(text)
            self.assertEqual(ann.get("/v1/config").json, {"values": {"V": served}})

    def test_hostile_requests_are_refused_and_change_nothing(self):
        server = self.start()
        ann = server.guest()
        before = self.database.dump()
        publish, good = "/v1/functions/updatePlayerStatistics", {"name": "Games", "value": 1}
        cases = [(publish, body) for body in (
            "", "[]", "{", b'{"a": "\xff"}', '{"statistics": []}\0x', {"statistics": {}},
            '{"statistics": [], "a": ' + "[" * 20000 + "]" * 20000 + "}", "x" * 1_000_000)]
        cases += [(publish, {"statistics": [good, bad]}) for bad in (
            7, {}, good | {"name": ""}, good | {"name": "a\0b"}, good | {"name": "x" * 65},
            good | {"value": "1"}, good | {"value": 1.5}, good | {"value": 2**31},
            good | {"value": 2**64 - 1})]
        cases += [("/v1/accounts", {"email": address, "password": password})
                  for address, password in (("ann", PASSWORD), ("a@b\r\nBcc: c", PASSWORD),
                                            (["a@b"], PASSWORD), ("a@b", "12345"))]
        cases += [("/v1/functions/deleteUser", "{"), ("/v1/functions/../x", {}),
                  ("/v1/profile", {}), ("/v1/login/anonymous", {"installationId": "1"}),
                  ("/v1/profile/display-name", {"displayName": "x" * 26}),
                  ("/v1/analytics", {"environment": "e", "events": [{"name": "E"}]})]
        for path, body in cases:
            answer = ann.send("POST", path, body)
            self.assertTrue(400 <= answer.status < 500 and answer.code, (path, str(body)[:80]))
        self.assertEqual(ann.publish({"Games": 1}, b"\xff").status, 400)
        for headers in {}, {"Authorization": b"Bearer \xff"}, {"Authorization": f"Bearer {ann.id}"}:
            answer = server.send("POST", publish, {"statistics": [good]}, headers)
            self.assertEqual(answer.status, 401)
        self.assertEqual(self.database.dump(), before)

    def test_every_acknowledged_publication_survives_kill_9(self):
        # Each publishes for as long as the server lives, which on a fast machine is past the
        # burst that the rate would allow.
        server = self.start("--publications-per-second", "0")
        players = [server.guest() for _ in range(8)]
        acknowledged = dict.fromkeys(players, 0)

        def publish_until_the_end(player):
            try:
                for n in itertools.count(1):
                    answer = player.publish({"A": 1, "B": 2}, f"k{n}")
                    assert answer.status == 200, (n, answer.status, answer.text)
                    acknowledged[player] = n
            except (OSError, http.client.HTTPException):
                pass

        with ThreadPoolExecutor(len(players)) as pool:
            publishers = pool.map(publish_until_the_end, players)
            try:
                wait_until(lambda: min(acknowledged.values()) >= 25)
            finally:
                server.kill()
        list(publishers)

        server = self.start()
        for player, count in acknowledged.items():
            player.server = server
            self.assertIn(player.statistics(), [{"A": n, "B": 2 * n} for n in (count, count + 1)])
            repeated = player.publish({"A": 1, "B": 2}, f"k{count + 1}")
            self.assertEqual(repeated.json, {"Statistics.Version": count + 1})

    def test_the_load_tool_loses_nothing(self):
        server = self.start("--publications-per-second", "0")
        command = [PROGRAMS / "tarnwick-load", "--server", server.url, "--seconds", "2"]
        loads = {"--players=2": "publications", "--sign-ins=2": "signIns", "--matches=2": "sent"}
        for load, done in loads.items():
            self.assertGreater(json.loads(subprocess.check_output([*command, load]))[done], 0)

    @unittest.skipUnless(ServerTest.on_postgres, "SQLite has one server")
    def test_two_servers_share_accounts_and_outlast_a_restart_of_the_database(self):
        first, second = (server.wait_until_ready() for server in [self.launch(), self.launch()])
        devices = [first.register(), Player(second, second.login())]
        with ThreadPoolExecutor(8) as pool:
            answers = pool.map(lambda device, key: device.publish({"Games": 1}, key),
                               devices * 40, [f"k{i // 2}" for i in range(80)])
        self.assertEqual(sorted(answer.json["Statistics.Version"] for answer in answers),
                         sorted([*range(1, 41)] * 2))
        self.cluster.stop()
        self.cluster.start()
        devices[0].get("/v1/statistics")  # This one finds out.
        self.assertEqual([devices[0].statistics()], [{"Games": 40}])

    @unittest.skipUnless(ServerTest.on_postgres, "an address of PostgreSQL's")
    def test_every_form_of_a_postgresql_address_reaches_its_database(self):
        port, name = self.database.port, self.database.name
        encoded = urllib.parse.quote(DATABASE_PASSWORD, safe="")
        quoted = DATABASE_PASSWORD.replace("\\", "\\\\").replace("'", "\\'")
        self.database.query("CREATE DATABASE tarnwick")  # the user's own, when none is named
        forms = [
            (f"postgresql://tarnwick:{encoded}@127.0.0.1:{port}", {}),
            (f"postgres://tarnwick@127.0.0.1:{port}/{name}", {"PGPASSWORD": DATABASE_PASSWORD}),
            (f"postgresql://127.0.0.1:{port}/{name}?user=tarnwick&password={encoded}", {}),
            (f"host=127.0.0.1 port={port} dbname={name} user=tarnwick password='{quoted}'", {}),
        ]
        for address, environment in forms:
            with self.subTest(address):
                server = Server(self.folder, ["--database", address], environment)
                self.addCleanup(server.stop)
                server.wait_until_ready()
                self.assertEqual(server.guest().publish({"Games": 1}).status, 200)
                server.stop()
                self.assertNotIn(DATABASE_PASSWORD, server.log())

        wrong_address = f"postgresql://tarnwick:{encoded}x@127.0.0.1:{port}/{name}"
        wrong = Server(self.folder, ["--database", wrong_address], {})
        self.assertEqual(wrong.process.wait(PATIENCE), 1)
        self.assertIn("password authentication failed", wrong.log())
        for secret in DATABASE_PASSWORD, encoded:
            self.assertNotIn(secret, wrong.log())

    @unittest.skipUnless(ServerTest.on_postgres, "an address of PostgreSQL's")
    def test_an_address_that_libpq_cannot_read_starts_nothing(self):
        port, name, secret = self.database.port, self.database.name, "s3cret-pass"
        addresses = [
            f"host=127.0.0.1 port={port} user=tarnwick password='{secret} dbname={name}",
            f"host=127.0.0.1 port={port} user=tarnwick passwd={secret} dbname={name}",
            f"postgresql://tarnwick:{secret}@127.0.0.1:{port}/{name}?passwd=x",
            f"postgresql://tarnwick:{secret}%zz@127.0.0.1:{port}/{name}",
        ]
        for n, address in enumerate(addresses):
            with self.subTest(address):
                folder = self.folder / f"where it starts {n}"
                folder.mkdir()
                server = Server(self.folder, ["--database", address], {}, ["env", "-C", folder])
                self.addCleanup(server.stop)
                wait_until(lambda: server.process.poll() is not None or "Listening" in server.log())
                self.assertEqual(server.process.poll(), 1, server.log())
                self.assertIn("database address", server.log())
                self.assertNotIn(secret, server.log())
                self.assertEqual(list(folder.iterdir()), [])
