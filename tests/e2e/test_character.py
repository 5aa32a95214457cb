"""A character as the other machines of a session see it."""

from harness import Scenario, main
from session import Session

RUN_STEP = 6.5 / 60  # the farthest a walking character goes in a frame, with a little to spare


def character(device, number):
    return next(c for c in device.send("characters")["characters"] if c["number"] == number)


class CharacterScenario(Scenario):
    def setUp(self):
        """Player 2 plays; the host relays, and player 3's machine shows the copy."""
        self.session = Session(self, clients=2)
        self.session.give_animals()
        self.session.change_scene("Playground")
        self.session.host.send("character-spawn")
        self.session.wait_for_all(lambda device: len(device.send("characters")["characters"]) == 3, "the characters")
        self.player, self.watcher = self.session.clients

    def start_at(self, x, y):
        self.player.send("character-start", x, y)
        self.session.run(1)

    def follow(self, frames):
        """Both views of player 2, frame by frame."""
        views = []
        for _ in range(frames):
            self.session.step()
            views.append((character(self.player, 2), character(self.watcher, 2)))
        return views

    def test_the_copy_runs_smoothly_with_the_same_moves_and_comes_to_rest_where_the_original_did(self):
        self.start_at(2, 7)
        self.player.send("key", "D", "down")
        views = self.follow(60)
        self.player.send("key", "D", "up")
        views += self.follow(60)

        xs = [copy["position"][0] for _, copy in views]
        steps = [later - earlier for earlier, later in zip(xs, xs[1:])]
        self.assertGreater(xs[-1] - xs[0], 3, "the copy stood still")
        self.assertGreaterEqual(min(steps), -0.01, "the copy went back")
        self.assertLess(max(steps), RUN_STEP, "the copy jumped ahead")
        self.assertEqual(
            list(dict.fromkeys(copy["clip"] for _, copy in views)),
            list(dict.fromkeys(original["clip"] for original, _ in views)),
        )
        self.assertIn("Walk", [copy["clip"] for _, copy in views])
        original, copy = views[-1]
        for axis in (0, 1):
            self.assertAlmostEqual(copy["position"][axis], original["position"][axis], delta=0.01)
        self.assertEqual(copy["facing"], original["facing"])

    def test_the_copy_dies_in_the_pit_and_dances_at_the_goal_with_its_original(self):
        self.start_at(12, 7)
        self.player.send("key", "D", "down")
        self.session.wait_until(lambda: character(self.watcher, 2)["dying"], "the copy's death")
        self.assertEqual(character(self.watcher, 2)["cause"], "Falling")
        self.assertTrue(character(self.player, 2)["dying"])
        self.player.send("key", "D", "up")

        self.start_at(37, 13.5)
        self.player.send("key", "D", "down")
        self.session.wait_until(lambda: character(self.watcher, 2)["success"], "the copy's finish")
        self.session.run(1)
        self.assertEqual(character(self.watcher, 2)["clip"], "Dance")
        self.assertTrue(character(self.session.host, 2)["success"])
        self.assertFalse(character(self.watcher, 3)["success"])


if __name__ == "__main__":
    main()
