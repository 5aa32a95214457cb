"""The level terminal in the tree house's cellar, on one device: this device's levels, the doors, renaming and
deleting, and a vote that plays a level from a door."""

import os

from harness import Scenario, main
from local_hub import players, point_pad_cursor_at, reach_the_hub, walk
from terminal import (DOORS, climb_out, climb_to_deck, door, entries, entry, local_levels, on_terminal, open_terminal,
                      press, slot_text)
from treehouse import animal

SHOTS = os.environ.get("TARNWICK_SHOTS")


def shot(device, name):
    if SHOTS:
        device.shot(f"{SHOTS}/terminal-{name}.png")


def pictures(device):
    return [each for each in on_terminal(device, "Thumbnail") if each["path"].endswith("Card/Thumbnail")]


class TerminalScenario(Scenario):
    def select(self, device, name, nth=0):
        """Presses the level's entry on the page, and waits for its pane."""
        found = [each for each in on_terminal(device) if each["path"].endswith("/Entry/Card/Name") and each["text"] == name]
        device.click(sorted(found, key=lambda each: (each["screen"][1], each["screen"][0]))[nth])
        device.wait_until(lambda: on_terminal(device, "Text", "Rename"), f"the pane of {name}")

    def nth_of_type(self, device, kind):
        """Which of the page's two levels of one name is of that type, by the line under their names."""
        lines = sorted((each for each in on_terminal(device) if each["path"].endswith("Card/Line 1") and each["text"]),
                       key=lambda each: (each["screen"][1], each["screen"][0]))
        return [each["text"] for each in lines].index(kind)

    def back_to_list(self, device):
        device.click(next(each for each in on_terminal(device, "Back To List")))
        device.run(0.5)

    def test_this_devices_levels_go_on_doors_are_renamed_deleted_and_played(self):
        data = local_levels(self.folder() / "data", {"Sky crates.v": 6, "Sky crates.c": 3, "Low road": 2})
        device = self.device(data_dir=data)
        reach_the_hub(device)
        device.click(animal(device, "RACCOON"))
        device.run(1)
        device.send("pad", 0, "attach")
        device.step(5)
        device.press_pad(0, "a")
        device.run(1)
        point_pad_cursor_at(device, "QUANDOR")
        device.press_pad(0, "a")
        device.run(1)
        self.assertEqual([p["animal"] for p in players(device)], ["RACCOON", "QUANDOR"])

        open_terminal(device, pick=False)
        self.assertTrue(on_terminal(device, "Text", "Shared levels"), "the cellar desk opens the terminal")
        press(device, "This device")
        device.wait_until(lambda: len(entries(device)) == 3, "this device's three levels")
        self.assertEqual(sorted(entries(device)), ["Low road", "Sky crates", "Sky crates"])
        device.wait_until(lambda: len(pictures(device)) == 3, "every level's picture")
        shot(device, "local")

        # The party's file of the two that share a name goes on door A.
        self.select(device, "Sky crates", nth=self.nth_of_type(device, "Party"))
        shot(device, "selected")
        press(device, "Empty")
        device.wait_until(lambda: slot_text(device, "A") == "Sky crates", "slot A to hold the level")
        self.assertEqual(door(device, 0)["name"], "Sky crates")
        self.assertEqual(door(device, 0)["code"], "Local level")
        device.wait_until(lambda: door(device, 0)["picture"], "the door to show the level's own picture")

        # A language switch relabels the local level on its door and the empty slots, and nothing else.
        device.send("language", "Chinese (Simplified)")
        device.run(0.5)
        self.assertEqual(door(device, 0)["code"], "本地关卡")
        self.assertEqual(slot_text(device, "C"), "空")
        self.assertEqual(slot_text(device, "A"), "Sky crates")
        shot(device, "chinese")
        device.send("language", "English")
        device.run(0.5)
        self.assertEqual(door(device, 0)["code"], "Local level")

        # Renamed, a level keeps its picture, and takes the new name wherever it shows.
        self.back_to_list(device)
        self.select(device, "Low road")
        press(device, "Empty")  # door B
        device.wait_until(lambda: slot_text(device, "B") == "Low road", "slot B to hold the level")
        # A name that another type of level has is taken.
        press(device, "Rename")
        for _ in range(len("Low road")):
            device.press("Backspace", frames=1)
        device.type("Sky crates")
        device.press("Return")
        device.wait_until(lambda: device.shown("Text", "That name is taken"), "the taken name's notice")
        self.assertTrue((data / "snapshots" / "Low road.snapshot").exists())
        self.assertFalse((data / "snapshots" / "Sky crates.snapshot").exists())
        press(device, "Rename")
        for _ in range(len("Low road")):
            device.press("Backspace", frames=1)
        device.type("High road")
        device.press("Return")
        device.wait_until(lambda: (data / "snapshots" / "High road.snapshot").exists(), "the renamed file")
        self.assertTrue((data / "snapshots" / "thumbnails" / "l_High road.jpg").exists(), "the picture moved along")
        self.assertFalse((data / "snapshots" / "Low road.snapshot").exists())
        device.wait_until(lambda: slot_text(device, "B") == "High road", "the door to follow the new name")
        self.back_to_list(device)
        device.wait_until(lambda: "High road" in entries(device), "the list under the new name")
        device.wait_until(lambda: len(pictures(device)) == 3, "the renamed level's picture")
        shot(device, "renamed")

        # Deleting it clears its door.
        self.select(device, "High road")
        press(device, "Delete")
        press(device, "Delete")  # the confirmation
        device.wait_until(lambda: entries(device) and "High road" not in entries(device), "the list without it")
        self.assertFalse((data / "snapshots" / "High road.snapshot").exists())
        self.assertEqual(slot_text(device, "B"), "Empty")
        self.assertEqual(door(device, 1)["name"], "")

        # Of the two files that share a name, deleting the challenge's leaves the party's, which stays on door A.
        self.select(device, "Sky crates", nth=self.nth_of_type(device, "Challenge"))
        press(device, "Delete")
        press(device, "Delete")
        device.wait_until(lambda: entries(device) == ["Sky crates"], "one of the two left")
        self.assertTrue((data / "snapshots" / "Sky crates.v.snapshot").exists())
        self.assertFalse((data / "snapshots" / "Sky crates.c.snapshot").exists())
        self.assertEqual(slot_text(device, "A"), "Sky crates")

        # Out of the book, up on the deck, both stand on door A: the vote plays the level with its crates.
        device.press("Escape")
        device.run(1.5)
        for rule, value in {"target": 50, "only": "Log", "double_box": "Off", "idle_time": 0}.items():
            device.send("match-rule", rule, value)
        self.assertFalse(on_terminal(device), "the book is closed")
        climb_out(device, "RACCOON")
        climb_to_deck(device, "RACCOON")
        climb_to_deck(device, "QUANDOR", pad=0)
        walk(device, "RACCOON", DOORS[0] - 0.3)
        walk(device, "QUANDOR", DOORS[0] + 0.3, pad=0)
        device.wait_for_scene("Farm", seconds=40)
        crates = lambda: [each for each in device.send("pieces")["pieces"] if each["name"] == "Crate"]
        device.wait_until(lambda: len(crates()) == 6, "the party's level with its six crates", seconds=30)

    def test_a_door_whose_level_can_no_longer_be_read_says_so(self):
        data = local_levels(self.folder() / "data", {"Sky crates.v": 2})
        device = self.device(data_dir=data)
        reach_the_hub(device)
        open_terminal(device)
        press(device, "This device")
        device.wait_until(lambda: entries(device) == ["Sky crates"], "this device's level")
        self.select(device, "Sky crates")
        press(device, "Empty")
        device.wait_until(lambda: door(device, 0)["name"] == "Sky crates", "the level on door A")
        device.quit()

        # Between two runs of the game the level's file breaks: the door, which the save still gives it, says so.
        (data / "snapshots" / "Sky crates.v.snapshot").write_text("<scene levelSceneName=")
        again = self.device(data_dir=data)
        reach_the_hub(again, first_time=False)
        again.wait_until(lambda: door(again, 0)["name"] == "Its level can't be loaded any more", "the door's word")
        shot(again, "unreadable-door")

    def test_a_long_name_on_a_door_stays_readable_and_an_empty_doors_notice_stands_clear_of_it(self):
        english, chinese = "The longest bridge over the misty falls, built twice", "雾中瀑布上最长的那座桥，搭了两次还是塌了的那一座"
        data = local_levels(self.folder() / "data", {f"{english}.v": 2, f"{chinese}.v": 2})
        device = self.device(data_dir=data)
        reach_the_hub(device)
        open_terminal(device)
        press(device, "This device")
        device.wait_until(lambda: len(entries(device)) == 2, "this device's levels")
        for slot, name in enumerate((english, chinese)):
            self.select(device, name)
            press(device, "Empty")  # the first empty door
            device.wait_until(lambda: door(device, slot)["name"] == name, f"the level on door {'AB'[slot]}")
            self.back_to_list(device)
        device.press("Escape")
        device.run(1.5)

        def label(slot):
            return next(each for each in device.find("Text") if each["path"].endswith(f"Custom Portal {slot}/Name/Text"))

        # Two lines at a size still read from afar, cut with a mark rather than run on into the next door.
        for slot, name in enumerate((english, chinese)):
            shown = label(slot)
            self.assertGreaterEqual(shown["font"], 19, name)
            self.assertTrue(shown["drawn_text"].endswith("…") and name.startswith(shown["drawn_text"][:-1]),
                            shown["drawn_text"])
        for size in ((960, 720), (1680, 720), (1280, 720)):
            device.send("resize", *size)
            device.run(0.3)
            shot(device, f"long-door-names-{size[0]}")

        # The empty door C beside them says that it holds nothing, whole, in a box of its own.
        climb_out(device, "RACCOON")
        climb_to_deck(device, "RACCOON")
        for language, notice in (("English", "No level here yet"), ("Chinese (Simplified)", None)):
            device.send("language", language)
            walk(device, "RACCOON", DOORS[3])
            walk(device, "RACCOON", DOORS[2])
            device.wait_until(lambda: door(device, 2)["name"] not in ("", None), "the empty door's notice")
            shown = label(2)
            shot(device, f"empty-door-notice-{language.split()[0].lower()}")
            if notice:
                self.assertEqual(shown["text"], notice)
            self.assertEqual(shown["drawn_text"], shown["text"])
            self.assertGreaterEqual(shown["font"], 19)
        device.send("language", "English")

    def test_without_a_service_getting_a_code_says_at_once_that_sharing_needs_one(self):
        data = local_levels(self.folder() / "data", {"Sky crates.v": 6})
        device = self.device(data_dir=data)
        reach_the_hub(device)
        open_terminal(device)
        press(device, "This device")
        device.wait_until(lambda: entries(device) == ["Sky crates"], "the level on this device")
        self.select(device, "Sky crates")
        device.click(on_terminal(device, "Text", "Get a code for friends")[0])
        said = []
        for _ in range(40):
            device.step(3)
            said += [each["text"] for each in device.shown("Text") if "upload" in each["text"] or "service" in each["text"]]
        self.assertIn("Sharing levels needs a content service, and none is set up on this device.", said)
        self.assertFalse([text for text in said if "upload" in text], "nothing pretends to upload")
        shot(device, "get-code-without-service")


if __name__ == "__main__":
    main()
