"""The program under test on a desktop: starting and stopping it, waiting on
its windows in X and in the accessibility tree, its message boxes, clicks on
its controls and pictures of its windows.

    program = Program(desktop, "build/vemsa")
    program.start()
    menu = program.x_window(MENU_TITLE)        # X window id
    program.key("alt+e", window=menu)
    assert program.wait_exit() == 0
"""

import os
import subprocess
import time

import atspi_tree as tree
import pictures
from desktop import describe, scaled, step, terminate, wait_until
from pictures import Rect
from xwindows import XScreen

APP_NAME = "vemsa"
MESSAGE_TITLE = "  Vemsa! --- 10. lecke"  # message boxes share the main menu's title
# How far a centred window's outer frame may stand from the middle of the
# screen, in pixels on each axis (rounding the halves).
CENTRE_TOLERANCE = 2
# The variables that choose the program's language.
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")
# The environment of the program in German, for the tests that run it so.
GERMAN = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de"}


class Program(XScreen):
    """The program run on `desktop`, with accessibility on; `env` adds to its
    environment (e.g. QT_SCALE_FACTOR)."""

    def __init__(self, desktop, path, env=None):
        super().__init__(desktop.env)
        self.desktop = desktop
        self.path = path
        self.program_env = dict(env or {})
        # Qt 6.4 reports accessible extents in its scaled (logical) pixels;
        # X and the window manager work in screen pixels.
        self.extents_scale = float(self.program_env.get("QT_SCALE_FACTOR", 1))
        self.proc = None
        self.started_at = None
        self._log = None

    # -- life cycle
    def start(self):
        """Start the program (again); its output goes to a log."""
        assert self.proc is None or self.proc.poll() is not None, "program already running"
        # The program's language follows these; the tests compare the English
        # texts unless they ask for another language in `env`.
        env = {k: v for k, v in self.env.items() if k not in LANGUAGE_VARIABLES}
        env.update(LANG="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb")
        env.update(self.program_env)
        self._log = os.path.join(self.desktop.folder, f"program-{int(time.time() * 1000)}.log")
        self.started_at = time.monotonic()
        with open(self._log, "w") as log:
            self.proc = subprocess.Popen([self.path], env=env, stdin=subprocess.DEVNULL, stdout=log,
                                         stderr=subprocess.STDOUT, start_new_session=True)
        print(f"[program] started {os.path.basename(self.path)} (pid {self.proc.pid})", flush=True)
        return self.proc

    def stop(self):
        """End the program if it still runs; print its output if it failed."""
        terminate(self.proc)
        if self.proc is not None and self.proc.returncode not in (0, None):
            out = self.output().strip()
            if out:
                print("[program] output:\n" + out[-3000:], flush=True)

    def output(self):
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
            raise AssertionError(f"program still running {scaled(timeout):.1f}s later") from None

    def wait(self, predicate, timeout, what):
        """wait_until that gives up at once, with the program's output, if the program
        has ended while the condition still does not hold."""
        __tracebackhide__ = True  # pytest shows the test's lines, not the wait
        def probe():
            value = predicate()
            if not value and self.proc is not None and self.proc.poll() is not None:
                out = self.output().strip()[-2000:]
                raise AssertionError(f"program ended (exit status {self.proc.returncode}) while "
                                     f"waiting for {describe(what)}" + (f"; its output:\n{out}" if out else ""))
            return value
        return wait_until(probe, timeout, what)

    # -- its X windows
    def x_window(self, title, timeout=10):
        """Wait for one mapped X window titled `title`; return its id."""
        return self.wait(lambda: (self.x_windows(title) or [None])[0], timeout,
                         f"a visible window titled {title!r}")

    def wait_x_gone(self, title, timeout=10):
        self.wait(lambda: not self.x_windows(title), timeout, f"the window titled {title!r} to close")

    def wait_centred(self, wid, title):
        """Waits until the window's outer frame stands in the middle of the screen,
        within CENTRE_TOLERANCE on each axis."""
        screen = self.screen_rect()
        last = []

        def centred():
            assert self.x_windows(title), f"{title!r} closed before it was centred; last geometry {last}"
            last[:] = [self.frame_geometry(wid)]
            return last[0].centre_distance(screen) <= CENTRE_TOLERANCE
        wait_until(centred, 5, lambda: f"{title!r} centred on the {screen.width}x{screen.height} screen "
                   f"(last geometry {last}, tolerance {CENTRE_TOLERANCE} px)")
        step(f"  {title!r} frame at {last[0]}, centre {last[0].centre} vs screen {screen.centre}")

    def extents(self, acc):
        """Screen rectangle of an accessible in screen pixels."""
        e, f = tree.extents(acc), self.extents_scale
        return Rect(round(e.x * f), round(e.y * f), round(e.width * f), round(e.height * f))

    def click(self, acc, button=1):
        """Click the centre of an accessible control (its screen extents)."""
        r = self.extents(acc)
        assert r.width > 0 and r.height > 0, f"{acc.name!r} has no on-screen extents: {r}"
        self.click_at(*r.centre, button=button)

    def capture_rect(self, wid, acc):
        """The screen extents of accessible `acc` in the coordinates of capture(wid)."""
        g, e = self.geometry(wid), self.extents(acc)
        return Rect(e.x - g.x, e.y - g.y, e.width, e.height)

    def screenshot(self, wid, path, timeout=5, as_seen=False):
        """Save a PNG of window `wid` once it is painted: two captures in a row equal
        and not all black."""
        previous = []

        def settled():
            picture = self.capture(wid, as_seen)
            done = bool(previous) and pictures.same(previous[0], picture) and not pictures.is_black(picture)
            previous[:] = [picture]
            return done
        self.wait(settled, timeout, f"window {wid} ({self.x_title(wid)!r}) painted for a screenshot")
        os.makedirs(os.path.dirname(os.path.abspath(path)) or ".", exist_ok=True)
        previous[0].save(path, "PNG")
        return path

    # -- its accessibility tree
    def app(self, timeout=10):
        """The program's accessible application (matched by name and pid)."""
        def find():
            for a in tree.children(tree._pyatspi().Registry.getDesktop(0)):
                try:
                    if a.name == APP_NAME and a.get_process_id() == self.proc.pid:
                        return a
                except Exception:
                    continue
            return None
        return self.wait(find, timeout, f"the accessible application {APP_NAME!r}")

    def windows(self, showing_only=True):
        """Top-level accessibles (frames, dialogs, alerts) of the program."""
        return [w for w in tree.children(self.app()) if not showing_only or tree.is_showing(w)]

    def window_titles(self, showing_only=True):
        return [w.name for w in self.windows(showing_only)]

    def _titles_or_error(self):
        try:
            return self.window_titles()
        except Exception as e:
            return repr(e)

    def find_window(self, title, timeout=10, showing_only=True):
        """Wait for a top-level accessible named `title`; return it."""
        def find():
            return next((w for w in self.windows(showing_only) if w.name == title), None)
        return self.wait(find, timeout, lambda: f"an accessible window titled {title!r} "
                         f"(showing: {self._titles_or_error()})")

    def wait_window_gone(self, title, timeout=10):
        self.wait(lambda: title not in self.window_titles(), timeout, f"the accessible window {title!r} to go")

    def controls(self, root, role=None, name=None, showing_only=False):
        return tree.controls(root, role, name, showing_only)

    def find_control(self, root, role, name, timeout=5, showing_only=False):
        """Wait for a descendant of `root` with this role and name; return it."""
        return self.wait(lambda: (tree.controls(root, role, name, showing_only) or [None])[0],
                         timeout, f"{role} {name!r} in {root.name!r}")

    # -- its message boxes
    def message_boxes(self):
        """The showing message boxes (ALERT or DIALOG top-levels) of the program."""
        return [w for w in self.windows() if tree.role_name(w) in ("alert", "dialog")]

    def message_summary(self):
        """The open message boxes as (title, label texts), for failure messages."""
        return [(b.name, tree.label_texts(b)) for b in self.message_boxes()]

    def message_texts(self, timeout=5):
        """Wait for a message box holding labels with text; return (box, texts)."""
        def find():
            for w in self.message_boxes():
                texts = tree.label_texts(w)
                if any(texts):
                    return (w, texts)
            return None
        return self.wait(find, timeout, "a message box")

    def message_gone(self, title=MESSAGE_TITLE):
        """No message box in the accessibility tree and no X window titled `title`
        (only meaningful while the main menu, which has the same title, is closed)."""
        return not self.message_boxes() and not self.x_windows(title)

    def wait_message(self, text, what, title=MESSAGE_TITLE, timeout=5):
        """Wait for a message box one of whose labels reads `text`; check it is an
        alert titled `title` with an OK button; return (box, texts)."""
        def find():
            return next(((w, t) for w in self.message_boxes() if text in (t := tree.label_texts(w))), None)

        def seen():
            return f"{what}: a message box saying {text!r} (message boxes showing: {describe(self.message_summary)})"
        box, texts = self.wait(find, timeout, seen)
        assert tree.role_name(box) == "alert", f"{what}: message box has role {tree.role_name(box)!r}, not alert"
        assert box.name == title, f"{what}: message box titled {box.name!r}, expected {title!r}"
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
        self.wait(lambda: tree.is_focused(ok), 5, "the OK button of the message box to have the focus")
        self.key("Return")
