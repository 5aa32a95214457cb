"""The game's figures, measured through the driver: `scripts/bench` runs this on the release build.

    python3 bench/figures.py BIN_FOLDER OUTPUT.json

Each figure is a mean over a stretch of play (the host's readiness the middle of a few), not an assertion: the table
says how it compares with its budget.
"""

import json
import os
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))
os.environ.setdefault("TARNWICK_BIN", sys.argv[1] if len(sys.argv) > 1 else "")

from harness import Device  # noqa: E402
from match import LocalMatch, OnlineMatch  # noqa: E402
from service import Service  # noqa: E402

BUDGETS = {
    "sim_ms_500": (0.3, "mean frame without drawing: a run, four characters, 500 pieces of every kind"),
    "sim_growth": (4.4, "that, over the same with 125 pieces"),
    "draw_calls_500": (60, "draw calls for one frame of that level"),
    "level_load_ms": (150, "building and starting the slowest level with its pictures"),
    "client_rss_mb": (200, "the game in a match at 1280 x 720"),
    "host_rss_mb": (29, "a dedicated host in a match of four"),
    "host_cpu_percent": (2, "the same, of one core"),
    "host_ready_ms": (500, "from a create request to its answer, the host's start included"),
}
TIMED_FRAMES = 600


class Stage:
    """What LocalMatch and OnlineMatch ask of a scenario, without a test around them."""

    def __init__(self):
        self.devices = []

    def device(self, *options, **settings):
        device = Device(*options, **settings)
        self.devices.append(device)
        return device

    def close(self):
        for device in self.devices:
            device.close()
        self.devices.clear()


def memory_mb(process, field="VmHWM"):
    for line in Path(f"/proc/{process.pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1]) / 1024
    return 0.0


def cpu_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start_running(match):
    """Into the first run, with every player running to the right."""
    match.wait_for_run(seconds=90)
    for bot in match.bots:
        bot.hold("right")


def simulation(pieces):
    """The mean frame, and the draw calls of one frame, in a run with four players and this many pieces."""
    stage = Stage()
    try:
        match = LocalMatch(stage, players=4, place_time=3, run_time=600, idle_time=0)
        start_running(match)
        device = match.devices[0]
        filled = device.send("bench-fill", pieces, "active")
        device.step(60)
        timed = device.send("bench-frames", TIMED_FRAMES)
        draw_calls = device.send("shot", device.home / "bench.png")["draw_calls"]
        return timed["mean_ms"], draw_calls, filled, memory_mb(device.process)
    finally:
        stage.close()


LEVEL_SCENES = [
    "Farm", "Rooftops", "RicketyHouse", "Waterfall", "Pyramid", "WindMill", "CrumblingBridge", "RollerCoaster", "BlankLevel",
]


def level_load():
    """The best of three loads of each level, by scene."""
    stage = Stage()
    try:
        device = stage.device()
        device.wait_until(lambda: device.scene == "MainMenu", "the main menu", seconds=60)
        times = {}
        for scene in LEVEL_SCENES:
            device.send("bench-load", scene)  # the first load also fills the caches of its pictures
            device.send("bench-load", "MainMenu")
            times[scene] = min(device.send("bench-load", scene)["ms"] for _ in range(3))
        return times
    finally:
        stage.close()


def dedicated_host(level):
    """The host's peak memory, and its share of a core over a stretch of a match of four. The driver steps by
    command rather than by the clock, so the share is the host's processor time over the game time that passed."""
    stage = Stage()
    try:
        match = OnlineMatch(stage, clients=3, level=level, dedicated=True, place_time=3, run_time=600, idle_time=0)
        start_running(match)
        host = match.host.process
        seconds = 20
        before = cpu_seconds(host)
        match.run(seconds)
        share = 100 * (cpu_seconds(host) - before) / seconds
        return memory_mb(host), share
    finally:
        stage.close()


def host_ready(rooms=3):
    """The middle of a few creates at the room service, each of which starts a real host and answers once that host
    has looked its room up. A host skips the slogan and the paced frames of start-up, so no fixed wait is left in
    this to take out."""
    service = Service()
    try:
        request = {
            "cloudProfileId": service.settings["rooms"]["profileId"],
            "name": None,
            "maxPlayers": 5,
            "playerId": "bench",
            "joinCode": "",
            "customProperties": {"GameMode": "2", "State": "1", "CurPlayerCount": "0", "RoomHander": "Bench"},
        }
        took = []
        for _ in range(rooms):
            start = time.monotonic()
            status, answer = service.call("POST", "", request)
            took.append(1000 * (time.monotonic() - start))
            if status != 200:
                raise RuntimeError(f"create answered {status}: {answer}\n{service.log()[-2000:]}")
        return statistics.median(took)
    finally:
        service.close()


def main():
    output = Path(sys.argv[2] if len(sys.argv) > 2 else "bench.json")
    figures = {}
    many, figures["draw_calls_500"], filled, figures["client_rss_mb"] = simulation(500)
    few = simulation(125)[0]
    figures["sim_ms_500"], figures["sim_growth"] = many, many / few
    levels = level_load()
    figures["level_load_ms"] = max(levels.values())
    # The host in each level; its figures are those of the heaviest.
    hosts = {scene: dedicated_host(scene) for scene in LEVEL_SCENES if scene != "BlankLevel"}
    figures["host_rss_mb"] = max(rss for rss, _ in hosts.values())
    figures["host_cpu_percent"] = max(cpu for _, cpu in hosts.values())
    figures["host_ready_ms"] = host_ready()

    print(f"{'figure':<18} {'measured':>9} {'budget':>7}  what ({filled['kinds']} kinds of piece)")
    for key, (budget, what) in BUDGETS.items():
        value = figures[key]
        mark = "" if value <= budget else "  over"
        print(f"{key:<18} {value:>9.2f} {budget:>7}  {what}{mark}")
    for scene, ms in levels.items():
        print(f"{'  ' + scene:<18} {ms:>9.2f} {BUDGETS['level_load_ms'][0]:>7}  level_load_ms of that level")
    for scene, (rss, cpu) in hosts.items():
        print(f"{'  ' + scene:<18} {rss:>9.2f} {BUDGETS['host_rss_mb'][0]:>7}  host_rss_mb in that level ({cpu:.2f} % of a core)")
    figures.update({f"level_load_ms.{scene}": ms for scene, ms in levels.items()})
    figures.update({f"host_rss_mb.{scene}": rss for scene, (rss, _) in hosts.items()})
    written = {key: round(value, 3) for key, value in figures.items()}
    written["budgets"] = {key: budget for key, (budget, _) in BUDGETS.items()}
    output.write_text(json.dumps(written, indent=2) + "\n")


if __name__ == "__main__":
    main()
