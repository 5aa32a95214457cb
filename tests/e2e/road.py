"""A save's road after Rooftops, for scenarios in a room of three: a save that has played its way so far (a shortcut for
the games before), the room's climb to a door in the tree's crown, and the box they pop there with a saw; and the routes
that players build through the road's levels, to play one to a winner.

    class Scenario(RoadCollector, harness.Scenario): ...
    session, floor, tree = self.collect("OLDMANSION", "Level", lambda xml: unlocked(xml, 3), levels=[2], since_level=3)
"""

import re

from harness import Device
from match import SessionMatch
from saves import read_save, write_save
from session import Session
from treehouse import Treehouse, back_to_the_hub, hub, shot

LEVELS = {"OLDMANSION": (2, "RicketyHouse"), "WATERFALL": (3, "Waterfall"), "PYRAMID": (4, "Pyramid")}
ANIMALS = {"SQUIRREL": 6, "CHAMELEON": 5}
# The crown deck's doors, and the way up to it from the floor: onto the step, the deck, the branch and the crown,
# each hop with or without a sprint.
CROWN = {"OLDMANSION": -6.3, "WATERFALL": -2.1, "PYRAMID": 2.1}
CLIMB = [(6.4, "Right", False), (9.2, "Left", False), (6.6, "Right", True), (11.2, "Left", True)]


def entry(xml, tag, key, index, value):
    """The save with one entry of a list set."""
    return re.sub(rf'<{tag} {key}="{index}">\w+</{tag}>', f'<{tag} {key}="{index}">{value}</{tag}>', xml)


def owns(xml, animal_name):
    number = ANIMALS[animal_name]
    return re.search(rf'<charUnlock character="{number}">(\w+)</charUnlock>', xml).group(1) == "True"


class RoadCollector:
    def seasoned_folder(self, levels, animals=(), since_level=0, since_animal=3):
        """A save that has played Farm, Rooftops and `levels`, holds those open and `animals`, and has
        `since_animal` games since its last animal and `since_level` since its last level: with three or more since
        the animal and fewer since the level, the next box holds an animal; with fewer of both, the box is an
        outfit's, if the roll comes up."""
        folder = self.folder()
        with Device(data_dir=folder) as device:
            device.send("session-local")
            device.run(2)
        xml = read_save(folder)
        for level in (0, 1, *levels):
            xml = entry(xml, "levelCount", "level", level, 1)
        for level in levels:
            xml = entry(xml, "levelUnlock", "level", level, True)
        for name in animals:
            xml = entry(xml, "charUnlock", "character", ANIMALS[name], True)
        for tag, value in (("totalGames", 9), ("gamesSinceCharacterLevel", since_animal), ("gamesSinceLevel", since_level)):
            xml = re.sub(rf"<{tag}>-?\d+</{tag}>", f"<{tag}>{value}</{tag}>", xml)
        write_save(folder, xml)
        return folder

    def hop(self, session, devices, key, sprint):
        """The same jump on every device at once."""
        keys = ["Space", key] + ["Left Shift"] * sprint
        for device in devices:
            for name in keys:
                device.send("key", name, "down")
        session.step(36 if sprint else 22)
        for device in devices:
            for name in keys:
                device.send("key", name, "up")
        session.run(1)

    def collect(self, level, kind, saved, **save):
        """Offered a prize of `kind` in `level`, the room votes for it, and a saw pops its box until `saved(xml)`
        holds for the earner's save alone. Returns the session, back in the tree house, its floor, and the tree's
        stage before."""
        earner_folder = self.seasoned_folder(**save)
        session = Session(self, clients=2, data_dirs=[earner_folder], host_seed=2)
        floor = Treehouse(session)
        earner, one, two = session.devices
        friend_folders = [one.data_dir, two.data_dir]
        session.run(3)
        waiting = hub(earner)["unlocks"]
        self.assertEqual([each["kind"] for each in waiting["waiting"]], [kind])
        self.assertEqual(waiting["in"], level)
        marks = floor.agree("the marks", lambda state: [each["level"] for each in state["doors"] if each["unlock"]])
        self.assertEqual(marks, [level], "the mark is on the level's door everywhere")
        tree = floor.agree("the tree", lambda state: state["tree"])

        floor.choose(earner, "RACCOON")
        floor.choose(one, "QUANDOR")
        floor.choose(two, "SHEEP")
        floor.unlock_switch()
        while hub(earner)["mode"] != "CREATIVE":
            floor.switch_mode(one, "QUANDOR")
        # Everybody climbs into the crown, hop by hop together, and stands under the door, the earner in its middle.
        climbers = ((earner, "RACCOON", 0), (one, "QUANDOR", -0.3), (two, "SHEEP", 0.3))
        for x, key, sprint in CLIMB:
            for device, name, _ in climbers:
                floor.walk(device, name, x)
            self.hop(session, [device for device, _, _ in climbers], key, sprint)
        for device, name, side in climbers:
            floor.walk(device, name, CROWN[level] + side)
        scene = LEVELS[level][1]
        session.wait_for_all(lambda device: device.scene == scene, scene, seconds=40)

        match = SessionMatch(session)
        match.wait_for_phase("PLACE", seconds=60)
        boxes = [device.shown("UnLockBox") for device in session.devices]
        self.assertTrue(all(len(each) == 1 for each in boxes), "the box hangs on every machine")
        self.box_texts = [each["text"] for each in earner.find("Text") if "UnLockBox" in each["path"]]
        shot(earner, f"road_{level.lower()}_box")
        box = boxes[0][0]["world"]
        saw = match.bots[1]
        saw.take("SpinningSaw")
        saw.place((box[0], box[1] - 1.0))
        match.wait_for_phase("PLAY", seconds=40)
        session.wait_until(lambda: saved(read_save(earner_folder)), "the earner's save")
        for folder in friend_folders:
            self.assertFalse(saved(read_save(folder)), "a friend's save stays as it was")
        back_to_the_hub(session, earner)
        for device in session.devices:
            self.assertEqual(device.send("sounds")["silent"], [], device)
        return session, floor, tree


