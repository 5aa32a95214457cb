"""The tree house's handicap board on one machine: it shows every seated player's handicap, through a friend joining on a
pad and an animal given back to be picked again, and it tells what the pads do while it has room."""

from harness import Scenario, main
from treehouse import OneMachine, Treehouse, hub, shot


class HandicapBoardScenario(Scenario):
    def test_the_board_keeps_every_handicap_in_force_through_a_join_and_a_new_pick(self):
        device = self.device()
        device.send("session-local")
        device.run(3)
        floor = Treehouse(OneMachine(device))
        board = lambda: hub(device)["handicaps"]
        # Before anybody has an animal the line goes by the player's name, and the foot says what the pads are for.
        self.assertEqual(board()["lines"], [["Player 1", "100%"]])
        self.assertTrue(board()["hint"])

        floor.choose(device, "SHEEP")
        floor.walk(device, "SHEEP", floor.MINUS)
        floor.jump(device)
        self.assertEqual(board()["lines"], [["Sheep", "90%"]])

        # A friend on a pad takes the second seat: the sheep's 90 % still holds, and so still shows.
        device.send("pad", 0, "attach")
        device.step(5)
        device.press_pad(0, "a")
        device.run(1)
        self.assertEqual(board()["players"], {"1": 90, "2": 100})
        self.assertEqual(board()["lines"], [["Sheep", "90%"], ["Player 2", "100%"]])
        shot(device, "handicap_board_two")

        # Back gives the sheep up to pick again; the handicap goes with the player, and so does the line.
        device.send("key", "B", "down")
        device.run(1.5)
        device.send("key", "B", "up")
        device.run(1)
        self.assertEqual(device.send("session")["players"][0]["animal"], "NONE")
        self.assertEqual(board()["lines"], [["Player 1", "90%"], ["Player 2", "100%"]])


if __name__ == "__main__":
    main()
