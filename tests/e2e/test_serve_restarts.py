"""`scripts/serve` keeps its services up: one that dies is started again, after a pause that grows while it keeps
dying, the front answers all along through the others, and `--help` starts nothing."""

import fcntl
import http.client
import os
import re
import signal
import socket
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.request
from pathlib import Path

import postgres
from harness import BIN, Scenario, free_port, isolated_environment, main
from service import eventually

SERVE = Path(__file__).resolve().parents[2] / "scripts/serve"


def answers(address):
    """The status of the address's health check, or 0 where nothing answers."""
    try:
        with urllib.request.urlopen(f"http://{address}/health", timeout=5) as answer:
            return answer.status
    except urllib.error.HTTPError as error:
        return error.code
    except (OSError, http.client.HTTPException):
        return 0


def service_on(parent, address):
    """The process id of the service that `parent` started on that address, if one runs."""
    for status in Path("/proc").glob("[0-9]*/status"):
        try:
            if f"\nPPid:\t{parent}\n" not in status.read_text():
                continue
            words = (status.parent / "cmdline").read_bytes().split(b"\0")
        except OSError:
            continue
        if words and words[0].endswith(b"tarnwick-services") and address.encode() in words:
            return int(status.parent.name)
    return None


def ended(pid):
    """Whether the process has ended, and only waits for its parent to hear of it."""
    try:
        return "\nState:\tZ" in Path(f"/proc/{pid}/status").read_text()
    except OSError:
        return True


def two_free_ports():
    """A port that is free, and the one after it."""
    while True:
        port = free_port()
        try:
            with socket.socket() as next_one:
                next_one.bind(("127.0.0.1", port + 1))
            return port
        except OSError:
            continue


class ServeRestarts(Scenario):
    def serve(self, *options, home=None):
        home = home or self.folder()
        process = subprocess.Popen([SERVE, "--data-dir", home / "data", *map(str, options)],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                   env={**isolated_environment(home), "TARNWICK_BIN": str(BIN)})
        lines = []
        reader = threading.Thread(target=lambda: lines.extend(process.stderr), daemon=True)
        reader.start()

        def stop():
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(30)
                except subprocess.TimeoutExpired:
                    process.kill()
            reader.join(10)
            process.stderr.close()

        self.addCleanup(stop)
        return process, lines, home

    def test_a_killed_service_comes_back_by_itself_while_the_front_answers_through_the_other(self):
        front, first = f"127.0.0.1:{free_port()}", two_free_ports()
        addresses = [f"127.0.0.1:{first}", f"127.0.0.1:{first + 1}"]
        serve, lines, _ = self.serve("--listen", front, "--service-port", first, "--services", 2,
                                     "--store", postgres.shared().new_database())
        self.assertTrue(eventually(lambda: all(answers(address) == 200 for address in addresses), 60),
                        "".join(lines))
        self.assertEqual(answers(front), 200)

        # Players ask through the front all the while.
        statuses, stop = [], threading.Event()

        def ask():
            end = time.monotonic() + 120
            while not stop.is_set() and time.monotonic() < end and len(statuses) < 20_000:
                statuses.append(answers(front))
                time.sleep(0.02)

        asker = threading.Thread(target=ask)
        asker.start()
        try:
            # Killed twice over, the second service comes back each time, the second time after a longer pause.
            for pause in (1, 2):
                victim = service_on(serve.pid, addresses[1])
                self.assertIsNotNone(victim)
                os.kill(victim, signal.SIGKILL)
                self.assertTrue(eventually(lambda: any(f"on {addresses[1]} ended by signal 9; it starts again in "
                                                       f"{pause} s" in line for line in lines), 20), "".join(lines))
                self.assertTrue(eventually(lambda: (service_on(serve.pid, addresses[1]) not in (None, victim) and
                                                    answers(addresses[1]) == 200), 60), "".join(lines))
        finally:
            stop.set()
            asker.join()
        self.assertGreater(len(statuses), 10)
        self.assertEqual([status for status in statuses if status != 200], [],
                         "the front refused while one service was down")

        # With both gone the front stays, and answers again once they are back. They end while `scripts/serve` is
        # held, so that it finds both ended at once, as it may when one ends while it starts the other again.
        victims = [service_on(serve.pid, address) for address in addresses]
        os.kill(serve.pid, signal.SIGSTOP)
        try:
            for victim in victims:
                os.kill(victim, signal.SIGKILL)
            self.assertTrue(eventually(lambda: all(ended(victim) for victim in victims), 20))
        finally:
            os.kill(serve.pid, signal.SIGCONT)
        self.assertTrue(eventually(lambda: sum("it starts again" in line for line in lines) >= 4, 20), "".join(lines))
        self.assertIsNone(serve.poll())
        self.assertTrue(eventually(lambda: all(service_on(serve.pid, address) not in (None, *victims) and
                                               answers(address) == 200 for address in addresses), 60), "".join(lines))
        self.assertTrue(eventually(lambda: answers(front) == 200, 10))
        self.assertIsNone(serve.poll())

        serve.send_signal(signal.SIGTERM)
        self.assertEqual(serve.wait(30), 0)
        self.assertEqual([service_on(serve.pid, address) for address in addresses], [None, None])

    def test_the_second_service_waits_for_the_keys_of_the_first_however_long_it_fails(self):
        # The first cannot start while something else holds its data folder. A second that started meanwhile with
        # keys of its own would leave the first refused by the database for good once it can start.
        home = self.folder()
        (home / "data").mkdir(mode=0o700)
        held = open(home / "data/service.lock", "w")
        self.addCleanup(held.close)
        fcntl.flock(held, fcntl.LOCK_EX)
        first = two_free_ports()
        addresses = [f"127.0.0.1:{first}", f"127.0.0.1:{first + 1}"]
        serve, lines, _ = self.serve("--listen", f"127.0.0.1:{free_port()}", "--service-port", first, "--services", 2,
                                     "--store", postgres.shared().new_database(), home=home)
        self.assertTrue(eventually(lambda: sum("ended with status" in line for line in lines) >= 2, 30), "".join(lines))
        self.assertFalse((home / "data-2/keys.json").exists(), "".join(lines))
        fcntl.flock(held, fcntl.LOCK_UN)

        self.assertTrue(eventually(lambda: all(answers(address) == 200 for address in addresses), 60), "".join(lines))
        self.assertEqual((home / "data/keys.json").read_text(), (home / "data-2/keys.json").read_text())
        self.assertIsNone(serve.poll())

    def test_help_tells_the_options_of_both_and_starts_nothing(self):
        home = Path(tempfile.mkdtemp(prefix="tarnwick-"))
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", home]))
        shown = subprocess.run([SERVE, "--help", "--data-dir", home / "data", "--listen", f"127.0.0.1:{free_port()}"],
                               capture_output=True, text=True, timeout=60,
                               env={**isolated_environment(home), "TARNWICK_BIN": str(BIN)})
        self.assertEqual(shown.returncode, 0, shown.stderr)
        for option in ("--services", "--no-front", "--service-port", "--store", "--max-rooms"):
            self.assertRegex(shown.stdout, rf"(?m)^\s+(-\w, )?{re.escape(option)}\b")
        self.assertFalse((home / "data").exists())


if __name__ == "__main__":
    main()
