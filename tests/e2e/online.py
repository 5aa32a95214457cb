"""Players who meet online: each signs in on a device of their own, and goes through the room list by input alone.
The devices of one `Table` run side by side, since one that stands still loses its connection, and no faster than the
clock, since the room's host and the service run by it.

    table = Table(self, Service())
    ann = table.player("Ann")
    ann.create_room("sesame")
"""

import os
from pathlib import Path

from harness import FRAME_RATE, RealTime
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, Bot, Match
from session import HUB, state

TABLET_HOME = "SidebarLayer/Sidebar/Container/Pages/TreehouseHome/Keys/"
SHAPES = {"16x9": (1280, 720), "4x3": (960, 720), "21x9": (1680, 720)}


class Table:
    def __init__(self, scenario, service):
        self.scenario, self.service, self.players = scenario, service, []
        self.pace = RealTime()

    def player(self, name, settings=None, options=()):
        """`options` go to the game."""
        player = OnlinePlayer(self, name, len(self.players) + 1, settings, options)
        self.players.append(player)
        return player

    def others(self, player):
        return [other.device for other in self.players if other is not player and other.device.process.poll() is None]

    def run(self, seconds):
        for _ in range(round(seconds * FRAME_RATE / 3)):
            for player in self.players:
                if player.device.process.poll() is None:
                    player.device.step(3)
            self.pace.keep(3)

    def leave(self, player):
        player.device.quit()
        self.players.remove(player)


