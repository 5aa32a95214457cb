"""A challenge in a room on a dedicated host, each player a process of its own: one clock for all, one board each, and
the room's owner alone leads on to the next attempt."""

from challenge import OnlineChallenge, fall, run_farm
from harness import Scenario, main
from session import state
from test_challenge import seconds, shot


class ChallengeRoomScenario(Scenario):
    def test_the_clocks_agree_and_only_the_owners_retry_acts(self):
        match = OnlineChallenge(self, idle_time=0)
        one, two = match.bots
        match.wait_until(lambda: all(match.state(d)["ready"] for d in match.clients), "the ready message", seconds=60)
        two.press("jump")
        match.wait_until(lambda: all(match.state(d)["running"] for d in match.clients), "the run", seconds=10)
        match.run(1.5)
        times = [match.state(device)["time"] for device in match.devices]
        self.assertLess(max(times) - min(times), 0.05, times)

        run_farm(match, one)
        fall(match, two)
        match.wait_until(lambda: all(match.board(d)["showing"] for d in match.clients), "the boards", seconds=20)
        match.run(4)
        results = {match.board(device)["result"] for device in match.clients}
        self.assertEqual(len(results), 1, results)
        self.assertGreater(seconds(results.pop()), 0)
        shot(match.clients[0], "challenge_room")

        owner = match.session.devices[state(match.host)["owner"] - 1]
        guest = next(device for device in match.clients if device is not owner)
        match.press_on_board("Retry", guest)
        match.run(2)
        self.assertTrue(all(match.board(d)["showing"] for d in match.clients), "a guest's retry does nothing")

        match.press_on_board("Retry", owner)
        match.wait_until(lambda: not any(match.board(d)["showing"] for d in match.clients), "every board to go")
        match.wait_until(lambda: all(match.state(d)["ready"] for d in match.clients), "the next attempt", seconds=10)
        self.assertEqual({match.state(d)["attempt"] for d in match.devices}, {2})


if __name__ == "__main__":
    main()
