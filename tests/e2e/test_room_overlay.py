"""The players' cards in the book, in a room of the real service on a host that it starts, each player on a device of
their own: the owner mutes, reports and kicks from the tree house; in a match the others vote a player out. What the
cards count agrees with the host, and a report reaches the moderators with its chat lines."""

import os
import re
from pathlib import Path

from harness import Scenario, main
from online import TABLET_HOME, RoomMatch, Table
from service import Service, eventually, game_id
from clients import BackendClient

SHOTS = os.environ.get("TARNWICK_SHOTS")
SHEET = "Pages/OnlinePlayers/Face/"
PAUSE_HOME = "SidebarLayer/Sidebar/Container/Pages/PauseHome/Keys/"


class Cards:
    """One player's sheet of cards, read and pressed by input alone."""

    def __init__(self, player):
        self.player, self.device = player, player.device

    def open(self, in_match=False):
        """Through the tablet's screen of players, whose key leads to the cards: in the tree house the tablet comes
        with the scoreboard key, in a match with pausing."""
        if in_match:
            self.device.press("Escape")
            self.player.wait_until(lambda: self.player.on_screen(PAUSE_HOME + "Players"), "the pause tablet")
            self.player.table.run(0.5)
            self.player.click_on(PAUSE_HOME + "Players")
        else:
            self.player.open_tablet()
            self.player.click_on(TABLET_HOME + "Players")
        self.player.click_on("Players/PlayerCards")
        self.player.wait_until(lambda: self.card("Ann") or self.card("Bob"), "the cards")
        self.player.table.run(0.5)  # while the sheet turns in

    def close(self):
        """Back, until the book is away."""
        for _ in range(4):
            if not self.names():
                return
            self.device.press("Backspace")
            self.player.table.run(1)
        self.device.fail("the cards stay open")

    def _names(self, name=None):
        return [each for each in self.device.shown("Text", name) if SHEET in each["path"] and "/Name/" in each["path"]]

    def card(self, name):
        """The path of the card that shows `name`."""
        found = self._names(name)
        return found[0]["path"].rsplit("/Name/", 1)[0] if found else None

    def names(self):
        return sorted(each["text"] for each in self._names())

    def button(self, name, button):
        """The card's button, where it shows."""
        card = self.player.wait_until(lambda: self.card(name), f"{name}'s card")
        return [each for each in self.device.shown(button) if each["path"] == f"{card}/{button}"]

    def press(self, name, button):
        found = self.button(name, button)
        if len(found) != 1:
            self.device.fail(f"{name}'s card should show one {button}, but shows {found}")
        self.player.click(found[0])

    def votes(self, name):
        """What the card counts against the player: "(votes/needed)", or nothing."""
        card = self.card(name)
        found = [each for each in self.device.shown("Votes") if card and each["path"] == f"{card}/Votes"]
        return found[0]["text"] if found else ""

    def question(self):
        found = [each for each in self.device.shown("Text") if each["path"].endswith(SHEET + "KickQuestion/Text")]
        return found[0]["text"] if found else ""

    def answer(self, button):
        self.player.click_on(SHEET + button)

    def form_shown(self):
        return bool(self.player.on_screen(SHEET + "ReportForm/Send"))

    def report(self, name, reason, comment):
        """Opens the form from the card, picks the reason from its list, types the comment and sends it."""
        self.press(name, "Report")
        self.player.wait_until(self.form_shown, "the report form")
        self.player.click_on(SHEET + "ReportForm/Reason")
        popup = SHEET + "ReportForm/Reason/Popup/"
        entry = lambda: [each for each in self.device.shown("Text", reason) if popup in each["path"]]
        self.player.click(self.player.wait_until(entry, f"the reason {reason!r}")[0])
        self.player.click_on(SHEET + "ReportForm/Comment")
        self.player.type(comment)
        self.device.press("Return")
        self.player.table.run(0.3)
        self.player.click_on(SHEET + "ReportForm/Send")
        self.player.wait_until(lambda: not self.form_shown(), "the form to close")


def signed_in_as(device):
    return re.search(r"Backend: signed in as (\S+?)(,.*)?$", device.log(), re.M)


