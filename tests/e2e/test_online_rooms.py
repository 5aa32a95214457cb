"""Friends meet in rooms of the real service, on hosts that it starts, each on a device of their own."""

import json
import os
import time
from pathlib import Path

from harness import Scenario, main
from online import Table, play_farm
from service import Service, eventually, request
from session import join_notices, state


def host_credential(pid):
    """What the scheduler handed the host, as its annotations."""
    environment = dict(entry.split("=", 1) for entry in Path(f"/proc/{pid}/environ").read_text().split("\0") if entry)
    scheduler = f"http://127.0.0.1:{environment['AGONES_SDK_HTTP_PORT']}/gameserver"
    return request("GET", scheduler)[1]["object_meta"]["annotations"]["tarnwick/credential"]


class OnlineRooms(Scenario):
    def start_service(self):
        self.service = Service()
        self.addCleanup(self.service.close)
        return self.service

    def test_friends_meet_in_a_protected_room_and_the_last_to_leave_closes_it(self):
        service = self.start_service()
        table = Table(self, service)
        ann = table.player("Ann")
        ann.create_room("sesame", next_modes=1)
        self.assertEqual(ann.room()["mode"], 1)
        # Ann reads the code off her tablet's screen of players, and tells a friend.
        code = ann.room_code()

        bob = table.player("Bob")
        bob.open_rooms()
        bob.join_from_list("Ann")
        bob.click(bob.wait_for("Cancel"))
        self.assertFalse(bob.room()["joining"])
        bob.join_from_list("Ann", "open sesame")
        self.assertEqual(bob.confirm(), "That is not the password.")
        bob.join_from_list("Ann", "sesame")
        bob.wait_in_hub()

        cat = table.player("Cat")
        cat.open_rooms()
        cat.join_by_code(code.lower(), "sesame")
        cat.wait_in_hub()

        everybody = [ann, bob, cat]
        table.run(2)
        for player in everybody:
            self.assertEqual(player.names(), ["Ann", "Bob", "Cat"], player.name)
            player.wait_until(lambda: player.room()["playing"] == "CREATIVE", "the room's mode")
        self.assertTrue(eventually(lambda: service.rooms()["rooms"][0]["customProperties"]["CurPlayerCount"] == "4"))
        said = {ann: "Hi there!", bob: "Hooray!", cat: "Good game!"}
        for player, text in said.items():
            player.emote(text)
        for player in everybody:
            player.wait_until(lambda: set(said.values()) <= set(player.heard()), "everybody's emotes")

        # On her tablet the owner brings the winning score down from five wins to one, and lets everybody build for as
        # long as they need; it holds for everybody.
        ann.step_rule("PointsToWin", -4)
        ann.step_rule("PlacementTimer", -6)
        wanted = ann.device.send("rules")["rules"]
        self.assertEqual((wanted["maxScore"], wanted["placeTime"]), (50, 0))
        for player in everybody:
            player.wait_until(lambda: player.device.send("rules")["rules"] == wanted, "the owner's rule")
        # The room list shows the rules as they are now, not as the room began.
        self.assertTrue(eventually(lambda: service.rooms()["rooms"][0]["customProperties"]["GameWinScore"] == "1"))

        # Two matches of Farm, each chosen by everybody standing at its door.
        for player, animal in zip(everybody, ("RACCOON", "QUANDOR", "SHEEP")):
            player.choose(animal)
        for winner in (ann, bob):
            play_farm(self, table, everybody.index(winner))

        secrets = ["sesame", service.settings["rooms"]["auth"], host_credential(service.hosts()[0])]
        secrets += [player.room()["ticket"] for player in everybody]
        keys = json.loads((service.data_dir / "keys.json").read_text())
        secrets += [keys["appKey"], keys["wordsAppKey"]]
        secrets += [(player.device.data_dir / "account").read_text().split()[1] for player in everybody]
        logs = [player.device.log for player in everybody]
        table.leave(ann)
        table.run(3)
        self.assertTrue(eventually(lambda: service.rooms()["rooms"][0]["customProperties"]["RoomHander"] == "Bob"))
        bobs_number = bob.seated()[0]["number"]
        for player in (bob, cat):
            self.assertEqual(state(player.device)["owner"], bobs_number, player.name)

        for player in (bob, cat):
            table.leave(player)
        left = time.monotonic()
        self.assertEqual(len(service.hosts()), 1)
        self.assertTrue(eventually(lambda: service.rooms()["totalCount"] == 0, seconds=30))
        self.assertTrue(eventually(lambda: not service.hosts()))
        self.assertGreater(time.monotonic() - left, 12)
        logs = [service.log(), *(log() for log in logs)]
        for secret in secrets:
            self.assertFalse([log for log in logs if secret in log], secret)

    def test_everybody_already_in_a_room_reads_who_has_joined(self):
        table = Table(self, self.start_service())
        ann = table.player("Ann")
        ann.create_room()
        bob = table.player("Bob")
        bob.open_rooms()
        bob.join_from_list("Ann")
        bob.wait_in_hub()
        cat = table.player("Cat")
        cat.open_rooms()
        cat.join_from_list("Ann")
        cat.wait_in_hub()
        # The room's host is a dedicated one, which learns a newcomer's name from the room's list.
        for player, newcomers in ((ann, ["Bob", "Cat"]), (bob, ["Cat"]), (cat, [])):
            player.wait_until(lambda: join_notices(player.device) == newcomers, f"{player.name}'s notices of newcomers")
        if os.environ.get("TARNWICK_SHOTS"):
            ann.device.shot(f"{os.environ['TARNWICK_SHOTS']}/room-joined.png")

    def test_players_read_why_the_service_turns_them_away(self):
        service = Service("--max-rooms", 1)
        self.addCleanup(service.close)
        table = Table(self, service)
        ann = table.player("Ann")
        ann.create_room("4711")
        bob = table.player("Bob")
        account = lambda player: tuple((player.device.data_dir / "account").read_text().split())
        bob.open_rooms()
        bob.wait_for("Rooms/Owner", "Ann", seconds=40)
        shots = os.environ.get("TARNWICK_SHOTS")
        shot = lambda name: shots and f"{shots}/{name}.png"
        self.told(bob, shot("room-list"), None)
        # The list that an operator reads from a shell holds the room, its owner's account and its players.
        (room,) = service.call("GET", player=None)[1]["rooms"]
        self.assertEqual((room["ownerId"], room["customProperties"]["CurPlayerCount"]), (account(ann)[0], "2"))

        # Guesses at the password with Bob's account hold him back from the room for a while, in the game too.
        for guess in range(5):
            service.call("POST", f"/{room['roomUuid']}/join", {"joinCode": str(guess)}, player=account(bob))
        bob.join_from_list("Ann", "4711")
        self.assertEqual(self.told(bob, shot("wrong-passwords")),
                         "Too many wrong passwords for this room. Try again in a minute.")

        bob.click("CreateRoom")
        bob.wait_for("NextMode")
        table.run(0.5)
        bob.answer("Password", "")
        self.assertEqual(self.told(bob, shot("rooms-full")),
                         "Every room on this server is in use. Try again when one has ended.")
        self.assertEqual(service.log().count("All 1 rooms are in use"), 1)

    def told(self, player, shot, button="Yes"):
        """What a message window says, pictured first if `shot` names a file; without `button`, the screen as it is."""
        said = player.wait_until(player.messages, "a message")[0] if button else None
        player.table.run(0.5)
        if shot:
            player.device.shot(shot)
        return player.confirm(button) if button else said

if __name__ == "__main__":
    main()
