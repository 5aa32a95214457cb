"""Memory over twenty matches in a row in every level that players vote for: a dedicated host and three clients play
each level again and again, from the hub and back, and the resident memory of each process is read in the hub after
every match. On Farm the first client builds a bridge and wins; elsewhere every player takes a log and lets the
clocks run, and the room goes back to the hub once the second round's placing has begun, as a party that gives up
does. The first client draws a frame in each phase, as a player's screen would; the others never draw.

    python3 bench/matches.py BIN_FOLDER OUTPUT.json [MATCHES] [LEVEL,...]

It writes every reading, and adds to OUTPUT.json (the bench's figures, when they are there) how much the host and
the clients grow for each match in the level where they grow most, fitted over all but the first match of a level,
which fills caches that every later one shares; matches.json holds each level's readings and growth.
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

# Those of the hub's portals.
LEVELS = ["Farm", "Rooftops", "RicketyHouse", "Waterfall", "Pyramid", "CrumblingBridge", "RollerCoaster", "WindMill"]
# The third bot's log lies where it is in nobody's way.
SPOTS = [*FARM_BRIDGE, (21, 18)]
# Farm's matches end with a win; the others' timers are short, so that a round comes round soon.
RULES = {"Farm": {"target": 50}, "other": {"target": 250, "place_time": 8, "run_time": 10}}


def win_on_farm(match, screen):
    """The first bot runs home alone, which wins the match in its first round; the others fall."""
    for bot, spot in zip(match.bots, SPOTS):
        bot.place(spot)
    match.wait_for_run()
    screen.shot(screen.home / "run.png")
    winner, *losers = match.bots
    winner.run(FARM_ROUTE)
    for loser in losers:
        loser.run(FARM_FALL)


def give_up(match, screen):
    """Nobody places or runs: the clocks end the round, and the room leaves at the next placing."""
    match.wait_for_run(seconds=60)
    screen.shot(screen.home / "run.png")
    match.wait_for_phase("PLACE", seconds=120)
    match.session.change_scene(HUB)


def play_one(match, level):
    screen = match.session.clients[0]
    match.wait_for_phase("PLACE", seconds=90)
    for bot in match.bots:
        bot.pick()
    screen.shot(screen.home / "place.png")
    (win_on_farm if level == "Farm" else give_up)(match, screen)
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


def play_level(level, matches):
    """Each match's readings in the hub after it, and the growth per match after the first."""
    stage = Stage()
    readings = []
    try:
        rules = RULES.get(level, RULES["other"])
        match = OnlineMatch(stage, clients=3, level=level, dedicated=True, only="Log", double_box="Off", idle_time=0,
                            **rules)
        started = time.monotonic()
        for number in range(1, matches + 1):
            busy = cpu_seconds(match.host.process)
            play_one(match, level)
            busy = cpu_seconds(match.host.process) - busy
            host = memory_mb(match.host.process, "VmRSS")
            clients = [round(memory_mb(client.process, "VmRSS"), 2) for client in match.session.clients]
            readings.append({"host": round(host, 2), "clients": clients, "host_cpu_s": round(busy, 2)})
            print(f"{level} match {number:>2}: host {host:6.1f} MB, clients {' '.join(f'{c:6.1f}' for c in clients)}"
                  f" MB, host busy {busy:4.1f} s  ({time.monotonic() - started:.0f} s)", flush=True)
            if number < matches:
                match.session.change_scene(level)
    finally:
        stage.close()
    later = readings[1:]
    growth = {
        "host_rss_growth_mb": round(slope([each["host"] for each in later]), 3),
        "client_rss_growth_mb": round(max(slope([each["clients"][i] for each in later]) for i in range(3)), 3),
    }
    print(f"{level}: host {growth['host_rss_growth_mb']:.3f} MB, clients {growth['client_rss_growth_mb']:.3f} MB"
          " a match, after the first", flush=True)
    return {"readings": readings, **growth}


def main():
    output = Path(sys.argv[2] if len(sys.argv) > 2 else "bench.json")
    matches = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    levels = sys.argv[4].split(",") if len(sys.argv) > 4 else LEVELS
    results = {level: play_level(level, matches) for level in levels}

    growth = {key: max(result[key] for result in results.values())
              for key in ("host_rss_growth_mb", "client_rss_growth_mb")}
    figures = json.loads(output.read_text()) if output.exists() else {}
    figures.update(growth)
    output.write_text(json.dumps(figures, indent=2) + "\n")
    output.with_name("matches.json").write_text(json.dumps(results, indent=2) + "\n")
    for key, value in growth.items():
        print(f"{key:<22} {value:>7.3f} MB a match, after the first, in the level where it grows most")


if __name__ == "__main__":
    main()
