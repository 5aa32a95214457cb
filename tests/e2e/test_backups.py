"""Backups that hold while players write: taken while levels are replaced and deleted as fast as their owners can,
each backup succeeds, and its restore holds every write acknowledged before it began, the files included.

A failure prints its seed; TARNWICK_SEED=N runs that one again."""

import copy
import os
import random
import subprocess
import threading

import kills
import postgres
from clients import Player
from community import Community
from harness import BIN, Scenario, main
from service import Service, eventually, fetch, sqlite_only

REPLACERS = 4
BACKUPS = 3


def services(*arguments):
    done = subprocess.run([BIN / "tarnwick-services", *map(str, arguments)], capture_output=True, text=True,
                          timeout=600)
    return done.returncode, done.stdout, done.stderr


def level(text):
    return (f'<?xml version="1.0"?><scene levelSceneName="Farm" saveFormatVersion="1"><!--{text}-->'
            f'<block sceneID="1" blockID="4"/></scene>').encode()


class Replacer(threading.Thread):
    """An owner who keeps giving a level a new file and a new version, and now and then deletes one and shares
    another. What was acknowledged is kept in order: `live`, the codes whose last acknowledged write left them
    published; `deleted`, those whose deletion was acknowledged."""

    def __init__(self, service, number, rng):
        super().__init__(daemon=True)
        self.player = Player(service, f"owner{number}id", f"owner{number}-token")
        self.number, self.rng = number, rng
        self.lock = threading.Lock()
        self.live, self.deleted = set(), set()
        self.stop = threading.Event()
        self.writes = 0

    def acknowledged(self):
        with self.lock:
            return set(self.live), set(self.deleted), self.writes

    def run(self):
        count = 0
        code = self.player.share(f"Level {self.number}", level("first"))
        with self.lock:
            self.live.add(code)
        while not self.stop.is_set():
            count += 1
            if self.rng.random() < 0.2:
                assert self.player.call("DELETE", f"/items/{code}")[0] == 200
                with self.lock:
                    self.live.discard(code)
                    self.deleted.add(code)
                    self.writes += 1
                code = self.player.share(f"Level {self.number}-{count}", level(f"new {count}"))
                with self.lock:
                    self.live.add(code)
                continue
            content = level(f"{count} " + "x" * self.rng.randrange(100, 20_000))
            assert self.player.call("PUT", f"/items/{code}/file", content, {"path": "level"}) == (200, {"failed": []})
            status, answer = self.player.call("POST", f"/items/{code}/versions", {"version": f"1.{count}"})
            assert status == 200, answer
            with self.lock:
                self.writes += 1


