"""The crumbling bridge. Two, three and four players on one machine and in a room with a dedicated host play party
matches to the winner's banner over the planks, under meteors and the lava that the river turns into; in a room a plank
that a runner lands on hard cracks and falls alike on every machine, and is still gone in the next round and in the
next match on that saved level; two take turns at one keyboard; in a challenge the bridge is whole at the next
attempt."""

import os
from pathlib import Path

from harness import Scenario, main
from challenge import LocalChallenge
from level_checks import comes_back, doomsday_round, turn
from match import LocalMatch, OnlineMatch

HUB = "RudiZerazEzadi"
# The broken span lies between 25 and 35, ten cells, too wide for any bare jump: a log in it leaves a sprint's jump,
# and the other goes out of everybody's way.
LOGS = [(27.5, 9), (8.5, 17)]
# Over the log and the rest of the gap at a sprint, and up the step onto the east bank.
ROUTE = [("right+jump", 30.2), ("right+jump", 44), ("right", 60)]
# Off the far end of the west bank.
FALL = [("left", -10)]
# High up over either bank, out of everybody's way.
ASIDE = [(50.5, 20), (8.5, 21)]
AREA = (-1, 59)
SHOTS = os.environ.get("TARNWICK_SHOTS")


def shot(device, name):
    if SHOTS:
        device.shot(Path(SHOTS) / f"{name}.png")


def planks(device):
    """Each plank's place along the bridge and its damage, from west to east."""
    return sorted((round(each["at"][0], 2), each["damage"]) for each in device.send("slabs")["slabs"])


def fallen(device):
    return [x for x, damage in planks(device) if damage >= 3]


