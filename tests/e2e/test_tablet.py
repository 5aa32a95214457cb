"""The main menu's tablet, tried as a newcomer would: with the mouse, the keyboard and nothing else."""

from harness import Scenario, main
from menu import SIDEBAR, at, back, open_tablet, present, reach_the_menu


def swipe(device, start, end, moves):
    """One finger across the screen at the height of `start`, in so many moves of a frame each."""
    (x0, y), (x1, _) = start, end
    device.send("finger", 1, x0, y, "down")
    device.step(2)
    for move in range(1, moves + 1):
        device.send("finger", 1, round(x0 + (x1 - x0) * move / moves), y, "move")
        device.step(1)
    device.send("finger", 1, x1, y, "up")
    device.step(30)


class TabletScenario(Scenario):
    def test_pages_swipe_and_the_item_grid_names_what_the_cursor_rests_on(self):
        device = self.device()
        reach_the_menu(device)
        open_tablet(device)
        device.click(at(device, SIDEBAR + "Help"))
        device.run(1.2)
        page = lambda: at(device, "HelpScreen/Pager/Page")["text"]
        self.assertEqual(page(), "1/3")
        swipe(device, (800, 400), (500, 400), 8)
        self.assertEqual(page(), "2/3", "a swipe to the left shows the next page")
        # Short drags the same way add up, and one back after a long one counts from where it turns.
        for _ in range(3):
            swipe(device, (500, 400), (560, 400), 3)
        self.assertEqual(page(), "1/3")
        swipe(device, (900, 400), (650, 400), 8)
        self.assertEqual(page(), "2/3")
        swipe(device, (500, 400), (660, 400), 4)
        self.assertEqual(page(), "1/3", "a short swipe back after a long one turns back")
        back(device)

        device.click(at(device, SIDEBAR + "Rules"))
        device.run(1.2)
        device.click(at(device, "MainPage/Preset/Keys/Items"))
        device.run(1.2)
        page = lambda: at(device, "BlockPage/Pager/Page")["text"].split("/")[0]
        self.assertEqual(page(), "1")
        swipe(device, (700, 350), (520, 350), 12)
        self.assertEqual(page(), "1", "a slow drag is no swipe")
        swipe(device, (900, 350), (300, 350), 6)
        self.assertEqual(page(), "2", "a quick one turns one page, however long")
        swipe(device, (500, 350), (800, 350), 4)
        self.assertEqual(page(), "1")

        for language, name in [("English", "Crate"), ("Chinese (Simplified)", "木箱")]:
            with self.subTest(language):
                device.send("language", language)
                device.hover((640, 360))
                self.assertFalse(present(device, "Grid/Crate/ToolTip/Crate"))
                device.hover(at(device, "Grid/Crate/Picture"))
                self.assertEqual(at(device, "Grid/Crate/ToolTip/Crate")["text"], name)
                device.shot(device.home / "tip.png")
        device.quit()


    def test_every_screen_leads_back_to_the_menu_and_local_play_starts_the_hub(self):
        device = self.device()
        reach_the_menu(device)
        open_tablet(device)
        self.assertEqual(at(device, SIDEBAR + "PlayLocal")["text"], "Play here")
        self.assertTrue(present(device, SIDEBAR + "PlayOnline"))

        for key, title in [("Rules", "Rules"), ("Stats", "What you have done"), ("Options", "Options"), ("Help", "How to play"), ("Quit", "Where to?")]:
            with self.subTest(key):
                device.click(at(device, SIDEBAR + key))
                device.run(1.2)
                self.assertFalse(present(device, SIDEBAR + "PlayLocal"), "the sidebar stays over the screen")
                self.assertTrue(present(device, "Title", title), f"the {key} screen shows its title")
                back(device)
                self.assertTrue(present(device, SIDEBAR + "PlayLocal"), f"Back from {key} leads home")

        # The dialog over a screen goes first, and then the screen.
        device.click(at(device, SIDEBAR + "Rules"))
        device.run(1.2)
        device.click(at(device, "MainPage/Lines/PointsToWin"))
        device.run(1)
        self.assertTrue(present(device, "ModalOverlay/Panel/Title", "Winning score"))
        device.click(at(device, "PlusMinus/Plus"))
        device.click(at(device, "Ok/OkKey"))
        device.run(1)
        self.assertEqual(at(device, "Lines/PointsToWin/Edit/Value")["text"], "6")
        self.assertEqual(at(device, "Preset/Name")["text"], "My rules")
        back(device)

        # From home, Back leaves the menu's book, which can be opened again.
        back(device)
        self.assertFalse(present(device, SIDEBAR + "PlayLocal"))
        self.assertTrue(device.shown("PlayPrompt/Holder/Play"), "the menu offers to play again")

        # At the title nothing lies behind, so Back offers the way out, and leads home from there.
        back(device)
        self.assertTrue(present(device, "Title", "Where to?"), "Back at the title leads nowhere")
        back(device)
        self.assertTrue(present(device, SIDEBAR + "PlayLocal"))
        back(device)
        self.assertFalse(present(device, SIDEBAR + "PlayLocal"))

        # The prompt under the button names Enter too.
        device.press("Return")
        device.wait_until(lambda: present(device, SIDEBAR + "PlayLocal"), "the tablet opened by Enter")
        device.run(0.5)
        device.click(at(device, SIDEBAR + "PlayLocal"))
        device.wait_for_scene("RudiZerazEzadi", seconds=20)
        device.quit()

    def test_the_menu_shows_its_player_and_its_quick_start_leaves_for_the_tree_house(self):
        device = self.device()
        reach_the_menu(device)
        # Signed in, the player's card shows the name given, and the login's start leaves nobody in the book behind an
        # empty frame.
        self.assertEqual(at(device, "PlayerCard/Player/Card/Name")["text"], "Ann")
        open_tablet(device)
        self.assertFalse(present(device, "PlayerCard/Player/Card/Name"), "the tablet's frame has the corner")
        device.send("quickstart")
        device.wait_for_scene("RudiZerazEzadi", seconds=20)
        device.quit()

    def test_the_menu_book_holds_the_credits_the_version_and_a_way_out_that_asks_first(self):
        device = self.device()
        reach_the_menu(device)
        open_tablet(device)
        device.click(at(device, SIDEBAR + "Quit"))
        device.run(1.2)
        device.click(at(device, "QuitScreen/Body/ToBook"))
        device.run(1.5)
        home = "MainMenuBook(Clone)/Binding/Pages/Home/Face/"
        self.assertEqual(at(device, home + "Version/Text")["text"], "1.0.0")
        self.assertFalse(present(device, home + "Question/Text"), "the question waits for the press")
        device.click(at(device, home + "Leave"))
        device.run(0.5)
        self.assertTrue(present(device, home + "Question/Text"))
        device.click(at(device, home + "LeaveNo"))
        device.run(0.5)
        self.assertFalse(present(device, home + "Question/Text"), "No closes the question")
        device.click(at(device, home + "Credits"))
        device.run(1.5)
        self.assertTrue(present(device, "Pages/Credits/Face/Credits text"))
        back(device)
        device.click(at(device, home + "Leave"))
        device.run(0.5)
        device.click(at(device, home + "LeaveYes"))
        self.assertEqual(device.process.wait(30), 0, "Yes closes the game")

    def name_sizes(self, device):
        """The sizes that the names of the tablet's other-players page are drawn at."""
        return {round(each["font"]) for each in device.shown("Text")
                if "OnlinePage/Body/" in each["path"] and each["path"].endswith("/Edit/Name")}

    def test_volume_language_keys_and_presets_take_effect_at_once_and_survive_a_restart(self):
        device = self.device()
        reach_the_menu(device)
        open_tablet(device)
        device.click(at(device, SIDEBAR + "Options"))
        device.run(1.2)

        slider = at(device, "Body/Music/Slider")
        x, y = slider["screen"]
        device.click((x - 70, y))
        device.run(0.5)
        music = at(device, "Music/Value")["text"]
        self.assertNotEqual(music, "100%")

        self.assertEqual(at(device, "Language/Buttons/Chinese (Simplified)/Label")["text"], "简体中文")
        device.click(at(device, "Language/Buttons/Chinese (Simplified)"))
        device.run(0.5)
        self.assertEqual(at(device, "OptionsScreen/Title")["text"], "设置")
        self.assertEqual(at(device, "Language/Buttons/English/Label")["text"], "English")
        self.assertEqual(device.send("language")["missing"], [])

        # A new key for jumping works at once.
        device.click(at(device, "Keys/Edit"))
        device.run(1)
        device.click(at(device, "Tablet/Key/Jump/Binding"))
        device.run(0.3)
        self.assertEqual(at(device, "Tablet/Key/Jump/Binding/Key")["text"], "...?")
        device.press("G")
        device.run(0.3)
        self.assertEqual(at(device, "Tablet/Key/Jump/Binding/Key")["text"], "G")
        back(device)
        # G presses what the cursor points at, as the jump key does.
        device.hover(at(device, "Display/Edit"))
        device.press("G")
        device.run(1)
        self.assertTrue(present(device, "DisplayPage/Back"), "the new key works at once")

        # The window and the picture, which this machine keeps for itself.
        shown = {line: at(device, f"{line}/Edit/Value")["text"] for line in ("Windowed", "Quality")}
        device.click(at(device, "Windowed/Edit"))
        device.run(1)
        device.click(at(device, "Choices/Choice1"))
        device.run(1)
        device.click(at(device, "Quality/Edit"))
        device.run(1)
        device.click(at(device, "PlusMinus/Plus"))
        device.click(at(device, "Ok/OkKey"))
        device.run(1)
        display = {line: at(device, f"{line}/Edit/Value")["text"] for line in ("Windowed", "Quality")}
        for line in display:
            self.assertNotEqual(display[line], shown[line], f"{line} changes at once")
        back(device)

        # Whether menus shield the touch controls, which this machine keeps too.
        device.click(at(device, "Online/Edit"))
        device.run(1)
        for language in ("English", "Chinese (Simplified)"):
            device.send("language", language)
            device.run(0.3)
            self.assertEqual(len(self.name_sizes(device)), 1, f"the lines' names are set alike in {language}")
        self.assertEqual(at(device, "TouchShield/Edit/Value")["text"], "开")
        device.click(at(device, "TouchShield/Edit"))
        device.run(0.3)
        self.assertEqual(at(device, "TouchShield/Edit/Value")["text"], "关")
        back(device)
        back(device)

        # Rules of one's own, kept as a preset.
        device.click(at(device, SIDEBAR + "Rules"))
        device.run(1.2)
        device.click(at(device, "MainPage/Lines/PointsToWin"))
        device.run(1)
        device.click(at(device, "PlusMinus/Plus"))
        device.click(at(device, "Ok/OkKey"))
        device.run(1)
        device.click(at(device, "Preset/Keys/Save"))
        device.run(1)
        device.click(at(device, "Rows/Row0/Pick"))
        device.run(0.6)
        device.click(at(device, "NameEntry/Name"))
        device.run(0.3)
        device.type("Long nights")
        device.press("Return")
        device.click(at(device, "NameEntry/Confirm"))
        device.run(1)
        kept = at(device, "Preset/Name")["text"]
        self.assertEqual(kept, "Long nights", "the kept rules have the name that was typed")
        back(device)
        self.assertEqual(at(device, SIDEBAR + "PlayLocal")["text"], "本地游戏")
        device.quit()

        again = self.device(data_dir=device.data_dir)
        reach_the_menu(again, first_time=False)
        open_tablet(again)
        self.assertEqual(at(again, SIDEBAR + "PlayLocal")["text"], "本地游戏")
        again.click(at(again, SIDEBAR + "Options"))
        again.run(1.2)
        self.assertEqual(at(again, "Music/Value")["text"], music)
        again.click(at(again, "Online/Edit"))
        again.run(1)
        self.assertEqual(at(again, "TouchShield/Edit/Value")["text"], "关")
        back(again)
        again.click(at(again, "Display/Edit"))
        again.run(1)
        self.assertEqual({line: at(again, f"{line}/Edit/Value")["text"] for line in display}, display)
        back(again)
        again.click(at(again, "Keys/Edit"))
        again.run(1)
        self.assertEqual(at(again, "Tablet/Key/Jump/Binding/Key")["text"], "G")
        back(again)
        back(again)
        again.click(at(again, SIDEBAR + "Rules"))
        again.run(1.2)
        again.click(at(again, "Preset/Keys/Load"))
        again.run(1)
        again.click(at(again, "Pager/Next"))
        again.run(0.3)
        again.click(at(again, "Rows/Row0/Pick"))
        again.run(0.6)
        again.click(at(again, "Parts/Confirm"))
        again.run(1)
        self.assertEqual(at(again, "Preset/Name")["text"], kept)
        self.assertEqual(at(again, "Lines/PointsToWin/Edit/Value")["text"], "6")
        back(again)
        again.click(at(again, SIDEBAR + "Options"))
        again.run(1.2)
        again.click(at(again, "Keys/Edit"))
        again.run(1)
        again.click(at(again, "KeysPage/Reset"))
        again.run(0.5)
        self.assertEqual(at(again, "Tablet/Key/Jump/Binding/Key")["text"], "空格", "the usual keys are back on the keyboard")
        again.quit()


if __name__ == "__main__":
    main()
