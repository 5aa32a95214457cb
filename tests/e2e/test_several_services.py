"""Two services on one PostgreSQL database behind the front serve one community: a room made through one is listed,
joined and ended through the other, and its host is heard by either; one killed under load loses nothing that it
acknowledged, and the rooms whose hosts it asked for play on.

The hosts are those of a cluster: a small allocator on loopback hands each room to a thread that does what the
game's host does with the service, through the address that the service gave it, which is the front's.

A failure prints its seed; TARNWICK_SEED=N runs that one again."""

import base64
import http.server
import itertools
import json
import os
import random
import shutil
import threading

import kills
import postgres
import service as services
from front import Front, stranger_address
from harness import Scenario, free_port, main
from service import Service, eventually, game_id, request

ANN = Service.ROOM_PLAYER
BOB = (game_id("room-player-02"), "bob-token")


class Host(threading.Thread):
    """Looks its room up, then reports that it holds players, five times a second, until told to stop; keeps the
    status of each report."""

    def __init__(self, annotations, port):
        super().__init__(daemon=True)
        self.room = annotations["tarnwick/room"]
        self.credential = annotations["tarnwick/credential"]
        self.service = annotations["tarnwick/service"]
        self.port = port
        self.reports = []
        self.stop = threading.Event()

    def call(self, method, body=None, address=None):
        auth = base64.b64encode(f"{self.room}:{self.credential}".encode()).decode()
        return request(method, f"{address or self.service}/service/rooms/{self.room}", body,
                       {"Authorization": "Basic " + auth})

    def report(self, count, address=None):
        return self.call("PUT", {"customProperties": {"CurPlayerCount": str(count), "State": "2"}}, address)

    def run(self):
        while not self.stop.is_set():
            try:
                if self.call("GET")[1]["allocationInfo"]["status"] == "allocated":
                    break
            except OSError:
                pass  # the front or the service is not up yet
            self.stop.wait(0.05)
        while not self.stop.wait(0.2):
            try:
                self.reports.append(self.report(2)[0])
            except OSError:
                self.reports.append(None)


class Cluster:
    """The allocator of a cluster, with a host for every room."""

    def __init__(self):
        self.hosts = []
        hosts = self.hosts

        class Allocator(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                asked = json.loads(self.rfile.read(int(self.headers["Content-Length"])))
                host = Host(asked["metadata"]["annotations"], 7000 + len(hosts))
                hosts.append(host)
                answer = {"gameServerName": f"tarnwick-{len(hosts)}", "address": "127.0.0.1",
                          "ports": [{"name": "default", "port": host.port}]}
                self.send_response(200)
                self.end_headers()
                self.wfile.write(json.dumps(answer).encode())
                host.start()

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Allocator)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_port}"

    def close(self):
        for host in self.hosts:
            host.stop.set()
        self.server.shutdown()
        self.server.server_close()