class Backups(Community, Scenario):
    def check_restored(self, service, live, deleted):
        reader = Player(service, "reader", "reader-token")
        for code in live:
            status, item = reader.call("GET", f"/items/{code}", guest=True)
            self.assertEqual(status, 200, (code, item))
            status, entries = reader.call("GET", f"/items/{code}/versions/{item['version']['id']}/entries",
                                          guest=True)
            self.assertEqual(status, 200, entries)
            self.assertTrue(fetch(entries["entries"][0]["link"]).endswith(b"</scene>"), code)
        for code in deleted:
            self.assertNotEqual(reader.call("GET", f"/items/{code}", guest=True)[0], 200, code)

    @sqlite_only
    def test_backups_taken_while_levels_are_replaced_and_deleted_succeed_and_restore_whole(self):
        seed = int(os.environ.get("TARNWICK_SEED", random.randrange(1 << 30)))
        rng = random.Random(seed)
        service = Service()
        self.addCleanup(service.close)
        # Enough levels that copying their files takes a while, as in a community of some size.
        Player(service, "maker", "maker-token").share("Bulk", level("bulk " + "y" * 50_000))
        replacers = [Replacer(service, number, random.Random(rng.random())) for number in range(REPLACERS)]
        for replacer in replacers:
            replacer.start()
        self.addCleanup(lambda: [replacer.stop.set() for replacer in replacers])
        self.assertTrue(eventually(lambda: all(r.acknowledged()[2] >= 5 for r in replacers), 60))

        # On a busy machine a backup may now and then end before any write lands beside it: such a backup proves
        # nothing, and another is taken, up to a bound.
        overlapped = 0
        for number in range(4 * BACKUPS):
            before = [replacer.acknowledged() for replacer in replacers]
            backup = self.folder() / f"backup{number}"
            status, _, error = services("--data-dir", service.data_dir, "--backup", backup)
            self.assertEqual(status, 0, f"seed {seed}, backup {number}: {error}")
            after = [replacer.acknowledged() for replacer in replacers]
            if sum(writes for _, _, writes in after) > sum(writes for _, _, writes in before):
                overlapped += 1
            # What the last backup must hold: the levels published before it began and not deleted by its end,
            # and none whose deletion was acknowledged before it began.
            expected = [(live - gone, deleted) for (live, deleted, _), (_, gone, _) in zip(before, after)]
            if overlapped == BACKUPS:
                break
        self.assertGreater(overlapped, 0, f"seed {seed}: nothing was replaced while any backup ran")
        for replacer in replacers:
            replacer.stop.set()
        for replacer in replacers:
            replacer.join(60)
            self.assertFalse(replacer.is_alive())

        restored = self.folder() / "restored"
        status, _, error = services("--data-dir", restored, "--restore", backup)
        self.assertEqual(status, 0, error)
        service.close()
        again = Service(data_dir=restored)
        self.addCleanup(again.close)
        with self.subTest(seed=seed):
            for live, deleted in expected:
                self.check_restored(again, live, deleted)

    def test_a_community_on_a_database_is_backed_up_under_load_and_restored(self):
        seed = int(os.environ.get("TARNWICK_SEED", random.randrange(1 << 30)))
        rng = random.Random(seed)
        services_ = self.start_community()
        folder = services_[0].data_dir
        # What a community that moved over from one machine left behind: never what its backup holds.
        (folder / "store.sqlite").write_bytes(b"stale")
        (folder / "moderators.txt").write_text("mod01\n")
        acknowledged = kills.Acknowledged()
        workers = [kills.Worker(service, number * 2 + index, random.Random(rng.random()), acknowledged)
                   for number in range(2) for index, service in enumerate(services_)]
        for worker in workers:
            worker.start()
        self.addCleanup(lambda: [worker.stop.set() for worker in workers])
        self.assertTrue(eventually(lambda: len(acknowledged.shares) >= 3 and len(acknowledged.times) >= 3, 60))
        before = kills.Acknowledged()
        with acknowledged.lock:
            for field in ["shares", "likes", "times", "reports"]:
                setattr(before, field, copy.copy(getattr(acknowledged, field)))

        # The folder's services recorded where their store is: --backup needs nothing more.
        backup = self.folder() / "backup"
        status, said, error = services("--data-dir", folder, "--backup", backup)
        self.assertEqual(status, 0, error)
        self.assertIn("pg_dump", said)
        self.assertEqual(sorted(path.name for path in backup.iterdir()),
                         ["files", "keys.json", "moderators.txt", "store.dump"])
        self.assertEqual({path.stat().st_mode & 0o777 for path in backup.rglob("*") if path.is_file()}, {0o600})
        status, _, error = services("--data-dir", self.folder() / "never", "--backup", self.folder() / "b2")
        self.assertNotEqual(status, 0)
        self.assertIn("--store", error, "a folder that never had a store is told what to use")

        for worker in workers:
            worker.stop.set()
        for worker in workers:
            worker.join(60)
        restored, files, database = self.folder() / "restored", self.folder() / "restored-files", \
            postgres.shared().new_database()
        self.assertIn("--store", services("--data-dir", restored, "--restore", backup)[2])
        status, _, error = services("--data-dir", restored, "--store", database, "--files-dir", files,
                                    "--restore", backup)
        self.assertEqual(status, 0, error)
        again = Service("--files-dir", files, data_dir=restored, store=database)
        self.addCleanup(again.close)
        with self.subTest(seed=seed):
            kills.check(self, again, before)
        self.assertEqual(again.settings["backend"]["auth"], services_[0].settings["backend"]["auth"], "the keys came back")
        self.assertEqual((restored / "moderators.txt").read_text(), "mod01\n")
        # A database that holds a store is never restored over.
        again.close()
        other = self.folder() / "other"
        self.assertIn("holds a store", services("--data-dir", other, "--store", database, "--restore", backup)[2])

    @sqlite_only
    def test_a_community_that_moved_to_a_database_is_backed_up_from_it(self):
        service = Service()
        self.addCleanup(service.close)
        Player(service, "ann", "ann-token").share("Moved", level("moved"))
        service.stop()
        database = postgres.shared().new_database()
        status, _, error = services("--data-dir", service.data_dir, "--migrate-to", database)
        self.assertEqual(status, 0, error)

        backup = self.folder() / "backup"
        status, said, error = services("--data-dir", service.data_dir, "--backup", backup)
        self.assertEqual(status, 0, error)
        self.assertIn("pg_dump", said, "the database is backed up, not the store.sqlite left behind")
        self.assertNotIn("store.sqlite", [path.name for path in backup.iterdir()])


if __name__ == "__main__":
    main()
