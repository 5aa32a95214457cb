"""Unlocks in a room of three, each a process of its own: what one player has played decides what waits for that player
alone, the box in the level writes it into that player's save and no other, and the tree house grows with it."""

from harness import Device, Scenario, main
from match import SessionMatch
from saves import outfits, read_save, unlocked, write_save
from session import HUB, Session
from treehouse import Treehouse, back_to_the_hub, hub, shot


class HubUnlocksScenario(Scenario):
    def seasoned_folder(self):
        """A data folder whose save has played Farm and Rooftops once each, and three games in all."""
        folder = self.folder()
        with Device(data_dir=folder) as device:
            device.send("session-local")
            device.run(2)
        xml = read_save(folder)
        for level in (0, 1):
            xml = xml.replace(f'<levelCount level="{level}">0</levelCount>', f'<levelCount level="{level}">1</levelCount>', 1)
        xml = xml.replace("<totalGames>0</totalGames>", "<totalGames>3</totalGames>")
        write_save(folder, xml)
        return folder

    def test_the_old_mansion_is_marked_collected_and_kept_by_the_one_who_earned_it(self):
        # The earner hosts, so that the tree house grows with the earner's save; two friends join.
        earner_folder = self.seasoned_folder()
        session = Session(self, clients=2, data_dirs=[earner_folder], host_seed=2)
        floor = Treehouse(session)
        earner, one, two = session.devices
        friend_folders = [one.data_dir, two.data_dir]
        session.run(3)
        doors = floor.agree(
            "the marks", lambda state: {door["level"]: door["unlock"] for door in state["doors"] if door["shown"]}
        )
        self.assertEqual(
            doors,
            {"FARM": False, "ROOFTOPS": True, "CRUMBLINGBRIDGE": False, "ROLLERCOASTER": False, "BLANKLEVEL": False},
            "the mark is on the Rooftops door everywhere",
        )
        self.assertEqual(
            [(each["kind"], each["level"]) for each in hub(earner)["unlocks"]["waiting"]], [("Level", "OLDMANSION")]
        )
        for friend in (one, two):
            self.assertEqual(hub(friend)["unlocks"]["waiting"], [], "the friends have earned nothing")
        tree = floor.agree("the tree", lambda state: state["tree"])
        shot(earner, "unlock_mark")

        floor.choose(earner, "RACCOON")
        floor.choose(one, "QUANDOR")
        floor.choose(two, "SHEEP")
        # A creative match, so that the friends can take a saw from the book.
        floor.unlock_switch()
        while hub(earner)["mode"] != "CREATIVE":
            floor.switch_mode(one, "QUANDOR")
        # All three in the room vote, the host's own player among them. The box hangs out of reach on every machine,
        # for the earner; a friend puts a saw to it.
        self.collect(session, floor, "ROOFTOPS")
        session.wait_until(lambda: unlocked(read_save(earner_folder), 2), "the earner's save")
        shot(earner, "unlock_popped")
        for folder in friend_folders:
            self.assertFalse(unlocked(read_save(folder), 2), "a friend's save stays as it was")

        # The host, who owns the room, takes everybody back; the tree house has grown a branch for the new level.
        back_to_the_hub(session, earner)
        self.assertEqual(floor.agree("the tree", lambda state: state["tree"]), tree + 1)
        shot(earner, "unlock_tree")

        # Three games in, the earner is offered an outfit next, behind another door, and collects it the same way. The
        # tree house offers one in about a third of its set-ups, so it is set up again until it does.
        waiting = hub(earner)["unlocks"]
        for _ in range(8):
            if waiting["waiting"]:
                break
            session.change_scene(HUB)
            session.run(2)
            waiting = hub(earner)["unlocks"]
        self.assertEqual([each["kind"] for each in waiting["waiting"]], ["Outfit"])
        door = waiting["in"]
        marks = floor.agree("the marks", lambda state: {each["level"]: each["unlock"] for each in state["doors"]})
        self.assertEqual([level for level, marked in marks.items() if marked], [door])
        outfit = waiting["waiting"][0]["animal"]
        before = [outfits(read_save(folder), outfit) for folder in (earner_folder, *friend_folders)]
        self.collect(session, floor, door)
        after = [outfits(read_save(folder), outfit) for folder in (earner_folder, *friend_folders)]
        self.assertNotEqual(after[0], before[0], "the outfit is in the earner's save")
        self.assertEqual(after[1:], before[1:], "and in no friend's")

    def collect(self, session, floor, level):
        """Everybody votes for the level, and a friend puts a saw to the box that hangs there."""
        earner, one, two = session.devices
        floor.walk(earner, "RACCOON", floor.DOORS[level])
        floor.walk(one, "QUANDOR", floor.DOORS[level] - 0.3)
        floor.walk(two, "SHEEP", floor.DOORS[level] + 0.3)
        scene = {"FARM": "Farm", "ROOFTOPS": "Rooftops", "CRUMBLINGBRIDGE": "CrumblingBridge",
                 "ROLLERCOASTER": "RollerCoaster"}[level]
        session.wait_for_all(lambda device: device.scene == scene, scene, seconds=40)
        match = SessionMatch(session)
        match.wait_for_phase("PLACE", seconds=40)
        boxes = [device.shown("UnLockBox") for device in session.devices]
        self.assertTrue(all(len(each) == 1 for each in boxes), "the box hangs on every machine")
        box = boxes[0][0]["world"]
        saw = match.bots[1]
        saw.take("SpinningSaw")
        saw.place((box[0], box[1] - 1.0))
        match.wait_for_phase("PLAY", seconds=40)
        session.run(2)


if __name__ == "__main__":
    main()
