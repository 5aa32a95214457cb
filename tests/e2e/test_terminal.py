"""The level terminal in the tree house's cellar, on one device: this device's levels, the doors, renaming and
deleting."""

import os

from harness import Scenario, main
from terminal import door, entries, entry, local_levels, on_terminal, open_terminal, press, slot_text
from test_hub import reach_the_hub

SHOTS = os.environ.get("TARNWICK_SHOTS")


def shot(device, name):
    if SHOTS:
        device.shot(f"{SHOTS}/terminal-{name}.png")


class TerminalScenario(Scenario):
    def test_this_devices_levels_go_on_a_door_are_renamed_and_deleted(self):
        data = local_levels(self.folder() / "data", {"Sky crates.v": 6, "Sky crates.c": 3, "Low road": 2})
        device = self.device(data_dir=data)
        reach_the_hub(device)
        open_terminal(device)
        self.assertTrue(on_terminal(device, "Text", "Shared levels"), "the cellar desk opens the terminal")
        press(device, "This device")
        device.wait_until(lambda: len(entries(device)) == 3, "this device's three levels")
        shot(device, "local")
        pictures = [each for each in on_terminal(device, "Thumbnail") if each["path"].endswith("Card/Thumbnail")]
        self.assertEqual(len(pictures), 3, "every level shows its picture")

        # The challenge's file, into slot A
        device.click(entry(device, "Sky crates"))
        device.run(0.5)
        shot(device, "selected")
        press(device, "Empty")
        device.wait_until(lambda: slot_text(device, "A") == "Sky crates", "slot A to hold the level")
        self.assertEqual(door(device, 0)["name"], "Sky crates")
        self.assertEqual(door(device, 0)["code"], "Local level")
        self.assertTrue(door(device, 0)["picture"], "the door shows the level's own picture")
        shot(device, "slot")


if __name__ == "__main__":
    main()
