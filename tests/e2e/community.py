"""Services on one PostgreSQL database behind one front, with the hosts of a cluster: a small allocator on loopback
hands each room to a thread that does what the game's host does with the service, through the address that the
service gave it, which is the front's."""

import base64
import http.server
import itertools
import json
import shutil
import threading

import postgres
import service as services
from front import Front, stranger_address
from harness import free_port
from service import Service, request

ANN = Service.ROOM_PLAYER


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


class Community:
    """Starts services that serve one community, for scenarios."""

    def start_community(self, count=2, server=None):
        """So many services on one database (a new one on `server`, by default the scenario's), with one folder for
        shared levels' files and the keys of the first, behind one front. Every request of the test comes from an
        address of its own, as from players spread over the world."""
        self.cluster = Cluster()
        self.addCleanup(self.cluster.close)
        self.store = (server or postgres.shared()).new_database()
        self.files = self.folder() / "files"
        self.front_port = port = free_port()
        self.services = []
        for _ in range(count):
            self.add_service()
        self.front = Front(self.services[0], port, others=self.services[1:])
        self.addCleanup(self.front.close)
        services.spread_sources(stranger_address(number) for number in itertools.count(100_000))
        self.addCleanup(services.spread_sources, None)
        return self.services

    def add_service(self, keys=None):
        """One more service of the community, in a data folder of its own that holds only the first one's keys (or
        `keys`, the text of a keys.json); the front does not know it."""
        data = self.folder() / f"service{len(self.services)}"
        if self.services:
            data.mkdir()
            shutil.copy(self.services[0].data_dir / "keys.json", data / "keys.json")
        if keys:
            (data / "keys.json").write_text(keys)
        service = Service("--public-address", f"http://127.0.0.1:{self.front_port}", "--allocator", self.cluster.url,
                          "--files-dir", self.files, data_dir=data, listen=f"127.0.0.1:{free_port()}",
                          store=self.store)
        self.addCleanup(service.close)
        self.services.append(service)
        return service

    def create(self, service, password="", player=ANN, address=None):
        body = {"cloudProfileId": service.settings["rooms"]["profileId"], "maxPlayers": 5, "joinCode": password,
                "customProperties": {"GameMode": "2", "State": "1", "CurPlayerCount": "0", "RoomHander": "Ann"}}
        return service.call("POST", "", body, player=player, address=address)
