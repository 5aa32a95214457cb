"""Matches, started without the hub, and bots that play them by input alone.

    match = LocalMatch(self, players=2, target=50)     # in a Scenario; player 1 has mouse and keys, the others pads
    match = LocalMatch(self, players=2, all_pads=True) # everybody on a pad, and nobody touches the mouse
    match.wait_for_phase("PLACE")
    one, two = match.bots

    match = OnlineMatch(self, clients=2)               # a process each; the host is the placeholder, and has no bot

Rules are those of the driver's `match-rule`: mode, hot_seat, target, rounds, box, double_box, pieces, place_time,
run_time, idle_time, fullness_limit, only.
"""

import re

from harness import FRAME_RATE
from session import Session, seated

PLACEHOLDER = 13

# Farm: two logs bridge the gaps, and then a runner jumps twice on the way to the flag.
FARM_BRIDGE = [(19.5, 7), (26.5, 9)]
FARM_ROUTE = [("right+jump", 21.7), ("right+jump", 31.4), ("right", 45)]
# Over the bale and off the end of the home pasture.
FARM_FALL = [("left+jump", 10.4), ("left", -10)]
LEVELS = {
    "Farm": "FARM",
    "Rooftops": "ROOFTOPS",
    "RicketyHouse": "OLDMANSION",
    "Waterfall": "WATERFALL",
    "Pyramid": "PYRAMID",
    "CrumblingBridge": "CRUMBLINGBRIDGE",
    "RollerCoaster": "ROLLERCOASTER",
    "WindMill": "WINDMILL",
    "BlankLevel": "BLANKLEVEL",
    "Playground": "PROTOTYPE1",
}


class Bot:
    """One player's hands. It points with the mouse and presses on the keys, or steers and presses on its pad."""

    KEYS = {"jump": "Space", "sprint": "Left Shift", "left": "Left", "right": "Right"}
    PAD = {"jump": "a", "sprint": "x"}

    def __init__(self, match, device, number, pad=None):
        self.match, self.device, self.number, self.pad = match, device, number, pad
        self.held = set()

    def me(self):
        for player in self.match.state(self.device)["players"]:
            if player["number"] == self.number:
                return player
        return None

    # The hands

    def hold(self, action, down=True):
        if (action in self.held) == down:
            return
        self.held.symmetric_difference_update({action})
        if self.pad is None:
            self.device.send("key", self.KEYS[action], "down" if down else "up")
        elif action in ("left", "right"):
            self.device.send("pad", self.pad, "leftx", (-1 if action == "left" else 1) if down else 0)
        else:
            self.device.send("pad", self.pad, self.PAD[action], "down" if down else "up")

    def let_go(self):
        for action in list(self.held):
            self.hold(action, False)

    def press(self, action, frames=3):
        self.hold(action)
        self.match.step(frames)
        self.hold(action, False)
        self.match.step(3)

    def point_at(self, pixel, where=None):
        """The players of a device without pads point with its one mouse or finger; one on a pad steers its cursor to
        the pixel, with `where()` telling where the cursor is."""
        self.pixel = [round(c) for c in pixel]
        if self.pad is None:
            self.device.send("mouse", *self.pixel)
            return
        for _ in range(200):
            here = where()
            dx, dy = self.pixel[0] - here[0], self.pixel[1] - here[1]
            if abs(dx) < 4 and abs(dy) < 4:
                break
            # Gentler near the goal, but never inside the stick's dead zone.
            push = lambda d: 0 if abs(d) < 3 else max(0.3, min(1, abs(d) / 150)) * (1 if d > 0 else -1)
            self.device.send("pad", self.pad, "leftx", push(dx))
            self.device.send("pad", self.pad, "lefty", push(dy))
            self.match.step(1)
        self.device.send("pad", self.pad, "leftx", 0)
        self.device.send("pad", self.pad, "lefty", 0)
        self.match.step(2)

    def accept(self):
        if self.pad is None:
            self.device.send("mouse", *self.pixel, "down")
            self.match.step(3)
            self.device.send("mouse", *self.pixel, "up")
            self.match.step(3)
        else:
            self.press("jump")

    # A round

    def pick(self, choose=None):
        """Takes an item from the party box: one by its place in the list, or the one that `choose(items)` names."""
        self.match.wait_until(lambda: (self.me() or {}).get("pick_screen"), f"player {self.number}'s pick cursor")
        items = self.match.state(self.device)["items"]
        item = (choose(items) if choose else items[(self.number - 1) % len(items)])["screen"]
        self.point_at(item, lambda: self.me()["pick_screen"])
        self.match.step(6)
        self.accept()
        self.match.wait_until(lambda: not (self.me() or {}).get("picking"), f"player {self.number}'s pick")

    def place(self, point):
        """Puts the held piece with its middle at a point of the level."""
        self.match.wait_until(
            lambda: ((self.me() or {}).get("cursor") or {}).get("piece") and self.me()["cursor"]["out"],
            f"player {self.number}'s piece",
        )
        self.match.step(30)  # the cursor comes out
        for attempt in range(3):
            self._aim(point)
            self.accept()
            placed = lambda: self.me()["placements"] == 0
            if attempt == 2:
                self.match.wait_until(placed, f"player {self.number}'s placement")
                return
            for _ in range(round(10 * FRAME_RATE / 3)):
                if placed():
                    return
                self.match.step(3)
            # On a loaded machine the aim can overshoot, and a press where the piece doesn't fit does nothing.
            if not (self.me()["cursor"] or {}).get("piece"):
                self.match.wait_until(placed, f"player {self.number}'s placement")
                return

    def _aim(self, point):
        aim = list(point)
        for _ in range(30):
            self.point_at(self.device.send("match-pixel", *aim)["screen"], lambda: self.me()["cursor"]["screen"])
            self.match.step(4)
            at = self.me()["cursor"].get("at")
            if at and abs(at[0] - point[0]) < 0.3 and abs(at[1] - point[1]) < 0.3:
                return
            if at:  # the piece snaps to the grid from where its handle is
                aim = [a + (p - t) * 0.7 for a, p, t in zip(aim, point, at)]

    def take(self, item):
        """Takes an item from the book, leafing through it."""
        word = f"{item} Pickable(Clone)"
        if self.pad is None:
            self.press_key("R")
        else:
            self.press_pad("y")
        self.match.step(40)
        # Every sheet counts as shown, folded away or not: leaf on to the item's own, which opens at the first.
        sheet = int(re.search(r"/Items (\d+)/", self.device.one(word)["path"]).group(1))
        for turn in range(sheet - 1):
            if self.pad is None:
                self.device.send("wheel", 1)
            else:
                self.press_pad("rightshoulder")
            self.match.step(40)
        self.point_at(self.device.point(word), lambda: self.me()["book_screen"])
        self.match.step(6)
        self.accept()
        self.match.wait_until(lambda: ((self.me() or {}).get("cursor") or {}).get("piece"), f"the {item}")

    def press_key(self, key):
        self.device.send("key", key, "down")
        self.match.step(3)
        self.device.send("key", key, "up")
        self.match.step(3)

    def press_pad(self, button):
        self.device.send("pad", self.pad, button, "down")
        self.match.step(3)
        self.device.send("pad", self.pad, button, "up")
        self.match.step(3)

    def run(self, moves, seconds=20):
        """Moves such as ("right", x), which runs until x, or ("left+jump", x), which then jumps, holding on."""
        for move, goal in moves:
            direction, _, jump = move.partition("+")
            self.hold("left" if direction == "right" else "right", False)
            self.hold(direction)

            def there():
                me = self.me() or {}
                if me.get("success") or me.get("down"):
                    return True
                return me["at"][0] >= goal if direction == "right" else me["at"][0] <= goal

            self.match.wait_until(there, f"player {self.number} at {goal}", seconds=seconds)
            if jump:
                self.hold("jump")
                self.match.step(15)
                self.hold("jump", False)
        self.let_go()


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

    def wait_for_run(self, **how):
        """Until the run has begun everywhere, and the last run's goals and falls have cleared for every bot."""
        numbers = {bot.number for bot in self.bots}

        def ready(device):
            state = self.state(device)
            players = [p for p in state["players"] if p["number"] in numbers]
            return state["running"] and not any(p["success"] or p["down"] for p in players)

        self.wait_until(lambda: all(ready(device) for device in self.devices), "the run", **how)

    def wait_for_phase(self, phase, **how):
        self.wait_until(lambda: all(self.state(each)["phase"] == phase for each in self.devices), phase, **how)


