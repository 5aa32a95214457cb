"""The tree house, played as a newcomer and a friend would: from the first start to a match of Farm and back."""

import base64
import re

from harness import Scenario, main
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, Bot, Match

HUB = "RudiZerazEzadi"
SIDEBAR = "SidebarLayer/Sidebar/Container/Pages/"
FARM_DOOR = 21.0


def present(device, tail, text=None):
    def on_screen(each):
        x, y = each["screen"]
        return 0 <= x <= 1280 and 0 <= y <= 720

    found = device.shown(tail.split("/")[-1], text)
    return [each for each in found if each["path"].endswith(tail) and on_screen(each)]


def at(device, tail, text=None):
    device.wait_until(lambda: present(device, tail, text), tail, seconds=20)
    return present(device, tail, text)[0]


def reach_the_hub(device, first_time=True):
    device.wait_for_scene("MainMenu", seconds=40)
    device.run(2)
    if first_time:
        device.click(device.wait_for("Agree"))
        device.run(1)
        device.click(device.wait_for("Login"))
        device.run(2)
    device.click(device.wait_for("Start"))
    device.run(2)
    device.click(device.wait_for("PlayPrompt/Holder/Play"))
    at(device, SIDEBAR + "MainMenuHome/Keys/PlayLocal")
    device.run(0.5)  # the tablet slides in before it takes a click
    local = at(device, SIDEBAR + "MainMenuHome/Keys/PlayLocal")
    device.click(local)
    device.wait_for_scene(HUB, seconds=30)
    device.run(3)


def animal(device, name):
    return next(each for each in device.find(name) if each["path"] == name)


def players(device):
    return device.send("session")["players"]


class HubMatch(Match):
    """The match that the hub started, played by the hub's two players."""

    def __init__(self, device):
        self.device = device
        self.devices = [device]
        self.bots = [Bot(self, device, 1), Bot(self, device, 2, pad=0)]


class HubScenario(Scenario):
    def walk(self, device, name, x, pad=None):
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
        device.fail(f"{name} never reached {x}")

    def point_pad_cursor_at(self, device, target):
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

    def test_a_newcomer_and_a_friend_on_a_pad_play_farm_and_the_save_counts_it(self):
        device = self.device()
        reach_the_hub(device)
        self.assertTrue(device.shown("Sign"), "a newcomer alone is told how a friend joins")

        device.click(animal(device, "RACCOON"))
        device.run(1)
        device.send("pad", 0, "attach")
        device.step(5)
        device.press_pad(0, "a")
        device.run(1)
        self.point_pad_cursor_at(device, "QUANDOR")
        device.press_pad(0, "a")
        device.run(1)
        self.assertEqual([p["animal"] for p in players(device)], ["RACCOON", "QUANDOR"])

        for rule, value in {"target": 50, "only": "Log", "double_box": "Off", "idle_time": 0}.items():
            device.send("match-rule", rule, value)
        self.walk(device, "RACCOON", FARM_DOOR - 0.3)
        self.walk(device, "QUANDOR", FARM_DOOR + 0.3, pad=0)
        device.wait_for_scene("Farm", seconds=30)

        match = HubMatch(device)
        one, two = match.bots
        match.wait_for_phase("PLACE", seconds=40)
        for bot in match.bots:
            bot.pick()
        for bot in match.bots:
            bot.place(FARM_BRIDGE[bot.number - 1])
        match.wait_for_run()
        one.run(FARM_ROUTE)
        two.run(FARM_FALL)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], 1)
        device.wait_for_scene(HUB, seconds=40)
        device.run(3)

        # Back in the tree house, the book's tablet leads to the main menu, and the main menu's out of the game.
        device.press("Tab")
        device.run(1.5)
        device.click(at(device, SIDEBAR + "TreehouseHome/Keys/Quit"))
        device.run(1.2)
        device.click(at(device, "QuitScreen/Body/MainMenu"))
        device.wait_for_scene("MainMenu", seconds=30)
        device.run(2)
        device.click(device.wait_for("PlayPrompt/Holder/Play"))
        device.click(at(device, SIDEBAR + "MainMenuHome/Keys/Quit"))
        device.run(1.2)
        device.click(at(device, "QuitScreen/Body/QuitGame"))
        device.process.wait(30)

        again = self.device(data_dir=device.data_dir)
        again.wait_for_scene("MainMenu", seconds=40)
        save = base64.b64decode((device.data_dir / "saveData.twk").read_text().strip()).decode()
        played = re.search(r"<totalGames>(\d+)</totalGames>", save)
        self.assertEqual(int(played.group(1)) if played else None, 1, "the save counts the game")
        again.quit()


if __name__ == "__main__":
    main()
