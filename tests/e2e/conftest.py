"""Fixtures of the end-to-end tests: one desktop for the whole run (pyatspi
binds a process to one accessibility bus) and the program under test started
on it, anew for each test (`program`) or once for a module whose tests walk
through one run in order (`module_program`). On a failure the screen is saved
as a PNG in the test's tmp folder, named in the report.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_startup.py --program build/vemsa
"""

import os

import pytest

import pictures
from desktop import Desktop
from program import Program


def pytest_configure(config):
    # pyatspi calls deprecated Atspi functions on every extents query: noise
    # in each report, not a problem of the program.
    config.addinivalue_line("filterwarnings", "ignore::DeprecationWarning:pyatspi")


def pytest_addoption(parser):
    parser.addoption("--program", help="path of the vemsa binary under test")
    parser.addoption("--build", help="the configured and built build folder (test_debian_package.py)")
    parser.addoption("--cpack", default="cpack", help="the cpack of the CMake that configured it")


@pytest.fixture(scope="session")
def program_path(pytestconfig):
    path = pytestconfig.getoption("--program")
    if not path or not os.access(path, os.X_OK):
        raise pytest.UsageError(f"--program names no executable program: {path!r}")
    return os.path.abspath(path)


@pytest.fixture(scope="session")
def desktop():
    with Desktop() as d:
        yield d


def run_program(desktop, path, env=None):
    """Start the program (`env` adds to its environment); after the test, end
    it if it is still running."""
    program = Program(desktop, path, env)
    program.start()
    try:
        yield program
    finally:
        program.stop()


@pytest.fixture
def program(desktop, program_path):
    yield from run_program(desktop, program_path)


@pytest.fixture(scope="module")
def module_program(desktop, program_path):
    yield from run_program(desktop, program_path)


@pytest.fixture(autouse=True)
def _failure_folder(tmp_path):
    """The test's tmp folder, where a failure's screenshot goes."""
    return tmp_path


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    desktop = item.funcargs.get("desktop") if hasattr(item, "funcargs") else None
    if report.when != "call" or not report.failed or desktop is None or desktop.env is None:
        return
    path = item.funcargs["_failure_folder"] / "screen-at-failure.png"
    try:
        pictures.grab(desktop.env).save(path, "PNG")
        report.sections.append(("screenshot", f"the screen at the failure: {path}"))
    except Exception as e:  # the report must not hide the failure itself
        report.sections.append(("screenshot", f"no screenshot of the failure: {e!r}"))
