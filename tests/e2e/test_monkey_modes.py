"""The monkey from every mode in every level, on one machine and on a client in a room with a dedicated host, and from
the level terminal, the save-and-share screen and the streaming page. Every start ends with a clean quit of every
machine, so that what leaks fails it too. Unless told which (TARNWICK_MONKEY_STARTS), a run makes a few of the starts:
each mode once, in levels that the seed turns round, one of them in a room, and the three screens."""

from chat import ChatServer
from harness import Scenario, main
from local_hub import reach_the_hub
from match import LEVELS, LocalMatch, OnlineMatch
from menu import at, reach_the_menu, streaming_page
from monkey import SECONDS, SEEDS, STRIDE, Monkey, starts
from save_share import SIDEBAR as PAUSE_KEYS
from service import Service
from terminal import open_terminal

MODES = ["PARTY", "CREATIVE", "CHALLENGE", "FREEPLAY"]
# Short timers, so that placing and running come round often.
RULES = {"target": 250, "place_time": 8, "run_time": 12}


def start_name(mode, level, room=False):
    return f"{'room-' if room else ''}{mode}-{level}"


def few_starts(seed):
    """Each mode once, in a level that moves on with the seed, the last in a room; and the screens."""
    levels = list(LEVELS)
    chosen = [start_name(mode, levels[(seed + i * 3) % len(levels)]) for i, mode in enumerate(MODES)]
    chosen[-1] = "room-" + chosen[-1]
    return [*chosen, "terminal", "save-share", "streaming"]


class ModeEndurance(Scenario):
    def test_a_monkey_in_every_mode_and_level_breaks_nothing(self):
        every = [start_name(mode, level, room) for room in (False, True) for mode in MODES for level in LEVELS]
        for seed in SEEDS:
            for start in starts(every, few=[each for each in few_starts(seed) if each in every]):
                with self.subTest(seed=seed, start=start):
                    room = start.startswith("room-")
                    mode, level = start.removeprefix("room-").split("-")
                    if room:
                        self.in_a_room(seed, mode, level)
                    else:
                        self.on_one_machine(seed, mode, level)

    def on_one_machine(self, seed, mode, level):
        # A challenge is run alone; the other modes want two players.
        match = LocalMatch(self, players=1 if mode == "CHALLENGE" else 2, level=level, seed=seed, mode=mode, **RULES)
        Monkey(self, seed, pads={0} if mode != "CHALLENGE" else ()).play(match.device, SECONDS, in_match=True).quit()

    def in_a_room(self, seed, mode, level):
        match = OnlineMatch(self, clients=1, level=level, dedicated=True, mode=mode, **RULES)
        host, client = match.devices
        monkey = Monkey(self, seed)
        for _ in range(max(1, round(SECONDS / STRIDE))):
            client = monkey.play(client, STRIDE, in_match=True, beside=[host])
        client.quit()
        host.quit()

    def test_a_monkey_on_the_terminal_and_the_tablets_screens_breaks_nothing(self):
        for seed in SEEDS:
            for start in starts(["terminal", "save-share", "streaming"]):
                with self.subTest(seed=seed, start=start):
                    getattr(self, start.replace("-", "_"))(seed)

    def terminal(self, seed):
        device = self.device(seed=seed)
        reach_the_hub(device)
        open_terminal(device)
        Monkey(self, seed).play(device, SECONDS).quit()

    def save_share(self, seed):
        service = Service()
        self.addCleanup(service.close)
        match = LocalMatch(self, players=2, seed=seed, mode="CREATIVE", pieces=1,
                           options=("--settings", service.settings_file))
        device = match.device
        device.send("challenge-sign-in")
        match.wait_for_phase("PLACE", seconds=40)
        device.press("Escape")
        device.run(1.5)
        device.click(at(device, PAUSE_KEYS + "SaveShare"))
        device.run(1)
        Monkey(self, seed, pads={0}).play(device, SECONDS, in_match=True).quit()

    def streaming(self, seed):
        chat = ChatServer(self.folder() / "chat", password="letmein")
        self.addCleanup(chat.close)
        device = self.device("--settings", chat.settings_file(self.folder(), "letmein"), seed=seed)
        reach_the_menu(device)
        streaming_page(device)
        Monkey(self, seed).play(device, SECONDS).quit()


if __name__ == "__main__":
    main()
