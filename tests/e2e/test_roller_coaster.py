"""The fairground coaster. Three players on one machine play a party match to the winner's banner: the train leaves the
station as each run starts, one runner stands in its way and is run down, one boards it and rides it over the gap, one
jumps off it over the light floor, whose cells stand as platforms in the next run and go dark after it, and the
train is back at its station for building; each run has a new light show. In a room with a dedicated host the train
goes round alike on every machine, with its rider and its victim. Meteors and lava come and an outfit's box hangs where
the level keeps room for it, and every sound that the level posts is heard."""

import os
from pathlib import Path

from harness import Scenario, main
from match import LocalMatch, OnlineMatch

# A step up from the west lawn, and a ledge under the station's stretch of track, two cells lower than the track,
# where the train runs over whoever stands.
STEP = (9.5, 11)
LEDGE = (18.5, 12)
# Up the step and onto the ledge.
TO_LEDGE = [("right+jump", 5.2), ("right", 11.2), ("right+jump", 11.6)]
# Where each waits on the ledge: the victim in the train's way, the riders to jump as the lead car comes.
VICTIM, RIDER, FLOOR_RIDER = 16.8, 19.9, 21.3
# A rider boards the lead car as it comes within this of them, and leaves it: over the light floor, walking off the
# back of the train, or on the rise before the track turns back, jumping for the east lawn and the goal.
BOARD = 2.5
OFF_OVER_FLOOR, OFF_FOR_THE_LAWN, GOAL = 30, 42.5, 53.5
OUT_OF_THE_WAY = [(50, 15), (50, 17), (50, 19)]
SHOWS = ["Bulb Chase", "Searchlights", "Bursts"]
SHOTS = os.environ.get("TARNWICK_SHOTS")


def shot(device, name):
    if SHOTS:
        device.shot(Path(SHOTS) / f"{name}.png")


def coaster(device):
    return device.send("coaster")


def lead(device):
    return coaster(device)["cars"][-1]


