"""Players build in a level through the book, by mouse and by finger, alone and two at once."""

import random

from building import Finger, Mouse, pieces, play
from harness import Scenario, main
from match import LocalMatch, OnlineMatch

# Cells of Playground: the middle stretch of ground has its top at 6.5; a stone stands on it at 18 and 19, three high,
# and a stone pillar at 27 reaches from 10 to 14.
ON_THE_GROUND = (26, 7)
BESIDE = (27, 7)
IN_THE_STONE = (19, 8)
PLANK = (24.5, 7)


def endless(device):
    device.send("build-endlessly")
    return device


class BuildingScenario(Scenario):
    def device(self, *options, **settings):
        return endless(super().device(*options, **settings))

    def a_match(self):
        match = LocalMatch(self, players=2, level="Playground", mode="CREATIVE", pieces=999)
        match.wait_for_phase("PLACE", seconds=60)
        match.step(30)
        return match.device

    def look(self, builder, point):
        yield from builder.move_to(point)
        yield 6

    def test_by_mouse_and_by_finger_a_player_leafs_takes_turns_places_and_lifts(self):
        for kind in (Mouse, Finger):
            with self.subTest(kind.__name__):
                device = self.a_match()
                builder = kind(device)

                play(device, builder.press("Inventory"))
                play(device, builder.until(lambda: not builder.hand["open"], "the book"))
                device.step(30)
                opened = builder.book()
                self.assertEqual((opened["page"], opened["items"][0]), (0, "Crate Pickable(Clone)"))
                play(device, builder.turn_page(True))
                device.step(30)
                self.assertEqual(builder.book()["page"], 1)
                self.assertIn("BookStack Pickable(Clone)", builder.book()["items"])
                if kind is Mouse:
                    # A swipe's overshoot stays with the book, and would spoil the finger's way back.
                    last = 1
                    while True:
                        play(device, builder.turn_page(True))
                        device.step(30)
                        if builder.book()["page"] == last:
                            # Beyond the items lies the sheet that plays the level in another mode, and no further.
                            self.assertFalse(builder.book()["items"], "the play sheet follows the item pages")
                            break
                        self.assertEqual(builder.book()["page"], last + 1)
                        last += 1
                    for _ in range(last - 1):
                        play(device, builder.turn_page(False))
                        device.step(30)
                play(device, builder.turn_page(False))
                device.step(30)
                self.assertEqual(builder.book()["page"], 0)

                play(device, builder.choose("Crate Pickable(Clone)"))
                play(device, builder.until(lambda: builder.hand["open"] and builder.hand["piece"], "the crate"))
                play(device, self.look(builder, ON_THE_GROUND))
                self.assertFalse(builder.hand["looks_refused"])
                play(device, builder.place())
                first = builder.hand["hovers"] or next(iter(pieces(device)))

                play(device, builder.take("Crate"))
                for point, refused in [(BESIDE, False), (ON_THE_GROUND, True), (IN_THE_STONE, True)]:
                    play(device, self.look(builder, point))
                    self.assertEqual(builder.hand["looks_refused"], refused, point)
                play(device, builder.place())
                self.assertEqual(len(pieces(device)), 2)

                play(device, builder.take("BrickCorner"))
                play(device, self.look(builder, (23, 10)))
                play(device, builder.press("Rotate"))
                device.step(10)
                play(device, builder.press("RotateAlt"))
                device.step(10)
                corner = builder.hand["piece"]
                self.assertEqual((corner["rotation"], corner["scale"]), (270, [-1, 1]))
                play(device, builder.place())

                play(device, builder.lift(ON_THE_GROUND))
                self.assertEqual(builder.hand["piece"]["id"], first)
                play(device, self.look(builder, (30, 7)))
                play(device, builder.place())
                placed = pieces(device)
                self.assertEqual(placed[first]["at"], [30, 7])
                self.assertFalse(any(piece["held"] for piece in placed.values()))
                device.close()

    def test_wire_rides_on_the_plank_it_is_strung_on(self):
        device = self.a_match()
        builder = Mouse(device)
        play(device, builder.build("LongPlank", PLANK))
        plank, laid = next(iter(pieces(device).items()))
        play(device, builder.build("BarbedWire", (PLANK[0] - 0.5, PLANK[1] + 1)))
        wire = [piece for piece in pieces(device).values() if piece["name"] != "LongPlank"]
        parts = [piece for piece in wire if piece["part"]]
        self.assertTrue(parts)
        self.assertTrue(all(plank in piece["group"] for piece in parts), wire)

        play(device, builder.lift(PLANK))
        play(device, self.look(builder, (PLANK[0] - 4, PLANK[1] + 5)))
        play(device, builder.place())
        moved = pieces(device)
        shift = [now - before for now, before in zip(moved[plank]["at"], laid["at"])]
        self.assertEqual(round(shift[1]), 5)
        for part in parts:
            self.assertEqual(moved[part["id"]]["at"], [at + by for at, by in zip(part["at"], shift)])
            self.assertIn(plank, moved[part["id"]]["group"])


