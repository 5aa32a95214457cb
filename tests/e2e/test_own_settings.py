"""A player's own settings, by mouse and keyboard alone: where the touch buttons sit, and the book's sheets of keys,
options and statistics."""

import json

from harness import Scenario, development_only, main
from local_hub import reach_the_hub
from look import walk
from menu import SIDEBAR, at, back, open_tablet, present, reach_the_menu
from treehouse import animal, shot

EDITOR = "UISettingPanelWindow/"
JUMP = EDITOR + "Screen/Buttons/跳跃"
DANCE = EDITOR + "Screen/Buttons/跳舞"


def drag(device, start, end, moves=8, hold=0.0):
    """The mouse held down from one point to another, a frame to each move; `hold` seconds still first, as a cursor
    in the book needs to take the press as held."""
    (x0, y0), (x1, y1) = device.point(start), end
    device.send("mouse", x0, y0)
    device.step(2)
    device.send("mouse", x0, y0, "down")
    device.step(2)
    if hold:
        device.run(hold)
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
    [jump] = [each for each in device.find("Jump") if each["path"].endswith("TouchPanel(Clone)/Jump")]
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
        device.press("Escape")
        device.run(1)
        self.assertFalse(present(device, EDITOR + "Toolbar/Save"), "Escape gives up the edit")
        self.assertEqual(touch_jump(device), usual)
        if not present(device, "TouchControls/TouchLayout"):
            device.click(at(device, "Online/Edit"))
            device.run(1)
        open_editor(device, from_the_menu=False)
        self.assertEqual(where(device, JUMP), usual)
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


MENU_BOOK = "MainMenuBook(Clone)/Binding/Pages/"
HUB_BOOK = "RuleBook(Clone)/Binding/Pages/"
JUMP_KEY = "Pages/Keys/Face/JumpKey"


def open_the_menu_book(device):
    """The tablet's home leads straight to the book's own home page."""
    open_tablet(device)
    device.click(at(device, SIDEBAR + "Book"))
    device.run(1.5)


def key_shown(device):
    return at(device, JUMP_KEY + "/Face/Label")["text"]


def tablet_value(device, tail):
    """A value on the tablet's options, opened from the book's home page and closed again."""
    device.click(at(device, MENU_BOOK + "Home/Face/Play"))
    device.run(1.5)
    device.click(at(device, SIDEBAR + "Options"))
    device.run(1.2)
    value = at(device, tail)["text"]
    back(device)
    return value