class OnlinePlayer:
    def __init__(self, table, name, seed, settings=None, options=()):
        self.table, self.name = table, name
        service = table.service
        self.device = table.scenario.device("--settings", settings or service.settings_file, "--name", name, *options,
                                            seed=seed)
        self.wait_until(lambda: self.device.scene == "MainMenu", "the main menu", 60)
        # Windows spring open before they take a click.
        for button in ("Agree", "Login", "Start"):
            self.wait_for(button)
            self.table.run(1)
            self.click(self.device.one(button))

    # The device, with the others running beside it

    def wait_until(self, condition, what, seconds=30):
        return self.device.wait_until(condition, what, seconds, self.table.others(self), self.table.pace)

    def wait_for(self, word, text=None, seconds=30):
        return self.wait_until(lambda: self.device.shown(word, text), f"'{word}' to show", seconds)[0]

    def click(self, target):
        self.device.click(target)
        self.table.run(0.1)

    def type(self, text):
        self.device.type(text)

    def type_by_keys(self, text):
        """Key by key, as a keyboard sends them: each key goes down, gives its character and comes up."""
        for character in text:
            self.device.send("key", character, "down")
            self.device.send("text", character)
            self.device.step(2)
            self.device.send("key", character, "up")
            self.device.step(2)

    def on_screen(self, tail, text=None):
        """Shown objects whose path ends so, within the screen."""
        found = self.device.shown(tail.split("/")[-1], text)
        inside = lambda each: 0 <= each["screen"][0] <= 1280 and 0 <= each["screen"][1] <= 720
        return [each for each in found if each["path"].endswith(tail) and inside(each)]

    def click_on(self, tail, text=None):
        self.click(self.wait_until(lambda: self.on_screen(tail, text), f"'{tail}' on the screen")[0])

    # What the player does

    def room(self):
        return self.device.send("room")

    def pictures(self, name):
        """Where pictures are asked for: the screen as it stands, in every shape; play goes on at 16:9."""
        folder = os.environ.get("TARNWICK_SHOTS")
        if not folder:
            return
        for shape, size in SHAPES.items():
            self.device.send("resize", *size)
            self.table.run(0.3)
            self.device.shot(Path(folder) / f"{name}-{shape}.png")
        self.device.send("resize", *SHAPES["16x9"])
        self.table.run(0.3)

    def open_rooms(self):
        """Through the main menu's tablet."""
        self.wait_for("PlayPrompt/Holder/Play")
        self.table.run(2)  # while the menu settles
        self.click(self.device.one("PlayPrompt/Holder/Play"))

        def online():
            keys = [each for each in self.device.shown("PlayOnline") if each["path"].endswith("Keys/PlayOnline")]
            return [each for each in keys if 0 <= each["screen"][0] <= 1280 and 0 <= each["screen"][1] <= 720]

        self.wait_until(online, "the tablet's home")
        self.table.run(0.5)
        self.click(online()[0])
        self.wait_for("CreateRoom")
        self.table.run(0.5)  # while it pops in

    def windowed(self, word):
        """What the game's message windows show by that name: the main menu's book has buttons of the same names,
        for its own questions."""
        return [each for each in self.device.shown(word) if each["path"].startswith("GameEntry/UI/Windows/")]

    def window_keys(self):
        """The labels of the message windows' keys that show, as the player reads them."""
        keys = [each["path"] for button in ("Yes", "No") for each in self.windowed(button)]
        inside = lambda label: any(label["path"].startswith(key + "/") for key in keys)
        return sorted(each["text"] for each in self.windowed("Label") if inside(each))

    def messages(self):
        """The texts of the message windows that show."""
        return [each["text"] for each in self.windowed("Content") if each["text"]]

    def confirm(self, button="Yes", seconds=30):
        """Closes the confirm window with that button, and says what it said."""
        said = self.wait_until(self.messages, "a message", seconds)[0]
        self.table.run(0.5)
        windowed = self.windowed(button)
        if len(windowed) != 1:
            self.device.fail(f"{button!r} should be one button of a window, but is {windowed}")
        self.click(windowed[0])
        return said

    def answer(self, field, text):
        self.wait_for(field)
        self.table.run(0.5)
        self.click(self.device.one(field))
        if text:
            self.type(text)
        self.click(self.device.one("OK"))

    def create_room(self, password="", next_modes=0):
        self.open_rooms()
        self.click("CreateRoom")
        self.wait_for("NextMode")
        self.table.run(0.5)
        for _ in range(next_modes):
            self.click(self.device.one("NextMode"))
        self.answer("Password", password)
        self.wait_in_hub()

    def join_from_list(self, owner, password=None):
        """Waits for the owner's room to show in the list."""
        self.click(self.wait_for("Rooms/Owner", owner, seconds=40))
        if password is not None:
            self.answer("Password", password)

    def join_by_code(self, code, password=None):
        """Types the code key by key."""
        self.click(self.device.one("GameEntry/UI/Windows/Second/UIRoomListWindow/Panel/Actions/JoinByCode"))
        self.wait_for("Code")
        self.table.run(0.5)
        self.click(self.device.one("Code"))
        self.type_by_keys(code)
        self.click(self.device.one("OK"))
        if password is not None:
            self.answer("Password", password)

    def emote(self, text):
        self.click(self.device.one("Chat"))
        buttons = lambda: [each for each in self.device.shown("Button", text) if "EmotePanel" in each["path"]]
        self.click(self.wait_until(buttons, f"the emote '{text}'")[0])

    def heard(self):
        """What the chat shows."""
        return [each["text"] for each in self.device.shown("Message") if "ChatUnit" in each["path"]]

    # The hub's tablet, which the scoreboard key opens

    def open_tablet(self):
        """A key that comes while the hub settles is not heard: the player presses it again."""
        for _ in range(5):
            self.device.press("Tab")
            for _ in range(10):
                self.table.run(0.3)
                if self.on_screen(TABLET_HOME + "Rules"):
                    self.table.run(0.5)  # while it slides in
                    return
        self.device.fail("the tablet never opened")

    def close_tablet(self):
        """Back, screen by screen, and out of the book."""
        for _ in range(4):
            home = self.on_screen(TABLET_HOME + "Rules")
            self.device.press("Backspace")
            self.table.run(1.2)
            if home and not self.on_screen(TABLET_HOME + "Rules"):
                self.table.run(0.5)
                return
        self.device.fail("the tablet stays open")

    def room_code(self):
        """What the tablet's screen of players says the code is."""
        self.open_tablet()
        self.click_on(TABLET_HOME + "Players")
        label = self.wait_until(lambda: self.on_screen("Players/RoomCode"), "the room's code")[0]["text"]
        self.close_tablet()
        return label.split()[-1]

    def step_rule(self, line, steps):
        """On the rules screen: opens the rule's dialog, presses plus or minus so often, and accepts."""
        self.open_tablet()
        self.click_on(TABLET_HOME + "Rules")
        self.click_on(f"MainPage/Lines/{line}")
        for _ in range(abs(steps)):
            self.click_on("PlusMinus/Plus" if steps > 0 else "PlusMinus/Minus")
        self.click_on("Ok/OkKey")
        self.table.run(1)
        self.close_tablet()

    # The hub's floor

    def animal(self, name):
        return self.wait_until(lambda: [each for each in self.device.find(name) if each["path"] == name],
                               f"the {name} in the tree house")[0]

    def choose(self, animal):
        self.click(self.animal(animal))
        self.wait_until(lambda: self.seated()[0]["animal"] == animal, f"the {animal}")

    def walk(self, animal, x):
        """With the arrow keys, in short steps that slow down near x. A vote that the others settled first may carry
        the room off to its level on the way: then there is nowhere left to walk. The tree house is taken down
        before the level's scene is named, so for a few frames the animal is gone while the scene is still the hub."""
        for _ in range(300):
            found = next((each for each in self.device.find(animal) if each["path"] == animal), None)
            if found is None:
                if self.device.scene != HUB:
                    return
                self.table.run(0.1)
                continue
            here = found["world"][0]
            if abs(here - x) < 0.35:
                return
            key = "Right" if here < x else "Left"
            self.device.send("key", key, "down")
            self.table.run(0.1 if abs(here - x) > 1.5 else 0.05)
            self.device.send("key", key, "up")
            self.table.run(0.05)
        self.device.fail(f"the {animal} never reached {x}")

    def wait_in_hub(self):
        self.wait_until(lambda: self.device.scene == HUB and self.seated(), "a seat in the hub", 60)

    def seated(self):
        return [player for player in state(self.device)["players"] if player["own"]]

    def names(self):
        return sorted(player["name"] for player in state(self.device)["players"] if player["name"])


