"""A running `tarnwick-services`, for scenarios."""

import base64
import contextlib
import hashlib
import http.client
import json
import re
import shutil
import sqlite3
import subprocess
import threading
import time
import unittest
import urllib.error
import urllib.request
from pathlib import Path

import postgres
from harness import BIN, isolated_environment, own_folder

_sources = None  # when set, an endless supply of loopback addresses, one for each connection
_sources_lock = threading.Lock()


def spread_sources(addresses):
    """From now on each request of this process comes from the next of `addresses`, as players come from many
    places: the front's counts per address then hold back none of a test's load. None ends it."""
    global _sources
    _sources = None if addresses is None else iter(addresses)


class _SpreadHandler(urllib.request.HTTPHandler):
    def http_open(self, req):
        def connect(host, **options):
            with _sources_lock:
                source = next(_sources, None) if _sources else None
            return http.client.HTTPConnection(host, source_address=(source, 0) if source else None, **options)
        return self.do_open(connect, req)


_direct = urllib.request.build_opener(urllib.request.ProxyHandler({}), _SpreadHandler)


def request(method, url, body=None, headers=None, answer_headers=None):
    """The status and the JSON of an answer. A body that is not bytes is sent as JSON. The answer's headers go into
    `answer_headers`, a dict, if one is given."""
    data = body if body is None or isinstance(body, bytes) else json.dumps(body).encode()
    try:
        answer = _direct.open(urllib.request.Request(url, data, headers or {}, method=method), timeout=60)
    except urllib.error.HTTPError as error:
        answer = error
    with answer:
        if answer_headers is not None:
            answer_headers.update(answer.headers)
        return answer.status, json.loads(answer.read() or "null")


def fetch(url):
    """The bytes of a file that the service serves."""
    with _direct.open(url, timeout=30) as answer:
        return answer.read()


_GAME_ID = re.compile("[0-9a-f]{12}")
_GAME_TOKEN = re.compile("[0-9a-f]{64}")


def game_id(name):
    """The user id of the form that the game makes (12 hexadecimal digits) for the account that a scenario calls
    `name`; an id of that form already stays as it is."""
    return name if not name or _GAME_ID.fullmatch(name) else hashlib.sha256(b"id " + name.encode()).hexdigest()[:12]


def game_token(name):
    """The same for a token, of 64 digits."""
    return name if not name or _GAME_TOKEN.fullmatch(name) else hashlib.sha256(b"token " + name.encode()).hexdigest()


def sign_in(service, user_id, token, name=None, address=None):
    """Signs the account in at the back end as the game does at start-up, which makes the account, and with a
    `name` gives the service its name; past any front, unless another `address` is named. Answers the status and
    the answer."""
    body = {"deviceId": game_id(user_id), "token": game_token(token)}
    if name is not None:
        body["displayName"] = name
    backend = f"{address or service.own_address}/backend"
    return request("POST", f"{backend}/auth/device", body,
                   {"Authorization": "Basic " + service.settings["backend"]["auth"],
                    "Content-Type": "application/json"})


def name_account(service, user_id, token, name=None):
    """As `sign_in`, which must succeed."""
    status, answer = sign_in(service, user_id, token, name)
    assert status == 200, answer


def eventually(condition, seconds=20):
    """Whether the condition comes to hold within so much real time."""
    end = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > end:
            return False
        time.sleep(0.05)
    return True


# The database of each data folder, so that a service started again on a folder finds the store it left.
_databases = {}

# For scenarios that read or change the store's file themselves.
sqlite_only = unittest.skipIf(postgres.ENGINE != "sqlite", "reads the store's file")


