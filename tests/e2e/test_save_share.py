"""Creative on Farm: the tablet's save-and-share screen keeps what was built, and the level's screen shares it under a
code with the real content service."""

import os
import signal
from pathlib import Path

from clients import Player, noisy_png
from harness import Scenario, main
from match import FARM_BRIDGE, LocalMatch
from save_share import LEVEL, SAVE, TabletScreens, on_screen
from service import Service, request

SHOTS = os.environ.get("TARNWICK_SHOTS")


class SaveShareScenario(TabletScreens, Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)

    def device(self, *options, **settings):
        """Each machine's account is made first, as signing in on the title does."""
        device = super().device(*options, **settings)
        device.send("challenge-sign-in")
        return device

    def start(self, **rules):
        self.match = LocalMatch(
            self,
            players=2,
            mode="CREATIVE",
            pieces=1,
            options=("--settings", self.service.settings_file),
            **rules,
        )
        self.device = self.match.device
        self.match.wait_for_phase("PLACE", seconds=40)
        return self.match

    def shot(self, name):
        if SHOTS:
            self.device.shot(Path(SHOTS) / f"{name}.png")

    def test_a_built_level_is_saved_and_shared_under_a_code(self):
        match = self.start()
        bot = match.bots[0]
        bot.take("Log")
        bot.place(FARM_BRIDGE[0])
        match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
        match.step(10)

        # The meter over the level reads what the tablet counts, and steps aside while the tablet says it itself.
        self.assertEqual(self.meter(), ["Level filled", "1%"])
        self.open_screen("SaveShare")
        self.assertRegex(self.text(SAVE + "Fullness/Value"), r"^[1-9]\d*/500$")
        self.assertEqual(self.meter(), [])
        for _ in range(2):  # back to the tablet's home, and out of it
            self.close_tablet()
        self.assertEqual(self.meter(), ["Level filled", "1%"])
        self.open_screen("SaveShare")
        self.shot("save_share")
        # The key is there from the first, and a line says what it waits for; a name is not among it.
        self.at(SAVE + "SaveRow/Save")
        self.assertIn("Choose a type", self.text(SAVE + "SaveNeeds"))
        self.name_the_level("Windy Barn")
        self.assertTrue(on_screen(self.device, SAVE + "SaveNeeds"))
        self.click(SAVE + "LevelType/Keys/Challenge")
        self.assertFalse(on_screen(self.device, SAVE + "SaveNeeds"))
        self.shot("save_share_ready")
        self.click(SAVE + "SaveRow/Save")
        self.wait_for_notice("Windy Barn")
        self.shot("save_share_saved")
        self.assertFalse(on_screen(self.device, SAVE + "PlayButtons/Why"), "with two, every mode is open")

        # Played again, the saved level is the one that the level's screen describes and shares.
        self.click(SAVE + "PlayButtons/Keys/Creative")
        match.wait_until(lambda: match.state()["phase"] != "PLACE", "the reload", seconds=20)
        match.wait_for_phase("PLACE", seconds=40)
        self.shot("reloaded")
        self.open_screen("LoadedLevel")
        self.assertEqual(self.text(LEVEL + "Name/Value"), "Windy Barn")
        # A level kept on this device has no author to show until it is shared.
        self.assertFalse(on_screen(self.device, LEVEL + "Author"))
        self.assertFalse(on_screen(self.device, LEVEL + "Publish/Pages/Code/Line/CodeText"))
        self.shot("loaded_level")
        # While the service is slow to answer, the spinner turns.
        self.service.process.send_signal(signal.SIGSTOP)
        self.click(LEVEL + "Publish/Pages/Share/GetCode")
        self.assertEqual(self.text(LEVEL + "Publish/Pages/Spinner/Uploading"), "Uploading…")
        self.shot("loaded_level_uploading")
        self.service.process.send_signal(signal.SIGCONT)
        code = self.device.wait_until(lambda: on_screen(self.device, LEVEL + "Publish/Pages/Code/Line/CodeText"), "the code")
        code = code[0]["text"]
        self.assertRegex(code, r"^[0-9A-Z]{7}$")
        self.wait_for_notice("clipboard")
        # Over the tablet the notice stands on its frame's foot, clear of the panel's words and keys.
        notice = next(each for each in self.device.shown("Text") if "/RightCorner/" in each["path"])
        x, y = notice["screen"]
        self.assertTrue(320 < x < 960 and 630 < y < 690, f"the notice stands at {x}, {y}")
        self.assertEqual(self.device.send("desktop")["clipboard"], code)
        saved = self.device.send("share-save")
        self.assertEqual(saved["recent"][0], [code, "Windy Barn"])
        self.assertEqual(saved["codes"], {"Windy Barn": code})
        self.assertFalse(on_screen(self.device, LEVEL + "Publish/Pages/Spinner/Uploading"))
        status, item = request("GET", f"{self.service.address}/content/items/{code}")
        self.assertEqual((status, item["name"]), (200, "Windy Barn"))
        self.assertTrue(self.text(LEVEL + "Author/NameTag/Name"))
        self.shot("loaded_level_shared")

        # The code is copied again on request, and its favourite is the shared level.
        self.device.send("share-clipboard", "nothing")
        self.click(LEVEL + "Keep/Favorite")
        self.assertEqual(self.device.send("share-save")["favourites"], [["Windy Barn", code]])
        self.assertEqual(self.text(LEVEL + "Keep/Favorite/Label"), "Remove favourite")
        self.click(LEVEL + "Publish/Pages/Code/Line/Copy")
        self.assertEqual(self.device.send("desktop")["clipboard"], code)

    def test_alone_in_free_play_the_modes_that_need_company_say_so(self):
        match = LocalMatch(self, players=1, mode="FREEPLAY", options=("--settings", self.service.settings_file))
        self.device = match.device
        match.wait_for_phase("PLACE", seconds=40)
        bot = match.bots[0]
        bot.take("Log")
        bot.place(FARM_BRIDGE[0])
        match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
        bot.press_key("B")  # the log that the cursor kept goes back
        match.step(10)
        self.open_screen("SaveShare")
        self.click(SAVE + "LevelType/Keys/Challenge")
        self.click(SAVE + "SaveRow/Save")
        self.wait_for_notice("Level saved")
        self.assertEqual(self.text(SAVE + "PlayButtons/Why"), "Party and Creative need a second player")
        self.shot("save_share_alone")
        self.device.send("language", "Chinese (Simplified)")
        self.device.step(2)
        self.assertEqual(self.text(SAVE + "PlayButtons/Why"), "派对和创意模式需要第二名玩家")
        self.shot("save_share_alone_zh")

    def test_a_level_too_full_or_a_service_that_is_gone_hands_out_no_code(self):
        match = self.start(fullness_limit=0)
        bot = match.bots[0]
        bot.take("Log")
        bot.place(FARM_BRIDGE[0])
        match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
        match.step(10)
        self.device.send("language", "Chinese (Simplified)")
        self.open_screen("SaveShare")
        self.assertEqual(self.text(SAVE + "Fullness/Value"), "1/0")
        self.at(SAVE + "TooFull")
        self.name_the_level("Crowded")
        self.click(SAVE + "LevelType/Keys/Versus")
        self.shot("save_share_zh")
        self.click(SAVE + "SaveRow/Save")
        self.wait_for_notice("Crowded")
        self.shot("save_share_saved_zh")
        self.click(SAVE + "PlayButtons/Keys/Creative")
        match.wait_until(lambda: match.state()["phase"] != "PLACE", "the reload", seconds=20)
        match.wait_for_phase("PLACE", seconds=40)

        # Too full: refused before any request.
        self.open_screen("LoadedLevel")
        self.click(LEVEL + "Publish/Pages/Share/GetCode")
        self.wait_for_notice("太多")
        self.at(LEVEL + "Publish/Pages/Share/GetCode")
        status, mine = request("GET", f"{self.service.address}/content/items?name=Crowded")
        self.assertEqual((status, mine["total"]), (200, 0))
        self.shot("loaded_level_zh")

        # With the service gone, the notice shows, no code is kept and no spinner is left.
        self.device.send("match-rule", "fullness_limit", 500)
        self.service.process.terminate()
        self.service.process.wait()
        self.click(LEVEL + "Publish/Pages/Share/GetCode")
        self.wait_for_notice("上传失败")
        self.at(LEVEL + "Publish/Pages/Share/GetCode")
        self.assertFalse(on_screen(self.device, LEVEL + "Publish/Pages/Spinner/Uploading"))
        saved = self.device.send("share-save")
        self.assertEqual((saved["recent"], saved["codes"]), ([], {}))
        self.shot("loaded_level_offline_zh")

    def test_a_player_whose_levels_fill_their_room_on_the_service_is_told_so(self):
        self.service.close()
        self.service = Service("--account-mib", 1)
        self.addCleanup(self.service.close)
        match = self.start()
        bot = match.bots[0]
        bot.take("Log")
        bot.place(FARM_BRIDGE[0])
        match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
        match.step(10)
        self.open_screen("SaveShare")
        self.name_the_level("One Too Many")
        self.click(SAVE + "LevelType/Keys/Challenge")
        self.click(SAVE + "SaveRow/Save")
        self.wait_for_notice("One Too Many")
        self.click(SAVE + "PlayButtons/Keys/Creative")
        match.wait_until(lambda: match.state()["phase"] != "PLACE", "the reload", seconds=20)
        match.wait_for_phase("PLACE", seconds=40)

        # The same account's earlier levels, with pictures that leave no room for a level file.
        user_id, token = (self.device.data_dir / "account").read_text().split()[:2]
        earlier = Player(self.service, user_id, token)
        seed = 0
        for side in (280, 100, 30, 8):
            while True:
                seed += 1
                code = earlier.call("POST", "/items", {"name": f"Earlier {seed}"})[1]["id"]
                status, answer = earlier.call("POST", f"/items/{code}/pictures", noisy_png(seed, side))
                if status != 200:
                    self.assertEqual(status, 413, answer)
                    break

        self.open_screen("LoadedLevel")
        self.click(LEVEL + "Publish/Pages/Share/GetCode")
        self.wait_for_notice("delete one to share this one")
        self.device.run(0.5)
        self.shot("loaded_level_account_full")
        self.at(LEVEL + "Publish/Pages/Share/GetCode")
        self.assertEqual(self.device.send("share-save")["codes"], {})
        status, found = request("GET", f"{self.service.address}/content/items?name=One")
        self.assertEqual((status, found["total"]), (200, 0))


if __name__ == "__main__":
    main()
