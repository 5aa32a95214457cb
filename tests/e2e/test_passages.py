"""Teleporters, doors, the hockey shooter, the blower and blocks that give way, each the only item of a party match on
Farm: on one machine, and in a room with a host that has no window."""

import os
from pathlib import Path

from harness import Scenario, main
from match import FARM_FALL, LocalMatch, OnlineMatch

SHOTS = os.environ.get("TARNWICK_SHOTS")


def shot(device, name):
    if SHOTS:
        device.shot(Path(SHOTS) / f"{name}.png")


def pairs(device):
    """Each teleporter's place and its twin's, by place, and its colour: the same on every machine."""
    teleporters = device.send("teleporters")["teleporters"]
    at = {each["id"]: tuple(each["at"]) for each in teleporters}
    return sorted((tuple(each["at"]), at.get(each["twin"]), each["colour"]) for each in teleporters)


def slabs(device):
    """Each crumbling block's place, damage and whether it falls."""
    return sorted((tuple(each["at"]), each["damage"], each["falling"]) for each in device.send("slabs")["slabs"])


def beyond(x):
    """The runner runs right until it is past x: what stands in the way has let it through."""
    return lambda match, bot: bot.run([("right", x)])


def through_the_pair(match, bot):
    """Right into the near teleporter; out of the far one, over the pumpkin to the flag."""
    bot.hold("right")
    match.wait_until(lambda: bot.me()["at"][0] > 30, f"player {bot.number} beyond the gap")
    bot.run([("right+jump", 31.8), ("right", 45)])


def rises(match, bot):
    """Off the edge of the home pasture into the column, and steering to stay in it: the air carries the runner up
    above where it started."""
    bot.hold("right")
    match.wait_until(lambda: bot.me()["at"][0] > 16.8, f"player {bot.number} over the blower")
    highest = 0
    for _ in range(40):
        x, y = bot.me()["at"]
        highest = max(highest, y)
        bot.hold("right", x < 17.3)
        bot.hold("left", x > 17.7)
        match.step(3)
    bot.let_go()
    assert highest > 9.5, f"the air carried player {bot.number} only to {highest}"
    bot.run([("right", 45)])


def lands_hard(match, bot):
    """Off the edge of the home pasture, down onto the slab below, and on off its far end into the pit."""
    bot.run([("right", 45)])


def stands_on_the_trapdoor(match, bot):
    """Onto the trap door at the edge of the home pasture, and waits there until it opens."""
    bot.hold("right")
    match.wait_until(lambda: bot.me()["at"][0] > 17.3, f"player {bot.number} on the trap door")
    bot.let_go()
    match.wait_until(lambda: bot.me()["at"][1] < 6, f"player {bot.number} through the trap door")


def falls(match, bot):
    bot.run(FARM_FALL)


def shot_where_it_stands(match, bot):
    match.wait_until(lambda: bot.me()["down"], f"a shot at player {bot.number}")


SAVED_TELEPORTERS = [(17.5, 7.5), (31.5, 10.5), (24.5, 14.5)]


def three_teleporters():
    """Farm with a saved pair of teleporters and a third without a twin."""
    twins = {0: 1, 1: 0}
    blocks = []
    for number, (x, y) in enumerate(SAVED_TELEPORTERS):
        twin = f' teleporterDestinationID="{twins[number]}"' if number in twins else ""
        blocks.append(f'<block sceneID="{number}" blockID="36" pX="{x}" pY="{y}" sX="1" sY="1" sZ="1" '
                      f'placeableID="{2000000 + 10 * number}"{twin} />')
    return f'<scene levelSceneName="Farm" saveFormatVersion="1">{"".join(blocks)}</scene>'


# For each item: where the two players put theirs, how the first runs, and what becomes of the second.
ITEMS = {
    # Floating over the edge of the home pasture, and across the gap: the runner reaches the flag only through the pair.
    "Teleporter": ([(17.5, 7.5), (31.5, 10.5)], through_the_pair, falls),
    # Across the way out of the start, and on the far side.
    "TimedDoor": ([(15, 8.5), (30, 10.5)], beyond(16.5), falls),
    "OneWayDoor": ([(15, 8.5), (30, 10.5)], beyond(16.5), falls),
    # Turned to face the start from beside it: the first, who waits there, is shot; the second runs off the other way.
    "HockeyShooter": ([(16, 8), (30, 10)], shot_where_it_stands, falls, "mirrored"),
    # Down in the gap by the home pasture, blowing up past its edge.
    "UpBlower": ([(17.5, 5), (30.5, 10)], rises, falls),
    # Low in the gap, where a runner off the pasture lands hard.
    "CrumblingBlock": ([(18.5, 3), (30.5, 10)], lands_hard, falls),
    # Flush with the edge of the home pasture.
    "CollapsingBlock": ([(17.5, 7), (30.5, 10)], stands_on_the_trapdoor, falls),
}


