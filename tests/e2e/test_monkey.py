"""Short runs of the monkey, from launch and from each phase of a match, on one machine and in a session.

Longer runs: TARNWICK_MONKEY_SECONDS (game time for each start) and TARNWICK_MONKEY_SEEDS (a comma-separated list).
"""

import os

from harness import Scenario, main
from match import LocalMatch, OnlineMatch
from monkey import Monkey

SECONDS = float(os.environ.get("TARNWICK_MONKEY_SECONDS", 60))
SEEDS = [int(seed) for seed in os.environ.get("TARNWICK_MONKEY_SEEDS", "1").split(",")]
PHASES = ["PLACE", "PLAY"]


class Endurance(Scenario):
    def test_a_monkey_from_launch_breaks_nothing(self):
        for seed in SEEDS:
            with self.subTest(seed=seed):
                device = Monkey(self, seed).play(self.device(seed=seed), SECONDS)
                device.quit()

    def test_a_monkey_in_each_phase_of_a_local_match_breaks_nothing(self):
        for seed in SEEDS:
            for phase in PHASES:
                with self.subTest(seed=seed, phase=phase):
                    match = LocalMatch(self, players=2, seed=seed, target=250)
                    match.wait_for_phase(phase, seconds=90)
                    Monkey(self, seed, pads={0}).play(match.devices[0], SECONDS, in_match=True)

    def test_a_monkey_on_a_client_in_a_session_breaks_nothing(self):
        for seed in SEEDS:
            with self.subTest(seed=seed):
                match = OnlineMatch(self, clients=1, dedicated=True, target=250)
                match.wait_for_phase("PLACE", seconds=90)
                client = match.bots[0].device
                monkey = Monkey(self, seed)
                # The host has to keep pace, or the client loses it after ten real seconds of silence.
                for _ in range(round(SECONDS / 5)):
                    client = monkey.play(client, 5, in_match=True)
                    match.host.step(300)
                    if client.process.poll() is not None:
                        break


if __name__ == "__main__":
    main()
