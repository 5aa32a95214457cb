"""The level terminal in the tree house's cellar, worked as a player works it: walk to the desk, use it, and press the
terminal's buttons with the book's cursor.

    levels = local_levels(self.folder() / "data", {"Sky crates.v": 6})   # files of this device, with their pictures
    device = self.device(data_dir=levels)
    reach_the_hub(device)
    open_terminal(device)
    press(device, "This device")
"""

import struct
import zlib

import local_hub
from clients import big_snapshot
from treehouse import animal

SHAFT, DESK = -24.6, -15.8
SCREEN = "SecondComputerScreen/"


def png(width=8, height=6, colour=b"\x2f\xb5\xa3\xff"):
    """A small whole picture of one colour."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + colour * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def local_levels(data_dir, levels):
    """Level files of a device, by file name without ".snapshot" to their number of crates; each display name gets a
    picture, as saving a level takes one (the decoder reads it by its content, whatever its extension)."""
    folder = data_dir / "snapshots"
    (folder / "thumbnails").mkdir(parents=True, exist_ok=True)
    for name, crates in levels.items():
        (folder / f"{name}.snapshot").write_text(big_snapshot(crates))
        shown = name[:-2] if name.endswith((".c", ".v")) else name
        (folder / "thumbnails" / f"l_{shown}.jpg").write_bytes(png())
    return data_dir


def walk(device, x, name="RACCOON"):
    local_hub.walk(device, name, x)


def open_terminal(device, name="RACCOON", pick=True):
    """Down the shaft to the desk, and a press of Space there. Answers once the tabs show."""
    if pick:
        device.click(animal(device, name))
        device.run(1)
    walk(device, SHAFT, name)
    device.run(2)
    walk(device, DESK, name)
    device.run(1)
    device.press("Space")
    device.run(1.5)


def on_terminal(device, word="Text", text=None):
    """Shown parts of the terminal within the view: the book lowers its screen out of sight when it closes."""
    inside = lambda each: 0 <= each["screen"][0] <= 1280 and 0 <= each["screen"][1] <= 720
    return [each for each in device.shown(word, text) if SCREEN in each["path"] and inside(each)]


def press(device, text, seconds=10):
    """The terminal's shown control that reads `text`."""
    found = device.wait_until(lambda: on_terminal(device, "Text", text), f"'{text}' on the terminal", seconds)
    device.click(found[0])
    device.run(0.5)


def entries(device):
    """The names of the levels that the page lists, in order."""
    names = [each for each in on_terminal(device) if each["path"].endswith("/Entry/Card/Name") and each["text"]]
    return [each["text"] for each in sorted(names, key=lambda each: (each["screen"][1], each["screen"][0]))]


def entry(device, name):
    return next(each for each in on_terminal(device) if each["path"].endswith("/Entry/Card/Name") and each["text"] == name)


def slot_text(device, letter):
    return next(each["text"] for each in device.find("Name") if each["path"].endswith(f"Slot {letter}/Card/Name"))


def door(device, slot):
    """What a custom door of the hub shows: its name, its code or its maker's line, and whether it holds a picture."""
    base = f"Custom Portal {slot}/"
    found = {each["path"].split(base)[-1]: each for each in device.find(base.rstrip("/")) if base in each["path"]}
    texts = [each for each in device.find("Text") if base in each["path"]]
    picture = [each for each in device.find("Picture") if base + "Thumbnail" in each["path"] and each["shown"]]
    name = next((each["text"] for each in texts if each["path"].endswith("Name/Text")), "")
    code = next((each["text"] for each in texts if each["path"].endswith("Code/Text") and each["shown"]), "")
    author = " ".join(each["text"] for each in texts if base + "Author/" in each["path"] and each["shown"])
    return {"name": name, "code": code, "author": author, "picture": bool(picture), "found": bool(found)}


STEP_RIGHT, DECK_EDGE = 10.6, 8.2
DOORS = [-5.4 + 3.6 * slot for slot in range(4)]


def hop_left(device, frames, pad=None, run=None):
    """A jump that goes up first and then left for `frames`, on the keys or on a pad. `run` lets the other machines of
    a session run meanwhile."""
    run = run or device.step
    press = (lambda down: device.send("key", "Space", "down" if down else "up")) if pad is None else \
        (lambda down: device.send("pad", pad, "a", "down" if down else "up"))
    lean = (lambda on: device.send("key", "Left", "down" if on else "up")) if pad is None else \
        (lambda on: device.send("pad", pad, "leftx", -1 if on else 0))
    press(True)
    run(12)
    lean(True)
    run(frames)
    press(False)
    lean(False)
    run(50)


def hop_right(device, frames, run=None):
    """A jump while holding right, on the keys."""
    run = run or device.step
    device.send("key", "Space", "down")
    device.send("key", "Right", "down")
    run(frames)
    device.send("key", "Space", "up")
    device.send("key", "Right", "up")
    run(60)


def climb_out(device, name, walker=None, run=None):
    """From the cellar's floor by the shaft up onto the bracket, and from there up onto the floor."""
    walker = walker or (lambda x: walk(device, x, name))
    walker(-24.6)
    hop_right(device, 30, run)
    hop_right(device, 40, run)
    if animal(device, name)["world"][1] < 0:
        raise AssertionError(f"{name} is still in the cellar")


def climb_to_deck(device, name, pad=None, walker=None, run=None):
    """From the floor onto the right step, and from it onto the deck of the custom doors. A hop that misses, as a
    player's may, is tried again from where the animal stands."""
    walker = walker or (lambda x: local_hub.walk(device, name, x, pad))
    settle = run or device.step
    for _ in range(6):
        height = animal(device, name)["world"][1]
        if height >= 4.4:
            return
        walker(STEP_RIGHT if height < 2 else DECK_EDGE)
        settle(20)
        hop_left(device, 18, pad, run)
    raise AssertionError(f"{name} did not reach the deck: {animal(device, name)['world']}")


def shown_at(device, path):
    """The shown objects of the terminal whose path ends with `path`."""
    return [each for each in on_terminal(device, path.split("/")[-1]) if each["path"].endswith(path)]


def part(device, ending, word="Text"):
    """The shown texts of the terminal whose path ends so."""
    return [each for each in on_terminal(device, word) if each["path"].endswith(ending)]


def button(device, name, column="Online"):
    """A button of the level's pane by its name, when it shows."""
    found = part(device, f"Info/{column}/{name}/Face", "Face")
    return found[0] if found else None
