"""The windmill, played to a winner by two players on one machine and by two in a room with a dedicated host: each run
the wind blows its way and its windsocks show it, a runner who jumps on the spot comes down where the wind took it, a
runner held at the start stays put, and every sound that the level posts is heard."""

import os
from pathlib import Path

from harness import Scenario, main
from match import LocalMatch, OnlineMatch

# Logs over the west gap and from the mill's mound up to the east hill.
BRIDGE = [(14.5, 8), (30.5, 8)]
ROUTE = [("right+jump", 10.7), ("right+jump", 17.2), ("right+jump", 25.6), ("right+jump", 33.2), ("right", 52)]
WINDS = ["Blowing Left", "Blowing Right", "Calm"]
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


if __name__ == "__main__":
    main()
