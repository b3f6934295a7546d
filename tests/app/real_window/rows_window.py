"""Rows for the window itself: strokes that survive every change of the window's factor, the
panel's scroll indicator, the first start's size on portrait and small screens (X with openbox
or none, and Weston), a hostile remembered geometry, the panel's pictures at the pixel scale, and
the maximised state under fullscreen."""

import shutil
import signal
import struct
import subprocess
import time

import desktop_checks
from harness import (BOARD_HEIGHT, BOARD_WIDTH, Failure, Row, Scene, compare, launched, poll,
                     require)

# ---- strokes through a change of the window's factor -------------------------------------------

STROKE = ((120, 200), (280, 200))  # scene units, a yellow line across the board


def _stroke_shown(scene):
    return lambda shot: desktop_checks.is_pen_colour(shot.at(*scene.point(200, 200)), 120)


def _at_factor(factor):
    """The scene once the window shows it at that factor (within 2 %)."""
    def settle(desk, program):
        def fitted():
            scene = Scene(program)
            return scene if abs(scene.factor - factor) < 0.02 else None

        scene = require(poll(fitted), f"the window did not reach the factor {factor}: "
                                      f"{program.geometry()}")
        time.sleep(0.5)  # the configure events and repaints of the change settle
        return scene
    return settle


def _filling_the_screen(desk, program):
    """The scene once the window has grown to fill the screen (its factor measured)."""
    require(poll(lambda: Scene(program).factor > 1.5), "the window did not grow")
    time.sleep(1)
    return Scene(program)


def _keeps_strokes(start_factor, change, settle):
    """A stroke, a change of the window's factor, then the next mark (a tap below the stroke):
    the stroke is still on the screen."""
    def run(desk):
        program = desk.start("--scale", str(start_factor))
        scene = launched(desk, program)
        desk.key("y")
        desk.drag(scene.line(*STROKE, 16))
        desk.wait_for_screen(_stroke_shown(scene), what="the stroke before the change")
        change(desk, program)
        scene = settle(desk, program)
        desk.click(*scene.point(200, 350))
        desk.wait_for_screen(
            lambda shot: max(shot.at(*scene.point(200, 350))) > 40, what="the tap's mark")
        shot = desk.screenshot()
        for x in (140, 200, 260):
            require(desktop_checks.is_pen_colour(shot.at(*scene.point(x, 200)), 120),
                    f"the stroke drawn before the change is gone at unit {x} after the next "
                    f"mark (factor {scene.factor:.2f}): {shot.at(*scene.point(x, 200))}")
        require(program.quit() == 0, "murvale did not end with status 0")
    return run


def _resized_to(factor):
    return lambda desk, program: desk.resize_window(program.window, BOARD_WIDTH * factor,
                                                    BOARD_HEIGHT * factor)


def _maximised(desk, program):
    desk.set_window_state(program.window, True, "MAXIMIZED_VERT", "MAXIMIZED_HORZ")


def _f11(desk, program):
    desk.key("F11")


# ---- the panel's scroll indicator ---------------------------------------------------------------

# The indicator: 3 units wide, 10 units in from the panel's right edge (60 units wide).
INDICATOR_LEFT = 60 - 10 - 3


def _indicator_shows(factor):
    def run(desk):
        program = desk.start("--scale", str(factor))
        scene = launched(desk, program)
        column = (*scene.point(INDICATOR_LEFT - 1, 0), 5 * scene.factor,
                  BOARD_HEIGHT * scene.factor)
        pens = (*scene.point(10, 0), 30 * scene.factor, BOARD_HEIGHT * scene.factor)
        frames = []
        started = time.monotonic()
        while time.monotonic() - started < 4:  # the hint, then the flash 2.5 s after the launch
            frames.append(desk.screenshot())
            time.sleep(0.05)
        time.sleep(2)  # the flash has faded: the panel alone, at rest at the top
        baseline = desk.screenshot()
        # In a frame where the pens stand where they rest, the indicator is the only change: a
        # bar of light, colourless pixels in its column.
        shown = [compare(shot, baseline, *column)[1] for shot in frames
                 if compare(shot, baseline, *pens, step=3)[0] < 5]
        require(shown, f"no frame of {len(frames)} showed the panel at rest")
        require(max(shown) >= 30 * scene.factor,
                f"no frame of the launch shows the scroll indicator ({len(frames)} frames, "
                f"{len(shown)} with the panel at rest; at most {max(shown)} light pixels in "
                f"its column)")
        require(program.quit() == 0, "murvale did not end with status 0")
    return run


