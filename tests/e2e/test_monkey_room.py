"""Short runs of the monkey on a client in a room, from the hub and from each phase of a match, with the room's
dedicated host keeping pace. Every machine quits cleanly at the end, so that what leaks fails it too."""

from harness import Scenario, main
from match import OnlineMatch
from monkey import PHASES, RULES, SECONDS, SEEDS, STRIDE, Monkey, reach, starts
from session import Session


class RoomEndurance(Scenario):
    def test_a_monkey_on_a_client_in_a_room_breaks_nothing(self):
        for seed in SEEDS:
            for start in starts(["room-hub", *[f"room-{phase}" for phase in PHASES]]):
                with self.subTest(seed=seed, start=start):
                    phase = start.removeprefix("room-")
                    if phase == "hub":
                        devices = Session(self, clients=1, dedicated=True).devices
                    else:
                        match = OnlineMatch(self, clients=2 if phase == "END" else 1, dedicated=True, **RULES[phase])
                        reach(match, phase)
                        devices = match.devices
                    host, client, *others = devices
                    monkey = Monkey(self, seed)
                    for _ in range(round(SECONDS / STRIDE)):
                        client = monkey.play(client, STRIDE, in_match=phase != "hub", beside=[host, *others])
                    for device in (client, *others, host):
                        device.quit()


if __name__ == "__main__":
    main()
