"""A challenge on Farm with the boards service running: the run's time on the level's board, kept when lower, and the
board's offline text once the service is gone."""

import os
from pathlib import Path

from challenge import LocalChallenge, fall, run_farm
from harness import Scenario, main
from service import Service
from test_challenge import seconds, shot

OWN_COLOUR = "228A80FF"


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
        match.wait_for_board(seconds=10)
        match.wait_until(lambda: not match.board()["spinner"], "the board's answer", seconds=10)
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
        self.assertEqual(first["colour"], OWN_COLOUR)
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

        self.retry()
        dead = self.attempt(finish=False)
        self.assertEqual(dead["times"][0]["time"], fast["result"])
        self.assertEqual(dead["times"][1]["time"], "--:--.--")

    def test_without_the_service_the_board_says_so_and_keeps_the_time(self):
        self.service.process.terminate()
        self.service.process.communicate()
        board = self.attempt()
        self.assertTrue(board["offline"])
        self.assertFalse(board["lists"])
        self.assertTrue(self.match.device.send("challenge-waiting")["waiting"])


if __name__ == "__main__":
    main()
