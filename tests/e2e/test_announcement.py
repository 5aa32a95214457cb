"""The main menu's news card and outside links: the card slides in once its picture and title are there, and a
link key shows only while the settings name its page."""

import http.server
import json
import struct
import threading
import zlib

from harness import Scenario, main
from menu import open_tablet, reach_the_menu


def png(width=32, height=18, colour=(240, 140, 60)):
    """A plain picture in the smallest form that a decoder takes."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    row = b"\x00" + bytes(colour) * width
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(row * height))
        + chunk(b"IEND", b"")
    )


class PictureServer:
    """Serves one picture on loopback and counts the requests for it."""

    def __init__(self):
        picture = png()
        self.requests = []
        served = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                served.requests.append(self.path)
                self.send_response(200)
                self.send_header("Content-Type", "image/png")
                self.send_header("Content-Length", str(len(picture)))
                self.end_headers()
                self.wfile.write(picture)

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Announcement(Scenario):
    def menu(self, settings=None):
        options = ()
        if settings is not None:
            path = self.folder() / "settings.json"
            path.write_text(json.dumps(settings))
            options = ("--settings", path)
        device = self.device(*options)
        reach_the_menu(device)
        return device

    @staticmethod
    def card_x(device):
        cards = [found for found in device.find("Card") if "Announcement" in found["path"]]
        return cards[0]["screen"][0] if cards else None

    def test_the_card_slides_in_after_three_seconds_with_its_picture(self):
        server = PictureServer()
        self.addCleanup(server.close)
        address = f"http://127.0.0.1:{server.port}/news/spring_event.png?v=2"
        device = self.menu({"announcement": {"imageUrl": address, "title": "Spring fair", "description": "New rooftop levels all week"}})
        # The menu has run for some seconds by now: the card waits only for the book and its picture.
        self.assertGreater(self.card_x(device), 1280, "the card is out while the book is closed")
        self.assertEqual(server.requests, [], "nothing is fetched before a player has come in")
        open_tablet(device)
        device.wait_until(lambda: self.card_x(device) < 1280, "the card to slide in", seconds=20)
        device.run(1)
        self.assertEqual(server.requests, ["/news/spring_event.png?v=2"])
        self.assertTrue((device.data_dir / "mainmenu" / "spring_event.png").is_file())
        device.shot(device.home / "announcement.png")

    def test_without_its_picture_or_its_title_the_card_stays_away(self):
        server = PictureServer()
        self.addCleanup(server.close)
        address = f"http://127.0.0.1:{server.port}/news/untitled.png"
        for settings in ({"announcement": {"title": "Spring fair"}}, {"announcement": {"imageUrl": address}}):
            device = self.menu(settings)
            open_tablet(device)
            device.run(4)
            self.assertGreater(self.card_x(device), 1280, settings)
            device.quit()

    def test_a_link_key_shows_only_for_a_page_that_is_set_and_opens_it(self):
        device = self.menu({"links": {"forum": "https://forum.example/levels", "bugReportForm": "https://forms.example/bug?v="}})
        open_tablet(device)
        device.run(0.5)
        names = ("Forum", "Social", "ChatInvite", "Shop", "Feedback", "BugReport")
        keys = {}
        for name in names:
            for found in device.shown(name):
                if "SidebarLayer/Links/" in found["path"]:
                    keys[name] = found
        self.assertEqual(sorted(keys), ["BugReport", "Forum"])
        device.click(keys["Forum"])
        device.click(keys["BugReport"])
        device.run(0.5)
        opened = device.send("desktop")["links"]
        self.assertEqual(len(opened), 2, opened)
        self.assertEqual(opened[0], "https://forum.example/levels")
        self.assertTrue(opened[1].startswith("https://forms.example/bug?v=") and len(opened[1]) > 28, opened)


if __name__ == "__main__":
    main()
