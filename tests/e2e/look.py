"""Pictures of every screen that a newcomer meets, at 16:9, 4:3 and 21:9, in English and in Chinese, to look at beside
the art's style floor. Not a test: it plays the way through and writes the pictures.

    python3 tests/e2e/look.py [FOLDER] [en|zh-CN ...] [--only=match,levels,...]     # FOLDER defaults to build/look
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import traceback
import unittest
from contextlib import contextmanager
from pathlib import Path

from challenge import LocalChallenge, fall, run_farm
from clients import PUBLISHED, Player
from harness import Device, answer_the_name_question
from local_hub import at, reach_the_hub
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, LocalMatch
from menu import present
from online import TABLET_HOME, RoomMatch, Table
from service import Service, game_id, game_token
from terminal import entries, entry, open_terminal, press, shown_at
from treehouse import SIDEBAR, animal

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


# Words that stay as they are in every language: the game's name, keys' caps, units, and the players' own names.
KEPT_WORDS = {"Tarnwick", "tarnwick", "settings", "Esc", "Tab", "Shift", "Ctrl", "Alt", "Enter", "Space", "Delete", "Del",
              "Start", "Select", "Back", "WASD", "LB", "RB", "LT", "RT", "Hz", "FPS", "ms", "MB", "KB", "px", "UTC",
              "English", "Twitch", "IRC", "Ann", "Bob", "Dee", "Mod", "Barn", "root", "Maximilianwoodward"}
WORD = re.compile(r"[A-Za-z]{2,}")
CODE = re.compile(r"\b[A-Z0-9]{5,}\b|\b(?=[A-Z]*[0-9])[A-Z0-9]{4}\b|\b[0-9a-f]{8,}\b")  # a share or room code, an id


def settle(device, most=240):
    """Steps until the main camera has caught up with a change of the screen's shape: a camera that eases towards its
    new framing takes many frames, a still one two. A view that never rests (it follows something that moves) is taken
    after `most` frames."""
    def reading():
        view = device.send("view")
        return view.get("position", []) + [view.get("height", 0)]
    device.step(2)
    before = reading()
    for _ in range(0, most, 4):
        device.step(4)
        now = reading()
        if all(abs(a - b) < 0.002 for a, b in zip(before, now)):
            return
        before = now


class Pictures:
    """Takes the pictures, and notes beside them what a look at them could miss: a shown text in English while the
    game speaks Chinese, a term with no text at all, and a sound event with no recipe."""

    def __init__(self, folder, language):
        self.folder, self.language, self.count = Path(folder), language, 0
        self.folder.mkdir(parents=True, exist_ok=True)
        self.notes = {}

    def take(self, device, name):
        """The screen as it stands, in every shape; input goes on at 16:9."""
        self.count += 1
        picture = f"{self.language}-{self.count:02}-{name}"
        for shape, (width, height) in SHAPES.items():
            device.send("resize", width, height)
            settle(device)
            device.shot(self.folder / f"{picture}-{shape}.png")
        device.send("resize", *SHAPES["16x9"])
        settle(device)
        if self.language != "en":
            for found in device.shown("Text"):
                text = found.get("text") or ""
                if any(word not in KEPT_WORDS for word in WORD.findall(CODE.sub("", text))):
                    self.note(f"English in {picture}: {found['path']}: {text!r}")
        self.look_over(device)

    def look_over(self, device):
        """What the game has noted so far of missing texts and sounds."""
        for term in device.send("language")["missing"]:
            self.note(f"no text for the term {term!r}")
        for event in device.send("sounds")["silent"]:
            self.note(f"no sound for the event {event!r}")

    def note(self, line):
        if line not in self.notes:
            self.notes[line] = None
            print(line, flush=True)

    def write_notes(self):
        (self.folder / f"{self.language}-notes.txt").write_text("".join(f"{line}\n" for line in self.notes))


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
        for device in owner.devices:
            pictures.look_over(device)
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
    pictures.take(device, "name")
    answer_the_name_question(device)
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
    pictures.take(device, "menu-quit")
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
        press(device, translated(pictures.language, f"LevelTerminal/Tab/{tab}"))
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
    device.click(at(device, f"{SIDEBAR}TreehouseHome/Keys/Mode/ModeKey"))  # the modes to choose from
    device.run(1.2)
    pictures.take(device, "hub-mode")
    device.press("Backspace")
    device.run(1.2)
    for key in ("Rules", "Stats", "Options", "Help"):
        tablet_page(device, pictures, "TreehouseHome", key, f"hub-{key.lower()}")
    rule_pages(device, pictures)
    quit_page(device, pictures, "TreehouseHome", "hub-quit")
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
    for key in ("Load", "Save"):  # the rule sets kept, and a name for this one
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
    """A party on Farm to one point, through each of its screens: the board with a win past the goal and the bonuses
    after it, the winner's banner, and the tree house that the players come back to."""
    with owned(pictures) as owner:
        game = LocalMatch(owner, players=2, target=50, only="Log", double_box="Off")
        device = game.device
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
        device.run(3)  # the bars have grown
        pictures.take(device, "one-point-scoreboard")
        game.wait_until(lambda: game.state()["banner"], "the banner", seconds=40)
        device.run(1)
        pictures.take(device, "one-point-winner")
        device.wait_for_scene(HUB, seconds=40)
        device.run(4)
        pictures.take(device, "one-point-back-in-the-hub")