class BookSheets(Scenario):
    def test_the_book_is_a_key_of_the_tablets_home_and_its_play_leads_back_there_past_the_way_out(self):
        """Reached from the home or from the way out, the book's Play shows the tablet's home; its keys sheet names
        the zoom's keys and the arrows and Backspace that work beside the bound ones."""
        device = self.device()
        reach_the_menu(device)
        open_tablet(device)
        for language in ("English", "Chinese (Simplified)"):
            device.send("language", language)
            device.run(0.3)
            sizes = {round(each["font"]) for each in device.shown("Text")
                     if SIDEBAR in each["path"] and each["path"].count("/Keys/") == 1 and each["text"]}
            self.assertEqual(len(sizes), 1, f"the home's keys are set alike in {language}: {sizes}")
        device.send("language", "English")
        device.click(at(device, SIDEBAR + "Book"))
        device.run(1.5)
        self.assertTrue(present(device, MENU_BOOK + "Home/Face/Options"), "the home key opens the book")
        # The title makes way: each of its letters lies whole beside the book, and on the screen.
        cover = next(each["box"] for each in device.find("menu_cover") if each["drawn"])
        letters = [each["box"] for each in device.find("SpriteRenderer")
                   if "Main Camera/Title/Letter" in each["path"] and each["drawn"] and each["box"]]
        self.assertGreaterEqual(len(letters), 8)
        for box in letters:
            self.assertTrue(cover[2] <= box[0] and box[2] <= 1280, f"a letter of the title at {box}, the book {cover}")
        device.click(at(device, MENU_BOOK + "Home/Face/Options"))
        device.run(1)
        # The options' lines follow each other at one pitch: none stands empty.
        labels = {each["path"].split("/")[-1]: each["screen"][1] for each in device.shown("Text")
                  if "Pages/Options/Face/" in each["path"] and each["path"].count("/Face/") == 1}
        lines = ("MusicVolume", "SoundVolume", "windowed", "Resolution", "vsync", "Quality", "ShowVersion",
                 "BackgroundAudio")
        heights = [labels[line] for line in lines]
        gaps = [below - above for above, below in zip(heights, heights[1:])]
        self.assertLess(max(gaps) - min(gaps), 3, f"the options' lines: {gaps}")
        shot(device, "book_options")
        device.click(at(device, MENU_BOOK + "Options/Face/Keys"))
        device.run(1)
        sheet = [each["text"] for each in device.shown("Text") if MENU_BOOK + "Keys/Face/" in each["path"]]
        for word in ("Zoom", "N   M", "↑", "↓", "←", "→", "Backspace"):
            self.assertIn(word, sheet, "the keys sheet")
        shot(device, "book_keys")
        for path in ("Keys/Face/Back", "Options/Face/Back"):
            device.click(at(device, MENU_BOOK + path))
            device.run(1)
        for way in ("home", "quit"):
            device.click(at(device, MENU_BOOK + "Home/Face/Play"))
            device.run(1.5)
            self.assertTrue(present(device, SIDEBAR + "PlayLocal"), f"the book's Play, reached from the {way}")
            self.assertFalse(present(device, "QuitScreen/Body/Cancel"))
            device.click(at(device, SIDEBAR + "Quit"))
            device.run(1.2)
            device.click(at(device, "QuitScreen/Body/ToBook"))
            device.run(1.5)
        device.click(at(device, MENU_BOOK + "Home/Face/Play"))
        device.run(1.5)
        device.click(at(device, SIDEBAR + "Options"))
        device.run(1.2)
        device.click(at(device, "Keys/Edit"))
        device.run(1.2)
        tablet = [each["text"] for each in device.shown("Text") if "KeysPage/Rows/" in each["path"]]
        for word in ("↑", "Backspace"):
            self.assertIn(word, tablet, "the tablet's keys page")
        shot(device, "tablet_keys")

    def test_the_key_sheet_rebinds_escape_keeps_the_old_key_and_the_binding_holds_after_a_restart(self):
        device = self.device()
        reach_the_menu(device)
        open_the_menu_book(device)
        device.click(at(device, MENU_BOOK + "Home/Face/Options"))
        device.run(1)
        device.click(at(device, MENU_BOOK + "Options/Face/Keys"))
        device.run(1)
        usual = key_shown(device)

        device.click(at(device, JUMP_KEY))
        device.run(0.3)
        self.assertEqual(key_shown(device), "...?")
        device.press("G")
        device.run(0.3)
        self.assertEqual(key_shown(device), "G")

        # A second wait, given up with Escape, changes nothing, and lets go of the book.
        device.click(at(device, JUMP_KEY))
        device.run(0.3)
        self.assertEqual(key_shown(device), "...?")
        device.press("Escape")
        device.run(0.5)
        self.assertEqual(key_shown(device), "G")
        self.assertTrue(present(device, JUMP_KEY), "Escape gave up the wait, and left the book on its sheet")
        device.click(at(device, MENU_BOOK + "Keys/Face/Back"))
        device.run(1)
        self.assertTrue(present(device, MENU_BOOK + "Options/Face/Keys"), "the other buttons take presses again")

        # The languages, each under its own name, as on the tablet.
        device.click(at(device, MENU_BOOK + "Options/Face/Languages"))
        device.run(1)
        device.click(at(device, MENU_BOOK + "Languages/Face/简体中文"))
        device.run(1)
        self.assertEqual(at(device, MENU_BOOK + "Languages/Face/Back/Face/Label")["text"], "返回")
        device.click(at(device, MENU_BOOK + "Languages/Face/English"))
        device.run(1)
        self.assertEqual(at(device, MENU_BOOK + "Languages/Face/Back/Face/Label")["text"], "Back")
        back(device)

        device.quit()

        again = self.device(data_dir=device.data_dir)
        reach_the_menu(again, first_time=False)
        open_the_menu_book(again)
        again.click(at(again, MENU_BOOK + "Home/Face/Options"))
        again.run(1)
        again.click(at(again, MENU_BOOK + "Options/Face/Keys"))
        again.run(1)
        self.assertEqual(key_shown(again), "G", "the binding holds after a restart")
        again.click(at(again, MENU_BOOK + "Keys/Face/Reset"))
        again.run(0.5)
        self.assertEqual(key_shown(again), usual, "the usual keys are back")
        again.press("G")
        again.run(0.5)
        self.assertTrue(present(again, JUMP_KEY), "G presses nothing once the usual keys are back")

        # The volume sheet moves the same music as the tablet's slider.
        again.click(at(again, MENU_BOOK + "Keys/Face/Back"))
        again.run(1)
        knob = at(again, MENU_BOOK + "Options/Face/Music/Knob")
        drag(again, knob, (knob["screen"][0] - 70, knob["screen"][1]), hold=0.7)
        again.run(0.5)
        self.assertLess(at(again, MENU_BOOK + "Options/Face/Music/Knob")["screen"][0], knob["screen"][0] - 40)
        back(again)
        self.assertTrue(present(again, MENU_BOOK + "Home/Face/Play"), "Back leads home from the options")
        self.assertNotEqual(tablet_value(again, "Music/Value"), "100%")
        again.quit()

    def test_the_hub_book_shows_what_was_done_and_starts_it_again_after_asking_twice(self):
        device = self.device()
        reach_the_hub(device)
        device.click(animal(device, "SHEEP"))
        device.run(2)
        for _ in range(3):
            device.press("Space", frames=20)
            device.run(1)
        walk(device, -21.5)
        device.press("Space")  # the lectern's book
        device.run(1.5)
        device.click(at(device, HUB_BOOK + "Rules/Face/Statistics"))
        device.run(1.2)
        jumps = HUB_BOOK + "AnimalStats/Face/Tablet/Stat/Jumps/Value"
        self.assertGreaterEqual(int(at(device, jumps)["text"]), 3)
        self.assertTrue(present(device, HUB_BOOK + "AnimalStats/Face/Animals/Animal3/Figure1"), "the sheep's line")
        self.assertFalse(present(device, HUB_BOOK + "AnimalStats/Face/Animals/Animal5/Figure1"), "no locked animal")

        device.click(at(device, HUB_BOOK + "AnimalStats/Next Page"))
        device.run(1)
        levels = HUB_BOOK + "LevelStats/Face/"
        self.assertFalse(present(device, levels + "Question/ResetQuestion"), "nothing is asked before the press")
        device.click(at(device, levels + "Reset"))
        self.assertTrue(present(device, levels + "Question/ResetQuestion"))
        device.click(at(device, levels + "No"))
        self.assertFalse(present(device, levels + "Question/ResetQuestion"), "No closes the question")
        device.click(at(device, levels + "Reset"))
        device.click(at(device, levels + "Yes"))
        self.assertTrue(present(device, levels + "Question/ResetQuestion"), "the first question stays beside the second")
        self.assertTrue(present(device, levels + "QuestionAgain/ResetAgain"))
        device.shot(str(self.folder() / "levels.png"))
        device.click(at(device, levels + "YesAgain"))
        device.run(0.5)
        self.assertFalse(present(device, levels + "QuestionAgain/ResetAgain"))
        device.click(at(device, HUB_BOOK + "LevelStats/Previous Page"))
        device.run(1)
        self.assertEqual(at(device, jumps)["text"], "0", "every figure starts again from nothing")
        device.quit()


