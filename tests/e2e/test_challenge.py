"""A challenge on Farm by input alone: held at the start, a jump to go, the clock, the board with the time, and the
three ways into the next attempt."""

from challenge import LocalChallenge, fall, run_farm, seconds
from harness import Scenario, main
from treehouse import shot


class ChallengeScenario(Scenario):
    def test_a_run_to_the_flag_shows_its_time_and_retry_gives_a_fresh_attempt(self):
        match = LocalChallenge(self)
        one = match.bots[0]
        match.wait_for_ready(seconds=40)
        # Held at the start: walking does nothing, and the clock has not begun.
        start = one.me()["at"]
        one.hold("right")
        match.run(1)
        one.let_go()
        state = match.state()
        self.assertFalse(state["running"])
        self.assertAlmostEqual(one.me()["at"][0], start[0], delta=0.05)
        self.assertEqual(state["time"], 0)

        match.start_run()
        match.run(1)
        self.assertAlmostEqual(seconds(match.state()["clock"]), 1, delta=0.15)
        run_farm(match, one)
        self.assertTrue(one.me()["success"], "the flag")
        finish = match.state()["time"]

        board = match.wait_for_board(seconds=10)
        match.run(4)  # the tally counts up to the result
        board = match.board()
        shot(match.device, "challenge_board")
        self.assertEqual(board["level"], "Clover Farm")
        self.assertAlmostEqual(seconds(board["result"]), finish, delta=0.02)
        self.assertEqual(board["best"], board["result"])
        # No service is set: the board says so, and promises no sending.
        self.assertTrue(board["offline"])
        self.assertIn("No leaderboard is set up", board["offline_text"])

        match.press_on_board("Retry")
        match.wait_until(lambda: not match.board()["showing"], "the board to go")
        self.assertEqual(match.state()["phase"], "PLACE")
        match.wait_for_ready(seconds=5)
        fresh = match.state()
        self.assertEqual(fresh["attempt"], 2)
        self.assertFalse(fresh["players"][0]["success"])
        self.assertEqual(fresh["time"], 0)

    def test_a_fall_shows_a_failed_run_and_holding_back_retries_without_the_board(self):
        match = LocalChallenge(self)
        one = match.bots[0]
        match.start_run()
        fall(match, one)
        board = match.wait_for_board(seconds=10)
        match.run(3)
        shot(match.device, "challenge_failed")
        # The best time is only a finished run's.
        self.assertEqual(match.board()["best"], "--:--.--")
        self.assertGreater(seconds(match.board()["result"]), 0)

        match.press_on_board("Retry")
        match.start_run()
        match.run(0.5)
        match.device.send("key", "B", "down")
        match.wait_until(lambda: match.state()["phase"] == "PLACE", "the quick retry", seconds=6)
        match.device.send("key", "B", "up")
        self.assertFalse(match.board()["showing"])
        match.wait_for_ready(seconds=5)
        self.assertEqual(match.state()["attempt"], 3)
        self.assertFalse(match.board()["showing"])

        self.assertEqual(match.board()["code"], "", "a built-in level has no code to pass on")

        # On a shared level the board shows its code, which anybody may copy; its other way out leads home.
        match.device.send("challenge-played-level", "KMN3479 Sky crates")
        match.start_run()
        fall(match, one)
        match.wait_for_board(seconds=10)
        match.run(2)
        self.assertEqual((match.board()["level"], match.board()["code"]), ("Sky crates", "KMN3479"))
        shot(match.device, "challenge_board_code")
        match.press_on_board("Copy")
        match.run(0.5)
        self.assertEqual(match.device.send("desktop")["clipboard"], "KMN3479")
        match.press_on_board("Treehouse")
        match.wait_until(lambda: match.device.scene == "RudiZerazEzadi", "the tree house", seconds=30)

    def test_two_players_share_a_countdown_and_see_their_average(self):
        match = LocalChallenge(self, players=2)
        one, two = match.bots
        match.wait_for_ready(seconds=40)
        two.press("jump")
        match.wait_until(lambda: match.state()["counting"], "the countdown")
        self.assertFalse(match.state()["running"])
        match.run(1.2)
        self.assertFalse(match.state()["running"], "three steps of half a second, after half a second")
        match.wait_until(lambda: match.state()["running"], "the run", seconds=3)

        run_farm(match, one)
        first = match.state()["time"]
        run_farm(match, two)
        self.assertTrue(all(player["success"] for player in match.state()["players"]))
        second = match.state()["time"]
        match.wait_for_board(seconds=10)
        match.wait_until(lambda: match.board()["tallying"], "the tally")
        match.wait_until(lambda: not match.board()["tallying"], "the tally's end")
        board = match.board()
        # By the tally's end both have reached the flag, the whole way, and their bars stand full.
        self.assertEqual(board["bar_fills"][:2], [1, 1])
        shot(match.device, "challenge_two")
        self.assertAlmostEqual(seconds(board["result"]), (first + second) / 2, delta=0.1)
        self.assertTrue(board["average"])
        self.assertEqual((board["portraits"], board["bars"]), (2, 2))

    def test_get_ready_names_the_keys_and_the_pad_and_leaves_the_start_sign_clear(self):
        match = LocalChallenge(self, players=2, level="Rooftops")
        device = match.device
        match.wait_for_ready(seconds=40)
        device.press("Right")  # the keys play too, beside the pad
        match.run(2.5)  # longer than the glyphs' cycle
        glyphs = lambda: [each["path"].rsplit("/", 3)[-3:-1] for each in device.shown("Image")
                          if "Prompts/Prompt/Button" in each["path"]]
        self.assertEqual(len(glyphs()), 4, "a key's and a button's glyph for each of the two prompts")
        shot(device, "challenge_get_ready_two_devices")
        [sign] = [each for each in device.shown("Text", "Start here")]
        [ribbon] = [each for each in device.shown("Ribbon") if "ReadyMessage" in each["path"]]
        self.assertGreater(ribbon["screen"][1] - sign["screen"][1], 200, "the call stands well below the sign")

    def test_in_a_group_where_one_falls_the_finisher_keeps_their_own_bar_time_and_best(self):
        match = LocalChallenge(self, players=2)
        one, two = match.bots

        def attempt(dawdle):
            match.wait_for_ready(seconds=40)
            two.press("jump")
            match.wait_until(lambda: match.state()["running"], "the run", seconds=5)
            match.run(dawdle)
            run_farm(match, one)
            finish = match.state()["time"]
            fall(match, two)
            match.wait_for_board(seconds=15)
            match.run(5)
            return finish, match.board()

        finish, board = attempt(dawdle=1)
        shot(match.device, "challenge_group_fall")
        self.assertAlmostEqual(seconds(board["result"]), finish, delta=0.02, msg="the finisher's time, not the fall's")
        self.assertEqual(board["runner_times"][:2], [board["result"], ""])
        self.assertEqual(board["result_colour"], "33263FFF", "a time to the flag is no failure")
        fills = board["bar_fills"]
        self.assertEqual(fills[0], 1, "the flag is the whole way")
        self.assertLess(fills[1], 0.5, "the fall was near the start")
        self.assertFalse(board["average"], "one at the flag has no average")
        self.assertEqual(board["best"], board["result"])
        self.assertFalse(board["record"], "a first time beats nothing")
        self.assertNotIn("UI_Ingame_ChallengeMode_Failed", match.device.send("sounds")["posted"])

        match.press_on_board("Retry")
        match.wait_until(lambda: not match.board()["showing"], "the board to go")
        faster, board = attempt(dawdle=0)
        self.assertLess(faster, finish)
        self.assertEqual(board["best"], board["result"])
        self.assertTrue(board["record"], "a new best is celebrated")
        self.assertIn("UI_Ingame_ChallengeMode_PersonalBestFastest", match.device.send("sounds")["posted"])


if __name__ == "__main__":
    main()
