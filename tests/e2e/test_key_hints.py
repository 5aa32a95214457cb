"""The hints of a match name the keys of the players who read them: creative's first hint names the book's key on
the keyboard, a pad's button, or both when both are in play."""

from harness import Scenario, main
from match import LocalMatch


class KeyHints(Scenario):
    def test_creatives_first_hint_names_the_book_key_of_each_kind_of_controller_in_play(self):
        for all_pads, players, hint in ((True, 1, "Press Y to open the item book and pick an item"),
                                        (False, 2, "Press R or Y to open the item book and pick an item")):
            with self.subTest(all_pads=all_pads):
                game = LocalMatch(self, players=players, all_pads=all_pads, mode="CREATIVE")
                game.device.press("Left")  # the keys are in hand, as they are after the menus
                game.wait_for_phase("PLACE", seconds=40)
                game.device.run(1)
                shown = [each["text"] for each in game.device.shown("Text") if "item book" in each["text"]]
                self.assertEqual(shown, [hint])
                game.device.close()


if __name__ == "__main__":
    main()
