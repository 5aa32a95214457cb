"""The level boards of the service over HTTP: signed queries, a player's own credential, and what survives a restart."""

import re
import subprocess

import free_play
from challenge import Challenge, run_farm
from clients import DAY_MS, Boards, Player, coin_level, now_ms
from harness import BIN, Scenario, isolated_environment, main
from match import FARM_BRIDGE, Bot, LocalMatch
from service import Service, name_account, request


class BoardService(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(lambda: self.service.close())
        self.ann = Boards(self.service, "a1b2c3", "ann-token", "Ann", signed_in=True)
        self.bob = Boards(self.service, "d4e5f6", "bob-token", "Bob_the_Builder", signed_in=True)

    def test_times_and_coins_keep_each_players_best(self):
        farm = "level:Farm"
        coins = Player(self.service, "a1b2c3", "ann-token").share("Five coins", coin_level(5))
        for player, kind, value in [(self.ann, "Time", 9000), (self.ann, "Time", 12000), (self.bob, "Time", 10500),
                                    (self.ann, "Point", 3), (self.ann, "Point", 1), (self.bob, "Point", 5)]:
            status, answer = player.post(kind, farm if kind == "Time" else coins, value)
            self.assertEqual((status, answer["Suc"]), (200, True), answer)

        status, answer = self.ann.boards(farm)
        self.assertEqual(status, 200)
        self.assertEqual(list(answer["LbTime"].items()), [("a1b2c3_Ann", "9000"), ("d4e5f6_Bob_the_Builder", "10500")])
        self.assertEqual(answer["MyTime"], "1,9000")
        answer = self.ann.boards(coins)[1]
        self.assertEqual(list(answer["LbPoint"].items()), [("d4e5f6_Bob_the_Builder", "5"), ("a1b2c3_Ann", "3")])
        self.assertEqual(answer["MyPoint"], "2,3")

        # A faster run takes the place, and the name is the one the account last signed in with.
        name_account(self.service, self.bob.user_id, self.bob.token, "Bobby")
        self.assertEqual(self.bob.post("Time", farm, 8000)[0], 200)
        answer = self.bob.boards(farm)[1]
        self.assertEqual(list(answer["LbTime"]), ["d4e5f6_Bobby", "a1b2c3_Ann"])
        self.assertEqual(answer["MyTime"], "1,8000")

        # Somebody with no entry, and a level nobody played.
        self.assertEqual(Boards(self.service, "zz9", "t", "Zed").boards(farm)[1]["MyTime"], "-1,0")
        empty = self.ann.boards("level:Rooftops")[1]
        self.assertEqual((empty["LbTime"], empty["MyPoint"]), ({}, "-1,0"))

    def test_counters_add_what_they_name(self):
        code = Player(self.service, "a1b2c3", "ann-token").share("Counted")
        for map_id in (code, "level:Farm"):
            self.assertEqual(self.ann.count(map_id)[1]["Data"], {"share": 0, "success": 0, "attempt": 0})
            self.ann.count(map_id, ["success", "attempt"])
            self.ann.count(map_id, ["attempt"])
            status, answer = self.ann.count(map_id, ["share"])
            self.assertEqual((status, answer["Data"]), (200, {"share": 1, "success": 1, "attempt": 2}))
        status, answer = self.ann.count(code, ["attempt"], credential=False)
        self.assertEqual(status, 401, answer)
        impostor = Boards(self.service, "a1b2c3", "guessed", "Ann")
        self.assertEqual(impostor.count(code, ["success"])[0], 401)
        self.assertEqual(self.ann.count(code)[1]["Data"]["attempt"], 2)

    def test_only_levels_that_exist_have_boards_and_counters(self):
        unfinished = Player(self.service, "a1b2c3", "ann-token")
        status, item = unfinished.call("POST", "/items", {"name": "Never shared"})
        self.assertEqual(status, 200, item)
        nowhere = ["level:Nowhere", "level:farm", "level:", "level:../Farm", "CDFHJKM", item["id"], "farm"]
        for map_id in nowhere:
            with self.subTest(map_id):
                for what, (status, answer) in [("a read", self.ann.count(map_id)),
                                               ("a count", self.ann.count(map_id, ["attempt"])),
                                               ("a post", self.ann.post("Time", map_id, 5000)),
                                               ("the boards", self.ann.boards(map_id))]:
                    self.assertEqual((what, status), (what, 404), answer)
                    self.assertFalse(answer["Suc"])
                    self.assertIn(map_id, answer["Msg"])
        self.service.stop()
        kept = self.service.store_rows("SELECT map_id FROM level_counters UNION SELECT map_id FROM board_entries")
        self.assertEqual(kept, [])

    def test_nobody_posts_in_another_players_name(self):
        self.assertEqual(self.ann.post("Time", "level:Farm", 9000)[0], 200)
        forged = self.bob.post("Time", "level:Farm", 1, member="a1b2c3_Ann")
        self.assertEqual(forged[0], 403, forged)
        impostor = Boards(self.service, "a1b2c3", "guessed", "Ann")
        self.assertEqual(impostor.post("Time", "level:Farm", 1)[0], 401)
        self.assertEqual(self.bob.post("Time", "level:Farm", 1, credential=False)[0], 401)
        self.assertEqual(self.ann.boards("level:Farm")[1]["MyTime"], "1,9000")

    def test_a_post_under_another_players_nickname_shows_the_posters_own_name(self):
        # Bob's own id and credential, and Ann's nickname: the board names Bob as his account signed in.
        self.assertEqual(self.ann.post("Time", "level:Farm", 9000)[0], 200)
        # Pyramid's idol is a coin.
        for kind, map_id, value in (("Time", "level:Farm", 8000), ("Point", "level:Pyramid", 1)):
            status, answer = self.bob.post(kind, map_id, value, member="d4e5f6_Ann")
            self.assertEqual((status, answer["Suc"]), (200, True), answer)
        answer = self.ann.boards("level:Farm")[1]
        self.assertEqual(list(answer["LbTime"]), ["d4e5f6_Bob_the_Builder", "a1b2c3_Ann"])
        self.assertEqual(list(self.ann.boards("level:Pyramid")[1]["LbPoint"]), ["d4e5f6_Bob_the_Builder"])
        # An account that never said its name is shown without one, not under what it posted.
        nameless = Boards(self.service, "n0name", "n0-token", "Ann")
        self.assertEqual(nameless.post("Time", "level:Farm", 7000)[0], 200)
        self.assertEqual(list(self.ann.boards("level:Farm")[1]["LbTime"])[0], "n0name_")

    def test_a_board_refuses_what_no_run_of_its_level_can_give(self):
        owner = Player(self.service, "a1b2c3", "ann-token")
        three = owner.share("Three coins", coin_level(3))
        blank = owner.share("Blank", coin_level(1, scene="BlankLevel"))
        too_fast, no_coins = "no run of this level ends in under", "this level holds no coins"
        cases = [
            ("1 ms on Farm", "Time", "level:Farm", 1, too_fast),
            ("a fortieth of a second on Rooftops", "Time", "level:Rooftops", 25, too_fast),
            ("a quick run on Farm", "Time", "level:Farm", 3500, None),
            ("a coin on Farm, which holds none", "Point", "level:Farm", 1, no_coins),
            ("9,999 coins on Farm", "Point", "level:Farm", 9999, no_coins),
            ("Pyramid's idol", "Point", "level:Pyramid", 1, None),
            ("two coins on Pyramid", "Point", "level:Pyramid", 2, "this level holds only 1 coin"),
            ("the three coins placed in a level", "Point", three, 3, None),
            ("a fourth coin", "Point", three, 4, "this level holds only 3 coins"),
            ("1 ms on a shared level on Farm", "Time", three, 1, too_fast),
            # The blank level's start and goal are pieces, which may stand side by side.
            ("a step on a blank level", "Time", blank, 20, None),
            ("under a step", "Time", blank, 19, too_fast),
        ]
        for what, kind, map_id, value, refusal in cases:
            with self.subTest(what):
                status, answer = self.bob.post(kind, map_id, value)
                if refusal is None:
                    self.assertEqual((status, answer["Suc"]), (200, True), answer)
                else:
                    self.assertEqual((status, answer["Suc"]), (422, False), answer)
                    self.assertRegex(answer["Msg"], f"^{re.escape(refusal)}( |$)")
        # What was refused is nowhere, whoever looks.
        kept = self.service.store_rows("SELECT map_id, board, value FROM board_entries ORDER BY map_id, board")
        self.assertEqual(sorted(kept), sorted([(blank, 0, 20), ("level:Farm", 0, 3500), ("level:Pyramid", 1, 1),
                                               (three, 1, 3)]))

    def test_entries_that_no_run_can_give_are_dropped_when_the_store_is_brought_up_to_date(self):
        three = Player(self.service, "a1b2c3", "ann-token").share("Three coins", coin_level(3))
        for kind, map_id, value in (("Time", "level:Farm", 9000), ("Point", three, 3), ("Point", "level:Pyramid", 1)):
            self.assertEqual(self.ann.post(kind, map_id, value)[0], 200)
        self.service.stop()
        # As a service before the check kept them, and as the upgrade leaves a store that holds them.
        impossible = [("level:Farm", "d4e5f6", 0, 1), ("level:Farm", "e1", 1, 9999), (three, "d4e5f6", 1, 4),
                      ("level:Pyramid", "d4e5f6", 1, 2), ("level:Rooftops", "e1", 0, 5)]
        possible = [("level:Rooftops", "d4e5f6", 0, 4000), (three, "e1", 0, 8000), ("level:Gone", "e1", 1, 50)]
        rows = ", ".join(f"({board}, '{map_id}', '{user}', 'X', {value})"
                         for map_id, user, board, value in impossible + possible)
        self.service.store_rows(f"INSERT INTO board_entries (board, map_id, user_id, nickname, value) VALUES {rows}")
        self.service.store_rows("CREATE TABLE boards_unchecked (one INTEGER PRIMARY KEY CHECK (one = 1))")
        self.service.store_rows("INSERT INTO boards_unchecked VALUES (1)")
        self.service.start_again()
        self.assertIn("Dropped 5 board entries that no run of their levels can give", self.service.log())

        self.assertEqual(list(self.ann.boards("level:Farm")[1]["LbTime"].items()), [("a1b2c3_Ann", "9000")])
        self.assertEqual(self.ann.boards("level:Farm")[1]["LbPoint"], {})
        self.assertEqual(list(self.ann.boards(three)[1]["LbPoint"].values()), ["3"])
        self.assertEqual(list(self.ann.boards(three)[1]["LbTime"].values()), ["8000"])
        self.assertEqual(list(self.ann.boards("level:Pyramid")[1]["LbPoint"].values()), ["1"])
        self.assertEqual(list(self.ann.boards("level:Rooftops")[1]["LbTime"].values()), ["4000"])
        # Once: the next start reads and drops nothing, though a stray entry were there.
        self.service.stop()
        self.service.store_rows("INSERT INTO board_entries (board, map_id, user_id, nickname, value) "
                                "VALUES (0, 'level:Farm', 'f1', 'X', 2)")
        self.service.start_again()
        self.assertEqual(self.service.log().count("Dropped"), 1)
        self.assertEqual(len(self.ann.boards("level:Farm")[1]["LbTime"]), 2)

    def test_bad_queries_get_a_clear_refusal(self):
        stale = now_ms() - 3600 * 1000
        cases = [
            ("wrong signature", self.ann.post("Time", "m", 100, sign="0" * 32), 401),
            ("stale time stamp", self.ann.post("Time", "m", 100, stamp=stale), 401),
            ("malformed time stamp", self.ann.post("Time", "m", 100, stamp="soon"), 400),
            ("malformed number", self.ann.post("Time", "m", "12a"), 400),
            ("no time at all", self.ann.post("Time", "m", 0), 400),
            ("a time over a day", self.ann.post("Time", "m", DAY_MS + 1), 400),
            ("negative coins", self.ann.post("Point", "m", -1), 400),
            ("too many coins", self.ann.post("Point", "m", 10001), 400),
            ("unknown board", self.ann.post("Height", "m", 5), 400),
            ("member without id", self.ann.post("Time", "m", 100, member="_Ann"), 400),
            # Its nickname would have made every later answer of the board fail.
            ("nickname that is no UTF-8", self.ann.post("Time", "m", 100, member=b"a1b2c3_Ann\xff"), 400),
            ("unknown counter", self.ann.count("m", ["likes"]), 400),
            ("oversized query", self.ann.post("Time", "m" * 3000, 100), 414),
            ("missing member", self.ann.get("PruvLbG", {"MapId": "m", "Timestamp": now_ms(), "Sign": "x"}), 400),
        ]
        for what, (status, answer), expected in cases:
            with self.subTest(what):
                self.assertEqual(status, expected, answer)
                self.assertFalse(answer["Suc"])
                self.assertTrue(answer["Msg"])
        status, _ = request("GET", f"{self.ann.base}PruvLbR?{'&' * 70000}")
        self.assertGreaterEqual(status, 400)
        self.assertEqual(self.ann.boards("level:Farm")[1]["LbTime"], {})

    def test_boards_outlive_a_restart_and_one_folder_serves_one_service(self):
        self.ann.post("Time", "level:Farm", 7000)
        folder = self.service.data_dir
        second = subprocess.run([BIN / "tarnwick-services", "--listen", "127.0.0.1:0", "--data-dir", folder],
                                env=isolated_environment(self.service.home), capture_output=True, text=True, timeout=30)
        self.assertNotEqual(second.returncode, 0)
        self.assertIn("another service is using", second.stderr)

        self.service.process.terminate()
        self.service.process.communicate()
        log = self.service.log()
        self.service = Service(data_dir=folder)
        self.ann.service, self.ann.base = self.service, self.service.settings["boards"]["address"]
        self.assertEqual(self.ann.boards("level:Farm")[1]["MyTime"], "1,7000")
        # The signing text stays the same across starts, and no token reaches the log.
        self.assertEqual(self.service.settings["boards"]["sign"], self.ann.sign)
        self.assertNotIn("ann-token", log + self.service.log())


class ChangedBuiltInLevel(Scenario):
    """Farm, changed in free play and then raced as a challenge, is no longer Farm: it has no board and no counters."""

    def test_a_changed_farm_raced_as_a_challenge_posts_nothing_and_its_board_says_why(self):
        service = Service()
        self.addCleanup(service.close)
        scenario = self

        class Signing:
            """The device's account is made first, as signing in on the title does."""

            def device(self, *options, **settings):
                device = scenario.device(*options, **settings)
                self.id = device.send("challenge-sign-in")["id"]
                return device

        signing = Signing()
        match = LocalMatch(signing, players=1, mode="FREEPLAY", options=("--settings", service.settings_file))
        device, one = match.device, match.bots[0]
        match.wait_for_phase("PLACE", seconds=40)
        one.take("Log")
        one.place(FARM_BRIDGE[0])
        match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
        one.press_key("B")
        free_play.open_play_sheet(match, one)
        self.assertEqual(device.one("ModeSwitch")["text"], "Game mode: Challenge")
        free_play.press(match, one, "PlayButton")
        match.wait_until(lambda: device.send("match")["phase"] == "NONE", "the reload", seconds=20)

        challenge = Challenge()
        challenge.devices = match.devices
        runner = Bot(challenge, device, one.number)
        challenge.bots = [runner]
        # A run to the goal counts a success and an attempt, and posts its time, on a level's board: on this one
        # nothing goes anywhere.
        challenge.wait_for_ready(seconds=60)
        runner.press("jump")
        challenge.wait_until(lambda: challenge.state()["running"], "the run")
        run_farm(challenge, runner)
        board = challenge.wait_for_board()
        self.assertNotEqual(board["result"], "--:--.--", board)
        self.assertTrue(board["no_board"], board)
        why = "This level was changed, so it is no longer the one on the leaderboard: save and share it to race it " \
              "on a leaderboard of its own."
        self.assertTrue(device.shown("Text", why), [each["text"] for each in device.shown("Text")])
        challenge.run(3)
        farm = Boards(service, signing.id, "unused", "Ann")
        self.assertEqual(farm.boards("level:Farm")[1]["LbTime"], {})
        self.assertEqual(farm.count("level:Farm")[1]["Data"], {"share": 0, "success": 0, "attempt": 0})


if __name__ == "__main__":
    main()
