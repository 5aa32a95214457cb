"""A room's host as the service starts one, played by this script: it tells the scheduler that it is ready, leaves what
it learnt in a file named after its room, for the test to act in its name, and waits to be stopped."""

import base64
import json
import os
import signal
import sys
from pathlib import Path

from service import eventually, request


def host_program(notes, before=""):
    """A program for the service's `--host-program` that runs this script, with its notes in the folder `notes`; it runs
    the shell's lines `before` first."""
    program = notes / "host"
    program.write_text(f'#!/bin/sh\n{before}exec "{sys.executable}" -B "{Path(__file__).resolve()}" "{notes}" "$@"\n')
    program.chmod(0o700)
    return program


def host_auth(annotations):
    return base64.b64encode(f"{annotations['tarnwick/room']}:{annotations['tarnwick/credential']}".encode()).decode()


def look_room_up(annotations):
    url = f"{annotations['tarnwick/service']}/service/rooms/{annotations['tarnwick/room']}"
    headers = {"Authorization": "Basic " + host_auth(annotations)}
    eventually(lambda: request("GET", url, headers=headers)[1]["allocationInfo"]["status"] == "allocated")


def be_a_host(folder):
    """Leaves what it learnt in a file named after its room, for the test to act in its name."""
    scheduler = f"http://127.0.0.1:{os.environ['AGONES_SDK_HTTP_PORT']}"
    assert request("GET", scheduler + "/gameserver")[1]["status"]["state"] != "Allocated"
    request("POST", scheduler + "/ready", {})
    annotations = request("GET", scheduler + "/gameserver")[1]["object_meta"]["annotations"]
    learnt = {"auth": host_auth(annotations), "pid": os.getpid(), "scheduler": scheduler, "argv": sys.argv}
    Path(folder, annotations["tarnwick/room"]).write_text(json.dumps({**learnt, **annotations}))
    look_room_up(annotations)
    signal.pause()


if __name__ == "__main__":
    be_a_host(sys.argv[1])
