"""What players do about shared levels on the terminal, by input alone on two machines with accounts of their own and
the real service: Ann shares a level of her machine through the share dialog; Bob, on the other machine, likes it,
keeps it as a favourite and reports it; Ann deletes it."""

import json
import os
import re
import urllib.parse

from clients import Boards, Player, big_snapshot, fetch
from harness import Scenario, main
from local_hub import reach_the_hub
from service import Service
from terminal import button, entry, local_levels, on_terminal, open_terminal, part, press, slot_text

SHOTS = os.environ.get("TARNWICK_SHOTS")
FILTERS = ("Newest", "Most liked", "Most favourited", "My levels")
CODE = re.compile(r"^[CDFHJKMNPRTWX3479]{7}$")


def shot(device, name):
    if SHOTS:
        device.shot(f"{SHOTS}/feedback-{name}.png")


def text_of(device, ending):
    found = part(device, ending)
    return found[0]["text"] if found else None


def lit(device, name, column="Online"):
    """The pane's round buttons ring themselves while on: a like given, a favourite kept."""
    return bool(part(device, f"Info/{column}/{name}/Face/Chosen", "Chosen"))


def count(device, what):
    """The pane's count of likes or favourites."""
    shown = text_of(device, f"Info/Online/Details/{what}")
    return int(shown.split()[-1]) if shown else None


def entries(device):
    """The names of the levels that the page lists, in reading order; an entry that has just come in still wobbles."""
    names = [each for each in on_terminal(device) if each["path"].endswith("/Entry/Card/Name") and each["text"]]
    return [each["text"] for each in sorted(names, key=lambda each: (round(each["screen"][1] / 60), each["screen"][0]))]


def settled(device):
    """Once the terminal's spinner has stopped: nothing is asked of the service any more."""
    device.run(0.3)
    device.wait_until(lambda: not [each for each in device.find("Spinner")
                                   if each["path"].endswith("Content/Spinner") and each["active"]], "the terminal to settle")


def back_to_list(device):
    """The pane's back button, when the pane shows."""
    found = part(device, "Info/Back To List/Face", "Face")
    if found:
        device.click(found[0])
        device.run(0.5)


def notice(device, text):
    return [each for each in device.shown("Text", text)]


