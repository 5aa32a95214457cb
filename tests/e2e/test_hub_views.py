"""What a player reads on the tree house's floor, at each shape of the screen and on each device: signs whole in view,
hints that name the player's own key, and a held Back that shows what it is about to do."""

from harness import Scenario, main
from local_hub import point_pad_cursor_at, walk
from match import PLACEHOLDER
from road import RoadCollector
from saves import read_save, write_save
from session import Session
from treehouse import OneMachine, Treehouse, animal, shot

LECTERN, COUCH = -21.5, -14.0

SHAPES = {"4x3": (960, 720), "16x9": (1280, 720), "21x9": (1680, 720)}


def join_on_a_pad(device, name):
    """A pad plugged in joins with A, and its player picks the animal NAME."""
    device.send("pad", 0, "attach")
    device.step(5)
    device.press_pad(0, "a")
    device.run(1)
    point_pad_cursor_at(device, name)
    device.press_pad(0, "a")
    device.run(1.5)


def boxes(device, word, part):
    """The screen boxes of the shown objects whose path holds `part`."""
    return [each["box"] for each in device.shown(word) if part in each["path"] and each["box"]]


def whole_on_screen(box, width):
    left, top, right, bottom = box
    return left >= 0 and top >= 0 and right <= width and bottom <= 720


def overlap(one, other):
    return one[0] < other[2] and other[0] < one[2] and one[1] < other[3] and other[1] < one[3]


