"""Teleporters, doors, the hockey shooter, the blower and blocks that give way, each the only item of a party match on
Farm: on one machine, and in a room with a host that has no window."""

import os
from pathlib import Path

from harness import Scenario, main
from match import FARM_FALL, LocalMatch, OnlineMatch

SHOTS = os.environ.get("TARNWICK_SHOTS")
# Floating over the edge of the home pasture, and past the pumpkin across the gap: a runner who only runs right needs the pair.
TELEPORTER_SPOTS = [(17.5, 7.5), (36.5, 10.5)]



def shot(device, name):
    if SHOTS:
        device.shot(Path(SHOTS) / f"{name}.png")


def pairs(device):
    """Each teleporter's place and its twin's, by place, and its colour: the same on every machine."""
    teleporters = device.send("teleporters")["teleporters"]
    at = {each["id"]: tuple(each["at"]) for each in teleporters}
    return sorted((tuple(each["at"]), at.get(each["twin"]), each["colour"]) for each in teleporters)


class PassagesScenario(Scenario):
    def round(self, match, spots, run, name):
        match.wait_for_phase("PLACE", seconds=40)
        for bot in match.bots:
            bot.pick()
        for bot, spot in zip(match.bots, spots):
            bot.place(spot)
        match.wait_for_run()
        shot(match.bots[0].device, f"{name}-run")
        one, two = match.bots
        run(match, one)
        two.run(FARM_FALL)
        match.wait_until(lambda: match.state()["scoreboard"], "the round's scoreboard")

    def assert_silent(self, match):
        for device in match.devices:
            self.assertEqual(device.send("sounds")["silent"], [])

    def test_a_runner_crosses_the_gap_through_a_pair_of_teleporters_on_one_machine(self):
        match = LocalMatch(self, players=2, target=250, only="Teleporter", double_box="Off")
        self.round(match, TELEPORTER_SPOTS, lambda match, bot: bot.run([("right", 45)]), "teleporter-local")
        [(near, far_of_near, colour), (far, near_of_far, colour_too)] = pairs(match.device)
        self.assertEqual((far_of_near, near_of_far), (far, near))
        self.assertEqual(colour, colour_too)
        scores = {player["number"]: player["total"] for player in match.state()["players"]}
        self.assertGreater(scores[1], 0, "the runner reached the flag through the pair")
        self.assert_silent(match)

    def test_a_pair_is_the_same_on_every_machine_of_a_room_and_in_the_level_saved_from_it(self):
        match = OnlineMatch(self, clients=2, dedicated=True, target=250, only="Teleporter", double_box="Off")
        self.round(match, TELEPORTER_SPOTS, lambda match, bot: bot.run([("right", 45)]), "teleporter-room")
        built = pairs(match.host)
        self.assertEqual(len(built), 2)
        self.assertEqual(built[0][1], built[1][0])
        for device in match.devices:
            self.assertEqual(pairs(device), built)
        scores = {player["number"]: player["total"] for player in match.state()["players"]}
        self.assertGreater(scores[2], 0, "the runner reached the flag through the pair")
        self.assert_silent(match)
        saved = match.host.send("match-save", "Pair")["path"]

        again = OnlineMatch(self, clients=1, dedicated=True, snapshot=saved, only="Teleporter", double_box="Off")
        again.wait_for_phase("PLACE", seconds=60)
        again.step(30)
        for device in again.devices:
            self.assertEqual([(at, twin) for at, twin, _ in pairs(device)], [(at, twin) for at, twin, _ in built])


if __name__ == "__main__":
    main()
