"""The real-window suite's harness: an X server of its own (Xvfb), optionally the openbox window
manager, an isolated session, the real program, real input through xdotool (XTest) and the screen
read back from the root window. Standard library only, plus the X tools the set-up installs.

A row receives a `Desk` (server, window manager, session, screenshots, input) and starts the
program itself with `desk.start(...)`; it fails by raising `Failure` (or `assert`)."""

import contextlib
import ctypes
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import desktop_checks  # noqa: E402  (the X11 connection and the PPM reader)

BOARD_WIDTH = desktop_checks.BOARD_WIDTH
BOARD_HEIGHT = desktop_checks.BOARD_HEIGHT
PANEL_WIDTH = desktop_checks.PANEL_WIDTH
# How long a window, a wanted state or an ending may take on a loaded machine with sanitizers.
PATIENCE = 60.0


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
        ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("window_class", ctypes.c_int),
        ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


IS_VIEWABLE = 2


def window_attributes(display, window):
    """X's attributes of a window (map_state, override_redirect, …); None when it is gone."""
    attributes = XWindowAttributes()
    display.x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                               ctypes.POINTER(XWindowAttributes)]
    if not display.x.XGetWindowAttributes(display.handle, window, ctypes.byref(attributes)):
        return None
    return attributes


class Failure(Exception):
    """A check of a row that does not hold."""


# Xlib's default handler ends the process on any X error; a window that went away between two
# requests (a program that crashed or quit) must fail its row, not end the suite.
_X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
    lambda display, error: 0)
ctypes.CDLL("libX11.so.6").XSetErrorHandler(_X_ERROR_HANDLER)


