"""Free play on Farm: building at one's own pace, running what was built, and building on."""

import os
from pathlib import Path

from harness import Scenario, main
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, LocalMatch

SHOTS = os.environ.get("TARNWICK_SHOTS")


class FreePlayScenario(Scenario):
    def meter(self, match):
        found = [each for each in match.device.find("Percent") if "Fullness Meter" in each["path"]]
        self.assertEqual(len(found), 1, found)
        return found[0]

    def fullness(self, match):
        return int(self.meter(match)["text"].rstrip("%"))

    def hold_back(self, match, seconds=1.2):
        match.device.send("key", "B", "down")
        match.run(seconds)
        match.device.send("key", "B", "up")
        match.step(10)

    def test_alone_the_meter_rises_and_back_switches_between_building_and_running(self):
        match = LocalMatch(self, players=1, mode="FREEPLAY", fullness_limit=2)
        (bot,) = match.bots
        match.wait_for_phase("PLACE", seconds=40)
        match.wait_until(lambda: self.meter(match)["shown"], "the meter")
        self.assertEqual(self.meter(match)["text"], "0%")
        # Nobody runs yet: the animal is away while its player builds.
        self.assertFalse(bot.me()["out"])

        bot.take("Log")
        bot.place(FARM_BRIDGE[0])
        match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
        match.step(10)
        self.assertEqual(self.fullness(match), 50)
        # The cursor keeps the kind of piece that it placed, and a second one fills the level further.
        bot.place(FARM_BRIDGE[1])
        match.wait_until(lambda: len(match.state()["pieces"]) == 2, "the second log")
        match.step(10)
        self.assertEqual(self.fullness(match), 100)
        if SHOTS:
            match.device.shot(Path(SHOTS) / "free_play_building.png")

        # The cursor holds another log; Back puts it away, and held on, lets the animal out.
        self.hold_back(match, 0.1)
        match.wait_until(lambda: not bot.me()["cursor"]["piece"], "empty hands")
        self.hold_back(match)
        match.wait_for_phase("PLAY")
        match.wait_until(lambda: bot.me()["out"] and not bot.me()["waiting"], "the animal at the start")
        start = bot.me()["at"]
        self.assertFalse(self.meter(match)["shown"])

        # A fall, and then the flag, each put the animal back at the start, and it runs on.
        bot.run(FARM_FALL)
        match.wait_until(lambda: bot.me()["down"], "the fall")
        match.wait_until(lambda: not bot.me()["down"] and bot.me()["out"], "the animal back", seconds=10)
        self.assertAlmostEqual(bot.me()["at"][0], start[0], delta=1)
        bot.run(FARM_ROUTE)
        match.wait_until(lambda: bot.me()["success"], "the flag")
        if SHOTS:
            match.device.shot(Path(SHOTS) / "free_play_goal.png")
        match.wait_until(lambda: not bot.me()["success"] and bot.me()["out"], "the animal back again", seconds=10)
        self.assertAlmostEqual(bot.me()["at"][0], start[0], delta=1)
        self.assertEqual(match.state()["phase"], "PLAY")

        self.hold_back(match)
        match.wait_for_phase("PLACE")
        match.wait_until(lambda: not bot.me()["out"], "the animal put away")
        self.assertTrue(bot.me()["cursor"]["out"])
        self.assertEqual(len(match.state()["pieces"]), 2)

    def test_a_friend_who_goes_back_to_building_stops_the_pieces_and_leaves_the_runner_its_stick(self):
        match = LocalMatch(self, players=2, mode="FREEPLAY")
        one, two = match.bots
        match.wait_for_phase("PLACE", seconds=40)
        # The stick and the jump button come and go together.
        stick = lambda: [each["shown"] for each in match.device.find("Jump") if each["path"] == "TouchPannel(Clone)/Jump"]
        self.assertEqual(stick(), [False])

        # The player at the keyboard runs: this machine, the host, runs the pieces at once.
        self.hold_back(match)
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
        self.hold_back(match)
        match.wait_until(lambda: not one.me()["out"], "the keyboard's player building")
        match.device.send("pad", two.pad, "b", "down")
        match.run(1.2)
        match.device.send("pad", two.pad, "b", "up")
        match.wait_for_phase("PLAY")
        match.step(10)
        self.assertTrue(two.me()["out"])
        self.assertFalse(one.me()["out"])
        self.assertEqual(stick(), [False])

    def open_play_sheet(self, match, bot):
        bot.press_key("R")
        match.step(40)
        # The sheet after the items is the last that the wheel reaches.
        for _ in range(12):
            match.device.send("wheel", 1)
            match.step(30)

    def press(self, match, bot, word):
        bot.point_at(match.device.point(word))
        match.step(6)
        bot.accept()
        match.step(10)
        return match.device.one(word)["text"] if word == "ModeSwitch" else None

    def test_with_a_friend_the_book_plays_what_was_built_in_party(self):
        match = LocalMatch(self, players=2, mode="FREEPLAY")
        one, two = match.bots
        match.wait_for_phase("PLACE", seconds=40)
        one.take("Log")
        one.place(FARM_BRIDGE[0])
        match.wait_until(lambda: len(match.state()["pieces"]) == 1, "the log in the level")
        one.press_key("B")  # the log that the cursor kept goes back

        self.open_play_sheet(match, one)
        self.assertEqual(match.device.one("ModeSwitch")["text"], "Game mode: Party")
        self.assertEqual(self.press(match, one, "ModeSwitch"), "Game mode: Creative")
        self.assertEqual(self.press(match, one, "ModeSwitch"), "Game mode: Party")
        if SHOTS:
            match.device.shot(Path(SHOTS) / "free_play_book.png")
        self.press(match, one, "PlayButton")

        # The level comes again, as a party match, with the log where it was built.
        match.wait_until(lambda: match.device.send("match")["phase"] == "NONE", "the reload", seconds=20)
        match.wait_for_phase("PLACE", seconds=60)
        self.assertEqual(match.state()["mode"], "PARTY")
        if SHOTS:
            match.device.shot(Path(SHOTS) / "free_play_reloaded.png")
        built = [(each["path"], each["world"]) for each in match.device.find("Placeable")]
        self.assertEqual(built, [("Log(Clone)", list(FARM_BRIDGE[0]))])


if __name__ == "__main__":
    main()
