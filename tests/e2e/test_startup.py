"""From the command line to the main menu, and out again."""

import os
import shutil
import subprocess
import time
from pathlib import Path

from harness import BIN, Scenario, free_port, isolated_environment, main


class Startup(Scenario):
    def environment(self, **extra):
        """That of a machine with no display and no sound."""
        environment = isolated_environment(self.folder())
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"):
            environment.pop(name, None)
        return {**environment, "SDL_AUDIODRIVER": "none-such", **extra}

    def run_game(self, *options, **environment):
        command = [BIN / "tarnwick", *map(str, options)]
        return subprocess.run(command, env=self.environment(**environment), capture_output=True, text=True, timeout=60)

    @staticmethod
    def busy_seconds(pid, seconds):
        """The processor time that a process takes over so many seconds of real time."""

        def used():
            fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

        before = used()
        time.sleep(seconds)
        return used() - before

    def assert_one_line(self, result, status, naming):
        self.assertEqual(result.returncode, status, result.stderr)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(naming, result.stderr)

    def test_the_slogan_leads_through_init_to_a_moving_menu_with_music(self):
        device = self.device()
        scenes = []
        while "MainMenu" not in scenes and len(scenes) < 1200:
            scenes.append(device.step())
        self.assertEqual(list(dict.fromkeys(scenes)), ["Slogan", "Init", "MainMenu"])

        device.wait_for("Title")
        device.wait_until(lambda: device.send("sounds")["loops"], "music")
        pictures = []
        for name in ("before.png", "after.png"):
            device.run(2)
            device.shot(device.home / name)
            pictures.append((device.home / name).read_bytes())
        self.assertTrue(pictures[0] != pictures[1], "the menu stands still")
        self.assertEqual(device.send("language")["missing"], [])
        self.assertEqual(device.send("sounds")["silent"], [])
        device.quit()

    def test_a_bad_option_or_settings_file_gets_one_line_and_status_2(self):
        folder = self.folder()
        (folder / "broken.json").write_text('{"credential": "hunter2')
        (folder / "list.json").write_text("[]")
        (folder / "typed.json").write_text('{"rooms": {"address": "http://127.0.0.1:8470", "auth": 8470}}')
        for options, naming in [
            (["--frobnicate"], "--frobnicate"),
            (["--port", "many"], "--port"),
            (["--port", 70000], "--port"),
            (["--name"], "--name"),
            (["--settings", folder / "absent.json"], "absent.json"),
            (["--settings", folder / "broken.json"], "broken.json"),
            (["--settings", folder / "list.json"], "list.json"),
            (["--settings", folder / "typed.json"], 'typed.json has "rooms.auth"'),
            (["--data-dir", folder / "list.json/data"], "list.json/data"),
        ]:
            with self.subTest(options):
                result = self.run_game(*options)
                self.assert_one_line(result, 2, naming)
                self.assertNotIn("hunter2", result.stderr)

        (folder / "tarnwick").mkdir()
        (folder / "tarnwick/settings.json").write_text("{")
        self.assert_one_line(self.run_game(XDG_CONFIG_HOME=str(folder)), 2, "tarnwick/settings.json")

    def test_a_game_without_its_assets_says_where_it_looked_and_ends(self):
        # An installation is found beside the program: one in a folder of its own has no share/tarnwick.
        folder = self.folder()
        alone = folder / "bin"
        alone.mkdir()
        try:
            os.link(BIN / "tarnwick", alone / "tarnwick")
        except OSError:
            shutil.copy2(BIN / "tarnwick", alone / "tarnwick")
        command = [alone / "tarnwick"]
        result = subprocess.run(command, env=self.environment(), capture_output=True, text=True, timeout=60)
        self.assert_one_line(result, 2, str(folder / "share/tarnwick/assets"))

    def test_help_and_version_need_no_display_and_the_game_says_that_it_does(self):
        self.assertRegex(self.run_game("--version").stdout, r"^Tarnwick \d+\.\d+")
        self.assertIn("--data-dir", self.run_game("--help").stdout)
        self.assert_one_line(self.run_game(), 1, "display")

    def test_the_game_without_sound_and_the_host_without_a_window_run_until_asked_to_end(self):
        for options, extra in [([], {"SDL_VIDEODRIVER": "offscreen"}), (["--host", "--port", str(free_port())], {})]:
            with self.subTest(options):
                log = self.folder() / "log"
                with open(log, "w") as stream:
                    game = subprocess.Popen([BIN / "tarnwick", *options], env=self.environment(**extra), stderr=stream)
                self.addCleanup(game.kill)
                deadline = time.monotonic() + 60
                while "loading main menu" not in log.read_text() and game.poll() is None:
                    self.assertLess(time.monotonic(), deadline, log.read_text())
                    time.sleep(0.1)
                self.assertIsNone(game.poll(), log.read_text())
                if "--host" in options:
                    self.assertLess(self.busy_seconds(game.pid, 3), 1.5, "the host does not sleep between frames")
                game.terminate()
                self.assertEqual(game.wait(30), 0)

    def test_the_driver_answers_a_bad_command_and_goes_on(self):
        device = self.device()
        for line in ["", "dance", "step x", "key Nonesuch down", "key Space", "pad 1 a down", "shot /nowhere/a.png"]:
            with self.subTest(line):
                self.assertFalse(device.ask(line)["ok"])
        device.press("Left Shift")
        device.quit()


if __name__ == "__main__":
    main()
