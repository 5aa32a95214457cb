"""The test level's yard played with a character on the keys: ice cubes sink onto the bank, where each breaks on the
first thing that it meets, the character's head among them, and never passes through it; scrap blows out of the
chimney stack past a character that runs by, and is gone high above it. Nothing harms the character, and the level
keeps running with every sound heard."""

from harness import Scenario, main
from treehouse import shot

YARD = "PlaygroundYard"
# The bank under the ice drops (x 93 to 97), and the stack yard beside the chimney stack (x 127).
BANK, STACK_YARD = (95.0, 7.5), (125.0, 7.5)
HALF_WIDTH, HEIGHT = 0.33 + 0.33, 1.4  # the body's half width with a cube's, and its height


def me(device):
    """The bare character that plays (the match's own, held off stage, stays where the match left it)."""
    return max(device.send("characters")["characters"], key=lambda each: each["position"][0])


def cubes(device):
    return [each["world"] for each in device.find("Ice Cube(Clone)") if each["active"]]


class RoadYardScenario(Scenario):
    def enter_the_yard(self):
        device = self.device()
        device.send("session-local")
        device.wait_until(lambda: device.send("session")["players"], "the player")
        device.send("session-animal", 1, 1)
        device.send("session-scene", YARD)
        device.wait_for_scene(YARD)
        device.send("character-spawn")
        device.wait_until(lambda: device.send("characters")["characters"], "the character")
        return device

    def test_ice_breaks_on_a_head_and_scrap_blows_past_a_runner(self):
        device = self.enter_the_yard()
        device.send("character-start", *BANK)
        device.run(1)
        overhead = 0
        for _ in range(12 * 20):  # twelve seconds, three frames at a time
            device.step(3)
            body = me(device)
            x, y = body["position"]
            self.assertFalse(body["dying"], body)
            for cube in cubes(device):
                inside = abs(cube[0] - x) < HALF_WIDTH - 0.1 and y + 0.2 < cube[1] < y + HEIGHT - 0.2
                self.assertFalse(inside, f"a cube at {cube} went into the character at {(x, y)}")
                overhead += abs(cube[0] - x) < HALF_WIDTH - 0.1 and y + HEIGHT - 0.2 <= cube[1] < y + HEIGHT + 0.6
        self.assertGreater(overhead, 0, "no cube came down onto the character")
        shot(device, "road_yard_ice")
        self.assertIn("SFX_Level_Yard_Ice_Break", device.send("sounds")["posted"])
        self.assertLess(len(cubes(device)), 4, "the cubes break, and do not pile up")

        device.send("character-start", *STACK_YARD)
        device.run(1)
        device.send("key", "Right", "down")
        device.run(1.2)
        shot(device, "road_yard_scrap")
        device.send("key", "Right", "up")
        device.run(6)
        body = me(device)
        self.assertFalse(body["dying"], body)
        self.assertGreater(body["position"][0], STACK_YARD[0] + 3, "the scrap stopped nobody")
        scrap = [each["world"] for each in device.find("Scrap(Clone)")]
        self.assertTrue(scrap, "scrap blows out of the stack")
        self.assertLess(len(scrap), 8, "and is gone at its killer")
        self.assertTrue(all(piece[1] < 20 for piece in scrap), scrap)
        self.assertEqual(device.send("sounds")["silent"], [])
        self.assertEqual(device.send("step", 1)["scene"], YARD)


if __name__ == "__main__":
    main()
