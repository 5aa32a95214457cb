"""A host and two clients, each a process of its own, play Farm by input alone."""

import re

from building import pieces
from clients import big_snapshot
from harness import Scenario, main
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, OnlineMatch
from session import HUB, state
from treehouse import shot

SHAPES = {"16x9": (1280, 720), "4x3": (960, 720), "21x9": (1680, 720)}


class OnlineMatchScenario(Scenario):
    def totals(self, match, device):
        return {player["number"]: player["total"] for player in match.state(device)["players"]}

    def test_every_machine_has_every_total_in_the_round_that_earns_it(self):
        match = OnlineMatch(self, clients=2, target=250, only="Log", double_box="Off")
        two, three = match.bots
        # The host's own placeholder dies in every run, so a lone finisher earns a win and a solo win.
        earned = [{1: 0, 2: 80, 3: 0}, {1: 0, 2: 80, 3: 80}]
        for round, (winner, loser) in enumerate([(two, three), (three, two)]):
            match.wait_for_phase("PLACE", seconds=60)
            for bot in match.bots:
                bot.pick()
            spots = FARM_BRIDGE if round == 0 else [(21, 18), (30, 18)]
            for bot, spot in zip(match.bots, spots):
                bot.place(spot)
            match.wait_for_run()
            winner.run(FARM_ROUTE)
            loser.run(FARM_FALL)
            match.wait_until(lambda: all(match.state(d)["scoreboard"] for d in match.devices), "the scoreboards")
            for device in match.devices:
                self.assertEqual(self.totals(match, device), earned[round], device)

    def test_a_large_built_level_reaches_every_client_in_chunks_and_survives_saving(self):
        path = self.folder() / "big.snapshot"
        path.write_text(big_snapshot(1500))
        match = OnlineMatch(self, clients=2, snapshot=path, only="Log", double_box="Off")
        match.wait_for_phase("PLACE", seconds=90)
        sent = int(re.findall(r"byte snapshot to (\d+) bytes", match.host.log())[-1])
        self.assertGreater(sent, 31743)
        built = layout(match.host)
        self.assertEqual(len(built), 1500)
        self.assertEqual(sum(1 for piece in built.values() if piece[1]), 750)
        for client in match.session.clients:
            self.assertEqual(layout(client), built)

        # What the host saves comes back whole, on every machine.
        saved = match.host.send("match-save", "Big")["path"]
        self.assertTrue(saved.startswith(str(match.host.data_dir)), saved)
        match.session.change_scene(HUB)
        match.host.send("match-snapshot", saved)
        match.session.change_scene("Farm")
        match.wait_for_phase("PLACE", seconds=90)
        for device in match.devices:
            self.assertEqual(layout(device), built)

    def test_every_machine_beams_every_character_to_the_aerial_on_rooftops(self):
        match = OnlineMatch(self, clients=2, level="Rooftops", only="Log", double_box="Off")
        match.wait_for_phase("PLACE", seconds=60)
        players = len(match.state()["players"])
        for device in match.devices:
            beams = device.find("BeamParticles")
            self.assertEqual(len(beams), players, beams)

    def test_a_client_that_cannot_build_the_level_leaves_and_nobody_waits_for_it(self):
        path = self.folder() / "elsewhere.snapshot"
        path.write_text(big_snapshot(3).replace('"Farm"', '"Rooftops"'))
        match = OnlineMatch(self, clients=1, snapshot=path)
        client = match.session.clients[0]
        match.session.wait_until(lambda: client.scene == "MainMenu", "the client's way out", seconds=60)
        self.assertIn("save file is for level", client.log())
        self.assertIn("reason The match could not be set up.", client.log())
        match.session.wait_until(lambda: "All clients are done loading the snapshot!" in match.host.log(),
                                 "the host's wait to end", seconds=30, real_time=True)

    def test_a_player_who_drops_in_any_phase_leaves_nobody_waiting(self):
        for phase in ["picking", "placing", "running", "scoreboard"]:
            with self.subTest(phase):
                match = OnlineMatch(self, clients=2, target=250, only="Log", double_box="Off")
                session, (two, three) = match.session, match.bots
                match.wait_for_phase("PLACE", seconds=60)
                two.pick()
                if phase != "picking":
                    three.pick()
                if phase in ("running", "scoreboard"):
                    two.place(FARM_BRIDGE[0])
                    three.place(FARM_BRIDGE[1])
                    match.wait_for_run()
                if phase == "scoreboard":
                    two.run(FARM_FALL)
                    three.run(FARM_FALL)
                    match.wait_until(lambda: all(match.state(d)["scoreboard"] for d in session.devices),
                                     "the scoreboards")
                    # Nobody made it: the host sounds that, and the clients show their cards in silence.
                    for device in session.devices:
                        posted = device.send("sounds")["posted"]
                        self.assertEqual("UI_InGame_NoPointAwarded" in posted, device is match.host, device)

                session.kill(three.device)
                match.bots = [two]
                session.wait_until(lambda: len(match.state()["players"]) == 2, "the loss", real_time=True)
                # Those who are left play on: the round ends, and the next begins.
                if phase in ("picking", "placing"):
                    two.place(FARM_BRIDGE[0])
                if phase != "scoreboard":
                    match.wait_for_run(seconds=60)
                    two.run(FARM_ROUTE)
                match.wait_until(lambda: match.state()["round"] == 2 and match.state()["phase"] == "PLACE", "round 2",
                                 seconds=60)
                for device in session.devices:
                    self.assertEqual(match.state(device)["phase"], "PLACE")
                    device.close()


