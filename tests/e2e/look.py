"""Pictures of every screen that a newcomer meets, at 16:9, 4:3 and 21:9, in English and in Chinese, to look at beside
the art's style floor. Not a test: it plays the way through and writes the pictures.

    python3 tests/e2e/look.py [FOLDER] [en|zh-CN ...] [--only=match,levels,...]     # FOLDER defaults to build/look
"""

import json
import os
from contextlib import contextmanager
import subprocess
import sys
import unittest
from pathlib import Path

from challenge import LocalChallenge, fall
from harness import Device
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, LocalMatch
from online import TABLET_HOME, RoomMatch, Table
from service import Service
from terminal import open_terminal, press
from test_hub import SIDEBAR, animal, at, present

HUB = "RudiZerazEzadi"
SHAPES = {"16x9": (1280, 720), "4x3": (960, 720), "21x9": (1680, 720)}
LANGUAGES = {"en": "English", "zh-CN": "Chinese (Simplified)"}
TEXTS = Path(__file__).resolve().parents[2] / "assets/text"
MENU_BOOK = "MainMenuBook(Clone)/Binding/Pages/"


def translated(language, term):
    """A term as the game shows it in `language`, for the controls that only their text tells apart."""
    for code in (language, "en"):
        for table in sorted((TEXTS / code).glob("*.json")):
            found = json.loads(table.read_text()).get(term)
            if found:
                return found
    raise KeyError(term)


class Pictures:
    def __init__(self, folder, language):
        self.folder, self.language, self.count = Path(folder), language, 0
        self.folder.mkdir(parents=True, exist_ok=True)

    def take(self, device, name):
        """The screen as it stands, in every shape; input goes on at 16:9."""
        self.count += 1
        for shape, (width, height) in SHAPES.items():
            device.send("resize", width, height)
            device.step(2)
            device.shot(self.folder / f"{self.language}-{self.count:02}-{name}-{shape}.png")
        device.send("resize", *SHAPES["16x9"])
        device.step(2)


class Owner(unittest.TestCase):
    """What the matches and the online table need of a scenario. Its devices speak the pictures' language from the
    start, as names and titles are translated when they are made."""

    def __init__(self, pictures):
        super().__init__()
        self.devices, self.language = [], LANGUAGES[pictures.language]

    def runTest(self):
        pass

    def device(self, *options, **settings):
        device = Device(*options, **settings)
        device.send("language", self.language)
        self.devices.append(device)
        return device


@contextmanager
def owned(pictures):
    """An owner whose devices close when the section is done with them."""
    owner = Owner(pictures)
    try:
        yield owner
    finally:
        for device in owner.devices:
            device.close()


def tablet_page(device, pictures, home, key, name):
    device.click(at(device, f"{SIDEBAR}{home}/Keys/{key}"))
    device.run(1.2)
    pictures.take(device, name)
    device.press("Backspace")
    device.run(1.2)


def menu(device, pictures):
    device.send("language", LANGUAGES[pictures.language])
    while device.step() == "Slogan":
        pass
    device.wait_for_scene("MainMenu", seconds=40)
    device.send("language", LANGUAGES[pictures.language])
    device.run(0.3)
    pictures.take(device, "privacy-early")
    device.run(2)
    pictures.take(device, "privacy")
    device.click(device.wait_for("Agree"))
    device.run(1)
    pictures.take(device, "sign-in")
    device.click(device.wait_for("Login"))
    device.run(2)
    pictures.take(device, "title")
    device.click(device.wait_for("Start"))
    device.run(2)
    pictures.take(device, "menu")
    device.click(device.wait_for("PlayPrompt/Holder/Play"))
    at(device, SIDEBAR + "MainMenuHome/Keys/PlayLocal")
    device.run(0.6)
    pictures.take(device, "menu-tablet")
    for key in ("Rules", "Stats", "Options", "Streaming", "Help"):
        tablet_page(device, pictures, "MainMenuHome", key, f"menu-{key.lower()}")
    inner_pages(device, pictures)
    book(device, pictures)
    device.click(at(device, SIDEBAR + "MainMenuHome/Keys/PlayOnline"))
    device.run(1.5)
    pictures.take(device, "rooms")
    device.click((178, 84))  # its back button
    device.run(1.5)
    if not present(device, SIDEBAR + "MainMenuHome/Keys/PlayLocal"):
        device.click(device.wait_for("PlayPrompt/Holder/Play"))
        device.run(1.5)
    device.click(at(device, SIDEBAR + "MainMenuHome/Keys/PlayLocal"))
    device.wait_for_scene(HUB, seconds=30)


