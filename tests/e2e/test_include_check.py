"""scripts/check-includes on a small tree of its own: it names every include against the order of the layers, with
its file and line, and passes a tree that keeps to it."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-includes"

# (path, text, offending line numbers)
TREE = [
    ("src/engine/core/log.h", '#pragma once\n#include "engine/core/color.h"\n', []),
    ("src/engine/core/color.h", '#include <string>\n#include "game/core/layers.h"\n', [2]),
    ("src/sdk/launch.cpp", '#include "sdk/launch.h"\n#include "engine/core/log.h"\n', []),
    ("src/game/core/layers.h", '#include "engine/core/log.h"\n#include "game/core/easings.h"\n', []),
    ("src/game/core/state.cpp", '#include "game/core/layers.h"\n// #include "game/net/lobby.h"\n'
                                '  #  include "game/net/lobby.h"\n#include "content/content.h"\n', [3, 4]),
    ("src/game/net/lobby.cpp", '#include "game/core/layers.h"\n#include "game/hub/hub.h"\n', [2]),
    ("src/game/hub/hub.cpp", '#include "game/net/lobby.h"\n#include "game/core/layers.h"\n', []),
    ("src/game/attic/box.cpp", '#include "game/core/layers.h"\n#include "game/net/lobby.h"\n', [1, 2]),
    ("src/content/content.cpp", '#include "game/net/lobby.h"\n#include "app/application.h"\n', [2]),
    ("src/app/main.cpp", '#include "content/content.h"\n', []),
    ("src/server/store.cpp", '#include "sdk/launch.h"\n#include "game/net/lobby.h"\n', [2]),
    ("src/synth/voice.cpp", '#include "engine/core/log.h"\n#include "sdk/launch.h"\n', [2]),
    ("tests/engine/core/log_test.cpp", '#include "support/engine_fixture.h"\n#include "support/game_fixture.h"\n'
                                       '#include "sdk/launch.h"\n', [2, 3]),
    ("tests/sdk/launch_test.cpp", '#include "sdk/fakes.h"\n#include "game/core/layers.h"\n', [2]),
    ("tests/sdk/fakes.h", '#pragma once\n', []),
    ("tests/game/core/state_test.cpp", '#include "game/net/lobby.h"\n#include "support/game_fixture.h"\n'
                                       '#include "content/content.h"\n#include "app/application.h"\n', [4]),
    ("tests/drive/drive.cpp", '#include "app/application.h"\n', []),
]


def run(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class IncludeCheck(unittest.TestCase):
    def write(self, root, files):
        for path, text in files:
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)

    def test_names_each_include_against_the_order_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            self.write(root, [(path, text) for path, text, _ in TREE])
            result = run(root)
            self.assertEqual(result.returncode, 1, result.stderr)
            named = {line.split(": ", 1)[0] for line in result.stderr.splitlines()[1:]}
            expected = {f"{path}:{number}" for path, _, numbers in TREE for number in numbers}
            self.assertEqual(named, expected)
            self.assertIn("game/core includes no other folder of the game", result.stderr)

    def test_a_tree_that_keeps_the_order_passes_silently(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            self.write(root, [(path, text) for path, text, numbers in TREE if not numbers])
            result = run(root)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))


if __name__ == "__main__":
    unittest.main()
