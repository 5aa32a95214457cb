"""The Squirrel and the Chameleon, earned in their own levels in a room of three, each a process of its own: the
earner's save, which has played the level, is offered the level's animal; the friends climb to its door and vote, one
puts a saw to the box, the animal goes into the earner's save alone, and back in the tree house the earner picks it and
plays."""

from harness import Scenario, main
from road import RoadCollector, owns
from treehouse import animal, shot


class RoadAnimalsScenario(RoadCollector, Scenario):
    def earn(self, level, animal_name, **save):
        session, floor, _ = self.collect(level, "Character", lambda xml: owns(xml, animal_name), **save)
        earner = session.host
        # The earner's new animal stands with the others; the earner gives back the raccoon, holding Back, and plays it.
        self.assertTrue(animal(earner, animal_name)["active"])
        earner.send("key", "Backspace", "down")
        session.run(1.5)
        earner.send("key", "Backspace", "up")
        session.run(1)
        floor.choose(earner, animal_name)
        picked = {each["animal"] for each in earner.send("session")["players"] if each["own"]}
        self.assertEqual(picked, {animal_name})
        floor.walk(earner, animal_name, animal(earner, animal_name)["world"][0] + 2)
        shot(earner, f"road_{animal_name.lower()}_hub")
        for device in session.devices:
            device.quit()

    def test_the_squirrel_is_earned_in_the_manor_and_the_chameleon_in_the_pyramid(self):
        for level, name, played, owned in (
            ("OLDMANSION", "SQUIRREL", [2], []),
            ("PYRAMID", "CHAMELEON", [2, 3, 4], ["SQUIRREL"]),
        ):
            with self.subTest(name):
                self.earn(level, name, levels=played, animals=owned)


if __name__ == "__main__":
    main()