class PassagesScenario(Scenario):
    def round(self, match, item):
        spots, run, second, *mirrored = ITEMS[item]
        match.wait_for_phase("PLACE", seconds=40)
        for bot in match.bots:
            bot.pick()
        for bot, spot in zip(match.bots, spots):
            if mirrored and bot is match.bots[0]:
                match.wait_until(lambda: ((bot.me() or {}).get("cursor") or {}).get("piece"), "the piece")
                match.step(30)
                bot.press_key("Q") if bot.pad is None else bot.press_pad("leftshoulder")
            bot.place(spot)
        match.wait_for_run()
        for device in match.devices:
            self.assertEqual(sorted(piece["at"] for piece in match.state(device)["pieces"]), sorted(map(list, spots)))
        one, two = match.bots
        shot(one.device, f"{item}-run")
        run(match, one)
        second(match, two)
        match.wait_until(lambda: match.state()["scoreboard"], "the round's scoreboard")
        for device in match.devices:
            self.assertEqual(device.send("sounds")["silent"], [])

    def scores(self, match):
        return {player["number"]: player["total"] for player in match.state()["players"]}

    def test_each_item_alone_in_a_party_match_on_one_machine(self):
        for item in ITEMS:
            with self.subTest(item):
                match = LocalMatch(self, players=2, target=250, only=item, double_box="Off")
                self.round(match, item)
                if item == "Teleporter":
                    [(near, far_of_near, colour), (far, near_of_far, colour_too)] = pairs(match.device)
                    self.assertEqual((far_of_near, near_of_far), (far, near))
                    self.assertEqual(colour, colour_too)
                    self.assertGreater(self.scores(match)[1], 0, "the runner reached the flag through the pair")
                if item == "CrumblingBlock":
                    cracked = slabs(match.device)
                    self.assertIn(cracked[0][1], (1, 2), "the hard landing cracked the low slab")
                    match.wait_until(lambda: match.state()["round"] == 2, "the next round", seconds=40)
                    self.assertEqual(slabs(match.device), cracked, "in a party the cracks stay")
                if item == "CollapsingBlock":
                    self.assertEqual([door["stepped"] for door in match.device.send("trapdoors")["trapdoors"]],
                                     [True, False])
                match.device.quit()

    def test_each_item_alone_in_a_party_match_in_a_room(self):
        for item in ITEMS:
            with self.subTest(item):
                match = OnlineMatch(self, clients=2, dedicated=True, target=250, only=item, double_box="Off")
                self.round(match, item)
                described = {"Teleporter": pairs, "CrumblingBlock": slabs}.get(item)
                if item == "Teleporter":
                    self.assertGreater(self.scores(match)[2], 0, "the runner reached the flag through the pair")
                    built = pairs(match.host)
                    self.assertEqual(len(built), 2)
                    self.assertEqual(built[0][1], built[1][0])
                if item == "CrumblingBlock":
                    self.assertIn(slabs(match.host)[0][1], (1, 2), "the hard landing cracked the low slab")
                if described:
                    built = described(match.host)
                    for device in match.devices:
                        self.assertEqual(described(device), built)
                    # A reloaded pair may take a fresh colour.
                    def kept(found):
                        return [each[:2] for each in found]

                    self.assertEqual(kept(self.reloaded(match, item, described)), kept(built))
                for device in match.devices:
                    device.quit()

    def test_in_a_saved_level_in_a_room_the_twin_of_a_bombed_teleporter_takes_the_free_one(self):
        folder = self.folder()
        saved = folder / "three.snapshot"
        saved.write_text(three_teleporters())
        match = OnlineMatch(self, clients=1, dedicated=True, snapshot=str(saved), only="Teleporter", double_box="Off")
        match.wait_for_phase("PLACE", seconds=60)
        match.step(30)
        at = lambda device: {tuple(each["at"]): each for each in device.send("teleporters")["teleporters"]}
        twins = lambda device: {place: at(device).get(place, {}).get("twin") for place in SAVED_TELEPORTERS}
        for device in match.devices:
            found = at(device)
            near, far, free = (found[place] for place in SAVED_TELEPORTERS)
            self.assertEqual((near["twin"], far["twin"], free["twin"]), (far["id"], near["id"], 0))
        first = at(match.host)[SAVED_TELEPORTERS[0]]["id"]
        match.host.send("teleporter-bomb", first)
        match.step(30)
        for device in match.devices:
            found = at(device)
            self.assertNotIn(SAVED_TELEPORTERS[0], found)
            far, free = found[SAVED_TELEPORTERS[1]], found[SAVED_TELEPORTERS[2]]
            self.assertEqual((far["twin"], free["twin"]), (free["id"], far["id"]), twins(device))
        for device in match.devices:
            device.quit()

    def reloaded(self, match, item, described):
        """What the level saved in the room holds when it is played again."""
        saved = match.host.send("match-save", item)["path"]
        again = OnlineMatch(self, clients=1, dedicated=True, snapshot=saved, only=item, double_box="Off")
        again.wait_for_phase("PLACE", seconds=60)
        again.step(30)
        found = [described(device) for device in again.devices]
        for device in again.devices:
            device.quit()
        self.assertEqual(found[0], found[1])
        return found[0]


if __name__ == "__main__":
    main()
