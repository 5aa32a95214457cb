"""Every outfit of every animal from the tree house's wardrobe, in a room of two: a player who owns them all dresses each
animal in turn, and both machines see the same outfits worn."""

from harness import Scenario, main
from session import Session
from treehouse import Treehouse, shot
from wardrobe import WARDROBE, Wardrobe

# Every animal's outfits, by their bits 1, 2, 4 and 8: what a save owns and peers wear.
OUTFITS = {
    "BRIMBLE": ["Mohawk", "Suspenders", "FootballHelmet", "Arara"],
    "QUANDOR": ["TopHat", "Bowtie", "Zebra", "RaceDay"],
    "SHEEP": ["PartyHat", "Sash", "Sunglasses", "BlackSheep"],
    "RACCOON": ["Crown", "Necktie", "Hoodie", "RedPanda"],
    "CHAMELEON": ["Goggles", "Cape", "Shirt", "Axolotl"],
    "SQUIRREL": ["Headphones", "RainBoots", "WingSuit", "Skunk"],
    "ROBOT": ["Propeller", "Tutu", "Umbrella", "RegularBunny"],
    "ELEPHANT": ["Zestrel_Body", "Zestrel_Head", "Oxpecker", "Mammoth"],
    "MONKEY": ["Letterman", "ChefHat", "Backpack", "RobotMonkey"],
    "SNAKE": ["Scarf", "Cap", "Hoverboard", "Cobra"],
    "HIPPO": ["Boots", "Floater", "Balloon", "Triceratops"],
    "TURTLE": ["NinjaMask", "TrojanHelmet", "PirateSuit", "Armadillo"],
}


class OutfitsScenario(Wardrobe, Scenario):
    def test_a_player_who_owns_every_outfit_puts_each_on_and_both_machines_see_it(self):
        # A player who owns everything, host of a room of two, dresses each animal in turn. Where two outfits share a
        # type, the first goes on in one round and the second in the next; a picture is taken of each round.
        everything = {number: 15 for number in range(1, 13)}
        session = Session(self, clients=1, data_dirs=[self.dressed_folder(everything, every_animal=True)])
        floor = Treehouse(session)
        dressed, other = session.devices
        session.run(3)
        for name, outfits in OUTFITS.items():
            floor.choose(dressed, name)
            floor.walk(dressed, name, WARDROBE)
            dressed.press("Space")
            session.run(0.5)
            rows = self.panel(dressed)["rows"]
            totals = {kind: int(text.split("/")[1]) for kind, text in rows.items() if text != "0/0"}
            self.assertEqual(sum(totals.values()), 4, f"{name}: {rows}")
            worn = set()
            for round in range(1, max(totals.values()) + 1):
                for kind, total in totals.items():
                    self.wear(session, dressed, kind, f"{min(round, total)}/{total}")
                seen = self.agreed(session, name)
                self.assertEqual(len(seen[0]), len(totals))
                worn.update(seen[0])
                shot(dressed, f"wardrobe_{name.lower()}_{round}")
            self.assertEqual(worn, set(outfits), name)
            dressed.press("Space")
            session.run(0.5)
            dressed.send("key", "Backspace", "down")  # held, the animal is given back
            session.run(1.5)
            dressed.send("key", "Backspace", "up")
            session.run(0.5)


if __name__ == "__main__":
    main()
