"""Fixtures of the installer's check under Wine: one private desktop (Xvfb
and openbox, the accessibility bus unread, as Wine does not serve it) and the
Wine prefix named by WINEPREFIX, or a fresh one.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/windows/test_installer.py \\
        --installer build-windows/vemsa-0.1.0-setup.exe
"""

import os
import sys

import pytest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))

from desktop import Desktop  # noqa: E402
from wine import Wine  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--installer", help="the vemsa-VERSION-setup.exe under test")
    parser.addoption("--screenshots", help="where the windows' pictures are saved "
                     "(default: a folder screenshots beside the installer)")


@pytest.fixture(scope="session")
def installer(pytestconfig):
    path = pytestconfig.getoption("--installer")
    if not path or not os.path.isfile(path):
        raise pytest.UsageError(f"--installer names no file: {path!r}")
    return os.path.abspath(path)


@pytest.fixture(scope="session")
def screenshots(pytestconfig, installer):
    folder = pytestconfig.getoption("--screenshots") or os.path.join(os.path.dirname(installer),
                                                                     "screenshots")
    os.makedirs(folder, exist_ok=True)
    return folder


@pytest.fixture(scope="session")
def desktop():
    with Desktop(read_tree=False) as d:
        yield d


@pytest.fixture(scope="module")
def wine(desktop, tmp_path_factory):
    prefix = os.environ.get("WINEPREFIX") or str(tmp_path_factory.mktemp("wine"))
    w = Wine(desktop, prefix)
    w.boot()
    try:
        yield w
    finally:
        w.end_all()
