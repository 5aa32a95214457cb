"""The developers' tools of a development build, in the tree house: F2 writes the attachment groups into the log, the
log file in the data folder grows with it, and the network terminal in the cellar counts the session's bytes."""

from pathlib import Path

from harness import Scenario, development_only, main
from local_hub import reach_the_hub
from terminal import SHAFT, walk
from treehouse import animal

TERMINAL = -12.4
MENU = "Network Menu/"


def log_file(device):
    files = sorted(Path(device.data_dir).glob("Log *.txt"))
    return files[-1] if files else None


def counter(device, name):
    found = [each for each in device.find("Value") if each["path"].endswith(f"{MENU}Panel/Body/{name}/Value")]
    return int(found[0]["text"].split()[0]) if found and found[0]["shown"] else None


@development_only
class DebugToolsScenario(Scenario):
    def test_f2_dumps_the_groups_into_a_growing_log_file_and_the_network_terminal_counts(self):
        device = self.device()
        reach_the_hub(device)
        written = log_file(device)
        self.assertIsNotNone(written, "a log file in the data folder")
        self.assertIn("Tarnwick - version", written.read_text())
        before = written.stat().st_size

        device.press("F2")
        device.run(0.5)
        text = written.read_text()
        self.assertIn("Dumping groups... (Total: ", text)
        self.assertGreater(written.stat().st_size, before)

        device.click(animal(device, "RACCOON"))
        device.run(1)
        walk(device, SHAFT)
        device.run(2)
        walk(device, TERMINAL)
        device.run(1)
        self.assertIsNone(counter(device, "Sent"), "the menu waits to be used")
        device.press("Space")
        device.run(1)
        sent, received = counter(device, "Sent"), counter(device, "Received")
        self.assertIsNotNone(sent, "the menu shows its counters")
        device.run(3)
        self.assertGreater(counter(device, "Sent") + counter(device, "Received"), sent + received)
        # Back leaves the menu, and the log has kept all of it.
        device.press("Backspace")
        device.run(1)
        self.assertIsNone(counter(device, "Sent"))
        self.assertEqual(device.send("sounds")["silent"], [])


if __name__ == "__main__":
    main()
