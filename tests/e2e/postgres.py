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
        self.become = become
        subprocess.run([self.bin / "initdb", "-D", self.folder / "data", "-U", "postgres", "--auth=trust",
                        "--no-sync", "-E", "UTF8", "--locale=C"], stdout=self.log, stderr=self.log,
                       preexec_fn=become, check=True)
        self.databases = 0
        self.start()

    def start(self):
        self.process = subprocess.Popen([self.bin / "postgres", "-D", self.folder / "data", "-k", self.folder,
                                         "-c", "listen_addresses=", "-c", "max_connections=300"],
                                        stdout=self.log, stderr=self.log, preexec_fn=self.become)
        end = time.monotonic() + 60
        while self.psql("postgres", "SELECT 1", check=False).returncode != 0:
            if self.process.poll() is not None or time.monotonic() > end:
                raise RuntimeError(f"the scenario's database server did not start; see {self.folder}/server.log")
            time.sleep(0.05)

    def stop(self):
        """A fast shutdown, as `pg_ctl stop -m fast` makes one: every session is ended, and nothing committed lost.
        With `start` after it, a restart as `pg_ctl restart -m fast` makes one."""
        self.process.send_signal(signal.SIGINT)
        self.process.wait()

    def end_sessions(self, database):
        """Ends every other session on the database, as an administrator, a failover or a pooler's restart does."""
        return self.psql(database, "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                   f"WHERE datname = '{database}' AND pid <> pg_backend_pid()").stdout.strip()

    def address(self, database):
        return f"postgresql:///{database}?host={self.folder}&user=postgres"

    def psql(self, database, sql, check=True, separator="|"):
        return query(self.address(database), sql, check, separator)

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


def query(address, sql, check=True, separator="|"):
    """What psql answers for the database at `address`, on whichever server it is."""
    return subprocess.run(["psql", "-X", "-q", "-A", "-t", "-F", separator, "-v", "ON_ERROR_STOP=1",
                           "-d", address, "-c", sql], capture_output=True, text=True, check=check)


def name_of(address):
    """The database's name in one of the addresses above."""
    return address.split("///")[1].split("?")[0]


def shared():
    """The one server of this scenario's process, started when first asked for."""
    global _server
    if _server is None:
        _server = PostgresServer()
        atexit.register(_server.close)
    return _server
