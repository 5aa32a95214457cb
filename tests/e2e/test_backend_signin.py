"""A game signs its device in to the back end at start-up and learns whether its player moderates or is banned."""

import re

from harness import Scenario, main
from menu import reach_the_menu
from service import Service, eventually
from clients import BackendClient
from online import Table


class BackendSignIn(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)
        (self.service.data_dir / "moderators.txt").write_text("mod01\n")
        self.mod = BackendClient(self.service, "mod01", "mod-token")
        self.data = self.folder()

    def start(self, first_time=True):
        game = self.device("--settings", self.service.settings_file, "--name", "Ann", data_dir=self.data)
        reach_the_menu(game, first_time)
        return game

    def signed_in(self, game):
        """The line in which the game says who the back end took it for."""
        return game.wait_until(lambda: re.search(r"Backend: signed in as (\S+?)(,.*)?$", game.log(), re.M),
                               "the back end's sign-in")

    def test_the_player_the_back_end_knows_is_told_at_start_up(self):
        game = self.start()
        first = self.signed_in(game)
        player = first.group(1)
        self.assertIsNone(first.group(2), "a plain player is neither moderator nor banned")
        self.assertIn(f"Player {player} signed in from Linux (Desktop)", self.service.log())
        game.quit()

        # The list of moderators is read at every call and the ban is the service's: a second start sees both.
        with open(self.service.data_dir / "moderators.txt", "a") as moderators:
            moderators.write(f"{player}\n")
        status, _ = self.mod.run("moderation/bans/set", {"playerID": player, "hours": 36, "reason": "rude"})
        self.assertEqual(status, 200)
        game = self.start(first_time=False)
        self.assertEqual(self.signed_in(game).group(2), ", a moderator, banned")
        self.assertTrue(eventually(lambda: self.service.log().count(f"Player {player} signed in from") == 2))
        for secret in re.findall(r'"(?:authToken|token)"\s*:\s*"([^"<]+)"', self.service.log() + game.log()):
            self.fail(f"a token was logged: {secret}")

    def test_the_room_list_asks_again_who_the_player_is_which_is_no_new_sign_in(self):
        ann = Table(self, self.service).player("Ann")
        player = (ann.device.data_dir / "account").read_text().split()[0]
        ann.open_rooms()
        ann.wait_until(lambda: self.service.log().count(f"Player {player} runs the script") >= 3, "the questions")
        self.assertEqual(self.service.log().count(f"Player {player} signed in"), 1, self.service.log())

    def test_a_game_without_a_back_end_does_not_try(self):
        game = self.device("--name", "Ann")
        reach_the_menu(game)
        self.assertNotIn("DeviceAuth", game.log())


if __name__ == "__main__":
    main()
