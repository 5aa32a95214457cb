"""Friends meet in rooms of the real service, on hosts that it starts, each on a device of their own."""

import json
import os
import signal
import socket
import time
from pathlib import Path

from harness import Scenario, main
from lossy_proxy import LossyProxy
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE
from online import RoomMatch, Table
from service import Service, eventually, request
from session import HUB, state


def host_credential(pid):
    """What the scheduler handed the host, as its annotations."""
    environment = dict(entry.split("=", 1) for entry in Path(f"/proc/{pid}/environ").read_text().split("\0") if entry)
    scheduler = f"http://127.0.0.1:{environment['AGONES_SDK_HTTP_PORT']}/gameserver"
    return request("GET", scheduler)[1]["object_meta"]["annotations"]["tarnwick/credential"]


def play_farm(scenario, table, winner):
    """Everybody votes for Farm, and builds its bridge from the book; one runs over it, and the others fall."""
    for player, x in zip(table.players, (20.6, 21.0, 21.4)):
        player.walk(player.seated()[0]["animal"], x)
    for player in table.players:
        player.wait_until(lambda: player.device.scene == "Farm", "Farm", 60, real_time=True)
    match = RoomMatch(table)
    match.wait_for_phase("PLACE", seconds=60)
    for bot, spot in zip(match.bots, [*FARM_BRIDGE, (30, 18)]):
        bot.take("Log")
        bot.place(spot)
    match.wait_for_run(seconds=60)
    for index, bot in enumerate(match.bots):
        bot.run(FARM_ROUTE if index == winner else FARM_FALL)
    number = match.bots[winner].number
    match.wait_until(lambda: all(match.state(device)["winner"] for device in match.devices), "the winner", 60)
    scenario.assertEqual({match.state(device)["winner"] for device in match.devices}, {number})
    totals = [match.totals(device) for device in match.devices]
    scenario.assertTrue(all(each == totals[0] for each in totals), totals)
    scenario.assertGreaterEqual(totals[0][number], 50)
    scenario.assertEqual(sorted(totals[0].values())[:-1], [0, 0, 0], totals)
    for player in table.players:
        player.wait_until(lambda: player.device.scene == HUB, "the hub", 60, real_time=True)
    table.run(2)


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

        # The owner brings the winning score down from five wins to one on her tablet, and it holds for everybody.
        ann.step_rule("PointsToWin", -4)
        wanted = ann.device.send("rules")["rules"]
        self.assertEqual(wanted["maxScore"], 50)
        for player in everybody:
            player.wait_until(lambda: player.device.send("rules")["rules"] == wanted, "the owner's rule")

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
        self.assertTrue(eventually(lambda: not service.hosts(), seconds=5))
        self.assertGreater(time.monotonic() - left, 12)
        logs = [service.log(), *(log() for log in logs)]
        for secret in secrets:
            self.assertFalse([log for log in logs if secret in log], secret)


class BadLine(Scenario):
    def test_players_behind_a_slow_lossy_line_play_a_whole_match(self):
        service = Service()
        self.addCleanup(service.close)
        table = Table(self, service)
        ann = table.player("Ann")
        ann.create_room(next_modes=1)
        room = service.call("GET", "/" + ann.room()["uuid"])[1]
        host_port = room["allocationInfo"]["gameServerPorts"][0]["port"]
        proxy = LossyProxy(host_port, round_trip=0.15, loss=0.05)
        self.addCleanup(proxy.close)

        for name in ("Bob", "Cat"):
            player = table.player(name)
            player.device.send("rooms-proxy", host_port, proxy.port)
            player.open_rooms()
            player.join_from_list("Ann")
            player.wait_in_hub(real_time=True)
        everybody_agrees = lambda: all(player.names() == ["Ann", "Bob", "Cat"] for player in table.players)
        ann.wait_until(everybody_agrees, "everybody to see everybody", real_time=True)

        ann.step_rule("PointsToWin", -4)
        for player in table.players:
            player.wait_until(lambda: player.device.send("rules")["rules"]["maxScore"] == 50, "the rule", real_time=True)
        for player, animal in zip(table.players, ("RACCOON", "QUANDOR", "SHEEP")):
            player.choose(animal)
        play_farm(self, table, winner=1)
        self.assertGreater(proxy.dropped, 0)


class LostServers(Scenario):
    def test_a_killed_host_or_service_sends_players_back_to_the_main_menu_with_a_message(self):
        killers = {
            "host": lambda service: os.kill(service.hosts()[0], signal.SIGKILL),
            "service": lambda service: service.process.kill(),
        }
        for name, kill in killers.items():
            with self.subTest(name):
                service = Service()
                self.addCleanup(service.close)
                ann = Table(self, service).player("Ann")
                ann.create_room()
                kill(service)
                self.assertEqual(ann.confirm("No", real_time=True), "The game lost its connection. Try again?")
                ann.wait_until(lambda: ann.device.scene == "MainMenu", "the main menu")
                

    def test_a_host_that_never_answers_turns_newcomers_back(self):
        service = Service()
        self.addCleanup(service.close)
        table = Table(self, service)
        ann = table.player("Ann")
        ann.create_room()
        bob = table.player("Bob")
        bob.open_rooms()
        row = bob.wait_for("Rooms/Owner", "Ann")
        (host,) = service.hosts()
        os.kill(host, signal.SIGSTOP)
        self.addCleanup(os.kill, host, signal.SIGCONT)
        bob.click(row)
        self.assertEqual(bob.confirm(seconds=40, real_time=True), "The room is full, or it is gone.")
        bob.wait_until(lambda: bob.device.scene == "MainMenu" and not bob.room()["joining"], "the main menu")

    def test_a_service_that_never_answers_is_given_up_on(self):
        with socket.socket() as silent:
            silent.bind(("127.0.0.1", 0))
            silent.listen()
            settings = self.folder() / "settings.json"
            rooms = {"address": f"http://127.0.0.1:{silent.getsockname()[1]}", "profileId": "p", "regionId": "r"}
            settings.write_text(json.dumps({"rooms": {**rooms, "auth": "YTpi"}}))
            ann = Table(self, None).player("Ann", settings)
            ann.open_rooms()
            self.assertTrue(ann.confirm(seconds=20, real_time=True))
            ann.click(ann.device.one("RoomsBack"))
            ann.wait_until(lambda: not ann.device.shown("CreateRoom"), "the room list to close")


if __name__ == "__main__":
    main()
