"""Rows for the window's commands as a user meets them: the save button's menu (a right click, a
long press, the menu key), the focus after the gallery, an export cancelled from the keyboard,
the gallery's keyboard menu and its tiles' labels, what an export right after a start holds, a
command pressed while a stroke is held, and the notice line over the board."""

import datetime
import os
import pathlib
import plistlib
import struct
import time

import desktop_checks
from harness import PATIENCE, Failure, Row, Scene, launched, poll, require, share

# The panel's buttons, in scene units: 48 tall from y 1, the last (drawings) ending at 625, so
# the panel, 480 tall, scrolls by up to 145.
BUTTON_HEIGHT = 48
PANEL_SCROLL = 145
SAVE_BUTTON = 10
TAB_STOPS_TO_SAVE = 11  # from the board: the pens, undo, clear, replay, then save
# The gallery's tiles, in scene units: three columns of 96 × 144 under a 40-unit bar, 8 apart.
TILE_WIDTH, TILE_HEIGHT, TILE_GAP, GALLERY_BAR = 96, 144, 8, 40
TILE_COLOUR = (36, 36, 42)
# A video of this many strokes takes long enough to be cancelled by hand.
LONG_EXPORT_STROKES = 3000
# The autosave's delay after a stroke.
AUTOSAVE_SECONDS = 1.0


def is_white(rgb):
    return min(rgb) >= 200


def is_lit(rgb):
    return max(rgb) > 40


def button_top(index, scrolled):
    return 1 + BUTTON_HEIGHT * index - (PANEL_SCROLL if scrolled else 0)


def ring_around(shot, scene, left, top, width, height):
    """Whether a white focus ring runs round a rectangle in scene units: its left and right
    edges, a unit inside, are white over their middle part."""
    sides = [scene.rectangle(left + 0.5, top + 12, 1, height - 24),
             scene.rectangle(left + width - 1.5, top + 12, 1, height - 24)]
    return all(share(shot, side, is_white, step=1) >= 0.7 for side in sides)


def ring_beside_menu(shot, scene, left, top, width, height):
    """Whether a white focus ring runs round a rectangle in scene units where a menu opened over
    its middle leaves it to be seen: its left edge and its top edge, a unit inside, are white
    over their middle part (the menu, dark, covers the right edge from the middle down)."""
    sides = [scene.rectangle(left + 0.5, top + 12, 1, height - 24),
             scene.rectangle(left + 12, top + 0.5, width - 24, 1)]
    return all(share(shot, side, is_white, step=1) >= 0.7 for side in sides)


def ring_on_button(shot, scene, index, scrolled=False):
    return ring_around(shot, scene, 6, button_top(index, scrolled), 48, 48)


def seed(desk, count=300):
    """The files hold a yellow drawing: a long stroke across the board and count short ones."""
    desktop_checks.seed_drawing(desk.documents, 100, 100, 10, 5, 20, count)


