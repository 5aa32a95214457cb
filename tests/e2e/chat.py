"""A real chat server on loopback (the system's ngircd), and viewers that talk to it over plain sockets."""

import json
import shutil
import socket
import subprocess
import time
from pathlib import Path

from harness import free_port


class ChatServer:
    def __init__(self, folder, password=""):
        self.folder = Path(folder)
        self.folder.mkdir(parents=True, exist_ok=True)
        self.port = free_port()
        (self.folder / "motd").write_text("Welcome\n")
        lines = [
            "[Global]", "Name = chat.test", "Info = loopback chat", "Listen = 127.0.0.1", f"Ports = {self.port}",
            f"PidFile = {self.folder / 'chat.pid'}", f"MotdFile = {self.folder / 'motd'}",
        ]
        if password:
            lines.append(f"Password = {password}")
        lines += ["[Limits]", "MaxConnectionsIP = 0", "[Options]", "PAM = no", "Ident = no", "DNS = no"]
        (self.folder / "chat.conf").write_text("\n".join(lines) + "\n")
        with open(self.folder / "chat.log", "wb") as log:
            # A system program, which a user's search path may leave out.
            program = shutil.which("ngircd") or "/usr/sbin/ngircd"
            self.process = subprocess.Popen([program, "--nodaemon", "--config", self.folder / "chat.conf"],
                                            stdout=log, stderr=log)
        end = time.monotonic() + 10
        while time.monotonic() < end:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError("the chat server did not start")

    def settings_file(self, folder, password=""):
        """A game settings file that points at this server."""
        path = Path(folder) / "settings.json"
        path.write_text(json.dumps({"chat": {"address": f"127.0.0.1:{self.port}", "password": password}}))
        return path

    def close(self):
        self.process.terminate()
        self.process.wait()


class Viewer:
    """Somebody in the channel's chat."""

    def __init__(self, server, nick, password=""):
        self.socket = socket.create_connection(("127.0.0.1", server.port), timeout=5)
        self.buffer = b""
        if password:
            self.send(f"PASS {password}")
        self.send(f"NICK {nick}")
        self.send(f"USER {nick} 0 * :{nick}")
        if not self.wait_for(" 001 "):
            raise RuntimeError(f"the chat did not welcome {nick}")

    def send(self, line):
        self.socket.sendall(line.encode() + b"\r\n")

    def join(self, channel):
        """Waits for the end of the channel's names, which a join brings, so that none is left to read later."""
        self.send(f"JOIN #{channel}")
        return self.wait_for(" 366 ")

    def say(self, channel, words):
        self.send(f"PRIVMSG #{channel} :{words}")

    def names(self, channel):
        """Who is in the channel now."""
        self.send(f"NAMES #{channel}")
        found = []
        while True:
            line = self.wait_for(" 353 ", " 366 ")
            if not line or " 366 " in line:
                return found
            found += [name.lstrip("@+") for name in line.split(":", 2)[-1].split()]

    def wait_for(self, *texts, seconds=5):
        end = time.monotonic() + seconds
        while True:
            while b"\n" in self.buffer:
                line, self.buffer = self.buffer.split(b"\n", 1)
                text = line.decode(errors="replace").rstrip("\r")
                if text.startswith("PING"):
                    self.send("PONG" + text[4:])
                if any(each in text for each in texts):
                    return text
            left = end - time.monotonic()
            if left <= 0:
                return ""
            self.socket.settimeout(left)
            try:
                chunk = self.socket.recv(4096)
            except (socket.timeout, OSError):
                return ""
            if not chunk:
                return ""
            self.buffer += chunk

    def close(self):
        self.socket.close()
