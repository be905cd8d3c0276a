"""Runs the benchmark on a private desktop: Xvfb with a session bus, the
accessibility bus and the openbox window manager, set up and ended as the
end-to-end tests do it (tests/e2e/harness.py).

    /usr/bin/python3 bench/desktop.py BUILD/bench/vemsa_bench [options...]
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import harness  # noqa: E402


def main():
    if len(sys.argv) < 2:
        sys.exit(f"usage: {sys.argv[0]} VEMSA_BENCH [options...]")
    bench, options = os.path.abspath(sys.argv[1]), sys.argv[2:]
    if "--help" in options or "-h" in options:
        sys.exit(subprocess.run([bench, *options]).returncode)
    with harness.Session(bench, start_program=False, verbose=False) as desktop:
        print(f"desktop: Xvfb {desktop.display} {desktop.screen[0]}x{desktop.screen[1]}, openbox", flush=True)
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb")
        status = subprocess.run([bench, *options], env=env, stdin=subprocess.DEVNULL).returncode
    sys.exit(status)


if __name__ == "__main__":
    main()
