"""A challenge in a room on a dedicated host, each player a process of its own: one clock for all, one board each, and
the room's owner alone leads on to the next attempt."""

from challenge import OnlineChallenge, fall, run_farm, seconds
from clients import Boards
from harness import Scenario, main
from service import Service, game_id
from session import state
from treehouse import shot

OWN_COLOUR, RECORD_COLOUR, NEW_BEST_COLOUR, OTHERS_COLOUR = "228A80FF", "D08A00FF", "EE7299FF", "33263FFF"


class ChallengeRoomScenario(Scenario):
    def test_the_clocks_agree_and_only_the_owners_retry_acts(self):
        match = OnlineChallenge(self, idle_time=0)
        one, two = match.bots
        match.wait_until(lambda: all(match.state(d)["ready"] for d in match.clients), "the ready message", seconds=60)
        two.press("jump")
        match.wait_until(lambda: all(match.state(d)["counting"] and not match.state(d)["running"] for d in match.clients),
                         "one countdown on both")
        match.wait_until(lambda: all(match.state(d)["running"] for d in match.clients), "the run")
        match.run(1.5)
        times = [match.state(device)["time"] for device in match.devices]
        self.assertLess(max(times) - min(times), 0.05, times)

        run_farm(match, one)
        fall(match, two)
        match.wait_until(lambda: all(match.board(d)["showing"] for d in match.clients), "the boards")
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
        match.press_on_board("Treehouse", guest)
        match.run(2)
        self.assertTrue(all(match.board(d)["showing"] for d in match.clients), "nor does a guest's way home")

        match.press_on_board("Retry", owner)
        match.wait_until(lambda: not any(match.board(d)["showing"] for d in match.clients), "every board to go")
        match.wait_until(lambda: all(match.state(d)["ready"] for d in match.clients), "the next attempt")
        self.assertEqual({match.state(d)["attempt"] for d in match.devices}, {2})

    def test_each_board_holds_both_times_and_marks_its_own_machine_s(self):
        service = Service()
        self.addCleanup(service.close)
        match = OnlineChallenge(self, idle_time=0, settings=service.settings_file)
        one, two = match.bots
        match.wait_until(lambda: all(match.state(d)["ready"] for d in match.clients), "the ready message", seconds=60)
        one.press("jump")
        match.wait_until(lambda: all(match.state(d)["running"] for d in match.clients), "the run")
        run_farm(match, one)
        run_farm(match, two)
        match.wait_until(lambda: all(match.board(d)["showing"] and not match.board(d)["spinner"] for d in match.clients),
                         "the boards' answers")
        match.run(4)
        boards = [match.board(device) for device in match.clients]
        shot(match.clients[1], "challenge_room_board")

        # The same two times everywhere, the faster first; the dedicated host posted nothing.
        first, second = boards[0]["times"][:2]
        self.assertEqual([(r["time"], r["names"]) for r in boards[1]["times"][:2]],
                         [(first["time"], first["names"]), (second["time"], second["names"])])
        self.assertLess(seconds(first["time"]), seconds(second["time"]))
        self.assertEqual(boards[0]["times"][2]["time"], "--:--.--")
        # Each machine marks the row that it posted: a record on top, a new best below it.
        self.assertEqual([r["colour"] for r in boards[0]["times"][:2]], [RECORD_COLOUR, OTHERS_COLOUR])
        self.assertEqual([r["colour"] for r in boards[1]["times"][:2]], [OTHERS_COLOUR, NEW_BEST_COLOUR])
        self.assertEqual(boards[0]["record"], "Level record: fastest ever!")
        self.assertEqual(boards[1]["record"], "New group best!")
        self.assertTrue(all(board["average"] for board in boards))

        # Next attempt: the first falls, which posts nothing, and the second betters its own time.
        owner = match.session.devices[state(match.host)["owner"] - 1]
        match.press_on_board("Retry", owner)
        match.wait_until(lambda: all(match.state(d)["ready"] for d in match.clients), "the next attempt")
        one.press("jump")
        match.wait_until(lambda: all(match.state(d)["running"] for d in match.clients), "the run")
        fall(match, one)
        match.run(1)
        run_farm(match, two)
        match.wait_until(lambda: all(match.board(d)["showing"] and not match.board(d)["spinner"] for d in match.clients),
                         "the boards' answers")
        match.run(4)
        again = [match.board(device) for device in match.clients]
        faster = again[1]["best"]
        self.assertLess(seconds(faster), seconds(second["time"]))
        self.assertEqual([row["time"] for row in again[1]["times"][:3]], [first["time"], faster, "--:--.--"])
        self.assertEqual([r["colour"] for r in again[1]["times"][:2]], [OTHERS_COLOUR, NEW_BEST_COLOUR])
        # The first machine fetched without posting, perhaps before the second's post arrived: that post makes it
        # ask again, so both boards agree.
        rows = lambda device: [row["time"] for row in match.board(device)["times"][:3]]
        match.wait_until(lambda: rows(match.clients[0]) == rows(match.clients[1]), "the boards to agree")
        self.assertEqual([r["colour"] for r in match.board(match.clients[0])["times"][:2]], [OWN_COLOUR, OTHERS_COLOUR])


    def test_alone_in_a_room_a_run_a_fall_and_a_quick_retry(self):
        match = OnlineChallenge(self, clients=1, idle_time=0)
        guest = match.clients[0]
        one = match.bots[0]
        state = lambda: match.state(guest)
        match.wait_until(lambda: state()["ready"] and not state()["running"], "the ready message", seconds=60)
        # Held at the start: walking does nothing, and the clock has not begun.
        start = one.me()["at"]
        one.hold("right")
        match.run(1)
        one.let_go()
        self.assertFalse(state()["running"])
        self.assertAlmostEqual(one.me()["at"][0], start[0], delta=0.05)

        one.press("jump")
        match.wait_until(lambda: state()["running"], "the run")
        match.run(1)
        self.assertAlmostEqual(seconds(state()["clock"]), 1, delta=0.15)
        run_farm(match, one)
        self.assertTrue(one.me()["success"], "the flag")
        finish = state()["time"]
        match.wait_until(lambda: match.board(guest)["showing"], "the board")
        match.run(4)
        board = match.board(guest)
        self.assertAlmostEqual(seconds(board["result"]), finish, delta=0.05)
        self.assertEqual(board["best"], board["result"])
        shot(guest, "challenge_room_alone")

        # Retry: a fresh attempt, once a second's rest is over.
        match.press_on_board("Retry", guest)
        match.wait_until(lambda: not match.board(guest)["showing"], "the board to go")
        match.wait_until(lambda: state()["ready"], "the next attempt")
        self.assertEqual({match.state(d)["attempt"] for d in match.devices}, {2})
        self.assertEqual((state()["time"], one.me()["success"]), (0, False))

        # A fall: a failed run, with no best time of its own.
        one.press("jump")
        match.wait_until(lambda: state()["running"], "the run")
        fall(match, one)
        match.wait_until(lambda: match.board(guest)["showing"], "the board")
        match.run(3)
        self.assertEqual(match.board(guest)["best"], board["best"])
        self.assertGreater(seconds(match.board(guest)["result"]), 0)

        # Holding Back in the next run starts another at once, with no board.
        match.press_on_board("Retry", guest)
        match.wait_until(lambda: state()["ready"], "the next attempt")
        one.press("jump")
        match.wait_until(lambda: state()["running"], "the run")
        match.run(0.5)
        guest.send("key", "B", "down")
        match.wait_until(lambda: state()["phase"] == "PLACE", "the quick retry")
        guest.send("key", "B", "up")
        self.assertFalse(match.board(guest)["showing"])
        match.wait_until(lambda: state()["ready"], "the next attempt")
        self.assertEqual({match.state(d)["attempt"] for d in match.devices}, {4})
        self.assertFalse(match.board(guest)["showing"])

    def test_with_the_service_gone_the_board_says_so_and_the_time_arrives_once_it_is_back(self):
        service = Service()
        self.addCleanup(service.close)
        match = OnlineChallenge(self, clients=1, idle_time=0, settings=service.settings_file)
        guest = match.clients[0]
        service.stop()
        match.wait_until(lambda: match.state(guest)["ready"], "the ready message", seconds=60)
        match.bots[0].press("jump")
        match.wait_until(lambda: match.state(guest)["running"], "the run")
        run_farm(match, match.bots[0])
        match.wait_until(lambda: match.board(guest)["showing"] and not match.board(guest)["spinner"], "the board")
        match.run(4)  # the tally counts up to the result
        board = match.board(guest)
        self.assertTrue(board["offline"])
        self.assertTrue(guest.send("challenge-waiting")["waiting"])

        service.start_again()
        match.wait_until(lambda: not guest.send("challenge-waiting")["waiting"], "the kept time to be sent")
        answer = Boards(service, game_id("nobody"), "", "Nobody").boards("level:Farm")[1]
        self.assertEqual([member.partition("_")[0] for member in answer["LbTime"]], [guest.user_id])
        self.assertAlmostEqual(int(next(iter(answer["LbTime"].values()))) / 1000, seconds(board["result"]), delta=0.011)


if __name__ == "__main__":
    main()
