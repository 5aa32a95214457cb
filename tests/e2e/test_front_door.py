"""The front door: the project's nginx before the real service on loopback. Strangers who dribble their headers,
trickle a body, say nothing or send headers without end keep no honest request from its answer; the service
believes the address header from the front alone; and the game reaches a front with TLS through the CA file that
its settings name, and only so."""

import http.client
import json
import re
import socket
import ssl
import subprocess
import time
import urllib.parse
import urllib.request

from clients import Boards
from front import Attack, Front, Stranger
from harness import Scenario, free_port, main
from online import Table
from service import Service, eventually, name_account, request


def raw_exchange(port, data, source="127.0.0.1"):
    """Sends the bytes as they are and reads the answer until the front closes or goes quiet."""
    with socket.create_connection(("127.0.0.1", port), timeout=30, source_address=(source, 0)) as connection:
        try:
            connection.sendall(data)
        except OSError:
            pass  # the front may answer and close before it has read all
        answer = b""
        try:
            while chunk := connection.recv(65536):
                answer += chunk
        except OSError:
            pass
        return answer


def connections_to(port):
    """The loopback ports that connections to the port were made from, open or lately closed (as TIME_WAIT keeps
    them), from either side."""
    ports = set()
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        with open(table) as lines:
            for line in list(lines)[1:]:
                local, remote = (int(field.rsplit(":", 1)[1], 16) for field in line.split()[1:3])
                if remote == port:
                    ports.add(local)
                elif local == port and remote != 0:
                    ports.add(remote)
    return ports


def status_of(answer):
    found = re.match(rb"HTTP/1\.1 (\d{3})", answer)
    return int(found.group(1)) if found else None


