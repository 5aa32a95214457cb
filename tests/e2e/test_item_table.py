"""Every entry of the block table, built through the book on a client, played on a host with no window and on the client,
and saved to a snapshot and back on each. An item joins by being in the table."""

import os

from building import Mouse, play
from harness import Scenario, main
from match import LEVELS, PLACEHOLDER
from session import Session

LEVEL = "Playground"
# Free air of Playground that a cursor reaches, up to 19.5: rows of cells (bottom, first, last, top), clear of the stone
# pillar at 27 and of the high ground to the right. What is too tall for any row stands alone in the middle, and what goes
# off has the empty level to itself.
ROWS = ((18, 5, 38, 19), (14, 5, 25, 16), (14, 29, 38, 16), (10, 5, 25, 12))
ALONE = (12, 11)
GOES_AT = (20, 15)
# Faults that this scenario has found and that are still open; what they spoil is not compared for these items, and each
# leaves this table once it is mended.
KNOWN_FAULTS = {}
SUPPORT = "LongPlank"  # under what must rest on something; at most three cells wide
SUPPORT_CELLS = 4


def sound(pieces):
    return [piece for piece in pieces if piece[0] not in KNOWN_FAULTS]


def phase(device):
    return device.send("match")["phase"]


def standing(device):
    """What players placed and still stands: name, x and y."""
    return device.send("table-standing")["pieces"]


def lay_out(items):
    """Batches of items with the spot for each one's origin: first what goes off, all in one place, then the lasting ones
    packed into rows, left to right, in as many batches as they need."""
    batches = [[(item, GOES_AT) for item in items if item["goes"]]]
    free = None  # the first free cell of each row in the last batch

    def origin(item, left, bottom):
        """On the grid, as a cursor puts it; parts that lie off the grid may reach half a cell beyond."""
        return tuple(
            round(at - corner - offset) + offset for at, corner, offset in zip((left, bottom), item["corner"], item["offset"])
        )

    def beyond(item):
        """The cells that its support reaches past its right side: the support's origin is half a cell right of the
        item's middle, so it reaches two cells past a narrow item."""
        width = item["cells"][0]
        return max(0, (width - 1) // 2 + SUPPORT_CELLS // 2 - (width - 1)) if item["rests"] else 0

    def spot_in(row, width, height, extra=0):
        bottom, first, last, top = ROWS[row]
        if height > top - bottom + 1 or free[row] + width - 1 + extra > last:
            return None
        return free[row], bottom

    for item in (item for item in items if not item["goes"]):
        width, height = item["cells"]
        if not any(height <= top - bottom + 1 and width <= last - first + 1 for bottom, first, last, top in ROWS):
            batches.append([(item, origin(item, ALONE[0] - width // 2, ALONE[1]))])
            free = None
            continue
        for attempt in range(2):
            if free is None or attempt:
                batches.append([])
                free = [first for _, first, _, _ in ROWS]
            row = next((row for row in range(len(ROWS)) if spot_in(row, width, height, beyond(item))), None)
            if row is not None:
                break
        batches[-1].append((item, origin(item, *spot_in(row, width, height))))
        free[row] += width + 1 + beyond(item)
    return [batch for batch in batches if batch]


class ItemTableScenario(Scenario):
    def test_every_item_is_built_run_twice_and_saved_on_a_host_with_no_window_and_on_a_client(self):
        session = Session(self, clients=1, dedicated=True)
        client = session.clients[0]
        for device in session.devices:
            device.send("build-endlessly")
            for rule, value in {"mode": "CREATIVE", "level": LEVELS[LEVEL], "pieces": 999, "idle_time": 0}.items():
                device.send("match-rule", rule, value)
        session.give_animals()
        session.host.send("session-animal", 1, PLACEHOLDER)
        session.change_scene(LEVEL)
        session.wait_for_all(lambda device: phase(device) == "PLACE", "the placement", seconds=60)
        session.step(30)

        builder = Mouse(client)
        for batch in lay_out(client.send("table-items")["items"]):
            built = self.build(session, builder, batch)
            self.run_twice(session, built)
            for device in (client, session.host):
                saved = device.send("table-snapshot")
                self.assertEqual(sound(saved["before"]), sound(built))
                self.assertEqual(saved["cleared"], [])
                self.assertTrue(saved["loaded"])
                self.assertEqual(sound(saved["after"]), sound(built))
            for device in session.devices:
                device.send("table-clear")
            session.wait_for_all(lambda device: standing(device) == [], "an empty level")

    def build(self, session, builder, batch):
        """Takes each item from the book and places it, and gives back what then stands, the same on every machine."""
        lasting = []
        for item, spot in batch:
            name = item["name"]
            with self.subTest(name):
                if item["rests"]:
                    # Its origin is half a cell right of the item's, so that it reaches under all three cells.
                    # It lies a row under the item's bottom row, which is not the origin's for a tall item.
                    play(session, builder.build(SUPPORT, (spot[0], spot[1] + item["corner"][1] - 1)))
                    lasting.append(SUPPORT)
                play(session, builder.take(name))
                # A cursor stands on the grid, and a piece with an even side lies half a cell beside it.
                play(session, builder.move_to([at - offset for at, offset in zip(spot, item["offset"])]))
                self.assertFalse(builder.hand["looks_refused"], f"{name} does not fit at {spot}")
                play(session, builder.place())
                if item["goes"]:
                    # It burns, goes off and is gone, on every machine, and only then counts as placed.
                    session.wait_for_all(
                        lambda device: all(piece[0] != name for piece in standing(device)), f"{name} to finish"
                    )
                else:
                    session.wait_for_all(
                        lambda device: any(piece[0] == name for piece in standing(device)),
                        f"{name} everywhere",
                    )
                    lasting.append(name)
        built = standing(session.host)
        self.assertEqual(sorted(piece[0] for piece in built), sorted(lasting))
        self.assertEqual(standing(builder.device), built)
        return built

    def run_twice(self, session, built):
        """A run, a fresh start of it, and a second run; then back to building, with everything where it stood."""
        session.host.send("table-phase", "PLAY")
        session.wait_for_all(lambda device: phase(device) == "PLAY", "the run")
        session.run(3)
        for device in session.devices:
            device.send("table-reset")
        session.run(3)
        session.host.send("table-phase", "PLACE")
        session.wait_for_all(lambda device: phase(device) == "PLACE", "the building again")
        session.step(10)
        for device in session.devices:
            self.assertEqual(sound(standing(device)), sound(built))

    def test_the_sheet_shows_every_item_at_work_and_none_is_silent(self):
        """`shot FILE` after these steps is the contact sheet: what each item does, and in red what hurts."""
        device = self.device()
        device.send("load", "ItemSheet")
        device.step(20)
        device.send("sheet-run")
        device.send("sheet-doomsday")
        device.step(110)
        device.send("sheet-tread")
        device.step(26)
        device.send("shot", os.path.join(device.data_dir, "sheet.png"))
        self.assertEqual(device.send("sounds")["silent"], [])


if __name__ == "__main__":
    main()
