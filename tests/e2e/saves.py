"""A save file in a data folder, read and written as the game keeps it: base64 over the XML."""

import base64
import re
from pathlib import Path


def read_save(folder):
    return base64.b64decode((Path(folder) / "saveData.twk").read_text().strip()).decode()


def write_save(folder, xml):
    (Path(folder) / "saveData.twk").write_text(base64.b64encode(xml.encode()).decode())


def outfits(xml, animal):
    number = ["NONE", "BRIMBLE", "QUANDOR", "SHEEP", "RACCOON"].index(animal)
    return int(re.search(rf'<charOutfit character="{number}">(\d+)</charOutfit>', xml).group(1))


def unlocked(xml, level):
    return re.search(rf'<levelUnlock level="{level}">(\w+)</levelUnlock>', xml).group(1) == "True"