class FrontDoor(Scenario):
    def start(self, certificate=None, key=None):
        port = free_port()
        scheme = "https" if certificate else "http"
        self.service = Service("--public-address", f"{scheme}://127.0.0.1:{port}", listen=f"127.0.0.1:{free_port()}")
        self.addCleanup(self.service.close)
        self.front = Front(self.service, port, certificate, key)
        self.addCleanup(self.front.close)
        return self.front

    def test_an_honest_player_is_answered_while_strangers_hold_the_front(self):
        front = self.start()
        honest = Boards(self.service, "a1b2c3", "ann-token", "Ann")
        name_account(self.service, "a1b2c3", "ann-token", "Ann")
        self.assertEqual(self.service.settings["boards"]["address"], f"{front.address}/boards/",
                         "players are sent to the front")
        self.assertEqual(honest.post("Time", "level:Farm", 12345)[0], 200)

        # More dribblers than the service has threads, which alone they would stop.
        attack = Attack(front.port, dribble=90, trickle=40, idle=40, flood=3, pace=2, reflood=1000)
        self.addCleanup(attack.stop)
        attack.connected.wait(30)
        # The per-address counts refused none of them: they are all held, unanswered.
        held = {kind: len(attack.open(kind)) for kind in (Stranger.DRIBBLE, Stranger.TRICKLE, Stranger.IDLE)}
        self.assertEqual(held, {Stranger.DRIBBLE: 90, Stranger.TRICKLE: 40, Stranger.IDLE: 40})
        answers = [honest.boards("level:Farm") for _ in range(10)] + [request("GET", f"{front.address}/health")]
        self.assertTrue(eventually(lambda: attack.refloods >= 3), "the flooders were refused, and came again")
        attack.stop()

        for status, answer in answers[:-1]:
            self.assertEqual(status, 200, answer)
            self.assertIn("Ann", json.dumps(answer))
        self.assertEqual(answers[-1], (200, {"status": "ok"}))
        for stranger in attack.strangers:
            if stranger.kind == Stranger.FLOOD:
                if stranger.closed:
                    self.assertEqual(status_of(stranger.answer), 400, "the front refuses a flood of headers")
            else:
                # At most the headers' deadline may have cut a slow one off.
                self.assertIn(status_of(stranger.answer), (None, 408), f"a {stranger.kind} stranger was answered")

    def test_a_dribbler_is_cut_off_at_the_headers_deadline(self):
        front = self.start()
        attack = Attack(front.port, dribble=5, pace=1, seconds=60)
        self.addCleanup(attack.stop)
        attack.thread.join()  # at most a minute; the front's deadline is well inside it
        self.assertEqual(len(attack.ended), 5, "the front closed every dribbler")
        self.assertTrue(all(status_of(each.answer) in (None, 408) for each in attack.ended))

    def test_headers_and_bodies_beyond_the_fronts_caps_are_refused(self):
        front = self.start()
        start = f"GET /health HTTP/1.1\r\nHost: 127.0.0.1:{front.port}\r\nConnection: close\r\n"
        cases = {
            "a few ordinary headers": ("".join(f"X-Note-{i}: {'n' * 50}\r\n" for i in range(20)), 200),
            "one line of 9 KB": (f"X-Long: {'l' * 9000}\r\n", 400),
            "40 KB of short lines": ("".join(f"X-Many-{i}: {'m' * 30}\r\n" for i in range(1000)), 400),
        }
        for name, (headers, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(status_of(raw_exchange(front.port, (start + headers + "\r\n").encode())), expected)
        # A body larger than its route takes is refused before it is read; one within it reaches the service whole.
        stated = f"POST /content/sessions HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n"
        self.assertEqual(status_of(raw_exchange(front.port, stated.encode())), 413)
        upload = f"{front.address}/content/items/NOPE/file"
        raw = {"Content-Type": "application/octet-stream"}
        self.assertEqual(request("PUT", upload, b"x" * (5 << 20), raw), (413, {"error": "the body is too large"}))
        status, answer = request("PUT", upload, b"x" * (3 << 20), raw)
        self.assertEqual(status, 401, "the service's own answer: the upload has no session")
        self.assertNotIn("/health", self.service.log())

    def test_signing_in_over_and_over_is_refused_per_address_while_boards_stay_open(self):
        front = self.start()

        def from_address(source, method, path, body=None):
            connection = http.client.HTTPConnection("127.0.0.1", front.port, timeout=30, source_address=(source, 0))
            connection.request(method, path, body, {"Content-Type": "application/json"})
            answer = connection.getresponse()
            result = answer.status, answer.getheader("Retry-After"), answer.read()
            connection.close()
            return result

        sign_in = json.dumps({"userId": "guess01", "token": "wrong"})
        answers = [from_address("127.0.0.31", "POST", "/content/sessions", sign_in) for _ in range(30)]
        statuses = [status for status, _, _ in answers]
        self.assertIn(401, statuses, "the first tries reach the service")
        refused = statuses.index(429)
        self.assertTrue(all(status == 429 for status in statuses[refused:]), statuses)
        self.assertEqual(answers[refused][1], "60")
        # The same address still reads boards, and another one still signs in.
        honest = Boards(self.service, "a1b2c3", "ann-token", "Ann")
        stamp = str(int(time.time() * 1000))
        query = {"MapId": "level:Farm", "Member": honest.member, "Timestamp": stamp,
                 "Sign": honest.signature("level:Farm", honest.member, stamp)}
        path = f"/boards/PruvLbG?{urllib.parse.urlencode(query)}"
        self.assertEqual([from_address("127.0.0.31", "GET", path)[0] for _ in range(20)], [200] * 20)
        self.assertEqual(from_address("127.0.0.32", "POST", "/content/sessions", sign_in)[0], 401)

    def test_the_service_believes_the_address_header_from_the_front_alone(self):
        """A refused credential is logged with the client's address, the one that the front's limits count."""
        front = self.start()
        host, port = self.service.listening.split(":")
        forged = {"X-Real-IP": "198.51.100.7"}
        ways = [
            ("through the front, forged", ("127.0.0.1", front.port), "127.0.0.21", forged, "127.0.0.21"),
            ("straight, from elsewhere, forged", (host, int(port)), "127.0.0.22", forged, "127.0.0.22"),
            ("straight, from the front's address", (host, int(port)), "127.0.0.1", {"X-Real-IP": "203.0.113.5"},
             "203.0.113.5"),
            ("straight, from the front's address, no address", (host, int(port)), "127.0.0.1",
             {"X-Real-IP": "not-an-address"}, "127.0.0.1"),
        ]
        for name, (to_host, to_port), source, headers, logged in ways:
            with self.subTest(name):
                connection = http.client.HTTPConnection(to_host, to_port, timeout=30, source_address=(source, 0))
                connection.request("GET", f"/service/rooms?way={len(name)}", headers=headers)
                self.assertEqual(connection.getresponse().status, 401)
                connection.close()
                self.assertTrue(self.eventually_logged(f"Refused a credential at /service/rooms from {logged}\n"))
        self.assertNotIn("198.51.100.7", self.service.log())

    def test_the_front_keeps_its_connections_to_the_service_and_so_may_others(self):
        """A new connection for every request would cost the front and the service more than many requests do."""
        front = self.start()
        service_port = int(self.service.listening.split(":")[1])
        before = connections_to(service_port)
        for number in range(40):
            with self.subTest(request=number):
                answer = raw_exchange(front.port, f"GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n".encode())
                self.assertEqual(status_of(answer), 200)
        made = connections_to(service_port) - before
        self.assertLessEqual(len(made), 4, "the front opened a connection to the service for each request")

        # Straight to the service, a client keeps its connection too (one that waits holds no thread), and is
        # answered on it again; one that asks to close is closed.
        for name, headers, closes in (("a client", "", False), ("the front", "X-Real-IP: 203.0.113.5\r\n", False),
                                      ("a client that closes", "Connection: close\r\n", True)):
            with self.subTest(name):
                with socket.create_connection(("127.0.0.1", service_port), timeout=30) as connection:
                    for _ in range(2):
                        connection.sendall(f"GET /health HTTP/1.1\r\nHost: x\r\n{headers}\r\n".encode())
                        answer = b""
                        while b'"ok"' not in answer:
                            chunk = connection.recv(65536)
                            self.assertTrue(chunk, "the service closed the connection")
                            answer += chunk
                        head = answer.split(b"\r\n\r\n")[0].lower()
                        self.assertEqual(b"\r\nconnection: close" in head, closes, head)
                        if closes:
                            break

    def eventually_logged(self, line):
        return eventually(lambda: line in self.service.log(), 10)

    def test_the_game_reaches_a_front_with_tls_through_the_ca_of_its_settings(self):
        folder = self.folder()
        make_authority(folder)
        front = self.start(folder / "front.crt", folder / "front.key")
        self.assertTrue(self.service.settings["backend"]["address"].startswith(f"https://127.0.0.1:{front.port}/"))
        # As a script would: the CA answers, the system's authorities do not know the front.
        trusted = ssl.create_default_context(cafile=folder / "ca.crt")
        with urllib.request.urlopen(f"{front.address}/health", context=trusted, timeout=30) as answer:
            self.assertEqual(json.load(answer), {"status": "ok"})

        settings = json.loads(self.service.settings_file.read_text())
        trusting = folder / "trusting.json"
        trusting.write_text(json.dumps({**settings, "caFile": "ca.crt"}))  # beside the settings
        doubting = folder / "doubting.json"
        doubting.write_text(json.dumps(settings))
        table = Table(self, self.service)
        ann, cy = table.player("Ann", trusting), table.player("Cy", trusting)
        bob = table.player("Bob", doubting)

        # A room through the front: created once its host is up, listed, and joined.
        ann.open_rooms()
        ann.click("CreateRoom")
        ann.wait_for("NextMode")
        ann.answer("Password", "")
        ann.wait_in_hub()
        cy.open_rooms()
        cy.join_from_list("Ann")
        cy.wait_in_hub()
        for player in (ann, cy):
            player.wait_until(lambda: player.names() == ["Ann", "Cy"], "both in the room")

        # Without the CA, every call fails: the room list says that it is the certificate, and the back end never
        # signs the player in.
        bob.open_rooms()
        untrusted = ("The room service's certificate is not one this game trusts.\n"
                     "Ask whoever runs it for the CA file that goes with its settings.")
        bob.wait_until(lambda: bob.device.shown("Content", untrusted), "the notice")
        bob.pictures("untrusted-service")
        signed_in = re.compile(r"Backend: signed in as \w+")
        self.assertRegex(ann.device.log(), signed_in)
        self.assertNotRegex(bob.device.log(), signed_in)

    def test_tls_offers_versions_1_2_and_1_3_with_forward_secret_aead_ciphers_alone(self):
        folder = self.folder()
        make_authority(folder)
        front = self.start(folder / "front.crt", folder / "front.key")

        def handshake(*options):
            """The protocol and cipher that the front agreed to, or None when it refused."""
            finished = subprocess.run(["openssl", "s_client", "-connect", f"127.0.0.1:{front.port}", "-servername",
                                       "localhost", "-CAfile", folder / "ca.crt", *options], input="",
                                      capture_output=True, text=True, timeout=30)
            agreed = re.search(r"^New, (\S+), Cipher is (\S+)$", finished.stdout, re.MULTILINE)
            return agreed.groups() if agreed and agreed.group(2) != "(NONE)" else None

        # The client's own floor is lowered, so that what is refused is the front's refusal.
        cases = {
            "TLS 1.3": (["-tls1_3"], ("TLSv1.3", "TLS_AES_256_GCM_SHA384")),
            "TLS 1.2, ECDHE with AES-GCM": (["-tls1_2", "-cipher", "ECDHE-RSA-AES128-GCM-SHA256"],
                                            ("TLSv1.2", "ECDHE-RSA-AES128-GCM-SHA256")),
            "TLS 1.2, ECDHE with ChaCha20": (["-tls1_2", "-cipher", "ECDHE-RSA-CHACHA20-POLY1305"],
                                             ("TLSv1.2", "ECDHE-RSA-CHACHA20-POLY1305")),
            "TLS 1.2, a static RSA key exchange": (["-tls1_2", "-cipher", "AES256-GCM-SHA384:AES128-GCM-SHA256"],
                                                   None),
            "TLS 1.2, CBC with SHA-1": (["-tls1_2", "-cipher", "ECDHE-RSA-AES128-SHA:ECDHE-RSA-AES256-SHA"], None),
            "TLS 1.2, CBC with SHA-256": (["-tls1_2", "-cipher", "ECDHE-RSA-AES128-SHA256:ECDHE-RSA-AES256-SHA384"],
                                          None),
            "TLS 1.1": (["-tls1_1", "-cipher", "ALL:@SECLEVEL=0"], None),
            "TLS 1.0": (["-tls1", "-cipher", "ALL:@SECLEVEL=0"], None),
        }
        for name, (options, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(handshake(*options), expected)

    def test_the_front_answers_503_while_the_service_is_away(self):
        front = self.start()
        self.assertEqual(request("GET", f"{front.address}/health"), (200, {"status": "ok"}))
        self.service.stop()
        for path in ("/health", "/boards/PruvLbG", "/content/items"):
            with self.subTest(path):
                self.assertEqual(request("GET", f"{front.address}{path}"),
                                 (503, {"error": "the service is not answering"}))

    def test_services_that_were_all_away_at_once_are_answered_through_again_once_back(self):
        # As when every service takes up the community's new keys at one moment: the front tries each, finds none,
        # and must not go on refusing players for long after they are back.
        port = free_port()
        services = [Service("--public-address", f"http://127.0.0.1:{port}", listen=f"127.0.0.1:{free_port()}")
                    for _ in range(2)]
        for service in services:
            self.addCleanup(service.close)
        front = Front(services[0], port, others=services[1:])
        self.addCleanup(front.close)
        self.assertEqual(request("GET", f"{front.address}/health")[0], 200)
        for service in services:
            service.stop()
        # Asked often enough that each of the front's workers has tried both.
        self.assertEqual({request("GET", f"{front.address}/health")[0] for _ in range(20)}, {503})
        for service in services:
            service.start_again()
            self.assertEqual(request("GET", f"http://{service.listening}/health")[0], 200)
        self.assertTrue(eventually(lambda: request("GET", f"{front.address}/health")[0] == 200, 5), front.log())

    def test_a_ca_file_that_is_not_there_is_refused_at_start(self):
        folder = self.folder()
        settings = folder / "settings.json"
        settings.write_text(json.dumps({"caFile": "missing.crt"}))
        from harness import BIN
        finished = subprocess.run([BIN / "tarnwick", "--settings", settings], capture_output=True, text=True, timeout=60)
        self.assertEqual(finished.returncode, 2)
        self.assertIn(f"names a CA file that is not there: {folder / 'missing.crt'}", finished.stderr)


def make_authority(folder):
    """A CA of the test's own, and a certificate for the front at 127.0.0.1 signed by it."""
    def run(*arguments):
        subprocess.run(["openssl", *map(str, arguments)], check=True, capture_output=True)

    run("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Tarnwick test CA",
        "-keyout", folder / "ca.key", "-out", folder / "ca.crt")
    run("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", folder / "front.key",
        "-out", folder / "front.csr")
    (folder / "names.ext").write_text("subjectAltName = IP:127.0.0.1, DNS:localhost\n")
    run("x509", "-req", "-in", folder / "front.csr", "-CA", folder / "ca.crt", "-CAkey", folder / "ca.key",
        "-CAcreateserial", "-days", "2", "-extfile", folder / "names.ext", "-out", folder / "front.crt")


if __name__ == "__main__":
    main()
