"""End-to-end harness for Vemsa: runs the program on a private X display and reads
its real windows through X (xdotool, xprop, xwininfo) and the accessibility tree
(AT-SPI via pyatspi).

    with Session(program) as s:
        menu = s.find_window(MENU_TITLE)            # AT-SPI frame
        wid = s.x_window(MENU_TITLE)                # X window id
        s.key("alt+e", window=wid)
        assert s.wait_exit() == 0

X side (window ids): x_window, x_windows, wait_x_gone, geometry, frame_geometry,
net_wm_state, x_property, stacking, transient_for, is_above, active_window, wait_active, activate, key,
type_text, click_at, click, extents (screen pixels), capture, capture_rect, screenshot. AT-SPI side (accessibles):
app, windows, window_titles, find_window, wait_window_gone, controls, find_control,
message_texts; message boxes: message_boxes, message_gone, wait_message,
answer_message; and the module functions states, is_enabled, is_focused,
is_showing, focused_control, text_of, caret_offset, extents, children, descendants.
Pixels of a capture: pixel, pixels. Typing Hungarian letters: ASCII_KEY, ascii_keys.

Every wait polls a condition with a bound and fails with a clear message.
Set VEMSA_E2E_TIMEOUT_SCALE (e.g. 3) to stretch all timeouts on a slow machine.
"""

import argparse
import ctypes
import importlib.util
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import zlib
from dataclasses import dataclass

SPLASH_TITLE = "  About Vemsa!"
ABOUT_TITLE = "  About Vemsa!"
BACKGROUND_TITLE = "   V E M S A  !"
MENU_TITLE = "  Vemsa! --- 10. lecke"
MESSAGE_TITLE = "  Vemsa! --- 10. lecke"  # message boxes share the main menu's title
APP_NAME = "vemsa"

TOOLS = ("Xvfb", "dbus-launch", "dbus-send", "openbox", "xdotool", "xprop",
         "xwininfo", "import", "/usr/libexec/at-spi-bus-launcher")
POLL = 0.05
TIMEOUT_SCALE = float(os.environ.get("VEMSA_E2E_TIMEOUT_SCALE", "1"))


class HarnessError(AssertionError):
    """A check or a wait failed; the message says what and why."""


# How far a centred window's outer frame may stand from the middle of the
# screen, in pixels on each axis (rounding the halves).
CENTRE_TOLERANCE = 2


def scaled(seconds):
    return seconds * TIMEOUT_SCALE


def require_tools(tools=TOOLS):
    """Fail (never skip) when a tool the harness needs is missing."""
    missing = [t for t in tools if not shutil.which(t) and not os.access(t, os.X_OK)]
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python module pyatspi (run with /usr/bin/python3)")
    if missing:
        raise HarnessError("required tool(s) missing: " + ", ".join(missing) +
                           " (Debian: xvfb dbus-x11 openbox xdotool x11-utils "
                           "at-spi2-core imagemagick python3-pyatspi)")


def wait_until(predicate, timeout, what, interval=POLL):
    """Call predicate every `interval` s until it returns something truthy; return it.
    After `timeout` (scaled) seconds raise HarnessError naming `what` (a string, or a
    callable giving one, to describe the state at the time of failure)."""
    deadline = time.monotonic() + scaled(timeout)
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except HarnessError:
            raise
        except Exception as e:  # transient X/AT-SPI errors while windows change
            last_error = e
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            if callable(what):
                try:
                    what = what()
                except Exception as e:
                    what = f"<state unreadable: {e!r}>"
            raise HarnessError(f"timed out after {scaled(timeout):.1f}s waiting for {what}{detail}")
        time.sleep(interval)


def check(condition, message):
    if not condition:
        raise HarnessError(message)


def parse_args(description, extra=()):
    """Command line shared by the scripts: --program PATH plus `extra` (name, kwargs) pairs."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, help="path of the vemsa binary")
    for name, kwargs in extra:
        parser.add_argument(name, **kwargs)
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        parser.error(f"program not found or not executable: {args.program}")
    args.program = os.path.abspath(args.program)
    return args


def run_main(body):
    """Run body(); print the outcome and exit 0 on success, 1 on failure."""
    try:
        body()
    except HarnessError as e:
        sys.stdout.flush()
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
    except Exception:
        sys.stdout.flush()
        traceback.print_exc()
        print("FAIL: unexpected error in the end-to-end run (see above)", file=sys.stderr)
        sys.exit(1)
    print("PASS", flush=True)
    sys.exit(0)


# ---------------------------------------------------------------- geometry

@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    @property
    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)

    def centre_distance(self, other):
        (ax, ay), (bx, by) = self.centre, other.centre
        return max(abs(ax - bx), abs(ay - by))


def posix_regex_escape(text):
    """Escape for xdotool's POSIX extended regex (spaces and '!' stay literal)."""
    return re.sub(r"([.\[\](){}*+?|^$\\])", r"\\\1", text)


