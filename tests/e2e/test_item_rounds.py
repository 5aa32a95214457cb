"""Items alone in the block list: a round of PARTY on Farm with each, on one device and in a room with a dedicated host.
Every machine sees the item do the same, and nothing it does is silent."""

import os
from pathlib import Path

from harness import Scenario, main
from match import LocalMatch, OnlineMatch
from session import HUB

# A folder for pictures of the rounds to look at, when one is given.
SHOTS = os.environ.get("TARNWICK_SHOTS")

# Farm's home pasture ends at x 17, at a height of 7.5; the players start between 11 and 14.
GROUND = 8


def gadgets(device):
    return device.send("gadgets")


def pieces(device, name):
    return [piece for piece in gadgets(device)["pieces"] if piece["name"] == name]


def character(device, number):
    return next(each for each in gadgets(device)["characters"] if each["number"] == number)


# What the first runner does with each item, and what every machine then sees. `spots` are where the two players put
# theirs.


def jetpack(test, match, runner):
    runner.run([("right", 16)])
    match.wait_until(lambda: character(runner.device, runner.number)["jetpack"], "the jetpack on")
    runner.hold("jump")
    match.run(1.2)
    runner.let_go()
    test.assertGreater(runner.me()["at"][1], GROUND + 4, "it flies")
    for device in match.devices:
        test.assertTrue(character(device, runner.number)["jetpack"], device)
        test.assertEqual(sum(piece["used"] for piece in pieces(device, "Jetpack")), 1, device)


def dispenser(test, match, runner):
    for device in match.devices:
        match.wait_until(lambda: all(piece["out"] for piece in pieces(device, "JetpackDispenser")), "a jetpack each")
    runner.run([("right", 15.1)])
    device = runner.device
    match.wait_until(lambda: character(device, runner.number)["jetpack"], "the jetpack on")
    taken = lambda device: sorted((piece["left"], piece["out"]) for piece in pieces(device, "JetpackDispenser"))
    for device in match.devices:
        match.wait_until(lambda: taken(device) == [(1, False), (1, True)], "the one taken")
    match.run(3.2)
    for device in match.devices:
        test.assertEqual(taken(device), [(0, True), (1, True)], "the next after its cooldown")


def stopwatch(test, match, runner):
    runner.run([("right", 16.2)])
    for device in match.devices:
        match.wait_until(lambda: gadgets(device)["scale"] < 0.8, "the slow-down")
    match.run(6)
    for device in match.devices:
        test.assertEqual(gadgets(device)["scale"], 1)
        test.assertEqual(sum(piece["triggered"] for piece in pieces(device, "Stopwatch")), 1)


def beehive(test, match, runner):
    # The hives hang over the path; the swarm goes after whoever comes near first, and only after them.
    for device in match.devices:
        match.wait_until(lambda: any(piece["chasing"] for piece in pieces(device, "Beehive")), "a swarm out")
    chased = [piece["chasing"] for piece in pieces(match.devices[0], "Beehive") if piece["chasing"]][0]
    match.wait_until(lambda: all(character(device, chased)["down"] for device in match.devices), "the sting")
    for device in match.devices:
        test.assertEqual(sum(piece["unleashed"] for piece in pieces(device, "Beehive")), 1, device)


def blackhole(test, match, runner):
    runner.run([("right", 15.5)])
    for device in match.devices:
        match.wait_until(lambda: character(device, runner.number)["in_hole"], "the swallow")
    match.run(1)
    for device in match.devices:
        test.assertLess(character(device, runner.number)["size"], 0.1)


def plant(test, match, runner):
    # Both players stand in its view at the start.
    for device in match.devices:
        match.wait_until(lambda: any(piece["afraid"] for piece in pieces(device, "PunchingPlant")), "its fright")
    match.wait_until(lambda: all(any(each["down"] for each in gadgets(device)["characters"]) for device in match.devices),
                     "the punch")


def punching_block(test, match, runner):
    # A hop onto the block from beside it lands on the plate, and the glove punches on every machine.
    runner.run([("right", 15.1)])
    runner.hold("right")
    match.step(10)
    runner.press("jump", frames=3)
    runner.hold("right")
    for device in match.devices:
        match.wait_until(lambda: any(piece["punching"] for piece in pieces(device, "PunchingBlock")), "the punch")
    runner.let_go()


def magnet(test, match, runner):
    # Each machine flies its own copy of a crossbow's arrows; this one shoots past the magnets.
    for device in match.devices:
        device.send("item-put", "Crossbow", 10, GROUND + 3)
        device.send("item-phase", "play")
    for device in match.devices:
        match.wait_until(lambda: gadgets(device)["bending"] > 0, "an arrow in a magnet's pull")


ITEMS = {
    "Jetpack": ([(16, GROUND), (17, GROUND)], jetpack),
    "JetpackDispenser": ([(16, GROUND + 0.5), (18, GROUND + 0.5)], dispenser),
    "Stopwatch": ([(16, GROUND), (17, GROUND + 3)], stopwatch),
    "PunchingBlock": ([(16, GROUND), (16, GROUND + 4)], punching_block),
    "Beehive": ([(15, GROUND + 3), (17, GROUND + 3)], beehive),
    "Blackhole": ([(17, GROUND + 1), (17, GROUND + 4)], blackhole),
    "PunchingPlant": ([(16.5, GROUND + 0.5), (17.5, GROUND + 4.5)], plant),
    "Magnet": ([(16, GROUND + 5), (20, GROUND + 1)], magnet),
}


class ItemRoundsScenario(Scenario):
    def play(self, match, name):
        spots, act = ITEMS[name]
        match.wait_for_phase("PLACE", seconds=60)
        for bot in match.bots:
            bot.pick()
        for bot, spot in zip(match.bots, spots):
            bot.place(spot)
        match.wait_for_run()
        for device in match.devices:
            self.assertEqual(sorted(piece["name"] for piece in match.state(device)["pieces"]), [name, name], device)
        act(self, match, match.bots[0])
        if SHOTS:
            match.bots[0].device.shot(Path(SHOTS) / f"{name}-{type(match).__name__}.png")
        for device in match.devices:
            self.assertEqual(len(pieces(device, name)), 2, device)
            self.assertEqual(device.send("sounds")["silent"], [], device)

    def test_each_item_alone_in_a_party_round_on_one_device(self):
        match = None
        for name in ITEMS:
            with self.subTest(name):
                if match is None:
                    match = LocalMatch(self, players=2, target=250, only=name, double_box="Off")
                else:
                    match.device.send("session-scene", HUB)
                    match.device.wait_for_scene(HUB, seconds=30)
                    match.set_rules("Farm", {"target": 250, "only": name, "double_box": "Off"})
                    match.device.send("session-scene", "Farm")
                    match.device.wait_for_scene("Farm", seconds=30)
                self.play(match, name)

    def test_each_item_alone_in_a_party_round_in_a_room_with_a_dedicated_host(self):
        match = None
        for name in ITEMS:
            with self.subTest(name):
                if match is None:
                    match = OnlineMatch(self, clients=2, dedicated=True, target=250, only=name, double_box="Off")
                else:
                    match.session.change_scene(HUB)
                    match.set_rules("Farm", {"target": 250, "only": name, "double_box": "Off"})
                    match.session.change_scene("Farm")
                self.play(match, name)


if __name__ == "__main__":
    main()