def inner_pages(device, pictures):
    """What the tablet's statistics, options and controls lead on to."""
    home = f"{SIDEBAR}MainMenuHome/Keys/"
    for key, inner in (("Stats", ("Subpages/Animals", "Subpages/Levels", "Subpages/Items")),
                       ("Options", ("Display/Edit", "Online/Edit", "Keys/Edit"))):
        for path in inner:
            device.click(at(device, home + key))
            device.run(1.2)
            device.click(at(device, path))
            device.run(1.2)
            pictures.take(device, f"menu-{key.lower()}-{path.split('/')[-2 if path.endswith('Edit') else -1].lower()}")
            for _ in range(2):
                device.press("Backspace")
                device.run(1.2)
    device.click(at(device, home + "Help"))
    device.run(1.2)
    for page in (2, 3):
        device.click(at(device, "HelpScreen/Pager/Next"))
        device.run(1)
        pictures.take(device, f"menu-help-{page}")
    device.press("Backspace")
    device.run(1.2)


def book(device, pictures):
    """The menu book's sheets of options, keys and statistics, reached through the tablet's way out, and back."""
    device.click(at(device, SIDEBAR + "MainMenuHome/Keys/Quit"))
    device.run(1.2)
    device.click(at(device, "QuitScreen/Body/ToBook"))
    device.run(1.5)
    pictures.take(device, "book")
    for path, name in (("Home/Face/Options", "book-options"), ("Options/Face/Keys", "book-keys")):
        device.click(at(device, MENU_BOOK + path))
        device.run(1)
        pictures.take(device, name)
    for path in ("Keys/Face/Back", "Options/Face/Back"):
        device.click(at(device, MENU_BOOK + path))
        device.run(1)
    device.click(at(device, MENU_BOOK + "Home/Face/Statistics"))
    device.run(1)
    pictures.take(device, "book-statistics")
    device.press("Backspace")
    device.run(1)
    device.click(at(device, MENU_BOOK + "Home/Face/Play"))
    device.run(1.5)
    if present(device, "QuitScreen/Body/Cancel"):
        device.click(at(device, "QuitScreen/Body/Cancel"))
        device.run(1.2)


def terminal(device, pictures):
    """The cellar's terminal and each of its tabs."""
    open_terminal(device, "SHEEP", pick=False)
    pictures.take(device, "terminal")
    for tab in ("Codes", "Local", "Recent", "Favourites", "Shared"):
        press(device, translated(pictures.language, f"UndergroundComputer/Tab/{tab}"))
        device.run(1)
        pictures.take(device, f"terminal-{tab.lower()}")
    device.press("Backspace")
    device.run(1.5)


