"""What players do about shared levels on the terminal, by input alone on two machines with accounts of their own and
the real service: Ann shares a level of her machine through the share dialog; Bob, on the other machine, likes it,
keeps it as a favourite and reports it; Ann deletes it."""

import json
import os
import re
import sqlite3

from harness import Scenario, main
from service import Service
from terminal import entries, entry, local_levels, on_terminal, open_terminal, press, slot_text
from test_content_service import Player
from test_hub import reach_the_hub
from test_online_match import big_snapshot

SHOTS = os.environ.get("TARNWICK_SHOTS")
FILTERS = ("Newest", "Most liked", "Most favourited", "My levels")
CODE = re.compile(r"^[CDFHJKMNPRTWX3479]{7}$")


def shot(device, name):
    if SHOTS:
        device.shot(f"{SHOTS}/feedback-{name}.png")


def part(device, ending, word="Text"):
    """The shown texts of the terminal whose path ends so."""
    return [each for each in on_terminal(device, word) if each["path"].endswith(ending)]


def text_of(device, ending):
    found = part(device, ending)
    return found[0]["text"] if found else None


def button(device, name, column="Online"):
    """A button of the level's pane by its name, when it shows."""
    found = part(device, f"Info/{column}/{name}/Face", "Face")
    return found[0] if found else None


def lit(device, name, column="Online"):
    """The pane's round buttons ring themselves while on: a like given, a favourite kept."""
    return bool(part(device, f"Info/{column}/{name}/Face/Chosen", "Chosen"))


def count(device, what):
    """The pane's count of likes or favourites."""
    shown = text_of(device, f"Info/Online/Details/{what}")
    return int(shown.split()[-1]) if shown else None


def notice(device, text):
    return [each for each in device.shown("Text", text)]


