"""The room service over HTTP, with hosts that do no more than the protocol asks."""

import base64
import hashlib
import http.server
import json
import os
import signal
import sys
import threading
import urllib.parse
from pathlib import Path

from harness import Scenario, main
from service import Service, eventually, request


def host_auth(annotations):
    return base64.b64encode(f"{annotations['tarnwick/room']}:{annotations['tarnwick/credential']}".encode()).decode()


def look_room_up(annotations):
    url = f"{annotations['tarnwick/service']}/service/rooms/{annotations['tarnwick/room']}"
    headers = {"Authorization": "Basic " + host_auth(annotations)}
    eventually(lambda: request("GET", url, headers=headers)[1]["allocationInfo"]["status"] == "allocated")


def be_a_host(folder):
    """Leaves what it learnt in a file named after its room, for the test to act in its name."""
    scheduler = f"http://127.0.0.1:{os.environ['AGONES_SDK_HTTP_PORT']}"
    assert request("GET", scheduler + "/gameserver")[1]["status"]["state"] != "Allocated"
    request("POST", scheduler + "/ready", {})
    annotations = request("GET", scheduler + "/gameserver")[1]["object_meta"]["annotations"]
    learnt = {"auth": host_auth(annotations), "pid": os.getpid(), "scheduler": scheduler, "argv": sys.argv}
    Path(folder, annotations["tarnwick/room"]).write_text(json.dumps({**learnt, **annotations}))
    look_room_up(annotations)
    signal.pause()


def is_running(pid):
    try:
        return "(zombie)" not in Path(f"/proc/{pid}/status").read_text()
    except OSError:
        return False


class RoomService(Scenario):
    def start(self, *options, **settings):
        self.notes = self.folder()
        program = self.notes / "host"
        program.write_text(f'#!/bin/sh\nexec "{sys.executable}" -B "{os.path.abspath(__file__)}" "{self.notes}" "$@"\n')
        program.chmod(0o700)
        self.service = Service("--host-program", program, *options, **settings)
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

    def create(self, password=""):
        status, answer = self.call("POST", "", self.room_request(password))
        self.assertEqual(status, 200, self.service.log())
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
            return self.call("POST", path + "/join", {"playerId": "bob", "joinCode": password})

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
        self.call("POST", room + "/leave", {"playerId": "ann"}, host["auth"])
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
    be_a_host(sys.argv[1]) if "--host" in sys.argv else main()
