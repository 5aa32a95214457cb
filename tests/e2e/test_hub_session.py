"""The tree house shared by a host and two clients, each a process of its own, played by input on the clients: the
mode switch, the credits, the handicap pads and a vote split between two doors come out the same on every machine."""

from harness import Scenario, main
from match import PLACEHOLDER
from session import Session
from treehouse import Treehouse, hub, shot

LEVEL_SCENES = {"Farm", "Rooftops"}


class HubSessionScenario(Scenario):
    def test_the_switch_the_pads_and_a_split_vote_agree_everywhere(self):
        session = Session(self, clients=2, dedicated=True)
        floor = Treehouse(session)
        host, two, three = session.devices
        host.send("session-animal", 1, PLACEHOLDER)
        session.run(3)
        floor.choose(two, "QUANDOR")
        floor.choose(three, "SHEEP")
        # In a room the sign by the couch tells how friends come in, and not how they share a keyboard; with two in the
        # room it has been answered, and stands no more.
        [sign] = [each for each in two.find("Newcomer") if each["path"].endswith("Words/Newcomer")] or two.find("Newcomer")
        self.assertIn("Play online", sign["text"])
        self.assertFalse(sign["shown"])

        # The room's owner has the switch locked, as every room starts, and unlocks it on the tablet.
        self.assertTrue(floor.agree("the switch's lock", lambda state: state["switch_locked"]))
        self.assertEqual(three.one("Lock Reason")["text"], "The room's owner chooses the mode")
        floor.unlock_switch()
        self.assertFalse(floor.agree("the switch's lock", lambda state: state["switch_locked"]))
        before = hub(host)["mode"]
        floor.switch_mode(three, "SHEEP")
        self.assertNotEqual(floor.agree("the mode", lambda state: state["mode"]), before)
        shot(three, "hub_session_switch")

        # Whoever steps on the credits' button rolls them for everybody.
        self.assertFalse(floor.agree("the credits", lambda state: state["credits"]))
        floor.walk(two, "QUANDOR", floor.SHAFT)
        floor.walk(two, "QUANDOR", floor.CREDITS)
        self.assertTrue(floor.agree("the credits", lambda state: state["credits"]))
        shot(two, "hub_session_credits")
        floor.climb_out(two, "QUANDOR")

        # Each lands on the minus pad, the sheep twice, and then the sheep resets its own.
        floor.walk(two, "QUANDOR", floor.MINUS)
        floor.jump(two)
        floor.walk(two, "QUANDOR", floor.MINUS + 2.5)
        floor.walk(three, "SHEEP", floor.MINUS)
        floor.jump(three)
        floor.jump(three)
        handicaps = floor.agree("the handicaps", lambda state: state["handicaps"]["players"])
        self.assertEqual((handicaps["2"], handicaps["3"]), (90, 80))
        for device in (two, three):
            self.assertEqual(sorted(hub(device)["handicaps"]["board"]), ["80%", "90%"], "the board shows them")
        floor.walk(three, "SHEEP", floor.RESET)
        floor.jump(three)
        handicaps = floor.agree("the handicaps", lambda state: state["handicaps"]["players"])
        self.assertEqual((handicaps["2"], handicaps["3"]), (90, 100))

        # One for each door: the lights go round and the arrows are taken away until one door is left.
        floor.walk(two, "QUANDOR", floor.DOORS["FARM"])
        floor.walk(three, "SHEEP", floor.DOORS["ROOFTOPS"])
        shot(three, "hub_session_votes")
        voters = floor.agree("the votes", lambda state: {door["level"]: door["voters"] for door in state["doors"]})
        self.assertEqual(voters, {**dict.fromkeys(voters, []), "FARM": ["QUANDOR"], "ROOFTOPS": ["SHEEP"]})
        session.wait_until(lambda: hub(host)["contested"], "the contested vote")
        session.wait_until(lambda: host.scene in LEVEL_SCENES, "the chosen level", seconds=30)
        session.wait_for_all(lambda device: device.scene == host.scene, "everybody in the level", seconds=30)
        floor.agree("the mode of the match", lambda state: state["mode"])


if __name__ == "__main__":
    main()
