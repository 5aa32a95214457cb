"""Back in the tree house: pressing it as often as the tablet's screens need, and once more, keeps the animal; holding
it gives the animal up to pick another."""

from harness import Scenario, main
from treehouse import animal, shot


def animals(device):
    return [player["animal"] for player in device.send("session")["players"]]


class HubBackScenario(Scenario):
    def test_one_press_too_many_keeps_the_animal_and_a_hold_gives_it_up(self):
        device = self.device()
        device.send("session-local")
        device.run(3)
        device.click(animal(device, "SHEEP"))
        device.run(1.5)
        device.press("Tab")
        device.run(1.5)
        device.press("Backspace")
        device.run(1.5)
        device.press("Backspace")
        device.run(1.5)
        self.assertEqual(animals(device), ["SHEEP"], "a press too many after the tablet closed")

        device.press("Backspace", frames=90)
        device.run(1)
        self.assertEqual(animals(device), ["NONE"])
        self.assertIn("UI_Lobby_Character_UnSelected", device.send("sounds")["posted"])
        self.assertTrue(device.shown("Text", "Point at an animal and pick it"), "the player is told what to do next")
        shot(device, "hub_back_gave_up")


if __name__ == "__main__":
    main()
