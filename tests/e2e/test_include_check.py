"""scripts/check-includes on a small tree of its own: it follows each include to the file the compiler opens, names
every one against the order of the layers with its file and line, refuses files that lie beside the game's folders or
that no source file includes, and passes a tree that keeps to the order."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-includes"

# A tree that keeps the order: every header is included by a source file, and the commented-out includes are not read.
TREE = {
    "src/engine/core/log.h": '#pragma once\n#include "engine/core/color.h"\n',
    "src/engine/core/color.h": "#pragma once\n#include <string>\n#include <SDL.h>\n",
    "src/engine/core/log.cpp": '#include "log.h"\n',
    "src/sdk/launch.h": "#pragma once\n",
    "src/sdk/launch.cpp": '#include "sdk/launch.h"\n#include <engine/core/log.h>\n',
    "src/game/core/layers.h": '#pragma once\n#include "engine/core/log.h"\n#include "easings.h"\n',
    "src/game/core/easings.h": "#pragma once\n",
    "src/game/core/state.cpp": '#include "game/core/layers.h"\n// #include "game/net/lobby.h"\n'
                               '/* #include "game/hub/hub.h"\n#include "game/hub/hub.h" */\n'
                               'const char* kText = "#include \\"game/hub/hub.h\\"";\n',
    "src/game/net/lobby.h": '#pragma once\n#include "game/core/layers.h"\n',
    "src/game/net/lobby.cpp": '#include "../net/lobby.h"\n',
    "src/game/hub/hub.h": '#pragma once\n#include "game/net/lobby.h"\n',
    "src/game/hub/hub.cpp": '#include "hub.h"\n#define ROWS "game/hub/rows.inc"\n#include ROWS\n',
    "src/game/hub/rows.inc": '#include "game/core/layers.h"\n',
    "src/content/content.h": '#pragma once\n#include "game/hub/hub.h"\n',
    "src/content/content.cpp": '#include "content/content.h"\n',
    "src/app/main.cpp": '#include "content/content.h"\n',
    "src/server/store.cpp": '#include "sdk/launch.h"\n',
    "src/synth/voice.cpp": '#include "engine/core/log.h"\n',
    "tests/support/engine_fixture.h": "#pragma once\n",
    "tests/support/game_fixture.h": "#pragma once\n",
    "tests/engine/core/log_test.cpp": '#include "support/engine_fixture.h"\n#include "engine/core/log.h"\n',
    "tests/sdk/fakes.h": "#pragma once\n",
    "tests/sdk/launch_test.cpp": '#include "sdk/fakes.h"\n#include "fakes.h"\n#include "sdk/launch.h"\n',
    "tests/game/core/state_test.cpp": '#include "game/net/lobby.h"\n#include "support/game_fixture.h"\n'
                                      '#include "content/content.h"\n',
    "tests/drive/drive.cpp": '#include "content/content.h"\n#include "support/game_fixture.h"\n',
}

UP = '#include "game/hub/hub.h"\n'
# (what the probe is, the files it adds to the tree or changes in it, the offences named: "file:line" or "file")
PROBES = [
    ("an upward include written plainly", {"src/game/core/up.cpp": UP}, {"src/game/core/up.cpp:1"}),
    ("a path relative to the file", {"src/game/core/up.cpp": '#include "../hub/hub.h"\n'}, {"src/game/core/up.cpp:1"}),
    ("a path that climbs out of its folder", {"src/game/core/up.cpp": '#include "game/core/../hub/hub.h"\n'},
     {"src/game/core/up.cpp:1"}),
    ("angle brackets", {"src/game/core/up.cpp": "#include <game/hub/hub.h>\n"}, {"src/game/core/up.cpp:1"}),
    ("a macro", {"src/game/core/up.cpp": '#define HUB "game/hub/hub.h"\n#include HUB\n'}, {"src/game/core/up.cpp:2"}),
    ("a macro from another header, in angle brackets",
     {"src/game/core/names.h": "#pragma once\n#define HUB_HEADER <game/hub/hub.h>\n#define HUB HUB_HEADER\n",
      "src/game/core/up.cpp": '#include "game/core/names.h"\n#include HUB\n'}, {"src/game/core/up.cpp:2"}),
    ("a macro that the check cannot follow",
     {"src/game/core/up.cpp": "#define PATH(name) #name\n#include PATH(game/hub/hub.h)\n"}, {"src/game/core/up.cpp:2"}),
    ("a line continued", {"src/game/core/up.cpp": '#include \\\n  "game/hub/hub.h"\n'}, {"src/game/core/up.cpp:1"}),
    ("an .inc file included upward", {"src/game/core/up.cpp": '#include "game/hub/rows.inc"\n'},
     {"src/game/core/up.cpp:1"}),
    ("an .inc file that itself includes upward",
     {"src/game/core/rows.inc": "// the rows\n" + UP, "src/game/core/up.cpp": '#include "rows.inc"\n'},
     {"src/game/core/rows.inc:2"}),
    ("a loose file beside the game's folders", {"src/game/loose.cpp": '#include "game/core/layers.h"\n'},
     {"src/game/loose.cpp"}),
    ("a header that no source file includes", {"src/game/hub/unused.h": "#pragma once\n"}, {"src/game/hub/unused.h"}),
    ("headers that only each other include",
     {"src/game/hub/a.h": '#pragma once\n#include "b.h"\n', "src/game/hub/b.h": '#pragma once\n#include "a.h"\n'},
     {"src/game/hub/a.h", "src/game/hub/b.h"}),
    ("a header of a lower layer that includes a higher one",
     {"src/engine/core/color.h": '#pragma once\n#include "game/core/layers.h"\n'}, {"src/engine/core/color.h:2"}),
    ("a folder of the game that includes one after it", {"src/game/net/lobby.cpp": UP}, {"src/game/net/lobby.cpp:1"}),
    ("a folder that has no place in the game's order",
     {"src/game/attic/box.cpp": '#include "game/core/layers.h"\n#include "game/net/lobby.h"\n'},
     {"src/game/attic/box.cpp:1", "src/game/attic/box.cpp:2"}),
    ("content including the app, the service and the synthesiser above their layers",
     {"src/app/app.h": "#pragma once\n", "src/app/main.cpp": '#include "app/app.h"\n',
      "src/content/content.cpp": '#include "app/app.h"\n', "src/server/store.cpp": '#include "game/net/lobby.h"\n',
      "src/synth/voice.cpp": '#include "sdk/launch.h"\n'},
     {"src/content/content.cpp:1", "src/server/store.cpp:1", "src/synth/voice.cpp:1"}),
    ("src reaching into the tests", {"src/game/core/up.cpp": '#include "../../../tests/support/game_fixture.h"\n'},
     {"src/game/core/up.cpp:1"}),
    ("tests above their layer",
     {"tests/engine/core/log_test.cpp": '#include "support/game_fixture.h"\n#include "sdk/launch.h"\n',
      "tests/sdk/launch_test.cpp": '#include "sdk/fakes.h"\n#include "game/core/layers.h"\n',
      "tests/game/core/state_test.cpp": '#include "content/content.h"\n#include "../../../src/app/main.cpp"\n'},
     {"tests/engine/core/log_test.cpp:1", "tests/engine/core/log_test.cpp:2", "tests/sdk/launch_test.cpp:2",
      "tests/game/core/state_test.cpp:2"}),
]


def run(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


def write(root, files):
    for path, text in files.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(text)


class IncludeCheck(unittest.TestCase):
    def test_a_tree_that_keeps_the_order_passes_silently(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            write(root, TREE)
            result = run(root)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))

    def test_each_probe_is_named_by_its_file_and_line_and_nothing_else(self):
        for probe, files, expected in PROBES:
            with self.subTest(probe), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                write(root, TREE | files)
                result = run(root)
                self.assertEqual(result.returncode, 1, result.stderr)
                named = {line.split("  (", 1)[0].split(": ", 1)[0] for line in result.stderr.splitlines()[1:]}
                self.assertEqual(named, expected, result.stderr)

    def test_says_why(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            write(root, TREE | {"src/game/core/up.cpp": '#include "../hub/hub.h"\n', "src/game/loose.h": ""})
            result = run(root)
            self.assertIn("up.cpp:1: #include \"../hub/hub.h\"  (game/core includes no other folder of the game)",
                          result.stderr)
            self.assertIn("src/game/loose.h  (a file of the game lies in one of its folders, not beside them)",
                          result.stderr)


if __name__ == "__main__":
    unittest.main()