class BackFromAMatch(Scenario):
    def test_back_in_the_tree_house_the_mode_sign_stands_whole_and_no_name_tag_covers_the_players_animal(self):
        """After a match in a room with a dedicated host, each player's view of the tree house shows the mode switch's
        sign whole at every shape, and the player's own animal with no name tag over it."""
        match = OnlineMatch(self, clients=2, dedicated=True, target=50, only="Log", double_box="Off")
        two, three = match.bots
        match.wait_for_phase("PLACE", seconds=60)
        for bot in match.bots:
            bot.pick()
        for bot, spot in zip(match.bots, FARM_BRIDGE):
            bot.place(spot)
        match.wait_for_run()
        two.run(FARM_ROUTE)
        three.run(FARM_FALL)
        session = match.session
        session.wait_for_all(lambda device: device.scene == HUB, "the tree house", seconds=90, real_time=True)
        session.run(4)
        for number, device in enumerate(session.clients, 2):
            own = [player["animal"] for player in state(device)["players"] if player["own"]][0]
            for shape, (width, height) in SHAPES.items():
                device.send("resize", width, height)
                session.run(2)
                shot(device, f"back_from_a_match_{number}_{shape}")
                signs = [each["box"] for each in device.shown("Text") if "Mode Switch/Sign/Label" in each["path"]]
                self.assertTrue(signs, f"the mode sign at {shape}")
                for left, top, right, bottom in signs:
                    self.assertTrue(left >= 0 and top >= 0 and right <= width and bottom <= height,
                                    f"the mode sign is cut at {shape} for player {number}: {[left, top, right, bottom]}")
                [body] = [each for each in device.find(own) if each["path"] == own]
                x, y = body["screen"]
                over = [each["path"] for each in device.shown("NameTag") if each["box"] and
                        each["box"][0] <= x <= each["box"][2] and each["box"][1] <= y <= each["box"][3]]
                self.assertEqual(over, [], f"a name tag over player {number}'s {own} at {shape}")
            device.send("resize", *SHAPES["16x9"])


def layout(device):
    """Where each crate is, and what it rides on."""
    return {
        id: (tuple(round(c, 2) for c in piece["at"]), piece["parent"])
        for id, piece in pieces(device).items()
        if piece["name"] == "Crate"
    }


if __name__ == "__main__":
    main()
