"""Short runs of the monkey on one machine, from launch, from the hub and from each phase of a match. Every start ends
with a clean quit, so that what leaks fails it too."""

from harness import Scenario, main
from match import LocalMatch
from monkey import PHASES, RULES, SECONDS, SEEDS, Monkey, reach, starts


class Endurance(Scenario):
    def test_a_monkey_from_launch_and_from_the_hub_breaks_nothing(self):
        for seed in SEEDS:
            for start in starts(["launch", "hub"]):
                with self.subTest(seed=seed, start=start):
                    device = self.device(seed=seed)
                    if start == "hub":
                        device.send("session-local")
                    Monkey(self, seed).play(device, SECONDS).quit()

    def test_a_monkey_in_each_phase_of_a_local_match_breaks_nothing(self):
        for seed in SEEDS:
            for phase in starts(PHASES):
                with self.subTest(seed=seed, start=phase):
                    match = LocalMatch(self, players=2, seed=seed, **RULES[phase])
                    reach(match, phase)
                    Monkey(self, seed, pads={0}).play(match.device, SECONDS, in_match=True).quit()


if __name__ == "__main__":
    main()
