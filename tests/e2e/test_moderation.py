"""The moderators' panel on the terminal, worked by input on a moderator's machine against the real service: it shows
on a moderator's terminal alone; a shared level's reports; the featured batches; the players' reports and bans."""

import os
import re

from harness import Scenario, main
from service import Service
from terminal import SCREEN, entries, entry, on_terminal, open_terminal, press
from test_backend_service import Device as BackendClient
from test_content_service import Player
from test_hub import reach_the_hub

SHOTS = os.environ.get("TARNWICK_SHOTS")
PANEL = SCREEN + "Content/Admin Panel/Main/"
PUBLISHED = {"GameMode": "1", "Modifier": "False", "isPublished": "true"}


def shot(device, name):
    if SHOTS:
        device.shot(f"{SHOTS}/moderation-{name}.png")


def shown_at(device, path):
    """The shown objects of the terminal whose path ends with `path`."""
    return [each for each in on_terminal(device, path.split("/")[-1]) if each["path"].endswith(path)]


def text_at(device, path):
    found = [each["text"] for each in on_terminal(device) if each["path"].endswith(path)]
    return found[0] if found else None


class Moderation(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(self.service.close)
        (self.service.data_dir / "moderators.txt").write_text("mod01\n")

    def machine(self, name, user_id=None):
        """A machine of its own in its tree house, signed in; a moderator's has the account that the list names."""
        data = self.folder() / name
        if user_id:
            data.mkdir(parents=True)
            (data / "account").write_text(f"{user_id}\n{name.lower()}-token\n")
        device = self.device("--settings", self.service.settings_file, "--name", name, data_dir=data)
        reach_the_hub(device)
        device.wait_until(lambda: re.search(r"Backend: signed in as", device.log()), "the back end's sign-in")
        open_terminal(device)
        return device

    def test_only_a_moderators_terminal_opens_the_panel(self):
        ann = self.machine("Ann")
        self.assertFalse(shown_at(ann, "Content/Moderation"), "a player's terminal has no way into the panel")
        shot(ann, "player-terminal")
        mod = self.machine("Mod", "mod01")
        way_in = mod.wait_until(lambda: shown_at(mod, "Content/Moderation"), "the moderators' button")
        shot(mod, "moderator-terminal")
        mod.click(way_in[0])
        mod.run(1)
        mod.wait_until(lambda: text_at(mod, "Main/Title") == "Moderation", "the panel's index page")
        shot(mod, "index")


if __name__ == "__main__":
    main()
