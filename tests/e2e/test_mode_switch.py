"""The tree house's mode switch on one machine: its sign's word flips without growing, and one landing is one switch,
in the plate's middle as at its edges, under the plank beside it too."""

from harness import Scenario, main
from treehouse import OneMachine, Treehouse, hub

SWITCH = 10.0


class ModeSwitchScenario(Scenario):
    def test_each_landing_switches_once_and_the_word_flips_within_its_sign(self):
        device = self.device()
        device.send("session-local")
        device.run(3)
        floor = Treehouse(OneMachine(device))
        floor.choose(device, "SHEEP")
        presses = lambda: sum("StepOnPartyModeButton" in sound for sound in device.send("sounds")["posted"])

        floor.walk(device, "SHEEP", SWITCH)
        resting = hub(device)["mode_word"]["height"]
        mode = hub(device)["mode"]
        device.send("key", "Space", "down")
        device.step(20)
        device.send("key", "Space", "up")
        tallest = 0
        for _ in range(60):
            device.step(2)
            tallest = max(tallest, hub(device)["mode_word"]["height"])
        self.assertLessEqual(tallest, resting * 1.01, "the flip folds the word and never stretches it")

        for x in (SWITCH - 0.9, SWITCH + 0.9, SWITCH - 0.4):
            before, pressed = hub(device)["mode"], presses()
            floor.walk(device, "SHEEP", x)
            floor.jump(device)
            device.run(1.5)
            self.assertEqual(presses() - pressed, 1, x)
            self.assertNotEqual(hub(device)["mode"], before, x)
        self.assertNotEqual(mode, hub(device)["mode"])


if __name__ == "__main__":
    main()
