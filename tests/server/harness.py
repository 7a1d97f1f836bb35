"""Real processes for the server's tests: the server, its two databases and a provider."""

import contextlib
import glob
import http.client
import http.server
import json
import os
import re
import shutil
import signal
import socket
import sqlite3
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.parse
from pathlib import Path

PROGRAMS = Path(os.environ["TARNWICK_PROGRAMS"])
PASSWORD = "sw0rd fish"
# The database's, in need of every kind of quoting that an address knows.
DATABASE_PASSWORD = "p@ss:w/rd %é'\\&=?#"
# Only a failing test waits this long.
PATIENCE = 120


def wait_until(condition):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        assert time.monotonic() < deadline, "waited in vain"
        time.sleep(0.01)
    return result


def spawn(command, *privileges, **options):
    """Starts a process that ends with the tests, even if they are killed."""
    return subprocess.Popen(["setpriv", *privileges, "--pdeathsig=TERM", *command], **options)


class Sqlite:
    def __init__(self, folder):
        self.location = str(folder / "a folder" / "server.db")

    def query(self, sql):
        with contextlib.closing(sqlite3.connect(self.location, timeout=PATIENCE)) as connection:
            with connection:
                return connection.execute(sql).fetchall()

    def dump(self):
        with contextlib.closing(sqlite3.connect(self.location)) as connection:
            return "\n".join(connection.iterdump())


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Cluster:
    """A private PostgreSQL that trusts its socket in its own folder and wants a password on
    loopback."""

    def __init__(self):
        self.programs = Path(sorted(glob.glob("/usr/lib/postgresql/*/bin"))[-1])
        self.folder = Path(tempfile.mkdtemp(prefix="tarnwick-pg-", dir="/tmp"))
        self.port = free_port()
        self.privileges = []
        if os.geteuid() == 0:  # PostgreSQL refuses to run as root.
            shutil.chown(self.folder, "postgres")
            self.privileges = ["--reuid=postgres", "--regid=postgres", "--clear-groups"]
        password = self.folder / "password"
        password.write_text(DATABASE_PASSWORD + "\n")
        if self.privileges:
            shutil.chown(password, "postgres")
        initdb = self.run("initdb", "--no-sync", "-U", "tarnwick", "--auth-local=trust",
                          "--auth-host=scram-sha-256", f"--pwfile={password}", "-E", "UTF8")
        assert initdb.wait() == 0
        self.databases = 0
        self.start()

    def run(self, program, *arguments):
        return spawn([self.programs / program, "-D", self.folder / "data", *arguments],
                     *self.privileges, cwd=self.folder, stdout=subprocess.DEVNULL,
                     env={**os.environ, "LC_ALL": "C"})

    def start(self):
        self.process = self.run("postgres", "-k", self.folder, "-h", "127.0.0.1", "-p",
                                str(self.port), "--log_min_messages=panic")
        ready = [self.programs / "pg_isready", "-q", "-h", self.folder, "-p", str(self.port)]
        wait_until(lambda: subprocess.run(ready).returncode == 0)

    def stop(self):
        self.process.send_signal(signal.SIGINT)
        self.process.wait()

    def remove(self):
        self.stop()
        shutil.rmtree(self.folder)


class Postgres:
    def __init__(self, cluster):
        self.programs = cluster.programs
        cluster.databases += 1
        self.name = f"test{cluster.databases}"
        self.port = cluster.port
        self.location = f"postgresql:///postgres?host={cluster.folder}&port={self.port}&user=tarnwick"
        self.query(f"CREATE DATABASE {self.name}")
        # The plain form, which is what an operator writes.
        password = urllib.parse.quote(DATABASE_PASSWORD, safe="")
        self.location = f"postgresql://tarnwick:{password}@127.0.0.1:{self.port}/{self.name}"

    def query(self, sql):
        command = [self.programs / "psql", "-XAtq", "-c", sql, self.location]
        lines = subprocess.check_output(command, text=True).splitlines()
        return [tuple(line.split("|")) for line in lines]

    def dump(self):
        text = subprocess.check_output([self.programs / "pg_dump", self.location], text=True)
        return re.sub(r"(?m)^\\(un)?restrict .*", "", text)


class Answer:
    def __init__(self, response):
        self.status = response.status
        self.retry_after = response.getheader("Retry-After")
        self.text = response.read().decode()
        is_json = response.getheader("Content-Type") == "application/json"
        self.json = json.loads(self.text) if is_json else None
        self.code = self.json["error"]["code"] if is_json and "error" in self.json else None