def agreed(device):
    """What every machine must hold alike: each piece with its pose, its parent and its group."""
    return {
        number: {key: piece[key] for key in ("name", "part", "at", "rotation", "scale", "parent", "group", "held")}
        for number, piece in pieces(device).items()
    }


class Crowd:
    """One client's seeded builder, who keeps to its own stretch of the level."""

    ITEMS = ["Crate", "ShortPlank", "StoneBlock", "SpikeBall"]

    def __init__(self, device, seed, columns, rows):
        self.builder = Mouse(device)
        self.random = random.Random(seed)
        self.columns, self.rows = columns, rows
        self.mine = []
        self.counts = {"picks": 0, "placements": 0, "lifts": 0}

    def spot(self):
        return self.random.randint(*self.columns), self.random.randint(*self.rows)

    def put_down(self):
        """Tries spots until the held piece fits."""
        for _ in range(25):
            yield from self.builder.move_to(self.spot())
            for _ in range(self.random.randrange(3)):
                yield from self.builder.press(self.random.choice(["Rotate", "RotateAlt"]))
            yield 6
            if not self.builder.hand["looks_refused"]:
                yield from self.builder.place()
                if not self.builder.hand["piece"]:
                    self.counts["placements"] += 1
                    return
        self.builder.device.fail("no spot takes the piece")

    def act(self, turns):
        for _ in range(turns):
            # Once its stretch is well filled, it only moves what it has built.
            if len(self.mine) >= 12 or (self.mine and self.random.random() < 0.4):
                chosen = self.random.choice(self.mine)
                at = agreed(self.builder.device)[chosen]["at"]
                yield from self.builder.lift(at)
                if not self.builder.hand["piece"]:
                    continue
                self.counts["lifts"] += 1
            else:
                yield from self.builder.take(self.random.choice(self.ITEMS))
                self.counts["picks"] += 1
                self.mine.append(self.builder.hand["piece"]["id"])
            yield from self.put_down()


class TwoBuildersScenario(Scenario):
    def device(self, *options, **settings):
        return endless(super().device(*options, **settings))

    def test_two_clients_building_at_once_leave_every_machine_with_the_same_pieces(self):
        match = OnlineMatch(self, clients=2, level="Playground", mode="CREATIVE", pieces=999, place_time=100000)
        match.wait_for_phase("PLACE", seconds=60)
        match.step(30)
        session = match.session
        left = Crowd(session.clients[0], 11, (6, 12), (9, 17))
        right = Crowd(session.clients[1], 12, (20, 25), (9, 17))
        play(session, left.act(60), right.act(60))
        session.step(60)

        done = {key: left.counts[key] + right.counts[key] for key in left.counts}
        self.assertGreater(sum(done.values()), 200, done)
        self.assertGreater(done["lifts"], 50, done)
        host = agreed(session.host)
        self.assertEqual(len(host), len([*pieces(session.clients[0])]))
        for client in session.clients:
            self.assertEqual(agreed(client), host)


if __name__ == "__main__":
    main()
