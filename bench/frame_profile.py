"""Instruction counts of the bench's frames, which a shared machine's wall clock cannot measure steadily.

    python3 bench/frame_profile.py BIN_FOLDER OUTPUT_FOLDER [PIECES [FRAMES]]

Sets up the run of `figures.py`'s frame figure under callgrind with collection off, collects over FRAMES timed frames
(300 unless given), and leaves callgrind.out in OUTPUT_FOLDER for callgrind_annotate. Prints the total, and a digest
of where everything stands after those frames, which a change that only makes the frame cheaper leaves as it was. Needs
Debian's valgrind, which nothing else here does, so no script installs it. A build with `-gdwarf-4
-gline-tables-only` gives lines; this valgrind cannot read the newer debugging format that Clang writes by default.
"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
from pathlib import Path

real_bin = Path(sys.argv[1]).resolve()
output = Path(sys.argv[2]).resolve()
pieces = int(sys.argv[3]) if len(sys.argv) > 3 else 500
frames = int(sys.argv[4]) if len(sys.argv) > 4 else 300
output.mkdir(parents=True, exist_ok=True)
if not shutil.which("valgrind"):
    sys.exit("valgrind is missing: apt-get install valgrind")

# The harness starts BIN/tarnwick-drive: a folder whose one program is that under valgrind.
wrapped = Path(tempfile.mkdtemp(prefix="tarnwick-profile-"))
launcher = wrapped / "tarnwick-drive"
launcher.write_text(
    "#!/bin/sh\n"
    f"exec valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file={output}/callgrind.out "
    f'"{real_bin}/tarnwick-drive" "$@"\n'
)
launcher.chmod(launcher.stat().st_mode | stat.S_IEXEC)
os.environ["TARNWICK_BIN"] = str(wrapped)
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402

harness.ANSWER_TIMEOUT = 1200  # an instrumented game is tens of times slower
from figures import Stage, start_running  # noqa: E402
from match import LocalMatch  # noqa: E402

stage = Stage()
try:
    match = LocalMatch(stage, players=4, place_time=3, run_time=600, idle_time=0)
    start_running(match)
    device = match.devices[0]
    device.send("bench-fill", pieces, "active")
    device.step(60)
    pid = str(device.process.pid)
    # callgrind_control reaches a game that waits for its next line, so collection covers the frames alone.
    subprocess.run(["callgrind_control", "-i", "on", pid], stdout=subprocess.DEVNULL, check=True, timeout=120)
    device.send("bench-frames", frames)
    subprocess.run(["callgrind_control", "-i", "off", pid], stdout=subprocess.DEVNULL, check=True, timeout=120)
    poses = device.send("bench-poses")
    subprocess.run(["callgrind_control", "-d", pid], stdout=subprocess.DEVNULL, check=True, timeout=600)
finally:
    stage.close()
    shutil.rmtree(wrapped, ignore_errors=True)

dumps = sorted(output.glob("callgrind.out*"), key=lambda path: path.stat().st_mtime)
# Its "summary" counts from the start, when nothing was collected; "totals" is the frames'.
for line in dumps[-1].read_text().splitlines():
    if line.startswith("totals:"):
        total = int(line.split()[1])
        print(f"{total / 1e6:.1f} M instructions over {frames} frames at {pieces} pieces ({dumps[-1].name});"
              f" poses {poses['digest']} of {poses['counted']}")
        break