def pause(pictures):
    """The tablet that Escape opens in a match, and each page it leads to."""
    with owned(pictures) as owner:
        game = LocalMatch(owner, players=2, target=50, only="Log", double_box="Off")
        device = game.device
        game.wait_for_phase("PLACE", seconds=40)
        device.press("Escape")
        device.run(1.5)
        pictures.take(device, "pause-tablet")
        for key in ("Modifiers", "Rules", "Options", "Streaming", "Help"):  # the modifiers' key shows in some modes
            if present(device, f"{SIDEBAR}PauseHome/Keys/{key}"):
                tablet_page(device, pictures, "PauseHome", key, f"pause-{key.lower()}")
        quit_page(device, pictures, "PauseHome", "pause-quit")


def quit_page(device, pictures, home, name):
    """The way out, and back from it."""
    device.click(at(device, f"{SIDEBAR}{home}/Keys/Quit"))
    device.run(1.2)
    pictures.take(device, name)
    device.click(at(device, "QuitScreen/Body/Cancel"))
    device.run(1.2)


def creative(pictures):
    """The tablet's page for what players build. Its "This level" stays greyed until a saved level is played."""
    with owned(pictures) as owner:
        game = LocalMatch(owner, players=2, mode="CREATIVE", pieces=1)
        device = game.device
        game.wait_for_phase("PLACE", seconds=40)
        device.press("Escape")
        device.run(1.5)
        pictures.take(device, "creative-tablet")
        tablet_page(device, pictures, "PauseHome", "SaveShare", "save-share")


def challenge(pictures):
    """A run on Farm that falls, and the board after it."""
    with owned(pictures) as owner:
        game = LocalChallenge(owner, players=1)
        game.start_run()
        game.device.run(1)
        pictures.take(game.device, "challenge-run")
        fall(game, game.bots[0])
        game.wait_for_board(seconds=30)
        game.device.run(4)  # the runners' bars rise as the tally runs
        pictures.take(game.device, "challenge-board")
        game.device.press("Escape")  # the pause book over the board, and its way out
        game.device.run(1.5)
        pictures.take(game.device, "challenge-board-pause")
        quit_page(game.device, pictures, "PauseHome", "challenge-board-quit")
    with owned(pictures) as owner:
        game = LocalChallenge(owner, players=2)
        one, two = game.bots
        game.wait_for_ready(seconds=40)
        two.press("jump")
        game.wait_until(lambda: game.state()["running"], "the run", seconds=5)
        run_farm(game, one)
        fall(game, two)
        game.wait_for_board(seconds=30)
        game.device.run(5)
        pictures.take(game.device, "challenge-board-group")


def blank_page(pictures):
    """The blank page's box in a party; the levels' section takes it on from there."""
    with owned(pictures) as owner:
        game = LocalMatch(owner, players=2, level="BlankLevel", target=50, only="Log", double_box="Off")
        game.wait_for_phase("PLACE", seconds=40)
        game.device.run(1)
        pictures.take(game.device, "blank-page-box")


LEVELS = ("RicketyHouse", "Waterfall", "Pyramid", "CrumblingBridge", "WindMill", "RollerCoaster")
# Every level but Farm, which the match's own section plays through.
ROAD = ("Rooftops", "BlankLevel") + LEVELS


def levels(pictures):
    """The other levels in a party, each while its players build and then as they run; the clock ends the building."""
    for level in ROAD:
        with owned(pictures) as owner:
            game = LocalMatch(owner, players=2, level=level, target=50, only="Log", double_box="Off")
            game.wait_for_phase("PLACE", seconds=40)
            for bot in game.bots:
                bot.pick()
            game.device.run(1.5)
            pictures.take(game.device, f"{level.lower()}-placing")
            game.wait_for_run(seconds=60)
            game.device.run(1.5)
            pictures.take(game.device, f"{level.lower()}-run")


