"""The way into a challenge: alone in the tree house, the tablet's mode dialog offers it, the tree house takes its
colours, and one player's vote is enough to start Farm."""

from challenge import Challenge
from harness import Scenario, main
from local_hub import FARM_DOOR, at, reach_the_hub
from match import PLACEHOLDER
from menu import present
from session import Session
from treehouse import SIDEBAR, Treehouse, animal, shot

BUTTON_GROUP = 9


def choose_challenge(device, run):
    """On the tablet's mode dialog; `run` lets every machine of a room run meanwhile."""
    device.press("Tab")
    run(1.5)
    device.click(at(device, SIDEBAR + "TreehouseHome/Keys/Mode"))
    run(1)
    at(device, "Choices/Choice1")
    offered = [present(device, f"Choices/Choice{i}") for i in range(1, 6)]
    choice = next(found[0] for found in offered if found and found[0]["text"] == "Challenge")
    device.click(choice)
    run(1)
    for _ in range(3):
        if device.send("hub")["mode"] == "CHALLENGE" and not device.shown("Choices"):
            break
        device.press("Backspace")
        run(1.2)
    device.press("Tab")
    run(2)


class ChallengeHubScenario(Scenario):
    def test_alone_in_the_tree_house_the_tablet_starts_a_challenge_on_farm(self):
        device = self.device()
        reach_the_hub(device)
        device.click(animal(device, "RACCOON"))
        device.run(1)
        party = device.send("challenge-hub-colours")["colours"]

        choose_challenge(device, device.run)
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

    def test_alone_in_a_room_the_owner_s_tablet_starts_a_challenge_on_farm(self):
        session = Session(self, clients=1, dedicated=True)
        host, guest = session.devices
        host.send("session-animal", 1, PLACEHOLDER)
        session.run(3)
        floor = Treehouse(session)
        floor.choose(guest, "QUANDOR")
        party = guest.send("challenge-hub-colours")["colours"]

        choose_challenge(guest, session.run)
        self.assertEqual(floor.agree("the mode", lambda state: state["mode"]), "CHALLENGE")
        colours = [device.send("challenge-hub-colours")["colours"] for device in session.devices]
        self.assertEqual(colours[0], colours[1], "the host's tree house and the guest's")
        self.assertNotEqual(colours[1][BUTTON_GROUP], party[BUTTON_GROUP])
        shot(guest, "challenge_treehouse_room")

        # The room's one player votes alone; the dedicated host's placeholder has no say.
        floor.walk(guest, "QUANDOR", FARM_DOOR)
        session.wait_for_all(lambda device: device.scene == "Farm", "everybody on Farm", seconds=40)
        match = Challenge()
        match.devices = session.devices
        match.step = session.step
        match.wait_until(lambda: match.state(guest)["ready"], "the ready message", seconds=40)
        self.assertEqual({match.state(device)["phase"] for device in session.devices}, {"PLAY"})


if __name__ == "__main__":
    main()
