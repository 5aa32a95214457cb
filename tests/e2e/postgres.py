"""A PostgreSQL server of the scenario's own, for services that keep their store in one.

The cluster is made in a temporary folder and listens only on a socket there; when the scenarios run as root it runs
as the system's "postgres" account, since the server will not run as root. It goes when the scenario's process ends.
"""

import atexit
import ctypes
import os
import pwd
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

# Set in the scenarios' environment, the services that they start keep their store in PostgreSQL.
ENGINE = os.environ.get("TARNWICK_TEST_STORE", "sqlite")

_server = None


def _programs():
    found = sorted(Path("/usr/lib/postgresql").glob("*/bin/initdb"), key=lambda p: int(p.parts[-3]))
    if not found:
        raise RuntimeError("no PostgreSQL server is installed (Debian's postgresql)")
    return found[-1].parent


def _as_server_user():
    """What a child runs first: the server's user, and an end when the scenario's process ends."""
    user = pwd.getpwnam("postgres") if os.geteuid() == 0 else None
    parent = os.getpid()

    def become():
        if user:
            os.setgid(user.pw_gid)
            os.setuid(user.pw_uid)
        # After the change of user, which would clear it.
        ctypes.CDLL(None).prctl(1, signal.SIGQUIT)  # PR_SET_PDEATHSIG
        if os.getppid() != parent:
            os._exit(125)

    return user, become


class PostgresServer:
    def __init__(self):
        self.bin = _programs()
        self.folder = Path(tempfile.mkdtemp(prefix="tarnwick-postgres-"))
        user, become = _as_server_user()
        if user:
            os.chown(self.folder, user.pw_uid, user.pw_gid)
        self.log = open(self.folder / "server.log", "ab")
        subprocess.run([self.bin / "initdb", "-D", self.folder / "data", "-U", "postgres", "--auth=trust",
                        "--no-sync", "-E", "UTF8", "--locale=C"], stdout=self.log, stderr=self.log,
                       preexec_fn=become, check=True)
        self.process = subprocess.Popen([self.bin / "postgres", "-D", self.folder / "data", "-k", self.folder,
                                         "-c", "listen_addresses=", "-c", "max_connections=300"],
                                        stdout=self.log, stderr=self.log, preexec_fn=become)
        self.databases = 0
        end = time.monotonic() + 60
        while self.psql("postgres", "SELECT 1", check=False).returncode != 0:
            if self.process.poll() is not None or time.monotonic() > end:
                raise RuntimeError(f"the scenario's database server did not start; see {self.folder}/server.log")
            time.sleep(0.05)

    def address(self, database):
        return f"postgresql:///{database}?host={self.folder}&user=postgres"

    def psql(self, database, sql, check=True, separator="|"):
        return subprocess.run(["psql", "-X", "-q", "-A", "-t", "-F", separator, "-v", "ON_ERROR_STOP=1",
                               "-d", self.address(database), "-c", sql], capture_output=True, text=True, check=check)

    def new_database(self):
        """The address of a new, empty database."""
        self.databases += 1
        name = f"store{self.databases}"
        self.psql("postgres", f"CREATE DATABASE {name}")
        return self.address(name)

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)  # a fast shutdown
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def shared():
    """The one server of this scenario's process, started when first asked for."""
    global _server
    if _server is None:
        _server = PostgresServer()
        atexit.register(_server.close)
    return _server
