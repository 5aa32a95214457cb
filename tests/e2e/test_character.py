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

    def first_places(self, views, which):
        """Where each clip first showed, by one of the two views."""
        places = {}
        for view in views:
            places.setdefault(view[which]["clip"], view[which]["position"])
        return places

    def test_the_copy_runs_smoothly_and_falls_and_dies_where_its_original_did(self):
        self.start_at(10, 7)
        self.player.send("key", "D", "down")
        views = self.follow(100)

        xs = [copy["position"][0] for _, copy in views]
        steps = [later - earlier for earlier, later in zip(xs, xs[1:])]
        self.assertGreater(xs[-1] - xs[0], 4, "the copy stood still")
        self.assertGreaterEqual(min(steps), -0.01, "the copy went back")
        self.assertLess(max(steps), RUN_STEP, "the copy jumped ahead")

        original, copy = self.first_places(views, 0), self.first_places(views, 1)
        self.assertEqual(list(copy), list(original))
        self.assertLessEqual({"Walk", "Float", "Fall", "Hurt"}, set(copy))
        for clip, place in original.items():
            with self.subTest(clip):
                self.assertLess(abs(copy[clip][0] - place[0]) + abs(copy[clip][1] - place[1]), 0.3)
        self.assertTrue(views[-1][1]["dying"])
        self.assertEqual(views[-1][1]["cause"], "Falling")

    def test_the_copy_dances_at_the_goal_and_comes_to_rest_where_its_original_did(self):
        self.start_at(37, 13.5)
        self.player.send("key", "D", "down")
        self.session.wait_until(lambda: character(self.watcher, 2)["clip"] == "Dance", "the copy's dance")
        original = character(self.player, 2)
        copy = character(self.watcher, 2)
        self.assertTrue(copy["success"])
        self.assertLess(abs(copy["position"][0] - original["position"][0]), 0.3, "the copy danced before the goal")
        self.assertTrue(character(self.session.host, 2)["success"])
        self.assertFalse(character(self.watcher, 3)["success"])

        self.session.run(1)
        original, copy = character(self.player, 2), character(self.watcher, 2)
        for axis in (0, 1):
            self.assertAlmostEqual(copy["position"][axis], original["position"][axis], delta=0.01)
        self.assertEqual((copy["clip"], copy["facing"]), (original["clip"], original["facing"]))


if __name__ == "__main__":
    main()
