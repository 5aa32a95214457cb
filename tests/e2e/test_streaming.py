"""A stream's viewers vote items into the party box, through a real chat server on loopback."""

import os
from pathlib import Path

from chat import ChatServer, Viewer
from harness import Scenario, main
from match import FARM_BRIDGE, LocalMatch
from menu import SIDEBAR, at, present, reach_the_menu, streaming_page

CHANNEL = "mystream"
SHOTS = os.environ.get("TARNWICK_SHOTS")


def picture(device, name):
    """Kept only where pictures are asked for."""
    if SHOTS:
        device.shot(Path(SHOTS) / name)


def choose(device, line, choice):
    """A line of the streaming page, edited in the tablet's dialog: Choice0 is On, Choice1 Off."""
    device.click(at(device, f"StreamingScreen/Body/Settings/{line}/Edit"))
    device.run(1)
    device.click(at(device, f"Choices/{choice}"))
    device.run(1)


def mark(device):
    """Which of the channel's marks shows."""
    shown = [name for name in ("Joined", "Refused", "Joining") if present(device, f"Channel/{name}/Icon")]
    return shown[0] if shown else None


def votes_shown(device):
    """The vote list's rows that show an item, by the item's word: None while the list is hidden."""
    if not present(device, "TwitchVoteList/Widgets/Head"):
        return None
    rows = {}
    for count in device.shown("Count"):
        if "TwitchVoteList" not in count["path"] or count["text"] in (None, "", "0"):
            continue
        row = count["path"].rsplit("/Count", 1)[0]
        item = next(each for each in device.shown("Item") if each["path"] == row + "/Item")
        rows[item["text"]] = int(count["text"])
    return rows


def type_channel(device, name):
    device.click(at(device, "Channel/Field"))
    device.run(0.5)
    device.type(name)
    device.press("Return")
    device.run(0.5)


