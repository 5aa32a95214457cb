"""A player's own level with a coin, shared and raced as a challenge with the boards service running: a run that takes
the coin puts it on the level's coins board, marked as the player's; a run past it leaves the best count alone."""

from challenge import Challenge, LocalChallenge, run_farm
from clients import Boards
from harness import Scenario, main
from match import Bot, LocalMatch
from save_share import LEVEL, SAVE, TabletScreens
from service import Service, request
from treehouse import shot

OWN_COLOUR, NEW_BEST_COLOUR = "228A80FF", "EE7299FF"  # the own row, and the own row of a run that bettered it
# Above the home pasture, out of reach of a runner; a hop on the way takes it.
COIN = (14, 11)


class Raced(LocalChallenge):
    """The challenge that the device now plays, reached through its own tablet."""

    def __init__(self, device):
        self.device = device
        self.devices = [device]
        self.bots = [Bot(self, device, 1)]


def hop_for_the_coin(match, bot):
    """From the start, a hop to the right through the coin, and back to where the run sets off from."""
    bot.hold("right")
    match.step(12)
    bot.hold("jump")
    match.step(16)
    bot.let_go()
    match.wait_until(lambda: bot.me()["at"][0] > 15 and abs(bot.me()["at"][1] - 7.94) < 0.05, "the landing")
    bot.run([("left", 11.4)])
    match.run(0.5)


class ChallengeCoinsScenario(TabletScreens, Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)

    def build_and_share(self):
        """Creative on Farm with one coin, saved as a challenge level, played as one, and shared from it."""
        building = LocalMatch(self, players=1, mode="CREATIVE", pieces=1, options=("--settings", self.service.settings_file),
                              device=self.signed_in_device())
        building.wait_for_phase("PLACE", seconds=40)
        bot = building.bots[0]
        bot.take("Coin")
        bot.place(COIN)
        building.wait_until(lambda: len(building.state()["pieces"]) == 1, "the coin in the level")
        building.step(10)

        self.open_screen("SaveShare")
        self.name_the_level("Coin Barn")
        self.click(SAVE + "LevelType/Keys/Challenge")
        self.click(SAVE + "SaveRow/Save")
        self.wait_for_notice("Coin Barn")
        self.click(SAVE + "PlayButtons/Keys/Challenge")
        race = Raced(self.device)
        race.wait_for_ready(seconds=40)
        self.assertEqual(race.board()["level"], "Coin Barn")

        # A challenge keeps its times under the level's code: getting one starts the level again under it.
        self.open_screen("LoadedLevel")
        self.click(LEVEL + "Publish/Pages/Share/GetCode")
        code = self.device.wait_until(lambda: self.device.send("share-save")["codes"].get("Coin Barn"), "the code")
        race.wait_until(lambda: race.state()["phase"] != "PLAY", "the level to start again", seconds=10)
        race.wait_for_ready(seconds=40)
        status, item = request("GET", f"{self.service.address}/content/items/{code}")
        self.assertEqual((status, item["name"]), (200, "Coin Barn"))
        return race, code

    def signed_in_device(self):
        self.device = super().device("--settings", self.service.settings_file)
        self.user_id = self.device.send("challenge-sign-in")["id"]
        return self.device

    def attempt(self, race, coin):
        race.start_run()
        if coin:
            hop_for_the_coin(race, race.bots[0])
        run_farm(race, race.bots[0])
        race.wait_for_board()
        race.wait_until(lambda: not race.board()["spinner"], "the board's answer")
        race.run(3)
        return race.board()

    def kept_coins(self, code):
        answer = Boards(self.service, "nobody", "", "Nobody").boards(code)[1]
        return {member.partition("_")[0]: int(count) for member, count in answer["LbPoint"].items()}

    def test_a_coin_taken_puts_the_level_on_its_coins_board_and_a_run_past_it_changes_nothing(self):
        race, code = self.build_and_share()
        # Somebody raced it before: slower, with the level's one coin, which no run can beat. The boards list by
        # rank, whatever the ids, and a tie goes to whoever came first.
        rival = Boards(self.service, "00000000", "rival-token", "Rival", signed_in=True)
        self.assertEqual(rival.post("Time", code, 60000)[0], 200)
        self.assertEqual(rival.post("Point", code, 2)[0], 422)
        self.assertEqual(rival.post("Point", code, 1)[0], 200)

        first = self.attempt(race, coin=True)
        self.assertEqual(first["coin_counter"], "1")
        self.assertTrue(first["lists"])
        self.assertTrue(first["coins_list"])
        self.assertEqual([(row["time"], row["names"]) for row in first["coins"][:3]],
                         [("1 coin", "Rival"), ("1 coin", first["times"][0]["names"]), ("--:--.--", "---")])
        best = first["coins"][1]
        self.assertEqual(best["rank"], "2.")
        self.assertEqual(best["colour"], NEW_BEST_COLOUR)
        self.assertEqual([row["time"] for row in first["times"][:2]], [first["result"], "01:00.00"])
        self.assertEqual(self.kept_coins(code), {self.user_id: 1, "00000000": 1})
        shot(self.device, "challenge_coins")

        race.press_on_board("Retry")
        race.wait_until(lambda: not race.board()["showing"], "the board to go")
        second = self.attempt(race, coin=False)
        self.assertEqual(second["coin_counter"], "0")
        self.assertTrue(second["coins_list"])
        self.assertEqual(second["coins"][1], {**best, "colour": OWN_COLOUR})
        self.assertEqual(self.kept_coins(code), {self.user_id: 1, "00000000": 1})


if __name__ == "__main__":
    main()
