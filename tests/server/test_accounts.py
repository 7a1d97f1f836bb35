"""Registration, the four logins and password recovery."""

import asyncio
import email
import email.policy
import json
import queue
import re
import threading
import time
import urllib.parse
from concurrent.futures import ThreadPoolExecutor

import jwt
from aiosmtpd.smtp import SMTP, AuthResult
from cryptography.hazmat.primitives.asymmetric import rsa

from harness import PASSWORD, PATIENCE, Player, ServerTest


class Email(ServerTest):
    def test_an_account_outlives_the_server_and_ignores_capitals(self):
        server = self.start()
        ann = server.register("Änn@Tarn.example")
        ann.publish({"Experience": 40})
        server.stop()

        server = self.start()
        login = server.login("änn@tarn.EXAMPLE")
        self.assertEqual((login.json["playerId"], login.json["newlyCreated"]), (ann.id, False))
        self.assertEqual(Player(server, login).statistics(), {"Experience": 40})
        taken = server.post("/v1/accounts", email="änn@tarn.example", password="another")
        self.assertEqual((taken.status, taken.code), (409, 1004))
        self.assertEqual(len(self.database.query("SELECT id FROM players")), 1)

    def test_an_address_that_only_looks_like_another_is_that_one(self):
        server = self.start()
        zoe = server.register("zoé@tarn.example")
        for address in ("zoe\u0301@tarn.example", "ｚoé@tarn.example", "zoé@tarn.example.",
                        "ZOÉ@TARN.EXAMPLE", " zoé@tarn.example", "zoé@tarn.example\u00a0",
                        "\u3000zoé@tarn.example", "zoé@tarn.example\u2028",
                        "\u2800zoé@tarn.example\u3164 "):
            taken = server.post("/v1/accounts", email=address, password=PASSWORD)
            self.assertEqual((taken.status, taken.code), (409, 1004), ascii(address))
            self.assertEqual(server.login(address).json["playerId"], zoe.id, ascii(address))
        for address in ("zoé\u200b@tarn.example", "\u202ezoé@tarn.example",
                        "zoé@tarn.example\u200e", "zo\u00a0é@tarn.example", "zoé\u2800@tarn.example",
                        "zoé@tarn\u3164.example", "\u00a0"):
            for answer in server.post("/v1/accounts", email=address, password=PASSWORD), \
                    server.login(address):
                self.assertEqual((answer.status, answer.code), (400, 1001), ascii(address))
        self.assertEqual(len(self.database.query("SELECT id FROM players")), 1)
        # Nor do look-alikes give a guesser more tries.
        guesses = [server.login("zoé@tarn.example" + "." * n, "guess!").status for n in range(10)]
        self.assertEqual(guesses + [server.login("ZOÉ@tarn.example...").status], [401] * 10 + [429])

    def test_accounts_kept_from_before_that_now_look_alike_both_sign_in_as_they_did(self):
        server = self.start()
        ann, bob, cat, dan, eve = (server.register(f"{name}@tarn.example")
                                   for name in ("ann", "bob", "cat", "dan", "eve"))
        server.stop()
        self.database.query("UPDATE identities SET folded = NULL")
        for old, new in (("bob", "ann@tarn.example."), ("cat", "cat\u200b@tarn.example"),
                         ("dan", "ann@tarn.example\u00a0"), ("eve", "\u3000eve@tarn.example")):
            self.database.query(f"UPDATE identities SET subject = '{new}' "
                                f"WHERE subject = '{old}@tarn.example'")
        server = self.start()
        self.assertEqual([server.login(address).json["playerId"] for address in (
            "ann@tarn.example", "ann@tarn.example.", "ＡNN@tarn.example", "cat@tarn.example",
            "ann@tarn.example\u00a0", " ann@tarn.example", "eve@tarn.example",
            "\u3000eve@tarn.example")],
            [ann.id, bob.id, ann.id, cat.id, dan.id, ann.id, eve.id, eve.id])
        for address in "ann@tarn.example..", "cat@tarn.example", "eve@tarn.example":
            taken = server.post("/v1/accounts", email=address, password=PASSWORD)
            self.assertEqual((taken.status, taken.code), (409, 1004), address)

    def test_a_wrong_password_and_an_unknown_address_look_alike(self):
        server = self.start()
        server.register()
        wrong = server.login(password=PASSWORD + "\0")
        self.assertEqual((wrong.status, wrong.text), (401, server.login("no@tarn.example").text))

    def test_no_secret_is_stored_or_logged(self):
        server = self.start()
        ann = server.register()
        self.assertIn("$argon2id$", stored := self.database.dump())
        self.database.query("DROP TABLE tokens")
        self.assertEqual([ann.get("/v1/profile").status, server.login().status], [500, 500])
        self.assertIn("Database", server.log())
        for secret in PASSWORD, ann.token:
            self.assertNotIn(secret, stored + server.log())
        self.assertNotIn(ann.id, server.log())

    def test_guessing_and_mass_registration_are_throttled_by_address(self):
        server = self.start("--behind-proxy", "--registrations-per-hour", "1")

        def attempt(path, address, name, password=PASSWORD):
            body = {"email": f"{name}@tarn.example", "password": password}
            return server.send("POST", path, body, {"X-Forwarded-For": address}).status

        self.assertEqual(attempt("/v1/accounts", "2001:db8::1", "ann"), 200)
        self.assertEqual(attempt("/v1/accounts", "192.0.2.9, 2001:db8::2", "bob"), 429)
        self.assertEqual(attempt("/v1/accounts", "192.0.2.1", "bob"), 200)
        guesses = [attempt("/v1/login/email", "192.0.2.1", "ann", "guess!") for _ in range(20)]
        self.assertEqual(guesses[:10], [401] * 10)
        self.assertIn(429, guesses)
        self.assertEqual(attempt("/v1/login/email", "192.0.2.2", "ann"), 200)

    def test_guesses_count_as_they_arrive_and_sign_ins_cost_nothing(self):
        server = self.start()
        server.register()
        self.assertEqual([server.login().status for _ in range(12)], [200] * 12)
        with ThreadPoolExecutor(40) as pool:
            guesses = list(pool.map(lambda _: server.login(password="guess!").status, range(40)))
        self.assertEqual(sorted(guesses), [401] * 10 + [429] * 30)
        self.assertEqual(server.login().status, 429)

    def test_a_crowd_of_guessers_keeps_no_owner_out_where_it_signed_in_before(self):
        server = self.start("--behind-proxy")

        def login(address, password=PASSWORD):
            body = {"email": "ann@tarn.example", "password": password}
            return server.send("POST", "/v1/login/email", body, {"X-Forwarded-For": address})

        home, phone = "192.0.2.1", "2001:db8:1:2::7"
        self.assertEqual(server.send("POST", "/v1/accounts", {"email": "ann@tarn.example",
                                     "password": PASSWORD}, {"X-Forwarded-For": home}).status, 200)
        self.assertEqual(login(phone).status, 200)
        crowd = [f"198.51.100.{n}" for n in range(12)]
        with ThreadPoolExecutor(12) as pool:
            guesses = sum(pool.map(lambda address: [login(address, "guess!").status
                                                    for _ in range(10)], crowd), [])
        self.assertGreaterEqual(guesses.count(401), 100)
        self.assertIn(429, guesses)
        self.assertEqual([login(address).status for address in (
            "203.0.113.5", "2001:db8:1:3::7", home, "2001:db8:1:2::8")], [429, 429, 200, 200])
        self.database.query("UPDATE sign_ins SET signed_in_at = signed_in_at - 31 * 86400")
        self.assertEqual(login(home).status, 429)

    def test_a_player_keeps_only_its_newest_hundred_logins(self):
        server = self.start()
        body = {"installationId": "i" * 32}
        tokens = [Player(server, server.post("/v1/login/anonymous", **body)) for _ in range(150)]
        self.assertEqual(int(self.database.query("SELECT COUNT(*) FROM tokens")[0][0]), 100)
        self.assertEqual([player.get("/v1/profile").status for player in tokens].count(200), 100)
        self.assertEqual(tokens[-1].get("/v1/profile").status, 200)
        # Many are issued within one second, which must not make their order a lottery.
        self.assertEqual([player.get("/v1/profile").status for player in tokens],
                         [401] * 50 + [200] * 100)

    def test_signing_out_ends_that_token_only(self):
        server = self.start()
        ann = server.register()
        phone = Player(server, server.login())
        self.assertEqual(ann.post("/v1/logout").json, {})
        for answer in ann.get("/v1/inventory"), ann.publish({"Games": 1}), ann.post("/v1/logout"):
            self.assertEqual((answer.status, answer.code), (401, 1002))
        self.assertEqual(phone.publish({"Games": 1}).status, 200)


