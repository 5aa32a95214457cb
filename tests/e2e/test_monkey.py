"""A short run of the monkey from launch. Longer runs: TARNWICK_MONKEY_SECONDS and TARNWICK_MONKEY_SEEDS."""

import os

from harness import Scenario, main
from monkey import Monkey

SECONDS = float(os.environ.get("TARNWICK_MONKEY_SECONDS", 300))
SEEDS = [int(seed) for seed in os.environ.get("TARNWICK_MONKEY_SEEDS", "1,2").split(",")]


class Endurance(Scenario):
    def test_a_monkey_from_launch_breaks_nothing(self):
        for seed in SEEDS:
            with self.subTest(seed=seed):
                device = Monkey(self, seed).play(self.device(seed=seed), SECONDS)
                device.quit()


if __name__ == "__main__":
    main()
