#!/usr/bin/env python3
"""Drag benchmark: CPU per delivered pointer move of real processes, murvale against a plain Qt
widget that paints a dot per move.

Runs on a virtual X server (Xvfb, no window manager) of its own. Each round starts every program
in turn (interleaved, so a drift of the machine's speed touches all alike): murvale at scale 1 in
a fresh temporary HOME, and the peer, a Qt widget of the board's size painting a dot at each mouse
move. Each is driven by the same XTest input: a press, MOVES moves along a curve (paced at a
display frame's rate, 60 Hz, and at four a frame, 240 Hz, as a fast mouse gives them), a release. The figure is the
process's CPU time (user + system of all its threads, /proc/PID/stat) from just before the press
until it has gone quiet after the release, divided by the moves it received: the peer counts them
itself; murvale's come from its record (the stroke's points, read back from the drawing file it
saves on SIGTERM), which also proves the board drew the stroke; the board's pixels along the path
are read from the screen as well.

    drag_bench.py [--rounds N] [--moves N] [--rates 60,240] NAME=BUILD_DIR[,VAR=VALUE...]...

A rate of 0 sends the moves unpaced; the X server then merges motions it has not yet delivered,
so fewer arrive (the figure still divides by the moves received).

A build may carry environment variables for its runs (threads2=build/release,LP_NUM_THREADS=2).
The peer is the last build's.
"""

import argparse
import ctypes
import ctypes.util
import math
import os
import pathlib
import plistlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from first_frame_bench import environment_for, start_x_server  # noqa: E402
from start_bench import end, until_first_frame  # noqa: E402

GOAL = 1.2
# The launch picture fades and the panel's scroll hint plays during the first 2.5 s.
SETTLE_SECONDS = 3.0
# murvale saves about a second after a stroke: the figure ends before that.
QUIET_LIMIT_SECONDS = 0.8
QUIET_STEP_SECONDS = 0.03
PEER = "bare dot widget"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class XTest:
    """Pointer input through the XTest extension, as a real device's would arrive."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            sys.exit(f"cannot open X display {display}")

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        # A round trip: the server merges motions still queued, so each waits for the last.
        self.x11.XSync(self.display, 0)

    def button(self, pressed):
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1 if pressed else 0, 0)
        self.x11.XSync(self.display, 0)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def path(moves):
    """Board points of a drag, one unit or more apart, right of the panel's strip."""
    points = []
    for step in range(moves + 1):
        angle = step * 2 * math.pi / 700
        x = round(190 + 90 * math.sin(angle * 3))
        y = round(240 + 180 * math.sin(angle * 2 + 0.5))
        if points and (x, y) == points[-1]:
            x += 1
        points.append((x, y))
    return points


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def until_quiet(pid):
    """Waits until the process has used no CPU for a few steps (or the limit has passed)."""
    deadline = time.monotonic() + QUIET_LIMIT_SECONDS
    last, still = cpu_seconds(pid), 0
    while still < 3 and time.monotonic() < deadline:
        time.sleep(QUIET_STEP_SECONDS)
        now = cpu_seconds(pid)
        still = still + 1 if now == last else 0
        last = now
    return last


def visible_window(pid, environment):
    """(x, y, width, height) of the process's shown window."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           env=environment, capture_output=True, text=True).stdout.split()
    for window in found:
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                               env=environment, capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in shell.split())
        if int(values["WIDTH"]) >= 320:
            return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
    sys.exit(f"no window of process {pid}")


def lit_share(environment, window, points):
    """The share of the drag's points whose pixel on screen is not black."""
    x0, y0, width, height = window
    raw = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x0}+{y0}",
                          "-depth", "8", "rgb:-"], env=environment, capture_output=True,
                         check=True).stdout
    lit = sum(1 for x, y in points if any(raw[(y * width + x) * 3:(y * width + x) * 3 + 3]))
    return lit / len(points)


