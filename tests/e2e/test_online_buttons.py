"""The main menu book's sheet for online play, reached from the room list: hosting, finding a room, joining by code
and connecting to a host by its address, each player on a device of their own."""

import os
import subprocess

from harness import BIN, Scenario, free_port, isolated_environment, main
from online import Table
from service import Service

SHEET = "PlayOnline/Face/"


class OnlineButtons(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)
        self.table = Table(self, self.service)

    def open_sheet(self, player):
        player.open_rooms()
        player.click(player.wait_for("MoreWays"))
        player.wait_until(lambda: self.plate(player, "Host"), "the online sheet")
        player.table.run(1)  # while the page turns

    @staticmethod
    def plate(player, name, text=None):
        """A plate of the sheet, while its face shows."""
        return player.on_screen(SHEET + name + "/Face", text)

    def press(self, player, name):
        player.click_on(SHEET + name + "/Face")
        player.table.run(0.5)

    def type_into(self, player, field, text):
        """A press on a field's plate gives it the keys; Return keeps what was typed."""
        self.press(player, field)
        player.type_by_keys(text)
        player.device.press("Return")
        player.table.run(0.3)

    def test_a_room_hosted_from_the_sheet_is_listed_and_joined_and_a_failed_join_leaves_the_book_alive(self):
        ann, bob = self.table.player("Ann"), self.table.player("Bob")
        self.open_sheet(ann)
        # This service runs no relay: the region plate says so, and a press on it changes nothing.
        self.assertTrue(self.plate(ann, "Region", "No relay service"))
        self.press(ann, "Region")
        self.assertTrue(self.plate(ann, "Region", "No relay service"))
        if os.environ.get("TARNWICK_SHOTS"):
            ann.device.shot(f"{os.environ['TARNWICK_SHOTS']}/online-sheet-no-relay.png")
        # The tag chosen on the sheet is the one that the room's questions start from.
        self.press(ann, "LobbyTag")
        self.assertTrue(self.plate(ann, "LobbyTag", "Competitive"))
        self.press(ann, "Host")
        # The room's mode, tag and password are asked as the room list asks them.
        ann.wait_for("NextMode")
        ann.table.run(0.5)
        ann.answer("Password", "")
        ann.wait_in_hub()

        self.open_sheet(bob)
        # Join shows only once the field holds a whole code.
        self.type_into(bob, "LobbyCode", "zz7")
        self.assertFalse(self.plate(bob, "JoinCode"))
        self.type_into(bob, "LobbyCode", "kk")
        self.press(bob, "JoinCode")
        self.assertEqual(bob.confirm(), "There is no room with that code.")
        self.assertEqual(bob.device.scene, "MainMenu")

        # The book answers again: the list of rooms shows Ann's, and a press on it joins her.
        self.press(bob, "FindMatch")
        row = bob.wait_until(lambda: [each for each in self.plate(bob, "Result 0") if each["text"] == "Ann"], "Ann's room")
        self.assertTrue(bob.on_screen(SHEET + "Result 0/Face/Tag", "Competitive"))
        bob.device.shot(str(self.folder() / "rooms.png"))
        self.assertTrue(bob.on_screen(SHEET + "Found/Text", "Rooms found: 1"))
        self.assertFalse(self.plate(bob, "Next") or self.plate(bob, "Prev") or self.plate(bob, "Result 1"))
        bob.click(row[0])
        bob.wait_in_hub()
        self.table.run(2)
        for player in (ann, bob):
            self.assertEqual(player.names(), ["Ann", "Bob"], player.name)

    def test_a_player_connects_by_address_to_a_host_run_by_hand(self):
        port = free_port()
        folder = self.folder()
        with open(folder / "host.log", "wb") as log:
            host = subprocess.Popen([BIN / "tarnwick", "--host", "--port", str(port), "--data-dir", folder / "host"],
                                    stdout=log, stderr=log, env=isolated_environment(folder))
        self.addCleanup(host.wait)
        self.addCleanup(host.terminate)

        cat = self.table.player("Cat")
        self.open_sheet(cat)
        self.press(cat, "ManualConnection")
        self.assertFalse(self.plate(cat, "Host"), "the main state's plates leave with it")
        self.press(cat, "Back")
        self.assertTrue(self.plate(cat, "Host"))

        # Nobody answers at that port: the game comes back to the menu, says so, and the book answers again.
        self.press(cat, "ManualConnection")
        self.type_into(cat, "Address", "127.0.0.1")
        self.type_into(cat, "Port", str(free_port()))
        self.press(cat, "Connect")
        cat.wait_until(lambda: "Client stopped" in cat.device.log(), "the connection to fail", 60)
        cat.table.run(3)  # while the menu comes back and its notice springs open
        self.assertIn("cannot be joined", cat.confirm(seconds=60))
        cat.table.run(2)  # while the menu settles again
        self.open_sheet(cat)
        self.press(cat, "ManualConnection")
        self.type_into(cat, "Port", str(port))
        cat.device.shot(str(folder / "address.png"))
        self.press(cat, "Connect")
        cat.wait_in_hub()
        self.assertIn("Lobby client entered", cat.device.log())


if __name__ == "__main__":
    main()
