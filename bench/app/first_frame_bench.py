#!/usr/bin/env python3
"""Start-up benchmark: exec to the first frame on screen, for murvale and its two bare peers.

Runs on a virtual X server (Xvfb) of its own, in a temporary HOME: each round starts murvale, the
bare Qt window and the bare EGL + OpenGL ES 1 context in turn (interleaved, so a drift of the
machine's speed touches all three alike), and reads the moment each says its first frame is done
("first frame N", N nanoseconds on the monotonic clock). Prints the median of each, and per round
murvale's time over the sum of the two peers', with its median, against the goal of 1.1.

    first_frame_bench.py BUILD_DIR [ROUNDS]
"""

import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

GOAL = 1.1
TIMEOUT_SECONDS = 30


def start_x_server(work):
    """Starts Xvfb, which picks its own display number; returns the process and the display."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work)
    os.close(write_end)
    with os.fdopen(read_end) as display_pipe:
        display = display_pipe.readline().strip()
    if not display:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + display


def first_frame_seconds(command, environment):
    """Starts command and returns the seconds from just before its exec to its first frame."""
    started = time.monotonic_ns()
    process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        for line in process.stderr:
            if line.startswith("first frame "):
                return (int(line.split()[2]) - started) / 1e9
        sys.exit(f"{command[0]} ended without a first frame (status {process.wait()})")
    finally:
        # Each ends by itself after its first frame; the next start must not meet it.
        try:
            process.wait(TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def environment_for(work, display):
    home = pathlib.Path(work) / "home"
    runtime = pathlib.Path(work) / "runtime"
    home.mkdir(exist_ok=True)
    runtime.mkdir(mode=0o700, exist_ok=True)
    environment = {
        key: value for key, value in os.environ.items()
        if not key.startswith(("XDG_", "QT_", "WAYLAND_", "MURVALE_"))
    }
    environment.update({
        "DISPLAY": display, "HOME": str(home), "XDG_RUNTIME_DIR": str(runtime),
        "QT_QPA_PLATFORM": "xcb",
        # No desktop bus or sound server here: the connections fail at once, as on a bare session.
        "DBUS_SESSION_BUS_ADDRESS": f"unix:path={runtime}/no-bus",
        "PULSE_SERVER": f"unix:{runtime}/no-sound-server",
        "MURVALE_FIRST_FRAME_MARKER": "quit",
    })
    return environment


def describe(name, seconds):
    print(f"{name:28} median {statistics.median(seconds) * 1e3:7.1f} ms"
          f"   min {min(seconds) * 1e3:7.1f}   max {max(seconds) * 1e3:7.1f}")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = pathlib.Path(sys.argv[1]).resolve()
    rounds = int(sys.argv[2]) if len(sys.argv) == 3 else 15
    programs = {
        "murvale": [str(build / "app" / "murvale")],
        "bare Qt window": [str(build / "bench" / "app" / "murvale_bare_qt_window")],
        "bare EGL + GL ES 1 context": [
            str(build / "bench" / "platform" / "murvale_bare_gles1_context")],
    }
    with tempfile.TemporaryDirectory(prefix="murvale-first-frame-") as work:
        server, display = start_x_server(work)
        try:
            environment = environment_for(work, display)
            times = {name: [] for name in programs}
            for round_number in range(rounds + 1):
                for name, command in programs.items():
                    seconds = first_frame_seconds(command, environment)
                    if round_number > 0:  # the first round only warms the caches
                        times[name].append(seconds)
        finally:
            server.kill()
            server.wait()
    print(f"exec to first frame on screen, {rounds} interleaved rounds after one warm-up")
    for name, seconds in times.items():
        describe(name, seconds)
    peers = list(programs)[1:]
    ratios = [murvale / sum(times[peer][index] for peer in peers)
              for index, murvale in enumerate(times["murvale"])]
    median = statistics.median(ratios)
    print(f"murvale / (sum of the peers) median {median:.2f}   min {min(ratios):.2f}"
          f"   max {max(ratios):.2f}   goal at most {GOAL}")


if __name__ == "__main__":
    main()
