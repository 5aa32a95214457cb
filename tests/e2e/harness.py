"""What scenarios share: one `Device` for each running game, and a test case that cleans up after them."""

import atexit
import json
import os
import random
import select
import shutil
import socket
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(os.environ.get("TARNWICK_BIN", Path(__file__).resolve().parents[2] / "build/dev/bin"))
FRAME_RATE = 60


def _development_build():
    """Whether the programs under BIN are a development build, which alone has the debug scenes and tools."""
    cache = BIN.parent / "CMakeCache.txt"
    return not cache.is_file() or "CMAKE_BUILD_TYPE:STRING=Release" not in cache.read_text()


development_only = unittest.skipUnless(_development_build(), "a development build's own")
ANSWER_TIMEOUT = 120  # real seconds; a game that takes longer over one command has hung


# Its own generator, which no test's seed makes every test program choose alike.
_PORTS = random.SystemRandom()


def _first_ephemeral_port():
    try:
        return int(Path("/proc/sys/net/ipv4/ip_local_port_range").read_text().split()[0])
    except (OSError, ValueError, IndexError):
        return 32768


def free_port():
    """A port that is free for both TCP and UDP just now. It lies below the ports that the system hands out for
    outgoing connections, so that none of the many connections the tests make takes it before it is used."""
    below = _first_ephemeral_port()
    while True:
        port = _PORTS.randrange(10000, below)
        with socket.socket() as tcp, socket.socket(type=socket.SOCK_DGRAM) as udp:
            try:
                tcp.bind(("", port))
                udp.bind(("", port))
            except OSError:
                continue
            return port


_FOLDERS = []


def own_folder():
    """A new folder for a device or a service, removed when the test program ends whatever its test left there."""
    folder = Path(tempfile.mkdtemp(prefix="tarnwick-"))
    _FOLDERS.append(folder)
    return folder


@atexit.register
def _remove_folders():
    for folder in _FOLDERS:
        shutil.rmtree(folder, ignore_errors=True)


def isolated_environment(home):
    """Keeps a program away from the user's own settings, data and language."""
    return {
        **os.environ,
        "XDG_CONFIG_HOME": f"{home}/config",
        "XDG_DATA_HOME": f"{home}/share",
        "LANG": "C.UTF-8",
        "LC_ALL": "C.UTF-8",
        "LANGUAGE": "",
    }


class RealTime:
    """Keeps the game time of devices that wait on another process (a room's host, the service) from running ahead of
    the clock. That process answers in real time, while the game counts its own patience in game time, such as the 15 s
    that a joining guest waits for its host: stepped faster than the clock, a scenario runs through them before a busy
    host answers. Time lost behind the clock is not made up, so no stretch of frames runs faster than it either."""

    def __init__(self):
        self.since, self.frames = time.monotonic(), 0

    def keep(self, frames):
        """After so many more frames have been stepped: sleeps while they are ahead of the clock."""
        self.frames += frames
        ahead = self.frames / FRAME_RATE - (time.monotonic() - self.since)
        if ahead > 0:
            time.sleep(ahead)
        else:
            self.since, self.frames = time.monotonic(), 0


