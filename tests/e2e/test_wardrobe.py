"""The tree house's wardrobe in a room with a dedicated host: it stands open for a player who owns an outfit and shut for
one who owns none, a won bowtie has its row, and what the panel puts on is worn at once on every machine."""

from harness import Scenario, main
from match import PLACEHOLDER
from session import Session
from treehouse import Treehouse, shot
from wardrobe import WARDROBE, Wardrobe

OPEN_HINT = "Press Space to open the wardrobe and change clothes"
SHUT_HINT = "The wardrobe opens once you own an outfit: win one from a level's box"
NONE = {"Accessory": "0/0", "Body": "0/0", "Head": "0/0", "Skin": "0/0"}  # the quandor's rows, owning nothing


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
        self.assertTrue(dressed.shown("Text", OPEN_HINT), "the hint names the player's key and what it opens")
        dressed.press("Space")
        session.run(0.5)
        self.assertFalse(dressed.shown("Text", OPEN_HINT), "the hint gives way to the open panel")
        # A row for each type that the quandor has outfits of, whether owned or not; the won bowtie has its own.
        panels = dressed.send("wardrobe")["panels"]
        rows = dict(NONE, Head="0/1", Accessory="0/1")
        self.assertEqual([(panel["animal"], panel["rows"]) for panel in panels], [("QUANDOR", rows)])
        # The taller view of the open panel keeps the crown's door names below the corner keys (the chat's and the
        # tablet's), which reach down 16 % of the screen, once it has come to rest.
        session.run(2)
        shot(dressed, "wardrobe_open")
        for title in ("Creaky Manor", "Misty Falls", "Sunbaked Pyramid", "Windmill Hill"):
            for each in dressed.shown("Text", title):
                if each["box"] and each["box"][3] > 0:
                    self.assertGreaterEqual(each["box"][1], 0.16 * 720 - 2, f"{title} under the corner keys")
        # Each row says what it dresses, and the panel's foot lies clear of the lowest row.
        words = {each["text"]: each["box"] for each in dressed.shown("Text") if "Row " in each["path"] or
                 "Background/Hint" in each["path"]}
        for name in ("Head", "Body", "Extras", "Skin"):
            self.assertIn(name, words, "the rows' names")
        foot = next(box for text, box in words.items() if text.startswith("Left and right"))
        lowest = max(box[3] for text, box in words.items() if not text.startswith("Left and right"))
        self.assertGreaterEqual(foot[1], lowest, "the panel's foot covers its last row")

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
