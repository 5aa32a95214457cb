"""The manor, the falls and the pyramid played to a winner by two to four players on one machine and by two in a room
with a dedicated host, along routes that the players build, and each with an outfit box at one of its spots; with the
bridge, the windmill and the fair, a bare run from the start reaches no goal in the first round while meteors fall and
lava rises, the level's set pieces raise nothing, and every sound that it posts is heard."""

import json
import re
from pathlib import Path

from building import pieces
from harness import Scenario, main
from match import LocalMatch, OnlineMatch
from road import ROUTES, RoadCollector, build_and_win
from saves import read_save
from session import HUB

# A spot for a log in each level where it fits, away from the set pieces.
LOG_SPOTS = {"RicketyHouse": (24, 9), "Waterfall": (17, 11), "Pyramid": (17, 9), "RollerCoaster": (50, 15)}


def unlock_spots(level):
    """The level's unlock spots, in world units."""
    with open(Path(__file__).resolve().parents[2] / "assets/levels" / f"{level}.tmj") as file:
        tiled = json.load(file)
    rows = tiled["height"]
    return [
        (each["x"] / 48 - 0.5, rows - each["y"] / 48 - 0.5)
        for layer in tiled["layers"]
        for each in layer.get("objects", [])
        if each["type"] == "UnlockSpot"
    ]


def worn_ones(xml):
    """The save's outfit masks, animal by animal."""
    return re.findall(r'<charOutfit character="\d+">(\d+)</charOutfit>', xml)


def stone(device):
    return next(each["world"] for each in device.find("Stone") if each["path"].endswith("Boulder/Stone"))


def layout(device):
    return sorted((piece["name"], tuple(round(c, 2) for c in piece["at"])) for piece in pieces(device).values())


class RoadLevelsScenario(RoadCollector, Scenario):
    def test_two_to_four_players_on_one_machine_build_their_way_to_a_winner(self):
        for level, (spots, _) in ROUTES.items():
            with self.subTest(level):
                match = LocalMatch(self, players=len(spots), level=level, target=50, only="Log", double_box="Off",
                                   run_time=30)
                build_and_win(self, match, level)
                self.assertEqual(match.device.send("sounds")["silent"], [])
                match.device.quit()

    def test_two_players_in_a_room_with_a_dedicated_host_build_their_way_to_a_winner(self):
        for level in ROUTES:
            with self.subTest(level):
                match = OnlineMatch(self, clients=2, level=level, dedicated=True, target=50, only="Log",
                                    double_box="Off", run_time=30)
                devices = match.session.clients
                if level == "Pyramid":
                    home = [stone(device) for device in devices]
                build_and_win(self, match, level)
                if level == "Pyramid":
                    # The idol was taken on the runner's machine, and the stone rolled off on every one.
                    for device, rest in zip(devices, home):
                        self.assertGreater(abs(stone(device)[0] - rest[0]), 3, device)
                for device in devices:
                    self.assertEqual(device.send("sounds")["silent"], [], device)
                for device in match.session.devices:
                    device.quit()

    def test_an_outfit_box_comes_by_the_roll_to_an_unlock_spot_and_pops_for_a_saw(self):
        # A save with nothing else due, whose outfit roll comes up for the level at the seed's first set-up of the
        # tree house.
        seeds = {"RicketyHouse": 7, "Waterfall": 4, "Pyramid": 15}
        for level, seed in seeds.items():
            with self.subTest(level):
                folder = self.seasoned_folder(levels=[2, 3, 4], animals=["SQUIRREL", "CHAMELEON"], since_animal=0)
                device = self.device(data_dir=folder, seed=seed)
                match = LocalMatch(self, players=2, level=level, device=device, only="SpinningSaw",
                                   double_box="Off", run_time=30)
                match.wait_for_phase("PLACE", seconds=90)
                box = device.one("UnLockBox")["world"]
                self.assertTrue(any(abs(box[0] - x) < 0.5 and abs(box[1] - y) < 1.5 for x, y in unlock_spots(level)),
                                f"{box} is at none of {unlock_spots(level)}")
                before = read_save(folder)
                for bot in match.bots:
                    bot.pick()
                match.bots[0].place((box[0], box[1] - 1.0))
                match.wait_for_phase("PLAY", seconds=60)
                match.wait_until(lambda: device.find("UnLockBox")[0]["world"] != box, "the box to pop", seconds=10)
                match.wait_until(lambda: worn_ones(read_save(folder)) != worn_ones(before), "the outfit in the save",
                                 seconds=10)
                self.assertEqual(device.send("sounds")["silent"], [])
                device.quit()

    def test_nobody_crosses_bare_while_meteors_fall_and_lava_rises_and_nothing_is_silent(self):
        for level in ["Waterfall", "Pyramid", "CrumblingBridge", "WindMill", "RollerCoaster"]:
            with self.subTest(level):
                match = LocalMatch(self, players=3, level=level, only="Log", double_box="Off", run_time=25, doomsday=1)
                match.wait_for_phase("PLACE", seconds=90)
                for bot in match.bots:
                    bot.pick()
                match.wait_for_run(seconds=60)
                lava = match.device.one("DoomsdayLava")["world"]
                rose = lambda: match.device.one("DoomsdayLava")["world"] != lava
                match.wait_until(rose, "the lava to rise", seconds=8)
                self.assertTrue(match.device.find("DoomsdayMeteor"), "no meteor fell")
                for bot in match.bots:
                    bot.hold("right")
                    bot.hold("sprint")
                match.run(0.8)
                for bot in match.bots:
                    bot.hold("jump")
                match.wait_until(lambda: match.state()["scoreboard"], "the end of the round", seconds=40)
                for bot in match.bots:
                    bot.let_go()
                self.assertFalse(any(p["success"] for p in match.state()["players"]), "a bare run reached the goal")
                self.assertEqual(match.device.send("sounds")["silent"], [])
                match.device.quit()

    def test_a_saved_level_comes_back_with_its_pieces_and_set_pieces_where_they_were(self):
        for level, spot in LOG_SPOTS.items():
            with self.subTest(level):
                match = LocalMatch(self, players=2, level=level, only="Log", double_box="Off")
                device = match.device
                match.wait_for_phase("PLACE", seconds=90)
                for bot in match.bots:
                    bot.pick()
                match.bots[0].place(spot)
                match.wait_for_run(seconds=60)
                built = layout(device)
                self.assertIn("Log", [name for name, _ in built])
                saved = device.send("match-save", "Road")["path"]
                device.send("session-scene", HUB)
                device.wait_for_scene(HUB)
                device.send("match-snapshot", saved)
                device.send("session-scene", level)
                device.wait_for_scene(level)
                match.wait_for_phase("PLACE", seconds=90)
                match.run(1)
                self.assertEqual(layout(device), built)
                device.quit()


if __name__ == "__main__":
    main()
