"""Players who meet online: each signs in on a device of their own, and goes through the room list by input alone.
The devices of one `Table` run side by side, since one that stands still loses its connection.

    table = Table(self, Service())
    ann = table.player("Ann")
    ann.create_room("sesame")
"""

import time

from harness import FRAME_RATE
from session import HUB, state


class Table:
    def __init__(self, scenario, service):
        self.scenario, self.service, self.players = scenario, service, []

    def player(self, name, settings=None):
        player = OnlinePlayer(self, name, len(self.players) + 1, settings)
        self.players.append(player)
        return player

    def others(self, player):
        return [other.device for other in self.players if other is not player and other.device.process.poll() is None]

    def run(self, seconds):
        for _ in range(round(seconds * FRAME_RATE / 3)):
            for player in self.players:
                if player.device.process.poll() is None:
                    player.device.step(3)

    def leave(self, player):
        player.device.quit()
        self.players.remove(player)


class OnlinePlayer:
    def __init__(self, table, name, seed, settings=None):
        self.table, self.name = table, name
        service = table.service
        self.device = table.scenario.device("--settings", settings or service.settings_file, "--name", name, seed=seed)
        self.wait_until(lambda: self.device.scene == "MainMenu", "the main menu", 60)
        # Windows spring open before they take a click.
        for button in ("Agree", "Login", "Start"):
            self.wait_for(button)
            self.table.run(1)
            self.click(self.device.one(button))

    # The device, with the others running beside it

    def wait_until(self, condition, what, seconds=30, real_time=False):
        """Time-outs of the network need `real_time`."""
        if not real_time:
            return self.device.wait_until(condition, what, seconds, self.table.others(self))
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.table.run(0.05)
            if result := condition():
                return result
            time.sleep(0.05)
        self.device.fail(f"waited {seconds} s for {what}")

    def wait_for(self, word, text=None, seconds=30):
        return self.wait_until(lambda: self.device.shown(word, text), f"'{word}' to show", seconds)[0]

    def click(self, target):
        self.device.click(target)
        self.table.run(0.1)

    def type(self, text):
        self.device.type(text)

    # What the player does

    def room(self):
        return self.device.send("room")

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

    def confirm(self, button="Yes", seconds=30, real_time=False):
        """Closes the confirm window with that button, and says what it said."""
        said = self.wait_until(lambda: [each["text"] for each in self.device.shown("Content") if each["text"]],
                               "a message", seconds, real_time)[0]
        self.table.run(0.5)
        self.click(self.device.one(button))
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
        self.click(self.device.one("JoinByCode"))
        self.answer("Code", code)
        if password is not None:
            self.answer("Password", password)

    def emote(self, text):
        self.click(self.device.one("Chat"))
        buttons = lambda: [each for each in self.device.shown("Button", text) if "EmotePanel" in each["path"]]
        self.click(self.wait_until(buttons, f"the emote '{text}'")[0])

    def heard(self):
        """What the chat shows."""
        return [each["text"] for each in self.device.shown("Message") if "ChatUnit" in each["path"]]

    def wait_in_hub(self, real_time=False):
        self.wait_until(lambda: self.device.scene == HUB and self.seated(), "a seat in the hub", 60, real_time)

    def seated(self):
        return [player for player in state(self.device)["players"] if player["own"]]

    def names(self):
        return sorted(player["name"] for player in state(self.device)["players"] if player["name"])
