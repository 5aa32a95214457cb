"""The falls, the pyramid, the bridge, the windmill and the fair, each played on one machine by three players: a bare
run from the start reaches no goal in the first round, the level's set pieces raise nothing, and every sound that it
posts is heard."""

from building import pieces
from harness import Scenario, main
from match import LocalMatch
from session import HUB

# A spot for a log in each level where it fits, away from the set pieces.
LOG_SPOTS = {"RicketyHouse": (24, 9), "Waterfall": (17, 11), "Pyramid": (17, 9), "RollerCoaster": (50, 15)}


def layout(device):
    return sorted((piece["name"], tuple(round(c, 2) for c in piece["at"])) for piece in pieces(device).values())


class RoadLevelsScenario(Scenario):
    def test_nobody_crosses_bare_and_nothing_is_silent(self):
        for level in ["Waterfall", "Pyramid", "CrumblingBridge", "WindMill", "RollerCoaster"]:
            with self.subTest(level):
                match = LocalMatch(self, players=3, level=level, only="Log", double_box="Off", run_time=25)
                match.wait_for_phase("PLACE", seconds=90)
                for bot in match.bots:
                    bot.pick()
                match.wait_for_run(seconds=60)
                for bot in match.bots:
                    bot.hold("right")
                    bot.hold("sprint")
                match.run(0.8)
                for bot in match.bots:
                    bot.hold("jump")
                match.wait_until(lambda: match.state()["scoreboard"], "the end of the round", seconds=40)
                for bot in match.bots:
                    bot.let_go()
                self.assertFalse(any(p["success"] for p in match.state()["players"]), "a bare run reached the goal")
                self.assertEqual(match.device.send("sounds")["silent"], [])
                match.device.quit()

    def test_a_saved_level_comes_back_with_its_pieces_and_set_pieces_where_they_were(self):
        for level, spot in LOG_SPOTS.items():
            with self.subTest(level):
                match = LocalMatch(self, players=2, level=level, only="Log", double_box="Off")
                device = match.device
                match.wait_for_phase("PLACE", seconds=90)
                for bot in match.bots:
                    bot.pick()
                match.bots[0].place(spot)
                match.wait_for_run(seconds=60)
                built = layout(device)
                self.assertIn("Log", [name for name, _ in built])
                saved = device.send("match-save", "Road")["path"]
                device.send("session-scene", HUB)
                device.wait_for_scene(HUB)
                device.send("match-snapshot", saved)
                device.send("session-scene", level)
                device.wait_for_scene(level)
                match.wait_for_phase("PLACE", seconds=90)
                match.run(1)
                self.assertEqual(layout(device), built)
                device.quit()


if __name__ == "__main__":
    main()
