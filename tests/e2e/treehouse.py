"""The tree house's floor for a session of several machines, played by input: each machine's player walks and jumps on
its own keys, while every machine runs.

    floor = Treehouse(session)
    floor.walk(client, "SHEEP", floor.SWITCH)
    floor.jump(client)
    mode = floor.agree("the mode", lambda state: state["mode"])
"""

import os
from pathlib import Path

from session import HUB

SIDEBAR = "SidebarLayer/Sidebar/Container/Pages/"
# A folder for pictures of the scenarios to look at, when one is given.
SHOTS = os.environ.get("TARNWICK_SHOTS")


def shot(device, name):
    if SHOTS:
        device.shot(Path(SHOTS) / f"{name}.png")


def hub(device):
    """The driver's view of the tree house: `mode`, `switch_locked`, `doors`, `handicaps`, `credits`, `tree`,
    `unlocks`."""
    return device.send("hub")


def animal(device, name):
    return next(each for each in device.find(name) if each["path"] == name)


def on_screen(device, tail):
    found = device.shown(tail.split("/")[-1])
    inside = lambda each: 0 <= each["screen"][0] <= 1280 and 0 <= each["screen"][1] <= 720
    return [each for each in found if each["path"].endswith(tail) and inside(each)]


class Treehouse:
    SWITCH, MINUS, RESET = 10.0, 13.8, 15.5
    # The credits' button lies in the cellar, which the shaft by the left wall leads down to.
    SHAFT, CREDITS = -24.6, -13.8
    DOORS = {"FARM": 21.0, "ROOFTOPS": 26.2, "CRUMBLINGBRIDGE": 31.4, "ROLLERCOASTER": 36.4}

    def __init__(self, session):
        self.session = session

    def walk(self, device, name, x):
        """On the arrow keys, in short steps that slow down near x."""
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

    def hop_right(self, device, frames):
        """A jump while holding right."""
        device.send("key", "Space", "down")
        device.send("key", "Right", "down")
        self.session.step(frames)
        device.send("key", "Space", "up")
        device.send("key", "Right", "up")
        self.session.run(1)

    def climb_out(self, device, name):
        """From the cellar's floor by the shaft up onto the bracket, and from there up onto the floor."""
        self.walk(device, name, self.SHAFT)
        self.hop_right(device, 30)
        self.hop_right(device, 40)
        if animal(device, name)["world"][1] < 0:
            device.fail(f"{name} is still in the cellar")

    def jump(self, device):
        """Straight up and down again: a landing."""
        device.send("key", "Space", "down")
        self.session.step(20)
        device.send("key", "Space", "up")
        self.session.run(1.5)

    def choose(self, device, name):
        device.click(animal(device, name))
        self.session.run(1.5)

    def agree(self, what, read):
        """Every machine gives the same answer, which is returned."""
        answers = [read(hub(device)) for device in self.session.devices]
        if answers != [answers[0]] * len(answers):
            self.session.host.fail(f"the machines disagree on {what}: {answers}")
        return answers[0]

    def owner(self):
        return self.session.devices[self.session.host.send("session")["owner"] - 1]

    def unlock_switch(self):
        """On the room's owner's tablet, which every room opens with the switch locked."""
        owner = self.owner()
        owner.press("Tab")
        self.session.run(1.5)
        lock = on_screen(owner, "TreehouseHome/Keys/Mode/Lock")
        if not lock:
            owner.fail("the owner's tablet shows no mode lock")
        owner.click(lock[0])
        self.session.run(1)
        owner.press("Tab")
        self.session.run(1.5)

    def switch_mode(self, device, name):
        """Lands the device's animal on the switch."""
        self.walk(device, name, self.SWITCH)
        self.jump(device)


def back_to_the_hub(session, owner):
    """From a match, the owner's pause leads everybody back to the tree house."""
    owner.press("Escape")
    session.run(1.5)
    owner.click(on_screen(owner, SIDEBAR + "PauseHome/Keys/Quit")[0])
    session.run(1.2)
    owner.click(on_screen(owner, "QuitScreen/Body/BackToTreehouse")[0])
    session.wait_for_all(lambda device: device.scene == HUB, "the tree house", seconds=40)
    session.run(3)


class OneMachine:
    """What `Treehouse` needs of a session, for a single device."""

    def __init__(self, device):
        self.devices = [device]

    def run(self, seconds):
        self.devices[0].run(seconds)

    def step(self, frames):
        self.devices[0].step(frames)
