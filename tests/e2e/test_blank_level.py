"""The blank page, found as a player would: its door in the tree house opens in free play, its own pieces move, the
book decorates it with every background, tune and sound round about, and what was built plays from a custom slot."""

from building import Mouse, play
from harness import Scenario, main
from local_hub import HUB, HubMatch, at, players, point_pad_cursor_at, reach_the_hub, walk
from match import LocalMatch, OnlineMatch
from menu import present
from terminal import door as custom_door, entries, entry, on_terminal, open_terminal, press, slot_text
from treehouse import SIDEBAR, animal, on_screen, shot

PAGE_DOOR = -13.7
SLOT_A = -5.4
LEVELS = 20  # the music and ambience buttons go round every level
SHAPES = {"16x9": (1280, 720), "4x3": (960, 720), "21x9": (1680, 720)}


class Climber:
    """An animal of the tree house on the keys, or on a pad."""

    def __init__(self, scenario, device, name, pad=None):
        self.scenario, self.device, self.name, self.pad = scenario, device, name, pad

    def walk(self, x):
        walk(self.device, self.name, x, pad=self.pad)

    def hop(self, right, frames, sprint=False):
        device = self.device
        if self.pad is None:
            held = ["Space", "Right" if right else "Left"] + (["Left Shift"] if sprint else [])
            for each in held:
                device.send("key", each, "down")
            device.step(frames)
            for each in held:
                device.send("key", each, "up")
        else:
            device.send("pad", self.pad, "leftx", 1 if right else -1)
            for button in ["a"] + (["x"] if sprint else []):
                device.send("pad", self.pad, button, "down")
            device.step(frames)
            for button in ["a"] + (["x"] if sprint else []):
                device.send("pad", self.pad, button, "up")
            device.send("pad", self.pad, "leftx", 0)
        device.run(1)

    def height(self):
        return animal(self.device, self.name)["world"][1]

    def climb_to_the_deck(self):
        """From the floor by the step onto the deck of the custom slots, trying again after a slip."""
        for _ in range(4):
            if self.height() > 4.5:
                return
            if self.height() < -1:  # back from a level, in the cellar: up by the shaft
                self.walk(-24.6)
                self.hop(True, 30)
                self.hop(True, 40)
            if -1 < self.height() < 2:
                self.walk(-10.6)
                self.hop(True, 26)
            if 2 < self.height() < 4.5:
                self.walk(-8.9)
                self.hop(True, 30)
        at = animal(self.device, self.name)["world"]
        self.device.fail(f"{self.name} never reached the slots' deck, and is at {at}")

    def climb_to_the_page_door(self):
        for _ in range(3):
            self.climb_to_the_deck()
            self.walk(-7.2)
            self.hop(False, 40, sprint=True)
            if self.height() > 7:
                self.walk(PAGE_DOOR)
                return
        self.device.fail(f"{self.name} never reached the blank page's door")


def choose_mode(device, mode):
    device.press("Tab")
    device.run(1.5)
    device.click(at(device, SIDEBAR + "TreehouseHome/Keys/Mode"))
    device.run(1)
    at(device, "Choices/Choice1")
    offered = [present(device, f"Choices/Choice{i}") for i in range(0, 6)]
    device.click(next(found[0] for found in offered if found and found[0]["text"] == mode))
    device.run(1)
    for _ in range(3):
        if not device.shown("Choices"):
            break
        device.press("Backspace")
        device.run(1.2)
    device.press("Tab")
    device.run(2)


def own_pieces(device):
    """The page's own pieces, by name: where each is."""
    return {each["name"]: each for each in device.send("pieces")["pieces"] if each["set"]}


def door_a(device):
    return custom_door(device, 0)


def door(device):
    return next(each for each in device.send("hub")["doors"] if each["level"] == "BLANKLEVEL")