class Providers(ServerTest):
    def test_what_is_not_set_up_is_refused(self):
        server = self.start()
        for answer in (server.post("/v1/login/facebook", accessToken="x"),
                       server.post("/v1/login/identity", identityToken="x.y.z"),
                       server.post("/v1/recovery", email="ann@tarn.example")):
            self.assertEqual((answer.status, answer.code), (403, 1010))
        self.assertIn("not set up to send e-mail", answer.json["error"]["message"])

    def test_a_facebook_token_must_be_valid_and_for_our_application(self):
        good = {"app_id": "42", "is_valid": True, "user_id": "7"}
        tokens = {"go&od": good, "foreign": good | {"app_id": "43"},
                  "stale": good | {"is_valid": False}}

        def graph(query):
            if query["input_token"] == "outage":
                return 500, {}
            if query["access_token"] == "42|hush" and query["input_token"] in tokens:
                return 200, {"data": tokens[query["input_token"]]}
            return 400, {"error": {}}

        (self.folder / "secret").write_text("hush\n")
        server = self.start("--facebook-app-id", "42", "--facebook-graph-url",
                            self.start_provider(graph),
                            TARNWICK_FACEBOOK_APP_SECRET_FILE=str(self.folder / "secret"))
        first, second, *others = [server.post("/v1/login/facebook", accessToken=token) for token in
                                  ("go&od", "go&od", "foreign", "stale", "unknown", "outage")]
        self.assertEqual([first.json["newlyCreated"], second.json["newlyCreated"]], [True, False])
        self.assertEqual(first.json["playerId"], second.json["playerId"])
        self.assertEqual([answer.status for answer in others], [401, 401, 401, 503])
        self.assertNotRegex(server.log(), "hush|outage")

    def test_provider_logins_count_as_they_arrive(self):
        def graph(_):
            time.sleep(0.01)  # long enough for the logins to overlap while they are judged
            return 400, {"error": {}}

        server = self.start("--facebook-app-id", "42", "--facebook-graph-url",
                            self.start_provider(graph), TARNWICK_FACEBOOK_APP_SECRET="hush")
        with ThreadPoolExecutor(40) as pool:
            answers = list(pool.map(lambda _: server.post("/v1/login/facebook",
                                                          accessToken="forged").status, range(130)))
        self.assertEqual(sorted(answers), [401] * 100 + [429] * 30)

    def test_an_identity_token_needs_signature_issuer_audience_and_expiry(self):
        key, stranger = (rsa.generate_private_key(65537, 2048) for _ in range(2))
        published = json.loads(jwt.algorithms.RSAAlgorithm.to_jwk(key.public_key())) | {"kid": "k"}
        server = self.start("--identity-issuer", "https://id.example",
                            "--identity-audience", "game", "--identity-keys-url",
                            self.start_provider(lambda _: (200, {"keys": [published]})))

        def token(signer=key, algorithm="RS256", kid="k", **changes):
            claims = {"iss": "https://id.example", "aud": "game", "sub": "7",
                      "exp": int(time.time()) + 3600} | changes
            claims = {name: value for name, value in claims.items() if value is not None}
            return jwt.encode(claims, signer, algorithm, {"kid": kid})

        def login(text):
            return server.post("/v1/login/identity", identityToken=text)

        player = login(token()).json["playerId"]
        self.assertEqual(login(token(aud=["other", "game"])).json["playerId"], player)
        self.assertNotEqual(login(token(sub="8")).json["playerId"], player)
        for index, bad in enumerate([
                token(stranger), token(None, "none"), token(published["n"], "HS256"),
                token(kid="x"), token(iss="https://evil.example"), token(aud="other"),
                token(exp=1000), token(exp=None), token(sub=None), token(nbf=time.time() + 3000),
                "..", "é.é.é"]):
            self.assertEqual(login(bad).status, 401, index)


