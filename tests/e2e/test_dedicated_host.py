"""The game as a dedicated host, against a scheduler and a room service of the test's own."""

import http.server
import json
import subprocess
import threading
import time
from pathlib import Path

from harness import BIN, Scenario, free_port, isolated_environment, main
from service import eventually

ROOM = "TESTR"
PROPERTIES = {
    "GameMode": "2",
    "State": "1",
    "CurPlayerCount": "0",
    "GameTag": "Fun",
    "GameWinScore": "5",
    "RoomGameNum": "12",
    "HaveModifier": "False",
    "PlayersInfo": '{"allPlayer":[]}',
    "RoomHander": "Ann",
}


class Peer(http.server.ThreadingHTTPServer):
    """Answers with `answer(method, path, body)`, which gives a status and a JSON value, and notes every call."""

    def __init__(self, answer, port=0):
        self.answer, self.calls = answer, []

        class Handler(http.server.BaseHTTPRequestHandler):
            def reply(handler):
                length = int(handler.headers.get("Content-Length") or 0)
                body = json.loads(handler.rfile.read(length) or "null")
                self.calls.append((time.monotonic(), handler.command, handler.path, body))
                status, value = self.answer(handler.command, handler.path, body)
                data = json.dumps(value).encode()
                handler.send_response(status)
                handler.send_header("Content-Length", str(len(data)))
                handler.end_headers()
                handler.wfile.write(data)

            do_GET = do_POST = do_PUT = do_DELETE = reply

            def log_message(handler, *_):
                pass

        super().__init__(("127.0.0.1", port), Handler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.server_port}"


class DedicatedHost(Scenario):
    def test_a_late_scheduler_and_a_failed_room_query_are_asked_again_and_the_room_is_then_published(self):
        port = free_port()
        lookups = []

        def service(method, path, body):
            if method == "GET":
                lookups.append(time.monotonic())
                if len(lookups) <= 2:
                    return 500, {}
                # Then a room that holds only what the service itself needs, until its owner writes the rest.
                properties = PROPERTIES if len(lookups) > 5 else {"CurPlayerCount": "0"}
                allocation = {"status": "allocated", "ip": "127.0.0.1", "gameServerPorts": [{"port": port}]}
                room = {"id": 1, "roomUuid": ROOM, "joinCode": "", "maxPlayers": 5, "customProperties": properties}
                return 200, {"allocationInfo": allocation, "players": [], "roomInfo": room}
            return 200, {"roomUUID": ROOM, "customProperties": (body or {}).get("customProperties", {})}

        rooms = Peer(service)
        self.addCleanup(rooms.shutdown)
        ready = threading.Event()

        def scheduler(method, path, body):
            if path == "/ready":
                ready.set()
            annotations = {"tarnwick/room": ROOM, "tarnwick/credential": "c" * 32, "tarnwick/service": rooms.url}
            record = {
                "object_meta": {"name": "h", "labels": {}, "annotations": annotations if ready.is_set() else {}},
                "status": {
                    "state": "Allocated" if ready.is_set() else "Scheduled",
                    "address": "127.0.0.1",
                    "ports": [{"name": "default", "port": port}],
                },
            }
            return 200, record if path == "/gameserver" else {}

        scheduler_port = free_port()
        folder = self.folder()
        environment = {
            **isolated_environment(folder),
            "AGONES_SDK_HTTP_PORT": str(scheduler_port),
            "TARNWICK_HOST_BIND": "127.0.0.1",
        }
        with open(folder / "log", "wb") as log:
            host = subprocess.Popen([BIN / "tarnwick", "--host", "--port", str(port), "--data-dir", folder / "data"],
                                    env=environment, stderr=log)
        self.addCleanup(host.wait)
        self.addCleanup(host.kill)
        time.sleep(2)  # the scheduler comes up after the host
        agones = Peer(scheduler, scheduler_port)
        self.addCleanup(agones.shutdown)

        published = lambda: [call for call in rooms.calls if call[1] == "PUT"]
        self.assertTrue(eventually(published, seconds=60), (folder / "log").read_text())
        self.assertGreaterEqual(len(lookups), 6)
        self.assertGreater(lookups[2] - lookups[1], 0.9)
        # Waiting for a room is no fault of the host's: it is said once, and nothing of it is an error. Nor is
        # anything else of an ordinary start worth a warning.
        log = (folder / "log").read_text()
        warnings = [line for line in log.splitlines() if line.startswith(("warning:", "error:"))]
        self.assertEqual(warnings, [f"warning: Host: its room {ROOM} could not be read yet; it asks again each second"])
        # The host's own player is one of those in the room.
        self.assertEqual(published()[-1][3]["customProperties"]["CurPlayerCount"], "1")
        self.assertNotIn("c" * 32, (folder / "log").read_text())
        self.assertIn(("POST", "/health"), [(call[1], call[2]) for call in agones.calls])
        # It draws nothing and plays nothing, so neither SDL nor what SDL pulls in is ever in its memory; and a
        # termination signal, which SDL would otherwise turn into a quit, ends it as closing a window would.
        maps = Path(f"/proc/{host.pid}/maps").read_text()
        self.assertFalse("libSDL2" in maps, "the host maps SDL")
        # Its scheduler and its room service are on this machine, which it speaks to without the transfer library.
        self.assertFalse("libcurl" in maps, "the host maps the transfer library")
        host.terminate()
        self.assertEqual(host.wait(timeout=20), 0, (folder / "log").read_text()[-2000:])


if __name__ == "__main__":
    main()
