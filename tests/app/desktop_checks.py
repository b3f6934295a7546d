#!/usr/bin/env python3
"""Checks for the desktop end-to-end test: what an X server, a screenshot and the drawing files
say about a running or finished murvale. Standard library only; X11 through ctypes and libX11.

    desktop_checks.py window WINDOW              title, class, pid and icon sizes of a window
    desktop_checks.py close WINDOW               asks a window to close, as a window manager does
    desktop_checks.py unfocus                    takes the input focus from every window
    desktop_checks.py focused WINDOW             the window has the input focus
    desktop_checks.py launch-gone PPM SCALE      the board is black and the panel shows its pens
    desktop_checks.py stroke DOCS PEN SCALE X Y DX DY STEPS
                                                 the drawing files hold that one dragged stroke
    desktop_checks.py stroke-after-clear DOCS PEN SCALE X Y DX DY STEPS
                                                 the same for a drawing begun after a clear
    desktop_checks.py stroke-in DOCS PEN SCALE LEFT TOP X Y DX DY STEPS
                                                 the same for a scene shown from (LEFT, TOP)
    desktop_checks.py fitted PPM LEFT TOP SCALE  the scene at that place and factor, black around
    desktop_checks.py glow PPM X0 Y0 X1 Y1       the replayed glow along a line in the window
    desktop_checks.py live PPM X0 Y0 X1 Y1       the yellow pen's live stroke along a line
    desktop_checks.py smooth PPM X0 Y0 X1 Y1     a doubled window shows the board scaled smoothly
    desktop_checks.py seed DOCS X Y DX DY STEPS COUNT
                                                 writes a yellow drawing of that dragged stroke
                                                 and COUNT short strokes in the bottom-left corner

Each check prints what it found and exits 0 when it holds, 1 when it does not, 2 on bad use.
Window coordinates are pixels of the window; board coordinates have y upwards over 480 units.
"""

import ctypes
import math
import pathlib
import plistlib
import struct
import sys

BOARD_WIDTH = 320
BOARD_HEIGHT = 480
PANEL_WIDTH = 60