def parse_ppm(data):
    """(width, height, rgb bytes) of a binary 8-bit PPM."""
    m = re.match(rb"P6\s+(?:#[^\n]*\s+)*(\d+)\s+(\d+)\s+255\s", data)
    check(m is not None, "screen capture is not an 8-bit PPM")
    return int(m.group(1)), int(m.group(2)), data[m.end():]


def pixel(ppm, x, y):
    """(r, g, b) of the pixel at (x, y) of a PPM capture."""
    width, height, rgb = parse_ppm(ppm)
    check(0 <= x < width and 0 <= y < height, f"pixel ({x}, {y}) is outside the {width}x{height} capture")
    i = (int(y) * width + int(x)) * 3
    return tuple(rgb[i:i + 3])


def pixels(ppm, rect):
    """The (r, g, b) of every pixel of `rect` (clipped to the capture), row by row."""
    width, height, rgb = parse_ppm(ppm)
    found = []
    for y in range(max(rect.y, 0), min(rect.y + rect.height, height)):
        row = y * width * 3
        for x in range(max(rect.x, 0), min(rect.x + rect.width, width)):
            i = row + x * 3
            found.append(tuple(rgb[i:i + 3]))
    return found


def write_png(ppm, path):
    """Write PPM pixels as an RGB PNG (no ImageMagick convert needed)."""
    width, height, rgb = parse_ppm(ppm)
    row = width * 3
    raw = b"".join(b"\0" + rgb[y * row:(y + 1) * row] for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------- keyboard aid

# The program's keyboard aid: the ASCII key (US layout) typed for each Hungarian letter.
ASCII_KEY = {
    "á": "'", "é": ";", "í": "`", "ó": "=", "ö": "0", "ő": "[", "ú": "]", "ü": "-", "ű": "\\",
    "Á": '"', "É": ":", "Í": "~", "Ó": "+", "Ö": ")", "Ő": "{", "Ú": "}", "Ü": "_", "Ű": "|",
}


def ascii_keys(text):
    """What to type for `text` on a US keyboard with the program's keyboard aid."""
    keys = "".join(ASCII_KEY.get(c, c) for c in text)
    check(keys.isascii(), f"no ASCII key for a letter of {text!r}")
    return keys


# ---------------------------------------------------------------- AT-SPI helpers

def _pyatspi():
    import pyatspi  # imported lazily: it connects to the bus named by the environment
    return pyatspi


def states(acc):
    """Set of state names of an accessible, e.g. {'enabled', 'showing', 'focused'}."""
    pa = _pyatspi()
    state_set = acc.getState()
    return {pa.stateToString(s) for s in state_set.getStates()}


def is_enabled(acc):
    return "enabled" in states(acc)


def is_focused(acc):
    return "focused" in states(acc)


def is_showing(acc):
    return "showing" in states(acc)


def role_name(acc):
    return acc.getRoleName()


def children(acc):
    return [c for c in (acc.getChildAtIndex(i) for i in range(acc.childCount)) if c is not None]


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def focused_control(window):
    """The descendant of `window` that has the keyboard focus, or None."""
    return next((a for a in descendants(window) if is_focused(a)), None)


def text_of(acc):
    """Visible text: the Text interface when there is one, else the accessible name."""
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return acc.name


def caret_offset(acc):
    """Caret position (in characters) of an accessible with the Text interface."""
    return acc.queryText().caretOffset


def extents(acc):
    """Screen rectangle of an accessible (AT-SPI component extents)."""
    pa = _pyatspi()
    e = acc.queryComponent().getExtents(pa.DESKTOP_COORDS)
    return Rect(e.x, e.y, e.width, e.height)


def _role_matches(acc, role):
    if role is None:
        return True
    if isinstance(role, str):
        return role_name(acc) == role.lower().replace("_", " ")
    return acc.getRole() == role


# ---------------------------------------------------------------- processes

_PR_SET_CHILD_SUBREAPER = 36
_atspi_bus = None  # the session bus this process's AT-SPI connection belongs to


def _become_subreaper():
    """Daemons started by our children (dbus-daemon, at-spi) stay our descendants,
    so the clean-up can find and end them by pid."""
    try:
        ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except (OSError, AttributeError):
        pass


def _descendants_of(pid):
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    stat = f.read()
                parents[int(entry)] = int(stat.rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                pass
    found, frontier = [], [pid]
    while frontier:
        p = frontier.pop()
        kids = [c for c, pp in parents.items() if pp == p]
        found += kids
        frontier += kids
    return found


def _pid_alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


def _terminate(proc, grace=2.0):
    """End a Popen started in its own session: TERM its group, then KILL."""
    if proc is None or proc.poll() is not None:
        return
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, 5.0)):
        try:
            os.killpg(proc.pid, sig)
        except ProcessLookupError:
            pass
        try:
            proc.wait(timeout=wait)
            return
        except subprocess.TimeoutExpired:
            continue


