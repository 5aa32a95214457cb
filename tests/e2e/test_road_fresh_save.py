"""The road from a fresh save, played by input alone by two friends at one machine, one on the keys and one on a pad:
a match on Farm and one on Rooftops earn the Old Mansion; the box in Rooftops shows the manor, a saw pops it, the tree
grows and the manor's door appears in its crown, and the vote there loads the manor with its own tune and ambience.
On from there: the manor hands out the Squirrel, and four completed games later the falls; the falls come the same
way, and four games after them the pyramid, where the Chameleon is earned. Each new door shows with its stage of the
tree, and none beyond it; each vote loads its level with a tune and an ambience of its own."""

from harness import Scenario, main
from local_hub import HUB, HubMatch, point_pad_cursor_at, reach_the_hub, walk
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE
from road import CLIMB, CROWN, LEVELS, build_and_win, owns
from saves import read_save, unlocked
from treehouse import SIDEBAR, Treehouse, animal, hub, on_screen, shot

# Logs over Rooftops' two gaps, and where a runner who keeps going right at a sprint jumps: over the chimney onto the
# first log, up onto the narrow house, onto the second log and up onto the town house with the flag.
ROOF_BRIDGE = [(16.5, 7), (29.5, 11)]
ROOF_JUMPS, ROOF_GOAL = [10.5, 18.6, 25.2, 31.6], 41
RULES = {"mode": "PARTY", "idle_time": 0, "target": 50, "double_box": "Off"}
PAD = 0


