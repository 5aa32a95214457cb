"""The tree house's wardrobe in a room with a dedicated host: it stands open for a player who owns an outfit and shut for
one who owns none, and what its panel puts on is worn at once on every machine."""

import base64
from pathlib import Path

from harness import Device, Scenario, main
from match import PLACEHOLDER
from session import Session
from treehouse import Treehouse, shot

WARDROBE = -14.3
QUANDOR = 2  # the animal's number in a save
TOP_HAT = 1  # its first outfit's bit


class WardrobeScenario(Scenario):
    def dressed_folder(self):
        """A data folder whose save owns the quandor's top hat."""
        folder = self.folder()
        with Device(data_dir=folder) as device:
            device.send("session-local")
            device.run(2)
        save = Path(folder) / "saveData.twk"
        xml = base64.b64decode(save.read_text().strip()).decode()
        owned = f'<charOutfit character="{QUANDOR}">{TOP_HAT}</charOutfit>'
        xml = xml.replace(f'<charOutfit character="{QUANDOR}">0</charOutfit>', owned, 1)
        self.assertIn(owned, xml)
        save.write_text(base64.b64encode(xml.encode()).decode())
        return folder

    def test_the_panel_dresses_the_animal_alike_everywhere_and_a_player_without_outfits_finds_it_shut(self):
        session = Session(self, clients=2, dedicated=True, data_dirs=[None, self.dressed_folder()])
        floor = Treehouse(session)
        host, dressed, plain = session.devices
        host.send("session-animal", 1, PLACEHOLDER)
        session.run(3)
        floor.choose(dressed, "QUANDOR")
        floor.choose(plain, "SHEEP")

        self.assertTrue(dressed.send("wardrobe")["open"])
        self.assertFalse(plain.send("wardrobe")["open"])
        worn = lambda: [device.send("worn", "QUANDOR")["outfits"] for device in session.devices]
        self.assertEqual(worn(), [[], [], []])

        floor.walk(dressed, "QUANDOR", WARDROBE)
        dressed.press("Space")
        session.run(0.5)
        panels = dressed.send("wardrobe")["panels"]
        self.assertEqual(panels, [{"animal": "QUANDOR", "rows": {"Head": "0/1"}}])
        shot(dressed, "wardrobe_open")

        # Right puts the hat on, and every machine sees it before the panel closes.
        dressed.press("Right")
        session.run(0.5)
        self.assertEqual(dressed.send("wardrobe")["panels"][0]["rows"], {"Head": "1/1"})
        self.assertEqual(worn(), [["TopHat"]] * 3)
        shot(dressed, "wardrobe_hat")
        # Left, past the first, takes it off again; and right once more puts it back for good.
        dressed.press("Left")
        session.run(0.5)
        self.assertEqual(worn(), [[], [], []])
        dressed.press("Right")
        session.run(0.5)
        dressed.press("Space")
        session.run(0.5)
        self.assertEqual(dressed.send("wardrobe")["panels"], [])
        self.assertEqual(worn(), [["TopHat"]] * 3)

        # The animal walks on, and the one who owns nothing gets no panel.
        floor.walk(dressed, "QUANDOR", WARDROBE + 3)
        floor.walk(plain, "SHEEP", WARDROBE)
        plain.press("Space")
        session.run(0.5)
        self.assertEqual(plain.send("wardrobe")["panels"], [])
        shot(plain, "wardrobe_shut")


if __name__ == "__main__":
    main()