def manor_route(match, runner):
    """Over the floor button and into the dumb waiter, the key at the top, then over the log into the study."""
    runner.run([("right", 18)])
    match.wait_until(lambda: runner.me()["at"][1] > 11, "the top of the shaft", seconds=8)
    runner.press("jump", frames=20)
    match.run(0.6)
    runner.hold("sprint")
    runner.run([("right+jump", 19.6), ("right+jump", 26.6), ("right", 46)], seconds=10)


def pyramid_route(match, runner):
    """Up the tiers to the idol, which sends the stone rolling off ahead; then down behind it and over the log."""
    runner.hold("sprint")
    runner.run([("right+jump", 11.2)])
    # A walk from tier to tier, each jump from a standing start on the last.
    for x in (19.2, 23.6, 25.7, 27.7):
        runner.run([("right+jump", x)], seconds=6)
    runner.run([("right", 29.9)], seconds=4)
    match.run(1.5)
    runner.hold("sprint")
    runner.run([("right+jump", 34.6), ("right", 51)], seconds=8)


def falls_route(match, runner):
    """From log to log under the falls and up onto the east bank."""
    runner.hold("sprint")
    runner.run([("right+jump", 18.2), ("right+jump", 24.7), ("right+jump", 31.2), ("right", 49)], seconds=10)


# By level: the logs that make the route, in the order in which players place them, and the route. The manor's first
# log is the runner's way off the dumb waiter; the second is out of everybody's way.
ROUTES = {
    "RicketyHouse": ([(24.5, 7), (4, 14)], manor_route),
    "Pyramid": ([(16.5, 8), (38.5, 9), (46, 15)], pyramid_route),
    "Waterfall": ([(15.5, 10), (22, 10), (28.5, 11), (35.5, 12)], falls_route),
}
# Off the west end of each level's first floor, into the pit.
FALL = [("left", -3)]


def play_round(test, match, spots, route):
    """Each bot takes a log and puts it at its spot; with `route` the first runs it, and everybody else falls."""
    match.wait_for_phase("PLACE", seconds=90)
    for bot in match.bots:
        bot.pick()
    for bot, spot in zip(match.bots, spots):
        bot.place(spot)
    match.wait_for_run(seconds=60)
    runner, *others = match.bots
    for bot in others if route else match.bots:
        bot.run(FALL)
    if route:
        route(match, runner)
        test.assertTrue(runner.me()["success"], f"the runner reached the goal: {runner.me()}")
    match.wait_until(lambda: match.state()["scoreboard"], "the end of the round", seconds=60)


def build_and_win(test, match, scene):
    """The level's logs, as many a round as there are players, and the runner's way over them once the last are
    down; the runner wins."""
    spots, route = ROUTES[scene]
    step = len(match.bots)
    rounds = [spots[start:start + step] for start in range(0, len(spots), step)]
    for number, placed in enumerate(rounds, 1):
        play_round(test, match, placed, route if number == len(rounds) else None)
    match.wait_until(lambda: match.state()["banner"], "the winner's banner", seconds=40)
    test.assertEqual(match.state()["winner"], match.bots[0].number)
