"""The front door under attack: `scripts/bench` runs this on the release build.

    python3 bench/front.py BIN_FOLDER OUTPUT.json [SECONDS]

Starts the service behind the project's nginx, as scripts/serve does, and holds 500 connections that dribble their
headers, 200 that trickle a large body, 500 that say nothing and 4 that send headers without end, each stranger from
a loopback address of its own and each replaced once the front closes it. Meanwhile an honest player fetches a board
ten times a second through the front, each on a connection of its own. The figures: the share of those fetches that
were answered 200, their 99th percentile, and the peak memory of the front (all nginx processes, their proportional
share of what they map, from smaps_rollup) and of the service (its high-water mark). Merged into OUTPUT.json.
"""

import multiprocessing
import resource
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))
sys.path.insert(0, str(Path(__file__).resolve().parent))

import services  # noqa: E402  (sets TARNWICK_BIN from the command line)
from front import Attack, Front, Stranger  # noqa: E402
from harness import free_port  # noqa: E402
from service import Service  # noqa: E402

BUDGETS = {
    "front_fetch_answered_share": (1.0, "board fetches answered 200 through the front, under the attack", "at least"),
    "front_fetch_p99_ms": (50, "a board fetch through the front, under the attack", "at most"),
    "front_memory_mb": (100, "the front's peak memory, all its processes, under the attack", "at most"),
    "front_service_memory_mb": (100, "the service's peak memory behind the front, under the attack", "at most"),
}
ATTACK = {"dribble": 500, "trickle": 200, "idle": 500, "flood": 4}
FETCHES_A_SECOND = 10


def attack(port, seconds, started, stopped, held):
    """In a process of its own, so that its loop does not slow the honest player's interpreter."""
    # Twelve hundred sockets at once, more than a shell's usual allowance.
    resource.setrlimit(resource.RLIMIT_NOFILE, (resource.getrlimit(resource.RLIMIT_NOFILE)[1],) * 2)
    strangers = Attack(port, pace=2, seconds=seconds + 60, renew=True, **ATTACK)
    strangers.connected.wait(60)
    started.set()
    # Halfway through, how many of each were held open at that moment.
    time.sleep(seconds / 2)
    for kind in (Stranger.DRIBBLE, Stranger.TRICKLE, Stranger.IDLE, Stranger.FLOOD):
        held[kind] = len(strangers.open(kind))
    held["renewed"] = strangers.renewed
    held["refloods"] = strangers.refloods
    stopped.wait(seconds + 60)
    strangers.stop()


def proportional_mb(pids):
    total = 0
    for pid in pids:
        try:
            for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
                if line.startswith("Pss:"):
                    total += int(line.split()[1])
        except OSError:
            pass  # a worker that ended meanwhile
    return total / 1024


def high_water_mb(pid):
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0


def main():
    output = Path(sys.argv[2] if len(sys.argv) > 2 else "bench.json")
    seconds = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    port = free_port()
    service = Service("--public-address", f"http://127.0.0.1:{port}", listen=f"127.0.0.1:{free_port()}")
    figures, notes = {}, {}
    front = None
    try:
        front = Front(service, port)
        client = services.Client(front.address)
        maps = ["level:Farm"]
        # Signed in past the front, which lets sign-ins from one address through slowly.
        direct = services.Client(service.own_address)
        for number in range(50):
            player = services.player_id(number)
            services.sign_in(direct, service.settings, player)
            status, answer = services.post_time(client, service.settings, player, maps[0], 9000 + number)
            assert status == 200, answer
        manager = multiprocessing.Manager()
        started, stopped, held = manager.Event(), manager.Event(), manager.dict()
        strangers = multiprocessing.Process(target=attack, args=(port, seconds, started, stopped, held))
        strangers.start()
        started.wait(90)

        took, answered, front_peak = [], 0, 0.0
        end = time.monotonic() + seconds
        next_fetch = time.monotonic()
        while time.monotonic() < end:
            path, headers = services.board_fetch(service.settings, services.player_id(1), maps[0])
            status, seconds_taken, _ = client.get(path, headers)
            took.append(seconds_taken * 1000)
            answered += status == 200
            front_peak = max(front_peak, proportional_mb(front.pids()))
            next_fetch += 1 / FETCHES_A_SECOND
            time.sleep(max(0.0, next_fetch - time.monotonic()))
        stopped.set()
        strangers.join(120)

        figures["front_fetch_answered_share"] = answered / len(took)
        figures["front_fetch_p99_ms"] = services.percentile(took, 0.99)
        figures["front_memory_mb"] = front_peak
        figures["front_service_memory_mb"] = services.memory_mb(service.process, "VmHWM")
        attack_line = (f"held halfway: {held.get('dribble')} dribbling, {held.get('trickle')} trickling, "
                       f"{held.get('idle')} idle, {held.get('flood')} flooding; {held.get('renewed')} closed by "
                       f"the front and replaced, {held.get('refloods')} floods refused")
        notes["front_fetch_answered_share"] = f"{answered} of {len(took)} in {seconds} s; {attack_line}"
        notes["front_fetch_p99_ms"] = f"median {services.percentile(took, 0.5):.1f} ms, worst {max(took):.1f} ms"
        high_water = sum(high_water_mb(pid) for pid in front.pids())
        notes["front_memory_mb"] = (f"{len(front.pids())} processes, proportional set size summed; their high-water "
                                    f"marks summed, which count shared pages in each, {high_water:.1f} MB")
        notes["front_service_memory_mb"] = "VmHWM"
    finally:
        # A run that failed leaves no front behind to hold its port.
        if front:
            front.close()
        service.close()

    print(f"{'figure':<27} {'measured':>9} {'budget':>7}  what")
    for key, (budget, what, sense) in BUDGETS.items():
        value = figures[key]
        outside = value < budget if sense == "at least" else value > budget
        print(f"{key:<27} {value:>9.2f} {budget:>7}  {what}{'  outside' if outside else ''}")
        print(f"{'':<46} ({notes[key]})")
    services.write_figures(output, figures, {key: budget for key, (budget, _, _) in BUDGETS.items()})


if __name__ == "__main__":
    main()