class StreamingScenario(Scenario):
    def setUp(self):
        self.server = ChatServer(self.folder() / "chat", password="letmein")
        self.addCleanup(self.server.close)

    def viewer(self, nick):
        viewer = Viewer(self.server, nick, password="letmein")
        self.addCleanup(viewer.close)
        viewer.join(CHANNEL)
        return viewer

    def streamer(self, password="letmein"):
        device = self.device("--settings", self.server.settings_file(self.folder(), password), seed=3)
        reach_the_menu(device)
        streaming_page(device)
        choose(device, "Voting", "Choice0")
        type_channel(device, CHANNEL)
        choose(device, "Chat", "Choice0")
        return device

    def test_viewers_vote_items_into_a_local_party_box(self):
        device = self.streamer()
        device.wait_until(lambda: mark(device) == "Joined", "the tick beside the channel")
        device.press("Escape")
        device.run(1.5)
        ann, bob, cid = (self.viewer(nick) for nick in ("ann", "bob", "cid"))
        match = LocalMatch(self, players=2, device=device, box="Standard", double_box="Off", place_time=10,
                           run_time=6)
        one, two = match.bots

        # A first round with nothing voted: the list waits for votes.
        match.wait_for_phase("PLACE")
        self.assertEqual(votes_shown(device), {})
        for bot in match.bots:
            bot.pick()
        match.wait_until(lambda: match.state()["running"], "the first run", seconds=40)

        ann.say(CHANNEL, "Saw")
        bob.say(CHANNEL, "bomb")
        cid.say(CHANNEL, "spring please")  # two words count nothing
        match.wait_until(lambda: votes_shown(device) == {"saw": 1, "bomb": 1}, "two rows of one vote")
        bob.say(CHANNEL, "saw")  # a viewer moves the vote
        match.wait_until(lambda: votes_shown(device) == {"saw": 2}, "the vote moved to the saw")
        self.assertTrue(any("saw" in (each["text"] or "").lower() for each in device.shown("Lines")), "the chat shows")
        picture(device, "votes.png")

        # At the next placement the winner comes in the box with its badge, and the votes are spent.
        match.wait_until(lambda: match.state()["round"] == 2 and match.state()["phase"] == "PLACE", "round 2",
                         seconds=60)
        match.wait_until(lambda: any(item["voted"] for item in match.state()["items"]), "a voted item in the box")
        voted = [item for item in match.state()["items"] if item["voted"]]
        self.assertEqual({item["name"] for item in voted}, {"SpinningSaw"})
        picture(device, "box.png")
        match.wait_until(lambda: votes_shown(device) == {}, "the votes cleared")

        # Placing it throws the voters' names out of it.
        picker = one
        picker.pick(lambda items: next(item for item in items if item["voted"]))
        for bot in match.bots:
            if bot is not picker:
                bot.pick()
        picker.place(FARM_BRIDGE[0])
        match.wait_until(lambda: {"ann", "bob"} <= {each["text"] for each in device.shown("Name") if "Fireworks" in each["path"]},
                         "the voters' names in the air")
        picture(device, "names.png")

        # Voting off hides the list, and the chat sees the game leave.
        device.press("Escape")
        match.run(1.5)
        device.click(at(device, SIDEBAR.replace("MainMenuHome", "PauseHome") + "Streaming"))
        match.run(1.2)
        choose(device, "Voting", "Choice1")
        device.press("Escape")
        match.run(1.5)
        self.assertIsNone(votes_shown(device))
        self.assertEqual(set(ann.names(CHANNEL)), {"ann", "bob", "cid"})

    def test_an_item_switched_off_loses_its_votes_and_a_preset_clears_them_all(self):
        device = self.streamer()
        device.wait_until(lambda: mark(device) == "Joined", "the tick beside the channel")
        ann, bob = (self.viewer(nick) for nick in ("ann", "bob"))
        match = LocalMatch(self, players=2, device=device, box="Standard", double_box="Off", place_time=10,
                           run_time=20)
        match.wait_for_phase("PLACE")
        for bot in match.bots:
            bot.pick()
        match.wait_until(lambda: match.state()["running"], "the first run", seconds=40)
        ann.say(CHANNEL, "saw")
        bob.say(CHANNEL, "bomb")
        match.wait_until(lambda: votes_shown(device) == {"saw": 1, "bomb": 1}, "two rows of one vote")
        device.send("rule-block", "SpinningSaw", 0)
        match.wait_until(lambda: votes_shown(device) == {"bomb": 1}, "the saw's vote gone")
        ann.say(CHANNEL, "saw")  # an item that is off takes no vote
        match.run(1)
        self.assertEqual(votes_shown(device), {"bomb": 1})
        device.send("rule-preset", 1)
        match.wait_until(lambda: votes_shown(device) == {}, "no votes after a preset")

    def test_viewers_who_vote_together_are_each_named_on_the_voter_line(self):
        device = self.streamer()
        device.wait_until(lambda: mark(device) == "Joined", "the tick beside the channel")
        viewers = [self.viewer(nick) for nick in ("ann", "bob", "cid")]
        match = LocalMatch(self, players=2, device=device, box="Standard", double_box="Off", place_time=10,
                           run_time=20)
        match.wait_for_phase("PLACE")
        for bot in match.bots:
            bot.pick()
        match.wait_until(lambda: match.state()["running"], "the first run", seconds=40)
        for viewer in viewers:
            viewer.say(CHANNEL, "saw")
        match.wait_until(lambda: votes_shown(device) == {"saw": 3}, "three votes for the saw")
        # The line as it reads frame by frame, until it has faded out.
        read = []
        for _ in range(60):
            line = [each["text"] for each in device.shown("Text") if each["path"].endswith("UserVoted/Card/Text")]
            if line and line[0] and line[0] not in read:
                read.append(line[0])
                picture(device, "voters.png")
            match.run(0.1)
        # However the three arrive, the line ends naming them all, each kept long enough to be read.
        self.assertEqual(read[-1], "ann, bob and cid have voted", read)

    def test_a_wrong_server_password_waits_at_joining_without_harm(self):
        device = self.streamer(password="wrong")
        device.run(4)
        self.assertEqual(mark(device), "Joining")
        device.run(4)
        self.assertEqual(mark(device), "Joining")


if __name__ == "__main__":
    main()
