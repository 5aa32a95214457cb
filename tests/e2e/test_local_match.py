"""Two players on one device play Farm by input alone, from the first box to the winner's banner."""

import os
from pathlib import Path

from harness import Scenario, main
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, LocalMatch

HUB = "RudiZerazEzadi"
# A folder for pictures of the match to look at, when one is given.
SHOTS = os.environ.get("TARNWICK_SHOTS")


def shot(device, name):
    if SHOTS:
        device.shot(Path(SHOTS) / f"{name}.png")


def meet(a, b):
    """Whether two boxes on the screen (left, top, right, bottom) overlap."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class LocalMatchScenario(Scenario):
    def totals(self, match):
        players = sorted(match.state()["players"], key=lambda player: player["number"])
        return [player["total"] for player in players]

    def build_and_run(self, match, winner, loser, pick=True, spots=FARM_BRIDGE):
        """One round: each takes an item, puts it at its spot, and the winner runs while the loser falls."""
        match.wait_for_phase("PLACE", seconds=40)
        if pick:
            for bot in match.bots:
                bot.pick()
        for bot in match.bots:
            if not pick:
                bot.take("Log")
            bot.place(spots[bot.number - 1])
        match.wait_for_run()
        winner.run(FARM_ROUTE)
        loser.run(FARM_FALL)

    def finish(self, match, winner, totals):
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], winner)
        self.assertEqual(match.state()["phase"], "END")
        self.assertEqual(self.totals(match), totals)
        shot(match.device, self.id().split(".")[-1])
        match.device.wait_for_scene(HUB, seconds=30)

    def test_a_party_match_ends_with_the_winners_banner(self):
        match = LocalMatch(self, players=2, target=50, only="Log", double_box="Off")
        one, two = match.bots
        self.build_and_run(match, one, two)
        match.wait_until(lambda: match.state()["scoreboard"], "the round's scoreboard")
        self.assertEqual(self.totals(match), [50, 0])
        self.finish(match, 1, [50, 0])

    def test_the_pick_hint_lies_clear_of_the_box_s_items(self):
        for players in (2, 4):
            with self.subTest(players=players):
                match = LocalMatch(self, players=players)
                device = match.device
                match.wait_until(lambda: match.state()["items"], "the box", seconds=40)
                match.run(2.5)  # the box open and its items out
                [hint] = [each["box"] for each in device.shown("Text", "Pick an item from the box")]
                items = [each["box"] for each in device.find("PickableBlock")
                         if each["shown"] and each["box"] and "InventoryBook" not in each["path"]]
                self.assertEqual(len(items), len(match.state()["items"]))
                for item in items:
                    self.assertFalse(meet(hint, item), f"the hint {hint} over an item {item}")
                shot(device, f"pick_hint_{players}")
                device.close()

    def test_the_run_advice_keeps_clear_of_the_unlock_boxes_captions(self):
        # Where boxes hang high in the view, or high and low at once.
        for level, width in (("RicketyHouse", 1280), ("Farm", 1680)):
            with self.subTest(level=level, width=width):
                match = LocalMatch(self, players=2, mode="CREATIVE", pieces=1, place_time=3, level=level)
                device = match.device
                device.send("resize", width, 720)
                match.wait_for_phase("PLACE", seconds=40)
                for spot in range(3):
                    device.send("unlock-box", "outfit", spot, "Winner")
                match.wait_for_run()
                advice_seen = False
                for _ in range(12):  # while the advice shows most clearly
                    advice = [each["box"] for each in device.shown("Text")
                              if "UICommonTipWindow" in each["path"] and each["text"]]
                    captions = [each["box"] for each in device.shown("Text")
                                if "UnLockBox" in each["path"] and each["text"]]
                    advice_seen = advice_seen or bool(advice)
                    for a in advice:
                        for caption in captions:
                            self.assertFalse(meet(a, caption), f"the advice {a} over a box's caption {caption}")
                    match.step(5)
                self.assertTrue(advice_seen)
                shot(device, f"run_advice_{level}_{width}")
                device.close()

    def test_two_pads_and_no_mouse_each_steer_their_own_cursor_to_place_their_own_piece(self):
        match = LocalMatch(self, players=2, all_pads=True, target=50, only="Log", double_box="Off")
        one, two = match.bots
        match.wait_for_phase("PLACE", seconds=40)
        for bot in match.bots:
            bot.pick()
        # Each cursor comes out where it is put, apart from the other, and only its own pad moves it.
        match.wait_until(lambda: all((p.get("cursor") or {}).get("out") for p in match.state()["players"]), "both out")
        match.step(30)
        start = {p["number"]: p["cursor"]["world"] for p in match.state()["players"]}
        self.assertNotEqual(start[1], start[2])
        one.hold("right")
        match.step(20)
        one.let_go()
        moved = {p["number"]: p["cursor"]["world"] for p in match.state()["players"]}
        self.assertGreater(moved[1][0], start[1][0] + 1)
        self.assertEqual(moved[2], start[2])
        shot(match.device, "two_pads_building")
        # Pushed on and on, a cursor stops at the edge of its area and stays in view.
        two.hold("left")
        match.run(4)
        edge = two.me()["cursor"]
        match.run(0.5)
        two.let_go()
        self.assertAlmostEqual(two.me()["cursor"]["world"][0], edge["world"][0], delta=0.1)
        self.assertTrue(0 <= edge["screen"][0] <= 1280 and 0 <= edge["screen"][1] <= 720, edge)
        for bot in match.bots:
            bot.place(FARM_BRIDGE[bot.number - 1])
        self.assertEqual(sorted((p["by"], p["at"]) for p in match.state()["pieces"]), [(1, [19.5, 7]), (2, [26.5, 9])])
        match.wait_for_run()
        one.run(FARM_ROUTE)
        two.run(FARM_FALL)
        self.finish(match, 1, [50, 0])

    def test_players_level_at_the_end_race_in_a_sudden_death(self):
        # In the last of two rounds the target is the leader's score, and the winner of round 2 draws level.
        match = LocalMatch(self, players=2, target=250, rounds=2, only="Log", double_box="Off")
        one, two = match.bots
        self.build_and_run(match, one, two)
        match.wait_until(lambda: match.state()["round"] == 2 and match.state()["phase"] == "PLACE", "round 2")
        self.assertEqual(self.totals(match), [50, 0])
        self.build_and_run(match, two, one, spots=[(21, 18), (30, 18)])
        # The round's board leaves the screen before the banner comes, and the banner is never drawn over it.
        device = match.device
        banner_seen = False
        for _ in range(40 * 30):
            banner = [each["box"] for each in device.shown("Text", "Sudden death!")]
            board = [each["box"] for each in device.shown("Sheet") if "GraphScoreBoard" in each["path"]]
            for a in banner:
                for b in board:
                    self.assertFalse(meet(a, b), f"the banner {a} over the board {b}")
            banner_seen = banner_seen or bool(banner)
            if banner_seen and match.state()["phase"] == "SUDDENDEATH":
                break
            match.step(2)
        self.assertTrue(banner_seen)
        match.wait_for_phase("SUDDENDEATH", seconds=40)
        self.assertEqual(self.totals(match), [50, 50])
        shot(match.device, "sudden_death")
        match.wait_for_run()
        one.run(FARM_ROUTE)
        self.finish(match, 1, [51, 50])

    def test_a_second_win_past_a_target_between_wins_ends_at_the_finish_pole(self):
        match = LocalMatch(self, players=2, target=80, only="Log", double_box="Off")
        one, two = match.bots
        self.build_and_run(match, one, two)
        match.wait_until(lambda: match.state()["round"] == 2 and match.state()["phase"] == "PLACE", "round 2")
        self.build_and_run(match, one, two, spots=[(21, 18), (30, 18)])
        match.wait_until(lambda: match.state()["scoreboard"], "the round's scoreboard", seconds=40)
        match.run(3)  # the bars drawn out
        device = match.device
        bars = [each["box"] for each in device.shown("Bar") if "GraphScoreBoard" in each["path"]]
        [pole] = [each["box"] for each in device.shown("Rim") if "Goal Line" in each["path"]]
        self.assertEqual(len(bars), 2)
        self.assertGreater(max(bar[2] for bar in bars), pole[0], "the winning bar reaches the pole")
        self.assertLessEqual(max(bar[2] for bar in bars), pole[2], "and ends behind it")
        shot(device, "second_win_at_the_pole")
        self.finish(match, 1, [100, 0])

    def test_a_creative_match_is_built_from_the_book(self):
        match = LocalMatch(self, players=2, mode="CREATIVE", target=50, pieces=1)
        one, two = match.bots
        self.build_and_run(match, two, one, pick=False)
        self.finish(match, 2, [0, 50])

    def test_no_cursor_stays_in_the_level_while_the_players_run_and_the_builders_come_back_for_building(self):
        match = LocalMatch(self, players=2, mode="CREATIVE", target=50, pieces=1)
        device = match.device
        # Every cursor's picture, the hub's too, which a pick puts away before the vote.
        drawn = lambda: sorted(each["path"] for each in device.find("Picture") if each["drawn"] and "ursor" in each["path"])
        match.wait_for_phase("PLACE", seconds=40)
        for bot, spot in zip(match.bots, FARM_BRIDGE):
            bot.take("Log")
            # The builders' own, and only theirs.
            self.assertTrue(drawn())
            self.assertEqual([path for path in drawn() if "LobbyCursor" in path], [])
            bot.place(spot)
        match.wait_for_run()
        match.run(1)
        self.assertEqual(drawn(), [])
        shot(match.device, "run_without_cursors")

    def test_a_hot_seat_match_builds_and_runs_by_turns(self):
        match = LocalMatch(self, players=2, hot_seat=True, mode="CREATIVE", target=50, pieces=1)
        match.wait_for_phase("PLACE", seconds=40)
        for spot in FARM_BRIDGE:
            builder = self.turn(
                match, lambda player: player["placements"] and (player.get("cursor") or {}).get("out"), "the builder"
            )
            builder.take("Log")
            builder.place(spot)
        match.wait_for_phase("PLAY", seconds=30)
        runners = []
        names = {1: "Brimble", 2: "Quandor"}
        for route in (FARM_ROUTE, FARM_FALL):
            runner = self.turn(match, lambda player: player["out"] and player["waiting"], "the runner", stride=1)
            # The label names the runner in the very frame in which the turn passes.
            self.assertEqual(match.state()["turn"], f"{names[runner.number]}'s turn to run")
            runners.append(runner.number)
            if len(runners) == 1:
                # Waiting to start, the runner sees where the run goes: the flag comes into the view, clear of the
                # column of keys along its right edge.
                def flag_in_view():
                    flag = next(each for each in match.device.send("find", "Goal")["objects"] if each["path"] == "Goal")
                    x, y = flag["screen"]
                    return 60 < x < 1280 - 200 and 60 < y < 720 - 60
                match.wait_until(flag_in_view, "the flag in the waiting runner's view", seconds=6)
            runner.press("jump")  # the one whose turn it is starts the run
            runner.run(route)
        self.assertEqual(sorted(runners), [1, 2])
        totals = [50 if number == runners[0] else 0 for number in (1, 2)]
        self.finish(match, runners[0], totals)

    def test_in_a_hot_seat_sudden_death_the_turn_line_stays_clear_of_the_stopwatch(self):
        match = LocalMatch(self, players=2, hot_seat=True, mode="CREATIVE", target=250, rounds=2, pieces=1)
        # Each wins a round, so that the two stand level at the end.
        for first_wins, spots in ((True, FARM_BRIDGE), (False, [(21, 18), (30, 18)])):
            match.wait_for_phase("PLACE", seconds=40)
            for spot in spots:
                builder = self.turn(
                    match, lambda player: player["placements"] and (player.get("cursor") or {}).get("out"), "builder"
                )
                builder.take("Log")
                builder.place(spot)
            match.wait_for_phase("PLAY", seconds=30)
            for _ in range(2):
                runner = self.turn(match, lambda player: player["out"] and player["waiting"], "the runner", stride=1)
                runner.press("jump")
                runner.run(FARM_ROUTE if (runner.number == 1) == first_wins else FARM_FALL)
        match.wait_for_phase("SUDDENDEATH", seconds=60)
        runner = self.turn(match, lambda player: player["out"] and player["waiting"], "the runner", stride=1)
        runner.press("jump")
        match.run(1)
        device = match.device
        [line] = [each["box"] for each in device.shown("Whose") if each["text"]]
        [clock] = [each["box"] for each in device.shown("Clock") if "DigitalClock" in each["path"]]
        self.assertFalse(meet(line, clock), f"the turn line {line} under the stopwatch {clock}")
        shot(device, "hot_seat_sudden_death")

    def turn(self, match, is_theirs, what, stride=None):
        """The one bot whose turn it is; with a stride of 1, found in the frame in which the turn comes."""

        def whose():
            players = [p for p in match.state()["players"] if is_theirs(p)]
            return match.bots[players[0]["number"] - 1] if len(players) == 1 else None

        if stride is None:
            return match.wait_until(whose, what)
        for _ in range(30 * 60):
            if found := whose():
                return found
            match.step(stride)
        self.fail(f"waited for {what}")


if __name__ == "__main__":
    main()
