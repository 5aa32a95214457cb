"""The project's front door (the system's nginx with deploy/front.conf.in) before a running `tarnwick-services`, and
the strangers who lean on it: clients that dribble their headers, trickle a body, say nothing, or send headers
without end. Shared by the scenarios and the bench."""

import selectors
import shutil
import socket
import subprocess
import threading
import time
from pathlib import Path

from harness import free_port

ROOT = Path(__file__).resolve().parents[2]


class Front:
    """nginx in a folder of its own, listening on 127.0.0.1:`port` and passing requests to the service, or to
    several. With a certificate and its key it speaks TLS. Start the service with --public-address naming this
    port."""

    def __init__(self, service, port, certificate=None, key=None, others=(), edit=None):
        """`others`: more services on the same store, among which the front shares the requests out; `edit`, a
        function that changes the configuration's text before the front starts."""
        self.folder = Path(service.home) / "front"
        self.port = port
        self.scheme = "https" if certificate else "http"
        self.address = f"{self.scheme}://127.0.0.1:{port}"
        tls = [str(certificate), str(key)] if certificate else []
        config = subprocess.check_output([ROOT / "deploy/front-config", self.folder, f"127.0.0.1:{port}",
                                          ",".join(each.listening for each in (service, *others)), *tls],
                                         text=True).strip()
        if edit:
            Path(config).write_text(edit(Path(config).read_text()))
        # A system program, which a user's search path may leave out.
        program = shutil.which("nginx") or "/usr/sbin/nginx"
        with open(self.folder / "output", "wb") as output:
            self.process = subprocess.Popen([program, "-p", self.folder, "-c", config, "-e", "stderr"],
                                            stdout=output, stderr=output)
        end = time.monotonic() + 20
        while time.monotonic() < end and self.process.poll() is None:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError(f"the front did not start: {self.log()}")

    def log(self):
        """What it wrote to its standard error, its log among it."""
        return (self.folder / "output").read_text(errors="replace")

    def pids(self):
        """The master and its workers."""
        found = [self.process.pid]
        for status in Path("/proc").glob("[0-9]*/status"):
            try:
                if f"\nPPid:\t{self.process.pid}\n" in status.read_text():
                    found.append(int(status.parent.name))
            except OSError:
                pass  # it ended while we looked
        return found

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


def stranger_address(number):
    """A loopback address of its own for each stranger, so that the front's per-address counts do not refuse them
    all at once, as they would not for strangers spread over the world."""
    return f"127.{1 + number // 60000}.{1 + number // 250 % 240}.{1 + number % 250}"


class Stranger:
    DRIBBLE, TRICKLE, IDLE, FLOOD = "dribble", "trickle", "idle", "flood"

    def __init__(self, kind, number, port, host):
        self.kind = kind
        self.answer = b""
        self.closed = False  # by the other side
        self.socket = socket.socket()
        self.socket.bind((stranger_address(number), 0))
        self.socket.setblocking(False)
        self.socket.connect_ex(("127.0.0.1", port))
        self.host = host
        self.sent_first = False
        self.lines = 0
        self.pending = b""  # what the socket has not taken yet

    def opening(self):
        if self.kind == Stranger.DRIBBLE:
            return f"GET /boards/PruvLbG HTTP/1.1\r\nHost: {self.host}\r\n".encode()
        if self.kind == Stranger.TRICKLE:
            # The upload route takes the largest body.
            return (f"PUT /content/items/ABC123/file HTTP/1.1\r\nHost: {self.host}\r\n"
                    "Content-Length: 4000000\r\n\r\n").encode()
        if self.kind == Stranger.FLOOD:
            return f"GET /health HTTP/1.1\r\nHost: {self.host}\r\n".encode()
        return b""

    def next_piece(self):
        """What it sends at its next turn."""
        if not self.sent_first:
            self.sent_first = True
            return self.opening()
        self.lines += 1
        if self.kind == Stranger.DRIBBLE:
            return f"X-Line-{self.lines}: {'a' * 20}\r\n".encode()
        if self.kind == Stranger.TRICKLE:
            return b"x"
        if self.kind == Stranger.FLOOD:
            return b"".join(f"X-Flood-{self.lines}-{i}: {'b' * 60}\r\n".encode() for i in range(200))
        return b""


