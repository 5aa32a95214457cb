"""The pause tablet's screens on one machine, worked with the mouse: save and share, and the loaded level's."""

SIDEBAR = "SidebarLayer/Sidebar/Container/Pages/PauseHome/Keys/"
SAVE = "SaveAndShareScreen/Body/"
LEVEL = "LoadedLevelScreen/Body/"


def on_screen(device, tail, text=None):
    found = device.shown(tail.split("/")[-1], text)
    return [each for each in found if each["path"].endswith(tail) and 0 <= each["screen"][0] <= 1280]


class TabletScreens:
    """For a scenario whose `device` plays a match with the tablet at hand."""

    def at(self, tail, text=None):
        found = self.device.wait_until(lambda: on_screen(self.device, tail, text), f"'{tail}' on the screen")
        return found[0]

    def click(self, tail, text=None):
        self.device.click(self.at(tail, text))
        self.device.run(0.6)

    def open_screen(self, key):
        self.device.press("Escape")
        self.device.run(1.5)
        self.click(SIDEBAR + key)
        self.device.run(0.8)

    def close_tablet(self):
        self.device.press("Escape")
        self.device.run(1.2)

    def text(self, tail):
        return self.at(tail)["text"]

    def notices(self):
        found = self.device.shown("Text")
        return [each["text"] for each in found if ("/Center/" in each["path"] or "/RightCorner/" in each["path"])]

    def wait_for_notice(self, words):
        return self.device.wait_until(
            lambda: [each for each in self.notices() if words in each], f"the notice '{words}'"
        )

    def meter(self):
        found = [each for each in self.device.shown("Text") if "Fullness Meter/Texts/" in each["path"]]
        return [each["text"] for each in found if not each["path"].endswith("Shadow")]

    def name_the_level(self, name):
        self.click(SAVE + "Name/Field")
        self.device.type(name)
        self.device.press("Return")
        self.device.run(0.5)
