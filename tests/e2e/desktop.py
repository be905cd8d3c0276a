"""A private desktop for the end-to-end tests and the benchmark: Xvfb with a
session bus, the accessibility (AT-SPI) bus and the openbox window manager,
each started in its own process group and ended by pid on close, so that
nothing outlives a run.

    with Desktop(screen=(1280, 1024)) as desktop:
        subprocess.run([...], env=desktop.env)

Every wait polls a condition with a bound and fails with a clear message.
Set VEMSA_E2E_TIMEOUT_SCALE (e.g. 3) to stretch all timeouts on a slow machine.
"""

import atexit
import ctypes
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

TOOLS = ("Xvfb", "dbus-launch", "dbus-send", "openbox", "xdotool", "xprop",
         "xwininfo", "import", "/usr/libexec/at-spi-bus-launcher")
POLL = 0.05
TIMEOUT_SCALE = float(os.environ.get("VEMSA_E2E_TIMEOUT_SCALE", "1"))


class TimedOut(AssertionError):
    """A wait ran out of time; the message says what it waited for."""


def scaled(seconds):
    return seconds * TIMEOUT_SCALE


def describe(what):
    """`what` as text: a string, or a callable that tells the state at the time."""
    if not callable(what):
        return what
    try:
        return what()
    except Exception as e:  # the state itself may be unreadable as windows change
        return f"<state unreadable: {e!r}>"


def wait_until(predicate, timeout, what, interval=POLL):
    """Call predicate every `interval` s until it returns something truthy; return it.
    A failed assert inside the predicate ends the wait at once; other errors are
    taken as transient (windows changing under X and AT-SPI). After `timeout`
    (scaled) seconds raise TimedOut naming `what`."""
    __tracebackhide__ = True  # pytest shows the test's lines, not this loop
    deadline = time.monotonic() + scaled(timeout)
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except AssertionError:
            raise
        except Exception as e:
            last_error = e
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise TimedOut(f"timed out after {scaled(timeout):.1f}s waiting for {describe(what)}{detail}")
        time.sleep(interval)


def step(text):
    """Prints one check of a test as it starts: the trail pytest shows with
    the captured output of a test."""
    print(f"- {text}", flush=True)


def missing_tools(tools=TOOLS, read_tree=True):
    """The tools (and the pyatspi module, where the tree is read) the desktop
    needs that are not installed."""
    missing = [t for t in tools if not shutil.which(t) and not os.access(t, os.X_OK)]
    if read_tree and importlib.util.find_spec("pyatspi") is None:
        missing.append("python module pyatspi (run with /usr/bin/python3)")
    return missing


# ---------------------------------------------------------------- processes

_PR_SET_CHILD_SUBREAPER = 36


def become_subreaper():
    """Daemons started by our children (dbus-daemon, at-spi) stay our descendants,
    so the clean-up can find and end them by pid."""
    try:
        ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except (OSError, AttributeError):
        pass


def descendants_of(pid):
    """Pids of every living descendant of `pid`, read from /proc."""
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
        pid = frontier.pop()
        kids = [c for c, parent in parents.items() if parent == pid]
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


def terminate(proc, grace=2.0):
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


def kill_pid(pid):
    """End a process that is not our Popen (an adopted daemon), reaping it."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + 2.0
        while time.monotonic() < deadline:
            try:
                if os.waitpid(pid, os.WNOHANG)[0]:
                    return
            except ChildProcessError:
                if not _pid_alive(pid):
                    return
            time.sleep(POLL)


def _interrupt(signum, frame):
    raise KeyboardInterrupt(f"signal {signum}")


def end_on_signals():
    """SIGTERM and SIGHUP (a test runner's time-out, a closed terminal) unwind
    like Ctrl+C, so that the desktop's clean-up runs."""
    for sig in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, _interrupt)


# ---------------------------------------------------------------- the desktop

_atspi_bus = None  # the session bus this process's AT-SPI connection belongs to