# ---- the first start's size ---------------------------------------------------------------------

def _first_start_fits(expected):
    def run(desk):
        program = desk.start()
        width, height = desk.screen
        size = require(poll(lambda: _stable_size(program)), "the window's size did not settle")
        x, y, _, _ = program.geometry()
        require(size == expected,
                f"a first start on a {width} × {height} screen opened {size[0]} × {size[1]}, "
                f"not {expected[0]} × {expected[1]}")
        require(x >= 0 and x + size[0] <= width and y >= 0 and y + size[1] <= height,
                f"the window at ({x}, {y}) leaves the {width} × {height} screen")
        require(program.quit() == 0, "murvale did not end with status 0")
    return run


def _stable_size(program):
    first = program.geometry()[2:]
    time.sleep(0.5)
    return first if program.geometry()[2:] == first else None


def _geometry_bytes(frame, normal, maximised=False, fullscreen=False, screen_width=1280):
    """QWidget::saveGeometry's layout 3.0 (big-endian QDataStream): magic, version 3.0, the frame
    and normal rectangles as left, top, right, bottom, the screen's number, the maximised and
    fullscreen bytes, the screen's width and the inner rectangle."""
    def rect(left, top, width, height):
        return struct.pack(">iiii", left, top, left + width - 1, top + height - 1)
    return (struct.pack(">IHH", 0x1D9D0CB, 3, 0) + rect(*frame) + rect(*normal)
            + struct.pack(">iBBi", 0, 2 if maximised else 0, 4 if fullscreen else 0, screen_width)
            + rect(*frame))


def _write_geometry(desk, geometry):
    """A settings file that remembers that geometry, as QSettings writes a byte array."""
    desk.settings.parent.mkdir(parents=True, exist_ok=True)
    escaped = "".join(f"\\x{byte:x}" if byte else "\\0" for byte in geometry)
    desk.settings.write_text(f"[General]\nwindowGeometry=@ByteArray({escaped})\n")


def _hostile_geometry_fits(frame):
    def run(desk):
        _write_geometry(desk, _geometry_bytes(frame, frame))
        program = desk.start()
        size = require(poll(lambda: _stable_size(program)), "the window's size did not settle")
        x, y, _, _ = program.geometry()
        width, height = desk.screen
        require(x >= 0 and y >= 0 and x + size[0] <= width and y + size[1] <= height,
                f"a remembered {frame[2]} × {frame[3]} at ({frame[0]}, {frame[1]}) opened "
                f"{size[0]} × {size[1]} at ({x}, {y}), not inside the {width} × {height} screen")
        launched(desk, program)  # and the scene shows there
        require(program.quit() == 0, "murvale did not end with status 0")
    return run


# ---- Weston ---------------------------------------------------------------------------------

def _weston_first_start(desk):
    """Weston's headless back end with a 720 × 1440 output: the first start's size, as the
    geometry saved at the end says (Wayland tells a client nothing of its place)."""
    if not shutil.which("weston"):
        print("SKIP (this row): weston is not installed (Debian's weston package)")
        return
    runtime = desk.work / "runtime"
    socket = "murvale-weston"
    log = open(desk.work / "weston.log", "wb")
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=720",
         "--height=1440", f"--socket={socket}", "--idle-time=0"],
        env={**desk.environment, "XDG_RUNTIME_DIR": str(runtime)}, stdout=log, stderr=log)
    desk.servers.append(weston)
    require(poll(lambda: (runtime / socket).exists(), 20),
            "weston did not start: " + (desk.work / "weston.log").read_text(errors="replace"))
    environment = dict(desk.environment)
    environment.pop("DISPLAY", None)
    environment.update({"WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"})
    err = open(desk.work / "wayland.err", "wb")
    program = subprocess.Popen([str(desk.program)], env=environment, cwd=desk.work,
                               stdout=subprocess.DEVNULL, stderr=err)
    try:
        time.sleep(8)  # the window is made and shown; its size is fixed before it maps
        require(program.poll() is None, "murvale ended under weston: "
                + (desk.work / "wayland.err").read_text(errors="replace"))
    finally:
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
        program.wait(30)
    size = _saved_size(desk)
    require(size is not None, "murvale saved no window geometry under weston: "
            + (desk.work / "wayland.err").read_text(errors="replace"))
    require(size == (640, 960),
            f"a first start on a 720 × 1440 Weston output opened {size[0]} × {size[1]}, "
            f"not 640 × 960")


