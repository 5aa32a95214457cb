"""A level shared from the terminal of one machine, found by its code on another, put on a door of a room that the
second machine owns and played there; both machines have the same client settings and their own accounts."""

import os
import re

from clients import Boards, Player, big_snapshot
from harness import Scenario, main
from local_hub import reach_the_hub
from online import Table
from service import Service
from terminal import (DESK, DOORS, SHAFT, climb_out, climb_to_deck, door, entries, entry, local_levels, on_terminal,
                      open_terminal, press, slot_text, walk)
from treehouse import animal

SHOTS = os.environ.get("TARNWICK_SHOTS")
CODE = re.compile(r"^[CDFHJKMNPRTWX3479]{7}$")


def shot(device, name):
    if SHOTS:
        device.shot(f"{SHOTS}/sharing-{name}.png")


def pane_code(device):
    found = [each["text"] for each in on_terminal(device) if each["path"].endswith("Info/Local/Code")]
    return found[0] if found else ""


class SharingScenario(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)

    def share_from_the_terminal(self):
        """Ann's machine, alone in its tree house, shares a level of its own; answers the code."""
        data = local_levels(self.folder() / "ann", {"Sky crates.v": 6})
        ann = self.device("--settings", self.service.settings_file, "--name", "Ann", data_dir=data)
        reach_the_hub(ann)
        open_terminal(ann)
        press(ann, "This device")
        ann.wait_until(lambda: entries(ann) == ["Sky crates"], "the level on this device")
        ann.click(entry(ann, "Sky crates"))
        press(ann, "Get a code for friends")
        ann.wait_until(lambda: pane_code(ann) in ("Uploading the level...", "") or CODE.match(pane_code(ann)), "the upload")
        shot(ann, "uploading")
        code = ann.wait_until(lambda: CODE.match(pane_code(ann)) and pane_code(ann), "the level's code", seconds=30)
        self.assertEqual(ann.send("desktop")["clipboard"], code, "the code is on the clipboard")
        # Over the terminal its notices stand on the frame's foot, clear of the tabs and the panel's words and keys.
        notice = ann.wait_until(lambda: [each for each in ann.shown("Text", "Code copied to the clipboard")
                                         if "/RightCorner/" in each["path"]], "the notice of the copied code")[0]
        x, y = notice["screen"]
        self.assertTrue(320 < x < 960 and 630 < y < 690, f"the notice stands at {x}, {y}")
        self.assertFalse(on_terminal(ann, "Text", "Get a code for friends"), "a shared level offers its code instead")
        shot(ann, "shared")

        # The shared lists find it: the newest, a search on part of its name, and the player's own.
        ann.click(on_terminal(ann, "Back To List")[0])
        press(ann, "Shared levels")
        ann.wait_until(lambda: entries(ann) == ["Sky crates"], "the newest levels")
        shot(ann, "newest")
        press(ann, "Search names")
        ann.type("crat")
        ann.press("Return")
        ann.wait_until(lambda: entries(ann) == ["Sky crates"], "the search's answer")
        press(ann, "Newest")
        press(ann, "My levels")
        ann.wait_until(lambda: entries(ann) == ["Sky crates"], "the player's own levels")
        return code

    def test_a_code_from_another_machine_plays_in_a_room_that_its_owner_fills(self):
        code = self.share_from_the_terminal()
        table = Table(self, self.service)
        bob = table.player("Bob")
        bob.create_room()
        cy = table.player("Cy")
        cy.open_rooms()
        cy.join_from_list("Bob")
        cy.wait_in_hub()
        bob.choose("RACCOON")
        cy.choose("SHEEP")
        run = lambda frames: table.run(frames / 60)

        def to_the_desk(player, animal):
            player.walk(animal, SHAFT)
            player.wait_until(lambda: player.animal(animal)["world"][1] < -2, "the fall into the cellar")
            table.run(1)
            player.walk(animal, DESK)
            table.run(1)
            player.device.press("Space")
            table.run(1.5)

        # A guest's terminal is locked.
        to_the_desk(cy, "SHEEP")
        cy.wait_until(lambda: on_terminal(cy.device), "the guest's terminal")
        self.assertEqual([each["text"] for each in on_terminal(cy.device) if each["text"]],
                         ["Only the room's owner works the computer."])
        shot(cy.device, "locked")
        cy.device.press("Escape")
        table.run(1.5)

        # The owner types a wrong code, and then the right one.
        to_the_desk(bob, "RACCOON")
        device = bob.device
        press(device, "Codes")
        press(device, "Type a level's code")
        bob.type_by_keys("CCCCCCC")
        device.press("Return")
        bob.wait_until(lambda: on_terminal(device, "Text", "No level has that code"), "the wrong code's answer")
        self.assertTrue([each for each in on_terminal(device) if each["path"].endswith("Tick/Text") and "✗" in each["text"]])
        shot(device, "wrong-code")
        device.send("clipboard", code)
        press(device, "Paste")
        bob.wait_until(lambda: entries(device) == ["Sky crates"], "the level of the code on the Recent page", seconds=30)
        bob.wait_until(lambda: [each for each in on_terminal(device, "Thumbnail") if each["path"].endswith("Card/Thumbnail")],
                       "its cover")
        shot(device, "recent")

        # Slot B puts it on the second door, which the guest sees too, with its picture and its author.
        device.click(entry(device, "Sky crates"))
        table.run(0.5)
        device.click(next(each for each in on_terminal(device) if each["path"].endswith("Slot B/Card/Name")))
        bob.wait_until(lambda: slot_text(device, "B") == "Sky crates", "slot B to hold the level")
        self.assertEqual(slot_text(device, "A"), "Empty")
        shot(device, "slot")
        slot = 1
        for player in (bob, cy):
            player.wait_until(lambda: door(player.device, slot)["name"] == "Sky crates", "the door on every machine")
            self.assertEqual(door(player.device, slot)["author"], "by Ann")
            self.assertEqual(door(player.device, slot)["code"], "")
            player.wait_until(lambda: door(player.device, slot)["picture"], "the door's picture")
        shot(cy.device, "door")

        # A guest who comes after the door was filled sees it as the others do, cover and all.
        dee = table.player("Dee")
        dee.open_rooms()
        dee.join_from_list("Bob")
        dee.wait_in_hub()
        dee.wait_until(lambda: door(dee.device, slot)["name"] == "Sky crates", "the door on the late guest's machine")
        self.assertEqual(door(dee.device, slot)["author"], "by Ann")
        dee.wait_until(lambda: door(dee.device, slot)["picture"], "the door's picture on the late guest's machine")
        if SHOTS:
            table.run(2)  # past the veil of the room's arrival
        shot(dee.device, "door-late")
        # Seated and idle, the guest would hold up the vote below.
        dee.device.quit()
        table.run(2)

        # Both climb up to the door: the vote plays the level, with its crates, on every machine.
        device.press("Escape")
        table.run(1.5)
        for player, animal in ((bob, "RACCOON"), (cy, "SHEEP")):
            climb_out(player.device, animal, walker=lambda x: player.walk(animal, x), run=run)
            climb_to_deck(player.device, animal, walker=lambda x: player.walk(animal, x), run=run)
        bob.walk("RACCOON", DOORS[slot] - 0.3)
        cy.walk("SHEEP", DOORS[slot] + 0.3)
        for player in (bob, cy):
            player.wait_until(lambda: player.device.scene == "Farm", "the level", 60)
        for player in (bob, cy):
            crates = lambda: [each for each in player.device.send("pieces")["pieces"] if each["name"] == "Crate"]
            player.wait_until(lambda: len(crates()) == 6, "the shared level's crates", 60)


    def test_the_shared_lists_step_through_their_pages_and_play_now_sets_the_player_at_the_door(self):
        dee = Player(self.service, "dee01", "dee-token", name="Dee")
        codes = [dee.share(f"Bridge {number:02}", level=big_snapshot(2).encode(), properties={"GameMode": "0"})
                 for number in range(14)]
        # Two of them have best runs on their boards.
        boards = Boards(self.service, "dee01", "dee-token", "Dee")
        self.assertEqual(boards.post("Time", codes[5], 12340)[0], 200)
        self.assertEqual(boards.post("Time", codes[4], 45600)[0], 200)
        device = self.device("--settings", self.service.settings_file, "--name", "Eve")
        reach_the_hub(device)
        open_terminal(device)
        device.wait_until(lambda: len(entries(device)) == 6, "the first page of the newest")
        self.assertEqual(entries(device), [f"Bridge {number:02}" for number in range(13, 7, -1)])

        def indicator():
            return next((each["text"] for each in on_terminal(device) if each["path"].endswith("Page/Text")), "")

        def arrow(name):
            return [each for each in on_terminal(device, "Face") if each["path"].endswith(f"Content/{name}/Face")]

        self.assertEqual(indicator(), "1/3")
        self.assertFalse(arrow("Prev"), "no way back from the first page")
        shot(device, "page-1")

        # A cursor that rests on a level shows its tip: its name, its maker (as the maker's account signed in, the
        # name that the boards give its runs too), its type and its counts.
        device.hover(entry(device, "Bridge 12"), frames=20)
        tip = lambda: {each["text"] for each in on_terminal(device) if "/Tips/" in each["path"] and each["text"]}
        device.wait_until(lambda: {"Bridge 12", "Dee", "Party", "Likes", "Favourites", "0"} <= tip(), "the tip")
        shot(device, "tip")
        device.hover((640, 700), frames=10)
        device.wait_until(lambda: not tip(), "the tip to go")
        for page, first in ((2, "Bridge 07"), (3, "Bridge 01")):
            device.click(arrow("Next")[0])
            device.wait_until(lambda: indicator() == f"{page}/3" and entries(device)[:1] == [first], f"page {page}")
        self.assertEqual(entries(device), ["Bridge 01", "Bridge 00"])
        self.assertFalse(arrow("Next"), "no way on from the last page")
        device.click(arrow("Prev")[0])
        device.wait_until(lambda: indicator() == "2/3", "the page before")

        # Play now fetches the level into door A, closes the book and sets the animal down at the door.
        device.click(entry(device, "Bridge 05"))
        device.wait_until(lambda: on_terminal(device, "Text", "Play now"), "the level's pane")
        self.assertEqual(indicator(), "9/14", "with a level shown the arrows step through levels")

        def fastest():
            rows = [each for each in on_terminal(device) if "Boards/Times" in each["path"] and each["text"]]
            return [each["text"] for each in sorted(rows, key=lambda each: (each["screen"][1], each["screen"][0]))]

        device.wait_until(lambda: "00:12.34" in fastest() and "Dee" in fastest(), "the level's own best run")
        shot(device, "boards")
        device.click(arrow("Next")[0])
        device.wait_until(lambda: indicator() == "10/14" and "00:45.60" in fastest(), "the next level's board")
        self.assertNotIn("00:12.34", fastest())
        device.click(arrow("Prev")[0])
        device.wait_until(lambda: indicator() == "9/14" and "00:12.34" in fastest(), "back to the level")
        press(device, "Play now")
        device.wait_until(lambda: not on_terminal(device), "the book to close", seconds=20)
        self.assertEqual(door(device, 0)["name"], "Bridge 05")
        x, y = animal(device, "RACCOON")["world"]
        self.assertAlmostEqual(x, DOORS[0], delta=0.6)
        self.assertGreater(y, 4.4, "up on the deck by the door")

    def test_a_level_that_cannot_be_fetched_leaves_its_slot_empty_and_nothing_loading(self):
        dee = Player(self.service, "dee01", "dee-token", name="Dee")
        dee.share("Lost bridge", level=big_snapshot(2).encode())
        device = self.device("--settings", self.service.settings_file, "--name", "Eve")
        reach_the_hub(device)
        open_terminal(device)
        device.wait_until(lambda: entries(device) == ["Lost bridge"], "the shared level")
        device.click(entry(device, "Lost bridge"))
        device.wait_until(lambda: on_terminal(device, "Text", "Play now"), "the level's pane")
        # Its code stands as large as that of a level just shared from this device, clear of the lines beside it.
        code = next(each for each in on_terminal(device) if each["path"].endswith("Info/Online/Details/Code"))
        self.assertTrue(CODE.match(code["text"]), code["text"])
        self.assertGreaterEqual(code["font"], 32)
        shot(device, "browsed-pane")
        for width in (960, 1680, 1280):
            device.send("resize", width, 720)
            device.run(0.3)
            shot(device, f"browsed-pane-{width}")
        device.send("language", "Chinese (Simplified)")
        device.run(0.5)
        shot(device, "browsed-pane-chinese")
        device.send("language", "English")
        device.run(0.5)
        self.service.close()
        device.click(next(each for each in on_terminal(device) if each["path"].endswith("Slot A/Card/Name")))
        device.wait_until(lambda: device.shown("Text", "The level could not be fetched"), "the failure's notice", seconds=60)
        device.run(0.5)
        self.assertEqual(slot_text(device, "A"), "Empty")
        self.assertEqual(door(device, 0)["name"], "")
        spinners = [each for each in device.find("Spinner") if each["path"].endswith("Content/Spinner") and each["active"]]
        self.assertFalse(spinners, "nothing is left loading")
        self.assertTrue(on_terminal(device, "Text", "Play now"), "the book stays open on the level")

    def test_a_shared_level_on_a_door_comes_back_after_a_restart_and_waits_for_a_service_that_is_down(self):
        # The author is the name that the maker's account signed in with.
        dee = Player(self.service, "dee01", "dee-token", name="Dee01")
        dee.share("Kept bridge", level=big_snapshot(2).encode())
        data = self.folder() / "eve"

        def eve(first_time):
            device = self.device("--settings", self.service.settings_file, "--name", "Eve", data_dir=data)
            reach_the_hub(device, first_time=first_time)
            return device

        device = eve(True)
        open_terminal(device)
        device.wait_until(lambda: entries(device) == ["Kept bridge"], "the shared level")
        device.click(entry(device, "Kept bridge"))
        device.wait_until(lambda: on_terminal(device, "Text", "Play now"), "the level's pane")
        device.click(next(each for each in on_terminal(device) if each["path"].endswith("Slot A/Card/Name")))
        device.wait_until(lambda: door(device, 0)["name"] == "Kept bridge", "the level on door A", seconds=30)
        device.quit()

        device = eve(False)
        device.wait_until(lambda: door(device, 0)["name"] == "Kept bridge", "door A after a restart", seconds=30)
        device.wait_until(lambda: door(device, 0)["author"] == "by Dee01", "the maker on the door")
        self.assertEqual(door(device, 0)["code"], "")
        device.wait_until(lambda: door(device, 0)["picture"], "the door's picture")
        device.quit()

        # With the service down the door says so, and fills once the service is back.
        self.service.stop()
        device = eve(False)
        device.wait_until(lambda: "Can't reach" in door(device, 0)["name"], "the door's notice", seconds=30)
        shot(device, "door-unreachable")
        self.service.start_again()
        device.wait_until(lambda: door(device, 0)["name"] == "Kept bridge", "door A once the service is back",
                          seconds=60)
        spinners = [each for each in device.find("Spinner") if "Custom Portal 0" in each["path"] and each["active"]]
        self.assertFalse(spinners, "the door has stopped loading")

    def test_a_makers_name_as_long_as_a_nickname_may_be_reads_whole_on_the_door_and_the_terminal(self):
        longest = "Maximilianwoodward22"  # the game's nicknames have at most 20 characters
        self.assertEqual(len(longest), 20)
        Player(self.service, "dee01", "dee-token", name=longest).share("Long bridge", level=big_snapshot(2).encode())
        device = self.device("--settings", self.service.settings_file, "--name", "Eve")
        reach_the_hub(device)
        open_terminal(device)
        device.wait_until(lambda: entries(device) == ["Long bridge"], "the shared level")
        device.click(entry(device, "Long bridge"))
        device.wait_until(lambda: on_terminal(device, "Text", "Play now"), "the level's pane")
        shot(device, "long-name-pane")
        device.click(next(each for each in on_terminal(device) if each["path"].endswith("Slot A/Card/Name")))
        device.wait_until(lambda: door(device, 0)["author"] == "by " + longest, "the maker on the door", seconds=30)
        names = [each for each in device.find("Text") if longest in each["text"] and each["shown"]]
        self.assertTrue(names)
        for each in names:
            self.assertEqual(each["drawn_text"], each["text"], each["path"])
            self.assertFalse(each.get("runs_over"), each["path"])
        # The door as a player sees it: the terminal put away, and the animal on the deck before it.
        device.press("Escape")
        device.run(1.5)
        climb_out(device, "RACCOON")
        climb_to_deck(device, "RACCOON")
        walk(device, DOORS[0], "RACCOON")
        device.run(2)
        shot(device, "long-name-door")
        plate = next(each["box"] for each in device.find("door_plaque") if "Custom Portal 0/" in each["path"])
        tag = [each for each in device.shown("Text") if longest in each["text"] and "Custom Portal 0/" in each["path"]]
        self.assertTrue(tag, "the maker's name on the door")
        for each in tag:
            # Whole, in letters that can be read at 1280 x 720, and inside its plate clear of the rim.
            self.assertEqual(each["drawn_text"], each["text"], each["path"])
            self.assertGreaterEqual(each["screen_font"], 10, each["path"])
            self.assertGreaterEqual(each["box"][0] - plate[0], 4, f"the name reaches the plate's rim: {each['box']}")
            self.assertGreaterEqual(plate[2] - each["box"][2], 4, f"the name reaches the plate's rim: {each['box']}")

    def test_the_pane_shows_the_boards_counts_of_a_level_by_every_road_to_it(self):
        """Another's level in the shared list, the same level reached by its code, and one's own under My levels."""
        code = Player(self.service, "dee01", "dee-token").share("Counted bridge", level=big_snapshot(2).encode())
        counter = Boards(self.service, "dee01", "dee-token", "Dee01")
        for fields in (["success", "attempt"], ["attempt"], ["attempt"], ["share"]):
            self.assertEqual(counter.count(code, fields)[0], 200)
        counts = {"Tries: 3", "Finished by 34%", "Played 3 times", "Shares: 1"}

        def pane_counts(device):
            return counts & {each["text"] for each in on_terminal(device)}

        device = self.device("--settings", self.service.settings_file, "--name", "Eve")
        reach_the_hub(device)
        open_terminal(device)
        device.wait_until(lambda: entries(device) == ["Counted bridge"], "the shared level")
        device.click(entry(device, "Counted bridge"))
        device.wait_until(lambda: pane_counts(device) == counts, "the counts of another's level")
        shot(device, "counts-shared")
        device.click(on_terminal(device, "Back To List")[0])
        press(device, "Codes")
        press(device, "Type a level's code")
        device.type(code)
        device.press("Return")
        device.wait_until(lambda: entries(device) == ["Counted bridge"], "the level of the code", seconds=30)
        device.click(entry(device, "Counted bridge"))
        device.wait_until(lambda: pane_counts(device) == counts, "the counts of a level reached by its code")
        device.quit()

        data = self.folder() / "dee"
        data.mkdir(parents=True, exist_ok=True)
        (data / "account").write_text("dee01\ndee-token\n")
        owner = self.device("--settings", self.service.settings_file, "--name", "Dee", data_dir=data)
        reach_the_hub(owner)
        open_terminal(owner)
        owner.wait_until(lambda: entries(owner) == ["Counted bridge"], "the shared levels")
        press(owner, "Newest")
        press(owner, "My levels")
        owner.wait_until(lambda: entries(owner) == ["Counted bridge"], "the player's own level")
        owner.click(entry(owner, "Counted bridge"))
        owner.wait_until(lambda: pane_counts(owner) == counts, "the counts of one's own level")
        shot(owner, "counts-own")

    def test_a_code_pasted_in_either_case_is_one_recent_code_as_the_service_names_it(self):
        dee = Player(self.service, "dee01", "dee-token", name="Dee01")
        code = dee.share("Twice bridge", level=big_snapshot(2).encode())
        device = self.device("--settings", self.service.settings_file, "--name", "Eve")
        reach_the_hub(device)
        open_terminal(device)
        press(device, "Codes")
        for typed in (code.lower(), code):
            device.send("clipboard", typed)
            press(device, "Paste")
            device.wait_until(lambda: entries(device) == ["Twice bridge"], f"the level of {typed}", seconds=30)
            press(device, "Codes")
        self.assertEqual(device.send("share-save")["recent"], [[code, "Twice bridge"]])


if __name__ == "__main__":
    main()
