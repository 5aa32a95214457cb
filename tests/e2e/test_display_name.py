"""A newcomer is asked what to be called, the game keeps the answer, and the account shows it."""

from harness import Scenario, main
from menu import SIDEBAR, at, open_tablet


def in_window(device, name):
    """The shown objects of that name in the name window."""
    return [each for each in device.shown(name) if "/UINameWindow/" in each["path"]]


def card_name(device):
    return device.one("PlayerIconPanel")["text"]


def try_name(device, keys=(), typed=""):
    """Presses the keys, types, and answers with Enter; gives what the window says is wrong, or None once it closed."""
    for key in keys:
        device.press(key, 1)
    if typed:
        device.type(typed)
    device.press("Return")
    device.run(0.5)
    if not device.shown("NameField"):
        return None
    problem = in_window(device, "Problem")
    return problem[0]["text"] if problem else ""


class DisplayName(Scenario):
    def reach_the_title(self, device):
        device.wait_for_scene("MainMenu", seconds=40)
        device.run(2)

    def test_a_newcomer_names_themselves_once_and_the_account_shows_that_name(self):
        data = self.folder() / "data"
        device = self.device(data_dir=data)
        self.reach_the_title(device)
        device.click(device.wait_for("Agree"))
        device.run(1)
        device.click(device.wait_for("Login"))
        device.wait_for("NameField")
        device.run(1)
        self.assertEqual(device.shown("ChangeName"), [], "the card shows no name before one is chosen")
        self.assertEqual(in_window(device, "Cancel"), [], "a newcomer may not put it off")
        device.shot(device.home / "asked.png")

        # The offered name is selected: one key takes it away, and an empty or a blank name is refused.
        self.assertEqual(try_name(device, ["Backspace"]), "A name needs at least one letter or digit.")
        self.assertEqual(try_name(device, typed="   "), "A name needs at least one letter or digit.")
        self.assertIn("can't be shown", try_name(device, ["Backspace"] * 3, "Ann \U0001F99D"))
        device.shot(device.home / "refused.png")
        self.assertIsNone(try_name(device, ["Backspace"] * 2, "  Lee"), "the window closes on a good name")
        self.assertEqual(card_name(device), "Ann Lee", "white space at the ends goes, and runs of it fold into one")

        device.click(device.wait_for("Start"))
        device.run(2)
        open_tablet(device)
        device.click(at(device, SIDEBAR + "Stats"))
        device.run(1.2)
        self.assertEqual(at(device, "Summary/UserName")["text"], "Ann Lee")
        device.shot(device.home / "statistics.png")
        device.quit()

        # The next start asks no more. The statistics change the name, which the player may think better of.
        device = self.device(data_dir=data)
        self.reach_the_title(device)
        device.wait_for("Start")
        device.run(1)
        self.assertEqual(device.shown("NameField"), [])
        self.assertEqual(card_name(device), "Ann Lee")
        device.click(device.wait_for("Start"))
        device.run(2)
        open_tablet(device)
        device.click(at(device, SIDEBAR + "Stats"))
        device.run(1.2)
        device.click(at(device, "Summary/ChangeName"))
        device.wait_for("NameField")
        device.run(1)
        field = [each for each in in_window(device, "Text") if "/NameField/" in each["path"]]
        self.assertEqual(field[0]["text"], "Ann Lee", "a change starts from the name")
        device.click(in_window(device, "Cancel")[0])
        device.run(1)
        self.assertEqual(device.shown("NameField"), [])
        self.assertEqual(at(device, "Summary/UserName")["text"], "Ann Lee")

        device.click(at(device, "Summary/ChangeName"))
        device.wait_for("NameField")
        device.run(1)
        self.assertIsNone(try_name(device, typed="安妮"), "a name in Chinese is one that our fonts draw")
        self.assertEqual(at(device, "Summary/UserName")["text"], "安妮")
        device.quit()

        device = self.device(data_dir=data)
        self.reach_the_title(device)
        device.wait_for("Start")
        device.run(1)
        self.assertEqual(card_name(device), "安妮")
        device.quit()

    def test_a_name_on_the_command_line_is_asked_for_by_nobody(self):
        device = self.device("--name", "Cy")
        self.reach_the_title(device)
        device.click(device.wait_for("Agree"))
        device.run(1)
        device.click(device.wait_for("Login"))
        device.run(2)
        self.assertEqual(device.shown("NameField"), [])
        self.assertEqual(card_name(device), "Cy")
        device.quit()


if __name__ == "__main__":
    main()