def stroke_points(home):
    data = pathlib.Path(home) / ".local/share/Murvale/Murvale/drawing0File"
    strokes = plistlib.loads(data.read_bytes())
    return sum(len(stroke) // 8 for stroke in strokes), len(strokes)


def drag(program, xtest, points, rate):
    """Drags along points over the program's window; returns the CPU seconds it took."""
    x0, y0 = program["window"][:2]
    xtest.move(x0 + points[0][0], y0 + points[0][1])
    time.sleep(0.2)
    before = cpu_seconds(program["process"].pid)
    xtest.button(True)
    next_move = time.monotonic()
    for x, y in points[1:]:
        if rate:
            next_move += 1 / rate
            pause = next_move - time.monotonic()
            if pause > 0:
                time.sleep(pause)
        xtest.move(x0 + x, y0 + y)
    xtest.button(False)
    return until_quiet(program["process"].pid) - before


def run_once(name, command, environment, xtest, points, rate):
    """One drag of one program: (CPU seconds per received move, moves received, lit share)."""
    home = pathlib.Path(environment["HOME"])
    shutil.rmtree(home, ignore_errors=True)
    home.mkdir()
    process = until_first_frame(command, environment)
    try:
        time.sleep(SETTLE_SECONDS)
        program = {"process": process, "window": visible_window(process.pid, environment)}
        cpu = drag(program, xtest, points, rate)
        lit = lit_share(environment, program["window"], points[1:])
        if name == PEER:
            line = process.stderr.readline()
            if not line.startswith("moves "):
                sys.exit(f"the peer said {line!r}, not its moves")
            received = int(line.split()[1])
    finally:
        end(process)
    if name != PEER:
        total, strokes = stroke_points(home)
        if strokes != 1:
            sys.exit(f"{name}: {strokes} strokes in the record, not one")
        # The stroke holds a point per move and the release's.
        received = total - 1
    if received < (len(points) - 1) // 100:
        sys.exit(f"{name} received only {received} of {len(points) - 1} moves")
    return cpu / received, received, lit


def parse_builds(given, parser):
    builds = {}
    for entry in given:
        name, separator, rest = entry.partition("=")
        if not separator:
            parser.error(f"not NAME=BUILD_DIR: {entry}")
        folder, *variables = rest.split(",")
        extra = dict(variable.split("=", 1) for variable in variables)
        builds[name] = (pathlib.Path(folder).resolve(), extra)
    return builds


def report(rate, results, builds):
    pacing = f"{rate} moves a second" if rate else "unpaced"
    print(f"\n{pacing}: CPU per received move, medians of {len(results[PEER])} interleaved rounds")
    for name, series in results.items():
        per_move = [value[0] * 1e3 for value in series]
        print(f"  {name:22} median {statistics.median(per_move):6.3f} ms   min {min(per_move):6.3f}"
              f"   max {max(per_move):6.3f}   moves {statistics.median(v[1] for v in series):.0f}"
              f"   lit {min(v[2] for v in series):.2f}")
    for name in builds:
        ratios = [value[0] / results[PEER][index][0] for index, value in enumerate(results[name])]
        print(f"  {name} / {PEER} median {statistics.median(ratios):.2f}   min {min(ratios):.2f}"
              f"   max {max(ratios):.2f}   goal at most {GOAL}")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--moves", type=int, default=2000)
    parser.add_argument("--rates", default="60,240")
    parser.add_argument("builds", nargs="+", metavar="NAME=BUILD_DIR[,VAR=VALUE...]")
    arguments = parser.parse_args()
    builds = parse_builds(arguments.builds, parser)
    peer_build = list(builds.values())[-1][0]
    points = path(arguments.moves)
    print(f"load average before: {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")
    with tempfile.TemporaryDirectory(prefix="murvale-drag-") as work:
        server, display = start_x_server(work)
        xtest = XTest(display)
        try:
            base = environment_for(work, display)
            base["MURVALE_FIRST_FRAME_MARKER"] = "1"
            programs = {name: ([str(build / "app" / "murvale"), "--scale", "1", "--nosound"],
                               dict(base, **extra)) for name, (build, extra) in builds.items()}
            programs[PEER] = ([str(peer_build / "bench" / "app" / "murvale_bare_dot_widget")],
                              base)
            for rate in (int(given) for given in arguments.rates.split(",")):
                results = {name: [] for name in programs}
                for round_number in range(arguments.rounds + 1):
                    for name, (command, environment) in programs.items():
                        value = run_once(name, command, environment, xtest, points,
                                         rate)
                        if round_number > 0:  # the first round only warms the caches
                            results[name].append(value)
                report(rate, results, builds)
        finally:
            xtest.close()
            server.kill()
            server.wait()
    print(f"\nload average after: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