class RoomOverlay(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)
        (self.service.data_dir / "moderators.txt").write_text(game_id("mod01") + "\n")
        self.moderator = BackendClient(self.service, game_id("mod01"), "mod-token")

    def shot(self, player, name):
        if SHOTS:
            player.device.shot(Path(SHOTS) / f"room_overlay_{name}.png")

    def test_the_owner_mutes_reports_and_kicks_and_the_others_vote_a_player_out(self):
        table = Table(self, self.service)
        ann = table.player("Ann")
        ann.create_room()
        guests = [table.player(name) for name in ("Bob", "Cat", "Dan")]
        for guest in guests:
            guest.open_rooms()
            guest.join_from_list("Ann")
            guest.wait_in_hub()
        bob, cat, dan = guests
        everybody = [ann, *guests]
        table.run(2)
        for player in everybody:
            player.wait_until(lambda: signed_in_as(player.device), "the back end's sign-in")
        bob.emote("Hooray!")
        for player in everybody:
            player.wait_until(lambda: "Hooray!" in player.heard(), "Bob's emote")

        # The owner's cards: everybody but the invisible host, each with a mute, a kick and a report of their own.
        cards = Cards(ann)
        cards.open()
        self.assertEqual(cards.names(), ["Ann", "Bob", "Cat", "Dan"])
        self.shot(ann, "hub")

        # A muted player's emotes are not heard here, though the others hear them.
        cards.press("Cat", "Mute")
        cat.emote("Good game!")
        bob.wait_until(lambda: "Good game!" in bob.heard(), "Cat's emote")
        table.run(1)
        self.assertNotIn("Good game!", ann.heard())

        # Bob is reported once; the others stay reportable.
        cards.report("Bob", "Spoiling the game", "kept pushing me into the pit")
        self.shot(ann, "reported")
        cards.press("Bob", "Report")
        table.run(0.5)
        self.assertFalse(cards.form_shown(), "a second report of Bob")
        cards.press("Cat", "Report")
        ann.wait_until(cards.form_shown, "the form for Cat")
        self.shot(ann, "report_form")
        ann.click_on(SHEET + "ReportForm/Cancel")
        ann.wait_until(lambda: not cards.form_shown(), "the form to close")

        # The moderators read it: who reported whom, why, and the chat lines of the room.
        ann_id, bob_id = (signed_in_as(player.device).group(1) for player in (ann, bob))
        listed = lambda: self.moderator.run("moderation/reports/list", {"listingType": "latestReports"})[1]["records"]
        self.assertTrue(eventually(lambda: listed()))
        record = listed()[0]
        self.assertEqual((record["reporterID"], record["reportReason"]), (ann_id, 2))
        status, details = self.moderator.run("moderation/reports/get", {"recordID": record["recordID"]})
        self.assertEqual(status, 200, details)
        self.assertEqual((details["reporterUsername"], details["reportedUsername"], details["reportedID"]),
                         ("Ann", "Bob", bob_id))
        self.assertEqual(details["comment"], "kept pushing me into the pit")
        self.assertTrue([line for line in details["chatLog"] if "<Bob> Hooray!" in line], details["chatLog"])
        self.assertEqual(len(listed()), 1)

        # The owner sends Dan away at once: in the tree house the room's owner needs no votes.
        cards.press("Dan", "Kick")
        ann.wait_until(lambda: cards.question() == "Kick Dan from the room?", "the question")
        self.shot(ann, "kick_question")
        cards.answer("KickYes")
        dan.wait_until(lambda: dan.device.scene == "MainMenu", "Dan's way out", 60)
        table.leave(dan)
        ann.wait_until(lambda: cards.names() == ["Ann", "Bob", "Cat"], "Dan's card to go")
        cards.close()

        # In a match of three and the host, a vote needs two: Bob's counts one on every card, and Ann's sends Cat away.
        for player, animal in zip((ann, bob, cat), ("RACCOON", "QUANDOR", "SHEEP")):
            player.choose(animal)
        for player, x in zip((ann, bob, cat), (20.6, 21.0, 21.4)):
            player.walk(player.seated()[0]["animal"], x)
        for player in (ann, bob, cat):
            player.wait_until(lambda: player.device.scene == "Farm", "Farm", 60)
        RoomMatch(table).wait_for_phase("PLACE", seconds=60)
        voters = {player: Cards(player) for player in (ann, bob)}
        for player, player_cards in voters.items():
            player_cards.open(in_match=True)
        voters[bob].press("Cat", "Kick")
        bob.wait_until(lambda: voters[bob].question() == "Vote to kick Cat?", "the question")
        voters[bob].answer("KickYes")
        for player, player_cards in voters.items():
            player.wait_until(lambda: player_cards.votes("Cat") == "(1/2)", "one vote of two against Cat")
        self.shot(ann, "vote")
        host_log = self.service.log
        self.assertTrue(eventually(lambda: re.search(r"1/2 votes to kick player \d", host_log())))
        voters[ann].press("Cat", "Kick")
        ann.wait_until(lambda: voters[ann].question() == "Vote to kick Cat?", "the question")
        voters[ann].answer("KickYes")
        cat.wait_until(lambda: cat.device.scene == "MainMenu", "Cat's way out", 60)
        self.assertIn("Enough votes received to kick player", host_log())
        table.leave(cat)
        for player, player_cards in voters.items():
            player.wait_until(lambda: player_cards.names() == ["Ann", "Bob"], "Cat's card to go")

        # Every press was heard, and every text had its words.
        self.assertEqual(ann.device.send("language")["missing"], [])
        pressed = {"UI_Players_Mute", "UI_Players_Report", "UI_Players_ReportSent", "UI_Players_Cancel",
                   "UI_Players_Kick", "UI_Players_KickConfirm"}
        sounds = ann.device.send("sounds")
        self.assertLessEqual(pressed, set(sounds["posted"]))
        self.assertEqual(sounds["silent"], [])


if __name__ == "__main__":
    main()
