"""A challenge on Farm with the boards service running: the run's time on the level's board, kept when lower; the
board's offline text once the service is gone, and the time sent once it is back; a banned player, and a level with no
board, are told why the time went nowhere, and nothing waits; a player who takes another's id posts nothing; the boards
outlive a restart of the service."""

import os
from pathlib import Path

from challenge import LocalChallenge, fall, run_farm, seconds
from clients import BackendClient, Boards
from harness import Scenario, main
from service import Service, game_id, game_token
from treehouse import on_screen, shot

OWN_COLOUR = "228A80FF"
RECORD_COLOUR = "D08A00FF"  # the own row when this run set the level's record
REFUSED = "The leaderboard would not take this time, so it was not kept."
PAUSE_KEYS = "SidebarLayer/Sidebar/Container/Pages/PauseHome/Keys/"


class ChallengeBoardScenario(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)
        self.match = LocalChallenge(self, options=("--settings", self.service.settings_file), signed_in=True)

    def attempt(self, finish=True, dawdle=0):
        """One run, from the ready message to the board once its tally is over; then Retry."""
        match = self.match
        match.start_run()
        match.run(dawdle)
        (run_farm if finish else fall)(match, match.bots[0])
        match.wait_for_board()
        match.wait_until(lambda: not match.board()["spinner"], "the board's answer")
        match.run(3)
        return match.board()

    def retry(self):
        self.match.press_on_board("Retry")
        self.match.wait_until(lambda: not self.match.board()["showing"], "the board to go")

    def test_the_best_time_stays_on_the_board_and_a_death_posts_nothing(self):
        slow = self.attempt(dawdle=1.5)
        first = slow["times"][0]
        self.assertEqual(first["rank"], "1.")
        self.assertEqual(first["time"], slow["result"])
        self.assertEqual(first["colour"], RECORD_COLOUR)
        self.assertEqual(slow["record"], "Level record: fastest ever!")
        self.assertEqual(slow["times"][1]["time"], "--:--.--")
        shot(self.match.device, "challenge_rank_one")

        self.retry()
        fast = self.attempt()
        self.assertLess(seconds(fast["result"]), seconds(slow["result"]))
        self.assertEqual(fast["times"][0]["time"], fast["result"])
        self.assertEqual(fast["best"], fast["result"])

        self.retry()
        slower = self.attempt(dawdle=1)
        self.assertEqual(slower["times"][0]["time"], fast["result"])
        self.assertEqual(slower["times"][0]["colour"], OWN_COLOUR)
        self.assertFalse(slower["record"])

        self.retry()
        dead = self.attempt(finish=False)
        self.assertEqual(dead["times"][0]["time"], fast["result"])
        self.assertEqual(dead["times"][1]["time"], "--:--.--")

        # The board names each runner as their account signed in: another account that posts a time under this
        # player's nickname is shown under its own.
        own = dead["times"][0]["names"]
        self.assertNotIn(own, ("", "---"))
        rival = Boards(self.service, game_id("rival01"), "rival-token", "Rival", signed_in=True)
        self.assertEqual(rival.post("Time", "level:Farm", 1000, member=f"{rival.user_id}_{own}")[0], 200)
        self.retry()
        beaten = self.attempt(finish=False)
        self.assertEqual([(row["names"], row["time"]) for row in beaten["times"][:2]][1], (own, fast["result"]))
        self.assertEqual(beaten["times"][0]["names"], "Rival")
        shot(self.match.device, "challenge_rival_named")

    def kept(self):
        """The times that the service keeps on Farm's board, by user id."""
        answer = Boards(self.service, game_id("nobody"), "", "Nobody").boards("level:Farm")[1]
        return {member.partition("_")[0]: int(ms) for member, ms in answer["LbTime"].items()}

    def test_without_the_service_the_board_says_so_and_the_time_arrives_once_it_is_back(self):
        self.service.stop()
        board = self.attempt()
        self.assertTrue(board["offline"])
        self.assertIn("can't be reached", board["offline_text"])
        self.assertFalse(board["lists"])
        self.assertTrue(self.match.device.send("challenge-waiting")["waiting"])
        shot(self.match.device, "challenge_offline")

        # Nothing else is asked of the player: the kept time goes out at the next try.
        self.service.start_again()
        self.match.wait_until(lambda: not self.match.device.send("challenge-waiting")["waiting"],
                              "the kept time to be sent")
        kept = self.kept()
        self.assertEqual(list(kept), [self.match.user_id])
        self.assertAlmostEqual(kept[self.match.user_id] / 1000, seconds(board["result"]), delta=0.011)

        # And the next board has it.
        self.retry()
        slower = self.attempt(dawdle=1)
        self.assertEqual(slower["times"][0]["time"], board["result"])

        # A run that ends in a fall has no time to keep, so an unreachable board promises none.
        self.service.stop()
        self.retry()
        fell = self.attempt(finish=False)
        self.assertTrue(fell["offline"])
        self.assertIn("can't be reached", fell["offline_text"])
        self.assertNotIn("kept", fell["offline_text"])

    def test_over_the_board_the_pause_book_leads_to_the_options_and_to_the_quit_screen_s_warning(self):
        self.service.stop()
        self.assertTrue(self.attempt()["offline"])
        device = self.match.device
        device.press("Escape")
        device.run(1.5)
        device.click(on_screen(device, PAUSE_KEYS + "Options")[0])
        device.run(1.2)
        self.assertFalse(on_screen(device, PAUSE_KEYS + "Resume"), "the options took the pause's place")
        device.press("Backspace")
        device.run(1.2)
        device.click(on_screen(device, PAUSE_KEYS + "Quit")[0])
        device.run(1.2)
        self.assertTrue(on_screen(device, "QuitScreen/Body/ChallengeWarning"), "the time that waits is told of")
        shot(device, "challenge_board_quit")
        device.click(on_screen(device, "QuitScreen/Body/Cancel")[0])
        device.run(1.2)
        # Back in the game, the board's own buttons take the clicks again.
        device.click(on_screen(device, PAUSE_KEYS + "Resume")[0])
        device.run(1.5)
        self.retry()

    def test_a_kept_time_outlasts_a_long_outage_and_a_quit_and_is_sent_by_the_next_run_of_the_game(self):
        self.service.stop()
        board = self.attempt()
        self.assertTrue(board["offline"])
        self.match.run(70)
        self.assertTrue(self.match.device.send("challenge-waiting")["waiting"], "seventy seconds give up nothing")
        device = self.match.device
        data_dir = device.data_dir
        device.quit()

        again = self.device("--settings", self.service.settings_file, data_dir=data_dir)
        again.wait_for_scene("MainMenu", seconds=40)
        self.assertTrue(again.send("challenge-waiting")["waiting"], "the quit warning is still true")
        self.service.start_again()
        again.wait_until(lambda: not again.send("challenge-waiting")["waiting"], "the kept time to be sent", seconds=30)
        kept = self.kept()
        self.assertAlmostEqual(kept[self.match.user_id] / 1000, seconds(board["result"]), delta=0.011)

    def test_a_kept_time_that_a_ban_refuses_later_is_told_of_and_kept_no_more(self):
        self.service.stop()
        self.assertTrue(self.attempt()["offline"])
        device = self.match.device
        self.assertTrue(device.send("challenge-waiting")["waiting"])
        # The service comes back, and bans the player before the game tries again.
        self.service.start_again()
        (self.service.data_dir / "moderators.txt").write_text(game_id("mod01") + "\n")
        status, answer = BackendClient(self.service, game_id("mod01"), "mod-token").run(
            "moderation/bans/set", {"playerID": self.match.user_id, "hours": 36, "reason": "rude in chat"})
        self.assertEqual(status, 200, answer)
        told = lambda: [each["text"] for each in device.shown("Text") if "was refused" in each["text"]]
        self.match.wait_until(told, "the refusal told", seconds=30)
        self.assertRegex(told()[0], r"^A time that waited for the leaderboard was refused, and is no longer kept\. "
                                    r"You are banned from online play until .* Reason: rude in chat$")
        self.match.run(1)
        shot(device, "challenge_kept_time_refused")
        # The board that promised to send it says why it never will.
        board = self.match.board()
        self.assertFalse(board["offline"])
        self.assertRegex(board["refused"], r"^You are banned from online play until .* Reason: rude in chat$")
        self.assertFalse(device.send("challenge-waiting")["waiting"])
        self.assertEqual(self.kept(), {})

    def test_a_refused_time_is_not_kept_and_the_board_says_why(self):
        # A shared level that the service does not know has no board to take the time.
        self.match.device.send("challenge-played-level", "ZZZ9999", "Gone")
        gone = self.attempt()
        self.assertEqual(gone["refused"], REFUSED)
        self.assertFalse(gone["offline"])
        self.assertFalse(gone["lists"])
        self.assertFalse(self.match.device.send("challenge-waiting")["waiting"])

        # A ban given between two runs: the next board gives its end and reason, and promises nothing.
        self.retry()
        (self.service.data_dir / "moderators.txt").write_text(game_id("mod01") + "\n")
        status, answer = BackendClient(self.service, game_id("mod01"), "mod-token").run(
            "moderation/bans/set", {"playerID": self.match.user_id, "hours": 36, "reason": "rude in chat"})
        self.assertEqual(status, 200, answer)
        banned = self.attempt()
        self.assertRegex(banned["refused"], r"^You are banned from online play until \d{4}-\d\d-\d\d \d\d:\d\d UTC\. "
                                             r"Reason: rude in chat$")
        self.assertFalse(banned["offline"])
        self.assertFalse(banned["lists"])
        shot(self.match.device, "challenge_banned")
        self.assertFalse(self.match.device.send("challenge-waiting")["waiting"])

    def test_a_player_who_is_not_signed_in_is_asked_to_sign_in_and_nothing_is_promised(self):
        match = LocalChallenge(self, options=("--settings", self.service.settings_file))
        match.start_run()
        run_farm(match, match.bots[0])
        match.wait_for_board()
        match.wait_until(lambda: not match.board()["spinner"], "the board's answer")
        board = match.board()
        self.assertTrue(board["offline"])
        self.assertEqual(board["offline_text"], "Sign in to put your times on the leaderboard.")
        self.assertFalse(match.device.send("challenge-waiting")["waiting"])

    def test_a_player_with_another_s_id_posts_nothing_and_the_boards_outlive_a_restart(self):
        first = self.attempt(dawdle=1.5)
        self.assertEqual(first["times"][0]["colour"], RECORD_COLOUR)
        self.assertEqual(first["record"], "Level record: fastest ever!")
        shot(self.match.device, "challenge_record")

        # Another machine whose account file claims this player's id, without its token.
        folder = self.folder()
        (folder / "account").write_text(f"{self.match.user_id}\n{game_token('not-the-real-token')}\n")
        impostor = LocalChallenge(self, options=("--settings", self.service.settings_file), signed_in=True,
                                  data_dir=folder)
        self.assertEqual(impostor.user_id, self.match.user_id)
        impostor.start_run()
        run_farm(impostor, impostor.bots[0])
        impostor.wait_for_board()
        impostor.wait_until(lambda: not impostor.board()["spinner"], "the impostor's board")
        fast = impostor.board()
        self.assertLess(seconds(fast["result"]), seconds(first["result"]))
        self.assertEqual(fast["refused"], REFUSED, "the faster run was refused, and the impostor told so")
        self.assertFalse(fast["record"])
        self.assertFalse(impostor.device.send("challenge-waiting")["waiting"], "a refused time is sent no more")
        self.assertAlmostEqual(self.kept()[self.match.user_id] / 1000, seconds(first["result"]), delta=0.011)

        # The service goes down and comes back; the board still knows the first time.
        self.service.stop()
        self.service.start_again()
        self.retry()
        slower = self.attempt(dawdle=2)
        self.assertEqual(slower["times"][0]["time"], first["result"])
        self.assertEqual(slower["best"], first["result"])
        self.assertFalse(slower["record"])


if __name__ == "__main__":
    main()
