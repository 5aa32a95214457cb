"""The manor in a room with a dedicated host and two players, each a process of its own: the floor button sends the
dumb waiter up and back once on every machine, its rider takes the key, the bars open everywhere and are back in the
next round, and nobody crosses the stairwell without help."""

from harness import Scenario, main
from match import OnlineMatch

BUTTON = 13.5
SHAFT = 19
REST = 1.75  # the height of the cabin's floor at rest, and its top nine and a half higher
TOP = REST + 9.5
# Two logs up over the hall and under the study's ceiling, out of everybody's way.
OUT_OF_THE_WAY = [(4, 14), (40, 13.5)]


def height(device, path):
    return device.one(path)["world"][1]


def bars_shut(device):
    return [piece["enabled"] for piece in device.send("pieces")["pieces"] if piece["name"] == "Bars"] == [True]


class OldHouseScenario(Scenario):
    def test_the_dumb_waiter_and_the_key_act_alike_everywhere_and_nobody_crosses_bare(self):
        match = OnlineMatch(self, clients=2, level="RicketyHouse", dedicated=True, only="Log", double_box="Off",
                            run_time=30)
        rider, presser = match.bots
        devices = match.devices
        match.wait_for_phase("PLACE", seconds=90)
        for bot in match.bots:
            bot.pick()
        for bot, spot in zip(match.bots, OUT_OF_THE_WAY):
            bot.place(spot)
        match.wait_for_run(seconds=60)
        for device in devices:
            self.assertTrue(bars_shut(device), device)
        for device in devices:
            self.assertAlmostEqual(height(device, "Dumb Waiter/Cabin"), REST, delta=0.01, msg=device)

        # The rider crosses the floor button on the way and drops into the cabin as it sets off, on every machine.
        rider.run([("right", SHAFT - 1)])
        match.run(1)
        for device in devices:
            self.assertGreater(height(device, "Dumb Waiter/Cabin"), REST + 1, device)
        # A step onto the button while the cabin travels is spent, however long the presser stays.
        presser.run([("right", BUTTON - 0.4)])
        presser.hold("right")
        match.step(6)
        presser.let_go()
        match.wait_until(lambda: height(devices[1], "Dumb Waiter/Cabin") > TOP - 0.6, "the top", seconds=6)
        self.assertGreater(rider.me()["at"][1], TOP, "the rider came up with the cabin")
        rider.press("jump", frames=20)
        match.run(0.6)
        for device in devices:
            self.assertFalse(bars_shut(device), f"the bars are open on {device}")
        match.wait_until(
            lambda: all(height(device, "Dumb Waiter/Cabin") < REST + 0.01 for device in devices), "the way down", 10
        )
        match.run(3)
        for device in devices:
            self.assertAlmostEqual(height(device, "Dumb Waiter/Cabin"), REST, delta=0.01, msg="one trip only")

        # Off the end of the hall: the stairwell is too wide to jump.
        presser.run([("right+jump", 15.2), ("right", 40)], seconds=8)
        match.wait_until(lambda: match.state()["scoreboard"], "the end of the round", seconds=40)
        self.assertFalse(any(player["success"] for player in match.state()["players"]), "a bare run reached the goal")

        match.wait_for_phase("PLACE", seconds=60)
        for device in devices:
            self.assertTrue(bars_shut(device), f"the bars are shut again on {device}")
        for device in match.session.clients:
            self.assertEqual(device.send("sounds")["silent"], [], device)


if __name__ == "__main__":
    main()
