"""Shared levels over HTTP: sign-in, the steps of an upload, search, and what survives a restart or a kill."""

import concurrent.futures
import http.client
import json
import socket
import sqlite3
import threading
import time
import urllib.parse
import urllib.request

from clients import LEVEL, Player, fetch, png
from harness import Scenario, main
from local_hub import reach_the_hub
from service import Service, game_id, name_account, request, sqlite_only
from terminal import door, local_levels, on_terminal, open_terminal, press, slot_text

CODE_LETTERS = set("CDFHJKMNPRTWX3479")


def announce(player, method, path, length):
    """Status and answer to a request whose headers promise a body of `length` bytes, of which only a little comes."""
    host, port = urllib.parse.urlsplit(player.service.address).netloc.split(":")
    with socket.create_connection((host, int(port)), timeout=30) as connection:
        connection.sendall(f"{method} /content{path} HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {player.session}\r\n"
                           f"Content-Type: application/json\r\nContent-Length: {length}\r\n\r\n{{".encode())
        answer = http.client.HTTPResponse(connection)
        answer.begin()
        return answer.status, json.loads(answer.read())


class ContentService(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(lambda: self.service.close())
        self.ann = Player(self.service, game_id("ann01"), "ann-token", name="Ann")
        self.bob = Player(self.service, game_id("bob02"), "bob-token", name="Bob")

    def files(self):
        return sorted(p.name for p in (self.service.data_dir / "files").iterdir())

    def restart(self, kill=False):
        folder = self.service.data_dir
        if kill:
            self.service.process.kill()
            self.service.process.wait()
            self.service.process.stdout.close()
        elif self.service.process.returncode is None:
            self.service.process.terminate()
            self.service.process.communicate()
        self.log = self.service.log()
        self.service = Service(data_dir=folder)
        for player in (self.ann, self.bob):
            player.service = self.service

    def test_a_shared_level_is_found_fetched_and_listed(self):
        code = self.ann.share("Windy Barn")
        self.assertEqual(len(code), 7)
        self.assertLessEqual(set(code), CODE_LETTERS)

        # Another player types the code, in any case, and downloads what was uploaded.
        status, item = self.bob.call("GET", f"/items/{code.lower()}")
        self.assertEqual(status, 200, item)
        # The author is the name that the owner's account signed in with, not the "Ann01" that the upload wrote.
        self.assertEqual((item["id"], item["name"], item["author"], item["owner"]), (code, "Windy Barn", "Ann", game_id("ann01")))
        self.assertEqual(item["properties"], {"GameMode": "1", "Modifier": "False", "isPublished": "false"})
        self.assertIn("T", item["updated"])
        self.assertEqual(fetch(item["cover"]), png())
        status, entries = self.bob.call("GET", f"/items/{code}/versions/{item['version']['id']}/entries",
                                        query={"page": 1, "perPage": 10})
        self.assertEqual(status, 200, entries)
        self.assertEqual(fetch(entries["entries"][0]["link"]), LEVEL)
        self.assertEqual(self.bob.call("GET", f"/items/{code}/counts"), (200, {"likes": 0, "subscriptions": 0}))
        self.assertEqual(self.bob.call("GET", f"/items/{code}/flags"), (200, {"liked": False, "subscribed": False}))

        status, updated = self.ann.call("PATCH", f"/items/{code}", {"author": "Bob"})
        self.assertEqual((status, updated["author"]), (200, "Ann"), updated)
        name_account(self.service, game_id("ann01"), "ann-token", "Annabel")
        self.assertEqual(self.bob.call("GET", f"/items/{code}")[1]["author"], "Annabel")

        # Search by part of the name as plain text, by owner and by level type; guests may read.
        other = self.bob.share("Barn% Dance", properties={"GameMode": "0", "Modifier": "True"})
        cases = [
            ({"name": "barn"}, [other, code]),
            ({"name": "%"}, [other]),
            ({"name": "_"}, []),
            ({"owner": game_id("ann01")}, [code]),
            ({"GameMode": "0"}, [other]),
            ({"Modifier": "True", "name": "dance"}, [other]),
            ({"days": 1}, [other, code]),
            ({"lowestRate": 0.3, "highestRate": 0.7}, []),
        ]
        for query, expected in cases:
            with self.subTest(query):
                status, page = self.ann.call("GET", "/items", query=query, guest=True)
                self.assertEqual(status, 200, page)
                self.assertEqual([i["id"] for i in page["items"]], expected)
                self.assertEqual(page["total"], len(expected))

        # An item that is not out yet is its owner's alone.
        draft = self.ann.call("POST", "/items", {"name": "Unfinished"})[1]["id"]
        self.assertEqual(self.bob.call("GET", f"/items/{draft}")[0], 404)
        self.assertEqual(self.ann.call("GET", "/items", query={"name": "Unfinished"})[1]["total"], 0)
        mine = self.ann.call("GET", "/items/mine", query={"page": 1, "perPage": 6})[1]
        self.assertEqual([i["id"] for i in mine["items"]], [draft, code])
        self.assertIsNone(mine["items"][0]["version"])
        self.assertEqual(self.ann.call("GET", "/items/subscribed")[1], {"items": [], "total": 0})

        # The owner may delete; the code then names nothing, and a search asked again no longer finds it.
        self.assertEqual(self.bob.call("DELETE", f"/items/{other}")[0], 200)
        self.assertEqual(self.ann.call("GET", f"/items/{other}")[0], 404)
        page = self.ann.call("GET", "/items", query={"name": "barn"}, guest=True)[1]
        self.assertEqual(([i["id"] for i in page["items"]], page["total"]), ([code], 1))

    def test_a_published_level_has_a_lasting_public_address_for_its_cover(self):
        code = self.ann.share("Windy Barn")
        cover = f"{self.ann.base}/items/{code}/cover"
        self.assertEqual(fetch(cover), png())
        self.assertEqual(fetch(f"{self.ann.base}/items/{code.lower()}/cover"), png())

        # A new cover takes the old one's place at the same address.
        bigger = png(6, 5)
        link = self.ann.call("POST", f"/items/{code}/pictures", bigger, {"path": "Windy Barn"})[1]["link"]
        self.assertEqual(self.ann.call("PATCH", f"/items/{code}", {"cover": link})[0], 200)
        self.assertEqual(fetch(cover), bigger)

        # Nothing is to be had of a level without a cover, one not yet out, or no level at all.
        bare = self.bob.share("Bare", cover=False)
        status, item = self.ann.call("POST", "/items", {"name": "Draft", "author": "Ann", "description": ""})
        self.assertEqual(status, 200, item)
        for missing in (bare, item["id"], "CCCCCCC"):
            self.assertEqual(self.ann.call("GET", f"/items/{missing}/cover", guest=True)[0], 404, missing)

    def test_likes_subscriptions_and_reports_are_one_per_player(self):
        barn, dance = self.ann.share("Barn"), self.ann.share("Dance")
        carl = Player(self.service, game_id("carl03"), "carl-token")
        for player in (self.bob, carl):
            self.assertEqual(player.call("PUT", f"/items/{dance}/like")[0], 200)
        self.assertEqual(self.bob.call("PUT", f"/items/{dance}/like"), (200, {"liked": True, "likes": 2}))
        self.assertEqual(self.bob.call("PUT", f"/items/{barn}/subscription"),
                         (200, {"subscribed": True, "subscriptions": 1}))
        self.assertEqual(self.bob.call("GET", f"/items/{dance}/flags")[1], {"liked": True, "subscribed": False})
        self.assertEqual([i["id"] for i in self.bob.call("GET", "/items/subscribed")[1]["items"]], [barn])
        order = lambda sort: [i["id"] for i in self.ann.call("GET", "/items", query={"sort": sort})[1]["items"]]
        self.assertEqual(order("LIKE_COUNT"), [dance, barn])
        self.assertEqual(order("SUBSCRIPTION_COUNT"), [barn, dance])

        # Taking a like or a subscription back twice is the same as once.
        for _ in range(2):
            self.assertEqual(carl.call("DELETE", f"/items/{dance}/like"), (200, {"liked": False, "likes": 1}))
            self.assertEqual(self.bob.call("DELETE", f"/items/{barn}/subscription")[1]["subscriptions"], 0)
        self.assertEqual(self.bob.call("GET", f"/items/{dance}/counts")[1], {"likes": 1, "subscriptions": 0})

        # A second report by the same player replaces the first.
        self.assertEqual(self.bob.call("POST", f"/items/{barn}/reports", {"reason": "垃圾信息"}),
                         (200, {"reported": barn, "replaced": False}))
        self.assertEqual(self.bob.call("POST", f"/items/{barn}/reports", {"reason": "其他:too hard"})[1]["replaced"], True)
        self.assertEqual(carl.call("POST", f"/items/{barn}/reports", {"reason": "有故障的关卡"})[0], 200)
        kept = self.service.store_rows("SELECT user_id, reason FROM item_reports ORDER BY user_id")
        self.assertEqual(kept, sorted([(game_id("bob02"), "其他:too hard"), (game_id("carl03"), "有故障的关卡")]))

        cases = [
            ("a guest's like", self.bob.call("PUT", f"/items/{dance}/like", guest=True), 401),
            ("a guest's report", self.bob.call("POST", f"/items/{dance}/reports", {"reason": "x"}, guest=True), 401),
            ("a like of nothing", self.bob.call("PUT", "/items/CCCCCCC/like"), 404),
            ("a report without a reason", self.bob.call("POST", f"/items/{dance}/reports", {"reason": ""}), 422),
            ("a reason that is too long", self.bob.call("POST", f"/items/{dance}/reports", {"reason": "x" * 1025}), 422),
            ("a reason that is not a text", self.bob.call("POST", f"/items/{dance}/reports", {"reason": 5}), 422),
        ]
        for what, (status, answer), expected in cases:
            with self.subTest(what):
                self.assertEqual(status, expected, answer)
                self.assertTrue(answer["error"], answer)
        self.assertEqual(self.bob.call("GET", f"/items/{dance}/counts")[1], {"likes": 1, "subscriptions": 0})

    def test_a_restart_keeps_everything_and_a_kill_mid_upload_leaves_nothing_behind(self):
        code = self.ann.share("Kept")
        before = self.files()
        self.assertEqual(len(before), 2)  # the level and its cover

        # A large upload is cut off halfway by a kill.
        draft = self.ann.call("POST", "/items", {"name": "Half"})[1]["id"]
        host, port = urllib.parse.urlsplit(self.service.address).netloc.split(":")
        connection = socket.create_connection((host, int(port)))
        big = LEVEL[:-8] + b"<!--" + b"x" * 3_000_000 + b"--></scene>"
        connection.sendall(f"PUT /content/items/{draft}/file HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer "
                           f"{self.ann.session}\r\nContent-Length: {len(big)}\r\n\r\n".encode() + big[:len(big) // 2])
        time.sleep(0.3)
        # A file that was written but never reached the store, as a kill between the two would leave.
        (self.service.data_dir / "files" / ("0" * 64)).write_bytes(b"stray")
        self.restart(kill=True)
        connection.close()

        self.assertEqual(self.files(), before)
        status, item = self.bob.call("GET", f"/items/{code}")
        self.assertEqual((status, item["name"]), (200, "Kept"))
        self.assertEqual(fetch(item["cover"]), png())
        half = self.ann.call("GET", "/items/mine")[1]["items"][0]
        self.assertEqual((half["id"], half["version"]), (draft, None))
        # Nothing was uploaded, so nothing can be submitted.
        self.assertEqual(self.ann.call("POST", f"/items/{draft}/versions", {"version": "1.0.0"})[0], 409)
        # Sessions and players' tokens outlive the restart; no token or session reaches the log.
        self.assertEqual(self.ann.call("PATCH", f"/items/{code}", {"name": "Kept Well"})[0], 200)
        self.assertEqual(self.ann.sign_in("guessed")[0], 401)
        # A session past its time is refused.
        self.service.store_rows(f"UPDATE sessions SET expires = 1 WHERE user_id = '{game_id('bob02')}'")
        status, answer = self.bob.call("GET", "/items/mine")
        self.assertEqual((status, answer["error"]), (401, "the session is unknown or has expired"))
        log = self.log + self.service.log()
        for secret in ("ann-token", "bob-token", self.ann.session, self.bob.session):
            self.assertNotIn(secret, log)

    def test_bad_requests_get_a_clear_refusal_and_change_nothing(self):
        code = self.ann.share("Mine")
        link = self.ann.call("GET", f"/items/{code}")[1]["cover"]
        before = (self.ann.call("GET", f"/items/{code}")[1], self.files())
        forged = Player.__new__(Player)
        forged.service, forged.session = self.service, "0" * 48
        broken_png = png()[:-20]
        cases = [
            ("a stranger's update", self.bob.call("PATCH", f"/items/{code}", {"name": "Taken"}), 403),
            ("a stranger's delete", self.bob.call("DELETE", f"/items/{code}"), 403),
            ("a stranger's upload", self.bob.call("PUT", f"/items/{code}/file", LEVEL), 403),
            ("a stranger's version", self.bob.call("POST", f"/items/{code}/versions", {"version": "2"}), 403),
            ("a forged session", forged.call("PATCH", f"/items/{code}", {"name": "Taken"}), 401),
            ("a guest's write", self.ann.call("DELETE", f"/items/{code}", guest=True), 401),
            ("a guest's new item", self.ann.call("POST", "/items", {"name": "x"}, guest=True), 401),
            ("a wrong token", self.ann.sign_in("not-ann"), 401),
            ("no game credential", request("POST", f"{self.ann.base}/sessions", {"userId": game_id("ann01"), "token": "ann-token"},
                                           {"Content-Type": "application/json"}), 401),
            ("a level that does not parse", self.ann.call("PUT", f"/items/{code}/file", b"<scene levelSceneName='F'>"), 422),
            ("a level without a scene", self.ann.call("PUT", f"/items/{code}/file", b"<scene/>"), 422),
            ("a level of a path for a scene", self.ann.call("PUT", f"/items/{code}/file",
                                                            LEVEL.replace(b'"Farm"', b'"../../../etc/passwd"')), 422),
            ("a level of a scene the game lacks", self.ann.call("PUT", f"/items/{code}/file",
                                                                LEVEL.replace(b'"Farm"', b'"farm"')), 422),
            ("a cover that is not a picture", self.ann.call("POST", f"/items/{code}/pictures", LEVEL), 422),
            ("a cover that breaks off", self.ann.call("POST", f"/items/{code}/pictures", broken_png), 422),
            ("a level over its limit", announce(self.ann, "PUT", f"/items/{code}/file", (4 << 20) + 1), 413),
            ("a cover over its limit", announce(self.ann, "POST", f"/items/{code}/pictures", (2 << 20) + 1), 413),
            ("a JSON body over its limit", announce(self.ann, "PATCH", f"/items/{code}", 8193), 413),
            ("a cover from elsewhere", self.ann.call("PATCH", f"/items/{code}", {"cover": "http://elsewhere/a.png"}), 422),
            ("another item's cover", self.bob.call("PATCH", f"/items/{self.bob.share('B', cover=False)}",
                                                   {"cover": link}), 422),
            ("an empty name", self.ann.call("PATCH", f"/items/{code}", {"name": ""}), 422),
            ("a body that is not JSON", self.ann.call("PATCH", f"/items/{code}", b"{name"), 422),
            ("properties that are not texts", self.ann.call("PATCH", f"/items/{code}", {"properties": {"a": 1}}), 422),
            ("an unknown sort", self.ann.call("GET", "/items", query={"sort": "NAME"}), 400),
            ("a page of nothing", self.ann.call("GET", "/items", query={"perPage": 0}), 400),
            ("a rate out of band", self.ann.call("GET", "/items", query={"highestRate": 2}), 400),
            ("an unknown code", self.ann.call("GET", "/items/CCCCCCC"), 404),
            ("a malformed code", self.ann.call("GET", "/items/CC-CC"), 404),
            ("a malformed code of a write", self.ann.call("PUT", "/items/CC%20CC/like"), 404),
            ("a code too long", self.ann.call("GET", "/items/" + "C" * 17 + "/counts"), 404),
            ("an unknown file", self.ann.call("GET", "/files/" + "a" * 64), 404),
        ]
        for what, (status, answer), expected in cases:
            with self.subTest(what):
                self.assertEqual(status, expected, answer)
                self.assertTrue(answer["error"], answer)
        after = self.ann.call("GET", f"/items/{code}")[1]
        self.assertEqual((after, [f for f in self.files() if f in before[1]]), before)
        self.assertEqual(len(self.files()), 2)  # Bob's level is the same file as Ann's

    def test_a_player_keeps_few_unfinished_levels_and_none_for_more_than_a_day(self):
        published = self.ann.share("Finished")
        made = [self.ann.call("POST", "/items", {"name": f"Draft {n}"}) for n in range(20)]
        self.assertEqual({status for status, _ in made}, {200})
        status, answer = self.ann.call("POST", "/items", {"name": "One too many"})
        self.assertEqual(status, 429, answer)
        self.assertIn("20", answer["error"])
        self.assertEqual(self.bob.call("POST", "/items", {"name": "Bob's own"})[0], 200)

        # Five drafts and the published level are older than a day: the next start takes the drafts only.
        self.service.process.terminate()
        self.service.process.communicate()
        old = [item["id"] for _, item in made[:5]] + [published]
        # The codes are the service's own, of letters and digits.
        self.service.store_rows("UPDATE items SET created = created - 90000 WHERE id IN (" +
                                ", ".join(f"'{code}'" for code in old) + ")")
        self.restart()
        mine = self.ann.call("GET", "/items/mine", query={"perPage": 50})[1]
        self.assertEqual(mine["total"], 16)
        self.assertNotIn(made[0][1]["id"], [item["id"] for item in mine["items"]])
        self.assertEqual(self.bob.call("GET", f"/items/{published}")[0], 200)
        self.assertEqual([self.ann.call("POST", "/items", {"name": f"Again {n}"})[0] for n in range(6)],
                         [200] * 5 + [429])

    def test_creates_sent_at_once_keep_to_the_cap(self):
        # Each create waits at the gate until all are ready, so that they reach the service together.
        count = 60
        gate = threading.Barrier(count)

        def create(n):
            gate.wait()
            return self.ann.call("POST", "/items", {"name": f"Rush {n}"})

        with concurrent.futures.ThreadPoolExecutor(count) as pool:
            answers = list(pool.map(create, range(count)))
        kept = [item["id"] for status, item in answers if status == 200]
        refused = [answer for answer in answers if answer[0] != 200]
        self.assertEqual(len(kept), 20)
        cap = "a player may have at most 20 levels that are not yet published"
        self.assertEqual(refused, [(429, {"error": cap})] * 40)
        mine = self.ann.call("GET", "/items/mine", query={"perPage": 50})[1]
        self.assertEqual(sorted(item["id"] for item in mine["items"]), sorted(kept))

    @sqlite_only
    def test_a_search_among_thousands_of_levels_finds_them(self):
        # The store is filled directly, as many players' uploads would have filled it.
        self.service.process.terminate()
        self.service.process.communicate()
        database = sqlite3.connect(self.service.data_dir / "store.sqlite")
        now = int(time.time())
        rows = [(f"L{n:06}", game_id(f"p{n % 97}"), f"Level {n} of {'Farm' if n % 3 else 'Roof'}", "A", "", "", "f" * 64, now - n,
                 now - n, "v1") for n in range(4000)]
        database.executemany("INSERT INTO items (id, owner, name, author, description, cover, file, created, updated, "
                             "version_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", rows)
        database.executemany("INSERT INTO versions (item_id, id, name, description, file, created) "
                             "VALUES (?, 'v1', '1.0.0', '', ?, ?)",
                             [(r[0], "f" * 64, r[7]) for r in rows])
        database.executemany("INSERT INTO item_properties VALUES (?, 'GameMode', ?)",
                             [(r[0], str(n % 3)) for n, r in enumerate(rows)])
        database.commit()
        database.close()
        self.restart()

        # How quick such a search is belongs to the bench (search_p99_ms); here each one finds what it should.
        roofs = len([n for n in range(4000) if n % 3 == 0])
        for query, total in (({"name": "roof", "GameMode": "0", "page": 40}, roofs), ({"sort": "LIKE_COUNT"}, None),
                             ({"owner": game_id("p5"), "days": 30}, len(range(5, 4000, 97))), ({"name": "level 3999"}, 1)):
            status, page = self.ann.call("GET", "/items", query=query)
            self.assertEqual(status, 200, query)
            if total is not None:
                self.assertEqual(page["total"], total, query)


class ALevelOfNoSceneOfOurs(Scenario):
    """A level file can name any scene; the terminal puts only one of the game's own on a door."""

    def test_the_terminal_refuses_a_level_of_a_scene_that_the_game_lacks_and_puts_nothing_on_the_door(self):
        data = local_levels(self.folder() / "data", {"Odd one": 2})
        odd = data / "snapshots" / "Odd one.snapshot"
        odd.write_text(odd.read_text().replace('levelSceneName="Farm"', 'levelSceneName="../../../etc/passwd"'))
        device = self.device(data_dir=data)
        reach_the_hub(device)
        open_terminal(device)
        press(device, "This device")
        found = device.wait_until(lambda: [each for each in on_terminal(device) if each["text"] == "Odd one"
                                           and each["path"].endswith("/Entry/Card/Name")], "the odd level listed")
        device.click(found[0])
        device.wait_until(lambda: on_terminal(device, "Text", "Rename"), "the level's pane")
        press(device, "Empty")
        why = "This level is for a place that the game does not have, so it cannot be played"
        device.wait_until(lambda: device.shown("Text", why), "the notice")
        device.run(2)
        self.assertEqual(slot_text(device, "A"), "Empty")
        self.assertEqual(door(device, 0)["name"], "")
        self.assertIn("../../../etc/passwd", device.log())


if __name__ == "__main__":
    main()