def poll(condition, seconds=PATIENCE, interval=0.1):
    """Calls condition until it returns something true or the seconds run out; returns the value
    (None when it never held)."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


def require(value, message):
    if not value:
        raise Failure(message)
    return value


class Program:
    """One running murvale; its output goes to files in the desk's folder."""

    def __init__(self, desk, name, arguments, environment=None):
        self.desk = desk
        self.name = name
        self.out = desk.work / f"{name}.out"
        self.err = desk.work / f"{name}.err"
        with open(self.out, "wb") as out, open(self.err, "wb") as err:
            self.process = subprocess.Popen([str(desk.program), *arguments], cwd=desk.work,
                                            stdout=out, stderr=err,
                                            env={**desk.environment, **(environment or {})})
        self.window = None

    @property
    def pid(self):
        return self.process.pid

    def wait_for_window(self):
        found = self.desk.run_tool("xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                   str(self.pid), timeout=PATIENCE, check=False)
        windows = found.stdout.split()
        if not windows:
            raise Failure(f"{self.name}: no window appeared within {PATIENCE:.0f} s\n"
                          + self.stderr())
        self.window = int(windows[0])
        return self.window

    def geometry(self):
        """(x, y, width, height) of the program's window on the screen, as X has it now."""
        with self.desk.x_display() as display:
            return display.geometry(self.window)

    def windows(self):
        """Every window X lists for the program's pid (its own, its popups and dialogs)."""
        found = self.desk.run_tool("xdotool", "search", "--pid", str(self.pid), check=False)
        return [int(window) for window in found.stdout.split()]

    def mapped_popups(self):
        """(window, (x, y, width, height)) of each popup of the program that X shows now: an
        override-redirect window (a menu, a tooltip) mapped and viewable on the screen."""
        popups = []
        with self.desk.x_display() as display:
            for window in self.windows():
                attributes = window_attributes(display, window)
                if attributes and attributes.override_redirect and \
                        attributes.map_state == IS_VIEWABLE:
                    popups.append((window, display.geometry(window)))
        return popups

    def mapped_windows(self):
        """Windows of the program other than its main one that X shows now (dialogs too)."""
        with self.desk.x_display() as display:
            return [window for window in self.windows() if window != self.window and
                    (window_attributes(display, window) or XWindowAttributes()).map_state
                    == IS_VIEWABLE]

    def kill(self):
        """Ends the program at once (SIGKILL), as a crash would: nothing is saved."""
        if self.running():
            self.process.kill()
        self.process.wait()

    def stderr(self):
        return self.err.read_text(errors="replace") if self.err.exists() else ""

    def running(self):
        return self.process.poll() is None

    def quit(self, seconds=30):
        """Asks the program to end with SIGTERM (it saves first); returns its status."""
        if self.running():
            self.process.send_signal(signal.SIGTERM)
        return self.wait(seconds)

    def wait(self, seconds=30):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure(f"{self.name}: still running {seconds} s after it was asked to end")


class Desk:
    """An X server of the given size with an isolated session, HOME and runtime folder, and the
    window manager when asked; everything lives in a temporary folder removed at the end."""

    def __init__(self, program, screen=(1280, 1024), window_manager=True):
        self.program = pathlib.Path(program).resolve()
        self.screen = screen
        self.window_manager = window_manager
        self.work = pathlib.Path(tempfile.mkdtemp(prefix="murvale-real-window-"))
        self.home = self.work / "home"
        self.documents = self.home / ".local/share/Murvale/Murvale"
        self.settings = self.home / ".config/Murvale/Murvale.conf"
        self.programs = []
        self.servers = []
        self.environment = None

    # ---- the session -----------------------------------------------------------------------

    def __enter__(self):
        self.home.mkdir()
        runtime = self.work / "runtime"
        runtime.mkdir(mode=0o700)
        display = self._start_x_server()
        environment = {key: value for key, value in os.environ.items() if not key.startswith(
            ("XDG_", "WAYLAND_", "QT_", "MURVALE_"))}
        environment.update({
            "DISPLAY": f":{display}", "QT_QPA_PLATFORM": "xcb", "HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(runtime),
            # Buses and a sound server that are not there: those connections fail at once.
            "DBUS_SESSION_BUS_ADDRESS": f"unix:path={self.work}/no-bus",
            "PULSE_SERVER": f"unix:{self.work}/no-sound-server",
            # See tests/app/x_session.sh: LeakSanitizer's tracer and many threads' TLS.
            "ASAN_OPTIONS": ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                    "intercept_tls_get_addr=0"])),
        })
        self.environment = environment
        if self.window_manager:
            self._start_window_manager()
        return self

    def __exit__(self, *exc):
        for program in self.programs:
            if program.running():
                program.process.kill()
                program.process.wait()
        for server in reversed(self.servers):
            server.terminate()
            try:
                server.wait(10)
            except subprocess.TimeoutExpired:
                server.kill()
                server.wait()
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        width, height = self.screen
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
            stdout=subprocess.DEVNULL, stderr=open(self.work / "xvfb.log", "wb"))
        os.close(write_end)
        self.servers.append(server)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise Failure("Xvfb did not start: " + (self.work / "xvfb.log").read_text())
        return display

    def _start_window_manager(self):
        config = self.work / "openbox-rc.xml"
        # Openbox's defaults, but no desktop margins or decorations that vary between versions'
        # themes are relied on: rows read the window's place from X, not from assumptions.
        config.write_text("<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
                          "<focus><focusNew>yes</focusNew></focus></openbox_config>\n")
        manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file", str(config)],
                                   env=self.environment, stdout=subprocess.DEVNULL,
                                   stderr=open(self.work / "openbox.log", "wb"))
        self.servers.append(manager)
        require(poll(self._window_manager_ready, 20),
                "openbox did not take the screen: " + (self.work / "openbox.log").read_text())

    def _window_manager_ready(self):
        with self.x_display() as display:
            return display.property(display.root(), "_NET_SUPPORTING_WM_CHECK")

    def x_display(self):
        """A connection to this desk's X server; close it after use."""
        return contextlib.closing(desktop_checks.Display(self.environment["DISPLAY"]))

    # ---- the program -----------------------------------------------------------------------

    def start(self, *arguments, name=None, wait=True, environment=None):
        """Starts murvale with the arguments; with wait, until its window is mapped. The
        environment's variables are set for the program alone (the tools keep the desk's)."""
        program = Program(self, name or f"murvale{len(self.programs) + 1}", list(arguments),
                          environment)
        self.programs.append(program)
        if wait:
            program.wait_for_window()
        return program

    # ---- tools, input and the screen ------------------------------------------------------

    def run_tool(self, *command, timeout=30, check=True):
        result = subprocess.run(command, env=self.environment, capture_output=True, text=True,
                                timeout=timeout)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result

    def xdotool(self, *arguments):
        return self.run_tool("xdotool", *arguments).stdout

    def key(self, *keys):
        """Presses and releases each key (xdotool's names: ctrl+z, Escape, Tab…) in turn."""
        self.xdotool("key", "--delay", "60", *keys)

    def move(self, x, y):
        self.xdotool("mousemove", "--sync", str(round(x)), str(round(y)))

    def click(self, x, y, button=1):
        self.move(x, y)
        self.xdotool("click", str(button))

    def press(self, x, y, button=1):
        self.move(x, y)
        self.xdotool("mousedown", str(button))

    def release(self, button=1):
        self.xdotool("mouseup", str(button))

    def drag(self, points, button=1, step_seconds=0.02):
        """A press at the first screen point, moves through the others, a release at the last."""
        self.press(*points[0], button=button)
        for x, y in points[1:]:
            time.sleep(step_seconds)
            self.move(x, y)
        time.sleep(step_seconds)
        self.release(button)

    def resize_window(self, window, width, height):
        """Asks for a new size of the window's inside, as dragging its edge does (a configure
        request through the window manager when there is one); returns at once."""
        self.xdotool("windowsize", str(window), str(round(width)), str(round(height)))

    def set_window_state(self, window, add, *states):
        """Adds (add True) or removes the _NET_WM_STATE_… states named (MAXIMIZED_VERT,
        MAXIMIZED_HORZ, FULLSCREEN…) as a pager or a title bar's button asks the window manager:
        a client message to the root window. Without a window manager nothing happens."""
        with self.x_display() as display:
            x = display.x
            event = desktop_checks.XEvent()
            event.xclient.type = display.CLIENT_MESSAGE
            event.xclient.window = window
            event.xclient.message_type = display.atom("_NET_WM_STATE")
            event.xclient.format = 32
            event.xclient.data[0] = 1 if add else 0
            atoms = [display.atom("_NET_WM_STATE_" + state) for state in states]
            for index, atom in enumerate(atoms[:2]):
                event.xclient.data[1 + index] = atom
            event.xclient.data[3] = 1  # from an application
            # SubstructureRedirectMask | SubstructureNotifyMask, as the window manager listens.
            x.XSendEvent(display.handle, display.root(), 0, (1 << 20) | (1 << 19),
                         ctypes.byref(event))
            x.XSync(display.handle, 0)

    def window_states(self, window):
        """The _NET_WM_STATE_… names the window manager has set on the window (without the
        prefix)."""
        with self.x_display() as display:
            atoms = display.property(window, "_NET_WM_STATE") or []
            names = []
            for atom in atoms:
                display.x.XGetAtomName.restype = ctypes.c_void_p
                display.x.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
                pointer = display.x.XGetAtomName(display.handle, atom)
                names.append(ctypes.string_at(pointer).decode().removeprefix("_NET_WM_STATE_"))
                display.x.XFree(pointer)
            return names

    def screenshot(self):
        """The whole screen as X shows it now (the root window, with every mapped window)."""
        path = self.work / "screen.ppm"
        self.run_tool("import", "-window", "root", "-depth", "8", f"ppm:{path}")
        return desktop_checks.Picture(path)

    def scroll(self, x, y, clicks, down=True):
        """Turns the wheel over a screen point, a click at a time."""
        self.move(x, y)
        for _ in range(clicks):
            self.xdotool("click", "5" if down else "4")
            time.sleep(0.05)

    def wait_for_screen(self, condition, seconds=PATIENCE, what="the screen"):
        """Screenshots until condition(picture) holds; returns that picture."""
        def shown():
            picture = self.screenshot()
            return picture if condition(picture) else None

        return require(poll(shown, seconds, interval=0.2),
                       f"{what} did not show within {seconds:.0f} s")




