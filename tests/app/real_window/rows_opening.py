"""Rows for what the user is told when the desktop cannot open what murvale asks it to: F1 (the
website) on a desktop without xdg-open says so in an alert on the screen, which the user reads and
dismisses, and the program goes on."""

import time

from harness import PATIENCE, Row, launched, poll, require, share


def window_named(desk, program, title):
    """The program's mapped window of that title, or None."""
    for window in program.mapped_windows():
        name = desk.run_tool("xdotool", "getwindowname", str(window), check=False).stdout
        if name.strip() == title:
            return window
    return None


def f1_without_xdg_open_says_so(desk):
    # Nothing that opens a page: no xdg-open, no browser on the program's PATH.
    nothing = desk.work / "no-opener"
    nothing.mkdir()
    program = desk.start("--scale", "1", environment={"PATH": str(nothing), "BROWSER": ""})
    launched(desk, program)
    desk.key("F1")
    alert = poll(lambda: window_named(desk, program, "Not opened"), PATIENCE)
    require(alert, "F1 without xdg-open showed no alert\n" + program.stderr())
    # The alert is drawn on the screen: light text on its dark face, the program's own look.
    with desk.x_display() as display:
        left, top, width, height = display.geometry(alert)
    shot = desk.wait_for_screen(
        lambda picture: share(picture, (left, top, width, height),
                              lambda rgb: min(rgb) > 180) > 0.002, 10, "the alert's text")
    require(share(shot, (left, top, width, height), lambda rgb: max(rgb) < 90) > 0.5,
            "the alert's face is not on the screen")
    # What it says, as the user reads it: a triple click on the text selects it all, which X
    # hands to any program as the primary selection.
    desk.move(left + 60, top + 35)
    desk.xdotool("click", "--repeat", "3", "--delay", "80", "1")
    said = poll(lambda: desk.run_tool("xclip", "-selection", "primary", "-o",
                                      check=False).stdout or None, 10)
    require(said and "The page https://" in said and "cannot be opened" in said,
            f"the alert says {said!r}")
    require("xdg-utils" in said, f"the alert does not name the package to install: {said!r}")
    desk.xdotool("windowactivate", "--sync", str(alert))
    desk.key("Escape")
    require(poll(lambda: window_named(desk, program, "Not opened") is None, 10),
            "Escape did not dismiss the alert")
    require(program.quit() == 0, "murvale did not end with status 0")


ROWS = [
    Row("F1 without xdg-open says so in an alert", f1_without_xdg_open_says_so),
]
