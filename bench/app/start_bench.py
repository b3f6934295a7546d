#!/usr/bin/env python3
"""Start-up benchmark of one or more murvale builds against their bare peers, interleaved.

Three figures, each on a virtual X server (Xvfb) of its own in a temporary HOME, with every program
started in turn in each round (so a drift of the machine's speed touches all alike), medians:

- first: exec to the first frame on screen, against a bare Qt window plus a bare EGL + GL ES 1
  context (the sum of the two; goal at most 1.1).
- second: a second start while one runs, from exec until it has exited (it exits once the running
  window has been raised), against a bare Qt window's start from exec to its exit (goal 1.0).
- memory: resident memory (VmRSS) after the start has settled, against one process holding a Qt
  window and a GLES 1 context (goal at most 1.3).
- gallery: resident memory with the gallery open (Ctrl+O, its glow thumbnails made anew for 120
  kept drawings) and a few seconds after it closed (Escape), beside the figure before it opened.

    start_bench.py [--rounds N] [--figures first,second,memory,gallery] NAME=BUILD_DIR [...]

The peers are the last build's.
"""

import argparse
import os
import pathlib
import plistlib
import signal
import statistics
import subprocess
import sys
import tempfile
import struct
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from first_frame_bench import (environment_for, first_frame_seconds,  # noqa: E402
                               start_x_server)

GOALS = {"first": 1.1, "second": 1.0, "memory": 1.3, "gallery": None}
KEPT_DRAWINGS = 120
GALLERY_SECONDS = 6.0
# The launch picture fades and the panel's scroll hint plays during the first 2.5 s.
SETTLE_SECONDS = 3.0
TIMEOUT_SECONDS = 30


def until_first_frame(command, environment):
    """Starts command (which stays) and returns it once it has said its first frame is shown."""
    process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in process.stderr:
        if line.startswith("first frame "):
            return process
    sys.exit(f"{command[0]} ended without a first frame (status {process.wait()})")


def end(process):
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    process.stderr.close()


def exec_to_exit_seconds(command, environment):
    started = time.monotonic_ns()
    status = subprocess.run(command, env=environment, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            timeout=TIMEOUT_SECONDS).returncode
    if status != 0:
        sys.exit(f"{command[0]} ended with status {status}")
    return (time.monotonic_ns() - started) / 1e9


def second_start_seconds(command, environment):
    running = until_first_frame(command, environment)
    try:
        # One that runs, not one still busy with its own start.
        time.sleep(SETTLE_SECONDS)
        return exec_to_exit_seconds(command, environment)
    finally:
        end(running)


def resident(process):
    with open(f"/proc/{process.pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    sys.exit("no VmRSS")


def resident_megabytes(command, environment):
    running = until_first_frame(command, environment)
    try:
        time.sleep(SETTLE_SECONDS)
        return resident(running)
    finally:
        end(running)


def keep_drawings(home):
    """Kept drawings of six wavy strokes each, as the program itself writes them."""
    strokes = [b"".join(struct.pack("<ff", 40 + 6 * step, 60 + 70 * row + 12 * (step % 5))
                        for step in range(40)) for row in range(6)]
    kept = pathlib.Path(home) / ".local/share/Murvale/Murvale/drawings"
    for number in range(KEPT_DRAWINGS):
        folder = kept / f"2026-01-01 10.{number // 60:02}.{number % 60:02}"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "drawing0File").write_bytes(plistlib.dumps(strokes))
        (folder / "pathColorFile").write_bytes(plistlib.dumps([2] * len(strokes)))
    return kept


def key_to(process, keys, environment):
    window = subprocess.run(["xdotool", "search", "--pid", str(process.pid)], env=environment,
                            capture_output=True, text=True).stdout.split()
    if not window:
        sys.exit("no window to type into")
    subprocess.run(["xdotool", "windowfocus", window[-1]], env=environment, check=True)
    subprocess.run(["xdotool", "key", keys], env=environment, check=True)


def gallery_megabytes(command, environment):
    """(before, open, closed) resident memory around the gallery, its thumbnails made anew."""
    for thumbnail in pathlib.Path(environment["HOME"]).rglob(".thumbnail-*"):
        thumbnail.unlink()
    running = until_first_frame(command, environment)
    try:
        time.sleep(SETTLE_SECONDS)
        before = resident(running)
        key_to(running, "ctrl+o", environment)
        time.sleep(GALLERY_SECONDS)
        opened = resident(running)
        key_to(running, "Escape", environment)
        time.sleep(SETTLE_SECONDS)
        return before, opened, resident(running)
    finally:
        end(running)