class RollerCoasterScenario(Scenario):
    def build(self, match, spots):
        match.wait_for_phase("PLACE", seconds=90)
        for bot in match.bots:
            bot.pick()
        for bot, spot in zip(match.bots, spots):
            bot.place(spot)
        for device in match.devices:
            station = coaster(device)
            self.assertEqual(station["travelled"], 0, "the train waits at its station while players build")
        match.wait_for_run(seconds=60)

    def to_ledge(self, bot, x):
        bot.hold("sprint")
        bot.run(TO_LEDGE + [("right", x - 1.2)])
        bot.hold("right")
        bot.match.wait_until(lambda: bot.me()["at"][0] >= x, f"player {bot.number} at {x}")
        bot.let_go()

    def board(self, match, bots, device):
        """Each waits on the ledge for the train to come round, and jumps onto it over the lead car's bumper."""
        waiting = {bot.number: bot.me()["at"][0] for bot in bots}
        for _ in range(30 * 60):
            car = lead(device)
            for bot in bots:
                x = waiting.get(bot.number)
                if x is not None and car[1] > 12.5 and x - BOARD <= car[0] <= x - BOARD + 0.6:
                    bot.hold("jump")
                    del waiting[bot.number]
            if not waiting:
                break
            match.step(1)
        self.assertEqual(waiting, {}, "the train came round")
        match.step(15)
        for bot in bots:
            bot.hold("jump", False)
        match.run(0.8)
        # Back from the lead car, away from its bumper, whose slope would tip a rider at the front into its way.
        for bot in bots:
            bot.hold("left")
        match.run(0.3)
        for bot in bots:
            bot.let_go()
        match.run(0.3)
        for bot in bots:
            me = bot.me()
            self.assertFalse(me["down"], f"player {bot.number} cleared the bumper")
            self.assertGreater(me["at"][1], 13.9, f"player {bot.number} rides the train: {me}")

    def ride_off(self, match, bot, at, seconds=20):
        match.wait_until(lambda: bot.me()["at"][0] >= at or bot.me()["down"], f"player {bot.number} at {at}",
                         seconds=seconds)
        causes = [c["cause"] for c in bot.device.send("characters")["characters"] if c["number"] == bot.number]
        self.assertFalse(bot.me()["down"], f"player {bot.number} rode to {at}: {bot.me()['at']} {causes}")

    def ride_to_the_goal(self, match, rider, device, board=True):
        if board:
            self.to_ledge(rider, RIDER)
            self.board(match, [rider], device)
        self.ride_off(match, rider, OFF_FOR_THE_LAWN)
        # On the rise before the track turns back: off with the train's speed, over the lead car and onto the lawn.
        rider.hold("right")
        rider.hold("sprint")
        rider.press("jump", frames=15)
        rider.run([("right", GOAL + 1)])
        self.assertTrue(rider.me()["success"], f"the rider reached the goal: {rider.me()}")

    def test_three_players_on_one_machine_ride_are_run_down_and_light_the_floor_to_a_winner(self):
        match = LocalMatch(self, players=3, level="RollerCoaster", target=100, only="Log", double_box="Off",
                           run_time=60)
        device = match.device
        rider, victim, lighter = match.bots
        self.build(match, [LEDGE, STEP, OUT_OF_THE_WAY[0]])
        self.assertEqual(coaster(device)["show"], SHOWS[0])
        match.run(1.0)
        self.assertGreater(coaster(device)["travelled"], 2, "the train leaves as the run starts")

        for bot, x in [(victim, VICTIM), (rider, RIDER), (lighter, FLOOR_RIDER)]:
            self.to_ledge(bot, x)
        # The lead car comes for the victim first, then the riders board behind its bumper.
        match.wait_until(lambda: victim.me()["down"], "the victim run down", seconds=30)
        self.assertEqual([c["cause"] for c in device.send("characters")["characters"] if c["number"] == victim.number],
                         ["RollerCoaster"])
        self.board(match, [rider, lighter], device)
        shot(device, "coaster-riders")

        # Up the lift, a jump back over the cars behind and off the last one: the cells it falls through light up.
        self.ride_off(match, lighter, OFF_OVER_FLOOR)
        lighter.hold("left")
        lighter.press("jump", frames=15)
        match.wait_until(lambda: lighter.me()["down"], "the lighter's fall", seconds=10)
        lighter.let_go()
        lit = sorted(map(tuple, device.send("light-floor")["lit"]))
        self.assertTrue(lit, "falling through the floor lit it")
        shot(device, "coaster-floor-lit")

        self.ride_to_the_goal(match, rider, device, board=False)
        match.wait_until(lambda: match.state()["scoreboard"], "the end of the first round", seconds=60)

        # The next run: the lit cells stand as platforms, under a new show; after it they go dark.
        match.wait_for_phase("PLACE", seconds=90)
        self.assertEqual(coaster(device)["travelled"], 0, "back at the station")
        self.assertEqual(sorted(map(tuple, device.send("light-floor")["solid"])), lit)
        for bot in match.bots:
            bot.pick()
        match.wait_for_run(seconds=60)
        self.assertEqual(coaster(device)["show"], SHOWS[1])
        self.assertEqual(sorted(map(tuple, device.send("light-floor")["solid"])), lit)
        shot(device, "coaster-floor-solid")
        for run in range(2, 6):
            self.ride_to_the_goal(match, rider, device)
            match.wait_until(lambda: match.state()["scoreboard"] or match.state()["banner"], "the end of the round",
                             seconds=60)
            match.wait_until(lambda: match.state()["phase"] == "PLACE" or match.state()["banner"], "the next round",
                             seconds=60)
            if match.state()["banner"]:
                break
            self.assertEqual(device.send("light-floor")["solid"], [], "the platforms lasted one run")
            for bot in match.bots:
                bot.pick()
            match.wait_for_run(seconds=60)
            self.assertEqual(coaster(device)["show"], SHOWS[run % 3])
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=60)
        self.assertEqual(match.state()["winner"], rider.number)
        self.assertEqual(device.send("sounds")["silent"], [])

    def test_in_a_room_with_a_dedicated_host_the_train_goes_round_alike_everywhere(self):
        match = OnlineMatch(self, clients=2, level="RollerCoaster", dedicated=True, target=100, only="Log",
                            double_box="Off", run_time=60)
        rider, victim = match.bots
        devices = match.session.clients
        self.build(match, [LEDGE, STEP])
        match.run(2.0)
        travelled = [coaster(device)["travelled"] for device in devices]
        self.assertGreater(min(travelled), 4)
        self.assertLess(max(travelled) - min(travelled), 1.0, "the train is where it is on every machine")
        self.to_ledge(victim, VICTIM)
        self.to_ledge(rider, RIDER)
        for device in devices:
            match.wait_until(lambda: any(p["number"] == victim.number and p["down"]
                                         for p in match.state(device)["players"]), "the victim run down", seconds=30)
        self.board(match, [rider], rider.device)
        seen = next(p for p in match.state(victim.device)["players"] if p["number"] == rider.number)
        self.assertGreater(seen["at"][1], 13.5, "the other machine sees the rider aboard")
        shot(victim.device, "coaster-room")
        self.ride_to_the_goal(match, rider, rider.device, board=False)
        match.wait_until(lambda: match.state()["scoreboard"], "the end of the first round", seconds=60)
        match.wait_for_phase("PLACE", seconds=90)
        for device in devices:
            self.assertEqual(coaster(device)["travelled"], 0, "back at the station on every machine")
        self.assertEqual(coaster(devices[0])["cars"], coaster(devices[1])["cars"])
        for bot in match.bots:
            bot.pick()
        match.wait_for_run(seconds=60)
        self.ride_to_the_goal(match, rider, rider.device)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=60)
        self.assertEqual(match.state()["winner"], rider.number)
        for device in devices:
            self.assertEqual(device.send("sounds")["silent"], [], device)

    def test_meteors_lava_and_an_outfits_box_come_where_the_level_keeps_room(self):
        match = LocalMatch(self, players=2, level="RollerCoaster", only="Log", double_box="Off", run_time=40,
                           doomsday=2)
        device = match.device
        match.wait_for_phase("PLACE", seconds=90)
        device.send("unlock-box", "outfit", 1)
        match.run(1.0)
        boxes = device.find("UnLockBox")
        self.assertTrue(boxes)
        spots = [tuple(round(c, 1) for c in spot["world"]) for spot in device.find("UnlockSpot")]
        self.assertIn(tuple(round(c, 1) for c in boxes[0]["world"][:2]), [s[:2] for s in spots])
        device.send("unlock-pop")
        for bot in match.bots:
            bot.pick()
        match.wait_for_run(seconds=60)
        match.run(17)
        self.assertTrue(device.find("DoomsdayMeteor"), "meteors fall")
        lava = device.find("DoomsdayLava")
        self.assertTrue(lava, "lava comes")
        match.run(3)
        self.assertGreater(device.find("DoomsdayLava")[0]["world"][1], lava[0]["world"][1], "lava rises")
        shot(device, "coaster-doomsday")
        self.assertEqual(device.send("sounds")["silent"], [])


if __name__ == "__main__":
    main()
