"""A room of three on a dedicated host, each player a process of its own, where players stand idle. How long they may
is chosen by the room's owner on the tablet, and holds on every machine at once."""

import os
from pathlib import Path

from harness import Scenario, main
from match import PLACEHOLDER, Bot, OnlineMatch
from session import HUB, Session, seated, state

SHOTS = os.environ.get("TARNWICK_SHOTS")
# The times that the line steps through, in its order; 0 is no limit.
IDLE_TIMES = [30, 60, 90, 120, 0, 15]


def present(device, tail):
    inside = lambda each: 0 <= each["screen"][0] <= 1280 and 0 <= each["screen"][1] <= 720
    return [each for each in device.shown(tail.split("/")[-1]) if each["path"].endswith(tail) and inside(each)]


def windowed_texts(device):
    """What the message windows say."""
    found = device.shown("Content")
    return [each["text"] for each in found if each["path"].startswith("GameEntry/UI/Windows/") and each["text"]]


def window_keys(device):
    """The labels of the message windows' keys that show."""
    keys = [each["path"] + "/" for name in ("Yes", "No") for each in device.shown(name)
            if each["path"].startswith("GameEntry/UI/Windows/")]
    return sorted(each["text"] for each in device.shown("Label") if any(each["path"].startswith(key) for key in keys))


class IdleRoom(OnlineMatch):
    """Farm for three guests of a dedicated host, with the time that a fresh room has."""

    def __init__(self, scenario):
        self.session = session = Session(scenario, clients=3, dedicated=True)
        self.host = session.host
        self.bots = [Bot(self, device, number) for number, device in enumerate(session.clients, 2)]
        session.give_animals()
        self.host.send("session-animal", 1, PLACEHOLDER)
        self.set_rules("Farm", {"idle_time": 30, "place_time": 10, "only": "Log", "double_box": "Off"})
        self.owner = session.devices[state(self.host)["owner"] - 1]
        self.guests = [device for device in session.clients if device is not self.owner]

    def choose_idle_time(self, seconds):
        """On the owner's tablet: Options, Online, the idle time, stepped with minus, and OK."""
        owner, session = self.owner, self.session
        owner.press("Tab")
        session.run(1.5)
        for tail in ["TreehouseHome/Keys/Options", "Online/Edit", "IdleTime/Edit"]:
            found = present(owner, tail)
            if not found:
                owner.fail(f"the owner's tablet shows no {tail}")
            owner.click(found[0])
            session.run(1.2)
        steps = (IDLE_TIMES.index(30) - IDLE_TIMES.index(seconds)) % len(IDLE_TIMES)
        for _ in range(steps):
            owner.click(present(owner, "PlusMinus/Minus")[0])
            session.step(3)
        owner.click(present(owner, "Ok/OkKey")[0])
        session.run(1)
        owner.press("Tab")
        session.run(1.5)

    def warnings(self, device):
        """The texts of the idle warnings that it shows."""
        found = device.shown("Countdown")
        return [each["text"] for each in found if each["path"].endswith("Idle Warning/Countdown")]

    def stay(self, seconds, busy=()):
        """Runs on while the `busy` devices' players step to and fro now and then, and the others stand idle."""
        for tick in range(round(seconds / 2)):
            for device in busy:
                device.send("key", "Right" if tick % 2 else "Left", "down")
            self.session.step(6)
            for device in busy:
                device.send("key", "Right" if tick % 2 else "Left", "up")
            self.session.run(2 - 6 / 60)


class IdlePlayersScenario(Scenario):
    def test_with_no_limit_nobody_idle_is_removed_on_any_machine(self):
        room = IdleRoom(self)
        room.choose_idle_time(0)
        self.assertEqual([state(device)["idle_time"] for device in room.devices], [0] * 4)

        room.session.change_scene("Farm")
        room.wait_for_phase("PLACE", seconds=60)
        room.wait_for_run(seconds=90)  # nobody picks or places
        room.stay(45)
        for device in room.devices:
            self.assertEqual(len(seated(device)), 4, device)
            self.assertEqual(room.warnings(device), [], device)

        # The room keeps its owner's choice when it comes back to the hub, where the host loads its own save.
        room.session.change_scene(HUB)
        room.session.run(2)
        self.assertEqual([state(device)["idle_time"] for device in room.devices], [0] * 4)

    def test_a_short_limit_removes_the_idle_player_alone_after_warning_that_player_once(self):
        room = IdleRoom(self)
        room.choose_idle_time(15)
        self.assertEqual([state(device)["idle_time"] for device in room.devices], [15] * 4)
        idle, busy = room.guests[-1], [room.owner, room.guests[0]]

        room.session.change_scene("Farm")
        room.wait_for_phase("PLACE", seconds=60)
        room.wait_for_run(seconds=90)
        room.stay(10, busy)
        # Its player alone sees the warning, once, and the others play on without it.
        self.assertEqual(len(room.warnings(idle)), 1)
        self.assertRegex(room.warnings(idle)[0], r"^Still there\? Move within \d$")
        for device in [room.host, *busy]:
            self.assertEqual(room.warnings(device), [], device)
        if SHOTS:
            idle.shot(Path(SHOTS) / "idle_warning.png")

        room.stay(12, busy)
        room.session.wait_until(lambda: idle.scene == "MainMenu", "the idle player's way out")
        self.assertIn(f"Player kick: {room.session.devices.index(idle) + 1}", room.host.log())
        for device in [room.host, *busy]:
            self.assertEqual(len(seated(device)), 3, device)

    def test_a_room_where_everybody_stands_idle_lets_each_go_and_each_reads_why(self):
        room = IdleRoom(self)
        room.choose_idle_time(15)
        room.session.change_scene("Farm")
        clients = room.session.clients
        room.session.wait_until(lambda: all(device.scene == "MainMenu" for device in clients), "everybody's way out", 120)
        why = "You were away too long, so the room let you go"
        for device in clients:
            room.session.wait_until(lambda: why in windowed_texts(device), f"the reason on {device}", 20)
        room.session.run(1.5)  # while the loading screen fades
        for device in clients:
            self.assertEqual(window_keys(device), ["OK"], device)
        if SHOTS:
            clients[0].shot(Path(SHOTS) / "idle_let_go.png")


if __name__ == "__main__":
    main()
