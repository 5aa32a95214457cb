"""Memory over twenty matches in a row: a dedicated host and three clients play Farm again and again, from the hub
and back, and the resident memory of each process is read in the hub after every match. The first client draws a
frame in each phase, as a player's screen would; the others never draw.

    python3 bench/matches.py BIN_FOLDER OUTPUT.json [MATCHES]

It writes every reading, and adds to OUTPUT.json (the bench's figures, when they are there) how much the host and
the clients grow for each match, fitted over all but the first, which fills caches that every later one shares.
"""

import json
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
os.environ.setdefault("TARNWICK_BIN", sys.argv[1] if len(sys.argv) > 1 else "")

from figures import Stage, cpu_seconds, memory_mb  # noqa: E402
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, OnlineMatch  # noqa: E402
from session import HUB  # noqa: E402

# The third bot's log lies where it is in nobody's way.
SPOTS = [*FARM_BRIDGE, (21, 18)]


def play_one(match):
    """The first bot runs home alone, which wins the match in its first round; the others fall."""
    screen = match.session.clients[0]
    match.wait_for_phase("PLACE", seconds=90)
    for bot in match.bots:
        bot.pick()
    screen.shot(screen.home / "place.png")
    for bot, spot in zip(match.bots, SPOTS):
        bot.place(spot)
    match.wait_for_run()
    screen.shot(screen.home / "run.png")
    winner, *losers = match.bots
    winner.run(FARM_ROUTE)
    for loser in losers:
        loser.run(FARM_FALL)
    match.wait_until(lambda: all(device.scene == HUB for device in match.devices), "the hub", seconds=120)
    match.run(2)
    screen.shot(screen.home / "hub.png")


def slope(values):
    """Least squares, per step."""
    count = len(values)
    if count < 2:
        return 0.0
    mean_x, mean_y = (count - 1) / 2, sum(values) / count
    spread = sum((x - mean_x) ** 2 for x in range(count))
    return sum((x - mean_x) * (y - mean_y) for x, y in enumerate(values)) / spread


def main():
    output = Path(sys.argv[2] if len(sys.argv) > 2 else "bench.json")
    matches = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    stage = Stage()
    readings = []
    try:
        match = OnlineMatch(stage, clients=3, dedicated=True, target=50, only="Log", double_box="Off", idle_time=0)
        started = time.monotonic()
        for number in range(1, matches + 1):
            busy = cpu_seconds(match.host.process)
            play_one(match)
            busy = cpu_seconds(match.host.process) - busy
            host = memory_mb(match.host.process, "VmRSS")
            clients = [memory_mb(client.process, "VmRSS") for client in match.session.clients]
            clients = [round(each, 2) for each in clients]
            readings.append({"host": round(host, 2), "clients": clients, "host_cpu_s": round(busy, 2)})
            print(f"match {number:>2}: host {host:6.1f} MB, clients {' '.join(f'{c:6.1f}' for c in clients)} MB,"
                  f" host busy {busy:4.1f} s  ({time.monotonic() - started:.0f} s)", flush=True)
            if number < matches:
                match.session.change_scene("Farm")
    finally:
        stage.close()

    later = readings[1:]
    growth = {
        "host_rss_growth_mb": slope([each["host"] for each in later]),
        "client_rss_growth_mb": max(slope([each["clients"][i] for each in later]) for i in range(3)),
    }
    figures = json.loads(output.read_text()) if output.exists() else {}
    figures.update({key: round(value, 3) for key, value in growth.items()})
    output.write_text(json.dumps(figures, indent=2) + "\n")
    output.with_name("matches.json").write_text(json.dumps(readings, indent=2) + "\n")
    for key, value in growth.items():
        print(f"{key:<22} {value:>7.3f} MB a match, after the first")


if __name__ == "__main__":
    main()
