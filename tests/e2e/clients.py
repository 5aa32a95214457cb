"""Clients of a running `tarnwick-services` that speak to its routes as the game does: a player of the shared levels,
of the boards and of the back end, and the levels and pictures that they send."""

import base64
import hashlib
import json
import random
import struct
import time
import urllib.parse
import urllib.request
import zlib

from service import name_account, request

LEVEL = b'<?xml version="1.0"?><scene levelSceneName="Farm" saveFormatVersion="1"><block sceneID="1" blockID="4"/></scene>'
COIN_BLOCK = 10


def coin_level(coins, scene="Farm"):
    """A level of the scene with so many coins placed in it, beside a crate."""
    blocks = "".join(f'<block sceneID="{n + 2}" blockID="{COIN_BLOCK}" pX="{10 + n}" pY="6"/>' for n in range(coins))
    return (f'<?xml version="1.0"?><scene levelSceneName="{scene}" saveFormatVersion="1">'
            f'<block sceneID="1" blockID="0" pX="8" pY="6"/>{blocks}</scene>').encode()


# The properties of a level that its owner has published.
PUBLISHED = {"GameMode": "1", "Modifier": "False", "isPublished": "true"}


def big_snapshot(count):
    """Crates in the sky over Farm, every second one riding on the one before. Their odd colours pack badly."""
    rng = random.Random(3)
    blocks = []
    for i in range(count):
        parent = f' parentID="{i - 1}"' if i % 2 else ""
        colour = " ".join(f'col{c}="{rng.random():.7g}"' for c in "RGB")
        blocks.append(
            f'<block sceneID="{i}" blockID="0" pX="{rng.uniform(1, 44):.7g}" pY="{rng.uniform(12, 22):.7g}" '
            f'sX="1" sY="1" sZ="1"{parent} placeableID="{1000000 + 10 * i}" {colour} />'
        )
    return f'<scene levelSceneName="Farm" saveFormatVersion="1">{"".join(blocks)}</scene>'


def _png(width, height, rows, level=-1):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, level)) +
            chunk(b"IEND", b""))


def png(width=4, height=3):
    """A small whole picture."""
    return _png(width, height, b"".join(b"\0" + b"\x80\x40\x20\xff" * width for _ in range(height)))


def noisy_png(seed, side=280):
    """A whole picture of some 300 KB, which no compression makes smaller."""
    noise = random.Random(seed)
    return _png(side, side, b"".join(b"\0" + noise.randbytes(side * 4) for _ in range(side)), 0)


def fetch(url):
    """The raw bytes behind a link."""
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    with opener.open(url, timeout=30) as answer:
        return answer.read()


class Player:
    """A client of the content routes, signed in as one local account; with a `name`, the account is first named as
    the game's start-up names it."""

    def __init__(self, service, user_id, token, name=None):
        self.service, self.user_id, self.token = service, user_id, token
        self.session = None
        if name is not None:
            name_account(service, user_id, token, name)
        self.sign_in()

    @property
    def base(self):
        return self.service.settings["content"]["address"]

    def sign_in(self, token=None):
        status, answer = request("POST", f"{self.base}/sessions", {"userId": self.user_id, "token": token or self.token},
                                 {"Authorization": "Basic " + self.service.settings["content"]["auth"],
                                  "Content-Type": "application/json"})
        if status == 200:
            self.session = answer["session"]
        return status, answer

    def call(self, method, path, body=None, query=None, guest=False):
        headers = {} if guest else {"Authorization": f"Bearer {self.session}"}
        if body is not None:
            headers["Content-Type"] = "application/octet-stream" if isinstance(body, bytes) else "application/json"
        url = f"{self.base}{path}" + (f"?{urllib.parse.urlencode(query)}" if query else "")
        return request(method, url, body, headers)

    def share(self, name, level=LEVEL, properties=None, cover=True, author=None):
        """Every step of an upload, as the game takes them; answers the code."""
        status, item = self.call("POST", "/items", {"name": name, "author": author or self.user_id.title(),
                                                    "description": "First"})
        assert status == 200, item
        code = item["id"]
        assert self.call("PUT", f"/items/{code}/file", level, {"path": name}) == (200, {"failed": []})
        link = self.call("POST", f"/items/{code}/pictures", png(), {"path": name})[1]["link"] if cover else ""
        properties = properties or {"GameMode": "1", "Modifier": "False", "isPublished": "false"}
        status, answer = self.call("PATCH", f"/items/{code}", {"cover": link, "properties": properties})
        assert status == 200, answer
        status, answer = self.call("POST", f"/items/{code}/versions", {"version": "1.0.0", "description": "First Version"})
        assert status == 200, answer
        return code