class Feedback(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)

    def settings(self, name, links=None):
        """The service's client settings, with the outside pages this machine knows."""
        settings = json.loads(self.service.settings_file.read_text())
        if links:
            settings["links"] = links
        path = self.folder() / f"{name}.json"
        path.write_text(json.dumps(settings))
        return path

    def machine(self, name, levels, links=None):
        data = local_levels(self.folder() / name, levels)
        device = self.device("--settings", self.settings(name, links), "--name", name.title(), data_dir=data)
        reach_the_hub(device)
        open_terminal(device)
        return device

    def share_in_the_dialog(self, ann, level):
        """Ann's own level, shared from the share dialog; answers its code."""
        press(ann, "This device")
        ann.wait_until(lambda: level in entries(ann), "the level on this device")
        ann.click(entry(ann, level))
        press(ann, "Share")
        ann.wait_until(lambda: text_of(ann, "Share Dialog/Code Area/Name") == level, "the share dialog")
        self.assertEqual(text_of(ann, "Share Dialog/Code Area/Code"), "", "a level of this device has no code yet")
        self.assertFalse(on_terminal(ann, "Text", "Copy the code to share"), "nothing to copy before there is a code")
        shot(ann, "share-before")
        press(ann, "Get a code")
        code = ann.wait_until(lambda: CODE.match(text_of(ann, "Share Dialog/Code Area/Code") or "") and
                              text_of(ann, "Share Dialog/Code Area/Code"), "the code in the dialog", seconds=40)
        # The new code is there to pass on at once, without choosing the level again.
        ann.wait_until(lambda: on_terminal(ann, "Text", "Copy the code to share"), "the way to pass the code on")
        self.assertTrue(on_terminal(ann, "Text", "Copy code"), "the code button copies now")
        shot(ann, "share-after")
        return code

    def test_the_share_dialog_uploads_shows_the_code_and_posts_only_where_a_page_is_set(self):
        links = {"levelShareThread": "https://forum.example/shared-levels", "postPage": "https://post.example/new"}
        ann = self.machine("ann", {"Sky crates.v": 6}, links)
        code = self.share_in_the_dialog(ann, "Sky crates")
        stored = Player(self.service, "probe01", "probe-token").call("GET", f"/items/{code}")
        self.assertEqual((stored[0], stored[1]["name"]), (200, "Sky crates"), "the service has the level")

        press(ann, "Copy the code to share")
        ann.wait_until(lambda: notice(ann, "Code copied to the clipboard"), "the copy's notice")
        self.assertEqual(ann.send("desktop")["clipboard"], code)

        # The forum post is copied and its thread opens; the post page opens with the text.
        press(ann, "Forum")
        ann.run(2.5)
        desktop = ann.send("desktop")
        self.assertIn(code, desktop["clipboard"])
        self.assertIn("Sky crates", desktop["clipboard"])
        self.assertEqual(desktop["links"], ["https://forum.example/shared-levels"])
        press(ann, "Post")
        ann.run(0.5)
        opened = ann.send("desktop")["links"]
        self.assertEqual(len(opened), 2, opened)
        self.assertTrue(opened[1].startswith("https://post.example/new") and code in opened[1], opened)
        shot(ann, "share-posted")

        # Without their pages the two post buttons stay away, on a level shared before as on a new one.
        bob = self.machine("bob", {"Hill run.v": 3})
        self.share_in_the_dialog(bob, "Hill run")
        for post in ("Forum", "Post"):
            self.assertFalse(on_terminal(bob, "Text", post), post)
        shot(bob, "share-no-links")

    def two_shared_levels(self):
        """Ann's machine shares two levels through its dialog; Bob's machine has a level of its own. Answers both
        machines and the two codes."""
        ann = self.machine("ann", {"Sky crates.v": 6, "Tall tower.v": 4})
        sky = self.share_in_the_dialog(ann, "Sky crates")
        press(ann, "x")
        tower = self.share_in_the_dialog(ann, "Tall tower")
        press(ann, "x")
        bob = self.machine("bob", {"Hill run.v": 3})
        return ann, bob, sky, tower

    def listing(self, device, filter_name):
        """The shared levels in the order of a main filter."""
        if part(device, "Info/Back To List", "Face"):
            device.click(part(device, "Info/Back To List", "Face")[0])
            device.run(0.5)
        press(device, "Shared levels")
        # The filter's box reads the filter chosen last; a press opens its list.
        shown = [each for each in on_terminal(device) if "Main Filter" in each["path"] and each["text"] in FILTERS]
        device.click(shown[0])
        device.run(0.5)
        press(device, filter_name)
        device.run(1)
        device.wait_until(lambda: len(entries(device)) == 2, f"the list of {filter_name}")
        return entries(device)

    def select(self, device, level, filter_name="Newest"):
        self.listing(device, filter_name)
        device.click(entry(device, level))
        device.wait_until(lambda: text_of(device, "Info/Online/Name") == level, f"{level}'s pane")

    def test_likes_and_favourites_count_light_and_order_the_lists(self):
        ann, bob, sky, tower = self.two_shared_levels()
        self.select(bob, "Sky crates")
        self.assertEqual((count(bob, "Likes"), count(bob, "Favourites")), (0, 0))
        self.assertFalse(lit(bob, "Like") or lit(bob, "Unlike") or lit(bob, "Favourite"))
        self.assertTrue(button(bob, "Report"), "another player's level can be reported")
        self.assertFalse(on_terminal(bob, "Text", "Delete"), "and not deleted")

        # A like raises the count and lights its button; the other vote takes it back.
        bob.click(button(bob, "Like"))
        bob.wait_until(lambda: count(bob, "Likes") == 1, "the like to count")
        self.assertTrue(lit(bob, "Like") and not lit(bob, "Unlike"))
        shot(bob, "liked")
        bob.click(button(bob, "Unlike"))
        bob.wait_until(lambda: count(bob, "Likes") == 0, "the like to be taken back")
        self.assertTrue(lit(bob, "Unlike") and not lit(bob, "Like"))
        shot(bob, "unliked")

        # Trending follows the likes: the tower first while only it is liked, the crates once the like moves.
        self.select(bob, "Tall tower")
        bob.click(button(bob, "Like"))
        bob.wait_until(lambda: count(bob, "Likes") == 1, "the tower's like")
        self.assertEqual(self.listing(bob, "Most liked"), ["Tall tower", "Sky crates"])
        bob.click(entry(bob, "Tall tower"))
        bob.wait_until(lambda: lit(bob, "Like"), "the tower's pane, liked")
        bob.click(button(bob, "Unlike"))
        bob.wait_until(lambda: count(bob, "Likes") == 0, "the tower's like taken back")
        self.select(bob, "Sky crates", "Most liked")
        bob.click(button(bob, "Like"))
        bob.wait_until(lambda: count(bob, "Likes") == 1, "the crates' like")
        self.assertEqual(self.listing(bob, "Most liked"), ["Sky crates", "Tall tower"])

        # The star subscribes: the count rises, the star fills, and featured follows the favourites.
        self.select(bob, "Tall tower", "Most favourited")
        bob.click(button(bob, "Favourite"))
        bob.wait_until(lambda: count(bob, "Favourites") == 1 and lit(bob, "Favourite"), "the favourite")
        shot(bob, "favourite")
        self.assertEqual(self.listing(bob, "Most favourited"), ["Tall tower", "Sky crates"])

        # A level of this device is a favourite of this device; Favourites lists it first, then the shared one.
        press(bob, "This device")
        bob.wait_until(lambda: entries(bob) == ["Hill run"], "Bob's own level")
        bob.click(entry(bob, "Hill run"))
        bob.wait_until(lambda: button(bob, "Favourite", "Local"), "the local pane's star")
        bob.click(button(bob, "Favourite", "Local"))
        bob.wait_until(lambda: lit(bob, "Favourite", "Local"), "the local favourite")
        bob.click(part(bob, "Info/Back To List", "Face")[0])
        press(bob, "Favourites")
        bob.wait_until(lambda: entries(bob) == ["Hill run", "Tall tower"], "the favourites of both kinds")
        shot(bob, "favourites")

        # The other machine sees the counts that Bob left.
        self.select(ann, "Sky crates")
        ann.wait_until(lambda: count(ann, "Likes") == 1 and count(ann, "Favourites") == 0, "Ann's view of the crates")
        self.assertFalse(lit(ann, "Like"), "Bob's like is not Ann's")
        self.assertFalse(button(ann, "Report"), "an own level is not reported")
        self.assertTrue(on_terminal(ann, "Text", "Delete"))


if __name__ == "__main__":
    main()
