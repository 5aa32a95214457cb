"""The tablet's screen of a room's players, on devices of their own: who is there, who owns the room, and the owner's
kick, which takes effect at once."""

from harness import Scenario, main
from online import TABLET_HOME, Table
from service import Service

ROWS = "Players/List/Row"


def rows(player):
    """The screen's rows from the top, each as its name and whether it is marked as the owner's: rows are alike by
    name, so a mark belongs to the name at its height."""
    in_rows = lambda tail: [each for each in player.on_screen(tail) if ROWS in each["path"]]
    marks = [each["screen"][1] for each in in_rows("Main/Owner") if each["text"]]
    names = sorted(in_rows("Main/Name/PlayerName"), key=lambda each: each["screen"][1])
    return [(each["text"], any(abs(mark - each["screen"][1]) < 20 for mark in marks)) for each in names]


class RoomPlayers(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)
        self.table = Table(self, self.service)

    def open_players(self, player):
        player.open_tablet()
        player.click_on(TABLET_HOME + "Players")
        player.table.run(1)  # while the screen slides in

    def test_every_device_lists_the_owner_first_and_marked_and_the_owner_s_kick_says_what_it_does(self):
        ann = self.table.player("Ann")
        ann.create_room()
        guests = [self.table.player(name) for name in ("Bob", "Cat", "Dan")]
        for guest in guests:
            guest.open_rooms()
            guest.join_from_list("Ann")
            guest.wait_in_hub()
        everybody = [ann, *guests]
        for player in everybody:
            player.wait_until(lambda: player.names() == ["Ann", "Bob", "Cat", "Dan"], "everybody in the room")

        # Whoever looks, the owner comes first with the mark, and the others follow in the order they came.
        wanted = [("Ann", True), ("Bob", False), ("Cat", False), ("Dan", False)]
        for player in everybody:
            self.open_players(player)
            player.wait_until(lambda: rows(player) == wanted, f"the rows on {player.name}'s tablet")
        ann.pictures("room-players")
        dan = guests[-1]
        dan.pictures("room-players-guest")

        # The owner's kick is no vote: it is asked and labelled as the kick it is.
        kicks = [each for each in ann.on_screen("Actions/Kick") if ROWS in each["path"]]
        ann.click(max(kicks, key=lambda each: each["screen"][1]))  # the lowest row: Dan's
        question = ann.wait_until(lambda: ann.on_screen("KickPrompt/Question"), "the question")[0]["text"]
        self.assertEqual(question, "Kick Dan from the room?")
        confirm = [each["text"] for each in ann.device.shown("Text") if "KickPrompt/Confirm/" in each["path"]]
        self.assertEqual(confirm, ["Kick"])
        ann.pictures("room-players-kick")
        ann.click_on("KickPrompt/Confirm")
        dan.wait_until(lambda: dan.device.scene == "MainMenu", "Dan's way out")
        dan.wait_until(dan.messages, "Dan's notice", 20)
        self.table.run(1.5)  # while the loading screen fades
        self.assertEqual(dan.messages(), ["The host removed you from the room"])
        ann.wait_until(lambda: rows(ann) == wanted[:3], "Dan's row to go")
        self.assertFalse([line for line in ann.heard() if "voted" in line], "a kick is no vote")

        # Back after the kick walks out of the screens, and a press more, as a hand gives it, would take the owner out
        # of the room: that is asked, and Cancel keeps the owner in it.
        for _ in range(3):
            ann.device.press("Backspace", frames=8)
            self.table.run(0.5)
        leave = "Leave the room and go back to the main menu?"
        ann.wait_until(lambda: ann.messages() == [leave], "the question")
        self.assertEqual(ann.window_keys(), ["Cancel", "OK"])
        ann.pictures("room-leave-question")
        self.assertEqual(ann.confirm("No"), leave)
        self.table.run(3)
        self.assertEqual((ann.device.scene, ann.messages()), ("RudiZerazEzadi", []))
        self.assertEqual(ann.names(), ["Ann", "Bob", "Cat"])
        # Asked again, OK leaves.
        ann.device.press("Backspace", frames=8)
        self.assertEqual(ann.confirm("Yes"), leave)
        ann.wait_until(lambda: ann.device.scene == "MainMenu", "the main menu")

if __name__ == "__main__":
    main()
