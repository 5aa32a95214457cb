"""The room service over HTTP, with hosts that do no more than the protocol asks."""

import base64
import hashlib
import http.server
import json
import os
import signal
import threading
import urllib.parse
from pathlib import Path

from clients import BackendClient
from fake_host import host_program, look_room_up
from harness import Scenario, main
from service import Service, eventually, request

ANN = Service.ROOM_PLAYER
BOB = ("room-player-02", "bob-token")
EVE = ("room-player-03", "eve-token")


def ticket_player(ticket):
    """Whom a ticket admits: the host checks its signature, which a test need not."""
    return base64.b64decode(ticket.split(".")[0]).decode()


def is_running(pid):
    try:
        return "(zombie)" not in Path(f"/proc/{pid}/status").read_text()
    except OSError:
        return False


class RoomService(Scenario):
    def start(self, *options, **settings):
        self.notes = self.folder()
        self.service = Service("--host-program", host_program(self.notes), *options, **settings)
        self.addCleanup(self.service.close)
        self.call = self.service.call

    def room_request(self, password=""):
        return {
            "cloudProfileId": self.service.settings["rooms"]["profileId"],
            "name": None,
            "maxPlayers": 5,
            "playerId": "ann",
            "joinCode": password,
            "customProperties": {"GameMode": "2", "State": "1", "CurPlayerCount": "0", "RoomHander": "Ann"},
        }

    def create(self, password="", player=ANN, **request):
        status, answer = self.call("POST", "", {**self.room_request(password), **request}, player=player)
        self.assertEqual(status, 200, (answer, self.service.log()))
        uuid = answer["roomInfo"]["roomUuid"]
        return f"/{uuid}", answer, json.loads((self.notes / uuid).read_text())

    def test_a_protected_room_shows_its_host_only_to_those_who_know_the_password(self):
        self.start()
        room, created, host = self.create("sesame")
        port = created["allocationInfo"]["gameServerPorts"][0]["port"]
        self.assertEqual(host["argv"][2:5], ["--host", "--port", str(port)])

        read = self.call("GET", room.lower())[1]
        self.assertNotIn("ip", read["allocationInfo"])
        self.assertTrue(read["roomInfo"]["joinCode"])
        self.assertNotIn("sesame", json.dumps([created, read, self.service.rooms()]))

        def join(password, path=room):
            return self.call("POST", path + "/join", {"playerId": "bob", "joinCode": password}, player=BOB)

        self.assertEqual([join("")[0], join("Sesame")[0], join("sesame", "/NONE")[0]], [403, 403, 400])
        joined = join("sesame")[1]
        self.assertEqual(joined["allocationInfo"]["ip"], "127.0.0.1")
        self.assertNotEqual(joined["ticket"], created["ticket"])

        self.call("PUT", room, {"customProperties": {"CurPlayerCount": "5"}}, host["auth"])
        self.assertEqual(join("sesame")[0], 409)
        for secret in "sesame", joined["ticket"], host["tarnwick/credential"], self.service.settings["rooms"]["auth"]:
            self.assertNotIn(secret, self.service.log())

    def test_only_its_own_host_publishes_for_a_room(self):
        self.start()
        room, _, host = self.create()
        _, _, other_host = self.create()
        forged = {"customProperties": {"GameMode": "1", "State": "2", "CurPlayerCount": "5", "PlayersInfo": "{}"}}

        kept = self.call("PUT", room, forged)[1]["customProperties"]
        self.assertEqual(kept, {"GameMode": "1", "State": "1", "CurPlayerCount": "0", "RoomHander": "Ann"})
        self.assertEqual(self.call("PUT", room, forged, other_host["auth"])[0], 401)
        self.assertEqual(self.call("PUT", room, forged, host["auth"])[1]["customProperties"]["State"], "2")

        self.assertEqual(self.call("DELETE", room)[0], 403)
        self.assertEqual(self.call("POST", room + "/leave", {"playerId": "ann"})[0], 403)
        self.call("POST", room + "/leave", {"playerId": ANN[0]}, host["auth"])
        self.assertEqual(self.call("GET", room)[1]["players"], [])

        page = self.service.rooms("&start=1&count=25")
        self.assertEqual((page["totalCount"], [each["id"] for each in page["rooms"]]), (2, [2]))

    def test_room_and_host_end_together(self):
        self.start("--max-rooms", 1)
        endings = {
            "shuts down": lambda room, host: request("POST", host["scheduler"] + "/shutdown", {}),
            "dies": lambda room, host: os.kill(host["pid"], signal.SIGKILL),
            "reports its end": lambda room, host: self.call("DELETE", room, auth=host["auth"]),
            "service is killed": lambda room, host: self.service.process.kill(),
        }
        for name, end in endings.items():
            with self.subTest(name):
                self.assertTrue(eventually(lambda: self.service.rooms()["totalCount"] == 0))
                room, _, host = self.create()
                self.assertEqual(self.call("POST", "", self.room_request())[0], 503)
                end(room, host)
                self.assertTrue(eventually(lambda: not is_running(host["pid"])))
                if name != "service is killed":
                    # Its host calling in late is told that the room has ended, and is no stranger at the door.
                    self.assertTrue(eventually(lambda: self.service.rooms()["totalCount"] == 0))
                    self.assertEqual(self.call("GET", room, auth=host["auth"]), (400, {"errCode": 400, "errMsg": "no such room"}))
                    self.assertNotIn("Refused a credential", self.service.log())

    def test_bad_requests_get_a_4xx_and_the_service_goes_on(self):
        self.start()
        good = self.room_request()
        cases = [
            (422, b"{not json", None),
            (422, b"[" * 4000 + b"]" * 4000, None),
            (422, b'{"playerId": "\xff"}', None),
            (422, {**good, "maxPlayers": -1}, None),
            (422, {**good, "customProperties": {"State": 1}}, None),
            (413, {**good, "name": "x" * 20000}, None),
            (401, good, "bm86Ym9keQ=="),
            (401, good, "%%%"),
        ]
        for status, body, auth in cases:
            self.assertEqual(self.call("POST", "", body, auth)[0], status, str(body)[:60])
        # The game's credential alone makes nobody a player: creating and joining take the player's own account.
        room, _, _ = self.create()
        self.call("POST", "", good, player=("someone-else", "first-token"))
        for what, player in [("no account", None), ("a wrong token", ("someone-else", "guessed")),
                             ("no token", ("someone-else", ""))]:
            with self.subTest(what):
                for status, answer in (self.call("POST", "", good, player=player),
                                       self.call("POST", room + "/join", {"playerId": "bob"}, player=player)):
                    self.assertEqual(status, 401, answer)
                    self.assertTrue(answer["errMsg"])
        self.assertEqual(self.service.rooms()["totalCount"], 2)

    def ban(self, player):
        (self.service.data_dir / "moderators.txt").write_text("mod01\n")
        moderator = BackendClient(self.service, "mod01", "mod-token")
        BackendClient(self.service, *player)  # a ban names an account that has signed in
        status, answer = moderator.run("moderation/bans/set", {"playerID": player[0], "hours": 0, "reason": "cheat"})
        self.assertEqual(status, 200, answer)

    def test_a_room_knows_its_owner_and_players_by_the_account_that_signs(self):
        self.start()
        self.ban(EVE)
        fresh = ("room-player-04", "fresh-token")
        room, created, host = self.create(playerId=BOB[0])
        self.assertEqual((created["roomInfo"]["ownerId"], ticket_player(created["ticket"])), (ANN[0], ANN[0]))

        # A banned player with a fresh account gets that account's seat, whatever id the body names.
        self.assertEqual(self.call("POST", room + "/join", {"playerId": BOB[0]}, player=EVE)[0], 403)
        status, joined = self.call("POST", room + "/join", {"playerId": EVE[0]}, player=fresh)
        self.assertEqual((status, ticket_player(joined["ticket"])), (200, fresh[0]))
        self.assertEqual(self.call("GET", room, auth=host["auth"])[1]["players"], [ANN[0], fresh[0]])

        # The list that an operator reads from a shell, with the game's credential alone and no profile.
        listed = self.call("GET", player=None)[1]
        self.assertEqual([(each["roomUuid"], each["ownerId"]) for each in listed["rooms"]], [(room[1:], ANN[0])])

    def test_only_the_owner_or_the_host_rewrites_a_room(self):
        self.start()
        self.ban(EVE)
        room, _, host = self.create()
        rewrite = {"customProperties": {"GameMode": "3", "GameTag": "Fun", "GameWinScore": "1"}}
        refusals = [("another account", BOB, None, 403), ("the game's credential alone", None, None, 401),
                    ("a banned account", EVE, None, 403), ("another room's host", None, self.create()[2]["auth"], 401)]
        for what, player, auth, status in refusals:
            with self.subTest(what):
                answer = self.call("PUT", room, rewrite, auth=auth, player=player)
                self.assertEqual(answer[0], status, answer)
                self.assertTrue(answer[1]["errMsg"])
        self.assertEqual(self.service.rooms()["rooms"][0]["customProperties"]["GameMode"], "2")

        self.assertEqual(self.call("PUT", room, rewrite)[0], 200)
        self.assertEqual(self.call("PUT", room, {"customProperties": {"State": "2"}}, auth=host["auth"])[0], 200)
        self.assertEqual(self.call("GET", room)[1]["roomInfo"]["customProperties"], {"State": "2"})
        # An owner whom a moderator bans changes the room no more.
        self.ban(ANN)
        self.assertEqual(self.call("PUT", room, rewrite)[0], 403)

    def test_room_names_and_properties_are_checked_text(self):
        self.start()
        room, _, _ = self.create(name="派对 Party")
        properties = self.room_request()["customProperties"]
        bad = {
            "a new line": {"name": "Party\nFREE COINS"},
            "a NUL": {"name": "Party\0"},
            "an escape sequence": {"customProperties": {**properties, "GameTag": "\x1b[31mFun"}},
            "a direction override": {"customProperties": {**properties, "RoomHander": "Ann\u202egnp.exe"}},
            "an isolate": {"name": "\u2067Party"},
            "a control in a key": {"customProperties": {"Game\tMode": "2"}},
            "a long name": {"name": "P" * 65},
            "a long value": {"customProperties": {"GameTag": "F" * 2049}},
            "many properties": {"customProperties": {f"Key{n}": "1" for n in range(17)}},
        }
        for what, change in bad.items():
            with self.subTest(what):
                answers = [self.call("POST", "", {**self.room_request(), **change})]
                if "customProperties" in change:
                    answers.append(self.call("PUT", room, {"customProperties": change["customProperties"]}))
                for status, answer in answers:
                    self.assertEqual(status, 400, answer)
                    self.assertTrue(answer["errMsg"])
        self.assertEqual([each["name"] for each in self.service.rooms()["rooms"]], ["派对 Party"])

    def test_wrong_passwords_are_limited_per_account_and_the_owner_is_never_locked_out(self):
        self.start()
        room, _, _ = self.create("4711")

        def join(password, player):
            headers = {}
            status, answer = self.call("POST", room + "/join", {"joinCode": password}, player=player,
                                       answer_headers=headers)
            return status, answer, headers.get("Retry-After")

        self.assertEqual([join(str(guess), BOB)[0] for guess in range(5)], [403] * 5)
        status, answer, wait = join("4711", BOB)
        self.assertEqual(status, 429, answer)
        self.assertTrue(0 < int(wait) <= 60, wait)
        self.assertIn("wrong passwords", answer["errMsg"])
        self.assertEqual(join("4711", EVE)[0], 200)
        self.assertEqual([join(str(guess), ANN)[0] for guess in range(8)] + [join("4711", ANN)[0]], [403] * 8 + [200])

    def test_an_account_holds_a_few_rooms_and_a_full_service_says_why(self):
        self.start("--max-rooms", 4)
        for _ in range(3):
            self.create()
        status, answer = self.call("POST", "", self.room_request())
        self.assertEqual(status, 429, answer)
        self.assertIn("3 rooms", answer["errMsg"])
        self.create(player=BOB)

        for _ in range(2):
            status, answer = self.call("POST", "", self.room_request(), player=EVE)
            self.assertEqual((status, answer.get("roomsFull")), (503, True), answer)
            self.assertIn("all 4 rooms", answer["errMsg"])
        self.assertEqual(self.service.log().count("All 4 rooms are in use"), 1, self.service.log())

    def test_a_host_that_cannot_start_gives_503(self):
        self.service = Service("--host-program", "/nonexistent")
        self.addCleanup(self.service.close)
        self.assertEqual(self.service.call("POST", "", self.room_request())[0], 503)

    def test_a_cluster_is_asked_for_hosts(self):
        asked = []

        class Allocator(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                asked.append((self.path, json.loads(self.rfile.read(int(self.headers["Content-Length"])))))
                self.send_response(200 if len(asked) == 1 else 429)
                self.end_headers()
                server = {"gameServerName": "a", "address": "192.0.2.7", "ports": [{"name": "default", "port": 7123}]}
                self.wfile.write(json.dumps(server).encode())
                if len(asked) == 1:
                    threading.Thread(target=look_room_up, args=[asked[0][1]["metadata"]["annotations"]]).start()

        with http.server.HTTPServer(("127.0.0.1", 0), Allocator) as cluster:
            threading.Thread(target=cluster.serve_forever, daemon=True).start()
            self.start("--allocator", f"http://127.0.0.1:{cluster.server_port}")
            allocation = self.call("POST", "", self.room_request())[1]["allocationInfo"]
            self.assertEqual(self.call("POST", "", self.room_request())[0], 503)
            cluster.shutdown()

        self.assertEqual((allocation["ip"], allocation["gameServerPorts"][0]["port"]), ("192.0.2.7", 7123))
        self.assertEqual(asked[0][0], "/gameserverallocation")
        self.assertEqual(asked[0][1]["gameServerSelectors"], [{"matchLabels": {"agones.dev/fleet": "tarnwick"}}])
        self.assertEqual(self.service.hosts(), [])

    def test_keys_are_private_and_outlast_a_restart_and_sign_word_checks(self):
        data = self.folder()
        self.start(data_dir=data)
        words = self.service.settings["words"]
        self.assertEqual({file.stat().st_mode & 0o777 for file in data.glob("*.json")}, {0o600})

        (data / "words.txt").write_text("darn\n\n坏蛋\n", encoding="utf-8")
        self.service.close()  # one folder serves one service at a time
        self.start(data_dir=data)

        def check(key):
            sign = hashlib.md5(f"appid={words['appId']}&ts=5&{key}".encode()).hexdigest()
            url = f"{self.service.settings['words']['address']}?appid={words['appId']}&ts=5&sign={sign}"
            return request("POST", url, urllib.parse.urlencode({"toCheck": "小坏蛋 DARN"}).encode())

        matches = check(words["appKey"])[1].values()
        self.assertEqual([(match["startPos"], match["endPos"]) for match in matches], [("4", "7"), ("1", "2")])
        self.assertEqual(check("another key")[0], 401)


if __name__ == "__main__":
    main()
