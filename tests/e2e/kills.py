"""Players who keep a service busy while it is killed at random moments, and what each of them must find after a restart
on the same data folder: nothing half-written shows, and nothing that was answered with a success is lost."""

import hashlib
import struct
import threading

from clients import Boards, Player
from service import fetch, game_id, game_token


def whole_png(data):
    """Ends with its IEND chunk, whose checksum is fixed."""
    return data.startswith(b"\x89PNG\r\n\x1a\n") and data.endswith(struct.pack(">I", 0) + b"IEND\xaeB`\x82")


class Acknowledged:
    """What the service answered with a success, as the players saw it."""

    def __init__(self):
        self.lock = threading.Lock()
        self.shares = {}  # code: name
        self.likes = set()  # (code, user id)
        self.times = {}  # (map, user id): best time
        self.reports = set()  # (code, user id)


def token_of(user_id):
    return game_token(f"the token of {user_id}")


class Worker(threading.Thread):
    """One player who keeps sharing, liking, posting times and reporting until the service goes away."""

    def __init__(self, service, number, rng, acknowledged):
        super().__init__(daemon=True)
        self.user_id = game_id(f"p{number}id")
        self.token = token_of(self.user_id)
        self.player = Player(service, self.user_id, self.token)
        self.boards = Boards(service, self.user_id, self.token, f"Runner{number}")
        self.rng, self.acknowledged, self.number = rng, acknowledged, number
        self.stop = threading.Event()

    def run(self):
        count = 0
        while not self.stop.is_set():
            count += 1
            try:
                self.step(count)
            except Exception:  # noqa: BLE001 - the service was killed mid-call: nothing was acknowledged
                if self.stop.wait(0.05):
                    return

    def step(self, count):
        ack, choice = self.acknowledged, self.rng.random()
        with ack.lock:
            others = [code for code in ack.shares]
        if choice < 0.4 or not others:
            name = f"Level {self.number}-{count}-{self.rng.randrange(1000)}"
            # A level with a long comment, so that a kill can fall inside its writing.
            level = (f'<?xml version="1.0"?><scene levelSceneName="Farm" saveFormatVersion="1"><!--'
                     f'{"x" * self.rng.randrange(1000, 200_000)}--><block sceneID="1" blockID="4"/></scene>').encode()
            code = self.player.share(name, level=level)
            with ack.lock:
                ack.shares[code] = name
        elif choice < 0.6:
            code = self.rng.choice(others)
            if self.player.call("PUT", f"/items/{code}/like")[0] == 200:
                with ack.lock:
                    ack.likes.add((code, self.user_id))
        elif choice < 0.85:
            map_id = f"level:{self.rng.choice(['Farm', 'Rooftops'])}"
            score = self.rng.randint(5000, 90000)
            if self.boards.post("Time", map_id, score)[0] == 200:
                with ack.lock:
                    key = (map_id, self.user_id)
                    ack.times[key] = min(score, ack.times.get(key, score))
        else:
            code = self.rng.choice(others)
            if self.player.call("POST", f"/items/{code}/reports", {"reason": "Too hard"})[0] == 200:
                with ack.lock:
                    ack.reports.add((code, self.user_id))


def check(test, service, acknowledged, swept=True):
    """With `swept`, the folder of files has been swept since the kill, and holds none of its unfinished ones."""
    reader = Player(service, game_id("reader"), "reader-token")
    # Every file the folder holds is whole: its name is the digest of what it holds.
    for file in (folder := service.files_dir).iterdir():
        if not swept and file.name.startswith(".write-"):
            continue  # a write that the kill cut short, under a name that is never served
        test.assertEqual(hashlib.sha256(file.read_bytes()).hexdigest(), file.name, f"torn file in {folder}")

    # Whatever the search shows is published whole: a version, a level file that ends, a whole cover.
    shown, page = [], 1
    while True:
        status, answer = reader.call("GET", "/items", query={"perPage": 50, "page": page}, guest=True)
        test.assertEqual(status, 200, answer)
        shown += answer["items"]
        page += 1
        if len(answer["items"]) < 50:
            break
    for item in shown:
        test.assertTrue(item["version"], item)
        test.assertTrue(whole_png(fetch(item["cover"])), item)
        status, entries = reader.call("GET", f"/items/{item['id']}/versions/{item['version']['id']}/entries",
                                      guest=True)
        test.assertEqual(status, 200, entries)
        test.assertTrue(fetch(entries["entries"][0]["link"]).endswith(b"</scene>"), item["id"])

    # Nothing acknowledged is lost.
    codes = {item["id"]: item["name"] for item in shown}
    for code, name in acknowledged.shares.items():
        test.assertEqual(codes.get(code), name, f"the shared level {code} is lost")
    for code, user_id in acknowledged.likes:
        liker = Player(service, user_id, token_of(user_id))
        test.assertTrue(liker.call("GET", f"/items/{code}/flags")[1]["liked"], (code, user_id))
    for (map_id, user_id), best in acknowledged.times.items():
        answer = Boards(service, user_id, "", "Runner").boards(map_id)[1]
        posted = {member.split("_")[0]: int(value) for member, value in answer["LbTime"].items()}
        test.assertLessEqual(posted.get(user_id, best + 1), best, (map_id, user_id))
    reports = set(service.store_rows("SELECT item_id, user_id FROM item_reports"))
    test.assertLessEqual(acknowledged.reports, reports)
