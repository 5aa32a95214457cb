"""Matches, started without the hub, and bots that play them by input alone.

    match = LocalMatch(self, players=2, target=50)     # in a Scenario; player 1 has mouse and keys, the others pads
    match.wait_for_phase("PLACE")
    one, two = match.bots

    match = OnlineMatch(self, clients=2)               # a process each; the host is the placeholder, and has no bot

Rules are those of the driver's `match-rule`: mode, hot_seat, target, rounds, box, double_box, pieces, place_time,
run_time, idle_time, only.
"""

from harness import FRAME_RATE
from session import Session, seated

PLACEHOLDER = 13
LEVELS = {"Farm": "FARM", "Rooftops": "ROOFTOPS", "Playground": "PROTOTYPE1"}


class Bot:
    """One player's hands. It points with the mouse, and presses on its pad or, without one, on the keys."""

    def __init__(self, match, device, number, pad=None):
        self.match, self.device, self.number, self.pad = match, device, number, pad


class Match:
    devices = []
    bots = []

    def set_rules(self, level, rules):
        for device in self.devices:
            for rule, value in {"mode": "PARTY", "idle_time": 0, "level": LEVELS[level], **rules}.items():
                device.send("match-rule", rule, int(value) if isinstance(value, bool) else value)

    def state(self, device=None):
        """`phase`, `round`, `running`, `scoreboard`, `winner`, `players`, the box's `items`, the placed `pieces`."""
        return (device or self.devices[0]).send("match")

    def step(self, frames=1):
        if len(self.devices) == 1:
            return self.devices[0].step(frames)
        for _ in range(frames):
            for device in self.devices:
                device.step()

    def run(self, seconds):
        self.step(round(seconds * FRAME_RATE))

    def wait_until(self, condition, what, seconds=30):
        stride = 3
        for _ in range(round(seconds * FRAME_RATE / stride)):
            if result := condition():
                return result
            self.step(stride)
        self.devices[0].fail(f"waited {seconds} s for {what}: {self.state()}")

    def wait_for_phase(self, phase, **how):
        self.wait_until(lambda: all(self.state(each)["phase"] == phase for each in self.devices), phase, **how)


class LocalMatch(Match):
    def __init__(self, scenario, players=2, level="Farm", seed=1, **rules):
        self.device = device = scenario.device(seed=seed)
        self.devices = [device]
        device.send("session-local")
        self.bots = [Bot(self, device, 1)]
        for number in range(2, players + 1):
            pad = None if rules.get("hot_seat") else number - 2
            if pad is not None:
                device.send("pad", pad, "attach")
                device.step(3)
            device.send("match-seat", "couch" if pad is None else "pad")
            self.bots.append(Bot(self, device, number, pad))
        device.wait_until(lambda: len(seated(device)) == players, "the seats")
        device.step(10)
        for number in seated(device):
            device.send("session-animal", number, number)
        self.set_rules(level, rules)
        device.send("session-scene", level)
        device.wait_for_scene(level)


class OnlineMatch(Match):
    def __init__(self, scenario, clients=2, level="Farm", **rules):
        self.session = session = Session(scenario, clients)
        self.host = session.host
        self.bots = [Bot(self, device, number) for number, device in enumerate(session.clients, 2)]
        session.give_animals()
        self.host.send("session-animal", 1, PLACEHOLDER)
        self.set_rules(level, rules)
        session.change_scene(level)

    @property
    def devices(self):
        return self.session.devices