class CrumblingBridgeScenario(Scenario):
    def build(self, match):
        match.wait_for_phase("PLACE", seconds=90)
        for bot in match.bots:
            bot.pick()
        for bot, spot in zip(match.bots, LOGS):
            bot.place(spot)
        match.wait_for_run(seconds=60)

    def stomp(self, match, bot, times):
        """Jumps in place on the plank that the bot stands on, and lands hard each time."""
        for _ in range(times):
            bot.press("jump", frames=20)
            match.run(0.9)

    def cross(self, match, bot, gone):
        """A sprint over the gap that fallen planks left, and on along the route."""
        bot.hold("sprint")
        bot.run([("right+jump", min(gone) - 1.6)] + ROUTE)

    def test_two_players_race_over_the_logs_to_the_winners_banner(self):
        match = LocalMatch(self, players=2, level="CrumblingBridge", target=50, only="Log", double_box="Off")
        one, two = match.bots
        self.build(match)
        self.assertEqual(len(planks(match.device)), 11)
        shot(match.device, "bridge-run")
        # A sprint over the planks cracks none of them; the landing over the gap cracks the one it lands on.
        one.hold("sprint")
        one.run(ROUTE)
        two.run(FALL)
        self.assertEqual([damage for x, damage in planks(match.device) if x < 25], [0] * 6)
        self.assertEqual(fallen(match.device), [])
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], 1)
        self.assertEqual(match.device.send("sounds")["silent"], [])
        match.device.wait_for_scene(HUB, seconds=30)

    def test_hard_landings_break_planks_alike_everywhere_and_the_gaps_stay_for_the_match_and_its_save(self):
        match = OnlineMatch(self, clients=2, level="CrumblingBridge", dedicated=True, only="Log", double_box="Off",
                            target=100, run_time=30)
        runner, stomper = match.bots
        devices = match.devices
        self.build(match)

        # Three hard landings on one plank: it cracks twice and falls, and the stomper with it, into the river.
        stomper.run([("right", 16.2)])
        match.run(0.8)
        under = min(planks(devices[0]), key=lambda plank: abs(plank[0] - stomper.me()["at"][0]))[0]
        self.stomp(match, stomper, 2)
        for device in devices:
            self.assertIn((under, 2), planks(device), device)
        shot(devices[1], "bridge-cracked")
        self.stomp(match, stomper, 1)
        match.wait_until(lambda: under in fallen(devices[0]), "the plank's fall")
        match.run(0.5)
        gone = fallen(devices[0])
        for device in devices:
            self.assertEqual(planks(device), planks(devices[0]), device)
        shot(devices[1], "bridge-fallen")
        self.cross(match, runner, gone)
        match.wait_until(lambda: match.state()["scoreboard"], "the end of the round", seconds=40)
        self.assertEqual([p["number"] for p in match.state()["players"] if p["success"]], [runner.number])

        # The gap is there for the next round on every machine; the host saves the level as it stands.
        match.wait_for_phase("PLACE", seconds=60)
        for device in devices:
            self.assertEqual(fallen(device), gone, device)
        saved = match.host.send("match-save", "Bridge")["path"]
        standing = [plank for plank in planks(match.host) if plank[0] not in gone]
        for bot in match.bots:
            bot.pick()
        for bot, spot in zip(match.bots, [(8.5, 19), (50.5, 20)]):
            bot.place(spot)
        match.wait_for_run(seconds=60)
        for device in devices:
            self.assertEqual(fallen(device), gone, device)
        stomper.run(FALL)
        self.cross(match, runner, gone)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], runner.number)
        for device in match.session.clients:
            self.assertEqual(device.send("sounds")["silent"], [], device)

        # The saved level comes back with its gap and its cracks, on every machine.
        match.session.wait_until(lambda: all(device.scene == HUB for device in devices), "the hub", seconds=40)
        match.host.send("match-snapshot", saved)
        match.session.change_scene("CrumblingBridge")
        match.wait_for_phase("PLACE", seconds=90)
        for device in devices:
            self.assertEqual(planks(device), standing, device)

    def test_three_players_on_one_machine_meet_meteors_and_lava_an_outfit_box_and_their_saved_level(self):
        match = LocalMatch(self, players=3, level="CrumblingBridge", target=50, only="Log", double_box="Off",
                           run_time=60, doomsday=2)
        device = match.device
        saved, built = doomsday_round(self, match, LOGS + ASIDE, ROUTE, match.bots[0], AREA, saver=device, box=device)
        shot(device, "bridge-doomsday")
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], 1)
        self.assertEqual(device.send("sounds")["silent"], [])
        comes_back(self, match, "CrumblingBridge", saved, built)

    def test_four_players_in_a_room_with_a_dedicated_host_meet_meteors_and_lava(self):
        match = OnlineMatch(self, clients=4, level="CrumblingBridge", dedicated=True, target=50, only="Log",
                            double_box="Off", run_time=60, doomsday=2)
        winner = match.bots[1]
        saved, built = doomsday_round(self, match, LOGS + ASIDE, ROUTE, winner, AREA, saver=match.host)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], winner.number)
        for device in match.session.clients:
            self.assertEqual(device.send("sounds")["silent"], [], device)
        comes_back(self, match, "CrumblingBridge", saved, built)

    def test_two_players_take_turns_at_one_keyboard_over_the_bridge(self):
        match = LocalMatch(self, players=2, level="CrumblingBridge", hot_seat=True, mode="CREATIVE", target=50,
                           pieces=1)
        match.wait_for_phase("PLACE", seconds=40)
        for spot in LOGS:
            builder = turn(match, lambda p: p["placements"] and (p.get("cursor") or {}).get("out"), "the builder")
            builder.take("Log")
            builder.place(spot)
        match.wait_for_phase("PLAY", seconds=30)
        runners = []
        for route in (ROUTE, FALL):
            runner = turn(match, lambda p: p["out"] and p["waiting"], "the runner")
            runners.append(runner.number)
            # Each turn starts on a whole bridge.
            self.assertEqual(fallen(match.device), [])
            runner.press("jump")
            if route is ROUTE:
                runner.hold("sprint")
            runner.run(route, seconds=25)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=60)
        self.assertEqual(match.state()["winner"], runners[0])
        self.assertEqual(match.device.send("sounds")["silent"], [])

    def test_a_challenge_finds_the_bridge_whole_at_each_attempt(self):
        match = LocalChallenge(self, level="CrumblingBridge")
        bot = match.bots[0]
        match.start_run()
        bot.run([("right", 16.2)])
        match.run(0.8)
        self.stomp(match, bot, 3)
        match.wait_until(lambda: fallen(match.device), "a plank's fall", seconds=5)
        match.wait_for_board(seconds=30)
        match.run(2)
        match.press_on_board("Retry")
        match.wait_for_ready(seconds=40)
        self.assertEqual(match.state()["attempt"], 2)
        self.assertEqual([damage for _, damage in planks(match.device)], [0] * 11)


if __name__ == "__main__":
    main()