def _saved_size(desk):
    """The inner size in the geometry the settings remember (its last rectangle)."""
    if not desk.settings.exists():
        return None
    for line in desk.settings.read_text(errors="replace").splitlines():
        key, _, value = line.partition("=")
        value = value.strip('"')
        if key == "windowGeometry" and value.startswith("@ByteArray(") and value.endswith(")"):
            data = _unescaped(value[len("@ByteArray("):-1])
            if len(data) >= 16:
                left, top, right, bottom = struct.unpack(">iiii", data[-16:])
                return right - left + 1, bottom - top + 1
    return None


SIMPLE_ESCAPES = {"0": 0, "a": 7, "b": 8, "f": 12, "n": 10, "r": 13, "t": 9, "v": 11,
                  '"': 34, "\\": 92}


def _unescaped(text):
    """QSettings' escapes of a byte array in its text files: \\0, \\n…, \\", \\\\, and
    \\x with the hex digits that follow."""
    data = bytearray()
    i = 0
    while i < len(text):
        if text[i] != "\\" or i + 1 >= len(text):
            data.append(ord(text[i]) & 0xFF)
            i += 1
        elif text[i + 1] == "x":
            j = i + 2
            while j < len(text) and text[j] in "0123456789abcdefABCDEF":
                j += 1
            data.append(int(text[i + 2:j] or "0", 16) & 0xFF)
            i = j
        else:
            data.append(SIMPLE_ESCAPES.get(text[i + 1], ord(text[i + 1]) & 0xFF))
            i += 2
    return bytes(data)


# ---- the panel's pictures at the pixel scale --------------------------------------------------

def _bundle(desk):
    for folder in (desk.program.parent.parent / "resources",
                   desk.program.parent.parent / "share/murvale/resources"):
        if (folder / "undo@2x.png").exists():
            return folder
    raise Failure("the program's resources are not beside it")


def _reference(desk, file, pixels, background):
    """The image as the screen would show it at that many pixels square over the panel's colour:
    ImageMagick scales and flattens it, and hands it over as a PPM."""
    path = desk.work / "reference.ppm"
    desk.run_tool("convert", str(file), "-resize", f"{pixels}x{pixels}!", "-background",
                  "rgb(%d,%d,%d)" % background, "-flatten", f"ppm:{path}")
    return desktop_checks.Picture(path)


def _difference(shot, left, top, reference):
    total = 0
    for y in range(reference.height):
        for x in range(reference.width):
            total += sum(abs(a - b) for a, b in zip(shot.at(left + x, top + y),
                                                      reference.at(x, y)))
    return total / (reference.width * reference.height)


def _pictures_are_the_twins(factor):
    def run(desk):
        program = desk.start("--scale", str(factor))
        scene = launched(desk, program)
        time.sleep(3)  # the launch's scroll hint is over: the panel rests at the top
        shot = desk.screenshot()
        bundle = _bundle(desk)
        background = shot.at(*scene.point(2, 340))  # the panel beside the undo button
        # (left, top, size in units, image): the undo button's picture and a pen's indicator.
        for left, top, units, name in ((10, 341, 40, "undo"), (6, 49, 48, "Yellow ButtonSel")):
            pixels = round(units * scene.factor)
            x, y = (round(v) for v in scene.point(left, top))
            twin = _difference(shot, x, y, _reference(desk, bundle / f"{name}@2x.png", pixels,
                                                     background))
            single = _difference(shot, x, y, _reference(desk, bundle / f"{name}.png", pixels,
                                                       background))
            require(twin < single,
                    f"at --scale {factor} the panel's {name} looks like the 1× image smoothed up "
                    f"(off by {single:.1f} from it, by {twin:.1f} from the @2x image)")
        require(program.quit() == 0, "murvale did not end with status 0")
    return run


