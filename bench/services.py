"""The service's figures under load: `scripts/bench` runs this on the release build.

    python3 bench/services.py BIN_FOLDER OUTPUT.json [LEVELS ENTRIES SECONDS]

It fills a fresh data folder through the service's own routes (LEVELS shared levels, each with its file, a cover and a
version, and ENTRIES board entries), then puts 200 clients at once on loopback onto a name search, spread over processes
so that one interpreter's lock does not set the pace. The boards take the same 200 connections from wrk, whose Lua
script (boards.lua) signs each query as the game does: board fetches, time posts, and a path that nothing serves, which
shows the ceiling of the HTTP layer itself under that load. A saturated run measures the queue as much as the post,
so time posts also come at a steady 10,000 a second over the same connections, paced by the script. Then the fetches
and the posts go again through the project's nginx front, and their 99th percentiles are held against the direct
ones. All of wrk's connections come from one address, which the front's per-address limits would refuse as the
flood that it would be from one player, so that front starts without those two lines; everything else is as
deployed. Last, searches of every order (bench/searches.py), and then the same and the name search again once the
store holds ten times the levels. The figures, each with its budget, are merged into OUTPUT.json beside the game's
own.

With TARNWICK_BENCH_DATA=FOLDER the data folder is that one and is kept: a second run finds it filled and goes
straight to the loads, which is what profiling them wants.

With TARNWICK_BENCH_ENDURE=SECONDS, after the figures the same loads take turns for that long, a minute each, and the
service's memory after each minute is printed and kept as `service_rss_endured_mb` (first, highest and last), so
that a service that grows under load shows.
"""

import base64
import hashlib
import http.client
import json
import multiprocessing
import os
import random
import socket
import sqlite3
import subprocess
import sys
import threading
import time
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))
os.environ.setdefault("TARNWICK_BIN", sys.argv[1] if len(sys.argv) > 1 else "")

import searches  # noqa: E402
from front import Front  # noqa: E402
from harness import free_port  # noqa: E402
from service import Service  # noqa: E402
from test_content_service import png  # noqa: E402

BUDGETS = {
    "upload_per_s": (50, "shared levels made a second, each with its file, cover and version", "at least"),
    "service_rss_mb": (100, "the service's peak memory, holding all of it and under the loads below", "at most"),
    "search_p99_ms": (50, "a name search, 200 clients at once", "at most"),
    "board_fetch_p99_ms": (20, "a board fetch, 200 connections at once (wrk)", "at most"),
    "board_post_p99_ms": (20, "a time post, on the disk before its answer, 200 connections at once (wrk)", "at most"),
    "board_post_steady_p99_ms": (20, "a time post, on the disk before its answer, 10,000 a second, paced (wrk)",
                                 "at most"),
    "http_floor_p99_ms": (20, "a path that nothing serves, the same load: the HTTP layer's ceiling", "at most"),
    "board_fetch_crowded_p99_ms": (20, "a board fetch, the same, while 200 clients search in every order", "at most"),
    # These two budgets are 1.2 times the direct figure of the same run, filled in when it is known.
    "front_board_fetch_p99_ms": (None, "a board fetch through the front, 200 connections: within 20 % of direct",
                                 "at most"),
    "front_board_post_p99_ms": (None, "a time post through the front, 200 connections: within 20 % of direct", "at most"),
}
STEADY_POSTS_A_SECOND = 10_000
FRONT_SLACK = 1.2
# The front's per-address limits, which wrk's one address would meet at once (see above).
FRONT_LIMITS = ("        limit_conn connections 32;\n", "        limit_req zone=requests burst=100 nodelay;\n")
WORDS = ["farm", "windy", "tower", "river", "sunny", "ghost", "tricky", "bridge", "coaster", "lava", "pyramid", "roof",
         "hop", "dash", "spiral", "maze", "night", "frozen", "castle", "jungle"]
