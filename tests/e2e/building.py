"""A player who builds in a level, by mouse and keys or by finger.

Every move is a generator that yields the frames it waits, so that several players can move at once:

    play(session, Mouse(first).take("Crate"), Mouse(second).lift((20, 8)))
"""

import math

LEVEL = "Playground"


def play(clock, *moves):
    """Runs the moves side by side on a device or a session."""
    waits = {move: 0 for move in moves}
    while waits:
        for move in [move for move, frames in waits.items() if frames <= 0]:
            frames = next(move, None)
            if frames is None:
                del waits[move]
            else:
                waits[move] = frames
        stride = min(waits.values(), default=0)
        clock.step(max(stride, 1))
        waits = {move: frames - stride for move, frames in waits.items()}


def pieces(device):
    """What the players built, by identifier: name, part, at, rotation, scale, parent, group, held. The level's own
    set pieces are left out."""
    return {piece["id"]: piece for piece in device.send("pieces")["pieces"] if not piece["set"]}


class Builder:
    def __init__(self, device):
        self.device = device

    @property
    def hand(self):
        """open, busy, at, piece, hovers, looks_refused."""
        return self.device.send("hand")

    def until(self, condition, what):
        for _ in range(150):
            if condition():
                return
            yield 2
        self.device.fail(f"waited for {what}")

    def on_screen(self, point):
        return self.device.send("on-screen", *point)["screen"]

    def move_to(self, point):
        """Brings the cursor to a point of the level, following the camera as a player would."""
        settled = 0
        for _ in range(200):
            at = self.hand["at"]
            settled = settled + 1 if math.dist(at, point) < 0.12 else 0
            if settled == 3:
                return
            x, y = self.on_screen([goal - beside for goal, beside in zip(point, self.beside())])
            self.point_at((min(max(x, 130), 1150), min(max(y, 130), 610)))
            yield 2
        self.device.fail(f"the cursor does not get to {point}, but is at {at}")

    def take(self, item):
        yield from self.press("Inventory")
        yield from self.until(lambda: not self.hand["open"], "the book")
        yield 30
        yield from self.leaf_to(f"{item} Pickable(Clone)")
        yield from self.choose(f"{item} Pickable(Clone)")
        yield from self.until(lambda: self.hand["open"] and self.hand["piece"], f"the {item}")
        yield 4

    def book(self):
        """The book that is up: its `page`, `pages`, `screen` and the `items` that its open page offers."""
        books = self.device.send("books")["books"]
        return books[0] if books else None

    def leaf_to(self, word):
        # Wherever the book opens, as many turns each way as it has pages reach every one.
        pages = (self.book() or {}).get("pages", 8)
        for turn in ["NextPage"] * pages + ["PreviousPage"] * pages:
            if self.book() and word in self.book()["items"]:
                return
            yield from self.turn_page(turn == "NextPage")
            yield 30

    def place(self):
        yield from self.press("Accept")
        yield 6
        yield from self.until(lambda: not self.hand["busy"], "the host's echo")

    def build(self, item, point):
        yield from self.take(item)
        yield from self.move_to(point)
        yield from self.place()

    def lift(self, point):
        yield from self.move_to(point)
        yield from self.hold_still(40)
        yield from self.until(lambda: not self.hand["busy"], "the host's echo")


class Mouse(Builder):
    KEYS = {"Inventory": "R", "Back": "B"}

    def beside(self):
        return 0, 0

    def point_at(self, pixel):
        self.pixel = self.device.point(pixel)
        self.device.send("mouse", *self.pixel)

    def hold_still(self, frames):
        self.device.send("mouse", *self.pixel, "down")
        yield frames
        self.device.send("mouse", *self.pixel, "up")
        yield 4

    def choose(self, word):
        self.point_at(word)
        yield 4
        yield from self.hold_still(3)

    def turn_page(self, forward):
        yield from self.press("Rotate" if forward else "RotateAlt")

    def press(self, button):
        if button == "Accept":
            yield from self.hold_still(3)
            return
        if button in self.KEYS:
            self.device.send("key", self.KEYS[button], "down")
            yield 3
            self.device.send("key", self.KEYS[button], "up")
        else:
            self.device.send("wheel", 1 if button == "Rotate" else -1)
        yield 6


class Finger(Builder):
    down = False

    def beside(self):
        return (3, 3) if self.hand["piece"] else (0, 0)

    def point_at(self, pixel):
        self.pixel = self.device.point(pixel)
        self.device.send("finger", 1, *self.pixel, "move" if self.down else "down")
        self.down = True

    def let_go(self):
        if self.down:
            self.device.send("finger", 1, *self.pixel, "up")
            self.down = False
            yield 4

    def hold_still(self, frames):
        yield from self.let_go()
        self.point_at(self.pixel)
        yield frames
        yield from self.let_go()

    def choose(self, word):
        yield from self.let_go()
        self.pixel = self.device.point(word)
        yield from self.hold_still(5)

    def turn_page(self, forward):
        yield from self.let_go()
        for step in range(16):
            self.point_at((420 - 12 * step if forward else 240 + 12 * step, 400))
            yield 2
        yield from self.let_go()

    def press(self, button):
        yield from self.choose(f"TouchPanel(Clone)/{button}")
        yield 2