class Device:
    """A game under `tarnwick-drive`. A command that fails, or an exception that the engine caught, fails the test.

    A target is a point (x, y) from the top left, an object that `find` gave, or a word that finds one shown object.
    """

    def __init__(self, *options, data_dir=None, seed=1, env=None):
        self.home = own_folder()
        self.data_dir = Path(data_dir or self.home / "data")
        self.scene = None
        with open(self.home / "log", "wb") as log:
            self.process = subprocess.Popen(
                [BIN / "tarnwick-drive", "--data-dir", self.data_dir, "--seed", str(seed), *map(str, options)],
                stdin=subprocess.PIPE,
                stdout=subprocess.PIPE,
                stderr=log,
                env={**isolated_environment(self.home), **(env or {})},
            )

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        self.process.kill()
        self.process.communicate()
        shutil.rmtree(self.home, ignore_errors=True)

    def log(self):
        return (self.home / "log").read_text(errors="replace")

    def fail(self, problem):
        tail = "\n".join(self.log().splitlines()[-30:])
        raise AssertionError(f"{problem} (scene {self.scene})\n--- end of the log ---\n{tail}")

    def ask(self, line):
        """The driver's answer to one line, whatever it is."""
        try:
            os.write(self.process.stdin.fileno(), line.encode() + b"\n")
        except BrokenPipeError:
            pass
        if not select.select([self.process.stdout], [], [], ANSWER_TIMEOUT)[0]:
            self.fail(f"no answer to '{line}'")
        answer = self.process.stdout.readline()
        if not answer:
            self.fail(f"the game ended with status {self.process.wait()} at '{line}'")
        return json.loads(answer)

    def send(self, *words):
        line = " ".join(map(str, words))
        answer = self.ask(line)
        if not answer["ok"]:
            self.fail(f"'{line}' failed: {answer['error']}")
        if answer.get("caught"):
            self.fail(f"the engine caught: {answer['last_caught']}")
        return answer

    def quit(self):
        """Closes the window and expects a clean end. The data folder stays for a second start."""
        self.send("quit")
        status = self.process.wait(ANSWER_TIMEOUT)
        if status != 0:
            self.fail(f"the game ended with status {status}")
        if "Exception in " in self.log():
            self.fail("the engine caught an exception on its way out")

    # Time

    def step(self, frames=1):
        self.scene = self.send("step", frames)["scene"]
        return self.scene

    def run(self, seconds):
        return self.step(round(seconds * FRAME_RATE))

    def wait_until(self, condition, what="the condition", seconds=30, beside=(), pace=None):
        """Runs this device, and those beside it, until `condition()` gives something true; returns that. `seconds` are
        game time; with a `RealTime` pace they are real seconds at least."""
        stride = 3
        for _ in range(round(seconds * FRAME_RATE / stride)):
            for device in (self, *beside):
                device.step(stride)
            if pace:
                pace.keep(stride)
            if result := condition():
                return result
        self.fail(f"waited {seconds} s for {what}")

    def wait_for_scene(self, scene, **how):
        self.wait_until(lambda: self.scene == scene, f"the scene {scene}", **how)

    def wait_for(self, word, text=None, **how):
        """The first shown object that the word finds, once there is one."""
        return self.wait_until(lambda: self.shown(word, text), f"'{word}' to show", **how)[0]

    # Looking

    def find(self, word):
        return self.send("find", word)["objects"]

    def shown(self, word, text=None):
        return [found for found in self.find(word) if found["shown"] and text in (None, found["text"])]

    def one(self, word, text=None):
        found = self.shown(word, text)
        if len(found) != 1:
            self.fail(f"'{word}' should find one shown object, but finds {[each['path'] for each in found]}")
        return found[0]

    def shot(self, file):
        self.send("shot", file)

    def point(self, target):
        if isinstance(target, str):
            target = self.one(target)
        x, y = target["screen"] if isinstance(target, dict) else target
        return round(x), round(y)

    # Playing. Each of these lets a few frames pass, as a hand does: cursors find what is under them in physics steps.

    def hover(self, target, frames=6):
        self.send("mouse", *self.point(target))
        self.step(frames)

    def click(self, target, frames=3):
        point = self.point(target)
        self.hover(point)
        self._press(("mouse", *point), frames)

    def tap(self, target, frames=6, finger=1):
        self._press(("finger", finger, *self.point(target)), frames)

    def press(self, key, frames=3):
        self._press(("key", key), frames)

    def press_pad(self, pad, button, frames=3):
        self._press(("pad", pad, button), frames)

    def type(self, text):
        self.send("text", text)
        self.step(2)

    def _press(self, command, frames):
        self.send(*command, "down")
        self.step(frames)
        self.send(*command, "up")
        self.step(4)


def answer_the_name_question(device, name="Ann"):
    """A newcomer is asked for a name right after signing in, unless the command line gave one."""
    if device.shown("NameField"):
        device.type(name)
        device.press("Return")
        device.run(1)


class Scenario(unittest.TestCase):
    def device(self, *options, **settings):
        device = Device(*options, **settings)
        self.addCleanup(device.close)
        return device

    def folder(self):
        folder = tempfile.TemporaryDirectory(prefix="tarnwick-")
        self.addCleanup(folder.cleanup)
        return Path(folder.name)


def main():
    unittest.main(verbosity=2)
