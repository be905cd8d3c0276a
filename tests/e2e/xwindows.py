"""The X side of a desktop, by window id: titles, geometry, window-manager
state and stacking (xdotool, xprop, xwininfo), keys and clicks (xdotool),
and pictures of windows (pictures.grab)."""

import re
import subprocess

import pictures
from desktop import scaled, wait_until
from pictures import Rect


def posix_regex_escape(text):
    """Escape for xdotool's POSIX extended regex (spaces and '!' stay literal).
    A run of letters beyond ASCII ("Ü") matches anything: xdotool's regex runs
    in the C locale, byte by byte, and the title is confirmed exactly
    afterwards."""
    escaped = re.sub(r"([.\[\](){}*+?|^$\\])", r"\\\1", text)
    return re.sub(r"[^\x00-\x7f]+", ".*", escaped)


class XScreen:
    """The windows of one X display (the environment `env` names it)."""

    def __init__(self, env):
        self.env = env

    def _x(self, *argv, check_rc=False):
        r = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=scaled(20))
        assert not check_rc or r.returncode == 0, f"{' '.join(argv)} failed: {r.stderr.strip()}"
        return r

    def _xprop(self, *args):
        return self._x("xprop", *args).stdout

    def x_property(self, wid, name):
        """xprop's line for property `name` of window `wid` ("... not found." when unset)."""
        return self._xprop("-id", str(wid), name)

    def screen_rect(self):
        w, h = self._x("xdotool", "getdisplaygeometry", check_rc=True).stdout.split()
        return Rect(0, 0, int(w), int(h))

    def x_windows(self, title, visible_only=True):
        """X window ids whose title is exactly `title` (mapped ones unless visible_only=False)."""
        argv = ["xdotool", "search"] + (["--onlyvisible"] if visible_only else [])
        out = self._x(*argv, "--name", f"^{posix_regex_escape(title)}$").stdout
        # xdotool matches case-insensitively: confirm the exact title
        return [int(w) for w in out.split() if self.x_title(int(w)) == title]

    def x_title(self, wid):
        r = self._x("xdotool", "getwindowname", str(wid))
        return r.stdout.rstrip("\n") if r.returncode == 0 else None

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
        wait_until(lambda: self.active_window() == wid, timeout, f"window {wid} to become active")

    def wait_active(self, wid, timeout=5):
        """True once `wid` is the active window, False if it does not become active."""
        try:
            wait_until(lambda: self.active_window() == wid, timeout, "active window")
            return True
        except AssertionError:
            return False

    def key(self, *keys, window=None):
        """Press keys (xdotool names: 'alt+e', 'Return') on the active window; with
        `window`, first make sure that window is active."""
        if window is not None and self.active_window() != window:
            self.activate(window)
        self._x("xdotool", "key", "--clearmodifiers", *keys, check_rc=True)

    def key_held(self, modifier, key, window=None, modifier_first_up=False):
        """Press `key` while `modifier` ('alt') is held down and let go of the
        key before the modifier, or, with `modifier_first_up`, the modifier
        first, as people do both; `window` as for key()."""
        if window is not None and self.active_window() != window:
            self.activate(window)
        ups = ["keyup", modifier, "keyup", key] if modifier_first_up else ["keyup", key, "keyup", modifier]
        self._x("xdotool", "keydown", modifier, "keydown", key, *ups, check_rc=True)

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

    def capture(self, wid, as_seen=False):
        """A picture of a window. Parts covered by other windows come out black;
        with as_seen=True the window's screen area is taken instead (what a
        person sees there, windows on top included)."""
        if as_seen:
            return pictures.grab(self.env, crop=self.geometry(wid))
        return pictures.grab(self.env, wid)