# ---- X11 ---------------------------------------------------------------------------------------


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class Display:
    """One connection to the X server named by DISPLAY."""

    CLIENT_MESSAGE = 33

    def __init__(self, name=None):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
        ]
        self.x.XSendEvent.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)
        ]
        self.x.XSetInputFocus.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong
        ]
        self.x.XGetInputFocus.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int)
        ]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        self.x.XTranslateCoordinates.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
            ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p,
        ]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.handle = self.x.XOpenDisplay(name.encode() if name else None)
        if not self.handle:
            raise SystemExit("cannot open the X display")

    def close(self):
        self.x.XCloseDisplay(self.handle)

    def root(self):
        return self.x.XDefaultRootWindow(self.handle)

    def geometry(self, window):
        """(x, y, width, height) of a window's inside on the screen, wherever a window manager
        has put its frame."""
        root = ctypes.c_ulong()
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        self.x.XGetGeometry(self.handle, window, ctypes.byref(root), ctypes.byref(x),
                            ctypes.byref(y), ctypes.byref(width), ctypes.byref(height),
                            ctypes.byref(border), ctypes.byref(depth))
        self.x.XTranslateCoordinates(self.handle, window, self.root(), 0, 0, ctypes.byref(x),
                                     ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value, width.value, height.value

    def atom(self, name):
        return self.x.XInternAtom(self.handle, name.encode(), 0)

    def property(self, window, name):
        """The property's items: bytes for format 8, a list of ints for 32; None when absent."""
        actual_type = ctypes.c_ulong()
        actual_format = ctypes.c_int()
        count = ctypes.c_ulong()
        after = ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self.x.XGetWindowProperty(
            self.handle, window, self.atom(name), 0, 1 << 24, 0, 0, ctypes.byref(actual_type),
            ctypes.byref(actual_format), ctypes.byref(count), ctypes.byref(after),
            ctypes.byref(data))
        if status != 0 or actual_type.value == 0:
            return None
        try:
            if actual_format.value == 8:
                return ctypes.string_at(data, count.value)
            if actual_format.value == 32:  # Xlib hands 32-bit items over as C longs
                return list((ctypes.c_long * count.value).from_address(data.value))
            return None
        finally:
            if data:
                self.x.XFree(data)

    def send_delete_window(self, window):
        event = XEvent()
        event.xclient.type = self.CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.data[0] = self.atom("WM_DELETE_WINDOW")
        sent = self.x.XSendEvent(self.handle, window, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.handle)
        return sent != 0

    def set_focus_to_none(self):
        self.x.XSetInputFocus(self.handle, 0, 0, 0)  # None, RevertToNone, CurrentTime
        self.x.XSync(self.handle, 0)

    def focus(self):
        window = ctypes.c_ulong()
        revert = ctypes.c_int()
        self.x.XGetInputFocus(self.handle, ctypes.byref(window), ctypes.byref(revert))
        return window.value


def icon_sizes(items):
    """The sizes in a _NET_WM_ICON property: width, height, then width × height pixels, repeated."""
    sizes = []
    index = 0
    while index + 2 <= len(items):
        width, height = items[index], items[index + 1]
        pixels = items[index + 2:index + 2 + width * height]
        if width <= 0 or height <= 0 or len(pixels) != width * height:
            break
        visible = sum(1 for pixel in pixels if (pixel >> 24) & 0xFF)
        sizes.append((width, height, visible))
        index += 2 + width * height
    return sizes


def check_window(window):
    display = Display()
    try:
        name = display.property(window, "_NET_WM_NAME")
        wm_class = display.property(window, "WM_CLASS")
        pid = display.property(window, "_NET_WM_PID")
        icon = display.property(window, "_NET_WM_ICON")
        protocols = display.property(window, "WM_PROTOCOLS") or []
        delete_window = display.atom("WM_DELETE_WINDOW")
    finally:
        display.close()
    print("title=%s" % (name.decode("utf-8", "replace") if name is not None else ""))
    parts = wm_class.split(b"\0") if wm_class else []
    print("class=%s" % (parts[1].decode() if len(parts) > 1 else ""))
    print("pid=%s" % (pid[0] if pid else ""))
    sizes = icon_sizes(icon or [])
    print("icon=%s" % " ".join("%dx%d:%d" % size for size in sizes))
    print("closable=%s" % ("yes" if delete_window in protocols else "no"))
    return 0


def close_window(window):
    display = Display()
    try:
        return 0 if display.send_delete_window(window) else 1
    finally:
        display.close()


def unfocus():
    display = Display()
    try:
        display.set_focus_to_none()
        return 0
    finally:
        display.close()


def check_focused(window):
    display = Display()
    try:
        focus = display.focus()
    finally:
        display.close()
    print("focus=%d" % focus)
    return 0 if focus == window else 1


# ---- screenshots -------------------------------------------------------------------------------


class Picture:
    """An 8-bit binary PPM (P6), as ImageMagick writes a window's screenshot."""

    def __init__(self, path):
        data = pathlib.Path(path).read_bytes()
        fields = []
        position = 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            if data[position:position + 1] == b"#":
                position = data.index(b"\n", position)
                continue
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise SystemExit("%s is not an 8-bit binary PPM" % path)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[position + 1:position + 1 + self.width * self.height * 3]
        if len(self.pixels) != self.width * self.height * 3:
            raise SystemExit("%s is cut short" % path)

    def at(self, x, y):
        x, y = round(x), round(y)
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise SystemExit("pixel (%d, %d) lies outside the %dx%d screenshot" %
                             (x, y, self.width, self.height))
        index = (y * self.width + x) * 3
        return tuple(self.pixels[index:index + 3])


def launch_gone(picture, scale, left=0, top=0):
    """The launch picture covers the whole window with coloured lines; once it has gone, the
    board is black and the panel shows its pens. A window not yet painted is black all over,
    so the pens tell it from a board that is ready. (left, top): the scene's place in picture."""
    board = panel = 0
    for y in range(round(10 * scale), round((BOARD_HEIGHT - 10) * scale), 2):
        for x in range(round((PANEL_WIDTH + 10) * scale), round(310 * scale), 2):
            board += max(picture.at(left + x, top + y)) > 12
        for x in range(0, round(PANEL_WIDTH * scale), 2):
            panel += max(picture.at(left + x, top + y)) > 60
    return board, panel


def check_launch_gone(path, scale):
    board, panel = launch_gone(Picture(path), scale)
    print("lit board pixels: %d, lit panel pixels: %d" % (board, panel))
    return 0 if board == 0 and panel >= 100 * scale * scale else 1


def check_fitted(path, left, top, scale):
    """The scene lies at (left, top) at that factor with black all around it: its panel's pens
    light the strip at its left edge, its board is black, and so is everything outside it."""
    picture = Picture(path)
    right, bottom = left + BOARD_WIDTH * scale, top + BOARD_HEIGHT * scale
    outside = panel = board = 0
    for y in range(0, picture.height, 3):
        for x in range(0, picture.width, 3):
            lit = max(picture.at(x, y)) > 12
            inside = left <= x < right and top <= y < bottom
            if not inside:
                outside += lit
            elif x < left + PANEL_WIDTH * scale:
                panel += max(picture.at(x, y)) > 60
            elif left + (PANEL_WIDTH + 10) * scale <= x < right - 10 * scale and \
                    top + 10 * scale <= y < bottom - 10 * scale:
                board += lit
    print("lit pixels outside the scene: %d, in its panel: %d, on its board: %d" %
          (outside, panel, board))
    return 0 if outside == 0 and board == 0 and panel >= 10 * scale * scale else 1


class Line:
    """A straight line in window pixels, with points along it and beside it."""

    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0 = x0, y0
        self.dx, self.dy = x1 - x0, y1 - y0
        length = math.hypot(self.dx, self.dy)
        self.normal = (-self.dy / length, self.dx / length)

    def point(self, along, beside=0.0):
        return (self.x0 + self.dx * along + self.normal[0] * beside,
                self.y0 + self.dy * along + self.normal[1] * beside)


def is_core(rgb):  # the glow's centre: a light, colourless grey
    return min(rgb) >= 140 and max(rgb) - min(rgb) <= 16


def is_pen_colour(rgb, brightness):  # the yellow pen: red and green alike and high, no blue
    red, green, blue = rgb
    return red >= brightness and green >= brightness and abs(red - green) <= 16 and blue <= 24


def is_black(rgb):
    return max(rgb) <= 10


def check_glow(path, x0, y0, x1, y1):
    """The bands across the replayed stroke, from the line outwards: a light colourless core (the
    live stroke is plain yellow there), the yellow body, the fading yellow halo, black beyond."""
    picture = Picture(path)
    line = Line(x0, y0, x1, y1)
    expectations = [
        (0, "core", is_core),
        (10, "body", lambda rgb: is_pen_colour(rgb, 120)),
        (-10, "body", lambda rgb: is_pen_colour(rgb, 120)),
        (16, "halo", lambda rgb: is_pen_colour(rgb, 30)),
        (-16, "halo", lambda rgb: is_pen_colour(rgb, 30)),
        (40, "black", is_black),
        (-40, "black", is_black),
    ]
    failures = 0
    for along in (0.3, 0.5, 0.7):
        for beside, band, holds in expectations:
            x, y = line.point(along, beside)
            rgb = picture.at(x, y)
            verdict = "ok" if holds(rgb) else "WRONG"
            failures += verdict != "ok"
            print("%-5s at (%3d, %3d), %+3d px beside the line: %s %s" %
                  (band, round(x), round(y), beside, rgb, verdict))
    # Corners of the board far from the stroke stay black.
    for x, y in ((300, 20), (300, 460), (80, 460)):
        if x < picture.width and y < picture.height and not is_black(picture.at(x, y)):
            print("far pixel at (%d, %d) is %s, not black" % (x, y, picture.at(x, y)))
            failures += 1
    return 0 if failures == 0 else 1


def check_live(path, x0, y0, x1, y1):
    """The live stroke of the yellow pen along a line in the window, black well beside it."""
    picture = Picture(path)
    line = Line(x0, y0, x1, y1)
    failures = 0
    for along in (0.2, 0.5, 0.8):
        for beside, band, holds in ((0, "stroke", lambda rgb: is_pen_colour(rgb, 150)),
                                    (30, "black", is_black), (-30, "black", is_black)):
            x, y = line.point(along, beside)
            rgb = picture.at(x, y)
            verdict = "ok" if holds(rgb) else "WRONG"
            failures += verdict != "ok"
            print("%-6s at (%3d, %3d): %s %s" % (band, round(x), round(y), rgb, verdict))
    return 0 if failures == 0 else 1


def check_smooth(path, x0, y0, x1, y1):
    """A board image doubled by repeating pixels shows only uniform aligned 2 × 2 blocks; scaled
    smoothly, the soft edges of the stroke make many of them uneven."""
    picture = Picture(path)
    left, right = sorted((x0, x1))
    top, bottom = sorted((y0, y1))
    blocks = uneven = 0
    for y in range(max(top - 40, 0) // 2 * 2, min(bottom + 40, picture.height - 1), 2):
        for x in range(max(left - 40, 0) // 2 * 2, min(right + 40, picture.width - 1), 2):
            quad = [picture.at(x, y), picture.at(x + 1, y), picture.at(x, y + 1),
                    picture.at(x + 1, y + 1)]
            if all(is_black(rgb) for rgb in quad):
                continue
            blocks += 1
            spread = max(max(c[i] for c in quad) - min(c[i] for c in quad) for i in range(3))
            uneven += spread > 6
    print("lit 2x2 blocks: %d, uneven: %d" % (blocks, uneven))
    return 0 if blocks >= 100 and uneven >= blocks // 10 else 1


# ---- drawing files -----------------------------------------------------------------------------


def read_list(path):
    try:
        with open(path, "rb") as file:
            items = plistlib.load(file)
    except (OSError, plistlib.InvalidFileException, ValueError) as error:
        print("cannot read %s: %s" % (path, error))
        return None
    if not isinstance(items, list):
        print("%s does not hold a list" % path)
        return None
    return items


def check_stroke(documents, pen, scale, x, y, dx, dy, steps):
    """The files hold one stroke of the pen, whose points are dragged positions in board units,
    oldest first, from the first to the last; the X server may merge some moves, never invent."""
    return check_stroke_in(documents, pen, scale, 0, 0, x, y, dx, dy, steps)


def check_stroke_after_clear(documents, pen, scale, x, y, dx, dy, steps):
    """check_stroke for a drawing begun after a clear, which keeps the colour list: the stroke's
    pen comes first in it, and the entries after it are left over from earlier drawings."""
    return check_stroke_in(documents, pen, scale, 0, 0, x, y, dx, dy, steps, leftovers=True)


def check_stroke_in(documents, pen, scale, left, top, x, y, dx, dy, steps, leftovers=False):
    """check_stroke for a scene whose top-left corner lies at (left, top) in the window."""
    documents = pathlib.Path(documents)
    strokes = read_list(documents / "drawing0File")
    colours = read_list(documents / "pathColorFile")
    if strokes is None or colours is None:
        return 1
    if len(strokes) != 1 or not isinstance(strokes[0], bytes) or len(strokes[0]) % 8:
        print("drawing0File holds %r, not one stroke" % (strokes,))
        return 1
    if colours[:1] != [pen] or (len(colours) != 1 and not leftovers):
        print("pathColorFile holds %r, not [%d]" % (colours, pen))
        return 1
    values = struct.unpack("<%df" % (len(strokes[0]) // 4), strokes[0])
    recorded = list(zip(values[0::2], values[1::2]))
    dragged = [((x + dx * i - left) / scale, BOARD_HEIGHT - (y + dy * i - top) / scale)
               for i in range(steps + 1)]
    print("recorded %d points: %s" % (len(recorded), recorded))

    def near(a, b):
        return abs(a[0] - b[0]) <= 0.01 and abs(a[1] - b[1]) <= 0.01

    if len(recorded) < 3 or not near(recorded[0], dragged[0]) or \
            not near(recorded[-1], dragged[-1]):
        print("the stroke does not run from %s to %s" % (dragged[0], dragged[-1]))
        return 1
    position = 0
    for point in recorded:
        while position < len(dragged) and not near(point, dragged[position]):
            position += 1
        if position == len(dragged):
            print("point %s is not a dragged position in order: %s" % (point, dragged))
            return 1
    return 0


def seed_drawing(documents, x, y, dx, dy, steps, count):
    """A drawing whose replay lasts long enough for commands to arrive during it: the dragged
    stroke, oldest, and short strokes well away from it, all with the yellow pen."""
    def stroke(points):
        return b"".join(struct.pack("<2f", px, BOARD_HEIGHT - py) for px, py in points)

    strokes = [stroke([(70 + (i % 8) * 10, 380 + (i // 8) % 10 * 8),
                       (75 + (i % 8) * 10, 384 + (i // 8) % 10 * 8)]) for i in range(count)]
    strokes.append(stroke([(x + dx * i, y + dy * i) for i in range(steps + 1)]))
    documents = pathlib.Path(documents)
    documents.mkdir(parents=True, exist_ok=True)
    with open(documents / "drawing0File", "wb") as file:
        plistlib.dump(strokes, file, fmt=plistlib.FMT_XML)
    with open(documents / "pathColorFile", "wb") as file:
        plistlib.dump([2] * len(strokes), file, fmt=plistlib.FMT_XML)
    return 0


# ---- entry -------------------------------------------------------------------------------------


def main(arguments):
    commands = {
        "window": (check_window, [int]),
        "close": (close_window, [int]),
        "unfocus": (unfocus, []),
        "focused": (check_focused, [int]),
        "launch-gone": (check_launch_gone, [str, float]),
        "stroke": (check_stroke, [str, int, float, int, int, int, int, int]),
        "stroke-after-clear": (check_stroke_after_clear,
                               [str, int, float, int, int, int, int, int]),
        "stroke-in": (check_stroke_in,
                      [str, int, float, float, float, int, int, int, int, int]),
        "fitted": (check_fitted, [str, float, float, float]),
        "glow": (check_glow, [str, int, int, int, int]),
        "live": (check_live, [str, int, int, int, int]),
        "smooth": (check_smooth, [str, int, int, int, int]),
        "seed": (seed_drawing, [str, int, int, int, int, int, int]),
    }
    if not arguments or arguments[0] not in commands:
        print(__doc__, file=sys.stderr)
        return 2
    check, types = commands[arguments[0]]
    values = arguments[1:]
    if len(values) != len(types):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        parsed = [kind(value, 0) if kind is int else kind(value) for kind, value in
                  zip(types, values)]
    except ValueError as error:
        print("bad argument: %s" % error, file=sys.stderr)
        return 2
    return check(*parsed)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