def hub(device, pictures):
    device.run(0.4)
    pictures.take(device, "hub-fading-in")
    device.run(3)
    pictures.take(device, "hub")
    device.click(animal(device, "SHEEP"))
    device.run(2)
    pictures.take(device, "hub-animal")
    for x, name in ((10.0, "hub-switch"), (21.0, "hub-doors"), (-19.0, "hub-wardrobe"), (-14.0, "hub-couch"),
                    (-21.5, "hub-lectern")):
        walk(device, x)
        pictures.take(device, name)
    device.press("Space")  # the lectern's book
    device.run(1.5)
    pictures.take(device, "hub-rule-book")
    device.press("Backspace")
    device.run(1.5)
    device.press("Tab")
    device.run(1.5)
    pictures.take(device, "hub-tablet")
    for key in ("Rules", "Stats", "Options"):
        tablet_page(device, pictures, "TreehouseHome", key, f"hub-{key.lower()}")
    rule_pages(device, pictures)
    device.press("Tab")
    device.run(1.5)
    terminal(device, pictures)


def rule_pages(device, pictures):
    """The pages behind the rules: points, modifiers, items, and one rule's own dialog."""
    device.click(at(device, f"{SIDEBAR}TreehouseHome/Keys/Rules"))
    device.run(1.2)
    for key in ("Points", "Modifiers", "Items"):
        device.click(at(device, f"Preset/Keys/{key}"))
        device.run(1.2)
        pictures.take(device, f"hub-rules-{key.lower()}")
        device.press("Backspace")
        device.run(1.2)
    device.click(at(device, "MainPage/Lines/PointsToWin"))
    device.run(1)
    pictures.take(device, "hub-rules-dialog")
    device.press("Backspace")
    device.run(1)
    device.press("Backspace")
    device.run(1.2)


def walk(device, x):
    for _ in range(300):
        here = animal(device, "SHEEP")["world"][0]
        if abs(here - x) < 0.4:
            break
        key = "Right" if here < x else "Left"
        device.send("key", key, "down")
        device.step(2 if abs(here - x) < 1.5 else 6)
        device.send("key", key, "up")
        device.step(2)
    device.run(1)


def match(pictures):
    owner = Owner(pictures)
    try:
        game = LocalMatch(owner, players=2, target=50, only="Log", double_box="Off")
        device = game.device
        device.send("language", LANGUAGES[pictures.language])
        device.run(1)
        pictures.take(device, "match-intro")
        game.wait_for_phase("PLACE", seconds=40)
        device.run(1)
        pictures.take(device, "match-box")
        for bot in game.bots:
            bot.pick()
        device.run(1.5)
        pictures.take(device, "match-placing")
        for bot, spot in zip(game.bots, FARM_BRIDGE):
            bot.place(spot)
        game.wait_for_run()
        device.run(1)
        pictures.take(device, "match-run")
        game.bots[0].run(FARM_ROUTE)
        game.bots[1].run(FARM_FALL)
        game.wait_until(lambda: game.state()["scoreboard"], "the scoreboard")
        device.run(1)
        pictures.take(device, "match-scoreboard")
        game.wait_until(lambda: game.state()["banner"], "the banner", seconds=40)
        device.run(1)
        pictures.take(device, "match-winner")
    finally:
        for device in owner.devices:
            device.close()


def one_point(pictures):
    """A match to one point: the board with a win past the goal and the bonuses after it, the winner's banner, and the
    tree house that the players come back to."""
    with owned(pictures) as owner:
        game = LocalMatch(owner, players=2, target=50, only="Log", double_box="Off")
        device = game.device
        device.send("language", LANGUAGES[pictures.language])
        game.wait_for_phase("PLACE", seconds=40)
        for bot in game.bots:
            bot.pick()
        device.run(1.5)
        for bot, spot in zip(game.bots, FARM_BRIDGE):
            bot.place(spot)
        game.wait_for_run()
        game.bots[0].run(FARM_ROUTE)
        game.bots[1].run(FARM_FALL)
        game.wait_until(lambda: game.state()["scoreboard"], "the scoreboard")
        device.run(3)
        pictures.take(device, "one-point-scoreboard")
        game.wait_until(lambda: game.state()["banner"], "the banner", seconds=40)
        device.run(1)
        pictures.take(device, "one-point-winner")
        device.wait_for_scene(HUB, seconds=40)
        device.run(4)
        pictures.take(device, "one-point-back-in-the-hub")


