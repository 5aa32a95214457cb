"""Rules changed on one machine's tablet reach every machine of the session, and only the one who decides may change them."""

from harness import Scenario, main
from session import Session

GRAVITY, POINTS, LENGTH, RESPAWN = 1000, 1, 2, 28
PLACE_TIME, RUN_TIME, DOUBLE_BOX, PIECES, PARTY_BOX, TAG = 3, 4, 5, 6, 29, 23
TRAP, COMEBACK, FOURTH = 4, 6, 10


def rules(device):
    return device.send("rules")


class RulesScenario(Scenario):
    def test_the_owners_changes_reach_the_host_without_a_window_and_every_client(self):
        session = Session(self, clients=2, dedicated=True)
        # The host's tablet is never shown, and hears the rules all the same.
        for device in session.clients:
            device.send("tablet-add")
        session.run(1)
        deciding = [device for device in session.devices if rules(device)["authority"]]
        self.assertEqual(len(deciding), 1, "one machine decides the rules")
        owner = deciding[0]
        others = [device for device in session.devices if device is not owner]
        self.assertIsNot(owner, session.host, "a host without a window leaves the rules to the room's owner")
        for device in session.clients:
            if device is not owner:
                self.assertTrue(rules(device)["locked"], "everybody else's rule controls are disabled")

        owner.send("rule-preset", 1)
        owner.send("rule", GRAVITY, "choose", 1)
        owner.send("rule", POINTS, "plus", 2)
        owner.send("rule", LENGTH, "plus", 1)
        owner.send("rule-point", TRAP, "plus")
        owner.send("rule-point", FOURTH, "plus")
        owner.send("rule-blocks", "minus")
        session.run(1)
        wanted = rules(owner)["rules"]
        self.assertEqual(wanted["modifiers"]["GravityMode"], 1)
        self.assertEqual(wanted["maxScore"], 250)
        self.assertEqual(wanted["points"][TRAP], [20, True, False])
        self.assertEqual(wanted["points"][FOURTH - 1], [10, True, False], "stepping up from nothing awards it")
        for device in others:
            self.assertEqual(rules(device)["rules"], wanted)
            if device is not session.host:  # which builds no tablet to show it on
                self.assertTrue(rules(device)["dirty"], "the others see that the preset's rules were changed")

        # The rest of the main page, the point page's bars and boxes, the tree house's boxes and the room's tag.
        before = rules(owner)["rules"]
        owner.send("rule", PLACE_TIME, "plus", 1)
        owner.send("rule", RUN_TIME, "plus", 2)
        owner.send("rule", DOUBLE_BOX, "choose", 2)
        owner.send("rule", PIECES, "plus", 1)
        owner.send("rule", PARTY_BOX, "choose", 1)
        owner.send("rule-toggle", RESPAWN, 2, 2)
        owner.send("rule-always", TRAP, "on")
        owner.send("rule-bar", COMEBACK)
        owner.send("rule-check", "keep", "on")
        owner.send("rule-check", "preview", "on")
        owner.send("rule", TAG, "choose", 1)
        session.run(1)
        wanted = rules(owner)["rules"]
        self.assertEqual(wanted["placeTime"], before["placeTime"] + 5)
        self.assertGreater(wanted["runTimer"], before["runTimer"])
        self.assertEqual(wanted["pieces"], before["pieces"] + 1)
        self.assertEqual({key: wanted[key] for key in ("doubleBox", "partyBox", "respawn")},
                         {"doubleBox": 2, "partyBox": 1, "respawn": 2})
        self.assertEqual(wanted["points"][TRAP], [20, True, True])
        self.assertFalse(wanted["points"][COMEBACK - 1][1], "a press on the bar stops awarding it")
        for device in others:
            self.assertEqual(rules(device)["rules"], wanted)
            self.assertTrue(device.send("lobby")["keep"])
            self.assertTrue(device.send("lobby")["preview"], "the tree house tries the modifiers out everywhere")
        self.assertEqual(session.host.send("lobby")["tag"], "Competitive", "the host keeps the owner's tag")
        for device in others[1:]:
            self.assertEqual(device.send("lobby")["shown"], "Competitive", "the others see the owner's tag")
            device.send("lobby-open")
        session.run(1.5)
        for device in others[1:]:
            self.assertTrue(device.send("lobby")["locked"], "only the owner may change the room's tag")
        owner.send("lobby-open")
        session.run(1.5)
        self.assertFalse(owner.send("lobby")["locked"])

        # Somebody else who tries anyway changes nothing anywhere.
        others[-1].send("rule", GRAVITY, "choose", 2)
        session.run(1)
        for device in (owner, session.host):
            self.assertEqual(rules(device)["rules"], wanted)

        owner.send("rule-blocks", "off")
        session.run(1)
        self.assertEqual(set(rules(owner)["rules"]["blocks"]), {0}, "everything off comes back through the host")
        owner.send("rule-blocks", "on")
        owner.send("rule-random")
        session.run(1)
        wanted = rules(owner)["rules"]
        self.assertTrue(any(wanted["modifiers"].values()))
        for device in others[:-1]:
            self.assertEqual(rules(device)["rules"], wanted)

        # Somebody who comes later gets the rules from the host as the hub takes them in.
        late = session.join()
        late.send("tablet-add")
        session.run(2)
        self.assertEqual(rules(late)["rules"], wanted)
        self.assertFalse(rules(late)["authority"])
        for flag in ("keep", "preview"):
            self.assertEqual(late.send("lobby")[flag], owner.send("lobby")[flag], flag)


if __name__ == "__main__":
    main()
