"""The moderators' panel on the terminal, worked by input on a moderator's machine against the real service: it shows
on a moderator's terminal alone; a shared level's reports; the featured batches; the players' reports and bans."""

import os
import re

from clients import PUBLISHED, BackendClient, Boards, Player
from harness import Scenario, main
from local_hub import reach_the_hub
from online import TABLET_HOME, Table
from service import Service, game_id, game_token
from terminal import SCREEN, button, entries, entry, on_terminal, open_terminal, press, shown_at

SHOTS = os.environ.get("TARNWICK_SHOTS")
PANEL = SCREEN + "Content/Admin Panel/Main/"


def shot(device, name):
    if SHOTS:
        device.shot(f"{SHOTS}/moderation-{name}.png")


def text_at(device, path):
    found = [each["text"] for each in on_terminal(device) if each["path"].endswith(path)]
    return found[0] if found else None


def texts_in(device, container, name):
    """The shown texts called `name` in the rows of a container of the terminal, from the top down."""
    found = [each for each in on_terminal(device) if f"/{container}/" in each["path"] and each["path"].endswith("/" + name)]
    return [each["text"] for each in sorted(found, key=lambda each: each["screen"][1])]


def answer_prompt(device, text):
    """Types over what the panel's prompt offers, and Return presses its OK."""
    device.send("key", "Left Ctrl", "down")
    device.press("A")
    device.send("key", "Left Ctrl", "up")
    device.type(text)
    device.press("Return")
    device.run(1)


def notice(device, text):
    device.wait_until(lambda: device.shown("Text", text), f"the notice '{text}'")


