#!/usr/bin/env python3
"""The real-window suite: rows that check what a user meets in murvale's window on a real X
server (Xvfb), with the openbox window manager or without, driven by real input (XTest through
xdotool) and judged by the screen read back from the root window. Each row runs on a server,
session and HOME of its own.

    real_window_suite.py PROGRAM MODULE [MODULE...] [--only NAME_PART]

MODULE names a file rows_MODULE.py beside this one, whose ROWS list holds `Row`s. Prints a line a
row and closes with 'N passed, N failed'; exits 0 when all passed, 1 when any failed, and 77
(skipped) when a tool is missing."""

import argparse
import importlib
import pathlib
import shutil
import sys
import time
import traceback

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import harness  # noqa: E402

TOOLS = ["Xvfb", "openbox", "xdotool", "import"]


def keep_evidence(desk, row):
    """Prints what the programs said and keeps the screen as it was, as real-window-failures/
    ROW.png in the working folder (the build tree under CTest)."""
    for program in desk.programs:
        print(f"--- {program.name} stderr:\n{program.stderr()}", end="")
    keep = pathlib.Path("real-window-failures")
    keep.mkdir(exist_ok=True)
    name = "".join(c if c.isalnum() else "-" for c in row.name)
    try:
        desk.run_tool("import", "-window", "root", str((keep / f"{name}.png").resolve()))
        print(f"--- the screen: {(keep / f'{name}.png').resolve()}")
    except harness.Failure as failure:
        print(f"--- no screenshot: {failure}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("modules", nargs="+")
    parser.add_argument("--only", default="")
    options = parser.parse_args()
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print("SKIP: not installed: " + ", ".join(missing) +
              " (the set-up installs xvfb, openbox, xdotool, imagemagick)")
        return 77
    rows = [row for module in options.modules
            for row in importlib.import_module(f"rows_{module}").ROWS if options.only in row.name]
    passed = failed = 0
    for row in rows:
        started = time.monotonic()
        try:
            with harness.Desk(options.program, row.screen, row.window_manager) as desk:
                try:
                    row.run(desk)
                except BaseException:
                    keep_evidence(desk, row)
                    raise
        except (harness.Failure, AssertionError) as failure:
            failed += 1
            print(f"FAIL {row.name}: {failure}")
        except Exception:  # a broken row or tool: report it as this row's failure
            failed += 1
            print(f"FAIL {row.name}:\n{traceback.format_exc()}")
        else:
            passed += 1
            print(f"PASS {row.name} ({time.monotonic() - started:.1f} s)")
        sys.stdout.flush()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
