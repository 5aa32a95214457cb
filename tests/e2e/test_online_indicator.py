"""The play-online key of the main menu's tablet and its twin on the book's home page: a spinner while the back end
is still asked, grey for a banned player, whose ban a tip beside the key tells, and plain otherwise. The bans are set
by a moderator through the real service's scripts."""

import os
from pathlib import Path
import re
import signal
import time

from harness import Scenario, main
from menu import open_tablet, reach_the_menu
from service import Service, game_id
from clients import BackendClient

KEY = "MainMenuHome/Keys/PlayOnline"
TIP = "MainMenuHome/BanTip/"


class OnlineIndicator(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)
        (self.service.data_dir / "moderators.txt").write_text(game_id("mod01") + "\n")
        self.mod = BackendClient(self.service, game_id("mod01"), "mod-token")
        self.data = self.folder()
        self.starts = 0

    def start(self):
        game = self.device("--settings", self.service.settings_file, "--name", "Ann", data_dir=self.data)
        reach_the_menu(game, first_time=self.starts == 0)
        self.starts += 1
        return game

    @staticmethod
    def player_id(game, banned=False):
        """Once the back end has said who the player is."""
        pattern = r"Backend: signed in as (\w+)" + (".*banned" if banned else "")
        return game.wait_until(lambda: re.search(pattern, game.log()), "the back end's word").group(1)

    @staticmethod
    def on_screen(game, tail):
        return [each for each in game.shown(tail.split("/")[-1]) if each["path"].endswith(tail)]

    def hover_key(self, game):
        game.hover(self.on_screen(game, KEY)[0], 20)

    def tip(self, game):
        """The lines of the tablet's ban tip that show."""
        return {name: found[0]["text"] for name in ("Words/TimeLeft", "Words/Permanent", "Words/Reason", "Waiting")
                if (found := self.on_screen(game, TIP + name))}

    def ban(self, player, hours, reason):
        status, answer = self.mod.run("moderation/bans/set", {"playerID": player, "hours": hours, "reason": reason})
        self.assertEqual(status, 200, answer)

    def start_banned(self, hours, reason):
        """A game whose player was banned after its first start, at the tablet, and the player's id."""
        game = self.start()
        player = self.player_id(game)
        game.quit()
        self.ban(player, hours, reason)
        game = self.start()
        self.player_id(game, banned=True)
        open_tablet(game)
        return game, player

    def test_a_banned_player_sees_how_long_and_why_and_cannot_press_play_online(self):
        game, player = self.start_banned(36, "rude in chat")
        self.assertEqual(self.tip(game), {}, "no tip while nobody rests on the key")
        self.hover_key(game)
        self.assertEqual(self.tip(game), {"Words/TimeLeft": "Banned for 1 d, 12 h", "Words/Reason": "rude in chat"})
        # Below the big title and its hint, which it would hide otherwise.
        [hint] = self.on_screen(game, "EmptyScreen/Hint")
        self.assertGreater(self.on_screen(game, "MainMenuHome/BanTip")[0]["screen"][1], hint["screen"][1] + 100)
        game.shot(str(self.data / "banned.png"))
        # Grey: a press opens no room list.
        game.click(self.on_screen(game, KEY)[0])
        game.run(2)
        self.assertFalse(game.shown("CreateRoom"))

        # The book's home page says the same beside its own plate, which takes no press either.
        game.click(game.wait_for("Quit"))
        game.run(1)
        game.click(game.wait_for("ToBook"))
        game.run(1.5)
        mark = game.wait_for("BanMark")
        self.assertFalse(self.on_screen(game, "BanMark/Tip/Words/TimeLeft"))
        game.hover(mark, 20)
        self.assertEqual(self.on_screen(game, "BanMark/Tip/Words/TimeLeft")[0]["text"], "Banned for 1 d, 12 h")
        game.shot(str(self.data / "banned_book.png"))
        game.click(self.on_screen(game, "Home/Face/PlayOnline")[0])
        game.run(1.5)
        self.assertFalse(self.on_screen(game, "PlayOnline/Face/Host/Face"))
        game.quit()

        # A ban without end has words of its own.
        self.ban(player, 0, "cheating")
        game = self.start()
        self.player_id(game, banned=True)
        open_tablet(game)
        self.hover_key(game)
        self.assertEqual(self.tip(game), {"Words/Permanent": "Banned for good", "Words/Reason": "cheating"})

    def test_a_sign_in_refused_for_want_of_new_accounts_says_why_and_keeps_the_key_grey(self):
        # The service makes one new account this hour, and somebody else's took it: this game's is refused.
        service = Service("--new-accounts", 1)
        self.addCleanup(service.close)
        BackendClient(service, "first-comer", "first-token")
        game = self.device("--settings", service.settings_file, "--name", "Ann", data_dir=self.folder())
        reach_the_menu(game, first_time=True)
        game.wait_until(lambda: "Auth Response Failed: code:42902" in game.log(), "the refused sign-in")
        open_tablet(game)
        self.hover_key(game)
        self.assertEqual(self.tip(game),
                         {"Words/TimeLeft": "The service takes no more new players for now. Try again later."})
        game.shot(str(Path(os.environ.get("TARNWICK_SHOTS") or self.data) / "sign_in_refused.png"))
        game.send("language", "Chinese (Simplified)")
        game.wait_until(lambda: self.tip(game).get("Words/TimeLeft") == "服务器暂时不再接受新玩家，请稍后再试。",
                        "the words in Chinese")
        game.shot(str(Path(os.environ.get("TARNWICK_SHOTS") or self.data) / "sign_in_refused_zh.png"))
        game.send("language", "English")
        game.click(self.on_screen(game, KEY)[0])
        game.run(2)
        self.assertFalse(game.shown("CreateRoom"), "no rooms without an account")
        self.assertEqual(service.store_rows("SELECT count(*) FROM players")[0][0], 1)

    def test_a_ban_lifted_while_the_game_runs_is_heard_at_the_next_press(self):
        game, player = self.start_banned(36, "rude in chat")
        game.click(self.on_screen(game, KEY)[0])
        game.run(2)
        self.assertFalse(game.shown("CreateRoom"), "still banned: no rooms")
        self.hover_key(game)
        self.assertEqual(self.tip(game)["Words/Reason"], "rude in chat")

        # A new reason is heard at a press too, and so is the lifting of the ban: the key is plain again, and the
        # rooms open.
        self.ban(player, 2, "spam")
        game.click(self.on_screen(game, KEY)[0])
        game.wait_until(lambda: self.tip(game).get("Words/Reason") == "spam", "the new reason")
        self.assertEqual(self.mod.run("moderation/bans/lift", {"playerID": player})[0], 200)
        game.click(self.on_screen(game, KEY)[0])
        game.wait_for("CreateRoom")
        game.step()
        self.assertFalse(self.on_screen(game, KEY + "/Spinner"))
        game.shot(str(Path(os.environ.get("TARNWICK_SHOTS") or self.data) / "ban_lifted.png"))
        game.click(game.wait_for("RoomsBack"))
        game.run(1)
        self.hover_key(game)
        self.assertEqual(self.tip(game), {}, "the lifted ban takes its words with it")

    def test_the_key_turns_while_the_back_end_is_asked_and_then_opens_the_rooms(self):
        # A service that takes the sign-in's connection and does not answer yet.
        os.kill(self.service.process.pid, signal.SIGSTOP)
        resumed = False

        def resume():
            if not resumed:
                os.kill(self.service.process.pid, signal.SIGCONT)
        self.addCleanup(resume)
        game = self.start()
        open_tablet(game)
        self.assertFalse(self.on_screen(game, KEY + "/Spinner"))
        game.click(self.on_screen(game, KEY)[0])
        game.run(0.5)
        self.assertTrue(self.on_screen(game, KEY + "/Spinner"), "the spinner turns while the back end is asked")
        self.hover_key(game)
        self.assertEqual(self.tip(game), {"Waiting": "Asking after your account…"})
        game.shot(str(self.data / "waiting.png"))

        # The service stays silent past the sign-in's own limit of real time, as it may on a loaded machine: the game
        # asks again while the player waits, and the second asking is answered.
        end = time.monotonic() + 60
        while "Auth Response Failed" not in game.log():
            self.assertLess(time.monotonic(), end, "the sign-in never gave up")
            game.step()
            time.sleep(0.1)
        self.assertTrue(self.on_screen(game, KEY + "/Spinner"))
        os.kill(self.service.process.pid, signal.SIGCONT)
        resumed = True
        self.player_id(game)
        game.wait_for("CreateRoom")
        # The rooms open in the frame of the answer, and the key is set again in the frame after it.
        game.step()
        self.assertFalse(self.on_screen(game, KEY + "/Spinner"))
        game.click(game.wait_for("RoomsBack"))
        game.run(1)
        self.hover_key(game)
        self.assertEqual(self.tip(game), {}, "a player who is not banned has no tip")

        # The book's own plate, plain as well, leads to the online sheet.
        game.click(game.wait_for("Quit"))
        game.run(1)
        game.click(game.wait_for("ToBook"))
        game.run(1.5)
        self.assertFalse(game.shown("BanMark"))
        game.click(self.on_screen(game, "Home/Face/PlayOnline")[0])
        game.wait_until(lambda: self.on_screen(game, "PlayOnline/Face/Host/Face"), "the online sheet")


if __name__ == "__main__":
    main()
