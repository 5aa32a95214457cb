"""The way into a challenge: alone in the tree house, the tablet's mode dialog offers it, the tree house takes its
colours, and one player's vote is enough to start Farm."""

from challenge import Challenge
from harness import Scenario, main
from test_hub import FARM_DOOR, SIDEBAR, animal, at, present, reach_the_hub, shot
from treehouse import Treehouse

BUTTON_GROUP = 9


class ChallengeHubScenario(Scenario):
    def test_alone_in_the_tree_house_the_tablet_starts_a_challenge_on_farm(self):
        device = self.device()
        reach_the_hub(device)
        device.click(animal(device, "RACCOON"))
        device.run(1)
        party = device.send("challenge-hub-colours")["colours"]

        device.press("Tab")
        device.run(1.5)
        device.click(at(device, SIDEBAR + "TreehouseHome/Keys/Mode"))
        device.run(1)
        at(device, "Choices/Choice1")
        offered = [present(device, f"Choices/Choice{i}") for i in range(1, 6)]
        choice = next(found[0] for found in offered if found and found[0]["text"] == "Challenge")
        device.click(choice)
        device.run(1)
        for _ in range(3):
            if device.send("hub")["mode"] == "CHALLENGE" and not device.shown("Choices"):
                break
            device.press("Backspace")
            device.run(1.2)
        device.press("Tab")
        device.run(2)
        self.assertEqual(device.send("hub")["mode"], "CHALLENGE")
        challenge = device.send("challenge-hub-colours")["colours"]
        self.assertNotEqual(challenge[BUTTON_GROUP], party[BUTTON_GROUP])
        shot(device, "challenge_treehouse")

        # The vote of one is enough in a challenge.
        Treehouse(device).walk(device, "RACCOON", FARM_DOOR)
        device.wait_for_scene("Farm", seconds=30)
        match = Challenge()
        match.devices = [device]
        match.wait_for_ready(seconds=40)
        self.assertEqual(match.state()["phase"], "PLAY")


if __name__ == "__main__":
    main()
