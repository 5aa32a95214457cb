"""Rooms on a bad line, rooms whose servers are lost, and rooms of another build: the game goes on through the first,
and says so and leads back to the main menu after the others."""

import contextlib
import json
import os
import signal
import socket
import threading

from harness import Scenario, free_port, main
from lossy_proxy import LossyProxy
from online import Table, play_farm
from service import Service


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
            player.wait_in_hub()
        everybody_agrees = lambda: all(player.names() == ["Ann", "Bob", "Cat"] for player in table.players)
        ann.wait_until(everybody_agrees, "everybody to see everybody")

        ann.step_rule("PointsToWin", -4)
        ann.step_rule("PlacementTimer", -6)
        wanted = ann.device.send("rules")["rules"]
        for player in table.players:
            player.wait_until(lambda: player.device.send("rules")["rules"] == wanted, "the rules")
        for player, animal in zip(table.players, ("RACCOON", "QUANDOR", "SHEEP")):
            player.choose(animal)
        play_farm(self, table, winner=1)
        self.assertGreater(proxy.dropped, 0)


class LostServers(Scenario):
    def test_a_lost_service_lets_players_try_again_or_go_back_to_the_main_menu(self):
        # Its hosts go with it, but a player cannot tell that from a line that broke for a moment.
        service = Service()
        self.addCleanup(service.close)
        ann = Table(self, service).player("Ann")
        ann.create_room()
        service.process.kill()
        ann.wait_until(ann.messages, "a message", 40)
        ann.table.run(0.5)
        self.assertEqual(ann.window_keys(), ["Cancel", "OK"])
        self.assertEqual(ann.confirm("No"), "The game lost its connection. Try again?")
        ann.wait_until(lambda: ann.device.scene == "MainMenu", "the main menu")

    def test_everybody_whose_host_dies_reads_that_the_room_has_ended_and_is_led_back_to_the_room_list(self):
        service = Service()
        self.addCleanup(service.close)
        table = Table(self, service)
        ann = table.player("Ann")
        ann.create_room()
        bob = table.player("Bob")
        bob.device.send("language", "Chinese (Simplified)")
        bob.open_rooms()
        bob.join_from_list("Ann")
        bob.wait_in_hub()
        os.kill(service.hosts()[0], signal.SIGKILL)

        # At once each reads that the room does not answer, and then, on the service's word and long before the link
        # itself would give up, that it has ended: the same for the owner and the guest, each in their language, with
        # the one key that leads on.
        silent = {ann: "● The room is silent", bob: "● 房间没有回应"}
        for player, line in silent.items():
            player.wait_until(lambda: player.device.shown("Connection", line), "the word that the room is silent", 5)
        ann.pictures("host-silent-Ann")
        ended = {ann: ("The room has ended. Back to the room list.", "OK"), bob: ("房间已经结束了，即将返回房间列表。", "确定")}
        for player, (text, key) in ended.items():
            player.wait_until(player.messages, "a message", 40)
            self.assertNotIn("Client disconnected", player.device.log(), f"{player.name} waited for the link to end")
            table.run(0.5)
            self.assertEqual(player.messages(), [text], player.name)
            self.assertEqual(player.window_keys(), [key], player.name)
            player.pictures(f"host-lost-{player.name}")
        for player, (text, _) in ended.items():
            self.assertEqual(player.confirm("Yes"), text)
        for player in (ann, bob):
            player.wait_until(lambda: player.device.scene == "MainMenu" and player.on_screen("CreateRoom"),
                              "the room list", 40)
        table.run(1)
        bob.pictures("host-lost-room-list-Bob")
        # From there a new room is a click away.
        ann.click(ann.device.one("CreateRoom"))
        ann.wait_for("NextMode")
        ann.table.run(0.5)
        ann.answer("Password", "")
        ann.wait_in_hub()

    def ann_hosts_and_bob_looks(self):
        """Ann's room, and Bob at the room list with its row."""
        service = Service()
        self.addCleanup(service.close)
        table = Table(self, service)
        ann = table.player("Ann")
        ann.create_room()
        bob = table.player("Bob")
        bob.open_rooms()
        return service, table, ann, bob, bob.wait_for("Rooms/Owner", "Ann")

    def test_a_host_that_never_answers_turns_newcomers_back(self):
        service, table, _, bob, row = self.ann_hosts_and_bob_looks()
        (host,) = service.hosts()
        os.kill(host, signal.SIGSTOP)

        def resume():
            with contextlib.suppress(ProcessLookupError):  # the service ends a room that nobody entered
                os.kill(host, signal.SIGCONT)

        self.addCleanup(resume)
        bob.click(row)
        if os.environ.get("TARNWICK_SHOTS"):
            bob.wait_until(lambda: [each for each in bob.device.shown("Content") if each["text"]], "the notice", 40)
            table.run(1)  # while the loading screen fades
            bob.device.shot(f"{os.environ['TARNWICK_SHOTS']}/host-never-answers.png")
        # The connection's attempts and the loading screen give up alike, and either may be first.
        gone = ("The room is full, or it is gone.", "This room cannot be joined: it is full, or it has closed.")
        self.assertIn(bob.confirm(seconds=40), gone)
        bob.wait_until(lambda: bob.device.scene == "MainMenu" and not bob.room()["joining"], "the main menu")

    def test_a_guest_waits_out_a_host_that_is_slow_to_answer(self):
        service, _, ann, bob, row = self.ann_hosts_and_bob_looks()
        # The host stands still for less than the game's patience with a join, in real time, as on a busy machine.
        (host,) = service.hosts()
        os.kill(host, signal.SIGSTOP)
        resume = threading.Timer(8, os.kill, (host, signal.SIGCONT))
        resume.start()
        self.addCleanup(resume.join)
        bob.click(row)
        bob.wait_in_hub()
        for player in (ann, bob):
            player.wait_until(lambda: player.names() == ["Ann", "Bob"], "everybody in the room")

    def test_a_service_that_never_answers_is_given_up_on(self):
        with socket.socket() as silent:
            silent.bind(("127.0.0.1", 0))
            silent.listen()
            settings = self.folder() / "settings.json"
            rooms = {"address": f"http://127.0.0.1:{silent.getsockname()[1]}", "profileId": "p", "regionId": "r"}
            settings.write_text(json.dumps({"rooms": {**rooms, "auth": "YTpi"}}))
            ann = Table(self, None).player("Ann", settings)
            ann.open_rooms()
            self.assertTrue(ann.confirm())
            ann.click(ann.device.one("RoomsBack"))
            ann.wait_until(lambda: not ann.device.shown("CreateRoom"), "the room list to close")

    def test_quick_join_without_a_service_says_that_it_cannot_be_reached(self):
        settings = self.folder() / "settings.json"
        rooms = {"address": f"http://127.0.0.1:{free_port()}", "profileId": "p", "regionId": "r", "auth": "YTpi"}
        settings.write_text(json.dumps({"rooms": rooms}))
        ann = Table(self, None).player("Ann", settings)
        ann.open_rooms()
        unreachable = "The room service cannot be reached."
        self.assertEqual(ann.confirm(), unreachable)
        ann.wait_for("QuickJoin")
        ann.table.run(0.5)
        ann.click(ann.device.one("QuickJoin"))
        self.assertEqual(ann.confirm(), unreachable, "not that every room is full")