def _kill_pid(pid):
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + 2.0
        while time.monotonic() < deadline:
            try:
                if os.waitpid(pid, os.WNOHANG)[0]:  # our (adopted) child: reap it
                    return
            except ChildProcessError:
                if not _pid_alive(pid):
                    return
            time.sleep(POLL)


# ---------------------------------------------------------------- session


def step(text):
    """Prints one check of a test as it starts."""
    print(f"- {text}", flush=True)


def choose_from_menu(s, digit):
    """Waits for the main menu after the splash and opens exercise `digit` with
    its access key (Alt+digit); the menu closes."""
    step("the main menu comes up after the splash")
    s.wait_x_gone(SPLASH_TITLE, timeout=10)
    menu = s.x_window(MENU_TITLE, timeout=10)
    s.find_window(MENU_TITLE)
    if not s.wait_active(menu, timeout=5):
        step(f"  note: main menu was not the active window (active: {s.active_window()}); activating it")
    step(f"Alt+{digit} opens exercise {digit} and closes the main menu")
    s.key(f"alt+{digit}", window=menu)
    s.wait_x_gone(MENU_TITLE, timeout=10)
    s.wait_window_gone(MENU_TITLE, timeout=10)


def message_summary(s):
    """The open message boxes as (title, label texts), for failure messages."""
    return [(b.name, [text_of(l) for l in s.controls(b, "label")]) for b in s.message_boxes()]


def still_showing(acc):
    """False once `acc` is hidden or gone from the accessibility tree."""
    try:
        return is_showing(acc)
    except Exception:
        return False


def end_from_menu(s, menu):
    """Alt+E ("&End") on the main menu ends the program with exit status 0."""
    if not s.wait_active(menu, timeout=5):
        step(f"  note: main menu was not the active window (active: {s.active_window()}); activating it")
    step("Alt+E on the main menu ends the program with exit status 0")
    s.key("alt+e", window=menu)
    status = s.wait_exit(timeout=10)
    check(status == 0, f"program exited with status {status}\n{s.program_output()}")


JUMP_BUTTONS = ("1", "2", "3", "5")  # "Go to exercise:" on every exercise window


def check_titled_once(s, window, wid, title):
    """Window `window` (X id `wid`) is titled `title` in X and in the
    accessibility tree, and no other window of the program is."""
    step(f"the window is titled {title!r} (X and accessibility tree)")
    check(window.name == title, f"accessible window name is {window.name!r}")
    check(s.x_title(wid) == title, f"X title is {s.x_title(wid)!r}")
    titles = s.window_titles()
    check(titles.count(title) == 1, f"expected one window titled {title!r}; windows: {titles}")


def check_jump_buttons(s, window, current):
    """The jump buttons of an exercise window: all enabled but `current`, its own."""
    for name in JUMP_BUTTONS:
        button = s.find_control(window, "push button", name, showing_only=True)
        wanted = name != current
        check(is_enabled(button) == wanted,
              f"jump button {name!r} is {'enabled' if is_enabled(button) else 'disabled'}; "
              f"expected {'enabled' if wanted else 'disabled (this is exercise ' + current + ')'}")


