"""A seeded monkey: random keys, buttons, pads, fingers and clicks, fed through the driver as a careless player would.

    Monkey(scenario, seed=7).play(device, seconds=120)

The scenarios that use it start it from launch, the hub and each phase of a match. Longer runs: TARNWICK_MONKEY_SECONDS
(game time for each start), TARNWICK_MONKEY_SEEDS (a comma-separated list) and TARNWICK_MONKEY_STARTS (a comma-separated
choice of "launch", "hub", the phases, "room-" before the last two; a mode and a level such as "CREATIVE-Pyramid",
"room-" before it; "terminal", "save-share", "streaming"; or "all"). A scenario with many starts makes a few of them
unless it is told which.

It fails, naming its seed, when the game stops answering, ends other than by its own Quit, throws, or lets a match
phase stand still for longer than any of the game's own timers allows.
"""

import os
import random

from harness import FRAME_RATE
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE

KEYS = ["Space", "Return", "Escape", "Tab", "Backspace", "Left", "Right", "Up", "Down", "W", "A", "S", "D",
        "Left Shift", "E", "Q", "R", "1", "2", "F"]
PAD_BUTTONS = ["a", "b", "x", "y", "start", "back", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft",
               "dpright"]
PAD_AXES = ["leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"]
SCREEN = (1280, 720)
# Longer than the longest wait of a phase: the run timer's 300 s and the placement's 60.
LONGEST_PHASE = 330

SECONDS = float(os.environ.get("TARNWICK_MONKEY_SECONDS", 10))
SEEDS = [int(seed) for seed in os.environ.get("TARNWICK_MONKEY_SEEDS", "1").split(",")]
STARTS = [start for start in os.environ.get("TARNWICK_MONKEY_STARTS", "").split(",") if start]
PHASES = ["START", "PLACE", "PLAY", "SUDDENDEATH", "END"]
# Short timers, so that each phase comes round soon and often.
RULES = {
    "START": {"target": 250, "place_time": 8, "run_time": 12},
    "PLACE": {"target": 250, "place_time": 8, "run_time": 12},
    "PLAY": {"target": 250, "place_time": 8, "run_time": 12},
    # A round that nobody wins leaves everybody level at its end.
    "SUDDENDEATH": {"rounds": 1, "place_time": 8, "run_time": 12},
    # The bots build a bridge and win it in one round.
    "END": {"target": 50, "only": "Log", "double_box": "Off"},
}
# Game seconds between the client's moves and the host's. A host that stands still for ten real seconds loses it.
STRIDE = 2


def starts(names, few=None):
    """Those of the named starts that this run is to make: with none chosen, `few` of them (all by default)."""
    if "all" in STARTS:
        return names
    if not STARTS:
        return names if few is None else few
    return [name for name in names if name in STARTS]


def reach(match, phase):
    """Plays a match started with `RULES[phase]` up to that phase."""
    if phase == "END":
        match.wait_for_phase("PLACE", seconds=60)
        for bot in match.bots:
            bot.pick()
        for bot, spot in zip(match.bots, FARM_BRIDGE):
            bot.place(spot)
        match.wait_for_run()
        match.bots[0].run(FARM_ROUTE)
        match.bots[1].run(FARM_FALL)
    match.wait_for_phase(phase, seconds=90)


class Monkey:
    def __init__(self, scenario, seed, pads=()):
        """`pads`: those attached already."""
        self.scenario, self.seed = scenario, seed
        self.random = random.Random(seed)
        self.held = set()
        self.pads = set(pads)
        # Game time, and the match phase last seen with the time it began: a hang shows across several plays.
        self.elapsed = 0.0
        self.phase, self.since = None, 0.0

    def fail(self, device, problem):
        device.fail(f"monkey with seed {self.seed}: {problem}")

    def play(self, device, seconds, in_match=False, beside=()):
        """Plays for `seconds` of game time, stepping the devices `beside` along. Answers the device it ends on: a Quit
        starts the game again."""
        end = self.elapsed + seconds
        while self.elapsed < end:
            frames = self.random.choice([1, 2, 3, 6, 12, 30])
            try:
                self.act(device)
                device.step(frames)
                for other in beside:
                    other.step(frames)
                # The Quit that ends a game may first show here.
                now = device.send("match").get("phase") if in_match else None
            except AssertionError as failure:
                if device.process.poll() == 0 and "ended with status 0" in str(failure):
                    device = self.restart(device)
                    continue
                raise AssertionError(f"monkey with seed {self.seed}: {failure}") from None
            self.elapsed += frames / FRAME_RATE
            if now != self.phase:
                self.phase, self.since = now, self.elapsed
            elif self.phase not in (None, "NONE") and self.elapsed - self.since > LONGEST_PHASE:
                self.fail(device, f"the phase {self.phase} stood still for {LONGEST_PHASE} s")
        self.release_all(device)
        return device

    def restart(self, device):
        """The monkey found Quit. That is a fair end; the next game starts on the same data."""
        self.held.clear()
        self.pads.clear()
        return self.scenario.device(data_dir=device.data_dir, seed=self.seed)

    def act(self, device):
        roll = self.random.random()
        if roll < 0.3:
            self.click_something(device)
        elif roll < 0.5:
            self.toggle_key(device)
        elif roll < 0.6:
            device.send("mouse", *self.somewhere(), self.random.choice(["down", "up"]))
        elif roll < 0.7:
            device.send("finger", self.random.randint(1, 2), *self.somewhere(),
                        self.random.choice(["down", "move", "up"]))
        elif roll < 0.9:
            self.use_pad(device)
        else:
            device.send("text", self.random.choice(["a", "Monkey", "猴子", "1234", " "]))

    def somewhere(self):
        return self.random.randrange(SCREEN[0]), self.random.randrange(SCREEN[1])

    def click_something(self, device):
        shown = [found for found in device.find("Button") if found["shown"]]
        if shown:
            target = self.random.choice(shown)
            x, y = target["screen"]
            if 0 <= x < SCREEN[0] and 0 <= y < SCREEN[1]:
                device.send("mouse", round(x), round(y))
                device.send("mouse", round(x), round(y), "down")
                device.step(2)
                device.send("mouse", round(x), round(y), "up")
                return
        device.send("mouse", *self.somewhere(), "down")
        device.step(2)
        device.send("mouse", *self.somewhere(), "up")

    def toggle_key(self, device):
        key = self.random.choice(KEYS)
        if key in self.held:
            self.held.discard(key)
            device.send("key", key, "up")
        else:
            self.held.add(key)
            device.send("key", key, "down")

    def use_pad(self, device):
        pad = self.random.randrange(2)
        if pad not in self.pads or self.random.random() < 0.03:
            device.send("pad", pad, "attach" if pad not in self.pads else "detach")
            self.pads ^= {pad}
            return
        if self.random.random() < 0.6:
            device.send("pad", pad, self.random.choice(PAD_BUTTONS), self.random.choice(["down", "up"]))
        else:
            device.send("pad", pad, self.random.choice(PAD_AXES), round(self.random.uniform(-1, 1), 2))

    def release_all(self, device):
        for key in sorted(self.held):
            device.send("key", key, "up")
        self.held.clear()
