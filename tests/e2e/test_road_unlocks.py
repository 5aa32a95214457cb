"""The road's level boxes, each in a room of three, each a process of its own: the manor's box holds the falls and the
falls' box the pyramid, each popped into the earner's save alone, and the tree then grows the next door in its crown;
after the pyramid the next level with a door of its own is offered."""

from harness import Scenario, main
from road import LEVELS, RoadCollector
from saves import unlocked
from session import Session
from treehouse import hub

NAMES = {"WATERFALL": "Misty Falls", "PYRAMID": "Sunbaked Pyramid"}


class RoadUnlocksScenario(RoadCollector, Scenario):
    def test_the_manor_hands_on_the_falls_and_the_falls_the_pyramid(self):
        for level, following, played in (("OLDMANSION", "WATERFALL", [2]), ("WATERFALL", "PYRAMID", [2, 3])):
            with self.subTest(level):
                number = LEVELS[following][0]
                session, floor, tree = self.collect(
                    level, "Level", lambda xml: unlocked(xml, number), levels=played, since_level=3
                )
                self.assertTrue(any(NAMES[following] in text for text in self.box_texts), self.box_texts)
                self.assertEqual(floor.agree("the tree", lambda state: state["tree"]), tree + 1)
                doors = floor.agree(
                    "the doors", lambda state: {each["level"]: each["shown"] for each in state["doors"]}
                )
                self.assertTrue(doors[following], f"the door of {following} hangs in the crown")
                for device in session.devices:
                    device.quit()

    def test_after_the_pyramid_the_road_goes_on_only_to_a_level_with_a_door(self):
        # The windmill's door stands under the fifth stage, so it is next; the metal plant after it has none.
        folder = self.seasoned_folder(levels=[2, 3, 4], animals=["SQUIRREL", "CHAMELEON"], since_level=3)
        session = Session(self, clients=0, data_dirs=[folder], host_seed=2)
        session.run(3)
        waiting = hub(session.host)["unlocks"]
        self.assertEqual([(each["kind"], each["level"]) for each in waiting["waiting"]], [("Level", "WINDMILL")])
        self.assertEqual(waiting["in"], "PYRAMID")


if __name__ == "__main__":
    main()
