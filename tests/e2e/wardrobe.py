"""The tree house's wardrobe and the outfits that a save owns."""

import re

from harness import Device
from saves import read_save, write_save

WARDROBE = -19.0
QUANDOR = 2  # the animal's number in a save
TOP_HAT, BOWTIE = 1, 2  # its first two outfits' bits


class Wardrobe:
    """For a scenario with the tree house's wardrobe: saves that own outfits, and the panel worked by its keys."""

    def dressed_folder(self, outfits={QUANDOR: TOP_HAT | BOWTIE}, every_animal=False):
        """A data folder whose save owns `outfits` (bits by animal number), and with `every_animal` all twelve."""
        folder = self.folder()
        with Device(data_dir=folder) as device:
            device.send("session-local")
            device.run(2)
        xml = read_save(folder)
        for number, bits in outfits.items():
            owned = f'<charOutfit character="{number}">{bits}</charOutfit>'
            xml = xml.replace(f'<charOutfit character="{number}">0</charOutfit>', owned, 1)
            self.assertIn(owned, xml)
        if every_animal:
            xml = re.sub(r'<charUnlock character="([1-9]|1[0-2])">False</', r'<charUnlock character="\1">True</', xml)
        write_save(folder, xml)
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
