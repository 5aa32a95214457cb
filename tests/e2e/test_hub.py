"""The tree house, played as a newcomer and a friend would: from the first start to a match of Farm and back."""

import base64
import re

from harness import Scenario, main
from local_hub import FARM_DOOR, HUB, HubMatch, at, players, point_pad_cursor_at, reach_the_hub, walk
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE
from menu import present
from treehouse import SIDEBAR, animal, shot

COUCH = -14.0
COUCH_STATUS = 4


def quit_through_the_tablets(device):
    """From the tree house: the book's tablet leads to the main menu, and the main menu's out of the game."""
    device.press("Tab")
    device.run(1.5)
    device.click(at(device, SIDEBAR + "TreehouseHome/Keys/Quit"))
    device.run(1.2)
    device.click(at(device, "QuitScreen/Body/MainMenu"))
    device.wait_for_scene("MainMenu", seconds=30)
    device.run(2)
    device.click(device.wait_for("PlayPrompt/Holder/Play"))
    # The tablet rises before it takes a click.
    device.run(1.5)
    device.click(at(device, SIDEBAR + "MainMenuHome/Keys/Quit"))
    device.run(1.2)
    device.click(at(device, "QuitScreen/Body/QuitGame"))
    device.process.wait(30)


def step_rule(device, line, steps):
    """On the book's tablet: the rules screen, that rule's dialog, plus or minus so often, and back out."""
    for _ in range(5):
        device.press("Tab")
        device.run(1.5)
        if present(device, SIDEBAR + "TreehouseHome/Keys/Rules"):
            break
    device.click(at(device, SIDEBAR + "TreehouseHome/Keys/Rules"))
    device.run(1)
    device.click(at(device, f"MainPage/Lines/{line}"))
    device.run(0.5)
    for _ in range(abs(steps)):
        device.click(at(device, "PlusMinus/Plus" if steps > 0 else "PlusMinus/Minus"))
    device.click(at(device, "Ok/OkKey"))
    device.run(1)
    for _ in range(4):
        if not present(device, SIDEBAR + "TreehouseHome/Keys/Rules") and not present(device, "MainPage/Lines/" + line):
            break
        device.press("Backspace")
        device.run(1.2)


def games_in_save(device, kind="totalGames"):
    save = base64.b64decode((device.data_dir / "saveData.twk").read_text().strip()).decode()
    played = re.search(rf"<{kind}>(\d+)</{kind}>", save)
    return int(played.group(1)) if played else None


class HubScenario(Scenario):
    def test_a_newcomer_and_a_friend_on_a_pad_play_farm_and_the_save_counts_it(self):
        device = self.device()
        reach_the_hub(device)
        self.assertTrue(device.shown("Sign"), "a newcomer alone is told how a friend joins")

        device.click(animal(device, "RACCOON"))
        device.run(1)
        device.send("pad", 0, "attach")
        device.step(5)
        device.press_pad(0, "a")
        device.run(1)
        point_pad_cursor_at(device, "QUANDOR")
        device.press_pad(0, "a")
        device.run(1)
        self.assertEqual([p["animal"] for p in players(device)], ["RACCOON", "QUANDOR"])

        for rule, value in {"target": 50, "only": "Log", "double_box": "Off", "idle_time": 0}.items():
            device.send("match-rule", rule, value)
        walk(device, "RACCOON", FARM_DOOR - 0.3)
        walk(device, "QUANDOR", FARM_DOOR + 0.3, pad=0)
        device.wait_for_scene("Farm", seconds=30)

        match = HubMatch(device)
        one, two = match.bots
        match.wait_for_phase("PLACE", seconds=40)
        for bot in match.bots:
            bot.pick()
        for bot in match.bots:
            bot.place(FARM_BRIDGE[bot.number - 1])
        match.wait_for_run()
        one.run(FARM_ROUTE)
        two.run(FARM_FALL)
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], 1)
        device.wait_for_scene(HUB, seconds=40)
        device.run(3)

        quit_through_the_tablets(device)
        again = self.device(data_dir=device.data_dir)
        again.wait_for_scene("MainMenu", seconds=40)
        self.assertEqual(games_in_save(device), 1, "the save counts the game")
        again.quit()

    def test_two_on_the_couch_take_turns_at_a_party_match_on_one_keyboard(self):
        device = self.device()
        reach_the_hub(device)
        device.click(animal(device, "RACCOON"))
        device.run(1)
        walk(device, "RACCOON", COUCH)
        self.assertTrue(present(device, "Couch/Guide"), "who stands at the couch is shown how to sit")
        shot(device, "couch_guide")
        device.press("Space")
        device.run(2)
        seated = players(device)
        self.assertEqual([(p["animal"], p["status"]) for p in seated], [("RACCOON", COUCH_STATUS), ("NONE", 1)])
        self.assertEqual(seated[1]["name"], "Player 2", "the friend on the couch has a name")
        # Turns are party rounds: the switch stays at party, locked, and says why.
        hub = device.send("hub")
        self.assertEqual((hub["mode"], hub["switch_locked"]), ("PARTY", True))
        self.assertEqual(device.one("Lock Reason")["text"], "Taking turns plays party rounds")

        # The second player shares the mouse and the keys, and walks to the door alone: the couch holds a vote.
        shot(device, "couch_seated")
        device.click(animal(device, "QUANDOR"))
        device.run(1)
        step_rule(device, "PointsToWin", -4)  # one win instead of five
        for rule, value in {"only": "Log", "double_box": "Off", "idle_time": 0}.items():
            device.send("match-rule", rule, value)
        walk(device, "QUANDOR", FARM_DOOR)
        device.wait_for_scene("Farm", seconds=30)

        # One at a time they pick from the box, build and run, each told that it is their turn.
        match = HubMatch(device, pads=(None, None))
        names = {1: "Raccoon", 2: "Quandor"}
        def says_turn(words):
            match.wait_until(lambda: match.state()["turn"] == words, f"the words {words!r}")

        match.wait_for_phase("PLACE", seconds=40)
        pickers = []
        for _ in match.bots:
            picker = match.turn(lambda player: player["picking"], "the picker")
            pickers.append(picker.number)
            shot(device, f"couch_picker_{picker.number}")
            says_turn(f"{names[picker.number]}'s turn to pick")
            picker.pick()
        self.assertEqual(sorted(pickers), [1, 2])
        builders = []
        for spot in FARM_BRIDGE:
            builder = match.turn(
                lambda player: player["placements"] and (player.get("cursor") or {}).get("out"), "the builder"
            )
            builders.append(builder.number)
            shot(device, f"couch_builder_{builder.number}")
            says_turn(f"{names[builder.number]}'s turn to build")
            builder.place(spot)
        self.assertEqual(sorted(builders), [1, 2])
        match.wait_for_phase("PLAY", seconds=30)
        shot(device, "couch_built")
        runners = []
        for route in (FARM_ROUTE, FARM_FALL):
            runner = match.turn(lambda player: player["out"] and player["waiting"], "the runner")
            runners.append(runner.number)
            says_turn(f"{names[runner.number]}'s turn to run")
            runner.press("jump")  # the one whose turn it is starts the run
            runner.run(route)
        self.assertEqual(sorted(runners), [1, 2])
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], runners[0])
        device.wait_for_scene(HUB, seconds=40)
        device.run(3)

        quit_through_the_tablets(device)
        again = self.device(data_dir=device.data_dir)
        again.wait_for_scene("MainMenu", seconds=40)
        self.assertEqual((games_in_save(device), games_in_save(device, "partyGames")), (1, 1))
        again.quit()


if __name__ == "__main__":
    main()