class RoadFromAFreshSaveScenario(Scenario):
    def rules(self, device, **rules):
        for rule, value in {**RULES, **rules}.items():
            device.send("match-rule", rule, value)

    def vote(self, device, x, scene):
        walk(device, "RACCOON", x - 0.3)
        walk(device, "QUANDOR", x + 0.3, pad=PAD)
        device.wait_for_scene(scene, seconds=40)

    def hop(self, device, key, sprint, pad=None):
        """A jump while holding a direction, with or without a sprint, on the keys or on the pad."""
        if pad is None:
            presses = [("key", "Space"), ("key", key)] + ([("key", "Left Shift")] if sprint else [])
            for command in presses:
                device.send(*command, "down")
        else:
            device.send("pad", pad, "leftx", 1 if key == "Right" else -1)
            device.send("pad", pad, "a", "down")
            if sprint:
                device.send("pad", pad, "x", "down")
        device.step(36 if sprint else 22)
        if pad is None:
            for command in presses:
                device.send(*command, "up")
        else:
            device.send("pad", pad, "leftx", 0)
            device.send("pad", pad, "a", "up")
            device.send("pad", pad, "x", "up")
        device.run(1)

    def climb_to(self, device, name, x, pad=None):
        """Up from the floor onto the step, the deck, the branch and the crown, and along it to x."""
        for at, key, sprint in CLIMB:
            walk(device, name, at, pad=pad)
            self.hop(device, key, sprint, pad=pad)
        walk(device, name, x, pad=pad)

    def dash(self, match, bot):
        """Right at a sprint over Rooftops, jumping where the route asks, until the goal or a fall."""
        bot.hold("sprint")
        bot.hold("right")
        pending = list(ROOF_JUMPS)
        for _ in range(240):
            me = bot.me()
            if me["success"] or me["down"] or me["at"][0] >= ROOF_GOAL:
                break
            if pending and me["at"][0] >= pending[0]:
                pending.pop(0)
                bot.hold("jump")
                match.step(15)
                bot.hold("jump", False)
            match.step(3)
        bot.let_go()

    def play_to_a_winner(self, device, bridge, route, fall):
        match = HubMatch(device)
        one, two = match.bots
        match.wait_for_phase("PLACE", seconds=40)
        for bot in match.bots:
            bot.pick()
        for bot, spot in zip(match.bots, bridge):
            bot.place(spot)
        match.wait_for_run()
        two.run(fall)
        route(match, one)
        self.assertTrue(one.me()["success"], one.me())
        match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
        self.assertEqual(match.state()["winner"], 1)
        device.wait_for_scene(HUB, seconds=40)
        device.run(3)

    def back_to_the_hub(self, device):
        device.press("Escape")
        device.run(1.5)
        device.click(on_screen(device, SIDEBAR + "PauseHome/Keys/Quit")[0])
        device.run(1.2)
        device.click(on_screen(device, "QuitScreen/Body/BackToTreehouse")[0])
        device.wait_for_scene(HUB, seconds=40)
        device.run(3)

    def climb_and_vote(self, device, level):
        """Both climb into the crown and stand under the level's door, which the vote loads."""
        self.climb_to(device, "RACCOON", CROWN[level] - 0.3)
        self.climb_to(device, "QUANDOR", CROWN[level] + 0.3, pad=PAD)
        device.wait_for_scene(LEVELS[level][1], seconds=40)

    def win_on_farm(self, device):
        self.rules(device, only="Log")
        self.vote(device, Treehouse.DOORS["FARM"], "Farm")
        self.play_to_a_winner(device, FARM_BRIDGE, lambda match, runner: runner.run(FARM_ROUTE), FARM_FALL)

    def win_on_the_road(self, device, scene):
        build_and_win(self, HubMatch(device), scene)
        device.wait_for_scene(HUB, seconds=40)
        device.run(3)

    def waiting(self, device):
        waiting = hub(device)["unlocks"]["waiting"]
        return [(each["kind"], each["level"] if each["kind"] == "Level" else each["animal"]) for each in waiting]

    def pop(self, device, name, saved, picture, aside=(3, -1)):
        """In a match of saws, the pad player puts one to the box, which holds `name`, until `saved(save)`, and the
        other player's goes `aside` of the box; then back to the tree house, the match left unfinished."""
        match = HubMatch(device)
        match.wait_for_phase("PLACE", seconds=40)
        box = device.one("UnLockBox")["world"]
        texts = [each["text"] for each in device.find("Text") if "UnLockBox" in each["path"]]
        self.assertTrue(any(name in text for text in texts), texts)
        shot(device, f"road_fresh_{picture}_box")
        for bot in match.bots:
            bot.pick()
        match.bots[1].place((box[0], box[1] - 1.0))
        match.bots[0].place((box[0] + aside[0], box[1] + aside[1]))
        match.wait_for_phase("PLAY", seconds=40)
        device.wait_until(lambda: saved(read_save(device.data_dir)), f"{name} in the save")
        device.run(4)
        shot(device, f"road_fresh_{picture}_popped")
        self.back_to_the_hub(device)

    def hears_the_level(self, device, music, ambience):
        sounds = device.send("sounds")
        self.assertTrue({music, ambience} <= set(sounds["posted"]), sounds["posted"])
        self.assertEqual(sounds["silent"], [])

    def test_the_road_from_a_fresh_save_to_the_pyramid_each_level_with_its_tune_its_ambience_and_its_animal(self):
        device = self.device()
        reach_the_hub(device)
        device.click(animal(device, "RACCOON"))
        device.run(1)
        device.send("pad", PAD, "attach")
        device.step(5)
        device.press_pad(PAD, "a")
        device.run(1)
        point_pad_cursor_at(device, "QUANDOR")
        device.press_pad(PAD, "a")
        device.run(1)
        self.assertEqual(hub(device)["unlocks"]["waiting"], [], "a fresh save has earned nothing")
        tree = hub(device)["tree"]

        self.rules(device, only="Log")
        self.vote(device, Treehouse.DOORS["FARM"], "Farm")
        self.play_to_a_winner(device, FARM_BRIDGE, lambda match, runner: runner.run(FARM_ROUTE), FARM_FALL)
        self.assertEqual(hub(device)["unlocks"]["waiting"], [], "one level played is not enough")

        # The rules of the book last for one match.
        self.rules(device, only="Log")
        self.vote(device, Treehouse.DOORS["ROOFTOPS"], "Rooftops")
        self.play_to_a_winner(device, ROOF_BRIDGE, self.dash, [("left", -3)])
        waiting = hub(device)["unlocks"]
        self.assertEqual([(each["kind"], each["level"]) for each in waiting["waiting"]], [("Level", "OLDMANSION")])
        self.assertEqual(waiting["in"], "ROOFTOPS")
        marks = [each["level"] for each in hub(device)["doors"] if each["unlock"]]
        self.assertEqual(marks, ["ROOFTOPS"], "the mark is on the Rooftops door")

        # Saws this time: the pad player puts one to the box, which shows the manor.
        self.rules(device, only="SpinningSaw")
        self.vote(device, Treehouse.DOORS["ROOFTOPS"], "Rooftops")
        self.pop(device, "Creaky Manor", lambda xml: unlocked(xml, 2), "manor", aside=(-6, 0))

        self.assertEqual(hub(device)["tree"], tree + 1, "the tree grows a stage")
        doors = {each["level"]: each["shown"] for each in hub(device)["doors"]}
        self.assertTrue(doors["OLDMANSION"], "the manor's door hangs in the crown")
        self.assertFalse(doors["WATERFALL"] or doors["PYRAMID"], "and no door beyond it")
        shot(device, "road_fresh_door")
        heard = device.send("sounds")["posted"]
        self.assertNotIn("MUS_Level_Oldhouse", heard)

        self.rules(device, only="Log")
        self.climb_and_vote(device, "OLDMANSION")
        HubMatch(device).wait_for_phase("PLACE", seconds=40)
        sounds = device.send("sounds")
        self.assertTrue({"MUS_Level_Oldhouse", "SFX_Level_OldHouse"} <= set(sounds["posted"]), sounds["posted"])
        self.assertTrue({"oldhouse", "manor_dusk"} <= set(sounds["loops"]), sounds["loops"])
        self.assertEqual(sounds["silent"], [])
        shot(device, "road_fresh_manor")
        self.win_on_the_road(device, "RicketyHouse")

        # The manor's animal comes first: three games have passed since the last animal, and none since the level.
        self.assertEqual(self.waiting(device), [("Character", "SQUIRREL")])
        self.rules(device, only="SpinningSaw")
        self.climb_and_vote(device, "OLDMANSION")
        self.pop(device, "Squirrel", lambda xml: owns(xml, "SQUIRREL"), "squirrel")
        self.assertTrue(animal(device, "SQUIRREL")["active"], "the squirrel stands with the others")

        # The manor game and three on Farm: four completed games since the manor came.
        for _ in range(3):
            self.assertNotIn("Level", [kind for kind, _ in self.waiting(device)])
            self.win_on_farm(device)
        self.collect_the_next_level(device, "OLDMANSION", "WATERFALL", "Misty Falls", tree + 2)
        self.hears_the_level(device, "MUS_Level_WaterFall", "SFX_Level_Waterfall")
        shot(device, "road_fresh_falls")
        self.win_on_the_road(device, "Waterfall")
        for _ in range(3):
            self.assertNotIn("Level", [kind for kind, _ in self.waiting(device)])
            self.win_on_farm(device)
        self.collect_the_next_level(device, "WATERFALL", "PYRAMID", "Sunbaked Pyramid", tree + 3)
        self.hears_the_level(device, "MUS_Level_Pyramid", "SFX_Level_Pyramid")

        # The pyramid holds the Chameleon, which the pad player's saw earns.
        self.pop(device, "Chameleon", lambda xml: owns(xml, "CHAMELEON"), "chameleon")
        self.assertTrue(animal(device, "CHAMELEON")["active"], "the chameleon stands with the others")

    def collect_the_next_level(self, device, here, following, name, stage):
        """The box that waits in `here` holds `following`: a saw pops it, the tree grows a stage, the level's door
        shows, and the vote there loads it."""
        self.assertEqual(self.waiting(device), [("Level", following)])
        self.assertEqual(hub(device)["unlocks"]["in"], here)
        self.rules(device, only="SpinningSaw")
        self.climb_and_vote(device, here)
        self.pop(device, name, lambda xml: unlocked(xml, LEVELS[following][0]), following.lower())
        self.assertEqual(hub(device)["tree"], stage, "the tree grows a stage")
        doors = {each["level"]: each["shown"] for each in hub(device)["doors"]}
        self.assertTrue(doors[following], f"the door of {following} hangs in the crown")
        beyond = {"WATERFALL": ["PYRAMID", "WINDMILL"], "PYRAMID": ["WINDMILL"]}[following]
        self.assertFalse(any(doors[level] for level in beyond), f"and none beyond it: {doors}")
        shot(device, f"road_fresh_{following.lower()}_door")
        self.rules(device, only="SpinningSaw" if following == "PYRAMID" else "Log")
        self.climb_and_vote(device, following)
        HubMatch(device).wait_for_phase("PLACE", seconds=40)


if __name__ == "__main__":
    main()