class Server:
    def __init__(self, folder, arguments, environment, prefix=()):
        descriptor, self.log_file = tempfile.mkstemp(dir=folder)
        command = [*prefix, PROGRAMS / "tarnwick-server", "--listen", "127.0.0.1:0", *arguments]
        self.process = spawn(command, stderr=descriptor, env={**os.environ, **environment})
        os.close(descriptor)

    def wait_until_ready(self):
        def ready():
            assert self.process.poll() is None, self.log()
            return re.search(r"Listening on (http://127.0.0.1:(\d+))\n", self.log())
        found = wait_until(ready)
        self.url, self.port = found[1], int(found[2])
        return self

    def log(self):
        return Path(self.log_file).read_text()

    def stop(self):
        if self.process.returncode is None:
            self.process.terminate()
            assert self.process.wait(PATIENCE) == 0, self.log()

    def kill(self):
        self.process.kill()
        self.process.wait()

    def connect(self):
        return socket.create_connection(("127.0.0.1", self.port), PATIENCE)

    def send(self, method, path, body=None, headers=None):
        with contextlib.closing(self.keep_alive()) as connection:
            return connection.send(method, path, body, headers)

    def keep_alive(self):
        """One connection for many requests, so that a loop of them leaves no sockets behind."""
        return Connection(self.port)

    def post(self, path, **body):
        return self.send("POST", path, body)

    def login(self, address="ann@tarn.example", password=PASSWORD):
        return self.post("/v1/login/email", email=address, password=password)

    def register(self, address="ann@tarn.example"):
        return Player(self, self.post("/v1/accounts", email=address, password=PASSWORD))

    def guest(self):
        """A player without the cost of a password."""
        return Player(self, self.post("/v1/login/anonymous", installationId=os.urandom(16).hex()))


class Connection:
    """Sends as `Server.send` does, over one connection for as long as the server keeps it."""

    def __init__(self, port):
        self.port, self.http = port, None

    def send(self, method, path, body=None, headers=None):
        if isinstance(body, (dict, list)):
            body = json.dumps(body)
        if self.http is not None:
            try:
                return self._exchange(method, path, body, headers)
            except (http.client.RemoteDisconnected, ConnectionResetError, BrokenPipeError):
                self.close()  # the server let it go while it was idle: a new one is sent afresh
        self.http = http.client.HTTPConnection("127.0.0.1", self.port, timeout=PATIENCE)
        return self._exchange(method, path, body, headers)

    def _exchange(self, method, path, body, headers):
        self.http.request(method, path, body, headers or {})
        response = self.http.getresponse()
        answer = Answer(response)
        if response.will_close:
            self.close()
        return answer

    def close(self):
        if self.http is not None:
            self.http.close()
            self.http = None


class Player:
    def __init__(self, server, login):
        assert login.status == 200, login.text
        self.server, self.id, self.token = server, login.json["playerId"], login.json["token"]

    def send(self, method, path, body=None, key=None):
        headers = {"Authorization": f"Bearer {self.token}"}
        if key:
            headers["Idempotency-Key"] = key
        return self.server.send(method, path, body, headers)

    def get(self, path):
        return self.send("GET", path)

    def post(self, path, **body):
        return self.send("POST", path, body)

    def call(self, function, body=None, key=None):
        return self.send("POST", f"/v1/functions/{function}", body, key)

    def publish(self, statistics, key=None, function="updatePlayerStatistics"):
        return self.call(function, {"statistics": entries(statistics)}, key)

    def statistics(self):
        listed = self.get("/v1/statistics").json["statistics"]
        return {entry["name"]: entry["value"] for entry in listed}


def entries(amounts):
    return [{"name": name, "value": value} for name, value in amounts.items()]


class ServerTest(unittest.TestCase):
    """Gives each test an empty database of the kind that TARNWICK_TEST_DATABASE names."""

    on_postgres = os.environ.get("TARNWICK_TEST_DATABASE") == "postgresql"

    @classmethod
    def setUpClass(cls):
        if cls.on_postgres:
            cls.cluster = Cluster()
            cls.addClassCleanup(cls.cluster.remove)

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="tarnwick-")))
        self.database = Postgres(self.cluster) if self.on_postgres else Sqlite(self.folder)

    def launch(self, *arguments, prefix=(), **environment):
        arguments = ["--database", self.database.location, *arguments]
        server = Server(self.folder, arguments, environment, prefix)
        self.addCleanup(server.stop)
        return server

    def start(self, *arguments, **environment):
        return self.launch(*arguments, **environment).wait_until_ready()

    def start_provider(self, answer):
        """Serves `answer(query)`, a status and a JSON value, and returns its address."""
        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                status, body = answer(dict(urllib.parse.parse_qsl(self.path.partition("?")[2])))
                self.send_response(status)
                self.end_headers()
                self.wfile.write(json.dumps(body).encode())

            def log_message(self, *_):
                pass

        provider = self.enterContext(http.server.HTTPServer(("127.0.0.1", 0), Handler))
        threading.Thread(target=provider.serve_forever, daemon=True).start()
        self.addCleanup(provider.shutdown)
        return f"http://127.0.0.1:{provider.server_port}"
