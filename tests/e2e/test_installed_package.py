#!/usr/bin/python3
"""The Debian package as a learner gets it: CPack builds it, dpkg installs it on
this machine, and the installed program starts from its menu entry's command
under Xvfb, shows the splash and the main menu, and ends. The package is
removed again afterwards.

    /usr/bin/python3 tests/e2e/test_installed_package.py --build build --cpack cpack

Needs root, or sudo without a password.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile

import harness as h
from harness import check, step

PACKAGE = "vemsa"
DESKTOP_FILE = "/usr/share/applications/org.example.Vemsa.desktop"
NEEDED = ("libqt6widgets6", "libqt6svg6", "qt6-qpa-plugins", "fonts-liberation2")
STARTUP_TEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test_startup.py")


def as_root(*argv):
    return list(argv) if os.geteuid() == 0 else ["sudo", "-n", *argv]


def run(argv, what, **kwargs):
    r = subprocess.run(argv, capture_output=True, text=True, **kwargs)
    check(r.returncode == 0, f"{what} failed ({' '.join(argv)}): {r.stdout}{r.stderr}")
    return r.stdout


def build_package(cpack, build_dir, out_dir):
    step("CPack builds the Debian package")
    run([cpack, "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", out_dir], "cpack")
    found = glob.glob(os.path.join(out_dir, f"{PACKAGE}_*.deb"))
    check(len(found) == 1, f"expected one {PACKAGE}_*.deb in {out_dir}, found {found}")
    return found[0]


def check_depends(deb):
    step("the package depends on the Qt libraries, the platform plugins and the fonts")
    depends = run(["dpkg-deb", "--field", deb, "Depends"], "dpkg-deb --field")
    names = {d.strip().split(" ")[0] for d in depends.replace("|", ",").split(",")}
    missing = [n for n in NEEDED if n not in names]
    check(not missing, f"Depends lacks {missing}: {depends.strip()}")


def menu_entry_command():
    step("the menu entry's command is the installed program")
    with open(DESKTOP_FILE) as f:
        execs = [line.split("=", 1)[1].split()[0] for line in f if line.startswith("Exec=")]
    check(execs, f"no Exec line in {DESKTOP_FILE}")
    program = shutil.which(execs[0], path="/usr/bin:/bin")
    check(program == f"/usr/bin/{PACKAGE}", f"Exec={execs[0]} resolves to {program}")
    return program


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the configured and built build folder")
    parser.add_argument("--cpack", default="cpack", help="the cpack of the CMake that configured it")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="vemsa-package-") as out_dir:
        deb = build_package(args.cpack, os.path.abspath(args.build), out_dir)
        check_depends(deb)
        step(f"dpkg installs {os.path.basename(deb)}")
        run(as_root("dpkg", "-i", deb), "dpkg -i")
        try:
            program = menu_entry_command()
            step("the installed program starts, shows the splash and the menu, and ends")
            smoke = subprocess.run([sys.executable, STARTUP_TEST, "--program", program])
            check(smoke.returncode == 0, "the start-up check of the installed program failed (see above)")
        finally:
            step("the package is removed again")
            run(as_root("dpkg", "--purge", PACKAGE), "dpkg --purge")


if __name__ == "__main__":
    h.run_main(main)