class OtherBuild(Scenario):
    def test_a_player_whose_game_speaks_another_wire_reads_that_the_room_runs_another_version(self):
        service = Service()
        self.addCleanup(service.close)
        table = Table(self, service)
        ann = table.player("Ann")
        ann.create_room()
        bob = table.player("Bob", options=("--wire-version", 12345))
        bob.open_rooms()
        bob.join_from_list("Ann")
        bob.wait_until(lambda: bob.device.shown("Content", "This room runs another version of the game."), "the notice")
        if os.environ.get("TARNWICK_SHOTS"):
            table.run(1)  # while the loading screen fades
            bob.device.shot(f"{os.environ['TARNWICK_SHOTS']}/other-version.png")
        self.assertEqual(bob.confirm(), "This room runs another version of the game.")
        bob.wait_until(lambda: bob.device.scene == "MainMenu" and not bob.room()["joining"], "the main menu")
        self.assertIn("runs version 00003039", service.log())
        # The room goes on for those of its own build.
        self.assertEqual(ann.names(), ["Ann"])
        cat = table.player("Cat")
        cat.open_rooms()
        cat.join_from_list("Ann")
        cat.wait_in_hub()
        cat.wait_until(lambda: cat.names() == ["Ann", "Cat"], "the room's players")


if __name__ == "__main__":
    main()
