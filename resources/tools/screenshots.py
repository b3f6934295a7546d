#!/usr/bin/env python3
"""Screenshots of every screen murvale shows, in English, German and Japanese, at 1× and at 2.5×
(Qt's scale factor, as on a HiDPI screen), each on a virtual X server (Xvfb) of its own with the
openbox window manager, an isolated session and a temporary HOME. Real pointer and key events
(xdotool) drive the program; the screen is read back from the root window and cut to the
program's windows. Needs Xvfb, openbox, xdotool and ImageMagick (the set-up installs them).

    resources/tools/screenshots.py OUTPUT_FOLDER [--program PROGRAM] [--only NAME_PART]

PROGRAM defaults to build/ci/app/murvale. OUTPUT_FOLDER gets LANGUAGE-FACTOR-SCREEN.png for
every screen: the board with strokes, the save button's menu, the save alert, the export
dialog, the progress bar during an export, the export's alert, the print dialog, the gallery,
the notice line when the drawing cannot be saved, the failed save's alert and the quit question.
"""

import argparse
import pathlib
import shutil
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests/app/real_window"))
import harness  # noqa: E402  (it puts tests/app on the path for desktop_checks)
import desktop_checks  # noqa: E402
from harness import Desk, launched, poll, require  # noqa: E402

LANGUAGES = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8", "ja": "ja_JP.UTF-8"}
# Qt's scale factor and a screen that holds the window and its dialogs at it.
FACTORS = {"1x": ("1", (1280, 1024)), "2.5x": ("2.5", (2560, 1600))}
TAB_STOPS_TO_SAVE = 11  # from the board: the pens, undo, clear, replay, then save
# A video of this many strokes runs long enough to be seen with its bar.
LONG_EXPORT_STROKES = 3000
# Room kept round the program's windows for the window manager's frames.
FRAME = 40


class Shooter:
    """Takes the screenshots of one language and factor into the output folder."""

    def __init__(self, desk, output, prefix):
        self.desk = desk
        self.output = output
        self.prefix = prefix
        self.program = None

    def shoot(self, screen):
        """Writes the screen cut to the program's mapped windows and popups (and their frames)."""
        time.sleep(0.6)  # fades, popups' first paint
        boxes = [self.program.geometry()]
        with self.desk.x_display() as display:
            for window in self.program.mapped_windows():
                boxes.append(display.geometry(window))
        left = max(min(x for x, _, _, _ in boxes) - FRAME, 0)
        top = max(min(y for _, y, _, _ in boxes) - FRAME, 0)
        right = min(max(x + w for x, _, w, _ in boxes) + FRAME, self.desk.screen[0])
        bottom = min(max(y + h for _, y, _, h in boxes) + FRAME, self.desk.screen[1])
        path = self.output / f"{self.prefix}-{screen}.png"
        self.desk.run_tool("import", "-window", "root", "-crop",
                           f"{right - left}x{bottom - top}+{left}+{top}", "+repage", str(path))
        print(f"wrote {path}")

    def wait_for_dialog(self, what):
        require(poll(self.program.mapped_windows, 30), f"{what}: no window was mapped")
        time.sleep(1.0)

    def wait_for_no_dialog(self, what):
        require(poll(lambda: not self.program.mapped_windows(), 30), f"{what}: still open")

    def wait_for_popup(self, what):
        require(poll(self.program.mapped_popups, 10), f"{what}: no popup was mapped")

    def escape_all(self):
        for _ in range(3):
            if not self.program.mapped_windows():
                return
            self.desk.key("Escape")
            time.sleep(0.5)


def seed(desk):
    """A long drawing in the files, and two kept drawings for the gallery."""
    desktop_checks.seed_drawing(desk.documents, 100, 100, 10, 5, 20, LONG_EXPORT_STROKES)
    for name in ("2026-12-18 09.15.00", "2026-12-19 07.30.12"):
        kept = desk.documents / "drawings" / name
        kept.mkdir(parents=True)
        desktop_checks.seed_drawing(kept, 80, 300, 12, -8, 16, 20)


def draw(desk, scene):
    """A few strokes of different pens across the board."""
    for key, start, end in (("y", (90, 80), (280, 160)), ("r", (100, 220), (290, 260)),
                            ("b", (120, 320), (250, 420)), ("g", (280, 300), (100, 440))):
        desk.key(key)
        desk.drag(scene.line(start, end, 16))
    time.sleep(1.5)