def measure(figure, builds, peer_build, environment):
    """Returns {name: [values]} for one round of figure, every program once, in turn."""
    staying = dict(environment, MURVALE_FIRST_FRAME_MARKER="1")
    bare_qt = [str(peer_build / "bench" / "app" / "murvale_bare_qt_window")]
    if figure == "first":
        programs = {name: (first_frame_seconds, [str(build / "app" / "murvale")], environment)
                    for name, build in builds.items()}
        programs["bare Qt window"] = (first_frame_seconds, bare_qt, environment)
        programs["bare EGL + GL ES 1 context"] = (
            first_frame_seconds,
            [str(peer_build / "bench" / "platform" / "murvale_bare_gles1_context")], environment)
    elif figure == "second":
        programs = {name: (second_start_seconds, [str(build / "app" / "murvale")], staying)
                    for name, build in builds.items()}
        programs["bare Qt window start"] = (exec_to_exit_seconds, bare_qt, environment)
    elif figure == "gallery":
        return {name: gallery_megabytes([str(build / "app" / "murvale")], staying)
                for name, build in builds.items()}
    else:
        programs = {name: (resident_megabytes, [str(build / "app" / "murvale")], staying)
                    for name, build in builds.items()}
        programs["Qt window + GLES 1 context"] = (resident_megabytes, [
            str(peer_build / "bench" / "platform" / "murvale_bare_qt_window_with_gles1"),
            "--stay"], staying)
    return {name: how(command, env) for name, (how, command, env) in programs.items()}


def report_gallery(values):
    print(f"\ngallery: resident memory, medians of {len(next(iter(values.values())))} rounds")
    for name, series in values.items():
        before, opened, closed = (statistics.median(part) for part in zip(*series))
        print(f"  {name:30} before {before:6.1f} MB   open {opened:6.1f} MB   closed {closed:6.1f} MB"
              f"   closed / before {closed / before:.2f}")


def report(figure, values, builds):
    if figure == "gallery":
        report_gallery(values)
        return
    unit, scale = ("MB", 1) if figure == "memory" else ("ms", 1e3)
    print(f"\n{figure}: medians of {len(next(iter(values.values())))} interleaved rounds")
    for name, series in values.items():
        print(f"  {name:30} median {statistics.median(series) * scale:8.1f} {unit}"
              f"   min {min(series) * scale:8.1f}   max {max(series) * scale:8.1f}")
    peers = [name for name in values if name not in builds]
    for name in builds:
        ratios = [value / sum(values[peer][index] for peer in peers)
                  for index, value in enumerate(values[name])]
        print(f"  {name} / ({' + '.join(peers)}) median {statistics.median(ratios):.2f}"
              f"   min {min(ratios):.2f}   max {max(ratios):.2f}   goal at most {GOALS[figure]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--figures", default="first,second,memory")
    parser.add_argument("builds", nargs="+", metavar="NAME=BUILD_DIR")
    arguments = parser.parse_args()
    builds = {}
    for given in arguments.builds:
        name, separator, folder = given.partition("=")
        if not separator:
            parser.error(f"not NAME=BUILD_DIR: {given}")
        builds[name] = pathlib.Path(folder).resolve()
    peer_build = list(builds.values())[-1]
    print(f"load average before: {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")
    for figure in arguments.figures.split(","):
        if figure not in GOALS:
            parser.error(f"no figure {figure}")
        with tempfile.TemporaryDirectory(prefix="murvale-start-") as work:
            server, display = start_x_server(work)
            try:
                environment = environment_for(work, display)
                if figure == "gallery":
                    keep_drawings(environment["HOME"])
                values = {}
                for round_number in range(arguments.rounds + 1):
                    measured = measure(figure, builds, peer_build, environment)
                    if round_number == 0:  # the first round only warms the caches
                        continue
                    for name, value in measured.items():
                        values.setdefault(name, []).append(value)
            finally:
                server.kill()
                server.wait()
        report(figure, values, builds)
    print(f"\nload average after: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