class Recovery(ServerTest):
    def setUp(self):
        super().setUp()
        self.mails = queue.Queue()
        self.server = self.start(
            "--smtp-url", f"smtp://127.0.0.1:{self.start_mail_server()}", "--smtp-user", "postman",
            "--mail-from", "help@tarn.example", TARNWICK_SMTP_PASSWORD="stamp")
        self.ann = self.server.register()

    def start_mail_server(self):
        def authenticate(_server, _session, _envelope, _mechanism, given):
            return AuthResult(success=tuple(given) == (b"postman", b"stamp"), handled=False)

        loop = asyncio.new_event_loop()
        listener = loop.run_until_complete(loop.create_server(
            lambda: SMTP(self, hostname="localhost", loop=loop, authenticator=authenticate,
                         auth_require_tls=False), "127.0.0.1", 0))
        threading.Thread(target=loop.run_forever, daemon=True).start()
        self.addCleanup(loop.call_soon_threadsafe, listener.close)
        return listener.sockets[0].getsockname()[1]

    async def handle_DATA(self, _server, session, envelope):
        if session.authenticated:
            self.mails.put(envelope)
        return "250 OK"

    def ask(self, address="ann@tarn.example"):
        return self.server.post("/v1/recovery", email=address)

    def token_from_mail(self):
        envelope = self.mails.get(timeout=PATIENCE)
        self.assertEqual(envelope.rcpt_tos, ["ann@tarn.example"])
        text = email.message_from_bytes(envelope.content, policy=email.policy.default).get_content()
        return re.search(re.escape(self.server.url) + r"/recover\?token=(\w+)", text)[1]

    def submit(self, token, password):
        form = urllib.parse.urlencode({"token": token, "password": password})
        return self.server.send("POST", "/recover", form).status

    def test_the_link_sets_a_password_once_and_ends_the_other_logins(self):
        unknown, known = self.ask("nobody@tarn.example"), self.ask()
        self.assertEqual((unknown.status, unknown.text), (200, known.text))
        token = self.token_from_mail()
        self.assertIn(token, self.server.send("GET", f"/recover?token={token}").text)
        self.assertNotIn(token, self.database.dump() + self.server.log())
        self.assertEqual([self.submit(token, "x" * length) for length in (5, 21)], [400, 400])

        password = "é+& %" * 4
        with ThreadPoolExecutor() as pool:
            self.assertEqual(sorted(pool.map(self.submit, [token] * 2, [password] * 2)), [200, 410])
        self.assertEqual(self.ann.get("/v1/profile").status, 401)
        self.assertEqual(self.server.login().status, 401)
        self.assertEqual(self.server.login(password=password).status, 200)

    def test_a_link_expires_and_is_no_login_token(self):
        self.ask()
        token = self.token_from_mail()
        self.assertEqual(self.submit(self.ann.token, "new password"), 410)
        self.ann.token = token
        self.assertEqual(self.ann.get("/v1/profile").status, 401)
        self.database.query("UPDATE tokens SET expires_at = expires_at - 3600")
        self.assertEqual(self.submit(token, "new password"), 410)

    def test_a_look_alike_address_has_the_link_sent_to_the_account_and_shares_its_limit(self):
        self.assertEqual(self.ask("ＡNN@tarn.example.").status, 200)
        self.token_from_mail()
        self.assertEqual([self.ask(address).status for address in (
            "ann@tarn.example", "ａnn@tarn.example", "ann@tarn.example..")], [200, 200, 429])

    def test_mails_are_throttled_whether_or_not_the_address_is_known(self):
        for address in "ann@tarn.example", "nobody@tarn.example":
            answers = [self.ask(address) for _ in range(4)]
            self.assertEqual([answer.status for answer in answers], [200, 200, 200, 429])
            # Three an hour: the next is due twenty minutes after the first.
            self.assertIn(int(answers[-1].retry_after), range(1100, 1201))