def rooftops(pictures):
    """The other level while its players build: its signs stand unlit then."""
    owner = Owner(pictures)
    try:
        game = LocalMatch(owner, players=2, level="Rooftops", target=50, only="Log", double_box="Off")
        game.device.send("language", LANGUAGES[pictures.language])
        game.wait_for_phase("PLACE", seconds=40)
        for bot in game.bots:
            bot.pick()
        game.device.run(1.5)
        pictures.take(game.device, "rooftops-placing")
    finally:
        for device in owner.devices:
            device.close()


def creative(pictures):
    """The tablet's page for what players build. Its "This level" stays greyed until a saved level is played."""
    owner = Owner(pictures)
    try:
        game = LocalMatch(owner, players=2, mode="CREATIVE", pieces=1)
        device = game.device
        device.send("language", LANGUAGES[pictures.language])
        game.wait_for_phase("PLACE", seconds=40)
        device.press("Escape")
        device.run(1.5)
        pictures.take(device, "creative-tablet")
        tablet_page(device, pictures, "PauseHome", "SaveShare", "save-share")
    finally:
        for device in owner.devices:
            device.close()


def challenge(pictures):
    """A run that falls, and the board after it."""
    owner = Owner(pictures)
    try:
        game = LocalChallenge(owner, players=1)
        game.device.send("language", LANGUAGES[pictures.language])
        game.start_run()
        game.device.run(1)
        pictures.take(game.device, "challenge-run")
        fall(game, game.bots[0])
        game.wait_for_board(seconds=30)
        game.device.run(1)
        pictures.take(game.device, "challenge-board")
    finally:
        for device in owner.devices:
            device.close()


def blank_page(pictures):
    """The blank page, in a party while its players build."""
    owner = Owner(pictures)
    try:
        game = LocalMatch(owner, players=2, level="BlankLevel", target=50, only="Log", double_box="Off")
        game.device.send("language", LANGUAGES[pictures.language])
        game.wait_for_phase("PLACE", seconds=40)
        game.device.run(1)
        pictures.take(game.device, "blank-page-box")
        for bot in game.bots:
            bot.pick()
        game.device.run(1.5)
        pictures.take(game.device, "blank-page-placing")
    finally:
        for device in owner.devices:
            device.close()


LEVELS = ("RicketyHouse", "Waterfall", "Pyramid", "CrumblingBridge", "WindMill", "RollerCoaster")


def levels(pictures):
    """The other levels of the road, each while its players build and then as they run; the clock ends the building."""
    for level in LEVELS:
        owner = Owner(pictures)
        try:
            game = LocalMatch(owner, players=2, level=level, target=50, only="Log", double_box="Off")
            game.device.send("language", LANGUAGES[pictures.language])
            game.wait_for_phase("PLACE", seconds=40)
            for bot in game.bots:
                bot.pick()
            game.device.run(1.5)
            pictures.take(game.device, f"{level.lower()}-placing")
            game.wait_for_run(seconds=60)
            game.device.run(1.5)
            pictures.take(game.device, f"{level.lower()}-run")
        finally:
            for device in owner.devices:
                device.close()


def challenge_levels(pictures):
    """Every level of the road in challenge mode: under the call to get ready, and as the run begins."""
    for level in ("Rooftops",) + LEVELS:
        with owned(pictures) as owner:
            game = LocalChallenge(owner, players=1, level=level)
            game.device.send("language", LANGUAGES[pictures.language])
            game.wait_for_ready(seconds=40)
            game.device.run(0.5)
            pictures.take(game.device, f"challenge-{level.lower()}-ready")
            game.bots[0].press("jump")
            game.wait_until(lambda: game.state()["running"], "the run")
            game.device.run(1.5)
            pictures.take(game.device, f"challenge-{level.lower()}-run")