PROCESSES = 8
LOAD_PROCESSES = 20  # the loads' clients are spread thinner, so that their interpreters' locks do not set the pace
SHARED_BOARDS = 95  # beside the five built-in levels: a hundred boards of a thousand entries each
CLIENTS = 200
WRK_THREADS = 4
DAY_MS = 24 * 60 * 60 * 1000
# Where each kind of the bench's players is numbered from: those that fill the boards start at 0.
RUNNERS, MAKERS, SEARCHERS = 1_000_000, 2_000_000, 3_000_000


def level_file(name):
    """A small level in the saved form, a few kilobytes like a player's own."""
    blocks = "".join(f'<block sceneID="{i}" blockID="{4 + i % 9}" x="{i * 1.5:.1f}" y="{i % 7}.0"/>' for i in range(60))
    return (f'<?xml version="1.0"?><scene levelSceneName="Farm" saveFormatVersion="1" name="{name}">'
            f'{blocks}</scene>').encode()


class Client:
    """HTTP to one service: the loads' GETs each on a connection of their own, asked to close after the answer, and
    the filling's calls on a connection that each thread keeps."""

    def __init__(self, address):
        parts = urllib.parse.urlsplit(address)
        self.host, self.port = parts.hostname, parts.port
        self.kept = threading.local()

    def get(self, path, headers=None):
        """A GET on a socket of its own, read to its end: the status, and the time it took from the connection's
        start to the answer's last byte. Lean on purpose, so that under load the client's own work counts for
        little in the time."""
        lines = [f"GET {path} HTTP/1.1", f"Host: {self.host}:{self.port}", "Connection: close"]
        lines += [f"{name}: {value}" for name, value in (headers or {}).items()]
        request = ("\r\n".join(lines) + "\r\n\r\n").encode()
        start = time.perf_counter()
        with socket.create_connection((self.host, self.port), timeout=60) as connection:
            connection.sendall(request)
            answer = bytearray()
            while chunk := connection.recv(65536):
                answer += chunk
        took = time.perf_counter() - start
        status = int(answer[9:12]) if answer.startswith(b"HTTP/1.") else 0
        return status, took, bytes(answer[answer.find(b"\r\n\r\n") + 4:])

    def call(self, method, path, body=None, headers=None):
        """A request on this thread's kept connection, the status and the JSON answer. The filling makes hundreds of
        thousands of them: a connection for each would use up the machine's ports, each waiting a minute after it
        closes. A kept connection that the service has closed meanwhile is opened again, once."""
        headers = dict(headers or {})
        if body is not None and not isinstance(body, bytes):
            body = json.dumps(body).encode()
            headers["Content-Type"] = "application/json"
        elif body is not None:
            headers["Content-Type"] = "application/octet-stream"
        for attempt in range(2):
            kept = getattr(self.kept, "connection", None)
            connection = kept or http.client.HTTPConnection(self.host, self.port, timeout=60)
            try:
                connection.request(method, path, body, headers)
                answer = connection.getresponse()
                data = answer.read()
            except (http.client.HTTPException, ConnectionError):
                connection.close()
                self.kept.connection = None
                if kept is None or attempt > 0:
                    raise
                continue
            if answer.will_close:
                connection.close()
                connection = None
            self.kept.connection = connection
            return answer.status, json.loads(data or "null")


def content_path(settings, tail):
    return urllib.parse.urlsplit(settings["content"]["address"]).path + tail


def board_path(settings, function, query):
    return urllib.parse.urlsplit(settings["boards"]["address"]).path + function + "?" + urllib.parse.urlencode(query)


def player_id(number):
    """The bench's player `number` as the game spells an account: an id of 12 hexadecimal digits, and a token of 64
    (boards.lua makes the same)."""
    return f"{number:012x}"


def player_token(user_id):
    return "0" * 52 + user_id


def sign_in(client, settings, user_id):
    """Signs the account in as the game does, which makes it: every other route knows only accounts made so."""
    status, answer = client.call("POST", content_path(settings, "/sessions"),
                                 {"userId": user_id, "token": player_token(user_id)},
                                 {"Authorization": "Basic " + settings["content"]["auth"]})
    assert status == 200, answer
    return {"Authorization": "Bearer " + answer["session"]}


