"""Rows that show the harness itself works where every other row relies on it: a stroke dragged
with the pointer shows on the screen, with the window manager and without."""

import desktop_checks
from harness import Row, launched, require


def stroke_shows(desk):
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    desk.key("y")  # the yellow pen
    desk.drag(scene.line((120, 200), (280, 200), 16))
    shot = desk.wait_for_screen(
        lambda picture: desktop_checks.is_pen_colour(picture.at(*scene.point(200, 200)), 120),
        what="the yellow stroke")
    require(desktop_checks.is_black(shot.at(*scene.point(200, 300))),
            "the board away from the stroke is not black")
    require(program.quit() == 0, "murvale did not end with status 0")


ROWS = [
    Row("a dragged stroke shows, with openbox", stroke_shows),
    Row("a dragged stroke shows, without a window manager", stroke_shows, window_manager=False),
]