def ordinary_screens(shooter):
    desk = shooter.desk
    seed(desk)
    program = shooter.program = desk.start("--scale", "1", "--nosound")
    scene = launched(desk, program)
    time.sleep(1.5)  # the launch's scroll hint ends

    # With a blank board the exports take the long drawing of the files.
    desk.key("ctrl+shift+e")
    shooter.wait_for_dialog("the video export's dialog")
    shooter.shoot("export-dialog")
    desk.key("Return")
    time.sleep(3.0)
    shooter.shoot("export-progress")
    desk.key("Escape")  # cancels the export
    time.sleep(1.0)

    desk.key("ctrl+o")
    time.sleep(2.0)
    shooter.shoot("gallery")
    desk.key("Escape")
    time.sleep(1.5)

    desk.click(*scene.point(200, 300))
    draw(desk, scene)
    shooter.shoot("board")

    desk.click(*scene.point(200, 30))
    time.sleep(0.5)
    for _ in range(TAB_STOPS_TO_SAVE):
        desk.key("Tab")
    desk.key("Menu")
    shooter.wait_for_popup("the save button's menu")
    shooter.shoot("save-menu")
    desk.key("Escape")
    time.sleep(0.5)

    desk.key("ctrl+s")
    shooter.wait_for_dialog("the save's alert")
    shooter.shoot("save-alert")
    shooter.escape_all()

    desk.key("ctrl+e")
    shooter.wait_for_dialog("the picture export's dialog")
    desk.key("Return")
    require(poll(lambda: list((desk.home / "Pictures/Murvale").glob("Murvale *.png")), 120),
            "the picture export wrote nothing")
    time.sleep(1.5)
    shooter.wait_for_dialog("the export's alert")
    shooter.shoot("export-alert")
    shooter.escape_all()

    desk.key("ctrl+p")
    shooter.wait_for_dialog("the print dialog")
    time.sleep(1.5)
    shooter.shoot("print-dialog")
    shooter.escape_all()
    program.quit()


def failing_screens(shooter):
    """Nothing can be saved: files where the drawing folder and the Pictures folder would be."""
    desk = shooter.desk
    (desk.home / ".local/share").mkdir(parents=True)
    (desk.home / ".local/share/Murvale").write_text("not a folder")
    (desk.home / "Pictures").write_text("not a folder")
    program = shooter.program = desk.start("--scale", "1", "--nosound")
    scene = launched(desk, program)
    time.sleep(1.5)
    desk.key("r")
    desk.drag(scene.line((100, 240), (290, 300), 16))
    time.sleep(2.5)  # the autosave fails a second after the stroke
    shooter.shoot("notice")

    desk.key("ctrl+s")
    shooter.wait_for_dialog("the failed save's alert")
    shooter.shoot("save-failed-alert")
    shooter.escape_all()

    desk.key("ctrl+q")
    shooter.wait_for_dialog("the quit question")
    shooter.shoot("quit-question")
    program.process.kill()


def run(program, output, language, factor, only):
    locale = LANGUAGES[language]
    scale, screen = FACTORS[factor]
    for part in (ordinary_screens, failing_screens):
        name = f"{language}-{factor}-{part.__name__}"
        if only not in name:
            continue
        with Desk(program, screen) as desk:
            desk.environment.update({"LANG": locale, "QT_SCALE_FACTOR": scale})
            for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
                desk.environment.pop(variable, None)
            shooter = Shooter(desk, output, f"{language}-{factor}")
            try:
                part(shooter)
            except harness.Failure as failure:
                print(f"{name}: {failure}", file=sys.stderr)
                for started in desk.programs:
                    print(started.stderr(), file=sys.stderr)
                return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("output")
    parser.add_argument("--program", default=str(ROOT / "build/ci/app/murvale"))
    parser.add_argument("--only", default="")
    options = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool", "import"):
        if not shutil.which(tool):
            print(f"{tool} is not installed (the set-up installs it)", file=sys.stderr)
            return 1
    output = pathlib.Path(options.output).resolve()
    if output == ROOT or ROOT in output.parents:
        print("the output folder must be outside the repository", file=sys.stderr)
        return 1
    if not pathlib.Path(options.program).is_file():
        print(f"no program at {options.program}: build it first", file=sys.stderr)
        return 1
    output.mkdir(parents=True, exist_ok=True)
    results = [run(options.program, output, language, factor, options.only)
               for language in LANGUAGES for factor in FACTORS]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
