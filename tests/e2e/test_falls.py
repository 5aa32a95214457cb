"""The falls in a room with a dedicated host and two players, each a process of its own: the rocks that the host sends
over the lip come down at the same places on every machine, and nothing plays without a sound."""

from harness import Scenario, main
from match import OnlineMatch


def rocks(device):
    return sorted(rock["world"] for rock in device.find("FallingIce"))


class FallsScenario(Scenario):
    def test_the_rocks_come_over_the_lip_alike_everywhere(self):
        match = OnlineMatch(self, clients=2, level="Waterfall", dedicated=True, only="Log", double_box="Off")
        match.wait_for_phase("PLACE", seconds=90)
        seen = 0
        for _ in range(30):
            match.run(0.3)
            falling = [rocks(device) for device in match.devices]
            # A rock is made everywhere at once, and falls alike: a frame or two apart at the most.
            self.assertEqual(len({len(each) for each in falling}), 1, falling)
            for host_rock, *others in zip(*falling):
                for other in others:
                    self.assertLess(abs(other[0] - host_rock[0]) + abs(other[1] - host_rock[1]), 0.6, falling)
            seen += bool(falling[0])
        self.assertGreater(seen, 4, "rocks came over the lip")
        for device in match.session.clients:
            self.assertEqual(device.send("sounds")["silent"], [], device)


if __name__ == "__main__":
    main()
