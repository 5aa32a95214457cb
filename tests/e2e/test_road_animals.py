"""The Squirrel and the Chameleon, earned in their own levels in a room of three, each a process of its own: the earner's
save, which has played the level (a shortcut for the games before), is offered the level's animal; the friends climb
to the level's door in the tree's crown and vote, one puts a saw to the box, the animal goes into the earner's save
alone, and back in the tree house it stands to be picked and played."""

import re

from harness import Device, Scenario, main
from session import Session
import test_hub_unlocks
from test_hub_unlocks import RoomMatch, read_save, write_save
from treehouse import Treehouse, animal, hub, shot

LEVELS = {"OLDMANSION": (2, "RicketyHouse"), "PYRAMID": (4, "Pyramid")}
ANIMALS = {"SQUIRREL": 6, "CHAMELEON": 5}
# The crown deck's doors, and the way up to it from the floor: onto the step, the deck, the branch and the crown,
# each hop with or without a sprint.
CROWN = {"OLDMANSION": -6.3, "WATERFALL": -2.1, "PYRAMID": 2.1}
CLIMB = [(6.4, "Right", False), (9.2, "Left", False), (6.6, "Right", True), (11.2, "Left", True)]


def owns(xml, animal_name):
    number = ANIMALS[animal_name]
    return re.search(rf'<charUnlock character="{number}">(\w+)</charUnlock>', xml).group(1) == "True"


class RoadAnimalsScenario(Scenario):
    def seasoned_folder(self, levels, animals=()):
        """A save that has played Farm, Rooftops and `levels`, holds those open and `animals`, and has three games
        since its last animal: the next box holds an animal, not a level."""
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
        xml = re.sub(r"<gamesSinceLevel>-?\d+</gamesSinceLevel>", "<gamesSinceLevel>0</gamesSinceLevel>", xml)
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

    def earn(self, level, animal_name, levels, animals=()):
        earner_folder = self.seasoned_folder(levels, animals)
        session = Session(self, clients=2, data_dirs=[earner_folder], host_seed=2)
        floor = Treehouse(session)
        earner, one, two = session.devices
        friend_folders = [one.data_dir, two.data_dir]
        session.run(3)
        waiting = hub(earner)["unlocks"]
        self.assertEqual([each["kind"] for each in waiting["waiting"]], ["Character"])
        self.assertEqual(waiting["in"], level)
        marks = floor.agree("the marks", lambda state: [each["level"] for each in state["doors"] if each["unlock"]])
        self.assertEqual(marks, [level], "the mark is on the level's door everywhere")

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
        shot(earner, f"road_{animal_name.lower()}_box")
        box = boxes[0][0]["world"]
        saw = match.bots[1]
        saw.take("SpinningSaw")
        saw.place((box[0], box[1] - 1.0))
        match.wait_for_phase("PLAY", seconds=40)
        session.wait_until(lambda: owns(read_save(earner_folder), animal_name), "the earner's save", seconds=10)
        for folder in friend_folders:
            self.assertFalse(owns(read_save(folder), animal_name), "a friend's save stays as it was")

        test_hub_unlocks.HubUnlocksScenario.back_to_the_hub(self, session, earner)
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
            self.assertEqual(device.send("sounds")["silent"], [], device)

    def test_the_squirrel_is_earned_in_the_old_mansion(self):
        self.earn("OLDMANSION", "SQUIRREL", levels=[2])

    def test_the_chameleon_is_earned_in_the_pyramid(self):
        self.earn("PYRAMID", "CHAMELEON", levels=[2, 3, 4], animals=["SQUIRREL"])


if __name__ == "__main__":
    main()
