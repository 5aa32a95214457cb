"""What one account's shared levels may keep on the service's disk, and a start on a disk that has filled up, of the
service alone and of the service behind its front."""

import concurrent.futures
import errno
import itertools
import hashlib
import os
import sqlite3
import subprocess
import signal
import tempfile
from pathlib import Path

from clients import LEVEL, Boards, Player, noisy_png, png
from harness import BIN, Scenario, free_port, isolated_environment, main
from service import Service, eventually, request, spread_sources

ROOT = Path(__file__).resolve().parents[2]

MIB = 1 << 20


def level(number):
    return LEVEL.replace(b'sceneID="1"', f'sceneID="{number}"'.encode())


def digest(content):
    return hashlib.sha256(content).hexdigest()


class Quotas(Scenario):
    def setUp(self):
        self.service = Service("--account-mib", 1)
        self.addCleanup(lambda: self.service.close())
        self.ann = Player(self.service, "ann01", "ann-token", name="Ann")
        self.bob = Player(self.service, "bob02", "bob-token", name="Bob")

    def restart(self):
        self.service.stop()
        self.service.start_again()

    def files(self):
        return {path.name for path in (self.service.data_dir / "files").iterdir()}

    def item(self, player, name="Quota"):
        status, item = player.call("POST", "/items", {"name": name})
        self.assertEqual(status, 200, item)
        code = item["id"]
        self.assertEqual(player.call("PUT", f"/items/{code}/file", level(1)), (200, {"failed": []}))
        return code

    def test_a_level_holds_few_pictures_until_one_is_its_cover_and_keeps_two_versions(self):
        code = self.item(self.ann)
        pictures = [png(width=n + 1) for n in range(10)]
        links = []
        for picture in pictures[:8]:
            status, answer = self.ann.call("POST", f"/items/{code}/pictures", picture)
            self.assertEqual(status, 200, answer)
            links.append(answer["link"])
        status, answer = self.ann.call("POST", f"/items/{code}/pictures", pictures[8])
        self.assertEqual(status, 429, answer)
        self.assertIn("at most 8 pictures", answer["error"])

        # Choosing a cover lets the others go: they can no longer be named, and there is room again.
        self.assertEqual(self.ann.call("PATCH", f"/items/{code}", {"cover": links[2]})[0], 200)
        self.assertEqual(self.ann.call("PATCH", f"/items/{code}", {"cover": links[3]})[0], 422)
        self.assertEqual(self.ann.call("POST", f"/items/{code}/pictures", pictures[9])[0], 200)

        # Of three versions the newest two stay; the first one's file is no longer handed out.
        versions = []
        for number in (1, 2, 3):
            if number > 1:
                self.assertEqual(self.ann.call("PUT", f"/items/{code}/file", level(number))[0], 200)
            status, item = self.ann.call("POST", f"/items/{code}/versions", {"version": f"1.0.{number}"})
            self.assertEqual(status, 200, item)
            versions.append(item["version"]["id"])
        entries = [self.bob.call("GET", f"/items/{code}/versions/{version}/entries")[0] for version in versions]
        self.assertEqual(entries, [404, 200, 200])

        # What nothing names any longer has gone from the disk, and stays gone after a start.
        kept = {digest(level(2)), digest(level(3)), digest(pictures[2]), digest(pictures[9])}
        self.assertEqual(self.files(), kept)
        self.restart()
        self.assertEqual(self.files(), kept)
        status, item = self.bob.call("GET", f"/items/{code}")
        self.assertEqual((status, item["version"]["name"]), (200, "1.0.3"), item)

    def test_an_account_s_levels_hold_so_many_bytes_even_when_uploads_come_at_once(self):
        # Three pictures of some 300 KB fit in 1 MiB beside a level file, a fourth does not, however they arrive.
        code = self.item(self.ann)
        pictures = [noisy_png(seed) for seed in range(6)]
        with concurrent.futures.ThreadPoolExecutor(len(pictures)) as pool:
            answers = list(pool.map(lambda picture: self.ann.call("POST", f"/items/{code}/pictures", picture),
                                    pictures))
        self.assertEqual(sorted(status for status, _ in answers), [200] * 3 + [413] * 3, answers)
        refusal = next(answer for status, answer in answers if status == 413)
        self.assertIn("at most 1 MiB", refusal["error"])
        # What was refused is not left on the disk.
        taken = {digest(picture) for picture, (status, _) in zip(pictures, answers) if status == 200}
        self.assertEqual(self.files(), {digest(level(1))} | taken)

        # Another level of the same account counts too; another account does not.
        other = self.item(self.ann, "Second")
        self.assertEqual(self.ann.call("POST", f"/items/{other}/pictures", noisy_png(10))[0], 413)
        self.assertEqual(self.ann.call("PUT", f"/items/{other}/file", level(2) + b" " * 400_000)[0], 413)
        bobs = self.item(self.bob)
        self.assertEqual(self.bob.call("POST", f"/items/{bobs}/pictures", noisy_png(11))[0], 200)

        # Deleting a level makes room and takes its files away, though a file that another level names stays.
        self.assertEqual(self.ann.call("DELETE", f"/items/{code}")[0], 200)
        self.assertEqual(self.files(), {digest(level(1)), digest(noisy_png(11))})
        self.assertEqual(self.ann.call("POST", f"/items/{other}/pictures", noisy_png(10))[0], 200)
        self.restart()
        with sqlite3.connect(self.service.data_dir / "store.sqlite") as store:
            named = {row[0] for row in store.execute(
                "SELECT file FROM items WHERE file != '' UNION SELECT file FROM item_pictures")}
        self.assertEqual(self.files(), named)
        self.assertEqual(named, {digest(level(1)), digest(noisy_png(10)), digest(noisy_png(11))})


