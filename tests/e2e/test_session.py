"""A host and two clients in separate processes."""

from harness import Scenario, main
from session import HUB, Session, seated, state


def shared(device):
    """What every device must agree on."""
    players = state(device)["players"]
    return [{key: value for key, value in player.items() if key != "own"} for player in players]


class SessionScenario(Scenario):
    def test_everybody_agrees_in_the_hub_in_a_level_and_back(self):
        session = Session(self, clients=1)
        session.host.send("session-animal", 1, 4, -1, 2)
        session.join()
        session.clients[1].send("session-status", 3)
        session.wait_for_all(lambda device: shared(device)[2]["status"] == 3, "a client's command")

        players = shared(session.host)
        self.assertEqual([player["number"] for player in players], [1, 2, 3])
        self.assertEqual(len({player["colour"] for player in players}), 3)
        self.assertEqual(players[0]["outfits"], [-1, 2])
        for number, device in enumerate(session.devices, 1):
            self.assertEqual(shared(device), players)
            self.assertEqual([p["number"] for p in state(device)["players"] if p["own"]], [number])
            self.assertEqual(state(device)["owner"], 2)

        session.give_animals()
        session.change_scene("BareLevel")
        session.wait_for_all(lambda device: sorted(state(device)["game_players"]) == [1, 2, 3], "the game players")
        session.change_scene(HUB)
        session.wait_for_all(lambda device: state(device)["game_players"] == [], "the game players to go")

        session.join()
        session.wait_for_all(lambda device: shared(device) == shared(session.host), "a late newcomer to agree")
        for device in reversed(session.devices):
            device.quit()

    def test_the_owner_kicks_and_the_kicked_player_can_come_back(self):
        session = Session(self)
        owner, guest = session.clients
        guest.send("session-vote", 2)
        session.wait_for_all(lambda device: state(device)["messages"].get("76") == 1, "the relayed vote")
        owner.send("session-vote", 3)
        session.wait_until(lambda: guest.scene == "MainMenu", "the kicked player's main menu")
        self.assertIn("Player kick: 3", guest.log())
        self.assertEqual([seated(device) for device in session.devices], [[1, 2], [1, 2], []])

        guest.send("session-join", session.port)
        session.wait_for_all(lambda device: seated(device) == [1, 2, 3], "the second visit")

    def test_play_goes_on_when_a_client_is_killed(self):
        session = Session(self)
        session.give_animals()
        session.change_scene("BareLevel")
        session.wait_for_all(lambda device: len(state(device)["game_players"]) == 3, "the game players")

        session.kill(session.clients[0])
        session.wait_for_all(lambda device: seated(device) == [1, 3], "the loss to be noticed", real_time=True)
        session.step(5)
        for device in session.devices:
            now = state(device)
            self.assertEqual((sorted(now["game_players"]), now["owner"], now["messages"]["49"]), ([1, 3], 3, 1))
        session.change_scene(HUB)


if __name__ == "__main__":
    main()
