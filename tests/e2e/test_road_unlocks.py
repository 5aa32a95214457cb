"""What the road after Rooftops hands out, each in a room of three, each a process of its own. The earner's save has
played the level (a shortcut for the games before), and is offered what comes next there; the friends climb to the
level's door in the tree's crown and vote, one puts a saw to the box, the prize goes into the earner's save alone, and
back in the tree house it shows. The manor's box holds the falls, the falls' box the pyramid, and after the pyramid the
next level with a door of its own; the Squirrel is earned in the manor and the Chameleon in the pyramid, and each is
then picked and played."""

import re

from harness import Device, Scenario, main
from session import Session
import test_hub_unlocks
from test_hub_unlocks import RoomMatch, read_save, unlocked, write_save
from treehouse import Treehouse, animal, hub, shot

LEVELS = {"OLDMANSION": (2, "RicketyHouse"), "WATERFALL": (3, "Waterfall"), "PYRAMID": (4, "Pyramid")}
NAMES = {"WATERFALL": "Misty Falls", "PYRAMID": "Sunbaked Pyramid"}
ANIMALS = {"SQUIRREL": 6, "CHAMELEON": 5}
# The crown deck's doors, and the way up to it from the floor: onto the step, the deck, the branch and the crown,
# each hop with or without a sprint.
CROWN = {"OLDMANSION": -6.3, "WATERFALL": -2.1, "PYRAMID": 2.1}
CLIMB = [(6.4, "Right", False), (9.2, "Left", False), (6.6, "Right", True), (11.2, "Left", True)]


def owns(xml, animal_name):
    number = ANIMALS[animal_name]
    return re.search(rf'<charUnlock character="{number}">(\w+)</charUnlock>', xml).group(1) == "True"


class RoadUnlocksScenario(Scenario):
    def seasoned_folder(self, levels, animals=(), since_level=0):
        """A save that has played Farm, Rooftops and `levels`, holds those open and `animals`, and has three games
        since its last animal and `since_level` since its last level: with fewer than three the next box holds an
        animal."""
        folder = self.folder()
        with Device(data_dir=folder) as device:
            device.send("session-local")
            device.run(2)
        xml = read_save(folder)
        for level in (0, 1, *levels):
            xml = xml.replace(f'<levelCount level="{level}">0</levelCount>', f'<levelCount level="{level}">1</levelCount>')
        for level in levels:
            xml = xml.replace(f'<levelUnlock level="{level}">False</levelUnlock>', f'<levelUnlock level="{level}">True</levelUnlock>')
        for name in animals:
            number = ANIMALS[name]
            xml = xml.replace(f'<charUnlock character="{number}">False</charUnlock>', f'<charUnlock character="{number}">True</charUnlock>')
        xml = re.sub(r"<totalGames>\d+</totalGames>", "<totalGames>9</totalGames>", xml)
        xml = re.sub(r"<gamesSinceCharacterLevel>-?\d+</gamesSinceCharacterLevel>", "<gamesSinceCharacterLevel>3</gamesSinceCharacterLevel>", xml)
        xml = re.sub(r"<gamesSinceLevel>-?\d+</gamesSinceLevel>", f"<gamesSinceLevel>{since_level}</gamesSinceLevel>", xml)
        write_save(folder, xml)
        return folder

    def hop(self, session, device, key, sprint):
        if sprint:
            device.send("key", "Left Shift", "down")
        device.send("key", "Space", "down")
        device.send("key", key, "down")
        session.step(36 if sprint else 22)
        device.send("key", "Space", "up")
        device.send("key", key, "up")
        device.send("key", "Left Shift", "up")
        session.run(1)

    def collect(self, level, kind, saved, **save):
        """Offered a prize of `kind` in `level`, the friends vote for it, and a saw pops its box until `saved(xml)`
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
        # The friends climb into the crown and stand under the door, one on either side of its middle.
        for device, name, side in ((one, "QUANDOR", -0.3), (two, "SHEEP", 0.3)):
            for x, key, sprint in CLIMB:
                floor.walk(device, name, x)
                self.hop(session, device, key, sprint)
            floor.walk(device, name, CROWN[level] + side)
        scene = LEVELS[level][1]
        session.wait_for_all(lambda device: device.scene == scene, scene, seconds=40)

        match = RoomMatch(session)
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
        session.wait_until(lambda: saved(read_save(earner_folder)), "the earner's save", seconds=10)
        for folder in friend_folders:
            self.assertFalse(saved(read_save(folder)), "a friend's save stays as it was")
        test_hub_unlocks.HubUnlocksScenario.back_to_the_hub(self, session, earner)
        for device in session.devices:
            self.assertEqual(device.send("sounds")["silent"], [], device)
        return session, floor, tree

    def earn(self, level, animal_name, **save):
        session, floor, _ = self.collect(level, "Character", lambda xml: owns(xml, animal_name), **save)
        earner = session.host
        # The earner's new animal stands with the others; the earner gives back the raccoon, holding Back, and plays it.
        self.assertTrue(animal(earner, animal_name)["active"])
        earner.send("key", "Backspace", "down")
        session.run(1.5)
        earner.send("key", "Backspace", "up")
        session.run(1)
        floor.choose(earner, animal_name)
        picked = {each["animal"] for each in earner.send("session")["players"] if each["own"]}
        self.assertEqual(picked, {animal_name})
        floor.walk(earner, animal_name, animal(earner, animal_name)["world"][0] + 2)
        shot(earner, f"road_{animal_name.lower()}_hub")
        for device in session.devices:
            device.quit()

    def test_the_manor_hands_on_the_falls_and_the_falls_the_pyramid(self):
        for level, following, played in (("OLDMANSION", "WATERFALL", [2]), ("WATERFALL", "PYRAMID", [2, 3])):
            with self.subTest(level):
                number = LEVELS[following][0]
                session, floor, tree = self.collect(
                    level, "Level", lambda xml: unlocked(xml, number), levels=played, since_level=3
                )
                self.assertTrue(any(NAMES[following] in text for text in self.box_texts), self.box_texts)
                self.assertEqual(floor.agree("the tree", lambda state: state["tree"]), tree + 1)
                doors = floor.agree("the doors", lambda state: {each["level"]: each["shown"] for each in state["doors"]})
                self.assertTrue(doors[following], f"the door of {following} hangs in the crown")
                for device in session.devices:
                    device.quit()

    def test_after_the_pyramid_the_road_goes_on_only_to_a_level_with_a_door(self):
        # The windmill's door stands under the fifth stage, so it is next; the metal plant after it has none.
        folder = self.seasoned_folder(levels=[2, 3, 4], animals=["SQUIRREL", "CHAMELEON"], since_level=3)
        session = Session(self, clients=0, data_dirs=[folder], host_seed=2)
        session.run(3)
        waiting = hub(session.host)["unlocks"]
        self.assertEqual([(each["kind"], each["level"]) for each in waiting["waiting"]], [("Level", "WINDMILL")])
        self.assertEqual(waiting["in"], "PYRAMID")

    def test_the_squirrel_is_earned_in_the_manor_and_the_chameleon_in_the_pyramid(self):
        for level, name, played, owned in (("OLDMANSION", "SQUIRREL", [2], []), ("PYRAMID", "CHAMELEON", [2, 3, 4], ["SQUIRREL"])):
            with self.subTest(name):
                self.earn(level, name, levels=played, animals=owned)


if __name__ == "__main__":
    main()
