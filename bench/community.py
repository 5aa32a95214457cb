"""Two services on one PostgreSQL database behind the front: `scripts/bench` runs this on the release build, after
bench/services.py, whose figures for one service on SQLite it puts beside its own.

    python3 bench/community.py BIN_FOLDER OUTPUT.json [LEVELS ENTRIES SECONDS]

It starts a PostgreSQL server of its own (as the tests do), two services on one database of it that share their keys
and a folder of shared levels' files, and the project's front before both; then the same fill and loads as
bench/services.py, every call through the front. The bench's clients all come from one address, which the front's
limits per address would refuse within a second, so that this front's configuration leaves those limits out; all
else is as deploy/front.conf.in has it. Last, as bench/services.py, searches of every order at this size and at ten
times it. The figures, prefixed `pg2_`, are merged into OUTPUT.json.
"""

import json
import multiprocessing
import re
import shutil
import sys
import tempfile
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))

import services  # noqa: E402  (sets TARNWICK_BIN from the command line)
import searches  # noqa: E402
import postgres  # noqa: E402
from front import Front  # noqa: E402
from harness import free_port  # noqa: E402
from service import Service  # noqa: E402

SERVICES = 2


class Community:
    """What the loads of bench/services.py need of a service: the address they call and the settings they sign with,
    here the front's."""

    def __init__(self, members, front):
        self.members, self.front = members, front
        self.address = front.address
        self.settings = members[0].settings


class IdleInTransaction:
    """While it is entered, the most sessions of the database that its server found idle inside a transaction at
    once, looked at five times a second."""

    def __init__(self, database):
        self.database, self.most = database, 0
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.watch)

    def watch(self):
        while not self.stop.wait(0.2):
            found = postgres.shared().psql(self.database, "SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                           "current_database() AND state LIKE 'idle in transaction%'", check=False)
            if found.returncode == 0 and found.stdout.strip().isdigit():
                self.most = max(self.most, int(found.stdout.strip()))

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.stop.set()
        self.thread.join()


def unlimited(config):
    """The front's configuration without its limits per address."""
    return re.sub(r"^\s*limit_(req|conn) .*;\n", "", config, flags=re.M)


def analysed(database):
    """The server's statistics of what the bench has just filled. Its autovacuum gathers them a minute or more after
    a table changes, and a community grows far slower than the bench fills it; without them a post can find a
    player's entry by reading the level's every entry (several times the p99, and a quarter of the posts a second)."""
    postgres.shared().psql(database, "ANALYZE")


def start(folder):
    store = postgres.shared().new_database()
    files = folder / "files"
    port = free_port()
    members = []
    for number in range(SERVICES):
        data = folder / f"service{number}"
        if members:
            data.mkdir(parents=True)
            shutil.copy(members[0].data_dir / "keys.json", data / "keys.json")
        members.append(Service("--public-address", f"http://127.0.0.1:{port}", "--files-dir", files,
                               data_dir=data, listen=f"127.0.0.1:{free_port()}", store=store))
    front = Front(members[0], port, others=members[1:], edit=unlimited)
    return Community(members, front), store


def main():
    output = Path(sys.argv[2] if len(sys.argv) > 2 else "bench.json")
    levels = int(sys.argv[3]) if len(sys.argv) > 3 else 10_000
    entries = int(sys.argv[4]) if len(sys.argv) > 4 else 100_000
    seconds = int(sys.argv[5]) if len(sys.argv) > 5 else 20
    folder = Path(tempfile.mkdtemp(prefix="tarnwick-community-"))
    community, store = start(folder)
    figures, notes = {}, {}
    maps = [f"level:{name}" for name in ("Farm", "Rooftops", "RicketyHouse", "Waterfall", "Pyramid")]
    try:
        with multiprocessing.Pool(services.LOAD_PROCESSES) as pool:
            codes = services.fill(pool, community, levels, entries, maps, figures, notes)
            figures["pg2_upload_per_s"] = figures.pop("upload_per_s")
            database = store.split("///")[1].split("?")[0]
            analysed(database)
            with IdleInTransaction(database) as idle:
                search = services.run_load(pool, community, "search", maps, seconds)
            figures["pg2_idle_in_transaction"] = idle.most
            figures["pg2_search_p99_ms"] = services.percentile(search, 0.99)
            figures["pg2_search_per_s"] = len(search) / seconds
            for kind in ("fetch", "post"):
                load = services.run_wrk(community, kind, services.board_players(entries, maps), maps, seconds)
                figures[f"pg2_board_{kind}_per_s"] = load["requests"] / load["seconds"]
                figures[f"pg2_board_{kind}_p99_ms"] = load["p99_ms"]
            figures["pg2_service_rss_mb"] = max(services.memory_mb(member.process, "VmHWM")
                                                for member in community.members)

            # Every order, at this size and at ten times it.
            searches.measure(pool, community, codes, seconds, "", figures, notes, "pg2_")
            postgres.shared().psql(database, searches.postgres_growth(9))
            analysed(database)
            search = services.run_load(pool, community, "search", maps, seconds)
            figures["pg2_search_p99_ms_100k"] = services.percentile(search, 0.99)
            figures["pg2_search_per_s_100k"] = len(search) / seconds
            searches.measure(pool, community, codes, seconds, "_100k", figures, notes, "pg2_")
    finally:
        community.front.close()
        for member in community.members:
            member.close()
        shutil.rmtree(folder, ignore_errors=True)

    known = json.loads(output.read_text()) if output.exists() else {}
    print(f"{'figure':<20} {'SQLite, one':>12} {'PostgreSQL, two, front':>23}")
    for name in ("upload_per_s", "search_per_s", "search_p99_ms", "board_fetch_per_s", "board_fetch_p99_ms",
                 "board_post_per_s", "board_post_p99_ms", "service_rss_mb"):
        alone = known.get(name)
        shown = "-" if alone is None else f"{alone:.1f}"
        print(f"{name:<20} {shown:>12} {figures['pg2_' + name]:>23.1f}")
    print(f"PostgreSQL: {notes['upload_per_s']}, through the front; {notes['fill']}")
    print(f"sessions idle inside a transaction at once while the names were searched: {figures['pg2_idle_in_transaction']}")
    services.print_orders(figures, notes, "pg2_")
    # Two services on PostgreSQL are there for a community that outgrows one machine: they fetch at least as many
    # boards a second as one service on SQLite.
    alone = known.get("board_fetch_per_s")
    if alone is not None:
        met = "" if figures["pg2_board_fetch_per_s"] >= alone else "  (under its budget, the figure of one on SQLite)"
        print(f"pg2_board_fetch_per_s {figures['pg2_board_fetch_per_s']:.0f} against {alone:.0f}{met}")
    services.write_figures(output, figures, {} if alone is None else {"pg2_board_fetch_per_s": alone})


if __name__ == "__main__":
    main()
