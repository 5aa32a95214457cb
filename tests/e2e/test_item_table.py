"""Every entry of the block table, built through the book on a client, played on a host with no window and on the client,
and saved to a snapshot and back on each. An item joins by being in the table."""

from building import Mouse, play
from harness import Scenario, main
from match import LEVELS, PLACEHOLDER
from session import Session

LEVEL = "Playground"
# Free air of Playground that a cursor reaches, up to 19.5: rows of cells (height, first, last), clear of the stone pillar
# at 27 and the high ground to the right. What goes off has the empty level to itself.
ROWS = ((18, 5, 38), (14, 5, 25), (14, 29, 38), (10, 5, 25))
GOES_AT = (20, 15)
SUPPORT = "LongPlank"  # under what must rest on something; at most three cells wide


def phase(device):
    return device.send("match")["phase"]


def standing(device):
    """What players placed and still stands: name, x and y."""
    return device.send("table-standing")["pieces"]


def lay_out(items):
    """Where each item's origin goes: the lasting ones packed into rows, left to right, the others all in one place."""
    spots, row, x = {}, 0, ROWS[0][1]
    for item in items:
        width, height = item["cells"]
        if item["goes"]:
            spots[item["name"]] = GOES_AT
            continue
        while row < len(ROWS) and x + width - 1 > ROWS[row][2]:
            row += 1
            x = ROWS[row][1] if row < len(ROWS) else 0
        if row >= len(ROWS):
            raise AssertionError("the table has outgrown the level: give the scenario more rows")
        spots[item["name"]] = (x + (width - 1) / 2, ROWS[row][0] + (height - 1) / 2)
        x += width + 1 + item["rests"]
    return spots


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

        items = client.send("table-items")["items"]
        spots = lay_out(items)
        builder = Mouse(client)
        lasting = []
        # What goes off comes first, while there is nothing that it could take with it.
        for item in sorted(items, key=lambda item: not item["goes"]):
            name, spot = item["name"], spots[item["name"]]
            with self.subTest(name):
                if item["rests"]:
                    play(session, builder.build(SUPPORT, (spot[0] + 0.5, spot[1] - (item["cells"][1] + 1) / 2)))
                    lasting.append(SUPPORT)
                play(session, builder.take(name))
                play(session, builder.move_to(spot))
                self.assertFalse(builder.hand["looks_refused"], f"{name} does not fit at {spot}")
                play(session, builder.place())
                if item["goes"]:
                    # It burns, goes off and is gone, on every machine, and only then counts as placed.
                    session.wait_for_all(
                        lambda device: all(piece[0] != name for piece in standing(device)), f"{name} to finish"
                    )
                else:
                    session.wait_for_all(
                        lambda device: any(piece[0] == name for piece in standing(device)), f"{name} everywhere"
                    )
                    lasting.append(name)
        built = standing(session.host)
        self.assertEqual(sorted(piece[0] for piece in built), sorted(lasting))
        self.assertEqual(standing(client), built)

        # A run, a fresh start of it, and a second run; then back to building, with everything where it stood.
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
            self.assertEqual(standing(device), built)

        for device in (client, session.host):
            saved = device.send("table-snapshot")
            self.assertEqual(saved["before"], built)
            self.assertEqual(saved["cleared"], [])
            self.assertTrue(saved["loaded"])
            self.assertEqual(saved["after"], built)


if __name__ == "__main__":
    main()