def challenge_levels(pictures):
    """Every level of the road in challenge mode: under the call to get ready, and as the run begins."""
    for level in ("Rooftops",) + LEVELS:
        with owned(pictures) as owner:
            game = LocalChallenge(owner, players=1, level=level)
            game.wait_for_ready(seconds=40)
            game.device.run(0.5)
            pictures.take(game.device, f"challenge-{level.lower()}-ready")
            game.bots[0].press("jump")
            game.wait_until(lambda: game.state()["running"], "the run")
            game.device.run(1.5)
            pictures.take(game.device, f"challenge-{level.lower()}-run")


def free_play_levels(pictures):
    """Every level alone in free play, as the building begins."""
    for level in ROAD:
        with owned(pictures) as owner:
            game = LocalMatch(owner, players=1, level=level, mode="FREEPLAY")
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
        device.run(0.5)
        pictures.take(device, "blank-page-free-play")  # the whole page, its hints clear of its ceiling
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


def hub_floor(pictures):
    """The tree house's handicap board alone at the start, and with a friend on a pad beside a sheep at 90 %; the
    hints of the wardrobe, shut for a newcomer, and of the lectern."""
    with owned(pictures) as owner:
        device = owner.device()
        device.send("session-local")
        device.run(3)
        device.click(animal(device, "SHEEP"))
        device.run(1.5)
        walk(device, 13.8)  # on the minus pad, under the board
        pictures.take(device, "hub-handicap-alone")
        device.press("Space", frames=20)
        device.run(1.5)
        device.send("pad", 0, "attach")
        device.step(5)
        device.press_pad(0, "a")
        device.run(3)  # the bar shrinks to its share
        pictures.take(device, "hub-handicap-two")
        for x, name in ((-19.0, "hub-wardrobe-shut"), (-21.5, "hub-lectern-hint")):
            walk(device, x)
            pictures.take(device, name)


def hot_seat(pictures):
    """Two players taking turns on one keyboard on Farm: a turn's start, the building, and the run's start."""
    with owned(pictures) as owner:
        game = LocalMatch(owner, players=2, hot_seat=True, target=50, only="Log", double_box="Off")
        device = game.device
        game.wait_for_phase("PLACE", seconds=40)
        device.run(1)
        pictures.take(device, "hot-seat-box")
        game.wait_for_phase("PLAY", seconds=90)
        device.run(1)
        pictures.take(device, "hot-seat-run-start")


def hot_seat_levels(pictures):
    """Every other level in the hot seat: the first turn's building, and the first run's start."""
    for level in ROAD:
        with owned(pictures) as owner:
            game = LocalMatch(owner, players=2, level=level, hot_seat=True, target=50, only="Log", double_box="Off")
            game.wait_for_phase("PLACE", seconds=40)
            game.device.run(1)
            pictures.take(game.device, f"hot-seat-{level.lower()}-building")
            game.wait_for_phase("PLAY", seconds=90)
            game.device.run(1)
            pictures.take(game.device, f"hot-seat-{level.lower()}-run-start")


def moderation(pictures):
    """The moderators' pages on a moderator's terminal against the real service: the way in, the panel's index, a
    shared level's reports, the featured batches and the players' reports."""
    service = Service()
    data = Path(tempfile.mkdtemp(prefix="tarnwick-look-"))
    try:
        (service.data_dir / "moderators.txt").write_text(game_id("mod01") + "\n")
        # A maker's name as long as a nickname may be, which must read whole.
        code = Player(service, game_id("dee04"), "dee-token", name="Maximilianwoodward22").share("Barn", properties=PUBLISHED)
        for user, reason in (("eve05", "垃圾信息"), ("fay06", "其他:终点被墙围住了")):
            Player(service, user, f"{user}-token").call("POST", f"/items/{code}/reports", {"reason": reason})
        (data / "account").write_text(f"{game_id('mod01')}\n{game_token('mod-token')}\n")
        with owned(pictures) as owner:
            mod = owner.device("--settings", service.settings_file, "--name", "Mod", data_dir=data)
            reach_the_hub(mod)
            mod.wait_until(lambda: re.search(r"Backend: signed in as", mod.log()), "the back end's sign-in")
            open_terminal(mod)
            mod.wait_until(lambda: shown_at(mod, "Content/Moderation"), "the moderators' key")
            pictures.take(mod, "moderation-terminal")
            mod.wait_until(lambda: "Barn" in entries(mod), "Barn in the shared levels")
            mod.click(entry(mod, "Barn"))
            mod.run(1)
            pictures.take(mod, "moderation-level")
            press(mod, translated(pictures.language, "Moderation/LevelReports/Open"))
            mod.run(1.5)
            pictures.take(mod, "moderation-level-reports")
            mod.press("b")
            mod.run(1)
            for page, name in (("Moderation/Batches/Title", "batches"), ("Moderation/Reports/Title", "reports")):
                mod.click(mod.wait_until(lambda: shown_at(mod, "Content/Moderation"), "the moderators' key")[0])
                mod.run(1)
                if name == "batches":
                    pictures.take(mod, "moderation-index")
                press(mod, translated(pictures.language, page))
                mod.run(1.5)
                pictures.take(mod, f"moderation-{name}")
                for _ in range(2):
                    mod.press("b")
                    mod.run(1)
    finally:
        service.close()
        shutil.rmtree(data, ignore_errors=True)


