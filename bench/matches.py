"""Memory over twenty matches in a row in every level that players vote for: a dedicated host and three clients play
each level again and again, from the hub and back, and the resident memory of each process is read in the hub after
every match. On Farm the first client builds a bridge and wins; elsewhere every player takes a log and lets the
clocks run, and the room goes back to the hub once the second round's placing has begun, as a party that gives up
does. The first client draws a frame in each phase, as a player's screen would; on the farm the third plays as
`tarnwick` does (sound on, every frame drawn at its own pace), which makes those matches take their real time; the
others never draw.

    python3 bench/matches.py BIN_FOLDER OUTPUT.json [MATCHES] [LEVEL,...]

It writes every reading, and adds to OUTPUT.json (the bench's figures, when they are there) how much the host, the
clients and the client as played grow for each match in the level where they grow most, fitted over all but the
first match of a level, which fills caches that every later one shares, each with its budget; matches.json holds
each level's readings and growth.
"""

import json
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
os.environ.setdefault("TARNWICK_BIN", sys.argv[1] if len(sys.argv) > 1 else "")

from figures import PLAYED_ENVIRONMENT, Stage, cpu_seconds, memory_mb  # noqa: E402
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, OnlineMatch  # noqa: E402
from session import HUB  # noqa: E402

# Those of the hub's portals.
LEVELS = ["Farm", "Rooftops", "RicketyHouse", "Waterfall", "Pyramid", "CrumblingBridge", "RollerCoaster", "WindMill"]
# The third bot's log lies where it is in nobody's way.
SPOTS = [*FARM_BRIDGE, (21, 18)]
# Farm's matches end with a win; the others' timers are short, so that a round comes round soon.
RULES = {"Farm": {"target": 50}, "other": {"target": 250, "place_time": 8, "run_time": 10}}
# The levels whose third client plays as `tarnwick` does: one of those that fall, since its frames follow the clock.
PLAYED_LEVELS = {"Farm"}
PLAYED_CLIENT = 2
# Megabytes a match, after the first; what a process holds after its twentieth match should be what it held after
# its second.
GROWTH_BUDGET = 0.1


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
        played = level in PLAYED_LEVELS
        own_options = [()] * PLAYED_CLIENT + [("--as-played",)] if played else ()
        match = OnlineMatch(stage, clients=3, level=level, dedicated=True, only="Log", double_box="Off", idle_time=0,
                            session_options={"own_options": own_options}, **rules)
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
    harnessed = [i for i in range(3) if not (played and i == PLAYED_CLIENT)]
    growth = {
        "host_rss_growth_mb": round(slope([each["host"] for each in later]), 3),
        "client_rss_growth_mb": round(max(slope([each["clients"][i] for each in later]) for i in harnessed), 3),
    }
    if played:
        growth["client_played_rss_growth_mb"] = round(slope([each["clients"][PLAYED_CLIENT] for each in later]), 3)
    print(f"{level}: " + ", ".join(f"{key.removesuffix('_rss_growth_mb')} {value:.3f} MB" for key, value in growth.items())
          + " a match, after the first", flush=True)
    return {"readings": readings, **growth}


def main():
    output = Path(sys.argv[2] if len(sys.argv) > 2 else "bench.json")
    matches = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    levels = sys.argv[4].split(",") if len(sys.argv) > 4 else LEVELS
    # Where the machine has no sound device, SDL's dummy one mixes in real time into nothing.
    os.environ.setdefault("SDL_AUDIODRIVER", PLAYED_ENVIRONMENT["SDL_AUDIODRIVER"])
    results = {level: play_level(level, matches) for level in levels}

    keys = ("host_rss_growth_mb", "client_rss_growth_mb", "client_played_rss_growth_mb")
    growth = {key: max(result[key] for result in results.values() if key in result)
              for key in keys if any(key in result for result in results.values())}
    figures = json.loads(output.read_text()) if output.exists() else {}
    for key, value in growth.items():
        figures[key] = value
        figures[f"{key}.budget"] = GROWTH_BUDGET
    output.write_text(json.dumps(figures, indent=2) + "\n")
    output.with_name("matches.json").write_text(json.dumps(results, indent=2) + "\n")
    for key, value in growth.items():
        mark = "" if value <= GROWTH_BUDGET else "  over"
        print(f"{key:<28} {value:>7.3f} {GROWTH_BUDGET:>5} MB a match, after the first, in the level where it grows"
              f" most{mark}")


if __name__ == "__main__":
    main()
