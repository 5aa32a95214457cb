"""What an operator runs beside the service and relies on: a backup taken while players write, restored into a new
folder; the view of who is online; the modes of the data folder; the word list over every name and text that players
write for others; the log's own lines apart from its hosts'."""

import copy
import json
import os
import random
import re
import subprocess

import kills
from clients import BackendClient, Boards, Player
from fake_host import host_program
from harness import BIN, Scenario, main
from online import Table
from service import Service, eventually, request

PLAYERS = 4


def services(*arguments):
    """The services' program run as an operator's command: its status, output and error."""
    done = subprocess.run([BIN / "tarnwick-services", *map(str, arguments)], capture_output=True, text=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


class OperatorTools(Scenario):
    def test_a_backup_taken_under_load_restores_every_write_acknowledged_before_it(self):
        seed = int(os.environ.get("TARNWICK_SEED", random.randrange(1 << 30)))
        rng = random.Random(seed)
        service = Service()
        self.addCleanup(service.close)
        first_settings = json.loads(service.settings_file.read_text())
        (service.data_dir / "moderators.txt").write_text("# the team\np0id\n")
        (service.data_dir / "words.txt").write_text("darn\n")

        acknowledged = kills.Acknowledged()
        workers = [kills.Worker(service, number, random.Random(rng.random()), acknowledged)
                   for number in range(PLAYERS)]
        for worker in workers:
            worker.start()
        self.assertTrue(eventually(lambda: len(acknowledged.shares) >= 3 and len(acknowledged.times) >= 3, 60))
        before = kills.Acknowledged()
        with acknowledged.lock:
            for field in ["shares", "likes", "times", "reports"]:
                setattr(before, field, copy.copy(getattr(acknowledged, field)))
        backup = self.folder() / "backup"
        status, _, error = services("--data-dir", service.data_dir, "--backup", backup)
        def writes(ack):
            return len(ack.shares) + len(ack.likes) + len(ack.times) + len(ack.reports)
        with acknowledged.lock:
            during = writes(acknowledged) - writes(before)
        for worker in workers:
            worker.stop.set()
        for worker in workers:
            worker.join(60)
        self.assertEqual(status, 0, error)
        self.assertGreater(during, 0, f"seed {seed}: nothing was written while the backup ran")

        # Everything in it is its owner's alone, and nothing of it hangs on a log beside the store.
        self.assertEqual(backup.stat().st_mode & 0o777, 0o700)
        self.assertEqual({file.stat().st_mode & 0o777 for file in backup.rglob("*") if file.is_file()}, {0o600})
        self.assertEqual(sorted(file.name for file in backup.iterdir()),
                         ["files", "keys.json", "moderators.txt", "store.sqlite", "words.txt"])
        self.assertNotEqual(services("--data-dir", service.data_dir, "--backup", backup)[0], 0, "it wrote over one")
        nowhere = self.folder() / "nowhere"
        self.assertNotEqual(services("--data-dir", self.folder() / "no-data", "--backup", nowhere)[0], 0)
        self.assertEqual(list(nowhere.parent.iterdir()), [], "a failed backup leaves nothing behind")

        restored = self.folder() / "restored"
        status, _, error = services("--data-dir", restored, "--restore", backup)
        self.assertEqual(status, 0, error)
        self.assertNotEqual(services("--data-dir", restored, "--restore", backup)[0], 0, "it restored over a store")
        service.close()
        again = Service(data_dir=restored)
        self.addCleanup(again.close)
        with self.subTest(seed=seed):
            kills.check(self, again, before)

        # Friends keep their settings file: the keys came back with the store.
        def credentials(settings):  # the address is the test's new port
            return {part: {key: value for key, value in keys.items() if key != "address"}
                    for part, keys in settings.items()}
        self.assertEqual(credentials(json.loads(again.settings_file.read_text())), credentials(first_settings))
        rooms = {"Authorization": "Basic " + first_settings["rooms"]["auth"]}
        self.assertEqual(request("GET", f"{again.address}/service/rooms", headers=rooms)[0], 200)
        self.assertEqual(Player(again, "p1id", "p1-token").sign_in()[0], 200)
        self.assertEqual((restored / "moderators.txt").read_text(), "# the team\np0id\n")
        self.assertEqual((restored / "words.txt").read_text(), "darn\n")

    def test_the_data_folder_and_what_the_store_writes_are_the_owners_alone(self):
        folder = self.folder() / "data"
        folder.mkdir(mode=0o755)
        (folder / "moderators.txt").write_text("ann\n")
        service = Service(data_dir=folder)
        self.addCleanup(service.close)
        Boards(service, "ann", "ann-token", "Ann").post("Time", "level:Farm", 12000)
        Player(service, "bob", "bob-token").share("Bridge")

        self.assertEqual(folder.stat().st_mode & 0o777, 0o700)
        modes = {path.relative_to(folder).as_posix(): path.stat().st_mode & 0o777 for path in folder.rglob("*")}
        for name in ["store.sqlite", "store.sqlite-wal", "store.sqlite-shm", "keys.json", "client-settings.json"]:
            self.assertEqual(modes.pop(name), 0o600, name)
        self.assertEqual(modes.pop("files"), 0o700)
        self.assertTrue(any(name.startswith("files/") for name in modes))
        for name, mode in modes.items():
            if name != "moderators.txt":  # the operator's own file keeps the mode that the operator gave it
                self.assertEqual(mode & 0o077, 0, name)

    def test_the_operator_sees_each_room_and_the_account_ids_in_it(self):
        notes = self.folder()
        program = host_program(notes)
        service = Service("--host-program", program)
        self.addCleanup(service.close)
        body = {"cloudProfileId": service.settings["rooms"]["profileId"], "name": "Ann's room", "maxPlayers": 5,
                "playerId": "ann-account", "joinCode": "",
                "customProperties": {"GameMode": "2", "State": "1", "CurPlayerCount": "0", "RoomHander": "Ann"}}
        status, created = service.call("POST", "", body, player=("ann-account", "ann-token"))
        self.assertEqual(status, 200, service.log())
        code = created["roomInfo"]["roomUuid"]
        host = json.loads((notes / code).read_text())
        players = {"allPlayer": [{"netId": 1, "qUibUuid": "ann-account", "nickname": "Annie"}]}
        service.call("PUT", f"/{code}", {"customProperties": {"CurPlayerCount": "2", "PlayersInfo": json.dumps(players)}},
                     host["auth"])

        # It finds the service from its data folder, as a start with the folder's own options would.
        status, shown, error = services("--status", "--data-dir", service.data_dir)
        self.assertEqual(status, 0, error)
        self.assertIn(f'Room {code} "Ann\'s room": 1 of 4 players', shown)
        self.assertRegex(shown, r'ann-account\s+""\s+"Annie" \(owner\)')

        # Nobody else reaches it: not a player, not the front's forwarded requests, not the service's other keys.
        keys = json.loads((service.data_dir / "keys.json").read_text())
        url = f"{service.address}/operator/status"
        self.assertEqual(request("GET", url)[0], 403)
        self.assertEqual(request("GET", url, headers={"Authorization": "Basic " + service.settings["rooms"]["auth"]})[0],
                         403)
        self.assertEqual(request("GET", url, headers={"Authorization": "Bearer " + keys["appKey"]})[0], 403)
        forwarded = {"Authorization": "Bearer " + keys["operatorKey"], "X-Forwarded-For": "192.0.2.1"}
        self.assertEqual(request("GET", url, headers=forwarded)[0], 403)
        self.assertEqual(request("GET", url, headers={"Authorization": "Bearer " + keys["operatorKey"]})[0], 200)
        self.assertNotIn(keys["operatorKey"], json.dumps(service.settings))
        self.assertNotEqual(services("--status", "--listen", "127.0.0.1:1", "--data-dir", service.data_dir)[0], 0)

    def test_the_word_list_masks_every_name_and_text_that_players_write_for_others(self):
        notes = self.folder()
        program = host_program(notes)
        data = self.folder() / "data"
        data.mkdir()
        (data / "words.txt").write_text("darn\n坏蛋\n", encoding="utf-8")
        service = Service("--host-program", program, data_dir=data)
        self.addCleanup(service.close)

        # The name that an account signs in with, as the operator and the moderators see it.
        BackendClient(service, "dee", "dee-token", "Darnell")
        body = {"cloudProfileId": service.settings["rooms"]["profileId"], "name": "DARN 坏蛋 room", "maxPlayers": 5,
                "playerId": "dee", "joinCode": "", "customProperties": {"RoomHander": "Darnell"}}
        status, created = service.call("POST", "", body, player=("dee", "dee-token"))
        self.assertEqual(status, 200, service.log())
        code = created["roomInfo"]["roomUuid"]
        host = json.loads((notes / code).read_text())
        players = {"allPlayer": [{"netId": 1, "qUibUuid": "dee", "nickname": "darn_it"}]}
        service.call("PUT", f"/{code}", {"customProperties": {"CurPlayerCount": "2", "PlayersInfo": json.dumps(players),
                                                               "RoomHander": "Darnell"}}, host["auth"])

        listed = service.rooms()["rooms"][0]
        self.assertEqual(listed["name"], "●●●● ●● room")
        self.assertEqual(listed["customProperties"]["RoomHander"], "●●●●ell")
        self.assertEqual(json.loads(listed["customProperties"]["PlayersInfo"]),
                         {"allPlayer": [{"netId": 1, "qUibUuid": "dee", "nickname": "●●●●_it"}]})
        shown = services("--status", "--data-dir", data)[1]
        self.assertIn('"●●●●ell"', shown)

        # Boards and shared levels.
        runner = Boards(service, "dee", "dee-token", "Darn")
        self.assertEqual(runner.post("Time", "level:Farm", 12000)[0], 200)
        # The board names the runner as the account signed in, whatever the post called them.
        self.assertIn("dee_●●●●ell", runner.boards("level:Farm")[1]["LbTime"])
        maker = Player(service, "dee", "dee-token")
        shared = maker.share("A darn bridge")
        maker.call("PATCH", f"/items/{shared}", {"author": "Darnell", "description": "So darn hard"})
        item = maker.call("GET", f"/items/{shared}", guest=True)[1]
        self.assertEqual((item["name"], item["author"], item["description"]),
                         ("A ●●●● bridge", "●●●●ell", "So ●●●● hard"))

    def test_a_player_named_with_a_listed_word_reads_masked_in_the_room_list_and_in_the_room(self):
        data = self.folder() / "data"
        data.mkdir()
        (data / "words.txt").write_text("darn\n")
        service = Service(data_dir=data)
        self.addCleanup(service.close)
        table = Table(self, service)
        table.player("Darnell").create_room()
        bob = table.player("Bob")
        bob.open_rooms()
        self.assertFalse(bob.device.shown("Rooms/Owner", "Darnell"))
        bob.device.shot(str(self.folder() / "room-list.png"))
        # In the room, on every name tag, too.
        bob.join_from_list("●●●●ell")
        bob.wait_in_hub()
        table.run(2)
        for player in table.players:
            player.wait_until(lambda: player.names() == ["Bob", "●●●●ell"], "everybody's names")
        bob.device.shot(str(self.folder() / "room.png"))

    def test_log_lines_carry_a_time_and_a_level_and_a_full_service_says_why_it_refused(self):
        notes = self.folder()
        # A host that says something of each kind, and then acts as the protocol asks.
        program = host_program(notes, before='echo "Host starts"\necho "warning: a host warning" >&2\n')
        service = Service("--host-program", program, "--max-rooms", 1)
        self.addCleanup(service.close)
        body = {"cloudProfileId": service.settings["rooms"]["profileId"], "name": None, "maxPlayers": 5,
                "playerId": "ann", "joinCode": "", "customProperties": {}}
        status, created = service.call("POST", "", body)
        self.assertEqual(status, 200, service.log())
        code = created["roomInfo"]["roomUuid"]
        self.assertEqual(service.call("POST", "", body)[0], 503)
        self.assertTrue(eventually(lambda: "a host warning" in service.log()))

        stamp = r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (info|warning|error) +\[[^]]+\] "
        lines = service.log().splitlines()
        for line in lines:
            self.assertRegex(line, "^" + stamp, "every line has a time and a level")
        self.assertTrue(any(re.match(stamp + f"host {code}: Host starts$", line) for line in lines), lines)
        self.assertTrue(any(re.match(stamp.replace("(info|warning|error)", "warning") + f"host {code}: a host warning$",
                                     line) for line in lines), lines)
        self.assertTrue(any(re.match(stamp.replace("(info|warning|error)", "warning") + ".*[Aa]ll 1 rooms", line)
                            for line in lines), lines)
        self.assertFalse([line for line in lines if " error " in line], "nothing here went wrong")


if __name__ == "__main__":
    main()
