"""Each value of each modifier, chosen on the tablet in the tree house, is in force in the next match's round."""

from harness import Scenario, main
from match import LEVELS, Match
from session import seated

# Rule numbers, and the modes worth a round each (a few of the many delays will do).
MODIFIERS = {
    1000: range(1, 3), 1001: range(1, 4), 1002: range(1, 5), 1003: [1], 1004: [1], 1005: range(1, 5),
    1006: [1], 1009: [1], 1010: range(1, 5), 1011: range(1, 5), 1012: range(1, 4), 1013: range(1, 5),
    1014: range(1, 6), 1015: [1], 1016: range(1, 4), 1017: range(1, 4), 1018: [1, 7, 13], 1019: [1, 7, 13],
    1020: [1], 1021: range(1, 5), 1024: range(1, 4), 1025: [1],
}
# These step through their delays with plus and minus.
DELAYS = {1018, 1019}
# On and off modifiers list on first, except wall jumps, which are offered as allowed.
FLAGS_ON = {1003: 1, 1004: 0, 1006: 0, 1009: 0, 1015: 0, 1020: 0, 1025: 0}


class TabletMatch(Match):
    """Two players in the tree house, where the first works the tablet before the level."""

    def __init__(self, scenario, commands, rules, level="Farm"):
        self.device = device = scenario.device()
        self.devices = [device]
        device.send("session-local")
        device.send("pad", 0, "attach")
        device.step(3)
        device.send("match-seat", "pad")
        device.wait_until(lambda: len(seated(device)) == 2, "the seats")
        for number in seated(device):
            device.send("session-animal", number, number)
        device.send("tablet-add")
        device.step(2)
        self.set_rules(level, rules)
        for command in commands:
            device.send(*command)
        device.send("session-scene", level)
        device.wait_for_scene(level)


class RoundMatch(TabletMatch):
    """A modifier set on the tablet, and short rounds."""

    def __init__(self, scenario, rule, value, level="Farm"):
        how = ("plus", value) if rule in DELAYS else ("choose", FLAGS_ON.get(rule, value))
        super().__init__(scenario, [("rule", rule, *how)], {"box": "Disabled", "place_time": 2, "run_time": 4, "rounds": 3}, level)


class ModifierRounds(Scenario):
    def test_a_round_is_played_under_every_modifier_value(self):
        usual = RoundMatch(self, 1000, 0)
        usual.wait_for_phase("PLAY")
        baseline = usual.device.send("mods")["mods"]
        usual.device.quit()
        for rule, values in MODIFIERS.items():
            for value in values:
                with self.subTest(rule=rule, value=value):
                    match = RoundMatch(self, rule, value)
                    match.wait_for_phase("PLAY")
                    answer = match.device.send("mods")
                    self.assertTrue(answer["applied"])
                    changed = {key for key, now in answer["mods"].items() if now != baseline[key]}
                    self.assertTrue(changed, "the modifier changes nothing that the game reads")
                    match.wait_until(lambda: match.state()["round"] >= 2, "the next round", seconds=40)
                    match.device.quit()

    def test_the_match_rules_and_points_chosen_on_the_tablet_hold_in_the_next_match(self):
        # Building for five seconds, running for fifteen, one round, no party box, and a goal worth two points.
        match = TabletMatch(self, [
            ("rule", 3, "minus", 5), ("rule", 4, "plus", 1), ("rule-toggle", 2, 2, -11),
            ("rule", 29, "choose", 1), ("rule-point", 0, "plus"), ("rule-point", 0, "plus"),
            ("rule-point", 0, "plus"), ("rule-point", 0, "plus"), ("rule-point", 0, "plus"),
        ], {})
        rules = match.device.send("rules")["rules"]
        self.assertEqual((rules["placeTime"], rules["runTimer"], rules["rounds"], rules["partyBox"]), (5, 15, 1, 1))
        self.assertEqual(rules["points"][0][0], 100)
        match.wait_for_phase("PLACE", seconds=40)
        self.assertEqual(match.state()["items"], [], "no party box")
        match.wait_until(lambda: match.state()["phase"] == "PLAY", "the end of a short building time", seconds=9)
        match.wait_until(lambda: match.state()["scoreboard"], "the end of a short run", seconds=20)
        # Out of rounds and nobody ahead: a sudden death settles it, which a match of twelve rounds is far from.
        match.wait_until(lambda: match.state()["phase"] == "SUDDENDEATH", "a sudden death", seconds=60)
        self.assertLessEqual(match.state()["round"], 2)
        match.device.quit()


if __name__ == "__main__":
    main()
