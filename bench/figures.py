"""The game's figures, measured through the driver: `scripts/bench` runs this on the release build.

    python3 bench/figures.py BIN_FOLDER OUTPUT.json

Each figure is a mean over a stretch of play (the host's readiness the middle of a few), not an assertion: the table
says how it compares with its budget.
"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))
os.environ.setdefault("TARNWICK_BIN", sys.argv[1] if len(sys.argv) > 1 else "")

from harness import Device, isolated_environment  # noqa: E402
from match import LocalMatch, OnlineMatch  # noqa: E402
from service import Service  # noqa: E402
from session import HUB  # noqa: E402

BUDGETS = {
    "sim_ms_500": (0.3, "mean frame without drawing: a run, four characters, 500 pieces of every kind"),
    "sim_growth": (4.4, "that, over the same with 125 pieces"),
    "draw_calls_500": (60, "draw calls for one frame of that level"),
    "level_load_first_ms": (40, "the slowest level built, started and its first frame drawn, pictures rasterised"),
    "level_load_ms": (25, "the same, loaded again"),
    "level_load_cold_ms": (None, "Farm's, as the first frame that the graphics driver draws at all: no player meets it"),
    "client_rss_mb": (150, "the driver in a match at 1280 x 720, drawing only its pictures, without sound"),
    "client_played_mb": (180, "as played: sound on, every frame drawn at the game's own pace, 1280 x 720 (peak)"),
    "client_played_frame_ms": (16.7, "the main thread's time a frame as played, in the busiest of menu, hub and run"),
    "tarnwick_menu_mb": (180, "the real tarnwick at its main menu for 25 s, sound on (peak)"),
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
    """By scene, its first load in the run (which rasterises its pictures and cuts its outlines) and the best of three
    loads after it, each from the main menu, in wall time, and the main thread's share of the first. The menu is drawn
    once before, as a player's screen has drawn it by then: the first frame of all sets the graphics driver up."""
    stage = Stage()
    try:
        device = stage.device()
        device.wait_until(lambda: device.scene == "MainMenu", "the main menu", seconds=60)
        device.send("bench-load", "MainMenu")
        times = {}
        for scene in LEVEL_SCENES:
            first = device.send("bench-load", scene)
            again = []
            for _ in range(3):
                device.send("bench-load", "MainMenu")
                again.append(device.send("bench-load", scene)["ms"])
            times[scene] = (first["ms"], min(again), first["thread_ms"])
        return times
    finally:
        stage.close()


def cold_load(scene="Farm"):
    """A level's load as the first frame that the driver draws at all, in wall time and the main thread's."""
    stage = Stage()
    try:
        device = stage.device()
        device.wait_until(lambda: device.scene == "MainMenu", "the main menu", seconds=60)
        load = device.send("bench-load", scene)
        return load["ms"], load["thread_ms"]
    finally:
        stage.close()


# The sound device that SDL opens where the machine has none: it mixes in real time into nothing.
PLAYED_ENVIRONMENT = {"SDL_AUDIODRIVER": os.environ.get("SDL_AUDIODRIVER", "dummy"), "SDL_VIDEODRIVER": "offscreen"}
PLAYED_SECONDS = 20


def as_played():
    """The driver as `tarnwick` plays (sound open, every frame drawn and paced by the game): its peak memory after a
    stretch at the main menu, then in the hub, then in a run of four, and the main thread's time a frame there."""
    stage = Stage()
    readings = {}
    try:
        device = stage.device("--as-played", env=PLAYED_ENVIRONMENT)

        def stretch(place):
            device.send("bench-played")
            time.sleep(PLAYED_SECONDS)
            frames = device.send("bench-played")
            readings[place] = (memory_mb(device.process), frames["thread_ms"], frames["frames"] / PLAYED_SECONDS)

        device.wait_until(lambda: device.scene == "MainMenu", "the main menu", seconds=60)
        stretch("menu")
        device.send("session-local")
        device.wait_for_scene(HUB, seconds=60)
        stretch("hub")
        device.send("load", "MainMenu")
        device.wait_for_scene("MainMenu", seconds=60)
        start_running(LocalMatch(stage, players=4, device=device, place_time=3, run_time=600, idle_time=0))
        stretch("run")
        return readings
    finally:
        stage.close()