class SeveralServices(Scenario):
    def start_community(self, count=2):
        """So many services on one database, with one folder for shared levels' files and the keys of the first,
        behind one front. Every request of the test comes from an address of its own, as from players spread over
        the world."""
        self.cluster = Cluster()
        self.addCleanup(self.cluster.close)
        self.store = store = postgres.shared().new_database()
        files = self.folder() / "files"
        port = free_port()
        self.services = []
        for number in range(count):
            data = self.folder() / f"service{number}"
            if self.services:
                data.mkdir()
                shutil.copy(self.services[0].data_dir / "keys.json", data / "keys.json")
            service = Service("--public-address", f"http://127.0.0.1:{port}", "--allocator", self.cluster.url,
                              "--files-dir", files, data_dir=data, listen=f"127.0.0.1:{free_port()}", store=store)
            self.addCleanup(service.close)
            self.services.append(service)
        self.front = Front(self.services[0], port, others=self.services[1:])
        self.addCleanup(self.front.close)
        services.spread_sources(stranger_address(number) for number in itertools.count(100_000))
        self.addCleanup(services.spread_sources, None)
        return self.services

    def create(self, service, password="", player=ANN, address=None):
        body = {"cloudProfileId": service.settings["rooms"]["profileId"], "maxPlayers": 5, "joinCode": password,
                "customProperties": {"GameMode": "2", "State": "1", "CurPlayerCount": "0", "RoomHander": "Ann"}}
        return service.call("POST", "", body, player=player, address=address)

    def test_a_room_made_through_one_service_is_joined_heard_and_ended_through_the_other(self):
        one, other = self.start_community()
        self.assertEqual(one.settings, other.settings, "players are given one community")
        status, created = self.create(one, "sesame", address=one.own_address)
        self.assertEqual(status, 200, (created, one.log()))
        room = created["roomInfo"]["roomUuid"]
        host = self.cluster.hosts[0]
        self.assertEqual(host.service, self.front.address, "the host speaks to the front, and so to either")

        listed = other.rooms(address=other.own_address)["rooms"]
        self.assertEqual([each["roomUuid"] for each in listed], [room])
        join = {"joinCode": "sesame"}
        status, joined = other.call("POST", f"/{room}/join", join, player=BOB, address=other.own_address)
        self.assertEqual(status, 200, joined)
        self.assertEqual(joined["allocationInfo"]["gameServerPorts"][0]["port"], host.port)
        self.assertEqual(joined["players"], [ANN[0], BOB[0]])

        # Each service hears the host, and the other reads what it heard.
        for count, (heard, reader) in enumerate([(one, other), (other, one)], start=3):
            self.assertEqual(host.report(count, heard.own_address)[0], 200)
            read = reader.call("GET", f"/{room}", address=reader.own_address)[1]
            self.assertEqual(read["roomInfo"]["customProperties"]["CurPlayerCount"], str(count))

        # An account's open rooms are counted over both, whichever the front sends each create to.
        statuses = [self.create(one)[0] for _ in range(3)]
        self.assertEqual(statuses, [200, 200, 429])

        self.assertEqual(host.call("DELETE", address=other.own_address)[0], 200)
        self.assertEqual(one.call("GET", f"/{room}", address=one.own_address)[0], 400)
        self.assertEqual(one.call("POST", f"/{room}/join", join, player=BOB)[0], 400)
        self.assertEqual(len(one.rooms()["rooms"]), 2)

        # A service that would join with keys of its own, and so hand players other credentials, is refused.
        with self.assertRaisesRegex(AssertionError, "other keys"):
            Service("--allocator", self.cluster.url, store=self.store)

    def test_a_service_killed_under_load_loses_nothing_it_acknowledged_and_its_rooms_play_on(self):
        seed = int(os.environ.get("TARNWICK_SEED", random.randrange(1 << 30)))
        rng = random.Random(seed)
        killed, survivor = self.start_community()
        status, created = self.create(killed, address=killed.own_address)
        self.assertEqual(status, 200, created)
        room = created["roomInfo"]["roomUuid"]
        host = self.cluster.hosts[0]

        acknowledged = kills.Acknowledged()
        workers = [kills.Worker(killed, number, random.Random(rng.random()), acknowledged) for number in range(6)]
        for worker in workers:
            worker.start()
        self.assertTrue(eventually(lambda: len(acknowledged.shares) >= 3 and len(acknowledged.times) >= 3, 60),
                        f"seed {seed}: too little was acknowledged before the kill")
        killed.process.kill()
        killed.process.wait()
        reported = len(host.reports)
        shared = len(acknowledged.shares)
        self.assertTrue(eventually(lambda: len(acknowledged.shares) >= shared + 3, 60),
                        f"seed {seed}: the survivor acknowledged too little after the kill")
        for worker in workers:
            worker.stop.set()
        for worker in workers:
            worker.join(60)

        with self.subTest(seed=seed):
            # The survivor sweeps the shared folder only of what is some minutes old.
            kills.check(self, survivor, acknowledged, swept=False)
        # The room plays on: its host is heard through the front, which now sends everything to the survivor, and
        # players still find it and join it.
        self.assertTrue(eventually(lambda: len(host.reports) >= reported + 5))
        self.assertEqual(set(host.reports), {200}, f"seed {seed}")
        self.assertEqual([each["roomUuid"] for each in survivor.rooms()["rooms"]], [room])
        status, joined = survivor.call("POST", f"/{room}/join", {}, player=BOB)
        self.assertEqual((status, joined.get("allocationInfo", {}).get("ip")), (200, "127.0.0.1"), joined)
        self.assertNotIn(f"Room {room} ends", survivor.log())


if __name__ == "__main__":
    main()
