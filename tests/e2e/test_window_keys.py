"""The start-up windows worked by the keys alone, or by a pad alone: the selection shows as a ring, and no press that
a window takes also reaches the menu behind it."""

from harness import Scenario, main
from online import Table
from service import Service


def selection(device):
    """The names of the controls that show the ring."""
    return [each["path"].split("/")[-2] for each in device.shown("Selection")]


class WindowKeys(Scenario):
    def reach_the_windows(self, device):
        device.wait_for_scene("MainMenu", seconds=40)
        device.wait_for("Agree")
        device.run(1)  # while they spring open

    def press(self, device, control, seconds=1):
        """A key, or a pad's button as (pad, button)."""
        if isinstance(control, tuple):
            device.press_pad(*control)
        else:
            device.press(control)
        device.run(seconds)

    def walk_through(self, device, keys):
        # The privacy question opens over the sign-in window, on Agree; only the window in front shows its ring.
        self.assertEqual(selection(device), ["Agree"])
        self.press(device, keys["left"], 0.2)
        self.assertEqual(selection(device), ["Decline"])
        device.shot(device.home / "decline.png")
        self.press(device, keys["back"], 0.2)
        self.assertTrue(device.shown("Decline"), "Back declined, and declining quits")
        self.press(device, keys["right"], 0.2)
        self.press(device, keys["accept"])
        self.assertEqual(device.shown("Agree"), [])

        # Signing in shows the start where the selection goes on to it.
        self.assertEqual(selection(device), ["Login"])
        self.press(device, keys["down"], 0.2)
        self.assertEqual(selection(device), ["AgreeBox"])
        self.press(device, keys["up"], 0.2)
        self.press(device, keys["accept"], 2)

        # A newcomer is asked for a name: the keys type one and Enter takes it, a pad takes the one offered.
        self.assertEqual(selection(device), ["OK"])
        if "typed" in keys:
            device.type(keys["typed"])
        self.press(device, keys["accept"])
        self.assertEqual(device.shown("NameField"), [])
        shown = device.one("PlayerIconPanel")["text"]
        self.assertEqual(shown, keys["typed"]) if "typed" in keys else self.assertTrue(shown)
        self.assertEqual(selection(device), ["Start"])
        self.press(device, keys["accept"], 2)
        self.assertEqual(device.shown("Start"), [])

        # The press that started took nothing else with it: the menu waits for one of its own.
        prompt = device.wait_for("PlayPrompt/Holder/Play")
        self.assertTrue(prompt)
        self.assertEqual(device.shown("PlayLocal"), [])
        self.press(device, keys["accept"], 2)
        device.wait_for("PlayLocal")

    def test_the_keys_alone_reach_the_main_menu(self):
        device = self.device()
        self.reach_the_windows(device)
        self.walk_through(device, {"left": "Left", "right": "Right", "up": "Up", "down": "Down",
                                   "accept": "Return", "back": "Backspace", "typed": "Ann"})
        device.quit()

    def test_a_pad_alone_reaches_the_main_menu(self):
        device = self.device()
        device.send("pad", 1, "attach")
        self.reach_the_windows(device)
        self.walk_through(device, {"left": (1, "dpleft"), "right": (1, "dpright"), "up": (1, "dpup"),
                                   "down": (1, "dpdown"), "accept": (1, "a"), "back": (1, "b")})
        device.quit()

    def test_the_keys_make_a_room_through_the_room_list(self):
        service = Service()
        self.addCleanup(service.close)
        ann = Table(self, service).player("Ann")
        ann.open_rooms()
        device = ann.device
        self.assertEqual(selection(device), ["QuickJoin"])
        self.press(device, "Right", 0.3)
        self.assertEqual(selection(device), ["CreateRoom"])
        device.shot(device.home / "rooms.png")

        # Back cancels the room's questions and leaves the list as it was.
        self.press(device, "Return")
        self.assertEqual(selection(device), ["OK"])
        self.press(device, "Backspace")
        self.assertEqual(device.shown("NextMode"), [])
        self.assertEqual(selection(device), ["CreateRoom"])

        self.press(device, "Return")
        self.press(device, "Up", 0.3)
        self.assertEqual(selection(device), ["Password"])
        self.press(device, "Down", 0.3)
        self.assertEqual(selection(device), ["Cancel"])
        self.press(device, "Right", 0.3)
        self.press(device, "Return")
        ann.wait_in_hub()


if __name__ == "__main__":
    main()