def tarnwick_menu(bin_folder, seconds=25):
    """The peak memory of the real game, started as a player starts it, after a stretch at its main menu."""
    home = Path(tempfile.mkdtemp(prefix="tarnwick-"))
    try:
        with open(home / "log", "wb") as log:
            game = subprocess.Popen([Path(bin_folder) / "tarnwick", "--data-dir", home / "data"], stdout=log,
                                    stderr=log, env={**isolated_environment(home), **PLAYED_ENVIRONMENT})
        try:
            time.sleep(seconds)
            if game.poll() is not None:
                raise RuntimeError(f"tarnwick ended with {game.returncode}: {(home / 'log').read_text()[-2000:]}")
            return memory_mb(game)
        finally:
            game.kill()
            game.wait()
    finally:
        shutil.rmtree(home, ignore_errors=True)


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
            "playerId": service.ROOM_PLAYER[0],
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
    figures["level_load_first_ms"] = max(first for first, _, _ in levels.values())
    figures["level_load_ms"] = max(again for _, again, _ in levels.values())
    figures["level_load_cold_ms"], cold_thread_ms = cold_load()
    played = as_played()
    figures["client_played_mb"] = max(rss for rss, _, _ in played.values())
    figures["client_played_frame_ms"] = max(ms for _, ms, _ in played.values())
    figures["tarnwick_menu_mb"] = tarnwick_menu(sys.argv[1])
    # The host in each level; its figures are those of the heaviest.
    hosts = {scene: dedicated_host(scene) for scene in LEVEL_SCENES if scene != "BlankLevel"}
    figures["host_rss_mb"] = max(rss for rss, _ in hosts.values())
    figures["host_cpu_percent"] = max(cpu for _, cpu in hosts.values())
    figures["host_ready_ms"] = host_ready()

    print(f"{'figure':<24} {'measured':>9} {'budget':>7}  what ({filled['kinds']} kinds of piece)")
    for key, (budget, what) in BUDGETS.items():
        value = figures[key]
        mark = "" if budget is None or value <= budget else "  over"
        print(f"{key:<24} {value:>9.2f} {budget or '':>7}  {what}{mark}")
        if key == "level_load_cold_ms":
            print(f"{'':<24} {cold_thread_ms:>9.2f} {'':>7}  of that, the main thread's time")
    for scene, (first, again, thread_ms) in levels.items():
        print(f"{'  ' + scene:<24} {first:>9.2f} {BUDGETS['level_load_first_ms'][0]:>7}  level_load_first_ms of"
              f" that level ({thread_ms:.2f} ms of the main thread)")
        print(f"{'':<24} {again:>9.2f} {BUDGETS['level_load_ms'][0]:>7}  level_load_ms, loaded again")
    for place, (rss, ms, rate) in played.items():
        print(f"{'  ' + place:<24} {rss:>9.2f} {BUDGETS['client_played_mb'][0]:>7}  client_played_mb up to the end of"
              f" that stretch ({ms:.2f} ms of the main thread a frame, {rate:.0f} frames a second)")
    for scene, (rss, cpu) in hosts.items():
        print(f"{'  ' + scene:<24} {rss:>9.2f} {BUDGETS['host_rss_mb'][0]:>7}  host_rss_mb in that level"
              f" ({cpu:.2f} % of a core)")
    budgets = {key: budget for key, (budget, _) in BUDGETS.items() if budget is not None}
    for scene, (first, again, thread_ms) in levels.items():
        figures[f"level_load_first_ms.{scene}"] = first
        figures[f"level_load_first_thread_ms.{scene}"] = thread_ms
        figures[f"level_load_ms.{scene}"] = again
        budgets[f"level_load_first_ms.{scene}"] = budgets["level_load_first_ms"]
        budgets[f"level_load_ms.{scene}"] = budgets["level_load_ms"]
    for place, (rss, ms, _) in played.items():
        figures[f"client_played_mb.{place}"] = rss
        figures[f"client_played_frame_ms.{place}"] = ms
        budgets[f"client_played_mb.{place}"] = budgets["client_played_mb"]
        budgets[f"client_played_frame_ms.{place}"] = budgets["client_played_frame_ms"]
    for scene, (rss, _) in hosts.items():
        figures[f"host_rss_mb.{scene}"] = rss
        budgets[f"host_rss_mb.{scene}"] = budgets["host_rss_mb"]
    written = {key: round(value, 3) for key, value in figures.items()}
    # Each figure's budget beside it, as the services' figures keep theirs.
    written["budgets"] = {key: budget for key, budget in budgets.items() if key in figures}
    output.write_text(json.dumps(written, indent=2) + "\n")


if __name__ == "__main__":
    main()