class LocalMatch(Match):
    def __init__(self, scenario, players=2, level="Farm", seed=1, all_pads=False, options=(), device=None, **rules):
        """`options` go to the game, such as ("--settings", path); or the match starts on a `device` already running."""
        self.device = device = device or scenario.device(*options, seed=seed)
        self.devices = [device]
        device.send("session-local")
        self.bots = [Bot(self, device, 1, 0 if all_pads else None)]
        if all_pads:
            device.send("pad", 0, "attach")
            device.step(3)
            device.send("match-pad", 1)
        for number in range(2, players + 1):
            pad = None if rules.get("hot_seat") else number - 1 - (not all_pads)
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
    def __init__(self, scenario, clients=2, level="Farm", snapshot=None, dedicated=False, session_options=None, **rules):
        """`snapshot`: a file of a built level, which the host sends to everybody as the level starts. A `dedicated`
        host has no window. `session_options` go to the session."""
        self.session = session = Session(scenario, clients, dedicated=dedicated, **(session_options or {}))
        self.host = session.host
        self.bots = [Bot(self, device, number) for number, device in enumerate(session.clients, 2)]
        session.give_animals()
        self.host.send("session-animal", 1, PLACEHOLDER)
        self.set_rules(level, rules)
        if snapshot:
            self.host.send("match-snapshot", snapshot)
        session.change_scene(level)

    @property
    def devices(self):
        return self.session.devices


class SessionMatch(Match):
    """The match that a session's tree house voted for, with a bot for each of its machines."""

    def __init__(self, session):
        self.session = session
        self.bots = [Bot(self, device, number) for number, device in enumerate(session.devices, 1)]

    @property
    def devices(self):
        return self.session.devices