def free_play_levels(pictures):
    """Every level alone in free play, as the building begins."""
    for level in ("Rooftops", "BlankLevel") + LEVELS:
        with owned(pictures) as owner:
            game = LocalMatch(owner, players=1, level=level, mode="FREEPLAY")
            game.device.send("language", LANGUAGES[pictures.language])
            game.wait_for_phase("PLACE", seconds=40)
            game.device.run(1)
            pictures.take(game.device, f"free-play-{level.lower()}")


def decorations(pictures):
    """The blank page's sheet of decorations in free play, with a tune and sounds around of our own chosen."""
    with owned(pictures) as owner:
        game = LocalMatch(owner, players=1, level="BlankLevel", mode="FREEPLAY")
        device, bot = game.device, game.bots[0]
        device.send("language", LANGUAGES[pictures.language])
        game.wait_for_phase("PLACE", seconds=40)
        bot.press_key("R")
        game.step(40)
        for turn in [1] * 14 + [-1]:  # the sheet before the last
            device.send("wheel", turn)
            game.step(20)
        pictures.take(device, "decorations")
        for word, presses in (("Music", 3), ("Ambience", 1)):
            for _ in range(presses):
                bot.point_at(device.point(word))
                game.step(6)
                bot.accept()
                game.step(12)
        pictures.take(device, "decorations-tunes")


def hot_seat(pictures):
    """Two players taking turns on one keyboard: a turn's start, and the building."""
    with owned(pictures) as owner:
        game = LocalMatch(owner, players=2, hot_seat=True, target=50, only="Log", double_box="Off")
        device = game.device
        device.send("language", LANGUAGES[pictures.language])
        game.wait_for_phase("PLACE", seconds=40)
        device.run(1)
        pictures.take(device, "hot-seat-box")
        game.wait_for_phase("PLAY", seconds=90)
        device.run(1)
        pictures.take(device, "hot-seat-run-start")


def scenarios(pictures):
    """The screens that scenarios already reach, against real services and dedicated hosts: the moderators' pages, the
    wardrobe and the tree house in a room on a dedicated host, free play and the coaster there. They take pictures at
    16:9 and in the game's first language, into the same folder."""
    here = Path(__file__).resolve().parent
    environment = {**os.environ, "TARNWICK_SHOTS": str(pictures.folder)}
    for scenario in ("test_moderation", "test_wardrobe", "test_hub_session", "test_free_play", "test_roller_coaster"):
        subprocess.run([sys.executable, str(here / f"{scenario}.py")], cwd=here, env=environment, check=False)


def free_play(pictures):
    """Alone on Farm: a log from the book, the fullness meter, and the run that holding Back starts."""
    owner = Owner(pictures)
    try:
        game = LocalMatch(owner, players=1, mode="FREEPLAY")
        device, bot = game.device, game.bots[0]
        device.send("language", LANGUAGES[pictures.language])
        game.wait_for_phase("PLACE", seconds=40)
        device.run(1)
        pictures.take(device, "free-play")
        bot.press_key("R")  # the book of items
        game.step(40)
        pictures.take(device, "free-play-book")
        bot.press_key("R")
        game.step(40)
        bot.take("Log")
        bot.place(FARM_BRIDGE[0])
        device.run(1)
        pictures.take(device, "free-play-building")
        bot.accept()  # the log that the cursor kept lies on the one placed, and the cursor says so
        game.step(2)
        pictures.take(device, "free-play-refused")
        for hold in (0.1, 1.2):  # the held log goes back, then the animal comes out
            device.send("key", "B", "down")
            game.run(hold)
            device.send("key", "B", "up")
            game.step(10)
        device.run(1.5)
        pictures.take(device, "free-play-run")
    finally:
        for device in owner.devices:
            device.close()


