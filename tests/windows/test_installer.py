"""The Windows installer under Wine: a silent install for the user with a
Start-menu entry; the installed program's splash, menu and first exercise by
their titles, centred and kept on top where they are meant to be, saved as
pictures for a person to compare with the Linux build's; the interface
language following Windows' own where no language variable is set; and the
uninstaller taking away all the installer wrote.

Wine shows what a Windows build draws and does with keys; it does not serve
UI Automation (what NVDA reads) nor render fonts as Windows does.
"""

import os

import pytest

from desktop import step, wait_until
from xwindows import XScreen

SPLASH_TITLE = {"English": "  About Vemsa!", "German": "  Über Vemsa!"}
BACKGROUND_TITLE = "   V E M S A  !"
MENU_TITLE = "  Vemsa! --- 10. lecke"
EXERCISE1_TITLE = "  Vemsa! --- 10. lecke: 1."
# How far a centred window's frame may stand from the middle of the screen:
# under Wine the window manager draws a frame of its own, a few pixels off the
# Windows frame that the program centres.
CENTRE_TOLERANCE = 12


def installed_folder(wine):
    return wine.user_folder("AppData", "Local", "Programs", "Vemsa")


def start_menu_entry(wine):
    return wine.user_folder("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                            "Vemsa.lnk")


def window(screen, title, timeout=30):
    """The one mapped X window titled `title`, once it is there."""
    return wait_until(lambda: (screen.x_windows(title) or [None])[0], timeout,
                      f"a window titled {title!r}")


def check_centred_on_top(screen, wid, title):
    """The window stands in the middle of the screen, kept above the others;
    the splash is there for less than a second, so each look is quick."""
    whole = screen.screen_rect()
    seen = []

    def centred_on_top():
        assert screen.x_windows(title), f"{title!r} closed before it was seen centred on top; seen: {seen}"
        seen[:] = [screen.frame_geometry(wid), sorted(screen.net_wm_state(wid))]
        return seen[0].centre_distance(whole) <= CENTRE_TOLERANCE and "_NET_WM_STATE_ABOVE" in seen[1]
    wait_until(centred_on_top, 10, lambda: f"{title!r} centred on the screen {whole} and on top; seen: {seen}")
    step(f"  {title!r} centred on top: frame {seen[0]}")


def save(screen, wid, screenshots, name):
    path = os.path.join(screenshots, f"windows-{name}.png")
    screen.capture(wid, as_seen=True).save(path)
    step(f"  saved {path}")


def test_installs_for_the_user_with_a_start_menu_entry(wine, installer):
    step(f"silent install of {os.path.basename(installer)}")
    assert wine.run(installer, "/S") == 0, "the installer failed"
    folder = installed_folder(wine)
    for name in ("vemsa.exe", "Qt6Core.dll", "qt.conf", "plugins/platforms/qwindows.dll",
                 "translations/qtbase_de.qm", "licenses/LGPL-3.0-only.txt", "licenses/QT-SOURCES.txt",
                 "uninstall.exe"):
        assert os.path.isfile(os.path.join(folder, name)), f"not installed: {name}"
    assert os.path.isfile(start_menu_entry(wine)), "no Start-menu entry"


def test_the_installed_program_shows_its_windows(wine, desktop, screenshots):
    screen = XScreen(desktop.env)
    program = wine.start(os.path.join(installed_folder(wine), "vemsa.exe"))
    try:
        step("the splash, centred and on top")
        splash = window(screen, SPLASH_TITLE["English"])
        check_centred_on_top(screen, splash, SPLASH_TITLE["English"])
        save(screen, splash, screenshots, "splash")

        step("the menu over the maximised background, centred and on top")
        window(screen, BACKGROUND_TITLE)
        menu = window(screen, MENU_TITLE)
        check_centred_on_top(screen, menu, MENU_TITLE)
        save(screen, menu, screenshots, "menu")

        step("Alt+1 opens exercise 1")
        screen.activate(menu)
        screen.key("alt+1")
        exercise = window(screen, EXERCISE1_TITLE)
        wait_until(lambda: screen.active_window() == exercise, 10, "exercise 1 active")
        save(screen, exercise, screenshots, "exercise-1")

        step("Alt+E goes back to the menu, and Alt+E there ends the program")
        screen.key("alt+e")
        menu = window(screen, MENU_TITLE)
        wait_until(lambda: screen.active_window() == menu, 10, "the menu active")
        screen.key("alt+e")
        assert program.wait(timeout=30) == 0, "the program did not end with status 0"
    finally:
        if program.poll() is None:
            program.kill()


@pytest.mark.parametrize("windows_language", ["German", "English"])
def test_with_no_language_variable_the_language_is_windows_own(wine, desktop, windows_language):
    """Windows sets none of LANG, LC_ALL and LC_MESSAGES; Wine's Windows
    locale follows the locale Wine itself is started in."""
    screen = XScreen(desktop.env)
    locale = {"German": "de_DE.UTF-8", "English": "en_US.UTF-8"}[windows_language]
    program = wine.start(os.path.join(installed_folder(wine), "vemsa.exe"), locale=locale,
                         without_language_variables=True)
    try:
        step(f"Windows in {windows_language}: the splash is titled {SPLASH_TITLE[windows_language]!r}")
        window(screen, SPLASH_TITLE[windows_language])
    finally:
        wine.end_all()
        program.wait(timeout=30)


def test_the_uninstaller_takes_away_all_it_installed(wine):
    folder = installed_folder(wine)
    step("silent uninstall")
    assert wine.run(os.path.join(folder, "uninstall.exe"), "/S") == 0, "the uninstaller failed"
    # The uninstaller runs on from a copy of itself in the temporary folder.
    wait_until(lambda: not os.path.exists(folder), 60, f"{folder} removed")
    assert not os.path.exists(start_menu_entry(wine)), "the Start-menu entry is still there"