def scenarios(pictures):
    """The screens that scenarios already reach, against real services and dedicated hosts: the moderators' pages, the
    wardrobe and the tree house in a room on a dedicated host, free play and the coaster there, saving and sharing a
    level on the tablet and the terminal, and its door in a room. They take pictures at 16:9 and in English, which
    their checks read, into the same folder."""
    if pictures.language != "en":
        return
    here = Path(__file__).resolve().parent
    environment = {**os.environ, "TARNWICK_SHOTS": str(pictures.folder)}
    for scenario in ("test_moderation", "test_wardrobe", "test_hub_session", "test_free_play", "test_roller_coaster",
                     "test_save_share", "test_terminal_sharing"):
        subprocess.run([sys.executable, str(here / f"{scenario}.py")], cwd=here, env=environment, check=False)


def free_play(pictures):
    """Alone on Farm: a log from the book, the fullness meter, and the run that holding Back starts."""
    with owned(pictures) as owner:
        game = LocalMatch(owner, players=1, mode="FREEPLAY")
        device, bot = game.device, game.bots[0]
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


def online(pictures):
    """Two players, each a game of their own, meet in a room of the real service on a host that it starts."""
    service = Service()
    try:
        with owned(pictures) as owner:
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
            ann.wait_in_hub()
            table.run(3)
            pictures.take(ann.device, "online-room-owner")

            bob = table.player("Bob")
            bob.device.send("language", LANGUAGES[pictures.language])
            bob.open_rooms()
            bob.wait_for("Rooms/Owner", "Ann", seconds=40)
            table.run(0.5)
            pictures.take(bob.device, "online-rooms")
            bob.join_from_list("Ann")
            bob.wait_in_hub()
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
                player.wait_until(lambda: player.device.scene == "Farm", "Farm", 60)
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
            bob.device.press("Escape")
            table.run(1.5)
            pictures.take(bob.device, "online-pause")
            bob.click_on("PauseHome/Keys/Players")
            table.run(1.2)
            pictures.take(bob.device, "online-pause-players")
    finally:
        service.close()


SECTIONS = ("menu", "hub_floor", "match", "pause", "creative", "challenge", "blank_page", "decorations", "levels", "hot_seat",
            "hot_seat_levels", "challenge_levels", "free_play", "free_play_levels", "online", "moderation", "scenarios")


def main():
    """`--only=a,b` takes the pictures of those sections alone (menu and hub go together). A section that fails is
    told of and the next goes on, so that one broken screen hides no others."""
    only = next((word[7:].split(",") for word in sys.argv[1:] if word.startswith("--only=")), SECTIONS)
    words = [word for word in sys.argv[1:] if not word.startswith("--")]
    folder = Path(words[0]) if words else Path(__file__).resolve().parents[2] / "build/look"
    failed = []
    for language in words[1:] or ["en", "zh-CN"]:
        pictures = Pictures(folder, language)
        for section in SECTIONS:
            if section not in only:
                continue
            try:
                if section == "menu":
                    with Device() as device:
                        menu(device, pictures)
                        hub(device, pictures)
                        pictures.look_over(device)
                else:
                    globals()[section](pictures)
            except Exception:
                failed.append(f"{language} {section}")
                traceback.print_exc()
        pictures.write_notes()
        print(f"{pictures.count} screens in {language}, in {folder}; {len(pictures.notes)} notes")
    if failed:
        print("failed:", ", ".join(failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