def share(picture, rectangle, holds, step=2):
    """The share of the pixels in a screen rectangle (x, y, width, height) for which holds(rgb)
    is true, sampled every step pixels; 0 for a rectangle off the picture."""
    x, y, width, height = (round(value) for value in rectangle)
    points = [(px, py) for py in range(max(y, 0), min(y + height, picture.height), step)
              for px in range(max(x, 0), min(x + width, picture.width), step)]
    if not points:
        return 0.0
    return sum(1 for point in points if holds(picture.at(*point))) / len(points)


def compare(picture, baseline, left, top, width, height, step=1):
    """How a rectangle of the screen differs from the same rectangle of an earlier screenshot:
    (pixels that differ by more than 24 in some channel, pixels that are lighter by more than 60
    in every channel than the earlier one's brightest). Every step-th row and column is read."""
    changed = lighter = 0
    for y in range(round(top), round(top + height), step):
        for x in range(round(left), round(left + width), step):
            now, before = picture.at(x, y), baseline.at(x, y)
            changed += max(abs(a - b) for a, b in zip(now, before)) > 24
            lighter += min(now) > max(before) + 60
    return changed, lighter


class Row:
    """One case of the suite: a name, what it does with a desk, and the desk it wants."""

    def __init__(self, name, run, screen=(1280, 1024), window_manager=True):
        self.name = name
        self.run = run
        self.screen = screen
        self.window_manager = window_manager


class Scene:
    """Where the 320 × 480-unit scene stands on the screen in a program's window: centred at the
    largest factor that fits, as the window shows it. Units run from the scene's top left."""

    def __init__(self, program):
        self.left, self.top, width, height = program.geometry()
        self.factor = min(width / BOARD_WIDTH, height / BOARD_HEIGHT)
        self.left += (width - BOARD_WIDTH * self.factor) / 2
        self.top += (height - BOARD_HEIGHT * self.factor) / 2

    def point(self, x, y):
        """The screen pixel of scene units (x, y), y downwards from the scene's top."""
        return (self.left + x * self.factor, self.top + y * self.factor)

    def rectangle(self, x, y, width, height):
        """The screen rectangle (x, y, width, height) of a rectangle in scene units."""
        left, top = self.point(x, y)
        return (left, top, width * self.factor, height * self.factor)

    def line(self, start, end, steps):
        """Screen points of a straight line in scene units, ends included."""
        return [self.point(start[0] + (end[0] - start[0]) * i / steps,
                           start[1] + (end[1] - start[1]) * i / steps) for i in range(steps + 1)]


def launched(desk, program):
    """Waits until the launch picture has gone: the board black and the panel's pens shown."""
    scene = Scene(program)

    def ready(shot):
        board, panel = desktop_checks.launch_gone(shot, scene.factor, scene.left, scene.top)
        return board == 0 and panel >= 100 * scene.factor ** 2

    desk.wait_for_screen(ready, what="the board and panel after the launch picture")
    return scene