@development_only
class StatisticsScene(Scenario):
    def test_a_development_build_reads_changes_saves_and_loads_the_figures(self):
        device = self.device()
        reach_the_menu(device)
        device.send("load", "Statistics")
        device.wait_for_scene("Statistics", seconds=20)
        device.run(1)
        played = "Statistics/Board/Played"
        figure = lambda tail: [each for each in device.shown(tail.split("/")[-1]) if each["path"].endswith(tail)][-1]
        self.assertEqual(figure(played)["text"], "0")
        device.click(figure(played))
        self.assertEqual(figure(played)["text"], "1")

        device.click(figure("Board/SHEEP Outfits"))
        device.run(0.5)
        self.assertEqual(at(device, "OutfitSelect/Panel/Title")["text"], "Select outfits for SHEEP")
        rows = [each for each in device.shown("Box") if "OutfitSelect/Panel/Rows" in each["path"]]
        self.assertEqual(len(rows), 4, "a row for each of the sheep's four outfits")
        device.click(rows[1])
        device.click(at(device, "OutfitSelect/Panel/OK"))
        device.run(0.5)
        self.assertEqual(figure("Board/SHEEP Outfits")["text"], "1/4")

        device.click(at(device, "SaveButtons/Save beta"))
        device.run(0.5)
        self.assertTrue((device.data_dir / "saveData-Beta.twk").exists())
        device.click(figure(played))
        self.assertEqual(figure(played)["text"], "2")
        device.click(at(device, "SaveButtons/Load beta"))
        device.run(0.5)
        self.assertEqual(figure(played)["text"], "1", "the figures come back as they were saved")
        self.assertEqual(figure("Board/SHEEP Outfits")["text"], "1/4")
        device.quit()


if __name__ == "__main__":
    main()
