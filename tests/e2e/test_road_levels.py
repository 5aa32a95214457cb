"""The falls, the pyramid and the windmill, each played on one machine by three players: a bare run from the start
reaches no goal in the first round, the level's set pieces raise nothing, and every sound that it posts is heard."""

from harness import Scenario, main
from match import LocalMatch


class RoadLevelsScenario(Scenario):
    def test_nobody_crosses_bare_and_nothing_is_silent(self):
        for level in ["Waterfall", "Pyramid", "WindMill"]:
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


if __name__ == "__main__":
    main()