# ---- the maximised state under fullscreen ---------------------------------------------------

def _maximised_after_fullscreen(key):
    def run(desk):
        program = desk.start("--scale", "1")
        launched(desk, program)
        _maximised(desk, program)
        require(poll(lambda: "MAXIMIZED_VERT" in desk.window_states(program.window)),
                "openbox did not maximise the window")
        desk.key("F11")
        require(poll(lambda: "FULLSCREEN" in desk.window_states(program.window)),
                "F11 did not make the window fullscreen")
        require(program.quit() == 0, "murvale did not end with status 0")
        again = desk.start()
        require(poll(lambda: "FULLSCREEN" in desk.window_states(again.window)),
                "the second start did not come back fullscreen")
        time.sleep(1)
        desk.key(key)
        require(poll(lambda: "FULLSCREEN" not in desk.window_states(again.window)),
                f"{key} did not leave fullscreen")
        time.sleep(1)
        states = desk.window_states(again.window)
        require("MAXIMIZED_VERT" in states and "MAXIMIZED_HORZ" in states,
                f"after {key} the window is no longer maximised: {states or 'no states'}, "
                f"{again.geometry()[2:]}")
        require(again.quit() == 0, "murvale did not end with status 0")
    return run


ROWS = [
    Row("a resize from 1 to 1.5 keeps the strokes through the next mark, with openbox",
        _keeps_strokes(1, _resized_to(1.5), _at_factor(1.5))),
    Row("a resize from 2 to 1 keeps the strokes through the next mark, without a window manager",
        _keeps_strokes(2, _resized_to(1), _at_factor(1)), window_manager=False),
    Row("maximising keeps the strokes through the next mark",
        _keeps_strokes(1, _maximised, _filling_the_screen)),
    Row("F11 keeps the strokes through the next mark",
        _keeps_strokes(1, _f11, _filling_the_screen)),
    Row("the scroll indicator shows at the launch, at 1", _indicator_shows(1)),
    Row("the scroll indicator shows at the launch, at 2", _indicator_shows(2)),
    Row("a first start on a 720 × 1440 screen fits it, with openbox",
        _first_start_fits((640, 960)), screen=(720, 1440)),
    Row("a first start on a 720 × 1440 screen fits it, without a window manager",
        _first_start_fits((640, 960)), screen=(720, 1440), window_manager=False),
    Row("a first start on a 600 × 400 screen opens at the largest factor that fits",
        _first_start_fits((227, 340)), screen=(600, 400), window_manager=False),
    Row("a first start on a 720 × 1440 Weston output fits it", _weston_first_start),
    Row("a remembered 100000 × 150000 opens inside the screen",
        _hostile_geometry_fits((0, 0, 100000, 150000)), window_manager=False),
    Row("a remembered place near INT_MAX opens inside the screen",
        _hostile_geometry_fits((2**31 - 400, 2**31 - 600, 320, 480)), window_manager=False),
    Row("a geometry from a larger machine opens inside the screen, with openbox",
        _hostile_geometry_fits((2000, 100, 960, 1440))),
    Row("the panel's pictures at --scale 2 are the @2x images", _pictures_are_the_twins(2)),
    Row("the panel's pictures at --scale 1.5 are the @2x images", _pictures_are_the_twins(1.5)),
    Row("Escape after a restart into fullscreen from maximised leaves it maximised",
        _maximised_after_fullscreen("Escape")),
    Row("F11 after a restart into fullscreen from maximised leaves it maximised",
        _maximised_after_fullscreen("F11")),
]
