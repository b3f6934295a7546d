"""Rows for redo: holding the undo button for its long press puts back the stroke the last undo
took, on the screen and in the files, and letting go of it then undoes nothing."""

import time

import desktop_checks
from harness import Row, launched, require

# The undo button's centre in scene units: the panel's eighth row.
UNDO_BUTTON = (30, 361)
YELLOW = 2


def holding_undo_redoes(desk):
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    time.sleep(1.5)  # the launch's scroll hint has brought the panel's first rows back
    on_stroke = scene.point(200, 200)

    def stroke_shows(picture):
        return desktop_checks.is_pen_colour(picture.at(*on_stroke), 120)

    desk.key("y")
    desk.drag(scene.line((120, 200), (280, 200), 16))
    desk.wait_for_screen(stroke_shows, what="the yellow stroke")
    desk.key("ctrl+z")
    desk.wait_for_screen(lambda picture: desktop_checks.is_black(picture.at(*on_stroke)),
                         what="the eraser's trail over the undone stroke")

    desk.press(*scene.point(*UNDO_BUTTON))
    time.sleep(1.0)  # past the long press's 0.6 s, still held
    desk.wait_for_screen(stroke_shows, what="the redone stroke while the button is held")
    desk.release()
    time.sleep(0.5)
    require(stroke_shows(desk.screenshot()), "letting go of the long press undid the stroke")

    require(program.quit() == 0, "murvale did not end with status 0")
    strokes = desktop_checks.read_list(desk.documents / "drawing0File")
    colours = desktop_checks.read_list(desk.documents / "pathColorFile")
    require(strokes is not None and len(strokes) == 1, f"the files hold {strokes}, not one stroke")
    require(colours is not None and colours[:1] == [YELLOW],
            f"the redone stroke's pen is {colours}, not the yellow pen")


ROWS = [
    Row("holding undo redoes the undone stroke, with openbox", holding_undo_redoes),
]
