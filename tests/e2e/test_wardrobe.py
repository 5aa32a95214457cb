"""The tree house's wardrobe in a room with a dedicated host: it stands open for a player who owns an outfit and shut for
one who owns none, a won bowtie has its row, and what the panel puts on is worn at once on every machine."""

import base64
import re
from pathlib import Path

from harness import Device, Scenario, main
from match import PLACEHOLDER
from session import Session
from treehouse import Treehouse, shot

WARDROBE = -19.0
QUANDOR = 2  # the animal's number in a save
TOP_HAT, BOWTIE = 1, 2  # its first two outfits' bits
OPEN_HINT = "Press Space, or click beside the controls, to open the wardrobe and change clothes"
SHUT_HINT = "The wardrobe opens once you own an outfit: win one from a level's box"
NONE = {"Accessory": "0/0", "Body": "0/0", "Head": "0/0", "Skin": "0/0"}  # the quandor's rows, owning nothing


class Wardrobe:
    """What the wardrobe's scenarios share."""

    def dressed_folder(self, outfits={QUANDOR: TOP_HAT | BOWTIE}, every_animal=False):
        """A data folder whose save owns `outfits` (bits by animal number), and with `every_animal` all twelve."""
        folder = self.folder()
        with Device(data_dir=folder) as device:
            device.send("session-local")
            device.run(2)
        save = Path(folder) / "saveData.twk"
        xml = base64.b64decode(save.read_text().strip()).decode()
        for number, bits in outfits.items():
            owned = f'<charOutfit character="{number}">{bits}</charOutfit>'
            xml = xml.replace(f'<charOutfit character="{number}">0</charOutfit>', owned, 1)
            self.assertIn(owned, xml)
        if every_animal:
            xml = re.sub(r'<charUnlock character="([1-9]|1[0-2])">False</', r'<charUnlock character="\1">True</', xml)
        save.write_text(base64.b64encode(xml.encode()).decode())
        return folder

    def panel(self, device):
        panels = device.send("wardrobe")["panels"]
        self.assertEqual(len(panels), 1)
        return panels[0]

    def agreed(self, session, name):
        """What the animal wears, once every machine says the same."""
        for _ in range(10):
            seen = [device.send("worn", name)["outfits"] for device in session.devices]
            if seen == [seen[0]] * len(seen):
                return seen
            session.run(0.2)
        self.assertEqual(seen, [seen[0]] * len(seen), name)

    def wear(self, session, device, kind, reading):
        """Selects the row of `kind` and steps right until it reads `reading`. Keys are held for a single frame: the
        arrows also tip the keyboard's stick, which steps the panel again in every frame that it stays tipped."""
        for _ in range(4):
            if self.panel(device)["selected"] == kind:
                break
            device.press("Up", frames=1)
            session.run(0.1)
        self.assertEqual(self.panel(device)["selected"], kind)
        for _ in range(3):
            if self.panel(device)["rows"][kind] == reading:
                return
            device.press("Right", frames=1)
            session.run(0.1)
        self.assertEqual(self.panel(device)["rows"][kind], reading)


class WardrobeScenario(Wardrobe, Scenario):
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
        self.assertTrue(dressed.shown("Text", OPEN_HINT), "the hint names what it opens")
        dressed.press("Space")
        session.run(0.5)
        # A row for each type that the quandor has outfits of, whether owned or not; the won bowtie has its own.
        panels = dressed.send("wardrobe")["panels"]
        rows = dict(NONE, Head="0/1", Accessory="0/1")
        self.assertEqual([(panel["animal"], panel["rows"]) for panel in panels], [("QUANDOR", rows)])
        shot(dressed, "wardrobe_open")

        # Right puts the hat on, and every machine sees it before the panel closes.
        self.wear(session, dressed, "Head", "1/1")
        session.run(0.3)
        self.assertEqual(worn(), [["TopHat"]] * 3)
        shot(dressed, "wardrobe_hat")
        # Left, past the first, takes it off again; and right once more puts it back for good, with the bowtie.
        dressed.press("Left", frames=1)
        session.run(0.5)
        self.assertEqual(self.panel(dressed)["rows"]["Head"], "0/1")
        self.assertEqual(worn(), [[], [], []])
        self.wear(session, dressed, "Head", "1/1")
        self.wear(session, dressed, "Accessory", "1/1")
        dressed.press("Space")
        session.run(0.5)
        self.assertEqual(dressed.send("wardrobe")["panels"], [])
        self.assertEqual(worn(), [["TopHat", "Bowtie"]] * 3)

        # The animal walks on, and the one who owns nothing gets no panel.
        floor.walk(dressed, "QUANDOR", WARDROBE - 2.2)
        floor.walk(plain, "SHEEP", WARDROBE)
        self.assertTrue(plain.shown("Text", SHUT_HINT), "a shut wardrobe says how it opens")
        plain.press("Space")
        session.run(0.5)
        self.assertEqual(plain.send("wardrobe")["panels"], [])
        self.assertIn("UI_Inventory_CannotPlace", plain.send("sounds")["posted"], "the press is heard")
        shot(plain, "wardrobe_shut")

if __name__ == "__main__":
    main()
