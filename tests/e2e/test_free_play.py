"""Free play on Farm: building at one's own pace, running what was built, and building on."""

import os
from pathlib import Path

import free_play
from challenge import Challenge, fall
from harness import Scenario, main
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, Bot, LocalMatch, OnlineMatch

SHOTS = os.environ.get("TARNWICK_SHOTS")


class FreePlayScenario(Scenario):
    def meter(self, bot):
        found = [each for each in bot.device.find("Percent") if "Fullness Meter" in each["path"]]
        self.assertEqual(len(found), 1, found)
        return found[0]

    def fullness(self, bot):
        return int(self.meter(bot)["text"].rstrip("%"))

    def hold_back(self, match, bot, seconds=1.2):
        bot.device.send("key", "B", "down")
        match.run(seconds)
        bot.device.send("key", "B", "up")
        match.step(10)

    def test_alone_the_meter_rises_and_back_switches_between_building_and_running(self):
        match = LocalMatch(self, players=1, mode="FREEPLAY", fullness_limit=2)
        self.alone_build_run_and_build_again(match, match.bots[0])

    def test_alone_in_a_room_with_a_dedicated_host_the_same(self):
        match = OnlineMatch(self, clients=1, dedicated=True, mode="FREEPLAY", fullness_limit=2)
        self.alone_build_run_and_build_again(match, match.bots[0])

    def alone_build_run_and_build_again(self, match, bot):
        """The meter rises to 100 % at the limit; Back runs; a fall and the goal each bring the animal back to the
        start; Back builds again."""
        match.wait_for_phase("PLACE", seconds=40)
        match.wait_until(lambda: self.meter(bot)["shown"], "the meter")
        self.assertEqual(self.meter(bot)["text"], "0%")
        # Nobody runs yet: the animal is away while its player builds.
        self.assertFalse(bot.me()["out"])

        bot.take("Log")
        bot.place(FARM_BRIDGE[0])
        match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
        match.step(10)
        self.assertEqual(self.fullness(bot), 50)
        # The cursor keeps the kind of piece that it placed, and a second one fills the level further.
        bot.place(FARM_BRIDGE[1])
        match.wait_until(lambda: len(match.state()["pieces"]) == 2, "the second log")
        match.step(10)
        self.assertEqual(self.fullness(bot), 100)
        if SHOTS:
            bot.device.shot(Path(SHOTS) / "free_play_building.png")

        # The cursor holds another log, and its hint says what Back does with it: a tap puts it away, and one held on
        # lets the animal out too.
        hint = [each["text"] for each in bot.device.find("Caption") if "Cancel Hint" in each["path"] and each["text"]]
        self.assertEqual(hint, ["Cancel, hold to run"])
        self.assertTrue(bot.device.shown("Text", "Move the piece to where it should go, or hold Backspace to run"))
        self.hold_back(match, bot, 0.1)
        match.wait_until(lambda: not bot.me()["cursor"]["piece"], "empty hands")
        match.run(1)
        self.assertEqual(match.state()["phase"], "PLACE", "a tap only puts the piece away")
        bot.take("Log")
        self.hold_back(match, bot)
        match.wait_for_phase("PLAY")
        match.wait_until(lambda: bot.me()["out"] and not bot.me()["waiting"], "the animal at the start")
        start = bot.me()["at"]
        self.assertFalse(self.meter(bot)["shown"])

        # A fall, and then the flag, each put the animal back at the start, and it runs on.
        bot.run(FARM_FALL)
        match.wait_until(lambda: bot.me()["down"], "the fall")
        match.wait_until(lambda: not bot.me()["down"] and bot.me()["out"], "the animal back")
        self.assertAlmostEqual(bot.me()["at"][0], start[0], delta=1)
        bot.run(FARM_ROUTE)
        match.wait_until(lambda: bot.me()["success"], "the flag")
        if SHOTS:
            bot.device.shot(Path(SHOTS) / "free_play_goal.png")
        match.wait_until(lambda: not bot.me()["success"] and bot.me()["out"], "the animal back again")
        self.assertAlmostEqual(bot.me()["at"][0], start[0], delta=1)
        self.assertEqual(match.state()["phase"], "PLAY")

        self.hold_back(match, bot)
        match.wait_for_phase("PLACE")
        match.wait_until(lambda: not bot.me()["out"], "the animal put away")
        self.assertTrue(bot.me()["cursor"]["out"])
        self.assertEqual(len(match.state()["pieces"]), 2)

    def test_a_friend_who_goes_back_to_building_stops_the_pieces_and_leaves_the_runner_its_stick(self):
        match = LocalMatch(self, players=2, mode="FREEPLAY")
        one, two = match.bots
        match.wait_for_phase("PLACE", seconds=40)
        # The stick and the jump button come and go together.
        # The role shows them; keys in use put them away until a finger comes (the touch panel's own tests).
        stick = lambda: [match.device.send("touch-controls")["controls"]["Jump"]["role"]]
        self.assertEqual(stick(), [False])

        # The player at the keyboard runs: this machine, the host, runs the pieces at once.
        self.hold_back(match, one)
        match.wait_for_phase("PLAY")
        self.assertTrue(one.me()["out"])
        self.assertFalse(two.me()["out"])
        self.assertEqual(stick(), [True])

        # The friend on the pad runs too, and then holds Back to build again.
        for _ in range(2):
            match.device.send("pad", two.pad, "b", "down")
            match.run(1.2)
            match.device.send("pad", two.pad, "b", "up")
            match.step(20)
            if _ == 0:
                match.wait_until(lambda: two.me()["out"], "the friend running")
                match.run(1.5)  # past the moment at the start in which giving up is not yet allowed
        match.wait_for_phase("PLACE")
        match.wait_until(lambda: not two.me()["out"], "the friend building")
        self.assertTrue(one.me()["out"])
        self.assertEqual(stick(), [True])
        if SHOTS:
            match.device.shot(Path(SHOTS) / "free_play_friend_builds.png")

        # And the other way round: the keyboard's player builds while the friend runs, and gets no stick.
        match.run(1.5)
        self.hold_back(match, one)
        match.wait_until(lambda: not one.me()["out"], "the keyboard's player building")
        match.device.send("pad", two.pad, "b", "down")
        match.run(1.2)
        match.device.send("pad", two.pad, "b", "up")
        match.wait_for_phase("PLAY")
        match.step(10)
        self.assertTrue(two.me()["out"])
        self.assertFalse(one.me()["out"])
        self.assertEqual(stick(), [False])

    def test_in_a_room_with_a_dedicated_host_a_friend_who_builds_again_stops_the_pieces_for_both(self):
        match = OnlineMatch(self, clients=2, dedicated=True, mode="FREEPLAY")
        one, two = match.bots
        stick = lambda bot: [bot.device.send("touch-controls")["controls"]["Jump"]["role"]]
        match.wait_for_phase("PLACE", seconds=40)
        self.assertEqual((stick(one), stick(two)), ([False], [False]))

        # One runs: the runner's own machine runs the pieces at once, the host waits for the friend, who builds on.
        # Only the runner's own screen shows the stick.
        self.hold_back(match, one)
        match.wait_until(lambda: one.me()["out"] and match.state(one.device)["phase"] == "PLAY", "the runner")
        self.assertFalse(two.me()["out"])
        self.assertEqual([match.state(each)["phase"] for each in (match.host, two.device)], ["PLACE", "PLACE"])
        self.assertEqual((stick(one), stick(two)), ([True], [False]))

        # The friend runs too, and everybody runs the pieces; then the friend goes back to building: the pieces stop
        # for both, and the runner runs on.
        self.hold_back(match, two)
        match.wait_for_phase("PLAY")
        match.wait_until(lambda: two.me()["out"], "the friend running")
        match.run(1.5)  # past the moment at the start in which giving up is not yet allowed
        self.hold_back(match, two)
        match.wait_for_phase("PLACE")
        match.wait_until(lambda: not two.me()["out"], "the friend building")
        self.assertTrue(one.me()["out"])
        self.assertEqual((stick(one), stick(two)), ([True], [False]))
        if SHOTS:
            one.device.shot(Path(SHOTS) / "free_play_room_runner.png")

    def alone_with_a_log(self):
        """Alone on Farm, with a log built over the first gap and another of its kind in the hands."""
        match = LocalMatch(self, players=1, mode="FREEPLAY")
        bot = match.bots[0]
        match.wait_for_phase("PLACE", seconds=40)
        bot.take("Log")
        bot.place(FARM_BRIDGE[0])
        match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
        return match, bot

    def test_alone_the_book_key_opens_the_book_over_any_held_piece_and_the_wheel_leafs_it_there(self):
        """The wheel turns a held piece while the book is shut, and leafs the book once R has opened it: R puts a
        fresh piece, and one lifted from the level, back into the book and opens it."""
        match, bot = self.alone_with_a_log()
        device = bot.device

        def lift():
            if device.send("hand")["piece"]:
                bot.press_key("B")  # the log that the cursor kept goes back
                match.wait_until(lambda: not device.send("hand")["piece"], "empty hands")
            bot.point_at(device.send("match-pixel", *FARM_BRIDGE[0])["screen"])
            match.step(10)
            device.send("mouse", *bot.pixel, "down")
            match.step(40)
            device.send("mouse", *bot.pixel, "up")
            match.wait_until(lambda: (device.send("hand")["piece"] or {}).get("held"), "the log lifted")

        for held, hold, pieces_left in [("the log kept after placing", lambda: None, 1), ("the lifted log", lift, 0)]:
            with self.subTest(held):
                hold()
                turned = device.send("hand")["piece"]["rotation"]
                device.send("wheel", 1)
                match.step(30)
                self.assertNotEqual(device.send("hand")["piece"]["rotation"], turned)
                self.assertEqual(device.send("books")["books"], [])

                bot.press_key("R")
                match.step(40)
                books = device.send("books")["books"]
                self.assertEqual([book["screen"] for book in books], [False])
                hand = device.send("hand")
                self.assertEqual((hand["open"], hand["piece"]), (False, None))
                self.assertEqual(len(match.state()["pieces"]), pieces_left)
                if SHOTS and pieces_left == 0:
                    device.shot(Path(SHOTS) / "free_play_book_over_lifted_piece.png")

                device.send("wheel", 1)
                match.step(30)
                self.assertEqual(device.send("books")["books"][0]["page"], books[0]["page"] + 1)
                bot.press_key("B")
                match.wait_until(lambda: device.send("hand")["open"], "the cursor back from the book")
                self.assertEqual(device.send("books")["books"], [])

    def test_alone_a_refused_drop_says_why_in_the_player_s_language_until_the_piece_fits(self):
        match, bot = self.alone_with_a_log()
        device = bot.device
        match.step(10)
        # The log that the cursor kept lies on the one just placed.
        self.assertTrue(device.send("hand")["looks_refused"])
        notes = lambda: [each for each in device.shown("Reason") if each["path"].endswith(" cursor/Refusal/Reason")]
        reason = lambda: [each["text"] for each in notes()]
        self.assertEqual(reason(), [])

        for language, words in [("English", "Something is in the way"), ("Chinese (Simplified)", "这里有东西挡着")]:
            with self.subTest(language):
                device.send("language", language)
                bot.accept()
                match.step(2)
                self.assertEqual(reason(), [words])
                note, piece = notes()[0]["screen"], device.send("hand")["piece"]
                self.assertLess(note[1], device.send("match-pixel", *piece["at"])["screen"][1], "over the piece")
                if SHOTS:
                    device.shot(Path(SHOTS) / f"free_play_refused_{language.split()[0].lower()}.png")
                match.run(3)
                self.assertEqual(reason(), [], "a moment later")
        self.assertEqual(len(match.state()["pieces"]), 1)

        # Where the piece fits, the reason goes at once.
        bot.accept()
        match.step(2)
        self.assertTrue(reason())
        bot._aim(FARM_BRIDGE[1])
        match.step(4)
        self.assertEqual(reason(), [])

    def test_with_a_friend_the_book_plays_what_was_built_in_party(self):
        match = LocalMatch(self, players=2, mode="FREEPLAY")
        self.play_what_was_built_in_party(match, match.bots[0])

    def test_in_a_room_with_a_dedicated_host_the_owner_s_book_plays_what_was_built_in_party(self):
        match = OnlineMatch(self, clients=2, dedicated=True, mode="FREEPLAY")
        owner = match.session.host.send("session")["owner"]
        one, guest = sorted(match.bots, key=lambda bot: bot.number != owner)
        self.play_what_was_built_in_party(match, one, guest)

    def play_what_was_built_in_party(self, match, one, guest=None):
        """With two, the mode button alternates Party and Creative, and Play reloads the level in that mode everywhere
        with what was built."""
        match.wait_for_phase("PLACE", seconds=40)
        one.take("Log")
        one.place(FARM_BRIDGE[0])
        match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
        one.press_key("B")  # the log that the cursor kept goes back

        free_play.open_play_sheet(match, one)
        self.assertEqual(one.device.one("ModeSwitch")["text"], "Game mode: Party")
        self.assertEqual(free_play.press(match, one, "ModeSwitch"), "Game mode: Creative")
        self.assertEqual(free_play.press(match, one, "ModeSwitch"), "Game mode: Party")
        if SHOTS:
            one.device.shot(Path(SHOTS) / "free_play_book.png")
        if guest:
            # A guest's book plays nothing: the host hears only the room's owner.
            free_play.open_play_sheet(match, guest)
            free_play.press(match, guest, "PlayButton")
            match.run(2)
            self.assertEqual([match.state(device)["mode"] for device in match.devices], ["FREEPLAY"] * 3)
            self.assertEqual(match.state()["phase"], "PLACE")
        free_play.press(match, one, "PlayButton")

        # The level comes again, as a party match, with the log where it was built.
        match.wait_until(lambda: one.device.send("match")["phase"] == "NONE", "the reload", seconds=20)
        match.wait_for_phase("PLACE", seconds=60)
        for device in match.devices:
            self.assertEqual(match.state(device)["mode"], "PARTY")
            built = [(each["path"], each["world"]) for each in device.find("Placeable")]
            self.assertEqual(built, [("Log(Clone)", list(FARM_BRIDGE[0]))])
        if SHOTS:
            one.device.shot(Path(SHOTS) / "free_play_reloaded.png")


    def test_alone_the_book_plays_what_was_built_as_a_challenge(self):
        match = LocalMatch(self, players=1, mode="FREEPLAY")
        self.play_what_was_built_as_a_challenge(match, match.bots[0])

    def test_alone_in_a_room_with_a_dedicated_host_the_book_plays_what_was_built_as_a_challenge(self):
        match = OnlineMatch(self, clients=1, dedicated=True, mode="FREEPLAY")
        self.play_what_was_built_as_a_challenge(match, match.bots[0])

    def test_alone_a_level_raced_as_it_was_loaded_keeps_its_board(self):
        match = LocalMatch(self, players=1, mode="FREEPLAY")
        self.play_what_was_built_as_a_challenge(match, match.bots[0], build=False)

    def play_what_was_built_as_a_challenge(self, match, one, build=True):
        """Alone, the mode button alternates Challenge and Free Play; Play makes a challenge of what was built, and a
        run on it goes from the start to the board. Only a level that was changed loses the board of its own."""
        match.wait_for_phase("PLACE", seconds=40)
        if build:
            one.take("Log")
            one.place(FARM_BRIDGE[0])
            match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
            one.press_key("B")

        free_play.open_play_sheet(match, one)
        self.assertEqual(one.device.one("ModeSwitch")["text"], "Game mode: Challenge")
        self.assertEqual(free_play.press(match, one, "ModeSwitch"), "Game mode: Free Play")
        self.assertEqual(free_play.press(match, one, "ModeSwitch"), "Game mode: Challenge")
        free_play.press(match, one, "PlayButton")
        match.wait_until(lambda: one.device.send("match")["phase"] == "NONE", "the reload", seconds=20)

        challenge = Challenge()
        challenge.devices = match.devices
        runner = Bot(challenge, one.device, one.number)
        challenge.bots = [runner]
        challenge.wait_for_ready(seconds=60)
        for device in match.devices:
            built = [(each["path"], each["world"]) for each in device.find("Placeable")]
            self.assertEqual(built, [("Log(Clone)", list(FARM_BRIDGE[0]))] if build else [])
        runner.press("jump")
        challenge.wait_until(lambda: challenge.state()["running"], "the run")
        fall(challenge, runner)
        board = challenge.wait_for_board()
        if build:
            self.assertIn("This level was changed", board["no_board_text"])
        else:
            # Farm as it is keeps Farm's board, here out of reach as no boards service is set.
            self.assertFalse(board["no_board"], board["no_board_text"])
            challenge.wait_until(lambda: challenge.board()["offline"] or challenge.board()["error"], "the board's answer")
        if SHOTS:
            one.device.shot(Path(SHOTS) / f"free_play_challenge_board{'' if build else '_as_loaded'}.png")


if __name__ == "__main__":
    main()