class Desktop:
    """Xvfb, a session bus, the AT-SPI bus and openbox; a context manager.
    With `read_tree=False` the accessibility bus runs but this process does not
    read it, so that one process may hold several desktops (the benchmark);
    pyatspi binds a process to one bus, so only one desktop may read its tree."""

    def __init__(self, screen=(1280, 1024), verbose=True, read_tree=True):
        self.screen = screen
        self.verbose = verbose
        self.read_tree = read_tree
        self.display = None
        self.env = None
        self.folder = None    # logs of the helpers and of the programs run here
        self._helpers = []    # Popen objects of Xvfb, at-spi, openbox, orca
        self._dbus_pid = None

    def __enter__(self):
        atexit.register(self.close)
        end_on_signals()
        try:
            self.start()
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

    def start(self):
        missing = missing_tools(read_tree=self.read_tree)
        assert not missing, ("required tool(s) missing: " + ", ".join(missing) +
                             " (Debian: xvfb dbus-x11 openbox xdotool x11-utils "
                             "at-spi2-core imagemagick python3-pyatspi)")
        become_subreaper()
        self.folder = tempfile.mkdtemp(prefix="vemsa-e2e-")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self._start_xvfb()
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "XAUTHORITY",
                            "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER")}
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"))
        self.env = env
        self._start_dbus()
        self._start_atspi()
        self._start_openbox()
        if self.read_tree:
            self._connect_atspi()

    def spawn(self, argv, log_name, env=None):
        """Start a helper in its own process group, its output to a log file;
        it is ended with the desktop. `env` adds to the desktop's environment."""
        with open(os.path.join(self.folder, log_name), "w") as log:
            proc = subprocess.Popen(argv, env={**(self.env or os.environ), **(env or {})},
                                    start_new_session=True, stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=subprocess.STDOUT)
        self._helpers.append(proc)
        return proc

    def end_helper(self, proc):
        """End a helper before the desktop, e.g. a screen reader after its test."""
        terminate(proc)
        if proc in self._helpers:
            self._helpers.remove(proc)

    def xprop_root(self, name):
        return subprocess.run(["xprop", "-root", name], env=self.env, capture_output=True,
                              text=True, timeout=scaled(20)).stdout

    def _start_xvfb(self):
        w, h = self.screen
        for n in range(90, 200):
            lock = f"/tmp/.X{n}-lock"
            if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(lock):
                continue
            proc = self.spawn(["Xvfb", f":{n}", "-screen", "0", f"{w}x{h}x24", "-nolisten", "tcp"],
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
                self.log(f"[desktop] Xvfb running on {self.display}")
                return
            self._helpers.remove(proc)
        raise AssertionError("no free X display number in :90..:199")

    def _start_dbus(self):
        out = subprocess.run(["dbus-launch", "--sh-syntax"], env=self.env, capture_output=True,
                             text=True, timeout=scaled(20), start_new_session=True)
        found = dict(re.findall(r"^(DBUS_SESSION_BUS_\w+)='?([^';\n]*)'?;", out.stdout, re.M))
        if "DBUS_SESSION_BUS_PID" in found:
            self._dbus_pid = int(found["DBUS_SESSION_BUS_PID"])
        assert out.returncode == 0 and "DBUS_SESSION_BUS_ADDRESS" in found, \
            f"dbus-launch failed: {out.stdout}{out.stderr}"
        self.env["DBUS_SESSION_BUS_ADDRESS"] = found["DBUS_SESSION_BUS_ADDRESS"]

    def _bus_has(self, name):
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                            f"string:{name}"], env=self.env, capture_output=True, text=True)
        return r.returncode == 0 and "boolean true" in r.stdout

    def _start_atspi(self):
        proc = self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "atspi.log")
        wait_until(lambda: proc.poll() is None and self._bus_has("org.a11y.Bus"), 15,
                   "the accessibility bus launcher (org.a11y.Bus on the session bus)")
        wait_until(lambda: "AT_SPI_BUS" in self.xprop_root("AT_SPI_BUS"), 15,
                   "the AT_SPI_BUS property on the root window")

    def _start_openbox(self, attempts=3):
        """Start openbox and wait until it manages the display; start it again
        if it quits early (seen once on a busy machine)."""
        for attempt in range(1, attempts + 1):
            proc = self.spawn(["openbox"], f"openbox-{attempt}.log")
            state = wait_until(lambda: "gone" if proc.poll() is not None else
                               "up" if "window id" in self.xprop_root("_NET_SUPPORTING_WM_CHECK")
                               else None,
                               30, "the openbox window manager")
            if state == "up":
                return
            self._helpers.remove(proc)
            with open(os.path.join(self.folder, f"openbox-{attempt}.log")) as log:
                self.log(f"[desktop] openbox quit with status {proc.returncode}: {log.read().strip()}")
        raise AssertionError(f"openbox quit {attempts} times on {self.display}")

    def _connect_atspi(self):
        """Point this process's pyatspi at the desktop's bus and wait until its
        registry answers."""
        global _atspi_bus
        address = self.env["DBUS_SESSION_BUS_ADDRESS"]
        assert _atspi_bus in (None, address), \
            "AT-SPI is bound to an earlier desktop's bus; read one desktop's tree per process"
        os.environ["DISPLAY"] = self.display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.pop("WAYLAND_DISPLAY", None)
        _atspi_bus = address
        import pyatspi  # connects to the bus named by the environment
        desktop = wait_until(lambda: pyatspi.Registry.getDesktop(0), 15, "the AT-SPI desktop")
        desktop.childCount  # proves the registry answers

    def close(self):
        """End every helper, by pid and process group; idempotent."""
        for proc in reversed(self._helpers):
            terminate(proc)
        self._helpers.clear()
        if self._dbus_pid:
            kill_pid(self._dbus_pid)
            self._dbus_pid = None
        for pid in descendants_of(os.getpid()):  # daemons adopted by us
            kill_pid(pid)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None