class Service:
    def __init__(self, *options, data_dir=None, listen="127.0.0.1:0", store=None):
        """`listen` as ADDRESS:PORT, for a service whose --public-address names a front before it; `store`, the
        address of a database that it shares with other services."""
        self.home = own_folder()
        # Scenarios make their accounts and rooms from one address, many more than a stranger may: those about the
        # limits name their own.
        given = list(map(str, options))
        for limit, most in (("--new-accounts-per-address", 100000), ("--new-accounts", 100000),
                            ("--rooms-per-address", 1000)):
            if limit not in given:
                options = (*options, limit, most)
        self._signed_in = set()
        self.data_dir = Path(data_dir or self.home / "data")
        self.options = options
        given = list(map(str, options))
        self.files_dir = Path(given[given.index("--files-dir") + 1]) if "--files-dir" in given else self.data_dir / "files"
        if store:
            _databases[self.data_dir] = store
            self.options = ("--store", store, *options)
        elif postgres.ENGINE == "postgresql":
            if self.data_dir not in _databases:
                _databases[self.data_dir] = postgres.shared().new_database()
            self.options = ("--store", _databases[self.data_dir], *options)
        self._start(listen)

    def _start(self, listen):
        self.given_listen = listen
        with open(self.home / "log", "ab") as log:
            self.process = subprocess.Popen(
                [BIN / "tarnwick-services", "--listen", listen, "--data-dir", self.data_dir, *map(str, self.options)],
                stdout=subprocess.PIPE,
                stderr=log,
                env=isolated_environment(self.home),
                text=True,
            )
        serving = self.process.stdout.readline().split()
        if not serving:
            self.process.wait()
            raise AssertionError(f"the service did not start: {self.log()[-2000:]}")
        self.address = serving[-1]
        self.listening = self.address.split("//")[-1] if listen.endswith(":0") else listen
        self.settings_file = Path(self.process.stdout.readline().split()[-1])
        self.settings = json.loads(self.settings_file.read_text())

    def store_rows(self, sql):
        """The rows that a query of the service's store answers, whichever engine keeps it."""
        if self.data_dir not in _databases:
            with contextlib.closing(sqlite3.connect(self.data_dir / "store.sqlite")) as database, database:
                return database.execute(sql).fetchall()
        lines = postgres.query(_databases[self.data_dir], sql, separator="\x1f").stdout.splitlines()
        return [tuple(int(value) if value.lstrip("-").isdigit() else value for value in line.split("\x1f"))
                for line in lines]

    def stop(self):
        if self.process.returncode is None:
            self.process.terminate()
            self.process.communicate()

    def start_again(self):
        """After `stop`: the same program on the same address and data folder, as an operator restarts it."""
        self._start(self.listening)

    def close(self):
        if self.process.returncode is None:
            self.process.terminate()
            self.process.communicate()
        shutil.rmtree(self.home, ignore_errors=True)

    def log(self):
        """Its own lines and those of its hosts."""
        return (self.home / "log").read_text(errors="replace")

    def unmarked_lines(self):
        """The lines of its log that do not start with a time, a level and its own address, as every line should
        (the address as --listen gave it until it listens)."""
        names = "|".join(map(re.escape, {self.listening, self.given_listen}))
        mark = re.compile(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (info|warning|error) +\[(" + names + r")\] ")
        return [line for line in self.log().splitlines() if not mark.match(line)]

    def hosts(self):
        """The process ids of the hosts that it runs."""
        parent = f"\nPPid:\t{self.process.pid}\n"
        found = []
        for status in Path("/proc").glob("[0-9]*/status"):
            try:
                if parent in status.read_text():
                    found.append(int(status.parent.name))
            except OSError:
                pass  # it ended while we looked
        return found

    ROOM_PLAYER = (game_id("room-player-01"), game_token("room-player-token"))

    @property
    def own_address(self):
        """Where it listens itself, past any front."""
        return f"http://{self.listening}"

    def call(self, method, path="", body=None, auth=None, player=ROOM_PLAYER, answer_headers=None, address=None,
             signed_in=True):
        """A call below /service/rooms, by default as a player with an account of its own (user id and token, of
        the game's form or made so), to the address that players are given unless another is named. The account
        signs in first, past the front, as the game does at start-up, unless `signed_in` is false."""
        headers = {"Authorization": "Basic " + (auth or self.settings["rooms"]["auth"])}
        if player:
            player = (game_id(player[0]), game_token(player[1]))
            # One that claims another's id with a wrong token is refused, at its sign-in and at the call.
            if signed_in and player not in self._signed_in and sign_in(self, *player)[0] == 200:
                self._signed_in.add(player)
            headers["X-Player-Authorization"] = "Basic " + base64.b64encode(":".join(player).encode()).decode()
        return request(method, f"{address or self.address}/service/rooms{path}", body, headers, answer_headers)

    def rooms(self, query="", address=None):
        return self.call("GET", f"?status=SERVER_ALLOCATED&profileId={self.settings['rooms']['profileId']}{query}",
                         address=address)[1]