class BlankLevelScenario(Scenario):
    def open_the_decorations(self, match, bot):
        bot.press_key("R")
        match.step(40)
        # The sheet before the last, which plays the level.
        for turn in [1] * 14 + [-1]:
            bot.device.send("wheel", turn)
            match.step(20)

    def move(self, hands, here, there):
        yield from hands.lift(here)
        yield from hands.move_to(there)
        yield from hands.place()

    def press(self, match, bot, word):
        bot.point_at(bot.device.point(word))
        match.step(6)
        bot.accept()
        match.step(12)

    def background(self, device):
        shown = [each["path"] for each in device.find("CustomBackground")]
        self.assertEqual(len(shown), 1, shown)
        return shown[0]

    def music_and_ambience(self, device):
        return set(device.send("sounds")["loops"])

    def test_free_play_opens_on_the_whole_page_with_the_book_s_hint_clear_of_the_ceiling_at_every_shape(self):
        for shape, (width, height) in SHAPES.items():
            with self.subTest(shape=shape):
                match = LocalMatch(self, players=1, level="BlankLevel", mode="FREEPLAY")
                device = match.device
                device.send("resize", width, height)
                match.wait_for_phase("PLACE", seconds=40)
                for moment, seconds in (("at the first look", 0.5), ("settled", 5)):
                    device.run(seconds)
                    [hint] = [each["box"] for each in device.find("Advice") if each["shown"]]
                    [ceiling] = [each["box"] for each in device.find("Ceiling") if each["path"] == "Ceiling"]
                    self.assertLess(hint[3], ceiling[1], f"{moment}, the hint lies above the ceiling's board")
                    for name in ("StartPlank", "GoalBlock/Flag", "LeftWall", "RightWall", "DeathPit"):
                        [box] = [each["box"] for each in device.find(name.split("/")[-1]) if each["path"] == name]
                        self.assertTrue(0 <= box[0] and box[2] <= width and hint[3] < box[1] and box[3] <= height,
                                        f"{moment}, {name} is in view below the hint: {box}")
                shot(device, f"blank_page_free_play_start_{shape}")
                device.close()

    def test_in_free_play_the_page_s_note_on_building_goes_while_the_level_runs(self):
        match = LocalMatch(self, players=1, level="BlankLevel", mode="FREEPLAY")
        device = match.device
        match.wait_for_phase("PLACE", seconds=40)
        note = lambda: device.shown("Text", "Pick up the start, the flag, the walls, the ceiling or the pit, and put "
                                            "them where you like.")
        self.assertTrue(note())
        for phase, shown in (("PLAY", False), ("PLACE", True)):
            match.run(1.5)  # past the moment at the start in which giving up is not yet allowed
            device.send("key", "B", "down")
            match.run(1.2)
            device.send("key", "B", "up")
            match.wait_for_phase(phase)
            match.step(10)
            self.assertEqual(bool(note()), shown, phase)
            shot(device, f"blank_page_free_play_{phase.lower()}")

    def test_in_free_play_the_page_is_voted_built_decorated_and_kept_and_a_party_plays_it(self):
        device = self.device()
        reach_the_hub(device)
        device.click(animal(device, "RACCOON"))
        device.run(1)
        self.assertTrue(door(device)["locked"], "the page's door is shut in a party")
        choose_mode(device, "Free Play")
        self.assertEqual(device.send("hub")["mode"], "FREEPLAY")
        self.assertFalse(door(device)["locked"])
        Climber(self, device, "RACCOON").climb_to_the_page_door()
        shot(device, "blank_level_door")
        device.wait_for_scene("BlankLevel", seconds=40)

        match = HubMatch(device, pads=(None,))
        (bot,) = match.bots
        match.wait_for_phase("PLACE", seconds=40)
        self.assertEqual(match.state()["mode"], "FREEPLAY")
        # Zoomed out, the whole page is in view.
        device.send("key", "M", "down")
        match.run(2)
        device.send("key", "M", "up")
        match.run(1)
        shot(device, "blank_level_free_play")

        # The start, the flag and a wall are the page's own pieces, and each goes where it is put.
        hands = Mouse(device)
        own = own_pieces(device)
        moves = {"StartPlank": (12, 9), "GoalBlock": (28, 11), "RightWall": (34, 10)}
        for name, there in moves.items():
            play(device, self.move(hands, own[name]["at"], there))
        moved = {name: each["at"] for name, each in own_pieces(device).items()}
        for name, there in moves.items():
            # Within the cell that the grip snaps to.
            self.assertLessEqual(max(abs(a - b) for a, b in zip(moved[name], there)), 1, (name, moved[name]))
            self.assertNotEqual(moved[name], own[name]["at"], name)
        start = next(each for each in device.find("Start Point") if each["path"] == "StartPlank/Start Point")
        self.assertAlmostEqual(start["world"][1], moved["StartPlank"][1] + 0.5, delta=0.01)

        # Every background, every tune and every sound round about.
        self.open_the_decorations(match, bot)
        shot(device, "blank_level_decorations")
        seen = set()
        for number in range(1, 17):
            self.press(match, bot, f"Background {number}")
            match.step(10)
            seen.add(self.background(device))
            if number in (3, 9, 15, 16):
                shot(device, f"blank_level_background_{number}")
        self.assertEqual(len(seen), 16, seen)
        for button in ("Music", "Ambience"):
            heard = set()
            for _ in range(LEVELS):
                before = self.music_and_ambience(device)
                self.press(match, bot, button)
                new = self.music_and_ambience(device) - before
                self.assertEqual(len(new), 1, (button, device.one(button)["text"], new))
                heard |= new
            self.assertEqual(len(heard), LEVELS, (button, heard))
        self.assertEqual(device.send("sounds")["silent"], [])
        self.press(match, bot, "Background 15")
        bot.press_key("R")
        match.step(40)

        # What was built is saved on this machine from the tablet, and goes on door A from the terminal.
        device.press("Escape")
        device.run(1.5)
        device.click(on_screen(device, SIDEBAR + "PauseHome/Keys/SaveShare")[0])
        device.run(0.8)
        device.click(on_screen(device, "SaveAndShareScreen/Body/Name/Field")[0])
        device.run(0.5)
        device.type("Castle Run")
        device.press("Return")
        device.run(0.5)
        device.click(on_screen(device, "SaveAndShareScreen/Body/LevelType/Keys/Versus")[0])
        device.run(0.6)
        device.click(on_screen(device, "SaveAndShareScreen/Body/SaveRow/Save")[0])
        device.run(1)
        device.wait_until(lambda: list((device.data_dir / "snapshots").glob("Castle Run*.snapshot")), "the saved file")
        # Back to the tablet's first page, and from there to the tree house.
        quit_key = lambda: on_screen(device, SIDEBAR + "PauseHome/Keys/Quit")
        for _ in range(4):
            if quit_key():
                break
            device.press("Escape")
            device.run(1.2)
        device.click(quit_key()[0])
        device.run(1.2)
        device.click(on_screen(device, "QuitScreen/Body/BackToTreehouse")[0])
        device.wait_for_scene(HUB, seconds=40)
        device.run(3)
        open_terminal(device, pick=False)
        press(device, "This device")
        device.wait_until(lambda: "Castle Run" in entries(device), "the saved level in the terminal's list")
        device.click(entry(device, "Castle Run"))
        device.wait_until(lambda: on_terminal(device, "Text", "Rename"), "its pane")
        press(device, "Empty")
        device.wait_until(lambda: slot_text(device, "A") == "Castle Run", "door A to hold the level")
        device.press("Escape")
        device.run(1.5)

        # A friend on a pad joins, and the two vote for door A in a party.
        self.assertEqual(door_a(device)["name"], "Castle Run")
        device.send("pad", 0, "attach")
        device.step(5)
        device.press_pad(0, "a")
        device.run(1)
        point_pad_cursor_at(device, "QUANDOR")
        device.press_pad(0, "a")
        device.run(1)
        self.assertEqual([p["animal"] for p in players(device)], ["RACCOON", "QUANDOR"])
        choose_mode(device, "Party")
        self.assertEqual(device.send("hub")["mode"], "PARTY")
        self.assertTrue(door(device)["locked"], "the page's own door shuts again")
        for rule, value in {"only": "Log", "double_box": "Off", "idle_time": 0}.items():
            device.send("match-rule", rule, value)
        for climber, x in ((Climber(self, device, "RACCOON"), SLOT_A - 0.3), (Climber(self, device, "QUANDOR", 0), SLOT_A + 0.3)):
            climber.climb_to_the_deck()
            climber.walk(x)
        device.wait_for_scene("BlankLevel", seconds=40)

        party = HubMatch(device)
        party.wait_for_phase("PLACE", seconds=60)
        self.assertEqual(party.state()["mode"], "PARTY")
        self.assertEqual(self.background(device), "Background Castle in the Hills(Clone)")
        again = {name: each["at"] for name, each in own_pieces(device).items()}
        for name in moves:
            self.assertEqual(again[name], moved[name], name)
        shot(device, "blank_level_party")
        for each in party.bots:
            each.pick()
        for each, there in zip(party.bots, [(17, 8), (23, 10)]):
            each.place(there)
        party.wait_for_run()
        shot(device, "blank_level_party_run")


    def test_in_a_room_with_a_dedicated_host_every_machine_sees_the_page_built_and_decorated_alike(self):
        match = OnlineMatch(self, clients=2, dedicated=True, level="BlankLevel", mode="FREEPLAY")
        owner = match.session.host.send("session")["owner"]
        one, two = sorted(match.bots, key=lambda bot: bot.number != owner)
        match.wait_for_phase("PLACE", seconds=40)
        device = one.device
        device.send("key", "M", "down")
        match.run(2)
        device.send("key", "M", "up")

        # The owner moves the start and a wall, and every machine has them where they were put.
        hands = Mouse(device)
        own = own_pieces(device)
        for name, there in {"StartPlank": (12, 9), "RightWall": (36, 10)}.items():
            play(match.session, self.move(hands, own[name]["at"], there))
        match.run(1)
        where = lambda each: {name: piece["at"] for name, piece in own_pieces(each).items()}
        built = where(device)
        self.assertFalse(hands.hand["piece"], "both went down")
        for name in ("StartPlank", "RightWall"):
            self.assertNotEqual(built[name], own[name]["at"], name)
        for each in match.devices:
            self.assertEqual(where(each), built)

        # A background, a tune and the sounds round about, chosen in one book, are everybody's.
        self.open_the_decorations(match, one)
        self.press(match, one, "Background 15")
        for _ in range(3):
            self.press(match, one, "Music")
        self.press(match, one, "Ambience")
        match.run(1)
        for each in match.devices:
            self.assertEqual(self.background(each), "Background Castle in the Hills(Clone)")
        music, ambience = device.one("Music")["text"], device.one("Ambience")["text"]
        self.assertEqual((music, ambience), ("Tumbledown Bridge", "Jungle"))
        for each in (one.device, two.device):
            self.assertTrue({"bridge", "jungle"} <= self.music_and_ambience(each), each.send("sounds")["loops"])
        self.assertEqual([each.send("sounds")["silent"] for each in match.devices], [[], [], []])
        one.press_key("R")
        match.step(40)
        shot(device, "blank_level_room")

        # The owner plays it as a party: every machine has the page as it was built and decorated.
        one.press_key("R")
        match.step(40)
        for _ in range(14):
            device.send("wheel", 1)
            match.step(20)
        self.press(match, one, "PlayButton")
        match.wait_until(lambda: device.send("match")["phase"] == "NONE", "the reload", seconds=20)
        match.wait_for_phase("PLACE", seconds=60)
        for each in match.devices:
            self.assertEqual(match.state(each)["mode"], "PARTY")
            self.assertEqual(self.background(each), "Background Castle in the Hills(Clone)")
            self.assertEqual(where(each), built)


if __name__ == "__main__":
    main()