class HubViews(RoadCollector, Scenario):
    def test_every_shape_opens_on_the_switch_sign_and_the_handicap_board_whole(self):
        """The first view of every shape shows the mode switch's sign, the handicap board and the first level's door
        whole, which a newcomer reads before walking anywhere; the view that follows the picked animal still shows the
        sign whole."""
        device = self.device()
        device.send("session-local")
        device.run(3)
        floor = Treehouse(OneMachine(device))
        for picked in (False, True):
            if picked:
                floor.choose(device, "SHEEP")
            for shape, (width, height) in SHAPES.items():
                device.send("resize", width, height)
                device.run(4)
                shot(device, f"hub_views_{shape}_{'picked' if picked else 'first'}")
                signs = (("Text", "Mode Switch/Sign/Label", "the switch's sign"),
                         ("Board", "Handicap/Board", "the handicap board"),
                         ("portal_frame", "Level0/Farm/portal_frame", "Clover Farm's door"))
                for word, ending, what in signs[:1] if picked else signs:
                    found = boxes(device, word, ending)
                    self.assertTrue(found, f"{what} at {shape}")
                    self.assertTrue(all(whole_on_screen(box, width) for box in found),
                                    f"{what} is cut at {shape}{' once picked' if picked else ''}: {found}")
            device.send("resize", *SHAPES["16x9"])

        # Where the picked animal's view leaves the board out, the way to the doors passes under it whole.
        device.send("resize", *SHAPES["4x3"])
        device.run(2)
        seen = False
        for _ in range(60):
            board = boxes(device, "Board", "Handicap/Board")
            if board and all(whole_on_screen(box, SHAPES["4x3"][0]) for box in board):
                seen = True
                shot(device, "hub_views_4x3_board_on_the_way")
                break
            device.send("key", "Right", "down")
            device.step(6)
            device.send("key", "Right", "up")
            device.step(2)
            if animal(device, "SHEEP")["world"][0] > Treehouse.DOORS["FARM"]:
                break
        self.assertTrue(seen, "the handicap board never came whole into view on the way to the first door")

    def test_a_crown_doors_mark_of_a_box_to_win_stands_clear_of_its_title_and_the_title_whole_in_view(self):
        """A save whose next box waits in the manor marks the manor's door: the title above the door shows whole at
        every shape, and the bobbing mark keeps off its words."""
        folder = self.seasoned_folder(levels=[2], since_animal=3)
        device = self.device(data_dir=folder)
        device.send("session-local")
        device.run(3)
        marked = [door["level"] for door in device.send("hub")["doors"] if door["unlock"]]
        self.assertEqual(marked, ["OLDMANSION"])
        for language in ("English", "Chinese (Simplified)"):
            device.send("language", language)
            for shape, (width, height) in SHAPES.items():
                device.send("resize", width, height)
                device.run(4)
                shot(device, f"hub_views_{shape}_manor_mark_{language.split()[0]}")
                [title] = [each for each in device.shown("Text") if "OldMansion/Label/" in each["path"]]
                self.assertTrue(whole_on_screen(title["box"], width),
                                f"the manor's title is cut at {shape} in {language}: {title['box']}")
                for _ in range(6):  # over the mark's bob
                    [mark] = boxes(device, "Unlock", "OldMansion/Unlock")
                    self.assertFalse(overlap(mark, title["box"]), f"the mark lies on the title at {shape} in {language}")
                    device.step(9)
        device.send("resize", *SHAPES["16x9"])

    def test_a_prop_names_each_players_own_key_and_a_held_back_fills_before_the_animal_goes(self):
        """A keyboard player at the lectern reads their key, a pad player their button; neither reads of clicks. Back
        held on a pad fills the animal's ring under words that say what comes, and lets go of the animal only when
        full; let go before, the animal stays."""
        device = self.device()
        device.send("session-local")
        device.run(3)
        floor = Treehouse(OneMachine(device))
        floor.choose(device, "SHEEP")
        join_on_a_pad(device, "BRIMBLE")

        walk(device, "SHEEP", LECTERN)
        device.run(0.5)
        self.assertTrue(device.shown("Text", "Press Space to open the rule book"), "the keyboard player's hint")
        walk(device, "SHEEP", LECTERN + 4)
        walk(device, "BRIMBLE", LECTERN, pad=0)
        device.run(0.5)
        self.assertTrue(device.shown("Text", "Press A to open the rule book"), "the pad player's hint")
        self.assertFalse([each for each in device.shown("Text") if "click" in each["text"]])
        walk(device, "BRIMBLE", LECTERN + 2, pad=0)

        seated = lambda: [player["animal"] for player in device.send("session")["players"]]
        ring = lambda: [each for each in device.shown("Text", "Keep holding to pick another animal")]
        self.assertEqual(seated()[:2], ["SHEEP", "BRIMBLE"])
        device.send("pad", 0, "b", "down")
        device.run(0.6)
        self.assertTrue(ring(), "halfway, the ring says what a full one does")
        shot(device, "hub_views_give_up_hold")
        device.send("pad", 0, "b", "up")
        device.run(1)
        self.assertEqual(seated()[:2], ["SHEEP", "BRIMBLE"], "a hold let go early keeps the animal")
        self.assertFalse(ring(), "and takes the ring away")
        device.send("pad", 0, "b", "down")
        device.run(1.5)
        device.send("pad", 0, "b", "up")
        device.run(1)
        self.assertEqual(seated()[:2], ["SHEEP", "NONE"], "a full hold gives the animal up")

    def test_a_rooms_free_seats_ask_for_a_pad_until_one_is_plugged_in_and_then_name_its_button(self):
        """In a room the free seats' prompts show all the time: with no pad here they say to plug one in and show no
        button, and with a pad they name that pad's own button, steadily."""
        session = Session(self, clients=1, dedicated=True)
        host, client = session.devices
        host.send("session-animal", 1, PLACEHOLDER)
        session.run(3)
        prompts = lambda: sorted({each["text"] for each in client.shown("Text")
                                  if "Join Prompts/JoinIndicator" in each["path"] and each["text"]})
        glyphs = lambda: [each for each in client.shown("Image")
                          if "Join Prompts/JoinIndicator" in each["path"] and "/Glyph" in each["path"]]
        for _ in range(4):  # over the glyphs' cycle
            self.assertIn("Join with a pad", prompts())
            self.assertNotIn("Press to join", prompts())
            self.assertEqual(glyphs(), [], "a glyph of a pad that is not there")
            session.run(0.6)
        client.send("pad", 0, "attach")
        session.run(1)
        self.assertIn("Press to join", prompts())
        self.assertNotIn("Join with a pad", prompts())
        self.assertTrue(glyphs(), "the pad's button beside the press")
        shot(client, "hub_views_room_prompts")

    def test_the_level_counter_says_what_grows_the_tree_until_its_first_level_opens(self):
        """Wins on one of the first two levels alone hand out no box: the sign under the count says which level is
        still to be played, and says nothing once the crown's first level is open."""
        folder = self.folder()
        with self.device(data_dir=folder) as device:
            device.send("session-local")
            device.run(2)
        fresh = read_save(folder)
        farm_twice = fresh.replace('<levelCount level="0">0</levelCount>', '<levelCount level="0">2</levelCount>')
        grown = farm_twice.replace('<levelCount level="1">0</levelCount>', '<levelCount level="1">1</levelCount>')
        grown = grown.replace('<levelUnlock level="2">False</levelUnlock>', '<levelUnlock level="2">True</levelUnlock>')
        self.assertNotEqual(farm_twice, fresh)
        self.assertNotEqual(grown, farm_twice)
        for xml, said in ((fresh, "Play Clover Farm and Chimney Tops, and the tree grows a new level"),
                          (farm_twice, "Play Chimney Tops too, and the tree grows a new level"), (grown, "")):
            write_save(folder, xml)
            with self.device(data_dir=folder) as device:
                device.send("session-local")
                device.run(2)
                hint = [each["text"] for each in device.find("Text") if "Level Counter/Next Level/" in each["path"]]
                self.assertEqual(hint, [said])

    def test_the_couchs_card_says_that_everybody_takes_turns_once_a_pad_plays_beside_it(self):
        """Turns are the match's: with a friend on a pad, the pad player waits for turns as the couch does, and the
        card that greets the couch's second player says so; without one it speaks of the couch alone."""
        for with_pad, said in ((False, "You take turns with one controller"),
                               (True, "Everybody takes turns, the pads too")):
            with self.subTest(with_pad=with_pad), self.device() as device:
                device.send("session-local")
                device.run(3)
                device.click(animal(device, "RACCOON"))
                device.run(1)
                if with_pad:
                    join_on_a_pad(device, "BRIMBLE")
                walk(device, "RACCOON", COUCH)
                device.press("Space")
                device.run(2)
                device.click(animal(device, "QUANDOR"))
                device.run(1)
                cards = [each["text"] for each in device.shown("Text") if each["text"] in
                         ("You take turns with one controller", "Everybody takes turns, the pads too")]
                self.assertEqual(cards, [said])
                shot(device, f"hub_views_couch_card_{'pad' if with_pad else 'alone'}")


if __name__ == "__main__":
    main()