class Moderation(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)
        (self.service.data_dir / "moderators.txt").write_text(game_id("mod01") + "\n")

    def machine(self, name, user_id=None):
        """A machine of its own in its tree house, signed in; a moderator's has the account that the list names."""
        data = self.folder() / name
        if user_id:
            data.mkdir(parents=True)
            (data / "account").write_text(f"{game_id(user_id)}\n{game_token(name.lower() + '-token')}\n")
        device = self.device("--settings", self.service.settings_file, "--name", name, data_dir=data)
        reach_the_hub(device)
        device.wait_until(lambda: re.search(r"Backend: signed in as", device.log()), "the back end's sign-in")
        open_terminal(device)
        return device

    def shared_and_reported(self):
        """A level of Dee's, shared, and reported by three players of whom one wrote a comment."""
        dee = Player(self.service, game_id("dee04"), "dee-token", name="Dee")
        code = dee.share("Barn", properties=PUBLISHED)
        for user, reason in (("eve05", "垃圾信息"), ("fay06", "其他:the goal is walled in"), ("gus07", "垃圾信息")):
            status, answer = Player(self.service, user, f"{user}-token").call("POST", f"/items/{code}/reports", {"reason": reason})
            self.assertEqual(status, 200, answer)
        return code

    def open_level(self, device, name):
        device.wait_until(lambda: name in entries(device), f"{name} in the shared levels")
        device.click(entry(device, name))
        device.run(1)

    def test_only_a_moderators_terminal_opens_the_panel(self):
        self.shared_and_reported()
        ann = self.machine("Ann")
        self.assertFalse(shown_at(ann, "Content/Moderation"), "a player's terminal has no way into the panel")
        self.open_level(ann, "Barn")
        self.assertFalse(on_terminal(ann, "Text", "See reports"), "a player's pane has no reports")
        shot(ann, "player-terminal")
        mod = self.machine("Mod", game_id("mod01"))
        way_in = mod.wait_until(lambda: shown_at(mod, "Content/Moderation"), "the moderators' button")
        shot(mod, "moderator-terminal")
        mod.click(way_in[0])
        mod.run(1)
        mod.wait_until(lambda: text_at(mod, "Main/Title") == "Moderation", "the panel's index page")
        shot(mod, "index")

        # Back on the index page closes the panel, and the terminal shows the tab it came from.
        mod.press("b")
        mod.run(1)
        self.assertIsNone(text_at(mod, "Main/Title"))
        self.assertTrue(on_terminal(mod, "Text", "Shared levels"))

    def test_a_moderator_reads_a_shared_levels_reports_by_reason_and_age(self):
        self.shared_and_reported()
        mod = self.machine("Mod", game_id("mod01"))
        self.open_level(mod, "Barn")
        shot(mod, "level-pane")
        press(mod, "See reports")
        breakdown = lambda: list(zip(texts_in(mod, "Breakdown", "Reason"), texts_in(mod, "Breakdown", "Count")))
        # In the order the reasons first came: Spam, then Other.
        mod.wait_until(lambda: breakdown() == [("Spam", "2"), ("Other", "1")], "the reports by reason")
        self.assertEqual(text_at(mod, "Area/Total"), "3 reports")
        reports = texts_in(mod, "Reports Window/Reports", "Card/Text")
        self.assertEqual(len(reports), 3, reports)
        commented = [text for text in reports if "walled in" in text]
        self.assertEqual(len(commented), 1, reports)
        self.assertIn("Type: Other", commented[0])
        for text in reports:
            self.assertRegex(text.splitlines()[0], r"(?i)just now|seconds? ago", "each report says how old it is")
        shot(mod, "level-reports")
        mod.press("b")
        mod.run(1)
        self.assertFalse(texts_in(mod, "Breakdown", "Reason"), "Back closes the reports")
        self.assertTrue(on_terminal(mod, "Text", "See reports"), "onto the level's pane")


    def open_panel(self, mod, page):
        mod.click(mod.wait_until(lambda: shown_at(mod, "Content/Moderation"), "the moderators' button")[0])
        mod.run(1)
        press(mod, page)
        mod.run(1)

    def test_featured_batches_are_dated_ordered_saved_and_reopened(self):
        moderator = BackendClient(self.service, game_id("mod01"), "mod-token")
        winter = [f"OLD{number:04}" for number in range(12)]
        status, _ = moderator.run("moderation/batches/save", {"id": "NULL", "name": "Winter", "publishAfter": "2020/01/01 00:00",
                                                              "codes": winter})
        self.assertEqual(status, 200)
        mod = self.machine("Mod", game_id("mod01"))
        self.open_panel(mod, "Featured batches")
        batches = lambda: texts_in(mod, "Batches/List Window/List", "Label") + texts_in(mod, "Batches/List Window/List", "PublishedBelow")
        mod.wait_until(lambda: texts_in(mod, "Batches/List Window/List", "Label") == ["Winter"], "the stored batch")
        codes = lambda: texts_in(mod, "Batch/Codes Window/Codes", "Label")
        self.assertEqual(codes(), winter[:len(codes())], "the first batch opens")
        # More codes than the list shows: the wheel over it brings up the last.
        self.assertNotIn(winter[-1], codes())
        mod.send("mouse", 640, 360)
        for _ in range(3):
            mod.send("wheel", 1)
            mod.step(6)
        self.assertIn(winter[-1], codes(), "the wheel scrolls the codes")
        shot(mod, "batches-scrolled")

        press(mod, "New batch")
        self.assertEqual(text_at(mod, "Prompt/Prompt/Text"), "Enter name for new batch:")
        answer_prompt(mod, "Spring picks")
        self.assertEqual(text_at(mod, "Batch/Name/Face/Label"), "Spring picks")
        self.assertEqual(text_at(mod, "Batch/Publish/Face/Label"), "0001/01/01 00:00", "a new batch counts as published")

        # A date in another form is refused and changes nothing; then the batch is dated ahead of the stored one.
        mod.click(shown_at(mod, "Batch/Publish/Face/Label")[0])
        mod.run(0.5)
        answer_prompt(mod, "2027/1/5 9:00")
        notice(mod, "Incorrect date format")
        self.assertEqual(text_at(mod, "Batch/Publish/Face/Label"), "0001/01/01 00:00")
        shot(mod, "batches-bad-date")
        mod.click(shown_at(mod, "Batch/Publish/Face/Label")[0])
        mod.run(0.5)
        answer_prompt(mod, "2037/01/05 09:00")
        self.assertEqual(text_at(mod, "Batch/Publish/Face/Label"), "2037/01/05 09:00")

        for code in ("ABC1234", "XYZ7777"):
            press(mod, "Add code")
            answer_prompt(mod, code)
        self.assertEqual(texts_in(mod, "Batch/Codes Window/Codes", "Label"), ["XYZ7777", "ABC1234"], "a new code goes first")
        mod.click(shown_at(mod, "Batch/Down")[0])
        mod.run(0.5)
        self.assertEqual(texts_in(mod, "Batch/Codes Window/Codes", "Label"), ["ABC1234", "XYZ7777"])
        self.assertTrue(on_terminal(mod, "Text", "*"), "the changed batch is marked")
        shot(mod, "batches-edited")

        press(mod, "Save changes")
        notice(mod, "Batches saved")
        self.assertFalse(on_terminal(mod, "Text", "*"), "nothing is left unsaved")
        status, answer = moderator.run("moderation/batches/list", {})
        stored = {batch["name"]: batch for batch in answer["batches"]}
        self.assertEqual((stored["Spring picks"]["publishAfter"], stored["Spring picks"]["codes"]),
                         ("2037-01-05T09:00Z", ["ABC1234", "XYZ7777"]))

        # Reopened, the page reads the batches again: latest first, the line where the published ones begin.
        mod.press("b")
        mod.run(1)
        press(mod, "Featured batches")
        order = lambda: [each["text"] for each in sorted(
            [each for each in on_terminal(mod) if "Batches/List Window/List/" in each["path"] and each["text"]],
            key=lambda each: each["screen"][1])]
        mod.wait_until(lambda: order() == ["Spring picks", "Published below", "Winter"], "the batches in their order")
        self.assertEqual(text_at(mod, "Batch/Publish/Face/Label"), "2037/01/05 09:00")
        self.assertEqual(texts_in(mod, "Batch/Codes Window/Codes", "Label"), ["ABC1234", "XYZ7777"])
        shot(mod, "batches-reopened")


    def report_in_a_room(self):
        """Ann's room, which Bob joins; Ann reports Bob from the tablet's players screen. Answers Bob's account."""
        table = Table(self, self.service)
        ann = table.player("Ann")
        ann.create_room()
        bob = table.player("Bob")
        bob.open_rooms()
        bob.join_from_list("Ann")
        bob.wait_in_hub()
        ann.open_tablet()
        ann.click_on(TABLET_HOME + "Players")
        # The owner's own row comes first; Bob's is below it.
        reports = ann.wait_until(lambda: len(ann.on_screen("Actions/Report")) == 2 and ann.on_screen("Actions/Report"),
                                 "a row for each player")
        ann.click(max(reports, key=lambda each: each["screen"][1]))
        ann.click_on("Report/Comment")
        ann.type("called me names")
        ann.device.press("Return")
        ann.click_on("Report/Send")
        ann.wait_until(lambda: ann.device.shown("Text", "Thank you. Your report was noted."), "the thanks")
        user, token = (bob.device.data_dir / "account").read_text().split()[:2]
        moderator = BackendClient(self.service, game_id("mod01"), "mod-token")
        ann.wait_until(lambda: moderator.run("moderation/reports/list", {"listingType": "latestReports"})[1]["records"],
                       "the report at the back end")
        for player in list(table.players):
            table.leave(player)
        return user, token, moderator

    def test_one_account_reporting_a_device_s_guests_counts_once_and_the_rows_tell_the_seats_apart(self):
        ann = BackendClient(self.service, game_id("ann02"), "ann-token", "Ann")
        BackendClient(self.service, game_id("bob03"), "bob-token", "Bob")
        for seat in (1, 2, 3):
            status, answer = ann.run("players/report", {"reportedID": game_id("bob03"), "reportedSeat": seat, "reportReason": 1})
            self.assertEqual(status, 200, answer)
        mod = self.machine("Mod", game_id("mod01"))
        self.open_panel(mod, "Player reports")
        rows = lambda: list(zip(texts_in(mod, "All Reports/Rows Window/Rows", "Reporter"),
                                texts_in(mod, "All Reports/Rows Window/Rows", "Reported")))
        mod.wait_until(lambda: rows() == [("Ann", "Bob (seat 3)"), ("Ann", "Bob (seat 2)"), ("Ann", "Bob")],
                       "a row for each seat")
        shot(mod, "reports-seats")
        press(mod, "Most reported")
        ranked = lambda: list(zip(texts_in(mod, "All Reports/Rows Window/Rows", "Player"),
                                  texts_in(mod, "All Reports/Rows Window/Rows", "Count")))
        # Ann's account is new, so her report counts for less, and the row says so.
        mod.wait_until(lambda: ranked() == [("Bob", "1, 1 new")], "Bob counted once")
        shot(mod, "most-reported-seats")

    def test_a_report_list_that_shrinks_below_the_open_page_shows_the_page_it_settles_on(self):
        BackendClient(self.service, game_id("bob03"), "bob-token")
        reporters = [BackendClient(self.service, f"fan{number:02}", f"fan{number:02}-token") for number in range(12)]
        for number, reporter in enumerate(reporters):
            status, answer = reporter.run("players/report", {"reportedID": game_id("bob03"), "reportedUsername": "Bob",
                                                             "reporterUsername": f"Fan{number:02}", "reportReason": 1})
            self.assertEqual(status, 200, answer)
        mod = self.machine("Mod", game_id("mod01"))
        self.open_panel(mod, "Player reports")
        rows = lambda: texts_in(mod, "All Reports/Rows Window/Rows", "Reporter")
        page = lambda: text_at(mod, "All Reports/Page")
        mod.wait_until(lambda: page() == "Page 1/2" and len(rows()) == 10, "the first of two pages")
        mod.click(shown_at(mod, "All Reports/Next/Face")[0])
        mod.wait_until(lambda: page() == "Page 2/2" and len(rows()) == 2, "the second page")

        # Three are handled elsewhere: with handled ones hidden, nine fit on one page.
        moderator = BackendClient(self.service, game_id("mod01"), "mod-token")
        listed = moderator.run("moderation/reports/list", {"listingType": "latestReports", "perPage": 20})[1]["records"]
        for record in listed[:3]:
            self.assertEqual(moderator.run("moderation/reports/acknowledge",
                                           {"recordID": record["recordID"], "acknowledged": True})[0], 200)
        for _ in range(2):
            press(mod, "Hide handled")
            mod.run(1)
        mod.wait_until(lambda: page() == "Page 1/1" and len(rows()) == 9, "the nine that wait, on the one page left")

    def test_a_player_reported_in_a_room_is_reviewed_banned_and_unbanned(self):
        bob_id, bob_token, moderator = self.report_in_a_room()
        mod = self.machine("Mod", game_id("mod01"))
        self.open_panel(mod, "Player reports")
        rows = lambda: list(zip(texts_in(mod, "All Reports/Rows Window/Rows", "Reporter"),
                                texts_in(mod, "All Reports/Rows Window/Rows", "Reported"),
                                texts_in(mod, "All Reports/Rows Window/Rows", "Type")))
        mod.wait_until(lambda: rows() == [("Ann", "Bob", "OffensiveMessage")], "Ann's report in the latest")
        self.assertEqual(text_at(mod, "All Reports/Page"), "Page 1/1")
        shot(mod, "reports")
        press(mod, "Most reported")
        ranked = lambda: list(zip(texts_in(mod, "All Reports/Rows Window/Rows", "Player"),
                                  texts_in(mod, "All Reports/Rows Window/Rows", "Count")))
        mod.wait_until(lambda: ranked() == [("Bob", "1, 1 new")], "Bob at the top of the most reported")
        shot(mod, "most-reported")
        press(mod, "Latest")
        mod.wait_until(lambda: rows() == [("Ann", "Bob", "OffensiveMessage")], "the latest again")

        # Its details, and acknowledged.
        mod.click(shown_at(mod, "All Reports/Rows Window/Rows/AdminReportRow(Clone)/Card/Reporter")[0])
        mod.wait_until(lambda: text_at(mod, "All Reports/Details/Shown/Comment Text") == "called me names", "the report's details")
        self.assertEqual(text_at(mod, "Details/Shown/Reporter/Face/Label"), "Ann")
        self.assertEqual(text_at(mod, "Details/Shown/Reported/Face/Label"), "Bob")
        press(mod, "Handled")
        acknowledged = lambda: moderator.run("moderation/reports/list", {"listingType": "latestReports",
                                                                         "hideAcknowledged": False})[1]["records"][0]["acknowledged"]
        mod.wait_until(lambda: acknowledged() == 1, "the report acknowledged")
        shot(mod, "report-details")

        # Bob's own reports and his ban: 36 h with a reason.
        mod.click(shown_at(mod, "Details/Shown/Reported/Face/Label")[0])
        mod.wait_until(lambda: text_at(mod, "Player Reports/Player") == "Reports for Bob", "Bob's reports")
        mod.wait_until(lambda: text_at(mod, "Ban/Ban Info") == "Not Banned", "Bob's ban state")
        press(mod, "Ban Player")
        self.assertEqual(text_at(mod, "Prompt/Prompt/Text"), "Set ban duration in hours (0 = permanent)")
        answer_prompt(mod, "a day")
        notice(mod, "Could not parse value")
        press(mod, "Ban Player")
        answer_prompt(mod, "36")
        self.assertEqual(text_at(mod, "Prompt/Prompt/Text"), "Set a reason for the ban")
        answer_prompt(mod, "rude in chat")
        notice(mod, "Player banned")
        mod.wait_until(lambda: text_at(mod, "Ban/Ban Info") == "Banned for:\n1 d, 12 h\n\nReason:\nrude in chat", "the ban shown")
        self.assertTrue(on_terminal(mod, "Text", "Update Ban"))
        shot(mod, "banned")

        bob_levels = Player(self.service, bob_id, bob_token)
        code = Player(self.service, game_id("dee04"), "dee-token").share("Open", properties=PUBLISHED)
        bob_board = Boards(self.service, bob_id, bob_token, "Bob")
        refused = [("an upload", bob_levels.call("POST", "/items", {"name": "Mine"})),
                   ("a like", bob_levels.call("PUT", f"/items/{code}/like")),
                   ("a board post", bob_board.post("Time", "level:Farm", 12000))]
        for what, (status, answer) in refused:
            with self.subTest(what):
                self.assertEqual(status, 403, answer)

        # A ban that the service refuses (longer than it keeps) shows the ban that still stands.
        press(mod, "Update Ban")
        answer_prompt(mod, "999999")
        self.assertIn("rude in chat", [each["text"] for each in on_terminal(mod) if "/Prompt/Field/" in each["path"]])
        mod.press("Return")
        mod.run(1)
        notice(mod, "Failed to ban player")
        mod.wait_until(lambda: text_at(mod, "Ban/Ban Info") == "Banned for:\n1 d, 12 h\n\nReason:\nrude in chat",
                       "the standing ban read again")

        # The next ban prompt starts from the ban shown; the unban lifts it.
        press(mod, "Update Ban")
        self.assertIn("36", [each["text"] for each in on_terminal(mod) if "/Prompt/Field/" in each["path"]])
        mod.press("Escape")  # out of the field, and then back
        mod.press("b")
        mod.run(1)
        self.assertIsNone(text_at(mod, "Prompt/Prompt/Text"), "Back ends the prompt as Cancel does")
        press(mod, "Unban")
        notice(mod, "Player unbanned")
        mod.wait_until(lambda: text_at(mod, "Ban/Ban Info") == "Not Banned", "the ban lifted")
        self.assertEqual(bob_levels.call("PUT", f"/items/{code}/like")[0], 200)
        shot(mod, "unbanned")


    def test_a_ban_given_while_the_game_runs_holds_at_the_room_list_and_the_terminal(self):
        code = Player(self.service, game_id("dee04"), "dee-token").share("Barn", properties=PUBLISHED)
        table = Table(self, self.service)
        cy = table.player("Cy")
        bob = self.machine("Bob", game_id("bob09"))
        cy.wait_until(lambda: re.search(r"Backend: signed in as", cy.device.log()), "Cy's sign-in")
        cy_id = (cy.device.data_dir / "account").read_text().split()[0]
        moderator = BackendClient(self.service, game_id("mod01"), "mod-token")
        for player in (cy_id, game_id("bob09")):
            status, answer = moderator.run("moderation/bans/set", {"playerID": player, "hours": 36, "reason": "rude in chat"})
            self.assertEqual(status, 200, answer)
        words = re.compile(r"^You are banned from online play until \d{4}-\d\d-\d\d \d\d:\d\d UTC\. Reason: rude in chat$")
        told = lambda device: [each for each in device.shown("Text") if words.match(each["text"] or "")]

        # Cy signed in before the ban: the key asks again at the press, and says why beside it; no room list opens.
        cy.wait_for("PlayPrompt/Holder/Play")
        cy.table.run(2)
        cy.click(cy.device.one("PlayPrompt/Holder/Play"))
        keys = lambda: [each for each in cy.device.shown("PlayOnline") if each["path"].endswith("Keys/PlayOnline")
                        and 0 <= each["screen"][0] <= 1280 and 0 <= each["screen"][1] <= 720]
        cy.wait_until(keys, "the tablet's home")
        cy.table.run(0.5)
        cy.click(keys()[0])
        reason = lambda: [each["text"] for each in cy.device.shown("Reason") if "MainMenuHome/BanTip/" in each["path"]]
        cy.wait_until(lambda: reason() == ["rude in chat"], "the ban's words beside the key")
        cy.table.run(1)
        self.assertFalse(cy.device.shown("CreateRoom"))
        self.assertFalse(cy.device.shown("Rooms/Owner"))
        shot(cy.device, "key-banned")

        # Bob's terminal was open before the ban: a like is refused in the ban's words, not as a failure to retry.
        self.open_level(bob, "Barn")
        bob.click(button(bob, "Like"))
        bob.wait_until(lambda: told(bob), "the ban's words at the terminal")
        self.assertFalse(bob.shown("Text", "The vote could not be sent. Try again later."))
        self.assertEqual(Player(self.service, game_id("dee04"), "dee-token").call("GET", f"/items/{code}/counts")[1]["likes"], 0)
        shot(bob, "like-banned")


if __name__ == "__main__":
    main()
