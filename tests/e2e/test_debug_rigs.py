"""The rigs of a development build: in the scene "Rigs", the arrow keys move the marker, the motion graph traces it,
the wall-jump rig has put up its wall, and the tester cube takes the colour of what is pressed."""

from harness import Scenario, development_only, main
from menu import reach_the_menu


def world_of(device, name):
    found = [each for each in device.find(name) if each["active"]]
    return found[0]["world"] if found else None


@development_only
class DebugRigsScenario(Scenario):
    def test_the_marker_moves_with_the_arrows_and_the_wall_stands(self):
        device = self.device()
        reach_the_menu(device)
        device.send("load", "Rigs")
        device.wait_for_scene("Rigs", seconds=20)
        device.run(0.5)
        start = world_of(device, "Marker_Owner")
        self.assertIsNotNone(start, "the marker is this machine's own")
        self.assertIsNotNone(world_of(device, "graphHolder"))
        self.assertEqual(len([each for each in device.find("Plank") if each["active"]]), 2)

        device.press("Right", frames=30)
        moved = world_of(device, "Marker_Owner")
        self.assertAlmostEqual(moved[0] - start[0], 5, delta=0.5, msg="ten units a second for half a second")
        self.assertAlmostEqual(moved[1], start[1], delta=0.01)
        device.press("Up", frames=15)
        self.assertGreater(world_of(device, "Marker_Owner")[1], start[1] + 2)
        device.quit()


if __name__ == "__main__":
    main()
