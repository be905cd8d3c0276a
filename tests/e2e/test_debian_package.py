"""The Debian package as a learner gets it, checked without installing it on
this machine: CPack builds it, its fields and dependencies are checked
(dpkg-deb, and apt-get resolves them in a simulation), it is unpacked into a
scratch folder, and the program it ships starts from its menu entry's command
under Xvfb, shows the splash and the main menu, and ends.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_debian_package.py \
        --build build --cpack cpack

Needs no root: nothing is installed or removed.
"""

import glob
import os
import shutil
import subprocess
import sys

import pytest

from desktop import step

PACKAGE = "vemsa"
DESKTOP_FILE = "usr/share/applications/org.example.Vemsa.desktop"
NEEDED = ("libqt6widgets6", "libqt6svg6", "qt6-qpa-plugins", "qt6-translations-l10n", "fonts-liberation2")
# What CPack's Debian generator calls, by the package that brings it.
CPACK_TOOLS = {"dpkg-shlibdeps": "dpkg-dev", "file": "file"}
STARTUP_TEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test_startup.py")


def run(argv, what, **kwargs):
    r = subprocess.run(argv, capture_output=True, text=True, **kwargs)
    assert r.returncode == 0, f"{what} failed ({' '.join(argv)}): {r.stdout}{r.stderr}"
    return r.stdout


def build_package(cpack, build_dir, out_dir):
    step("CPack builds the Debian package")
    missing = [f"{tool} (Debian's {package} package)" for tool, package in CPACK_TOOLS.items()
               if not shutil.which(tool)]
    assert not missing, f"CPack needs {', '.join(missing)}; scripts/test installs them"
    run([cpack, "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", out_dir], "cpack")
    found = glob.glob(os.path.join(out_dir, f"{PACKAGE}_*.deb"))
    assert len(found) == 1, f"expected one {PACKAGE}_*.deb in {out_dir}, found {found}"
    return found[0]


def check_fields(deb):
    step("the package is vemsa and depends on the Qt libraries, the platform plugins and the fonts")
    name = run(["dpkg-deb", "--field", deb, "Package"], "dpkg-deb --field").strip()
    assert name == PACKAGE, f"expected the package name {PACKAGE!r}, got {name!r}"
    depends = run(["dpkg-deb", "--field", deb, "Depends"], "dpkg-deb --field")
    names = {d.strip().split(" ")[0] for d in depends.replace("|", ",").split(",")}
    missing = [n for n in NEEDED if n not in names]
    assert not missing, f"Depends lacks {missing}: {depends.strip()}"


def check_dependencies_resolve(deb):
    step("apt-get resolves the package's dependencies (a simulation: nothing is installed)")
    said = run(["apt-get", "install", "--simulate", "--quiet", deb], "apt-get install --simulate")
    assert f"Inst {PACKAGE} " in said, f"the simulation does not install {PACKAGE}:\n{said}"


def menu_entry_program(root):
    step("the menu entry's command is the program the package ships")
    with open(os.path.join(root, DESKTOP_FILE)) as f:
        execs = [line.split("=", 1)[1].split()[0] for line in f if line.startswith("Exec=")]
    assert execs, f"no Exec line in {DESKTOP_FILE}"
    shipped_path = os.pathsep.join(os.path.join(root, d) for d in ("usr/bin", "bin"))
    program = shutil.which(execs[0], path=shipped_path)
    assert program == os.path.join(root, "usr/bin", PACKAGE), f"Exec={execs[0]} resolves to {program}"
    return program


@pytest.fixture(scope="module")
def deb(pytestconfig, tmp_path_factory):
    """The package CPack builds from the build folder named by --build."""
    build_dir = pytestconfig.getoption("--build")
    if not build_dir:
        raise pytest.UsageError("--build names no build folder")
    return build_package(pytestconfig.getoption("--cpack"), os.path.abspath(build_dir),
                         str(tmp_path_factory.mktemp("package")))


def test_fields(deb):
    check_fields(deb)


def test_dependencies_resolve(deb):
    check_dependencies_resolve(deb)


def test_shipped_program_starts(deb, tmp_path):
    step(f"dpkg-deb unpacks {os.path.basename(deb)} into a scratch folder")
    root = str(tmp_path / "root")
    run(["dpkg-deb", "--extract", deb, root], "dpkg-deb --extract")
    program = menu_entry_program(root)
    step("the shipped program starts, shows the splash and the menu, and ends")
    smoke = subprocess.run([sys.executable, "-B", "-m", "pytest", "-rA", "-p", "no:cacheprovider",
                            STARTUP_TEST, "--program", program])
    assert smoke.returncode == 0, "the start-up check of the shipped program failed (see above)"
