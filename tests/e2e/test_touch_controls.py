"""The on-screen controls in the tree house: a finger brings them out over the game, and a key or the mouse, which picks
animals and places pieces, puts them away."""

from harness import Scenario, main
from treehouse import animal


class TouchControlsScenario(Scenario):
    def test_they_show_for_a_finger_and_go_for_a_key_or_a_click(self):
        device = self.device()
        device.send("session-local")
        device.run(3)
        drawn = lambda: {name for name, control in device.send("touch-controls")["controls"].items()
                         if control["drawn"] and control["role"]}
        over_the_game = {"Jump", "Sprint"}

        device.click(animal(device, "SHEEP"))
        device.run(1.5)
        self.assertFalse(drawn() & over_the_game, "a click picked the animal")

        device.send("finger", 1, 640, 200, "down")
        device.step(3)
        device.send("finger", 1, 640, 200, "up")
        device.run(0.5)
        self.assertEqual(drawn() & over_the_game, over_the_game, "a finger touched the screen")

        device.press("Right")
        device.run(0.5)
        self.assertFalse(drawn() & over_the_game, "a key")
        device.click((640, 200))
        device.run(0.5)
        self.assertFalse(drawn() & over_the_game, "the mouse after the key")
        device.send("finger", 1, 640, 200, "down")
        device.step(3)
        device.send("finger", 1, 640, 200, "up")
        device.run(0.5)
        self.assertTrue(drawn() & over_the_game)
        device.click((640, 200))
        device.run(0.5)
        self.assertFalse(drawn() & over_the_game, "the mouse after a finger")


if __name__ == "__main__":
    main()
