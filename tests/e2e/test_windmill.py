"""The windmill, played to a winner by two, three and four players on one machine and in a room with a dedicated host,
and by turns at one keyboard: each run the wind blows its way and its windsocks show it, a runner who jumps on the spot
comes down where the wind took it, a runner held at the start stays put, meteors and lava come down on the mill, an
outfit box hangs and pops, the saved level comes back with every set piece, and every sound that the level posts is
heard."""

import os
from pathlib import Path

from harness import Scenario, main
from level_checks import comes_back, doomsday_round, turn
from match import LocalMatch, OnlineMatch

# Logs over the west gap and from the mill's mound up to the east hill.
BRIDGE = [(14.5, 8), (30.5, 8)]
ROUTE = [("right+jump", 10.7), ("right+jump", 17.2), ("right+jump", 25.6), ("right+jump", 33.2), ("right", 52)]
WINDS = ["Blowing Left", "Blowing Right", "Calm"]
# Out of everybody's way, over the east hill.
ASIDE = [(44, 15), (8.5, 17)]
FALL = [("left", -10)]
AREA = (-1, 57)
SHOTS = os.environ.get("TARNWICK_SHOTS")


def sock_shown(device):
    found = {wind: device.find(wind) for wind in WINDS}
    return [wind for wind in WINDS if any(f["active"] and f["path"].endswith(f"Wind/{wind}") for f in found[wind])]


class WindmillScenario(Scenario):
    def play_round(self, match, run, winner, jumper):
        match.wait_for_phase("PLACE", seconds=90)
        for bot in match.bots:
            bot.pick()
        if run == 0:
            for bot, spot in zip(match.bots, BRIDGE):
                bot.place(spot)
        match.wait_for_run(seconds=60)
        for device in match.devices:
            self.assertEqual(sock_shown(device), [WINDS[run]], device)
        # Held at the start while the countdown runs, whatever the wind.
        held = jumper.me()["at"]
        match.run(0.5)
        if SHOTS:
            match.devices[-1].shot(Path(SHOTS) / f"windmill-run{run}.png")
        jumper.hold("jump")
        match.run(0.25)
        jumper.let_go()
        match.run(1.2)
        landed = jumper.me()["at"]
        drift = landed[0] - held[0]
        if WINDS[run] == "Blowing Left":
            self.assertLess(drift, -0.3)
        elif WINDS[run] == "Blowing Right":
            self.assertGreater(drift, 0.3)
        else:
            self.assertAlmostEqual(drift, 0, delta=0.1)
        winner.hold("sprint")
        winner.run(ROUTE, seconds=25)
        if SHOTS:
            match.devices[-1].shot(Path(SHOTS) / f"windmill-end{run}.png")
        self.assertTrue(winner.me()["success"], f"the winner reached the goal in run {run}: {winner.me()}")
        match.wait_until(lambda: match.state()["scoreboard"], "the end of the round", seconds=60)

    def test_two_players_on_one_machine_play_to_a_winner_in_wind_from_either_side(self):
        match = LocalMatch(self, players=2, level="WindMill", target=100, only="Log", double_box="Off", run_time=30)
        one, two = match.bots
        for run in range(2):
            self.play_round(match, run, one, two)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], 1)
        self.assertEqual(match.device.send("sounds")["silent"], [])

    def test_two_players_in_a_room_with_a_dedicated_host_play_to_a_winner(self):
        match = OnlineMatch(self, clients=2, level="WindMill", dedicated=True, target=100, only="Log", double_box="Off",
                            run_time=30)
        one, two = match.bots
        for run in range(2):
            self.play_round(match, run, one, two)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], one.number)
        for device in match.session.clients:
            self.assertEqual(device.send("sounds")["silent"], [], device)

    def test_three_players_on_one_machine_meet_meteors_and_lava_an_outfit_box_and_their_saved_level(self):
        match = LocalMatch(self, players=3, level="WindMill", target=50, only="Log", double_box="Off", run_time=60,
                           doomsday=2)
        one = match.bots[0]
        device = match.device
        saved, built = doomsday_round(self, match, BRIDGE + ASIDE, ROUTE, one, AREA, saver=device, box=device)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], 1)
        self.assertEqual(match.device.send("sounds")["silent"], [])
        comes_back(self, match, "WindMill", saved, built)

    def test_four_players_in_a_room_with_a_dedicated_host_meet_meteors_and_lava(self):
        match = OnlineMatch(self, clients=4, level="WindMill", dedicated=True, target=50, only="Log",
                            double_box="Off", run_time=60, doomsday=2)
        winner = match.bots[2]
        saved, built = doomsday_round(self, match, BRIDGE + ASIDE, ROUTE, winner, AREA, saver=match.host)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], winner.number)
        for device in match.session.clients:
            self.assertEqual(device.send("sounds")["silent"], [], device)
        comes_back(self, match, "WindMill", saved, built)

    def test_two_players_take_turns_at_one_keyboard_and_the_one_who_waits_is_not_blown(self):
        match = LocalMatch(self, players=2, level="WindMill", hot_seat=True, mode="CREATIVE", target=50, pieces=1)
        match.wait_for_phase("PLACE", seconds=40)
        for spot in BRIDGE:
            builder = turn(match, lambda p: p["placements"] and (p.get("cursor") or {}).get("out"), "the builder")
            builder.take("Log")
            builder.place(spot)
        match.wait_for_phase("PLAY", seconds=30)
        runners = []
        for route in (ROUTE, FALL):
            runner = turn(match, lambda p: p["out"] and p["waiting"], "the runner")
            runners.append(runner.number)
            # The wind blows this run, but not on one who waits for the turn to start.
            self.assertIn(sock_shown(match.device), [["Blowing Left"], ["Blowing Right"]])
            held = runner.me()["at"]
            match.run(2)
            self.assertAlmostEqual(runner.me()["at"][0], held[0], delta=0.05, msg="blown while waiting")
            runner.press("jump")
            if route is ROUTE:
                runner.hold("sprint")
            runner.run(route, seconds=25)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=60)
        self.assertEqual(match.state()["winner"], runners[0])
        self.assertEqual(match.device.send("sounds")["silent"], [])


if __name__ == "__main__":
    main()