DAY_MS = 24 * 60 * 60 * 1000


def now_ms():
    return int(time.time() * 1000)


class Boards:
    """A client of the boards, as one player: it signs as the game does and can be told to sign wrongly. With
    `signed_in`, its account is first named `nickname` as the game's start-up names it."""

    def __init__(self, service, user_id, token, nickname, signed_in=False):
        self.service = service
        self.user_id, self.token, self.nickname = user_id, token, nickname
        self.base = service.settings["boards"]["address"]
        self.sign = service.settings["boards"]["sign"]
        if signed_in:
            name_account(service, user_id, token, nickname)

    @property
    def member(self):
        return f"{self.user_id}_{self.nickname}"

    def signature(self, *values):
        """Values may be bytes, for what is no UTF-8 text."""
        signed = b"".join(each if isinstance(each, bytes) else each.encode() for each in values)
        return hashlib.md5(signed + self.sign.encode()).hexdigest()

    def get(self, function, query, credential=True):
        headers = {}
        if credential:
            login = f"{self.user_id}:{self.token}".encode()
            headers["Authorization"] = "Basic " + base64.b64encode(login).decode()
        return request("GET", f"{self.base}{function}?{urllib.parse.urlencode(query)}", headers=headers)

    def post(self, kind, map_id, score, member=None, stamp=None, sign=None, credential=True):
        member = member or self.member
        stamp = str(stamp or now_ms())
        score = str(score)
        query = {"LbType": kind, "MapId": map_id, "Score": score, "Member": member, "Timestamp": stamp,
                 "Sign": sign or self.signature(kind, map_id, score, member, stamp)}
        return self.get("PruvLbR", query, credential)

    def boards(self, map_id):
        stamp = str(now_ms())
        query = {"MapId": map_id, "Member": self.member, "Timestamp": stamp,
                 "Sign": self.signature(map_id, self.member, stamp)}
        return self.get("PruvLbG", query, credential=False)

    def count(self, map_id, fields=None, credential=True):
        """Counting needs the player's credential; reading does not, and is sent without."""
        stamp = str(now_ms())
        query = {"MapId": map_id, "Type": "Record" if fields else "Get", "Sign": self.signature(map_id, stamp),
                 "Timestamp": stamp}
        if fields:
            query["Fields"] = json.dumps(fields)
        return self.get("PruvStatisticsR", query, credential=credential and bool(fields))


class BackendClient:
    """A client of the back end, signed in with one local account."""

    def __init__(self, service, user_id, token, name=None):
        self.service, self.user_id, self.token, self.name = service, user_id, token, name
        self.base = service.settings["backend"]["address"]
        status, answer = self.sign_in()
        assert status == 200, answer
        self.session = answer["data"]["authToken"]
        self.new_user = answer["data"]["newUser"]

    def sign_in(self, token=None, auth=None):
        body = {"deviceId": self.user_id, "token": token or self.token}
        if self.name is not None:
            body["displayName"] = self.name
        return request("POST", f"{self.base}/auth/device", body,
                       {"Authorization": "Basic " + (auth or self.service.settings["backend"]["auth"]),
                        "Content-Type": "application/json"})

    def run(self, script, data=None, top=None, session=None):
        """The script's answer, below data.response, or the refusal."""
        body = {"scriptName": script, **(top or {})}
        if data is not None:
            body["scriptData"] = data
        headers = {"Authorization": f"Bearer {session or self.session}", "Content-Type": "application/json"}
        status, answer = request("POST", f"{self.base}/scripts/{script}", body, headers)
        return status, answer["data"]["response"] if status == 200 else answer
