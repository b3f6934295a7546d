"""Rows for the program's own popups in its colours: the save button's menu and the save's alert,
as X shows them over the black window, are dark with light text, like the panel."""

import time

from harness import Row, launched, poll, require, share
from rows_commands import open_by_right_click, wait_for_dialog


def is_dark(rgb):
    return max(rgb) < 90


def is_light(rgb):
    return min(rgb) >= 170


def dark_with_light_text(desk, rectangle, what):
    """Most of a screen rectangle is dark, and some of it is light text."""
    x, y, width, height = rectangle
    inside = (x + 2, y + 2, width - 4, height - 4)
    shot = desk.screenshot()
    dark = share(shot, inside, is_dark)
    light = share(shot, inside, is_light, step=1)
    require(dark >= 0.75, f"{what} at {rectangle} is not dark ({dark:.0%} dark pixels)")
    require(light >= 0.002, f"{what} at {rectangle} shows no light text ({light:.1%})")


def save_menu_and_alert_are_dark(desk):
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    open_by_right_click(desk, scene)
    popups = require(poll(program.mapped_popups, 10), "no menu window was mapped")
    time.sleep(0.5)  # its first paint
    dark_with_light_text(desk, popups[0][1], "the save button's menu")
    desk.key("Escape")
    require(poll(lambda: not program.mapped_popups(), 10), "the menu did not close")

    desk.key("ctrl+s")
    alert = wait_for_dialog(desk, program, "Ctrl+S")[0]
    time.sleep(1.0)
    with desk.x_display() as display:
        rectangle = display.geometry(alert)
    dark_with_light_text(desk, rectangle, "the save's alert")
    require(program.quit() == 0, "murvale did not end with status 0")


ROWS = [
    Row("the save button's menu and the save's alert are dark, with openbox",
        save_menu_and_alert_are_dark),
]
