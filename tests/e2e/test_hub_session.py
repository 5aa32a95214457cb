"""The tree house shared by a host and two clients, each a process of its own, played by input on the clients: the
mode switch, the handicap pads and a vote split between two doors come out the same on every machine."""

import os
from pathlib import Path

from harness import Scenario, main
from match import PLACEHOLDER
from session import Session

SIDEBAR = "SidebarLayer/Sidebar/Container/Pages/"
SWITCH, CREDITS, MINUS, RESET = 10.0, 12.25, 13.8, 15.5
DOORS = {"FARM": 21.0, "ROOFTOPS": 26.2}
LEVEL_SCENES = {"FARM": "Farm", "ROOFTOPS": "Rooftops"}
# A folder for pictures of the scenario to look at, when one is given.
SHOTS = os.environ.get("TARNWICK_SHOTS")


def shot(device, name):
    if SHOTS:
        device.shot(Path(SHOTS) / f"{name}.png")


def hub(device):
    return device.send("hub")


def animal(device, name):
    return next(each for each in device.find(name) if each["path"] == name)


class HubSessionScenario(Scenario):
    def walk(self, device, name, x):
        """Walks the device's animal to x on the arrow keys, while every machine runs."""
        for _ in range(300):
            here = animal(device, name)["world"][0]
            if abs(here - x) < 0.3:
                self.session.run(0.3)
                return
            key = "Right" if here < x else "Left"
            device.send("key", key, "down")
            self.session.step(2 if abs(here - x) < 1.5 else 6)
            device.send("key", key, "up")
            self.session.step(2)
        device.fail(f"{name} never reached {x}")

    def jump(self, device):
        """Straight up and down again: a landing."""
        device.send("key", "Space", "down")
        self.session.step(20)
        device.send("key", "Space", "up")
        self.session.run(1.5)

    def agree(self, what, read):
        """Every machine gives the same answer, which is returned."""
        answers = [read(hub(device)) for device in self.session.devices]
        self.assertEqual(answers, [answers[0]] * len(answers), what)
        return answers[0]

    def test_the_switch_the_pads_and_a_split_vote_agree_everywhere(self):
        self.session = session = Session(self, clients=2, dedicated=True)
        host, two, three = session.devices
        host.send("session-animal", 1, PLACEHOLDER)
        session.run(3)
        two.click(animal(two, "QUANDOR"))
        three.click(animal(three, "SHEEP"))
        session.run(1.5)

        # The room's owner has the switch locked, as every room starts, and unlocks it on the tablet.
        owner = session.devices[host.send("session")["owner"] - 1]
        self.assertTrue(self.agree("the switch is locked", lambda state: state["switch_locked"]))
        owner.press("Tab")
        session.run(1.5)
        lock = [each for each in owner.shown("Lock") if each["path"].endswith("TreehouseHome/Keys/Mode/Lock")]
        self.assertTrue(lock, "the owner sees the mode lock")
        owner.click(lock[0])
        session.run(1)
        owner.press("Tab")
        session.run(1.5)
        self.assertFalse(self.agree("the switch is unlocked", lambda state: state["switch_locked"]))

        before = hub(host)["mode"]
        self.walk(three, "SHEEP", SWITCH)
        self.jump(three)
        after = self.agree("the mode", lambda state: state["mode"])
        shot(three, "hub_session_switch")
        self.assertNotEqual(after, before, "landing on the switch changes the mode")

        # Whoever steps on the credits' button rolls them for everybody.
        self.assertFalse(self.agree("no credits yet", lambda state: state["credits"]))
        self.walk(two, "QUANDOR", CREDITS)
        self.assertTrue(self.agree("the credits roll", lambda state: state["credits"]))
        shot(two, "hub_session_credits")

        # Each lands on the minus pad, the sheep twice, and then the sheep resets its own.
        self.walk(two, "QUANDOR", MINUS)
        self.jump(two)
        self.walk(two, "QUANDOR", MINUS + 2.5)
        self.walk(three, "SHEEP", MINUS)
        self.jump(three)
        self.jump(three)
        handicaps = self.agree("the handicaps", lambda state: state["handicaps"]["players"])
        self.assertEqual((handicaps["2"], handicaps["3"]), (90, 80))
        for device in session.devices[1:]:
            self.assertEqual(sorted(hub(device)["handicaps"]["board"]), ["80%", "90%"], "the board shows them")
        self.walk(three, "SHEEP", RESET)
        self.jump(three)
        handicaps = self.agree("the handicaps", lambda state: state["handicaps"]["players"])
        self.assertEqual((handicaps["2"], handicaps["3"]), (90, 100))

        # One for each door: the lights go round and the arrows are taken away until one door is left.
        self.walk(two, "QUANDOR", DOORS["FARM"])
        self.walk(three, "SHEEP", DOORS["ROOFTOPS"])
        shot(three, "hub_session_votes")
        voters = self.agree("the votes", lambda state: [door["voters"] for door in state["doors"]])
        self.assertEqual(voters, [["QUANDOR"], ["SHEEP"]])
        session.wait_until(lambda: hub(host)["contested"], "the contested vote", seconds=10)
        session.wait_until(lambda: host.scene in LEVEL_SCENES.values(), "the chosen level", seconds=30)
        session.wait_for_all(lambda device: device.scene == host.scene, "everybody in the level", seconds=30)
        self.agree("the mode of the match", lambda state: state["mode"])


if __name__ == "__main__":
    main()