class RoomMatch(Match):
    """A match on the room's host, which keeps to real time; so do the players' devices."""

    def __init__(self, table):
        self.pace = table.pace
        self.devices = [player.device for player in table.players]
        self.bots = [Bot(self, player.device, player.seated()[0]["number"]) for player in table.players]

    def step(self, frames=1):
        super().step(frames)
        self.pace.keep(frames)

    def totals(self, device):
        return {player["number"]: player["total"] for player in self.state(device)["players"]}


def play_farm(scenario, table, winner):
    """Everybody votes for Farm, and builds its bridge from the book; one runs over it, and the others fall."""
    for player, x in zip(table.players, (20.6, 21.0, 21.4)):
        player.walk(player.seated()[0]["animal"], x)
    for player in table.players:
        player.wait_until(lambda: player.device.scene == "Farm", "Farm", 60)
    match = RoomMatch(table)
    match.wait_for_phase("PLACE", seconds=60)
    for bot, spot in zip(match.bots, [*FARM_BRIDGE, (30, 18)]):
        bot.take("Log")
        bot.place(spot)
    match.wait_for_run(seconds=60)
    for index, bot in enumerate(match.bots):
        bot.run(FARM_ROUTE if index == winner else FARM_FALL)
    number = match.bots[winner].number
    match.wait_until(lambda: all(match.state(device)["winner"] for device in match.devices), "the winner", 60)
    scenario.assertEqual({match.state(device)["winner"] for device in match.devices}, {number})
    totals = [match.totals(device) for device in match.devices]
    scenario.assertTrue(all(each == totals[0] for each in totals), totals)
    scenario.assertGreaterEqual(totals[0][number], 50)
    scenario.assertEqual(sorted(totals[0].values())[:-1], [0, 0, 0], totals)
    for player in table.players:
        player.wait_until(lambda: player.device.scene == HUB, "the hub", 60)
    table.run(2)
