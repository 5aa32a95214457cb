"""The tree house on one machine, reached through the menus: its players walk on the keys or a pad, and the match
that it starts is played by bots."""

from match import Bot, Match
from menu import present, reach_the_menu
from treehouse import SIDEBAR, animal

HUB = "RudiZerazEzadi"
FARM_DOOR = 21.0


def at(device, tail, text=None):
    device.wait_until(lambda: present(device, tail, text), tail, seconds=20)
    return present(device, tail, text)[0]


def reach_the_hub(device, first_time=True):
    reach_the_menu(device, first_time)
    device.click(device.wait_for("PlayPrompt/Holder/Play"))
    at(device, SIDEBAR + "MainMenuHome/Keys/PlayLocal")
    device.run(0.5)  # the tablet slides in before it takes a click
    local = at(device, SIDEBAR + "MainMenuHome/Keys/PlayLocal")
    device.click(local)
    device.wait_for_scene(HUB, seconds=30)
    device.run(3)


def players(device):
    return device.send("session")["players"]


def walk(device, name, x, pad=None):
    """Walks an animal of the hub to x: player 1 on the arrow keys, a pad player with its stick."""
    for _ in range(300):
        here = animal(device, name)["world"][0]
        if abs(here - x) < 0.35:
            return
        right = here < x
        frames = 2 if abs(here - x) < 1.5 else 6
        if pad is None:
            key = "Right" if right else "Left"
            device.send("key", key, "down")
            device.step(frames)
            device.send("key", key, "up")
        else:
            device.send("pad", pad, "leftx", 1 if right else -1)
            device.step(frames)
            device.send("pad", pad, "leftx", 0)
        device.step(2)
    device.fail(f"{name} never reached {x}, and is at {animal(device, name)['world']}")


def point_pad_cursor_at(device, target):
    goal = animal(device, target)["world"]
    for _ in range(200):
        cursors = [each for each in device.find("LobbyCursor") if each["shown"]]
        if not cursors:
            device.fail("the pad player has no cursor")
        x, y = cursors[-1]["world"]
        dx, dy = goal[0] - x, goal[1] + 0.3 - y
        if abs(dx) < 0.3 and abs(dy) < 0.3:
            break
        device.send("pad", 0, "leftx", max(-1, min(1, dx)))
        device.send("pad", 0, "lefty", max(-1, min(1, -dy)))
        device.step(2)
    device.send("pad", 0, "leftx", 0)
    device.send("pad", 0, "lefty", 0)
    device.step(3)


class HubMatch(Match):
    """The match that the hub started, played by the hub's two players: by default one on the keys, one on a pad."""

    def __init__(self, device, pads=(None, 0)):
        self.device = device
        self.devices = [device]
        self.bots = [Bot(self, device, number, pad=pad) for number, pad in enumerate(pads, 1)]

    def turn(self, is_theirs, what):
        """The one bot whose turn it is, when they take turns."""

        def whose():
            players = [p for p in self.state()["players"] if is_theirs(p)]
            return self.bots[players[0]["number"] - 1] if len(players) == 1 else None

        return self.wait_until(whose, what)