def exit_to_menu_and_end(s, wid, title):
    """Alt+E ("&Exit") closes an exercise window and brings the main menu back
    with its buttons; then Alt+E there ends the program."""
    step("Alt+E (Exit) closes the window and brings the main menu back")
    s.key("alt+e", window=wid)
    s.wait_x_gone(title, timeout=10)
    s.wait_window_gone(title, timeout=10)
    menu = s.x_window(MENU_TITLE, timeout=10)
    menu_acc = s.find_window(MENU_TITLE)
    check(role_name(menu_acc) != "alert", "a message box came up in place of the main menu")
    for name in ("1", "2", "3", "5", "End"):
        s.find_control(menu_acc, "push button", name, showing_only=True)
    end_from_menu(s, menu)

class Session:
    """A private X display (Xvfb) with a session bus, the AT-SPI bus, openbox and
    the program. Use as a context manager; everything started is ended on exit.
    `start_program()`/`stop_program()` may run the program again in the same desktop;
    `program_env` adds to the program's environment (e.g. QT_SCALE_FACTOR).
    With `read_tree=False` the accessibility bus runs but this process does not
    read it, so that one process may hold several desktops (the benchmark)."""

    def __init__(self, program, args=(), screen=(1280, 1024), start_program=True, verbose=True,
                 program_env=None, read_tree=True):
        self.program = program
        self.program_args = list(args)
        self.program_env = dict(program_env or {})
        # Qt 6.4 reports accessible extents in its scaled (logical) pixels;
        # X and the window manager work in screen pixels.
        self.extents_scale = float(self.program_env.get("QT_SCALE_FACTOR", 1))
        self.screen = screen
        self.verbose = verbose
        self._autostart = start_program
        self._read_tree = read_tree
        self.display = None
        self.env = None
        self.proc = None
        self.started_at = None
        self._helpers = []    # Popen objects of Xvfb, at-spi, openbox
        self._dbus_pid = None
        self._tmp = None
        self._log = None

    # -- life cycle
    def __enter__(self):
        atexit_register(self.close)
        try:
            self.start_desktop()
            if self._autostart:
                self.start_program()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def log(self, message):
        if self.verbose:
            print(message, flush=True)

    def start_desktop(self):
        require_tools()
        _become_subreaper()
        self._tmp = tempfile.mkdtemp(prefix="vemsa-e2e-")
        runtime = os.path.join(self._tmp, "runtime")
        os.mkdir(runtime, 0o700)
        self._start_xvfb()
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "XAUTHORITY",
                            "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER")}
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self._tmp, "config"))
        self.env = env
        self._start_dbus()
        self._start_atspi()
        self._start_openbox()
        if self._read_tree:
            self._connect_atspi()

    def _spawn(self, argv, log_name):
        """Start a helper in its own process group, its output to a log file."""
        with open(os.path.join(self._tmp, log_name), "w") as log:
            proc = subprocess.Popen(argv, env=self.env or os.environ, start_new_session=True,
                                    stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        self._helpers.append(proc)
        return proc

    def _start_xvfb(self):
        w, h = self.screen
        for n in range(90, 200):
            lock = f"/tmp/.X{n}-lock"
            if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(lock):
                continue
            proc = self._spawn(["Xvfb", f":{n}", "-screen", "0", f"{w}x{h}x24", "-nolisten", "tcp"],
                               f"xvfb-{n}.log")

            def ready():
                if proc.poll() is not None:
                    return "lost"  # another server took the number first
                try:
                    with open(lock) as f:
                        if int(f.read().strip() or 0) != proc.pid:
                            return None
                except (OSError, ValueError):
                    return None
                r = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                   env={**os.environ, "DISPLAY": f":{n}"})
                return "up" if r.returncode == 0 else None

            if wait_until(ready, 15, f"Xvfb on :{n}") == "up":
                self.display = f":{n}"
                self.log(f"[session] Xvfb running on {self.display}")
                return
            self._helpers.remove(proc)
        raise HarnessError("no free X display number in :90..:199")

    def _start_dbus(self):
        out = subprocess.run(["dbus-launch", "--sh-syntax"], env=self.env, capture_output=True,
                             text=True, timeout=scaled(20), start_new_session=True)
        found = dict(re.findall(r"^(DBUS_SESSION_BUS_\w+)='?([^';\n]*)'?;", out.stdout, re.M))
        if "DBUS_SESSION_BUS_PID" in found:
            self._dbus_pid = int(found["DBUS_SESSION_BUS_PID"])
        check(out.returncode == 0 and "DBUS_SESSION_BUS_ADDRESS" in found,
              f"dbus-launch failed: {out.stdout}{out.stderr}")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = found["DBUS_SESSION_BUS_ADDRESS"]

    def _bus_has(self, name):
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                            f"string:{name}"], env=self.env, capture_output=True, text=True)
        return r.returncode == 0 and "boolean true" in r.stdout

    def _start_atspi(self):
        proc = self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           "atspi.log")
        wait_until(lambda: proc.poll() is None and self._bus_has("org.a11y.Bus"), 15,
                   "the accessibility bus launcher (org.a11y.Bus on the session bus)")
        wait_until(lambda: "AT_SPI_BUS" in self._xprop("-root", "AT_SPI_BUS"), 15,
                   "the AT_SPI_BUS property on the root window")

    def _start_openbox(self, attempts=3):
        """Start openbox and wait until it manages the display; start it again
        if it quits early (seen once on a busy machine)."""
        for attempt in range(1, attempts + 1):
            proc = self._spawn(["openbox"], f"openbox-{attempt}.log")
            state = wait_until(lambda: "gone" if proc.poll() is not None else
                               "up" if "window id" in self._xprop("-root", "_NET_SUPPORTING_WM_CHECK")
                               else None,
                               30, "the openbox window manager")
            if state == "up":
                return
            self._helpers.remove(proc)
            with open(os.path.join(self._tmp, f"openbox-{attempt}.log")) as log:
                self.log(f"[session] openbox quit with status {proc.returncode}: {log.read().strip()}")
        raise HarnessError(f"openbox quit {attempts} times on {self.display}")

    def _connect_atspi(self):
        global _atspi_bus
        address = self.env["DBUS_SESSION_BUS_ADDRESS"]
        if _atspi_bus not in (None, address):
            raise HarnessError("AT-SPI is bound to an earlier session's bus; run one Session "
                               "per process (use start_program/stop_program to restart)")
        os.environ["DISPLAY"] = self.display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.pop("WAYLAND_DISPLAY", None)
        _atspi_bus = address
        desktop = wait_until(lambda: _pyatspi().Registry.getDesktop(0), 15, "the AT-SPI desktop")
        desktop.childCount  # proves the registry answers

    def start_program(self):
        """Start the program (again) with accessibility on; its output goes to a log."""
        check(self.proc is None or self.proc.poll() is not None, "program already running")
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb", **self.program_env)
        self._log = os.path.join(self._tmp, f"program-{int(time.time() * 1000)}.log")
        self.started_at = time.monotonic()
        with open(self._log, "w") as log:
            self.proc = subprocess.Popen([self.program, *self.program_args], env=env,
                                         stdin=subprocess.DEVNULL, stdout=log,
                                         stderr=subprocess.STDOUT, start_new_session=True)
        self.log(f"[session] started {os.path.basename(self.program)} (pid {self.proc.pid})")
        return self.proc

    def program_output(self):
        try:
            with open(self._log, errors="replace") as f:
                return f.read()
        except (OSError, TypeError):
            return ""

    def wait_exit(self, timeout=10):
        """Wait for the program to end by itself; return its exit status."""
        try:
            return self.proc.wait(timeout=scaled(timeout))
        except subprocess.TimeoutExpired:
            raise HarnessError(f"program still running {scaled(timeout):.1f}s later")

    def wait(self, predicate, timeout, what):
        """wait_until that gives up at once, with the program's output, if the program
        has ended while the condition still does not hold."""
        def probe():
            value = predicate()
            if not value and self.proc is not None and self.proc.poll() is not None:
                out = self.program_output().strip()[-2000:]
                raise HarnessError(f"program ended (exit status {self.proc.returncode}) while "
                                   f"waiting for {what() if callable(what) else what}"
                                   + (f"; its output:\n{out}" if out else ""))
            return value
        return wait_until(probe, timeout, what)

    def stop_program(self):
        _terminate(self.proc)

    def close(self):
        """End the program and every helper, by pid/process group; idempotent."""
        self.stop_program()
        for proc in reversed(self._helpers):
            _terminate(proc)
        self._helpers.clear()
        if self._dbus_pid:
            _kill_pid(self._dbus_pid)
            self._dbus_pid = None
        for pid in _descendants_of(os.getpid()):  # daemons adopted by us
            _kill_pid(pid)
        if self._tmp and self.proc is not None and self.proc.returncode not in (0, None):
            out = self.program_output().strip()
            if out:
                self.log("[session] program output:\n" + out[-3000:])
        if self._tmp:
            shutil.rmtree(self._tmp, ignore_errors=True)
            self._tmp = None

    # -- X side
    def _x(self, *argv, check_rc=False):
        r = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=scaled(20))
        if check_rc and r.returncode != 0:
            raise HarnessError(f"{' '.join(argv)} failed: {r.stderr.strip()}")
        return r

    def _xprop(self, *args):
        return self._x("xprop", *args).stdout

    def x_property(self, wid, name):
        """xprop's line for property `name` of window `wid` ("... not found." when unset)."""
        return self._xprop("-id", str(wid), name)

    def screen_size(self):
        w, h = self._x("xdotool", "getdisplaygeometry", check_rc=True).stdout.split()
        return int(w), int(h)

    def screen_rect(self):
        return Rect(0, 0, *self.screen_size())

    def x_windows(self, title, visible_only=True):
        """X window ids whose title is exactly `title` (mapped ones unless visible_only=False)."""
        argv = ["xdotool", "search"] + (["--onlyvisible"] if visible_only else [])
        out = self._x(*argv, "--name", f"^{posix_regex_escape(title)}$").stdout
        # xdotool matches case-insensitively: confirm the exact title
        return [int(w) for w in out.split() if self.x_title(int(w)) == title]

    def x_title(self, wid):
        r = self._x("xdotool", "getwindowname", str(wid))
        return r.stdout.rstrip("\n") if r.returncode == 0 else None

    def x_window(self, title, timeout=10):
        """Wait for one mapped X window titled `title`; return its id."""
        return self.wait(lambda: (self.x_windows(title) or [None])[0], timeout,
                          f"a visible window titled {title!r}")

    def wait_x_gone(self, title, timeout=10):
        self.wait(lambda: not self.x_windows(title), timeout,
                   f"the window titled {title!r} to close")

    def geometry(self, wid):
        """Client area in screen coordinates, without the frame (xwininfo; xdotool's
        getwindowgeometry counts the frame offset twice under openbox)."""
        out = self._x("xwininfo", "-id", str(wid), check_rc=True).stdout
        g = dict(re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", out))
        return Rect(int(g["Absolute upper-left X"]), int(g["Absolute upper-left Y"]),
                    int(g["Width"]), int(g["Height"]))

    def frame_geometry(self, wid):
        """Outer rectangle including the window manager's frame (_NET_FRAME_EXTENTS)."""
        c = self.geometry(wid)
        ext = re.findall(r"\d+", self._xprop("-id", str(wid), "_NET_FRAME_EXTENTS"))
        left, right, top, bottom = (list(map(int, ext)) + [0, 0, 0, 0])[:4]
        return Rect(c.x - left, c.y - top, c.width + left + right, c.height + top + bottom)

    def wait_centred(self, wid, title):
        """Waits until the window's outer frame stands in the middle of the screen,
        within CENTRE_TOLERANCE on each axis."""
        screen = self.screen_rect()
        last = []

        def centred():
            if not self.x_windows(title):
                raise HarnessError(f"{title!r} closed before it was centred; last geometry {last}")
            last[:] = [self.frame_geometry(wid)]
            return last[0].centre_distance(screen) <= CENTRE_TOLERANCE
        wait_until(centred, 5, lambda: f"{title!r} centred on the {screen.width}x{screen.height} screen "
                   f"(last geometry {last}, tolerance {CENTRE_TOLERANCE} px)")
        step(f"  {title!r} frame at {last[0]}, centre {last[0].centre} vs screen {screen.centre}")

    def net_wm_state(self, wid):
        """Set of _NET_WM_STATE atoms, e.g. {'_NET_WM_STATE_ABOVE'}."""
        return set(re.findall(r"_NET_WM_STATE_\w+", self._xprop("-id", str(wid), "_NET_WM_STATE")))

    def stacking(self):
        """Managed windows bottom to top (_NET_CLIENT_LIST_STACKING)."""
        out = self._xprop("-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", out)]

    def transient_for(self, wid):
        """The window `wid` is transient for (WM_TRANSIENT_FOR), or None."""
        m = re.search(r"window id # (0x[0-9a-fA-F]+)", self._xprop("-id", str(wid), "WM_TRANSIENT_FOR"))
        return int(m.group(1), 16) if m else None

    def is_above(self, upper, lower):
        order = self.stacking()
        return upper in order and lower in order and order.index(upper) > order.index(lower)

    def active_window(self):
        r = self._x("xdotool", "getactivewindow")
        return int(r.stdout) if r.returncode == 0 and r.stdout.strip().isdigit() else None

    def activate(self, wid, timeout=5):
        self._x("xdotool", "windowactivate", str(wid))
        self.wait(lambda: self.active_window() == wid, timeout, f"window {wid} to become active")

    def wait_active(self, wid, timeout=5):
        """True once `wid` is the active window, False if it does not become active."""
        try:
            self.wait(lambda: self.active_window() == wid, timeout, "active window")
            return True
        except HarnessError:
            return False

    def key(self, *keys, window=None):
        """Press keys (xdotool names: 'alt+e', 'Return') on the active window; with
        `window`, first make sure that window is active."""
        if window is not None and self.active_window() != window:
            self.activate(window)
        self._x("xdotool", "key", "--clearmodifiers", *keys, check_rc=True)

    def type_text(self, text, window=None):
        if window is not None and self.active_window() != window:
            self.activate(window)
        self._x("xdotool", "type", "--clearmodifiers", "--delay", "20", "--", text, check_rc=True)

    def click_at(self, x, y, button=1):
        self._x("xdotool", "mousemove", "--sync", str(int(x)), str(int(y)),
                "click", str(button), check_rc=True)

    def double_click_at(self, x, y):
        self._x("xdotool", "mousemove", "--sync", str(int(x)), str(int(y)),
                "click", "--repeat", "2", "--delay", "80", "1", check_rc=True)

    def move_window(self, wid, x, y):
        """Ask the window manager to put the window's frame at (x, y)."""
        self._x("xdotool", "windowmove", str(wid), str(int(x)), str(int(y)), check_rc=True)

    def click(self, acc, button=1):
        """Click the centre of an accessible control (its AT-SPI screen extents)."""
        r = self.extents(acc)
        check(r.width > 0 and r.height > 0, f"{acc.name!r} has no on-screen extents: {r}")
        self.click_at(*r.centre, button=button)

    def extents(self, acc):
        """Screen rectangle of an accessible in screen pixels."""
        e, f = extents(acc), self.extents_scale
        return Rect(round(e.x * f), round(e.y * f), round(e.width * f), round(e.height * f))

    def capture(self, wid, as_seen=False):
        """Raw pixels of a window as PPM bytes. Parts covered by other windows come
        out black; with as_seen=True the window's screen area is taken instead
        (what a person sees there, windows on top included)."""
        argv = ["import", "-window", str(wid)]
        if as_seen:
            g = self.geometry(wid)
            argv = ["import", "-window", "root", "-crop", f"{g.width}x{g.height}+{g.x}+{g.y}"]
        r = subprocess.run(argv + ["-depth", "8", "ppm:-"], env=self.env,
                           capture_output=True, timeout=scaled(20))
        check(r.returncode == 0 and r.stdout.startswith(b"P6"),
              f"import -window {wid} failed: {r.stderr.decode(errors='replace').strip()}")
        return r.stdout

    def capture_rect(self, wid, acc):
        """The screen extents of accessible `acc` in the coordinates of capture(wid)."""
        g, e = self.geometry(wid), self.extents(acc)
        return Rect(e.x - g.x, e.y - g.y, e.width, e.height)

    def screenshot(self, wid, path, timeout=5, as_seen=False):
        """Save a PNG of window `wid` once it is painted: two captures in a row equal
        and not all black."""
        previous = []

        def settled():
            pixels = self.capture(wid, as_seen)
            body = parse_ppm(pixels)[2]
            done = previous == [pixels] and body.count(0) != len(body)
            previous[:] = [pixels]
            return done
        self.wait(settled, timeout, f"window {wid} ({self.x_title(wid)!r}) painted for a screenshot")
        os.makedirs(os.path.dirname(os.path.abspath(path)) or ".", exist_ok=True)
        write_png(previous[0], path)
        return path

    # -- AT-SPI side
    def app(self, timeout=10):
        """The program's accessible application (matched by name and pid)."""
        def find():
            desktop = _pyatspi().Registry.getDesktop(0)
            for a in children(desktop):
                try:
                    if a.name == APP_NAME and a.get_process_id() == self.proc.pid:
                        return a
                except Exception:
                    continue
            return None
        return self.wait(find, timeout, f"the accessible application {APP_NAME!r}")

    def windows(self, showing_only=True):
        """Top-level accessibles (frames, dialogs, alerts) of the program."""
        return [w for w in children(self.app()) if not showing_only or is_showing(w)]

    def window_titles(self, showing_only=True):
        return [w.name for w in self.windows(showing_only)]

    def find_window(self, title, timeout=10, showing_only=True):
        """Wait for a top-level accessible named `title`; return it."""
        def find():
            return next((w for w in self.windows(showing_only) if w.name == title), None)
        return self.wait(find, timeout, lambda: f"an accessible window titled {title!r} "
                          f"(showing: {self._titles_or_error()})")

    def _titles_or_error(self):
        try:
            return self.window_titles()
        except Exception as e:
            return repr(e)

    def wait_window_gone(self, title, timeout=10):
        self.wait(lambda: title not in self.window_titles(), timeout,
                   f"the accessible window {title!r} to go")

    def controls(self, root, role=None, name=None, showing_only=False):
        """All descendants of `root` with the role (pyatspi constant or name such as
        'push button') and exact name given."""
        return [a for a in descendants(root)
                if _role_matches(a, role) and (name is None or a.name == name)
                and (not showing_only or is_showing(a))]

    def find_control(self, root, role, name, timeout=5, showing_only=False):
        """Wait for a descendant of `root` with this role and name; return it."""
        return self.wait(lambda: (self.controls(root, role, name, showing_only) or [None])[0],
                          timeout, f"{role_name_of(role)} {name!r} in {root.name!r}")

    def message_texts(self, timeout=5):
        """Wait for a message box (ALERT or DIALOG holding labels); return its texts."""
        def find():
            for w in self.windows():
                if role_name(w) in ("alert", "dialog"):
                    texts = [text_of(l) for l in self.controls(w, "label")]
                    if any(texts):
                        return (w, texts)
            return None
        return self.wait(find, timeout, "a message box")

    def message_boxes(self):
        """The showing message boxes (ALERT or DIALOG top-levels) of the program."""
        return [w for w in self.windows() if role_name(w) in ("alert", "dialog")]

    def message_gone(self, title=MESSAGE_TITLE):
        """No message box in the accessibility tree and no X window titled `title`
        (only meaningful while the main menu, which has the same title, is closed)."""
        return not self.message_boxes() and not self.x_windows(title)

    def wait_message(self, text, what, title=MESSAGE_TITLE, timeout=5):
        """Wait for a message box one of whose labels reads `text`; check it is an
        alert titled `title` with an OK button; return (box, texts)."""
        def find():
            for w in self.message_boxes():
                texts = [text_of(l) for l in self.controls(w, "label")]
                if text in texts:
                    return (w, texts)
            return None

        def seen():
            try:
                shown = [(b.name, [text_of(l) for l in self.controls(b, "label")])
                         for b in self.message_boxes()]
            except Exception as e:
                shown = repr(e)
            return f"{what}: a message box saying {text!r} (message boxes showing: {shown})"
        box, texts = self.wait(find, timeout, seen)
        check(role_name(box) == "alert", f"{what}: message box has role {role_name(box)!r}, not alert")
        check(box.name == title, f"{what}: message box titled {box.name!r}, expected {title!r}")
        self.find_control(box, "push button", "OK", showing_only=True)
        return box, texts

    def answer_message(self, box, how="key", title=MESSAGE_TITLE):
        """Press the OK button of message box `box`: by a click, or (how="key") by
        Enter once the box is the active window and its OK button has the focus.
        Returns without waiting for the box to close (another may follow it)."""
        ok = self.find_control(box, "push button", "OK", showing_only=True)
        if how == "click":
            self.click(ok)
            return
        # keys go to the active window: wait until that is the message box
        self.wait(lambda: self.x_title(self.active_window() or 0) == title, 5,
                  lambda: f"the message box to be the active window (active: "
                          f"{self.x_title(self.active_window() or 0)!r})")
        self.wait(lambda: is_focused(ok), 5, "the OK button of the message box to have the focus")
        self.key("Return")


def role_name_of(role):
    return role if isinstance(role, str) or role is None else str(role)


_closers = []


def atexit_register(fn):
    """Run `fn` at interpreter exit and on SIGTERM/SIGINT/SIGHUP."""
    import atexit
    if not _closers:
        atexit.register(lambda: [f() for f in reversed(_closers)])
        for sig in (signal.SIGTERM, signal.SIGHUP):
            signal.signal(sig, lambda *_, s=sig: sys.exit(128 + s))
    _closers.append(fn)
