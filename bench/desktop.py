"""Runs the benchmark on a private desktop: Xvfb with a session bus, the
accessibility bus and the openbox window manager, set up and ended as the
end-to-end tests do it (tests/e2e/desktop.py). The memory runs on xcb are
repeated on a second desktop with a large screen, so that what grows with the
screen shows.

    /usr/bin/python3 bench/desktop.py BUILD/bench/vemsa_bench [--screen WxH]
        [--large-screen WxH|none] [vemsa_bench options...]
"""

import contextlib
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import desktop as e2e_desktop  # noqa: E402  (tests/e2e/desktop.py, first on the path)

USAGE = """desktop options (bench/run):
  --screen WxH       the screen of the desktop (default 1280x1024)
  --large-screen WxH the screen on which the memory runs are repeated
                     (default 3840x2160; none: no second desktop)
"""


def screen_size(text, option):
    match = re.fullmatch(r"(\d+)x(\d+)", text)
    if not match:
        sys.exit(f"{option} wants WIDTHxHEIGHT, not {text!r}")
    return int(match[1]), int(match[2])


def take_option(options, name, default):
    """Removes `name VALUE` from the options and returns VALUE, or the default."""
    if name not in options:
        return default
    at = options.index(name)
    if at + 1 >= len(options):
        sys.exit(f"{name} needs a value")
    value = options[at + 1]
    del options[at:at + 2]
    return value


def measures_memory_on_xcb(options):
    only = take_option(list(options), "--only", "memory")
    platforms = take_option(list(options), "--platforms", "xcb")
    return "memory" in only.split(",") and "xcb" in platforms.split(",")


def main():
    if len(sys.argv) < 2:
        sys.exit(f"usage: {sys.argv[0]} VEMSA_BENCH [options...]")
    bench, options = os.path.abspath(sys.argv[1]), sys.argv[2:]
    if "--help" in options or "-h" in options:
        status = subprocess.run([bench, *options]).returncode
        print(USAGE, end="")
        sys.exit(status)
    screen = screen_size(take_option(options, "--screen", "1280x1024"), "--screen")
    large = take_option(options, "--large-screen", "3840x2160")
    with contextlib.ExitStack() as desktops:
        desktop = desktops.enter_context(
            e2e_desktop.Desktop(screen=screen, verbose=False, read_tree=False))
        print(f"desktop: Xvfb {desktop.display} {screen[0]}x{screen[1]}, openbox", flush=True)
        if large != "none" and measures_memory_on_xcb(options):
            size = screen_size(large, "--large-screen")
            second = desktops.enter_context(
                e2e_desktop.Desktop(screen=size, verbose=False, read_tree=False))
            print(f"large screen: Xvfb {second.display} {size[0]}x{size[1]}, openbox", flush=True)
            options += ["--large-screen-display", second.display]
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb")
        status = subprocess.run([bench, *options], env=env, stdin=subprocess.DEVNULL).returncode
    sys.exit(status)


if __name__ == "__main__":
    main()
