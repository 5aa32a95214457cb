"""The level terminal's desk in the tree house's cellar, found as a newcomer would."""

import test_hub
from harness import Scenario, main
from test_hub import animal, reach_the_hub

SHAFT, DESK = -24, -15.8


class TerminalScenario(Scenario):
    def test_the_desk_in_the_cellar_says_that_the_computer_is_not_on_yet(self):
        device = self.device()
        reach_the_hub(device)
        device.click(animal(device, "RACCOON"))
        device.run(1)
        test_hub.HubScenario.walk(self, device, "RACCOON", SHAFT)
        device.run(2)
        test_hub.HubScenario.walk(self, device, "RACCOON", DESK)
        device.run(1)
        self.assertLess(animal(device, "RACCOON")["world"][1], -2, "down in the cellar")
        device.press("Space")
        tip = device.wait_until(lambda: [each for each in device.shown("Text") if each["path"].endswith("Tip/Text")],
                                "the desk's tip", seconds=3)[0]
        self.assertEqual(tip["text"], "The computer is not switched on yet.")


if __name__ == "__main__":
    main()