def online(pictures):
    """Two players, each a game of their own, meet in a room of the real service on a host that it starts."""
    owner = Owner(pictures)
    service = Service()
    try:
        table = Table(owner, service)
        ann = table.player("Ann")
        ann.device.send("language", LANGUAGES[pictures.language])
        ann.open_rooms()
        pictures.take(ann.device, "online-rooms-empty")
        ann.click("CreateRoom")
        ann.wait_for("NextMode")
        table.run(0.5)
        pictures.take(ann.device, "online-create-room")
        ann.answer("Password", "")
        ann.wait_in_hub(real_time=True)
        table.run(3)
        pictures.take(ann.device, "online-room-owner")

        bob = table.player("Bob")
        bob.device.send("language", LANGUAGES[pictures.language])
        bob.open_rooms()
        bob.wait_for("Rooms/Owner", "Ann", seconds=40)
        table.run(0.5)
        pictures.take(bob.device, "online-rooms")
        bob.join_from_list("Ann")
        bob.wait_in_hub(real_time=True)
        table.run(3)
        pictures.take(bob.device, "online-room-guest")

        ann.open_tablet()
        pictures.take(ann.device, "online-tablet")
        for key in ("Players", "Lobby"):
            ann.click_on(TABLET_HOME + key)
            table.run(1.2)
            pictures.take(ann.device, f"online-{key.lower()}")
            ann.device.press("Backspace")
            table.run(1.2)
        ann.close_tablet()
        ann.click(ann.device.one("Chat"))
        table.run(1)
        pictures.take(ann.device, "online-chat")
        ann.click(next(each for each in ann.device.shown("Button") if "EmotePanel" in each["path"]))
        table.run(1)
        pictures.take(bob.device, "online-chat-heard")

        for player, animal in ((ann, "RACCOON"), (bob, "SHEEP")):
            player.choose(animal)
        for player, x in ((ann, 20.6), (bob, 21.0)):
            player.walk(player.seated()[0]["animal"], x)
        table.run(1)
        pictures.take(bob.device, "online-vote")
        for player in table.players:
            player.wait_until(lambda: player.device.scene == "Farm", "Farm", 60, real_time=True)
        game = RoomMatch(table)
        game.wait_for_phase("PLACE", seconds=60)
        game.run(1)
        pictures.take(bob.device, "online-match-box")
        for bot in game.bots:
            bot.pick()
        game.run(1.5)
        pictures.take(bob.device, "online-match-placing")
        game.wait_for_run(seconds=60)  # the clock ends the building
        game.run(1)
        pictures.take(bob.device, "online-match-run")
        for bot in game.bots:
            bot.run(FARM_FALL)
        game.wait_until(lambda: all(game.state(device)["scoreboard"] for device in game.devices), "the boards", 60)
        game.run(1)
        pictures.take(bob.device, "online-match-scoreboard")
    finally:
        for device in owner.devices:
            device.close()
        service.close()


SECTIONS = ("menu", "match", "one_point", "rooftops", "creative", "challenge", "blank_page", "decorations", "levels",
            "hot_seat", "challenge_levels", "free_play", "free_play_levels", "online", "scenarios")


def main():
    """`--only=a,b` takes the pictures of those sections alone (menu and hub go together)."""
    only = next((word[7:].split(",") for word in sys.argv[1:] if word.startswith("--only=")), SECTIONS)
    words = [word for word in sys.argv[1:] if not word.startswith("--")]
    folder = Path(words[0]) if words else Path(__file__).resolve().parents[2] / "build/look"
    for language in words[1:] or ["en", "zh-CN"]:
        pictures = Pictures(folder, language)
        for section in SECTIONS:
            if section not in only:
                continue
            if section == "menu":
                with Device() as device:
                    menu(device, pictures)
                    hub(device, pictures)
            elif section == "scenarios":
                if language == (words[1:] or ["en"])[0]:  # they speak one language, and are taken once
                    scenarios(pictures)
            else:
                globals()[section](pictures)
        print(f"{pictures.count} screens in {language}, in {folder}")


if __name__ == "__main__":
    main()
