"""The service killed at random moments while players upload, like, post times and report: after each restart on
the same data folder nothing half-written shows, and nothing that was answered with a success is lost.

A failure prints its seed; TARNWICK_SEED=N runs that one again."""

import hashlib
import os
import random
import struct
import threading
import time

from harness import Scenario, main
from service import Service, fetch
from test_board_service import Boards
from test_content_service import Player, png

PLAYERS = 4
ROUNDS = 4
RACERS = 32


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


class Worker(threading.Thread):
    """One player who keeps sharing, liking, posting times and reporting until the service goes away."""

    def __init__(self, service, number, rng, acknowledged):
        super().__init__(daemon=True)
        self.user_id, self.token = f"p{number}id", f"p{number}-token"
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


class ServiceKills(Scenario):
    def test_a_killed_service_loses_nothing_it_acknowledged_and_shows_nothing_half_written(self):
        seed = int(os.environ.get("TARNWICK_SEED", random.randrange(1 << 30)))
        rng = random.Random(seed)
        service = Service()
        folder = service.data_dir
        self.addCleanup(lambda: service.close())
        acknowledged = Acknowledged()
        for round_number in range(ROUNDS):
            workers = [Worker(service, number, random.Random(rng.random()), acknowledged) for number in range(PLAYERS)]
            for worker in workers:
                worker.start()
            time.sleep(rng.uniform(0.5, 2.5))
            service.process.kill()
            service.process.wait()
            service.process.stdout.close()
            for worker in workers:
                worker.stop.set()
            for worker in workers:
                worker.join(60)
            service = Service(data_dir=folder)
            with self.subTest(round=round_number, seed=seed):
                self.check(service, acknowledged)
        self.assertGreater(len(acknowledged.shares), 0, f"seed {seed}: nothing was shared before the kills")

    def test_times_posted_together_and_acknowledged_survive_a_kill(self):
        """Posts that arrive together share one flush; each is answered only once that flush is done, so a kill
        while a group is being written loses none that was answered."""
        seed = int(os.environ.get("TARNWICK_SEED", random.randrange(1 << 30)))
        rng = random.Random(seed)
        service = Service()
        folder = service.data_dir
        self.addCleanup(lambda: service.close())
        racers = [Boards(service, f"r{number}id", f"r{number}-token", f"Racer{number}") for number in range(RACERS)]
        best, lock, stop = {}, threading.Lock(), threading.Event()

        def race(boards, rng):
            while not stop.is_set():
                score = rng.randint(5000, 90000)
                try:
                    status = boards.post("Time", "level:Farm", score)[0]
                except Exception:  # noqa: BLE001 - the service was killed mid-call: nothing was acknowledged
                    stop.wait(0.05)
                    continue
                if status == 200:
                    with lock:
                        best[boards.user_id] = min(score, best.get(boards.user_id, score))

        threads = [threading.Thread(target=race, args=(boards, random.Random(rng.random())), daemon=True)
                   for boards in racers]
        for thread in threads:
            thread.start()
        time.sleep(rng.uniform(1.0, 2.5))
        service.process.kill()
        service.process.wait()
        service.process.stdout.close()
        stop.set()
        for thread in threads:
            thread.join(60)
        self.assertGreater(len(best), RACERS // 2, f"seed {seed}: too few posts were answered before the kill")

        service = Service(data_dir=folder)
        for boards in racers:
            if boards.user_id not in best:
                continue
            again = Boards(service, boards.user_id, boards.token, boards.nickname)
            rank, value = map(int, again.boards("level:Farm")[1]["MyTime"].split(","))
            self.assertGreater(rank, 0, f"seed {seed}: the time of {boards.user_id} is lost")
            self.assertLessEqual(value, best[boards.user_id], f"seed {seed}: {boards.user_id}")

    def check(self, service, acknowledged, swept=True):
        """With `swept`, the folder of files has been swept since the kill, and holds none of its unfinished ones."""
        reader = Player(service, "reader", "reader-token")
        # Every file the folder holds is whole: its name is the digest of what it holds.
        for file in (folder := service.files_dir).iterdir():
            if not swept and file.name.startswith(".write-"):
                continue  # a write that the kill cut short, under a name that is never served
            self.assertEqual(hashlib.sha256(file.read_bytes()).hexdigest(), file.name, f"torn file in {folder}")

        # Whatever the search shows is published whole: a version, a level file that ends, a whole cover.
        shown, page = [], 1
        while True:
            status, answer = reader.call("GET", "/items", query={"perPage": 50, "page": page}, guest=True)
            self.assertEqual(status, 200, answer)
            shown += answer["items"]
            page += 1
            if len(answer["items"]) < 50:
                break
        for item in shown:
            self.assertTrue(item["version"], item)
            self.assertTrue(whole_png(fetch(item["cover"])), item)
            status, entries = reader.call("GET", f"/items/{item['id']}/versions/{item['version']['id']}/entries",
                                          guest=True)
            self.assertEqual(status, 200, entries)
            self.assertTrue(fetch(entries["entries"][0]["link"]).endswith(b"</scene>"), item["id"])

        # Nothing acknowledged is lost.
        codes = {item["id"]: item["name"] for item in shown}
        for code, name in acknowledged.shares.items():
            self.assertEqual(codes.get(code), name, f"the shared level {code} is lost")
        for code, user_id in acknowledged.likes:
            liker = Player(service, user_id, f"{user_id[:-2]}-token")
            self.assertTrue(liker.call("GET", f"/items/{code}/flags")[1]["liked"], (code, user_id))
        for (map_id, user_id), best in acknowledged.times.items():
            answer = Boards(service, user_id, "", "Runner").boards(map_id)[1]
            posted = {member.split("_")[0]: int(value) for member, value in answer["LbTime"].items()}
            self.assertLessEqual(posted.get(user_id, best + 1), best, (map_id, user_id))
        reports = set(service.store_rows("SELECT item_id, user_id FROM item_reports"))
        self.assertLessEqual(acknowledged.reports, reports)


if __name__ == "__main__":
    main()
