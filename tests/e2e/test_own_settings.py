"""A player's own settings, by mouse and keyboard alone: where the touch buttons sit, and the book's sheets of keys,
options and statistics."""

import json

from harness import Scenario, main
from test_tablet import SIDEBAR, at, back, open_tablet, present, reach_the_menu

EDITOR = "UISettingPanelWindow/"
JUMP = EDITOR + "Screen/Buttons/跳跃"
DANCE = EDITOR + "Screen/Buttons/跳舞"


def drag(device, start, end, moves=8):
    """The mouse held down from one point to another, a frame to each move."""
    (x0, y0), (x1, y1) = device.point(start), end
    device.send("mouse", x0, y0)
    device.step(2)
    device.send("mouse", x0, y0, "down")
    device.step(2)
    for move in range(1, moves + 1):
        device.send("mouse", round(x0 + (x1 - x0) * move / moves), round(y0 + (y1 - y0) * move / moves))
        device.step(1)
    device.send("mouse", x1, y1, "up")
    device.step(4)


def where(device, tail):
    return tuple(round(value) for value in at(device, tail)["screen"])


def stored_layout(device):
    """The layout that the game keeps, by button."""
    settings = json.loads((device.data_dir / "stored-settings.json").read_text())
    return json.loads(settings["GameInputSetting_17"])["buttonConfigNodes"]


def open_editor(device, from_the_menu=True):
    if from_the_menu:
        open_tablet(device)
        device.click(at(device, SIDEBAR + "Options"))
        device.run(1.2)
        device.click(at(device, "Online/Edit"))
        device.run(1)
    device.click(at(device, "TouchControls/TouchLayout"))
    device.run(1)


def touch_jump(device):
    """Where the touch panel's own jump button sits, shown or not."""
    [jump] = [each for each in device.find("Jump") if each["path"].endswith("TouchPannel(Clone)/Jump")]
    return tuple(round(value) for value in jump["screen"])


class TouchLayout(Scenario):
    def test_buttons_move_and_resize_spring_back_from_the_top_and_keep_after_a_restart(self):
        device = self.device()
        reach_the_menu(device)
        usual = touch_jump(device)
        open_editor(device)
        self.assertEqual(where(device, JUMP), usual, "the editor shows the buttons where they sit")
        self.assertFalse(present(device, EDITOR + "Toolbar/Minus"), "nothing is chosen yet")

        drag(device, at(device, JUMP), (700, 500))
        self.assertEqual(where(device, JUMP), (700, 500), "dropped where nothing forbids it")
        drag(device, at(device, JUMP), (700, 150))
        self.assertEqual(where(device, JUMP), (700, 500), "the top of the screen keeps no button")
        drag(device, at(device, JUMP), (120, 600))
        self.assertEqual(where(device, JUMP), (700, 500), "nor the bottom left, where the stick is")

        # The jump is at its largest: only minus shows, and each press takes a step off.
        device.click(at(device, JUMP))
        self.assertTrue(present(device, EDITOR + "Toolbar/Minus"))
        self.assertFalse(present(device, EDITOR + "Toolbar/Plus"), "no plus at the largest size")
        for _ in range(20):
            if not present(device, EDITOR + "Toolbar/Minus"):
                break
            device.click(at(device, EDITOR + "Toolbar/Minus"))
        self.assertTrue(present(device, EDITOR + "Toolbar/Plus"), "plus shows at the smallest size")
        device.click(at(device, EDITOR + "Toolbar/Plus"))
        self.assertTrue(present(device, EDITOR + "Toolbar/Minus"), "and minus again once it has grown")

        # Cancel stores nothing; Save stores it, and the touch buttons move at once.
        device.click(at(device, EDITOR + "Toolbar/Cancel"))
        device.run(0.5)
        self.assertEqual(touch_jump(device), usual)
        open_editor(device, from_the_menu=False)
        self.assertEqual(where(device, JUMP), usual, "a cancelled edit is gone")
        drag(device, at(device, JUMP), (700, 500))
        device.click(at(device, JUMP))
        for _ in range(10):
            device.click(at(device, EDITOR + "Toolbar/Minus"))
        device.click(at(device, EDITOR + "Toolbar/Save"))
        device.run(0.5)
        self.assertFalse(present(device, EDITOR + "Toolbar/Save"), "the editor has closed")
        self.assertEqual(touch_jump(device), (700, 500), "the touch button moved without a restart")
        jump = stored_layout(device)["1002"]
        self.assertEqual(jump["size"], 150)
        # In pixels of a screen 1920 wide, from its bottom right corner.
        self.assertAlmostEqual(jump["anchorPosition"]["x"], 700 * 1.5 - 1920, delta=2)
        self.assertAlmostEqual(jump["anchorPosition"]["y"], (720 - 500) * 1.5, delta=2)
        device.quit()

        again = self.device(data_dir=device.data_dir)
        reach_the_menu(again, first_time=False)
        self.assertEqual(touch_jump(again), (700, 500))
        open_editor(again)
        self.assertEqual(where(again, JUMP), (700, 500), "the layout holds after a restart")

        # Start over, then Save: the game's own layout again.
        again.click(at(again, EDITOR + "Toolbar/Revert"))
        self.assertEqual(where(again, JUMP), usual, "start over shows the game's own layout")
        again.click(at(again, EDITOR + "Toolbar/Save"))
        again.run(0.5)
        self.assertEqual(touch_jump(again), usual)
        self.assertEqual(stored_layout(again)["1002"]["size"], 200)
        open_editor(again, from_the_menu=False)
        self.assertEqual(where(again, JUMP), usual)
        again.quit()

    def test_a_stored_layout_that_cannot_be_read_opens_the_editor_on_the_game_own(self):
        device = self.device()
        reach_the_menu(device)
        usual = touch_jump(device)
        device.quit()
        kept = device.data_dir / "stored-settings.json"
        settings = json.loads(kept.read_text())
        settings["GameInputSetting_17"] = '{"buttonConfigNodes":{"1002":{"size":"large"'
        kept.write_text(json.dumps(settings))

        again = self.device(data_dir=device.data_dir)
        reach_the_menu(again, first_time=False)
        open_editor(again)
        self.assertEqual(where(again, JUMP), usual)
        self.assertIn("The touch layout cannot be read", again.log())
        drag(again, at(again, JUMP), (700, 500))
        again.click(at(again, EDITOR + "Toolbar/Save"))
        again.run(0.5)
        self.assertEqual(stored_layout(again)["1002"]["size"], 200, "saving puts a readable layout in its place")
        again.quit()


if __name__ == "__main__":
    main()
