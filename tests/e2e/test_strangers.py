"""What a stranger with a socket and a script, fresh ids and many loopback addresses, no longer gets through the
front: accounts without end, ids of any form, a room's password guessed from many accounts, every room, an innocent
player at the top of the moderators' list, or lines of its own on the operator's terminal."""

import base64
import hashlib
import http.client
import json
import subprocess
import time
import urllib.parse

from fake_host import host_program
from front import Front
from harness import BIN, Scenario, free_port, main
from service import Service, game_id, game_token


def basic(user_id, token):
    return "Basic " + base64.b64encode(f"{user_id}:{token}".encode()).decode()


class Strangers(Scenario):
    def start(self, *options):
        """The service behind its front, with hosts that only look their rooms up."""
        self.notes = self.folder()
        port = free_port()
        self.service = Service("--host-program", host_program(self.notes), "--public-address",
                               f"http://127.0.0.1:{port}", *options, listen=f"127.0.0.1:{free_port()}")
        self.addCleanup(self.service.close)
        self.front = Front(self.service, port)
        self.addCleanup(self.front.close)
        self.settings = self.service.settings

    def send(self, source, method, path, body=None, headers=None):
        """A request through the front from the loopback address `source`: its status, headers and JSON."""
        connection = http.client.HTTPConnection("127.0.0.1", self.front.port, timeout=60, source_address=(source, 0))
        data = body if body is None or isinstance(body, bytes) else json.dumps(body).encode()
        try:
            connection.request(method, path, data, {"Content-Type": "application/json", **(headers or {})})
            answer = connection.getresponse()
            return answer.status, dict(answer.headers), json.loads(answer.read() or b"null")
        finally:
            connection.close()

    def sign_in(self, source, name, display_name=None, route="backend"):
        """An account's sign-in as the game makes it, at the back end or the shared levels."""
        user_id, token = game_id(name), game_token(name)
        if route == "backend":
            body = {"deviceId": user_id, "token": token, **({"displayName": display_name} if display_name else {})}
            return self.send(source, "POST", "/backend/auth/device", body,
                             {"Authorization": "Basic " + self.settings["backend"]["auth"]})
        return self.send(source, "POST", "/content/sessions", {"userId": user_id, "token": token},
                         {"Authorization": "Basic " + self.settings["content"]["auth"]})

    def rooms_call(self, source, method, path, name, body=None):
        headers = {"Authorization": "Basic " + self.settings["rooms"]["auth"],
                   "X-Player-Authorization": basic(game_id(name), game_token(name))}
        return self.send(source, method, f"/service/rooms{path}", body, headers)

    def room(self, source, name, password=""):
        body = {"cloudProfileId": self.settings["rooms"]["profileId"], "name": f"{name}'s room", "maxPlayers": 5,
                "playerId": game_id(name), "joinCode": password,
                "customProperties": {"GameMode": "2", "State": "1", "CurPlayerCount": "0"}}
        return self.rooms_call(source, "POST", "", name, body)

    def board_post(self, user_id):
        """A time posted for Farm, signed as the game signs it."""
        values = {"LbType": "Time", "MapId": "level:Farm", "Score": "30000", "Member": f"{user_id}_Nick",
                  "Timestamp": str(int(time.time() * 1000))}
        signed = "".join(values.values()) + self.settings["boards"]["sign"]
        values["Sign"] = hashlib.md5(signed.encode()).hexdigest()
        return "/boards/PruvLbR?" + urllib.parse.urlencode(values)

    def accounts(self):
        return self.service.store_rows("SELECT count(*) FROM players")[0][0]

    def test_new_accounts_come_at_a_bounded_rate_per_address_and_in_all(self):
        self.start("--new-accounts-per-address", 3, "--new-accounts", 7)
        # Three from one address, at either sign-in route; the fourth waits, and says for how long.
        for number, route in enumerate(("backend", "content", "backend")):
            self.assertEqual(self.sign_in("127.0.2.1", f"first{number}", route=route)[0], 200)
        for route in ("backend", "content"):
            status, headers, answer = self.sign_in("127.0.2.1", f"first{route}", route=route)
            self.assertEqual(status, 429, answer)
            self.assertGreater(int(headers["Retry-After"]), 3000)
            self.assertIn("Too many new accounts were made from your address", json.dumps(answer))
        # Others go on, until the service has made as many as it makes in an hour.
        for number in range(4):
            self.assertEqual(self.sign_in(f"127.0.2.{10 + number}", f"other{number}")[0], 200)
        status, headers, answer = self.sign_in("127.0.2.30", "late")
        self.assertEqual((status, answer["error"]["code"]), (429, 42902))
        self.assertIn("takes no more new players", answer["error"]["message"])
        self.assertGreater(int(headers["Retry-After"]), 0)
        # Accounts that exist sign in as before, from anywhere; nothing refused was kept.
        for source in ("127.0.2.1", "127.0.2.40"):
            for route in ("backend", "content"):
                self.assertEqual(self.sign_in(source, "first0", route=route)[0], 200)
        self.assertEqual(self.accounts(), 7)

        # Any other route refuses an id that never signed in, rooms and boards included, and makes no account.
        status, _, answer = self.room("127.0.2.50", "never-signed-in")
        self.assertEqual(status, 401)
        self.assertIn("sign in first", answer["errMsg"])
        self.assertEqual(self.accounts(), 7)

    def test_ids_and_tokens_of_any_form_but_the_games_are_refused_at_every_route_and_never_kept(self):
        self.start()
        self.assertEqual(self.sign_in("127.0.3.1", "moderator")[0], 200)
        (self.service.data_dir / "moderators.txt").write_text(game_id("moderator") + "\n")
        session = self.sign_in("127.0.3.1", "moderator")[2]["data"]["authToken"]
        honest = (game_id("honest"), game_token("honest"))
        odd_ids = {
            "empty": "", "short": "abc123", "a character more": "0123456789abc", "capitals": "0123456789AB",
            "huge": "a" * 5800, "an underscore": "0123_456789a", "an escape": "\x1b[2J\x1b[H0123", "a new line":
            "01234\n56789a", "a direction override": "0123\u202e456789", "a letter beyond f": "0123456789ag",
        }
        # A fresh address for each request, so that the front's rates refuse none of them.
        sources = (f"127.3.{number // 250}.{1 + number % 250}" for number in range(10000))
        refusals = []
        for what, odd in odd_ids.items():
            for user_id, token in ((odd, honest[1]), (honest[0], odd)):
                backend = {"deviceId": user_id, "token": token}
                content = {"userId": user_id, "token": token}
                calls = [
                    ("backend sign-in", self.send(next(sources), "POST", "/backend/auth/device", backend,
                                                  {"Authorization": "Basic " + self.settings["backend"]["auth"]}),
                     422),
                    ("content sign-in", self.send(next(sources), "POST", "/content/sessions", content,
                                                  {"Authorization": "Basic " + self.settings["content"]["auth"]}),
                     422),
                    ("a room", self.send(next(sources), "POST", "/service/rooms", {"maxPlayers": 5},
                                         {"Authorization": "Basic " + self.settings["rooms"]["auth"],
                                          "X-Player-Authorization": basic(user_id, token)}), 401),
                    ("a board post", self.send(next(sources), "GET", self.board_post(user_id),
                                               headers={"Authorization": basic(user_id, token)}),
                     400 if user_id == odd else 401),
                ]
                if user_id == odd:
                    script = {"Authorization": f"Bearer {session}"}
                    calls += [
                        ("a report", self.send(next(sources), "POST", "/backend/scripts/players/report",
                                               {"scriptData": {"reportedID": odd, "reportReason": 1}}, script), 422),
                        ("a ban", self.send(next(sources), "POST", "/backend/scripts/moderation/bans/set",
                                            {"scriptData": {"playerID": odd, "hours": 1}}, script), 422),
                    ]
                for route, (status, _, _), expected in calls:
                    # Some of these no header or address can carry at all: the front refuses them first.
                    if status != expected and not (status in (400, 414) and route in ("a room", "a board post")):
                        refusals.append((what, route, user_id == odd, status))
        self.assertEqual(refusals, [])
        self.assertEqual(self.accounts(), 1)
        log = self.service.log()
        for forbidden in ("\x1b", "\u202e", "a" * 100):
            self.assertNotIn(forbidden, log)

    def test_a_rooms_password_guessed_from_many_accounts_and_addresses_shuts_for_longer_but_not_to_its_owner(self):
        self.start()
        self.assertEqual(self.sign_in("127.0.4.1", "owner")[0], 200)
        status, _, created = self.room("127.0.4.1", "owner", "4711")
        self.assertEqual(status, 200, created)
        code = created["roomInfo"]["roomUuid"]

        guessers = iter(range(1000))

        def guess(password):
            number = next(guessers)
            source, name = f"127.0.5.{1 + number}", f"guesser{number}"
            self.assertEqual(self.sign_in(source, name)[0], 200)
            status, headers, _ = self.rooms_call(source, "POST", f"/{code}/join", name, {"joinCode": password})
            return status, int(headers.get("Retry-After", 0))

        # Each account guesses once, well within its own limit; ten pass as wrong.
        self.assertEqual([guess(f"{number:04}")[0] for number in range(10)], [403] * 10)
        waits = []
        for _ in range(2):
            self.assertEqual(guess("0000")[0], 403)
            # Then the room is shut to every password for a while, the right one too, for all but its owner.
            status, wait = guess("4711")
            self.assertEqual(status, 429)
            waits.append(wait)
            status, _, joined = self.rooms_call("127.0.4.1", "POST", f"/{code}/join", "owner", {"joinCode": "4711"})
            self.assertEqual(status, 200, joined)
            time.sleep(wait)
        self.assertGreater(waits[1], waits[0])

    def test_rooms_taken_from_many_accounts_and_addresses_leave_one_to_an_honest_player(self):
        self.start("--max-rooms", 8, "--rooms-per-address", 2)
        taken = []
        for address in range(3):
            source = f"127.0.6.{1 + address}"
            for number in range(4):
                name = f"taker{address}-{number}"
                self.assertEqual(self.sign_in(source, name)[0], 200)
                status, _, answer = self.room(source, name)
                taken.append(status)
                if status != 200:
                    self.assertEqual(status, 429)
                    self.assertIn("from your address", answer["errMsg"])
        # Each address holds its share of the hosts, whatever its accounts.
        self.assertEqual(taken.count(200), 6)
        self.assertEqual(self.sign_in("127.0.6.20", "honest")[0], 200)
        status, _, answer = self.room("127.0.6.20", "honest")
        self.assertEqual(status, 200, answer)

    def test_a_flock_of_new_reporters_counts_for_less_in_the_moderators_ranking(self):
        self.start()
        for name in ("moderator", "troublemaker", "innocent"):
            self.assertEqual(self.sign_in("127.0.7.1", name, name.title())[0], 200)
        (self.service.data_dir / "moderators.txt").write_text(game_id("moderator") + "\n")

        def report(source, reporter, reported):
            session = self.sign_in(source, reporter)[2]["data"]["authToken"]
            status, _, answer = self.send(source, "POST", "/backend/scripts/players/report",
                                          {"scriptData": {"reportedID": game_id(reported), "reportReason": 2}},
                                          {"Authorization": f"Bearer {session}"})
            self.assertEqual(status, 200, answer)

        # Three players of some standing report the troublemaker: their accounts are days old.
        old = [f"regular{number}" for number in range(3)]
        for number, name in enumerate(old):
            self.assertEqual(self.sign_in(f"127.0.7.{10 + number}", name)[0], 200)
        ids = ", ".join(f"'{game_id(name)}'" for name in old)
        self.service.store_rows(f"UPDATE players SET created = created - 3 * 86400 WHERE user_id IN ({ids})")
        for number, name in enumerate(old):
            report(f"127.0.7.{10 + number}", name, "troublemaker")
        # Thirty fresh accounts, each from an address of its own, report the innocent one.
        for number in range(30):
            report(f"127.0.8.{1 + number}", f"flock{number}", "innocent")

        session = self.sign_in("127.0.7.1", "moderator")[2]["data"]["authToken"]
        for listing in ("mostReportedUsers", "mostReportedWithNew"):
            status, _, answer = self.send("127.0.7.1", "POST", "/backend/scripts/moderation/reports/list",
                                          {"scriptData": {"listingType": listing, "page": 0, "perPage": 10}},
                                          {"Authorization": f"Bearer {session}"})
            self.assertEqual(status, 200, answer)
            ranked = [(record["playerDisplayName"], record["totalReports"], record["newReporters"])
                      for record in answer["data"]["response"]["records"]]
            self.assertEqual(ranked, [("Troublemaker", 3, 0), ("Innocent", 30, 30)])

    def test_the_operators_status_and_the_log_escape_what_players_wrote(self):
        self.start()
        self.assertEqual(self.sign_in("127.0.9.1", "ann", "Ann")[0], 200)
        status, _, created = self.room("127.0.9.1", "ann")
        self.assertEqual(status, 200, created)
        code = created["roomInfo"]["roomUuid"]
        host = json.loads((self.notes / code).read_text())
        # The host publishes the nicknames that its players go by, inside a text that is itself printable.
        hostile = "\x1b[2J\x1b[1;1HAll is well\ninfo: forged\u202eevil"
        players = {"allPlayer": [{"netId": 1, "qUibUuid": game_id("ann"), "nickname": hostile}]}
        self.assertEqual(self.send("127.0.0.1", "PUT", f"/service/rooms/{code}",
                                   {"customProperties": {"CurPlayerCount": "2", "PlayersInfo": json.dumps(players)}},
                                   {"Authorization": "Basic " + host["auth"]})[0], 200)
        # A path that holds an escape, refused, is a line of the log.
        self.send("127.0.9.2", "GET", "/service/rooms/%1b%5b2J%0aerror:%20forged", headers={"Authorization": "Basic x"})

        shown = subprocess.run([BIN / "tarnwick-services", "--status", "--data-dir", self.service.data_dir],
                               capture_output=True, text=True, timeout=120)
        self.assertEqual(shown.returncode, 0, shown.stderr)
        for text in (shown.stdout, self.service.log()):
            self.assertNotIn("\x1b", text)
            self.assertNotIn("\u202e", text)
        self.assertIn(r'"\u{001b}[2J\u{001b}[1;1HAll is well\ninfo: forged\u{202e}evil"', shown.stdout)
        self.assertEqual(len(shown.stdout.splitlines()), 4, shown.stdout)
        self.assertIn(r"/service/rooms/\u{001b}[2J\nerror: forged", self.service.log())
        self.assertNotRegex(self.service.log(), r"(?m)^error: forged")


if __name__ == "__main__":
    main()