def strokes_in(documents):
    """The strokes of the drawing file as lists of (x, y) in board units, newest first; None
    when it cannot be read."""
    try:
        with open(pathlib.Path(documents) / "drawing0File", "rb") as file:
            items = plistlib.load(file)
    except (OSError, plistlib.InvalidFileException, ValueError):
        return None
    strokes = []
    for item in items:
        values = struct.unpack("<%df" % (len(item) // 4), item)
        strokes.append(list(zip(values[0::2], values[1::2])))
    return strokes


def wait_for_dialog(desk, program, what):
    return require(poll(program.mapped_windows, 30), f"{what}: no dialog window was mapped")


def wait_for_no_dialog(desk, program, what):
    require(poll(lambda: not program.mapped_windows(), 30), f"{what}: the dialog stayed open")


# ---- the save button's menu ---------------------------------------------------------------


def scroll_panel_down(desk, scene):
    desk.scroll(*scene.point(30, 240), clicks=12)
    time.sleep(0.5)


def open_by_right_click(desk, scene):
    scroll_panel_down(desk, scene)
    desk.click(*scene.point(30, button_top(SAVE_BUTTON, True) + 24), button=3)


def open_by_long_press(desk, scene):
    scroll_panel_down(desk, scene)
    desk.press(*scene.point(30, button_top(SAVE_BUTTON, True) + 24))
    time.sleep(1.2)
    desk.release()


def open_by_menu_key(desk, scene):
    desk.click(*scene.point(200, 300))  # the board has the keys, so Tab starts at the pens
    time.sleep(0.5)
    for _ in range(TAB_STOPS_TO_SAVE):
        desk.key("Tab")
    desk.key("Menu")


def menu_shows_beside_save(desk, program, scene, opening, what):
    """Opens the save button's menu the given way; its window is mapped within a few seconds,
    beside the button, and drawn (light rows, not the black board)."""
    opening(desk, scene)
    popups = require(poll(program.mapped_popups, 10), f"{what}: no menu window was mapped")
    window, (x, y, width, height) = popups[0]
    # The button's right edge as shown: the panel scrolls the save button into view either way.
    right = scene.point(54, 0)[0]
    require(abs(x - right) <= 12 * scene.factor and width >= 80,
            f"{what}: the menu at {(x, y, width, height)} is not beside the button's right edge "
            f"at x {right:.0f}")
    shot = desk.screenshot()
    drawn = share(shot, (x + 2, y + 2, width - 4, height - 4), is_lit)
    require(drawn >= 0.5, f"{what}: the menu's window at {(x, y, width, height)} is not drawn "
            f"({drawn:.0%} lit)")
    desk.key("Escape")
    require(poll(lambda: not program.mapped_popups(), 10), f"{what}: the menu did not close")


def save_menu(opening, how):
    def run(desk):
        program = desk.start("--scale", "1")
        scene = launched(desk, program)
        menu_shows_beside_save(desk, program, scene, opening, how)
        require(program.quit() == 0, "murvale did not end with status 0")
    return run


def save_menu_after_replay_and_export(scale):
    """The three ways after what the menu was once unseen after: a 300-stroke replay and an
    export, at a factor."""
    def run(desk):
        seed(desk)
        program = desk.start("--scale", scale)
        scene = launched(desk, program)
        desk.key("space")
        time.sleep(10)  # 300 strokes a tick of 0.02 s, and the sanitizers' slower ticks
        desk.key("ctrl+e")
        wait_for_dialog(desk, program, "Ctrl+E")
        desk.key("Return")
        require(poll(lambda: list((desk.home / "Pictures/Murvale").glob("*.png")), PATIENCE),
                "the export wrote no picture")
        wait_for_dialog(desk, program, "the export's message")
        time.sleep(0.5)
        desk.key("Return")  # the message's OK
        wait_for_no_dialog(desk, program, "the export's message")
        for opening, how in ((open_by_right_click, "a right click"),
                             (open_by_long_press, "a long press"),
                             (open_by_menu_key, "the menu key")):
            menu_shows_beside_save(desk, program, Scene(program), opening, how)
        require(program.quit() == 0, "murvale did not end with status 0")
    return run


# ---- the focus after the gallery ----------------------------------------------------------


def gallery_shown(scene):
    def shown(shot):
        return share(shot, scene.rectangle(12, 60, 20, 40),
                     lambda rgb: all(abs(a - b) <= 6 for a, b in zip(rgb, TILE_COLOUR))) > 0.8
    return shown


def board_shown(scene):
    def shown(shot):
        return share(shot, scene.rectangle(10, 60, 40, 240), is_lit) > 0.2 and \
            not gallery_shown(scene)(shot)
    return shown


def through_gallery(desk, scene, leave):
    desk.key("ctrl+o")
    desk.wait_for_screen(gallery_shown(scene), what="the gallery")
    time.sleep(0.8)  # the fade
    desk.key(leave)
    desk.wait_for_screen(board_shown(scene), what="the board after the gallery")
    time.sleep(0.8)


def tab_after_gallery_from_board(desk):
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    through_gallery(desk, scene, "Escape")
    desk.key("Tab")
    desk.wait_for_screen(lambda shot: ring_on_button(shot, scene, 0), 10,
                         "the focus ring on the white pen after Tab")
    desk.key("Tab")
    desk.wait_for_screen(lambda shot: ring_on_button(shot, scene, 1) and
                         not ring_on_button(shot, scene, 0), 10,
                         "the focus ring moving on to the yellow pen")
    desk.key("shift+Tab")
    desk.wait_for_screen(lambda shot: ring_on_button(shot, scene, 0), 10,
                         "the focus ring back on the white pen after Shift+Tab")
    require(program.quit() == 0, "murvale did not end with status 0")


def tab_after_gallery_from_panel(desk):
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    desk.key("Tab", "Tab")
    desk.wait_for_screen(lambda shot: ring_on_button(shot, scene, 1), 10,
                         "the focus ring on the yellow pen")
    through_gallery(desk, scene, "Escape")
    desk.wait_for_screen(lambda shot: ring_on_button(shot, scene, 1), 10,
                         "the focus ring back on the yellow pen after the gallery")
    desk.key("Tab")
    desk.wait_for_screen(lambda shot: ring_on_button(shot, scene, 2), 10,
                         "the focus ring moving on to the red pen")
    require(program.quit() == 0, "murvale did not end with status 0")


# ---- an export cancelled from the keyboard ------------------------------------------------


def start_video_export(desk, program, scene):
    desk.key("ctrl+shift+e")
    wait_for_dialog(desk, program, "Ctrl+Shift+E")
    desk.key("Return")
    wait_for_no_dialog(desk, program, "the video dialog")
    # The progress bar across the bottom of the board, with its white label.
    desk.wait_for_screen(lambda shot: share(shot, scene.rectangle(76, 414, 200, 14), is_white,
                                            step=1) > 0.02, 20, "the export's progress bar")


def export_left_nothing(desk, program, what):
    time.sleep(3)
    require(not program.mapped_windows(), f"{what}: a message opened (the export finished?)")
    left = list((desk.home / "Pictures/Murvale").glob("*"))
    require(not left, f"{what}: the cancelled export left {left}")


def escape_cancels_export(desk):
    seed(desk, LONG_EXPORT_STROKES)
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    start_video_export(desk, program, scene)
    desk.key("Escape")
    export_left_nothing(desk, program, "Escape")
    program.kill()  # as in tab_reaches_cancel


def cancel_has_ring(shot, scene):
    """The white ring round the progress bar's Cancel (its top edge, right of the bar)."""
    return share(shot, scene.rectangle(252, 444, 44, 1.5), is_white, step=1) >= 0.7


def tab_reaches_cancel(desk):
    seed(desk, LONG_EXPORT_STROKES)
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    start_video_export(desk, program, scene)
    for _ in range(20):
        desk.key("Tab")
        if cancel_has_ring(desk.screenshot(), scene):
            break
    else:
        raise Failure("Tab never put the focus ring on the export's Cancel")
    desk.key("space")
    export_left_nothing(desk, program, "Space on Cancel")
    # Quitting after a cancelled video export makes LeakSanitizer report the GL driver's
    # allocations (a matter of its own); these rows are about the cancel.
    program.kill()


# ---- the gallery's keyboard menu ----------------------------------------------------------


def seed_kept(desk):
    kept = desk.documents / "drawings" / "2026-01-02 10.00.00"
    desktop_checks.seed_drawing(kept, 100, 100, 10, 5, 20, 5)
    return kept


def tile_rectangle(index):
    column, row = index % 3, index // 3
    return (TILE_GAP + column * (TILE_WIDTH + TILE_GAP),
            GALLERY_BAR + TILE_GAP + row * (TILE_HEIGHT + TILE_GAP), TILE_WIDTH, TILE_HEIGHT)


def delete_takes_one_return(desk):
    seed(desk, 5)
    kept = seed_kept(desk)
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    desk.key("ctrl+o")
    desk.wait_for_screen(gallery_shown(scene), what="the gallery")
    time.sleep(0.8)
    desk.key("Right")  # from the drawing on the board to the kept one
    desk.key("Delete")
    require(poll(program.mapped_popups, 10), "Delete opened no menu")
    time.sleep(0.5)
    shot = desk.screenshot()
    require(ring_beside_menu(shot, scene, *tile_rectangle(2)),
            "the kept drawing's tile lost its focus ring while its menu is open")
    desk.key("Return")
    require(poll(lambda: not kept.exists(), 10),
            "one Return on the menu Delete opened did not move the drawing to the Trash")
    require(program.quit() == 0, "murvale did not end with status 0")


# ---- the gallery's labels -------------------------------------------------------------------


def label_is_whole(factor):
    """A drawing kept a minute ago: its tile's label (the day and the time, two lines) stands
    whole inside the tile, well clear of both edges, and as tall as two lines of text, where a
    name cut with an ellipsis ran from edge to edge in one small line."""
    def run(desk):
        seed(desk, 5)
        then = datetime.datetime.now() - datetime.timedelta(minutes=1)
        kept = desk.documents / "drawings" / then.strftime("%Y-%m-%d %H.%M.%S")
        desktop_checks.seed_drawing(kept, 100, 60, 10, 0, 8, 0)  # one stroke, high on the board
        stamp = then.timestamp()
        os.utime(kept / "drawing0File", (stamp, stamp))
        program = desk.start("--scale", factor)
        scene = launched(desk, program)
        desk.key("ctrl+o")
        desk.wait_for_screen(gallery_shown(scene), what="the gallery")
        time.sleep(1.5)  # the fade and the thumbnail
        shot = desk.screenshot()
        left, top, width, height = tile_rectangle(2)
        strip = scene.rectangle(left + 1, top + height - 40, width - 2, 39)
        x0, y0, w, h = (round(value) for value in strip)
        ink = [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
               if is_white(shot.at(x, y))]
        require(ink, "the kept drawing's tile shows no label")
        columns = [x for x, _ in ink]
        rows = [y for _, y in ink]
        unit = scene.factor
        margin_left = (min(columns) - x0) / unit
        margin_right = (x0 + w - 1 - max(columns)) / unit
        tall = (max(rows) - min(rows)) / unit
        require(margin_left >= 8 and margin_right >= 8,
                f"the label runs to the tile's edges ({margin_left:.1f} and {margin_right:.1f} "
                "units clear): it is cut")
        require(tall >= 18, f"the label is {tall:.1f} units tall: not two lines of "
                "readable text")
        require(program.quit() == 0, "murvale did not end with status 0")
    return run


# ---- what an export right after a start holds ---------------------------------------------


def export_after_start_holds_files_drawing(desk):
    seed(desk, 20)
    program = desk.start("--scale", "1")
    launched(desk, program)
    desk.key("ctrl+e")
    wait_for_dialog(desk, program, "Ctrl+E")
    desk.key("Return")
    pictures = require(poll(lambda: list((desk.home / "Pictures/Murvale").glob("*.png")),
                            PATIENCE), "the export wrote no picture")
    time.sleep(1)
    converted = desk.run_tool("convert", str(pictures[0]), "-format", "%[fx:maxima]", "info:")
    brightest = float(converted.stdout)
    require(brightest > 0.3, f"the exported picture is black (brightest {brightest:.2f}) while "
            "the files hold a yellow drawing")
    require(program.quit() == 0, "murvale did not end with status 0")


def export_without_drawing_is_disabled(desk):
    program = desk.start("--scale", "1")
    launched(desk, program)
    time.sleep(1.5)
    desk.key("ctrl+e")
    time.sleep(3)
    require(not program.mapped_windows(), "Ctrl+E without any drawing opened a dialog")
    require(program.quit() == 0, "murvale did not end with status 0")


# ---- commands pressed while a stroke is held -----------------------------------------------

# key, what undoes its side effect afterwards (keys pressed once the stroke has ended)
COMMANDS = [
    ("ctrl+e", ["Escape"]),
    ("ctrl+shift+e", ["Escape"]),
    ("F11", ["F11"]),
    ("alt+s", ["alt+s"]),
    ("y", []),
    ("F1", ["Escape"]),  # the alert that no browser could be started, on a desk without one
    ("ctrl+o", ["Escape"]),
]


def held_stroke_ends_and_saves(key, after):
    def run(desk):
        program = desk.start("--scale", "1")
        scene = launched(desk, program)
        desk.press(*scene.point(100, 240))
        for x in range(110, 181, 10):
            time.sleep(0.03)
            desk.move(*scene.point(x, 240))
        time.sleep(0.3)
        desk.key(key)
        time.sleep(1.5)
        for undo in after:
            desk.key(undo)
            time.sleep(1.0)
        # The rest of the drag, wherever the window now is, draws nothing.
        for x in range(190, 261, 10):
            time.sleep(0.03)
            desk.move(*Scene(program).point(x, 240))
        desk.release()
        time.sleep(AUTOSAVE_SECONDS + 2.5)
        strokes = strokes_in(desk.documents)
        program.kill()  # what the autosave wrote is all there is
        require(strokes is not None, f"{key}: the held stroke never reached the drawing file")
        require(len(strokes) == 1, f"{key}: the file holds {len(strokes)} strokes, not one")
        farthest = max(x for x, _ in strokes[0])
        require(farthest <= 181, f"{key}: the stroke went on after the key, to x {farthest:.0f}")
    return run


# ---- the notice line over the board -------------------------------------------------------


def notice_lets_strokes_through(desk):
    # A file where the data folder would be: no save can succeed, and the notice says so.
    (desk.home / ".local/share").mkdir(parents=True)
    (desk.home / ".local/share/Murvale").write_text("not a folder")
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    desk.key("y")
    desk.drag(scene.line((120, 300), (200, 300), 8))
    notice = scene.rectangle(80, 12, 160, 20)
    desk.wait_for_screen(lambda shot: share(shot, notice, lambda rgb: rgb[0] > rgb[2] + 15) > 0.3,
                         10, "the notice that the drawing could not be saved")
    # A stroke that starts under the notice and runs down out of it shows below it.
    desk.drag(scene.line((160, 20), (160, 200), 18))
    desk.wait_for_screen(
        lambda shot: desktop_checks.is_pen_colour(shot.at(*scene.point(160, 150)), 120), 10,
        "the stroke started under the notice")
    # The close control at the notice's top right corner dismisses it.
    desk.click(*scene.point(299, 21))
    desk.wait_for_screen(lambda shot: share(shot, scene.rectangle(250, 38, 50, 6),
                                            lambda rgb: rgb[0] > rgb[2] + 15) < 0.05, 10,
                         "the notice gone after its close control")
    program.kill()


ROWS = [
    Row("the save menu opens beside the button on a right click",
        save_menu(open_by_right_click, "a right click")),
    Row("the save menu opens beside the button on a long press",
        save_menu(open_by_long_press, "a long press")),
    Row("the save menu opens beside the button on the menu key",
        save_menu(open_by_menu_key, "the menu key")),
    Row("the save menu opens on a right click, without a window manager",
        save_menu(open_by_right_click, "a right click"), window_manager=False),
    Row("the save menu opens on a long press, without a window manager",
        save_menu(open_by_long_press, "a long press"), window_manager=False),
    Row("the save menu opens on the menu key, without a window manager",
        save_menu(open_by_menu_key, "the menu key"), window_manager=False),
    Row("the save menu opens after a 300-stroke replay and an export at 1x",
        save_menu_after_replay_and_export("1")),
    Row("the save menu opens after a 300-stroke replay and an export at 2x",
        save_menu_after_replay_and_export("2")),
    Row("Tab moves the focus after the gallery opened from the board",
        tab_after_gallery_from_board),
    Row("the focus goes back to the panel button after the gallery", tab_after_gallery_from_panel),
    Row("Escape cancels a running export", escape_cancels_export),
    Row("Tab reaches the export's Cancel", tab_reaches_cancel),
    Row("Delete in the gallery takes one Return, the ring stays", delete_takes_one_return),
    Row("the gallery's labels stand whole at 1x", label_is_whole("1")),
    Row("the gallery's labels stand whole at 2.5x", label_is_whole("2.5"), screen=(1280, 1300)),
    Row("an export right after a start holds the files' drawing",
        export_after_start_holds_files_drawing),
    Row("without a drawing Ctrl+E opens nothing", export_without_drawing_is_disabled),
] + [
    Row(f"{key} ends a held stroke, which the autosave keeps", held_stroke_ends_and_saves(key, after))
    for key, after in COMMANDS
] + [
    Row("the notice line lets a stroke under it through", notice_lets_strokes_through),
]