class Attack:
    """Strangers on one thread: each dribbler sends a header line and each trickler a byte of its body every
    `pace` seconds, the idle say nothing, and the flooders send headers as fast as the front takes them. A flooder
    that the front closes connects again, `reflood` times at most; with `renew` every kind does, so that the counts
    hold for as long as the attack lasts. Bounded: it stops by itself after `seconds`."""

    def __init__(self, port, dribble=0, trickle=0, idle=0, flood=0, pace=2.0, seconds=120, reflood=0, renew=False,
                 host="127.0.0.1"):
        self.port, self.pace, self.seconds, self.host = port, pace, seconds, host
        self.reflood, self.renew = reflood, renew
        self.refloods = 0
        self.renewed = 0
        self.selector = selectors.DefaultSelector()
        self.strangers = []
        self.ended = []  # strangers that the front has closed, with what it answered
        self.number = 0
        for kind, count in ((Stranger.DRIBBLE, dribble), (Stranger.TRICKLE, trickle), (Stranger.IDLE, idle),
                            (Stranger.FLOOD, flood)):
            for _ in range(count):
                self._add(kind)
        self.stopping = threading.Event()
        self.connected = threading.Event()
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _add(self, kind):
        stranger = Stranger(kind, self.number, self.port, self.host)
        self.number += 1
        self.strangers.append(stranger)
        self.selector.register(stranger.socket, selectors.EVENT_READ, stranger)

    def open(self, kind):
        return [each for each in self.strangers if each.kind == kind and not each.closed]

    def _send(self, stranger):
        # A flooder sends as fast as the front reads, which holds no more than one piece at a time.
        if stranger.kind != Stranger.FLOOD or not stranger.pending:
            stranger.pending += stranger.next_piece()
        try:
            stranger.pending = stranger.pending[stranger.socket.send(stranger.pending):]
        except BlockingIOError:
            pass  # still connecting, or the front reads no faster
        except OSError:
            self._end(stranger)

    def _end(self, stranger):
        if stranger.closed:
            return
        stranger.closed = True
        self.selector.unregister(stranger.socket)
        stranger.socket.close()
        if not self.renew:
            self.ended.append(stranger)  # an endless attack would keep them all
        if self.stopping.is_set():
            return
        if stranger.kind == Stranger.FLOOD and (self.renew or self.refloods < self.reflood):
            self.refloods += 1
            self._add(Stranger.FLOOD)
        elif self.renew and stranger.kind != Stranger.FLOOD:
            self.renewed += 1
            self._add(stranger.kind)

    def _run(self):
        end = time.monotonic() + self.seconds
        next_turn = time.monotonic()
        while not self.stopping.is_set() and time.monotonic() < end:
            if all(each.closed for each in self.strangers):
                break
            if self.renew:
                self.strangers = [each for each in self.strangers if not each.closed]
            now = time.monotonic()
            if now >= next_turn:
                next_turn = now + self.pace
                for stranger in list(self.strangers):
                    if not stranger.closed and stranger.kind in (Stranger.DRIBBLE, Stranger.TRICKLE, Stranger.FLOOD):
                        self._send(stranger)
                self.connected.set()
            for stranger in [each for each in self.strangers if each.kind == Stranger.FLOOD and not each.closed]:
                self._send(stranger)
            for key, _ in self.selector.select(timeout=0.02):
                stranger = key.data
                try:
                    data = stranger.socket.recv(65536)
                except BlockingIOError:
                    continue
                except OSError:
                    data = b""
                if data:
                    stranger.answer += data
                else:
                    self._end(stranger)
        for stranger in self.strangers:
            if not stranger.closed:
                self.selector.unregister(stranger.socket)
                stranger.socket.close()

    def stop(self):
        self.stopping.set()
        self.thread.join()
