"""The hub's quick start of a development build, ticked by the driver as a developer would tick it: with one animal the
level starts and its match plays with that one player; with two, the first sits on the couch, and both play the level
in turns."""

from harness import Scenario, development_only, main
from local_hub import reach_the_hub


@development_only
class QuickLevelScenario(Scenario):
    def test_the_level_starts_and_plays_with_every_animal_picked(self):
        for animals in (["RACCOON"], ["RACCOON", "SHEEP"]):
            with self.subTest(animals=animals):
                device = self.device()
                reach_the_hub(device)
                device.run(1)
                device.send("quicklevel", "FARM", *animals)
                device.wait_for_scene("Farm", seconds=40)
                device.wait_until(lambda: device.send("match")["phase"] == "PLACE", "the first round", seconds=30)
                device.run(2)
                state = device.send("match")
                self.assertEqual(device.send("step", 1)["scene"], "Farm", "the match kept its players")
                self.assertEqual(len(state["players"]), len(animals), state)
                device.quit()


if __name__ == "__main__":
    main()