def upload(client, settings, bearer, name, cover):
    """Every step of sharing one level, as the game takes them."""
    status, item = client.call("POST", content_path(settings, "/items"), {"name": name, "author": "Bench"}, bearer)
    assert status == 200, item
    code = item["id"]
    query = "?" + urllib.parse.urlencode({"path": name})
    status, answer = client.call("PUT", content_path(settings, f"/items/{code}/file{query}"), level_file(name), bearer)
    assert status == 200, answer
    status, answer = client.call("POST", content_path(settings, f"/items/{code}/pictures{query}"), cover, bearer)
    assert status == 200, answer
    properties = {"GameMode": "1", "Modifier": "False", "isPublished": "true"}
    status, answer = client.call("PATCH", content_path(settings, f"/items/{code}"),
                                 {"cover": answer["link"], "properties": properties}, bearer)
    assert status == 200, answer
    status, answer = client.call("POST", content_path(settings, f"/items/{code}/versions"), {"version": "1.0.0"}, bearer)
    assert status == 200, answer
    return code


def board_credential(user_id):
    return {"Authorization": "Basic " + base64.b64encode(f"{user_id}:{player_token(user_id)}".encode()).decode()}


def signed(settings, query, *values):
    query["Sign"] = hashlib.md5(("".join(values) + settings["boards"]["sign"]).encode()).hexdigest()
    return query


def board_post(settings, user_id, map_id, score):
    """The path and headers of a time post."""
    member, stamp, score = f"{user_id}_Runner", str(int(time.time() * 1000)), str(score)
    query = signed(settings, {"LbType": "Time", "MapId": map_id, "Score": score, "Member": member, "Timestamp": stamp},
                   "Time", map_id, score, member, stamp)
    return board_path(settings, "PruvLbR", query), board_credential(user_id)


def board_fetch(settings, user_id, map_id):
    """The path and headers of a board fetch."""
    member, stamp = f"{user_id}_Runner", str(int(time.time() * 1000))
    query = signed(settings, {"MapId": map_id, "Member": member, "Timestamp": stamp}, map_id, member, stamp)
    return board_path(settings, "PruvLbG", query), {}


def post_time(client, settings, user_id, map_id, score):
    path, headers = board_post(settings, user_id, map_id, score)
    return client.call("GET", path, headers=headers)


