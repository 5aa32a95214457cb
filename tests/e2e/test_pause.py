"""A match paused on one machine: the pausing player's book on its tablet is the pause menu, and its Back is the
pause's, step by step back to the game."""

from harness import Scenario, main
from match import LocalMatch
from treehouse import on_screen

HOME = "SidebarLayer/Sidebar/Container/Pages/PauseHome/Keys/"


class Pause(Scenario):
    def paused(self, match):
        return match.state(match.device)["paused"]

    def test_back_leaves_the_tablets_screens_then_the_book_and_then_the_pause(self):
        match = LocalMatch(self, players=2)
        device = match.device
        match.wait_for_phase("PLACE", seconds=40)
        device.run(1)
        self.assertFalse(self.paused(match))

        device.press("Escape")
        device.run(1.5)
        self.assertTrue(self.paused(match))
        self.assertIn("UI_Pause_Game", device.send("sounds")["posted"], "the pause is heard")
        self.assertTrue(on_screen(device, HOME + "Resume"))
        device.click(on_screen(device, HOME + "Options")[0])
        device.run(1.2)
        self.assertFalse(on_screen(device, HOME + "Resume"))
        device.shot(device.home / "options.png")

        # Back: out of the options to the pause's home, still paused.
        device.press("Backspace")
        device.run(1.2)
        self.assertTrue(on_screen(device, HOME + "Resume"))
        self.assertTrue(self.paused(match))

        # Back again, as often as the book has pages to go back to, and the game goes on with the book put away.
        for _ in range(3):
            if not self.paused(match):
                break
            device.press("Backspace")
            device.run(1.2)
        self.assertFalse(self.paused(match))
        self.assertFalse(on_screen(device, HOME + "Resume"))
        self.assertEqual(device.log().splitlines().count("BACK"), 1, "the pause menu took the last Back, once")

        # Resume on the tablet ends the pause too, and a pause after it is heard again.
        device.press("Escape")
        device.run(1.5)
        self.assertTrue(self.paused(match))
        device.click(on_screen(device, HOME + "Resume")[0])
        device.run(1.5)
        self.assertFalse(self.paused(match))
        device.quit()


if __name__ == "__main__":
    main()