ONLY_HERE = "This level is only on this device. Share it to get a code that friends can type in."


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
        back_to_list(ann)
        press(ann, "This device")
        ann.wait_until(lambda: level in entries(ann), "the level on this device")
        ann.click(entry(ann, level))
        press(ann, "More ways to share")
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
        # Both posts link to the level's picture, at an address of its own that anybody may open.
        self.assertTrue(stored[1]["cover"], "the level went up with its picture")
        cover = f"{self.service.settings['content']['address']}/items/{code}/cover"
        self.assertEqual(fetch(cover), fetch(stored[1]["cover"]))

        boards = Boards(self.service, "probe01", "probe-token", "Probe")
        press(ann, "Copy the code to share")
        ann.wait_until(lambda: notice(ann, "Code copied to the clipboard"), "the copy's notice")
        self.assertEqual(ann.send("desktop")["clipboard"], code)
        ann.wait_until(lambda: boards.count(code)[1]["Data"]["share"] == 1, "the share to count")

        # The forum post is copied and its thread opens; the post page opens with the text.
        press(ann, "Forum")
        ann.wait_until(lambda: ann.send("desktop")["links"], "the forum's thread")
        desktop = ann.send("desktop")
        self.assertIn(code, desktop["clipboard"])
        self.assertIn("Sky crates", desktop["clipboard"])
        self.assertTrue(desktop["clipboard"].endswith("\n\n" + cover), desktop["clipboard"])
        self.assertEqual(desktop["links"], ["https://forum.example/shared-levels"])
        press(ann, "Post")
        ann.wait_until(lambda: len(ann.send("desktop")["links"]) == 2, "the post page")
        opened = ann.send("desktop")["links"]
        self.assertTrue(opened[1].startswith("https://post.example/new") and code in opened[1], opened)
        self.assertTrue(urllib.parse.unquote(opened[1]).endswith(" " + cover), opened)
        shot(ann, "share-posted")

        # Without their pages the two post buttons stay away, on a level shared before as on a new one.
        bob = self.machine("bob", {"Hill run.v": 3})
        self.share_in_the_dialog(bob, "Hill run")
        for post in ("Forum", "Post"):
            self.assertFalse(on_terminal(bob, "Text", post), post)
        shot(bob, "share-no-links")

        # Opened again on the level that this device keeps, the dialog shows its code, and does not call the level
        # one that is only on this device.
        press(bob, "x")
        bob.run(1.5)
        back_to_list(bob)
        press(bob, "This device")
        bob.wait_until(lambda: "Hill run" in entries(bob), "the level on this device")
        bob.click(entry(bob, "Hill run"))
        press(bob, "More ways to share")
        bob.wait_until(lambda: CODE.match(text_of(bob, "Share Dialog/Code Area/Code") or ""), "the code again")
        self.assertFalse(on_terminal(bob, "Text", ONLY_HERE), "no code stands beside 'only on this device'")
        shot(bob, "share-again")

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

    def listing(self, device, filter_name, expected=2):
        """The shared levels in the order of a main filter, asked for afresh."""
        back_to_list(device)
        press(device, "Shared levels")
        for chosen in dict.fromkeys(("Newest" if filter_name != "Newest" else "My levels", filter_name)):
            # The filter's box reads the filter chosen last; a press opens its list.
            shown = [each for each in on_terminal(device) if "Main Filter" in each["path"] and each["text"] in FILTERS]
            device.click(shown[0])
            device.run(0.5)
            press(device, chosen)
            settled(device)
        device.wait_until(lambda: len(entries(device)) == expected, f"the list of {filter_name}")
        shot(device, "list-" + filter_name.replace(" ", "-"))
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
        bob.wait_until(lambda: count(bob, "Likes") == 1 and lit(bob, "Like") and not lit(bob, "Unlike"),
                       "the like to count and light")
        shot(bob, "liked")
        bob.click(button(bob, "Unlike"))
        bob.wait_until(lambda: count(bob, "Likes") == 0 and lit(bob, "Unlike") and not lit(bob, "Like"),
                       "the like to be taken back")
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
        back_to_list(bob)
        press(bob, "Favourites")
        bob.wait_until(lambda: entries(bob) == ["Hill run", "Tall tower"], "the favourites of both kinds")
        settled(bob)
        self.assertFalse(on_terminal(bob, "Text", "!!!"), "the local favourite is found under its file's name")
        shot(bob, "favourites")

        # The other machine sees the counts that Bob left.
        self.select(ann, "Sky crates")
        ann.wait_until(lambda: count(ann, "Likes") == 1 and count(ann, "Favourites") == 0, "Ann's view of the crates")
        self.assertFalse(lit(ann, "Like"), "Bob's like is not Ann's")
        self.assertFalse(button(ann, "Report"), "an own level is not reported")
        self.assertTrue(on_terminal(ann, "Text", "Delete"))

        # Neither machine's log holds its account's token.
        for device in (ann, bob):
            token = (device.data_dir / "account").read_text().split()[1]
            self.assertNotIn(token, device.log())


    def reports(self):
        """What the service keeps of level reports: reporter and reason."""
        return self.service.store_rows("SELECT item_id, reason FROM item_reports ORDER BY user_id")

    def ticked(self, device):
        """The reasons of the report dialog that show their tick."""
        return [each["path"].split("Report Area/Reason ")[1][0] for each in on_terminal(device, "Icon")
                if "Report Dialog/Report Area/Reason " in each["path"]]

    def report(self, device, reason, comment=None):
        """Opens the report of the level on the pane, chooses a reason, perhaps types a comment, and sends it."""
        device.click(button(device, "Report"))
        device.wait_until(lambda: self.ticked(device) == ["0"], "the report dialog at its first reason")
        # In the middle of the terminal, whose lists it hides.
        card = next(each["box"] for each in on_terminal(device, "Back") if each["path"].endswith("Report Dialog/Back"))
        self.assertLess(abs((card[0] + card[2]) / 2 - 640), 12, f"the report dialog stands aside: {card}")
        typed = [each["text"] for each in part(device, "", "Text") if "Report Area/Comment/" in each["path"] and each["text"]]
        self.assertEqual(typed, ["Say what is wrong (for something else)"], "each report starts with no comment")
        press(device, reason)
        if comment is not None:
            device.click(part(device, "Report Area/Comment/Well", "Well")[0])
            device.run(0.3)
            device.type(comment)
            device.press("Return")
            device.run(0.3)
            self.assertEqual(self.ticked(device), ["6"], "a comment goes with the last reason")
        shot(device, "report-" + reason.split()[0].lower())
        press(device, "Report")

    def test_a_report_is_confirmed_once_kept_and_an_owner_deletes_a_level_everywhere(self):
        ann, bob, sky, tower = self.two_shared_levels()
        self.select(bob, "Sky crates")
        sent = lambda: on_terminal(bob, "Text", "Report sent. Thank you!")
        self.assertFalse(sent(), "a level not reported is told reported")
        self.report(bob, "It cannot be finished")
        bob.wait_until(lambda: notice(bob, "Report submitted"), "the report's confirmation")
        bob.wait_until(sent, "the pane's word that the report went")
        shot(bob, "report-submitted")
        self.assertEqual(self.reports(), [(sky, "有故障的关卡")])
        # The report is done with: its dialog, and its Report key, give way to the level's pane.
        self.assertFalse([each for each in on_terminal(bob, "Text") if "/Report Dialog/" in each["path"]])
        bob.wait_until(lambda: text_of(bob, "Info/Online/Name") == "Sky crates", "back on the pane")
        bob.run(2.5)

        # A second report of the same player replaces the first, with the comment for a reason of the player's own.
        self.report(bob, "Something else", "the goal is walled in")
        bob.wait_until(lambda: notice(bob, "Report submitted"), "the second report's confirmation")
        self.assertEqual(self.reports(), [(sky, "其他:the goal is walled in")], "a comment goes with the last reason")
        bob.run(2.5)

        # With the service away nothing changes and nothing is confirmed.
        self.service.stop()
        self.report(bob, "Spam")
        bob.wait_until(lambda: notice(bob, "The report could not be sent. Try again later."), "the report's failure",
                       seconds=60)
        self.assertFalse(notice(bob, "Report submitted"))
        shot(bob, "report-failed")
        press(bob, "x")
        settled(bob)
        bob.click(button(bob, "Like"))
        bob.wait_until(lambda: notice(bob, "The vote could not be sent. Try again later."), "the vote's failure",
                       seconds=60)
        bob.click(button(bob, "Favourite"))
        bob.wait_until(lambda: notice(bob, "The favourite could not be changed. Try again later."),
                       "the favourite's failure", seconds=60)
        settled(bob)
        self.assertEqual((count(bob, "Likes"), count(bob, "Favourites")), (0, 0))
        self.assertFalse(lit(bob, "Like") or lit(bob, "Favourite"), "nothing lights for a call that failed")
        self.service.start_again()
        self.assertEqual(self.reports(), [(sky, "其他:the goal is walled in")])

        # The owner puts the level on a door; the terminal takes one door for a level.
        self.select(ann, "Sky crates", "My levels")
        ann.click(part(ann, "Slot A/Card/Name")[0])
        ann.wait_until(lambda: slot_text(ann, "A") == "Sky crates", "slot A to hold the level")
        ann.wait_until(lambda: text_of(ann, "Info/Online/Name") == "Sky crates", "the level's pane")

        def delete():
            press(ann, "Delete")
            ann.wait_until(lambda: text_of(ann, "Delete Dialog/Name") == "Sky crates", "the delete dialog")
            shot(ann, "delete-dialog")
            ann.click(part(ann, "Delete Dialog/Delete Area/Yes/Face", "Face")[0])

        # A delete that the service cannot take says so and changes nothing.
        self.service.stop()
        delete()
        ann.wait_until(lambda: notice(ann, "The level could not be deleted"), "the refusal", seconds=60)
        self.assertFalse(notice(ann, "The level is deleted"))
        self.assertEqual(slot_text(ann, "A"), "Sky crates")
        self.service.start_again()
        settled(ann)
        self.assertEqual(text_of(ann, "Info/Online/Name"), "Sky crates", "back on the level's pane")

        delete()
        ann.wait_until(lambda: notice(ann, "The level is deleted"), "the deletion", seconds=30)
        ann.wait_until(lambda: slot_text(ann, "A") == "Empty", "the door to let go of the level")
        self.assertEqual(self.listing(ann, "My levels", 1), ["Tall tower"])
        shot(ann, "deleted")
        press(ann, "This device")
        ann.wait_until(lambda: "Sky crates" in entries(ann), "the device's own file, which stays")

        # On the other machine the code finds nothing any more, and the lists have only the tower.
        self.assertEqual(self.listing(bob, "Most liked", 1), ["Tall tower"])
        press(bob, "Codes")
        bob.send("clipboard", sky)
        press(bob, "Paste")
        bob.wait_until(lambda: on_terminal(bob, "Text", "No level has that code"), "the failed lookup")
        shot(bob, "lookup-failed")

    def test_a_name_on_a_board_offers_the_levels_of_that_player(self):
        dee, eve = Player(self.service, "dee01", "dee-token", name="Dee"), Player(self.service, "eve02", "eve-token", name="Eve")
        bridges = [dee.share(f"Bridge {number}", level=big_snapshot(2).encode(), properties={"GameMode": "0"})
                   for number in (1, 2)]
        eve.share("Eve's road", level=big_snapshot(2).encode(), properties={"GameMode": "0"})
        self.assertEqual(Boards(self.service, "dee01", "dee-token", "Dee").post("Time", bridges[0], 23450)[0], 200)

        bob = self.machine("bob", {})
        bob.wait_until(lambda: len(entries(bob)) == 3, "the shared levels")
        bob.click(entry(bob, "Bridge 1"))
        name = lambda: [each for each in on_terminal(bob) if "Boards/Times" in each["path"] and each["text"] == "Dee"]
        bob.wait_until(name, "Dee's run on the board")
        bob.click(name()[0])
        offer = bob.wait_until(lambda: [each for each in bob.shown("Text") if each["text"].startswith("Show levels by")],
                               "the popup's offer")
        bob.run(1)
        shot(bob, "name-popup")
        bob.click(offer[0])
        bob.wait_until(lambda: sorted(entries(bob)) == ["Bridge 1", "Bridge 2"], "Dee's levels, and only those")
        self.assertTrue(on_terminal(bob, "Text", "Levels by"))
        shot(bob, "levels-by")
        settled(bob)
        press(bob, "Back")
        bob.wait_until(lambda: len(entries(bob)) == 3, "all the shared levels again")
        self.assertFalse(on_terminal(bob, "Text", "Levels by"))


if __name__ == "__main__":
    main()
