"""Start-up of Vemsa through its real windows: the splash opens centred and topmost,
about 800 ms later it gives way to the maximised background and the centred main
menu kept above it, and Alt+E ends the program with exit status 0. The background
shows its grey wherever it is seen: after the menu has covered part of it and
moved away again, restored, and maximised again.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_startup.py --program build/vemsa
"""

import time

import atspi_tree as tree
import checks
from desktop import step, wait_until

MIN_SPLASH_TIME = 0.7   # s from launch; the splash is meant to stay about 800 ms
MENU_BUTTONS = ("1", "2", "3", "5", "End")
BACKGROUND_GREY = (0xE0, 0xE0, 0xE0)
GRID = 16               # px between the background's sampled points
MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}


def check_splash_appears(s):
    step(f"splash {checks.SPLASH_TITLE!r} appears")
    return s.x_window(checks.SPLASH_TITLE, timeout=10)


def check_splash_centred(s, splash):
    step("splash is centred on the screen")
    s.wait_centred(splash, checks.SPLASH_TITLE)


def check_splash_topmost(s, splash):
    step("splash is topmost (_NET_WM_STATE_ABOVE)")
    state = s.net_wm_state(splash)
    assert "_NET_WM_STATE_ABOVE" in state or not s.x_windows(checks.SPLASH_TITLE), \
        f"splash is not kept above other windows; _NET_WM_STATE = {sorted(state)}"


def check_splash_closes(s):
    step("splash closes by itself after about 800 ms")
    s.wait_x_gone(checks.SPLASH_TITLE, timeout=10)
    shown_for = time.monotonic() - s.started_at
    step(f"  splash gone {shown_for:.2f}s after launch")
    assert shown_for >= MIN_SPLASH_TIME, \
        f"splash closed only {shown_for:.2f}s after launch (expected about 0.8 s)"


def check_background_maximised(s):
    step(f"background {checks.BACKGROUND_TITLE!r} is maximised")
    wid = s.x_window(checks.BACKGROUND_TITLE, timeout=10)
    screen = s.screen_rect()

    def maximised():
        g = s.geometry(wid)
        big = g.width >= screen.width - 40 and g.height >= screen.height - 80
        return MAXIMISED <= s.net_wm_state(wid) or big
    wait_until(maximised, 5, lambda: f"background maximised (state {sorted(s.net_wm_state(wid))}, "
               f"geometry {s.geometry(wid)})")
    step(f"  state {sorted(s.net_wm_state(wid))}, geometry {s.geometry(wid)}")
    return wid


def check_menu_centred(s):
    step(f"main menu {checks.MENU_TITLE!r} is centred on the screen")
    wid = s.x_window(checks.MENU_TITLE, timeout=10)
    s.wait_centred(wid, checks.MENU_TITLE)
    return wid


def check_menu_above_background(s, menu, background):
    step("main menu is kept above the background (_NET_WM_STATE_ABOVE, stacking order)")
    wait_until(lambda: s.is_above(menu, background), 5,
               lambda: f"menu above background in _NET_CLIENT_LIST_STACKING {s.stacking()}")
    state = s.net_wm_state(menu)
    assert "_NET_WM_STATE_ABOVE" in state, f"main menu is not topmost; _NET_WM_STATE = {sorted(state)}"


def off_grey_points(s, background, menu):
    """Sampled points of the background's client area, outside the menu's frame,
    that do not show the background's grey: [(x, y, colour)] on the screen."""
    g = s.geometry(background)
    over = s.frame_geometry(menu)
    picture = s.capture(background, as_seen=True)
    width, height = picture.size
    wrong = []
    for y in range(GRID // 2, height, GRID):
        for x in range(GRID // 2, width, GRID):
            sx, sy = g.x + x, g.y + y
            if not over.holds(sx, sy) and (colour := picture.getpixel((x, y))) != BACKGROUND_GREY:
                wrong.append((sx, sy, colour))
    return wrong


def check_background_grey(s, background, menu, when):
    step(f"the background shows its grey everywhere outside the menu {when}")
    wrong = []

    def all_grey():
        wrong[:] = off_grey_points(s, background, menu)
        return not wrong
    wait_until(all_grey, 5, lambda: f"the background grey {when}; {len(wrong)} points differ, "
               f"for example {wrong[:3]}")


def check_background_after_cover(s, background, menu):
    step("the menu covers the top left of the background, then moves back")
    home = s.frame_geometry(menu)
    inside = s.geometry(background)
    for x, y in ((inside.x, inside.y), (home.x, home.y)):
        s.move_window(menu, x, y)
        wait_until(lambda: (s.frame_geometry(menu).x, s.frame_geometry(menu).y) == (x, y), 5,
                   lambda: f"the menu at ({x}, {y}), not at {s.frame_geometry(menu)}")
    check_background_grey(s, background, menu, "after the menu moved back")


def toggle_maximised(s, background, maximised):
    """A double click on the background's title bar, as openbox takes it."""
    frame, client = s.frame_geometry(background), s.geometry(background)
    s.double_click_at(frame.x + frame.width // 2, frame.y + (client.y - frame.y) // 2)
    wait_until(lambda: (MAXIMISED <= s.net_wm_state(background)) == maximised, 5,
               lambda: f"the background {'maximised' if maximised else 'restored'} "
               f"(state {sorted(s.net_wm_state(background))})")


def check_background_restored_and_maximised(s, background, menu):
    step("the background, restored and maximised again, repaints in its grey")
    toggle_maximised(s, background, maximised=False)
    check_background_grey(s, background, menu, "restored")
    toggle_maximised(s, background, maximised=True)
    check_background_grey(s, background, menu, "maximised again")


def check_menu_buttons(s):
    step(f"main menu shows buttons {', '.join(MENU_BUTTONS)}")
    menu = s.find_window(checks.MENU_TITLE)
    for name in MENU_BUTTONS:
        button = s.find_control(menu, "push button", name, showing_only=True)
        assert tree.is_enabled(button), f"button {name!r} is disabled"


def check_menu_icon(s, menu):
    step("the main menu carries the program icon (_NET_WM_ICON)")
    s.wait(lambda: "_NET_WM_ICON(CARDINAL)" in s.x_property(menu, "_NET_WM_ICON"), 5,
           "the program icon on the main menu window")


def check_no_splash(s):
    step("no splash any more")
    assert not s.x_windows(checks.SPLASH_TITLE), "the splash window is still mapped"
    titles = s.window_titles()
    assert checks.SPLASH_TITLE not in titles, f"the splash is still showing; windows: {titles}"


def test_startup(program):
    splash = check_splash_appears(program)
    check_splash_centred(program, splash)
    check_splash_topmost(program, splash)
    check_splash_closes(program)
    background = check_background_maximised(program)
    menu = check_menu_centred(program)
    check_menu_above_background(program, menu, background)
    check_background_grey(program, background, menu, "at start-up")
    check_background_after_cover(program, background, menu)
    check_background_restored_and_maximised(program, background, menu)
    check_menu_buttons(program)
    check_menu_icon(program, menu)
    check_no_splash(program)
    checks.end_from_menu(program, menu)