def in_threads(count, work):
    """Runs work(0) ... work(count - 1) at once; the first failure is raised once all have ended."""
    errors = []

    def guarded(index):
        try:
            work(index)
        except Exception as error:  # noqa: BLE001 - handed to the caller
            errors.append(error)

    threads = [threading.Thread(target=guarded, args=(index,)) for index in range(count)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if errors:
        raise RuntimeError(f"{len(errors)} of {count} clients failed, the first with: {errors[0]!r}")


def fill_levels(job):
    """One process's share of the levels: a player to each thread, each sharing its levels in turn."""
    address, settings, first, count, threads = job
    client, cover = Client(address), png(64, 36)
    codes = []

    def player(index):
        bearer = sign_in(client, settings, player_id(MAKERS + first + index))
        rng = random.Random(first + index)
        for number in range(first + index, first + count, threads):
            codes.append(upload(client, settings, bearer, f"{rng.choice(WORDS).title()} {rng.choice(WORDS)} {number}",
                                cover))

    in_threads(threads, player)
    return codes


def fill_boards(job):
    """One process's share of the board entries: each player posts one time on each of a run of levels."""
    address, settings, players, levels = job
    client = Client(address)

    def player(index):
        user_id = players[index]
        rng = random.Random(user_id)
        sign_in(client, settings, user_id)
        for map_id in levels:
            status, answer = post_time(client, settings, user_id, map_id, rng.randint(5000, 120000))
            assert status == 200, answer

    in_threads(len(players), player)


def load(job):
    """One process's clients, each calling as fast as its answers come for so long; answers their latencies (ms)."""
    address, settings, kind, clients, seconds, maps, seed = job
    client = Client(address)
    latencies, failures = [], []
    end = time.monotonic() + seconds

    def one(index):
        rng = random.Random(seed * 1000 + index)
        user_id = player_id(RUNNERS + seed * 1000 + index)
        if kind != "search":
            sign_in(client, settings, user_id)
        mine = []
        while time.monotonic() < end:
            if kind == "search":
                query = urllib.parse.urlencode({"name": rng.choice(WORDS), "perPage": 20})
                status, took, answer = client.get(content_path(settings, "/items?" + query))
            elif rng.random() < 0.5:
                status, took, answer = client.get(*board_fetch(settings, user_id, rng.choice(maps)))
            else:
                status, took, answer = client.get(*board_post(settings, user_id, rng.choice(maps),
                                                               rng.randint(5000, 120000)))
            mine.append(1000 * took)
            if status != 200:
                failures.append(f"{status} {answer[:200]!r}")
        latencies.extend(mine)

    in_threads(clients, one)
    return latencies, failures[:5]


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def memory_mb(process, field):
    for line in Path(f"/proc/{process.pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1]) / 1024
    return 0.0


def spread(total, parts):
    """`total` cut into `parts` runs: (first, count) each."""
    size = -(-total // parts)
    return [(first, min(size, total - first)) for first in range(0, total, size)]


def run_load(pool, service, kind, maps, seconds):
    share = CLIENTS // LOAD_PROCESSES
    jobs = [(service.address, service.settings, kind, share, seconds, maps, seed) for seed in range(LOAD_PROCESSES)]
    latencies, failures = [], []
    for mine, failed in pool.map(load, jobs):
        latencies += mine
        failures += failed
    if failures:
        raise RuntimeError(f"{kind} calls failed: {failures}")
    return latencies


def run_wrk(service, kind, players, maps, seconds, rate=None, address=None):
    """One load from wrk: its latencies and counts, as boards.lua sums them up. With a `rate`, the calls are paced to
    that many a second; with an `address` (a front's), they go there in place of the service."""
    parts = urllib.parse.urlsplit(service.settings["boards"]["address"])
    target = address or f"{parts.scheme}://{parts.netloc}"
    paced = f"{kind}@{rate // WRK_THREADS}" if rate else kind
    command = ["wrk", f"-t{WRK_THREADS}", f"-c{CLIENTS}", f"-d{seconds}s", "--timeout", "30s",
               "-s", str(Path(__file__).resolve().parent / "boards.lua"), target, "--",
               paced, parts.path, service.settings["boards"]["sign"], str(players), *maps]
    finished = subprocess.run(command, capture_output=True, text=True, timeout=seconds + 60)
    lines = [line for line in finished.stdout.splitlines() if line.startswith("{")]
    if finished.returncode != 0 or not lines:
        raise RuntimeError(f"wrk {kind} failed: {finished.stdout[-2000:]} {finished.stderr[-2000:]}")
    figures = json.loads(lines[-1])
    expected = 404 if kind == "floor" else 200
    refused = figures["refused"] if expected == 200 else figures["answered"] - figures["refused"]
    if refused or figures["broken"]:
        raise RuntimeError(f"wrk {kind}: {refused} answers other than {expected}, {figures['broken']} broken")
    return figures


def without_limits(config):
    for line in FRONT_LIMITS:
        if line not in config:
            raise RuntimeError(f"the front's configuration no longer reads {line.strip()!r}: mend FRONT_LIMITS")
        config = config.replace(line, "")
    return config


def rate_note(load):
    return (f"{load['requests'] / load['seconds']:.0f} a second over {load['seconds']:.0f} s, "
            f"median {load['p50_ms']:.1f} ms")


def write_figures(output, figures, budgets):
    """Merges the figures into OUTPUT.json, and their budgets into its "budgets"."""
    known = json.loads(output.read_text()) if output.exists() else {}
    known.update({key: round(value, 3) for key, value in figures.items()})
    known.setdefault("budgets", {}).update({key: budget for key, budget in budgets.items() if key in figures})
    output.write_text(json.dumps(known, indent=2) + "\n")


def fill(pool, service, levels, entries, maps, figures, notes):
    start = time.monotonic()
    codes = sorted(code for some in pool.map(fill_levels, [(service.address, service.settings, first, count, 8)
                                                          for first, count in spread(levels, PROCESSES)])
                   for code in some)
    # Boards exist only for levels that exist: the built-in ones and shared ones, by their codes.
    maps += codes[:SHARED_BOARDS]
    took = time.monotonic() - start
    figures["upload_per_s"] = levels / took
    notes["upload_per_s"] = f"{levels} levels by {PROCESSES * 8} players at once in {took:.0f} s"

    # Each player posts on every one of the levels, so that each board holds many entries.
    players = [player_id(number) for number in range(board_players(entries, maps))]
    start = time.monotonic()
    jobs = [(service.address, service.settings, players[first:first + count], maps)
            for first, count in spread(len(players), PROCESSES * 4)]
    pool.map(fill_boards, jobs)
    notes["fill"] = f"{len(players) * len(maps)} board entries in {time.monotonic() - start:.0f} s"
    return codes


def board_players(entries, maps):
    """How many players fill the boards: player_id(0) onwards."""
    return entries // len(maps)


def print_orders(figures, notes, prefix):
    """Each order's figures at both sizes, side by side."""
    print(f"{'search, 200 clients':<28} {'p99 at 10,000':>14} {'p99 at 100,000':>15}")
    for order in [*searches.ORDERS, None]:
        key = f"{prefix}search_{order}_p99_ms" if order else f"{prefix}search_p99_ms"
        if key in figures and key + "_100k" in figures:
            print(f"{order or 'by name':<28} {figures[key]:>14.1f} {figures[key + '_100k']:>15.1f}")
    key = f"{prefix}search_orders_per_s"
    if key in figures and key + "_100k" in figures:
        print(f"{'every order, a second':<28} {figures[key]:>14.0f} {figures[key + '_100k']:>15.0f}")


def endure_loads(pool, service, maps, seconds, figures):
    """Searches and board calls by turns for so long, printing the service's memory after each minute."""
    samples, start = [], time.monotonic()
    for turn in range(max(1, seconds // 60)):
        kind = "search" if turn % 2 == 0 else "boards"
        calls = run_load(pool, service, kind, maps, 60)
        samples.append(memory_mb(service.process, "VmRSS"))
        print(f"{time.monotonic() - start:7.0f} s  {kind:<6} {len(calls):>7} calls, p99 {percentile(calls, 0.99):7.1f} ms,"
              f" rss {samples[-1]:.1f} MB", flush=True)
    figures["service_rss_endured_first_mb"] = samples[0]
    figures["service_rss_endured_peak_mb"] = max(samples)
    figures["service_rss_endured_last_mb"] = samples[-1]


def main():
    output = Path(sys.argv[2] if len(sys.argv) > 2 else "bench.json")
    levels = int(sys.argv[3]) if len(sys.argv) > 3 else 10_000
    entries = int(sys.argv[4]) if len(sys.argv) > 4 else 100_000
    seconds = int(sys.argv[5]) if len(sys.argv) > 5 else 20
    kept = os.environ.get("TARNWICK_BENCH_DATA")
    filled = bool(kept) and (Path(kept) / "store.sqlite").exists()
    service = Service(data_dir=kept)
    figures, notes = {}, {}
    budgets = {key: budget for key, (budget, _, _) in BUDGETS.items()}
    maps = [f"level:{name}" for name in ("Farm", "Rooftops", "RicketyHouse", "Waterfall", "Pyramid")]
    if filled:
        with sqlite3.connect(Path(kept) / "store.sqlite") as store:
            maps = sorted(row[0] for row in store.execute("SELECT DISTINCT map_id FROM board_entries"))
    try:
        with multiprocessing.Pool(LOAD_PROCESSES) as pool:
            codes = []
            if not filled:
                codes = fill(pool, service, levels, entries, maps, figures, notes)
            else:
                with sqlite3.connect(Path(kept) / "store.sqlite") as store:
                    codes = [row[0] for row in store.execute("SELECT id FROM items WHERE version_id IS NOT NULL "
                                                             f"AND instr(id, '-') = 0 LIMIT {levels}")]
            figures["service_rss_filled_mb"] = memory_mb(service.process, "VmRSS")

            search = run_load(pool, service, "search", maps, seconds)
            figures["search_p99_ms"] = percentile(search, 0.99)
            figures["search_per_s"] = len(search) / seconds
            notes["search_p99_ms"] = (f"{len(search)} searches in {seconds} s, median "
                                      f"{percentile(search, 0.5):.1f} ms")
            for kind, key in (("fetch", "board_fetch_p99_ms"), ("post", "board_post_p99_ms"),
                              ("floor", "http_floor_p99_ms")):
                load = run_wrk(service, kind, board_players(entries, maps), maps, seconds)
                figures[key] = load["p99_ms"]
                figures[key.replace("p99_ms", "per_s")] = load["requests"] / load["seconds"]
                notes[key] = rate_note(load)
            load = run_wrk(service, "post", board_players(entries, maps), maps, seconds, rate=STEADY_POSTS_A_SECOND)
            figures["board_post_steady_p99_ms"] = load["p99_ms"]
            notes["board_post_steady_p99_ms"] = rate_note(load) + f", asked for {STEADY_POSTS_A_SECOND}"

            front = Front(service, free_port(), edit=without_limits)
            try:
                for kind, key, direct in (("fetch", "front_board_fetch_p99_ms", "board_fetch_p99_ms"),
                                          ("post", "front_board_post_p99_ms", "board_post_p99_ms")):
                    load = run_wrk(service, kind, board_players(entries, maps), maps, seconds, address=front.address)
                    figures[key] = load["p99_ms"]
                    budgets[key] = round(FRONT_SLACK * figures[direct], 3)
                    notes[key] = rate_note(load) + f"; direct {figures[direct]:.1f} ms"
            finally:
                front.close()
            figures["service_rss_mb"] = memory_mb(service.process, "VmHWM")
            notes["service_rss_mb"] = f"{figures['service_rss_filled_mb']:.1f} MB when filled, before the loads"
            endure = int(os.environ.get("TARNWICK_BENCH_ENDURE", "0"))
            if endure:
                endure_loads(pool, service, maps, endure, figures)

            # Every order, at this size and at ten times it; and board fetches while searches crowd in.
            searches.measure(pool, service, codes, seconds, "", figures, notes)
            crowd = searches.crowd(pool, service, codes, seconds)
            load = run_wrk(service, "fetch", board_players(entries, maps), maps, seconds)
            crowd.get()
            figures["board_fetch_crowded_p99_ms"] = load["p99_ms"]
            notes["board_fetch_crowded_p99_ms"] = rate_note(load) + f"; alone {figures['board_fetch_p99_ms']:.1f} ms"
            if not filled:
                service.stop()
                start = time.monotonic()
                with sqlite3.connect(service.data_dir / "store.sqlite") as store:
                    store.executescript(searches.sqlite_growth(9))
                notes["grown"] = f"grown to {10 * levels} levels in {time.monotonic() - start:.0f} s"
                service.start_again()
            search = run_load(pool, service, "search", maps, seconds)
            figures["search_p99_ms_100k"] = percentile(search, 0.99)
            figures["search_per_s_100k"] = len(search) / seconds
            notes["search_p99_ms_100k"] = f"{len(search)} searches in {seconds} s, median {percentile(search, 0.5):.1f} ms"
            searches.measure(pool, service, codes, seconds, "_100k", figures, notes)
    finally:
        service.close()

    print(f"{'figure':<24} {'measured':>9} {'budget':>7}  what")
    for key, (_, what, sense) in BUDGETS.items():
        if key not in figures:
            continue  # a kept folder was filled by an earlier run
        value, budget = figures[key], budgets[key]
        outside = value < budget if sense == "at least" else value > budget
        print(f"{key:<24} {value:>9.2f} {budget:>7}  {what}{'  outside' if outside else ''}")
        print(f"{'':<43} ({notes[key]})")
    print(notes.get("fill", f"the levels and entries of {kept}"), notes.get("grown", ""))
    print_orders(figures, notes, "")
    write_figures(output, figures, budgets)


if __name__ == "__main__":
    main()