class UploadBudget(Scenario):
    def test_one_address_uploads_so_much_a_day_over_all_its_accounts(self):
        service = Service("--address-mib", 1)
        self.addCleanup(service.close)
        self.addCleanup(spread_sources, None)

        def from_address(address, player, code, seed):
            spread_sources(itertools.repeat(address))
            return player.call("POST", f"/items/{code}/pictures", noisy_png(seed))

        # Fresh accounts step around no budget: three pictures of some 300 KB fit in 1 MiB, a fourth does not.
        players = [Player(service, f"fresh{n:02}", f"fresh-{n}-token", name=f"Fresh {n}") for n in range(4)]
        codes = [player.call("POST", "/items", {"name": "Budget"})[1]["id"] for player in players]
        answers = [from_address("127.0.0.2", player, code, n) for n, (player, code) in enumerate(zip(players, codes))]
        self.assertEqual([status for status, _ in answers], [200, 200, 200, 429], answers)
        self.assertIn("at most 1 MiB a day", answers[3][1]["error"])
        # Another address has a budget of its own.
        self.assertEqual(from_address("127.0.0.3", players[3], codes[3], 9)[0], 200)


class FullDisk(Scenario):
    """The service's data folder on a small file system of its own, filled to the last byte."""

    def setUp(self):
        self.mount = Path(tempfile.mkdtemp(prefix="tarnwick-disk-"))
        self.addCleanup(os.rmdir, self.mount)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=8m", "tmpfs", self.mount], capture_output=True,
                                 text=True)
        if mounted.returncode != 0:
            self.skipTest(f"a small file system cannot be mounted here (it takes root): {mounted.stderr.strip()}")
        self.addCleanup(subprocess.run, ["umount", self.mount], check=True)

    def fill(self):
        with open(self.mount / "filler", "wb", buffering=0) as filler:
            for block in (1 << 16, 4096, 1):
                try:
                    while True:
                        filler.write(b"\0" * block)
                except OSError as error:
                    self.assertEqual(error.errno, errno.ENOSPC)
        self.assertEqual(os.statvfs(self.mount).f_bavail, 0)

    def test_a_start_on_a_full_disk_writes_nothing_and_serves_what_the_store_holds(self):
        service = Service("--disk-reserve-mib", 1, data_dir=self.mount / "data")
        self.addCleanup(service.close)
        ann = Player(service, "ann01", "ann-token", name="Ann")
        code = ann.share("Kept")
        boards = Boards(service, "ann01", "ann-token", "Ann")
        self.assertEqual(boards.post("Time", code, 9000)[0], 200)
        service.stop()
        self.fill()
        settings = service.settings_file.stat()

        service.start_again()
        # Reads need no room on the disk; a guest's needs no sign-in either.
        self.assertEqual(request("GET", f"{service.settings['content']['address']}/items/{code}")[0], 200)
        self.assertEqual(boards.boards(code)[1]["LbTime"], {"ann01_Ann": "9000"})
        again = service.settings_file.stat()
        self.assertEqual((again.st_ino, again.st_mtime_ns), (settings.st_ino, settings.st_mtime_ns))
        # It stops as cleanly as it started, and starts once more.
        service.stop()
        self.assertEqual(service.process.returncode, 0, service.log())
        service.start_again()
        self.assertEqual(boards.boards(code)[1]["MyTime"], "1,9000")

    def test_uploads_stop_at_the_disks_reserve_while_posts_and_sign_ins_go_on(self):
        service = Service("--disk-reserve-mib", 4, data_dir=self.mount / "data")
        self.addCleanup(service.close)
        ann = Player(service, "ann01", "ann-token", name="Ann")
        code = ann.share("Kept")
        # Pictures of some 300 KB, eight to a level, until the disk's reserve stops them.
        answers = []
        for number in range(40):
            if number % 8 == 0:
                status, item = ann.call("POST", "/items", {"name": f"Filler {number}"})
                self.assertEqual(status, 200, item)
            answers.append(ann.call("POST", f"/items/{item['id']}/pictures", noisy_png(number)))
            if answers[-1][0] != 200:
                break
        status, answer = answers[-1]
        self.assertEqual(status, 507, answers)
        self.assertIn("disk is nearly full", answer["error"])
        self.assertGreater(len(answers), 3, "the pictures filled the disk up to its reserve")
        disk = os.statvfs(self.mount)
        self.assertGreaterEqual(disk.f_bavail * disk.f_frsize, 4 * MIB)
        self.assertEqual(ann.call("PUT", f"/items/{code}/file", level(2) + b" " * 400_000)[0], 507)

        # What writes little goes on: board posts, sign-ins and a new player's first.
        boards = Boards(service, "ann01", "ann-token", "Ann")
        self.assertEqual(boards.post("Time", code, 9000)[0], 200)
        self.assertEqual(boards.post("Time", "level:Farm", 8000)[0], 200)
        self.assertEqual(ann.sign_in()[0], 200)
        bob = Player(service, "bob02", "bob-token", name="Bob")
        self.assertEqual(Boards(service, "bob02", "bob-token", "Bob").post("Time", code, 9500)[0], 200)
        self.assertEqual(bob.call("GET", f"/items/{code}")[0], 200)
        self.assertNotIn("the store failed", service.log())

    def test_the_service_and_its_front_start_whole_on_a_full_disk(self):
        home = Path(tempfile.mkdtemp(prefix="tarnwick-serve-"))
        self.addCleanup(subprocess.run, ["rm", "-rf", home])
        runtime = home / "run"
        runtime.mkdir(mode=0o700)
        port = free_port()
        front = f"http://127.0.0.1:{port}"

        def serve():
            environment = {**isolated_environment(home), "TARNWICK_BIN": str(BIN), "XDG_RUNTIME_DIR": str(runtime)}
            with open(home / "log", "ab") as log:
                process = subprocess.Popen(
                    [ROOT / "scripts/serve", "--listen", f"127.0.0.1:{port}", "--service-port", str(free_port()),
                     "--data-dir", self.mount / "data"],
                    stdout=log, stderr=log, env=environment, start_new_session=True)
            self.addCleanup(stop, process)
            return process

        def stop(process):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(60)

        def answers():
            try:
                return request("GET", f"{front}/health")
            except OSError:
                return None

        first = serve()
        self.assertTrue(eventually(lambda: answers() == (200, {"status": "ok"}), 60), (home / "log").read_text())
        stop(first)
        self.assertEqual(list(runtime.iterdir()), [], "a stop takes the front's runtime folder along")
        self.fill()

        again = serve()
        self.assertTrue(eventually(lambda: answers() == (200, {"status": "ok"}), 60), (home / "log").read_text())
        self.assertIsNone(again.poll())
        # The front's own refusals and the service's answers both come through, and nothing was written to the disk.
        self.assertEqual(request("GET", f"{front}/content/items/NOSUCH")[0], 404)
        self.assertEqual(os.statvfs(self.mount).f_bavail, 0)
        self.assertNotIn("front", os.listdir(self.mount / "data"))


if __name__ == "__main__":
    main()
