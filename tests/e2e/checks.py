"""What several end-to-end tests share: the titles of the program's windows,
its keyboard aid for Hungarian letters, the way in from the main menu and out
again, and the checks of an exercise window's title and jump buttons. `s` is
the program under test (program.Program)."""

import atspi_tree as tree
import program
from desktop import step

SPLASH_TITLE = "  About Vemsa!"
ABOUT_TITLE = "  About Vemsa!"
BACKGROUND_TITLE = "   V E M S A  !"
MENU_TITLE = "  Vemsa! --- 10. lecke"
MESSAGE_TITLE = program.MESSAGE_TITLE  # the main menu's title
JUMP_BUTTONS = ("1", "2", "3", "5")  # "Go to exercise:" on every exercise window

# The program's keyboard aid: the ASCII key (US layout) typed for each Hungarian letter.
ASCII_KEY = {
    "á": "'", "é": ";", "í": "`", "ó": "=", "ö": "0", "ő": "[", "ú": "]", "ü": "-", "ű": "\\",
    "Á": '"', "É": ":", "Í": "~", "Ó": "+", "Ö": ")", "Ő": "{", "Ú": "}", "Ü": "_", "Ű": "|",
}


def ascii_keys(text):
    """What to type for `text` on a US keyboard with the program's keyboard aid."""
    keys = "".join(ASCII_KEY.get(c, c) for c in text)
    assert keys.isascii(), f"no ASCII key for a letter of {text!r}"
    return keys


def ensure_active(s, wid, what):
    """Keys go to the active window: note when `wid` did not become active by itself."""
    if not s.wait_active(wid, timeout=5):
        step(f"  note: {what} was not the active window (active: {s.active_window()}); activating it")


def choose_from_menu(s, digit):
    """Waits for the main menu after the splash and opens exercise `digit` with
    its access key (Alt+digit); the menu closes."""
    step("the main menu comes up after the splash")
    s.wait_x_gone(SPLASH_TITLE, timeout=10)
    menu = s.x_window(MENU_TITLE, timeout=10)
    s.find_window(MENU_TITLE)
    ensure_active(s, menu, "main menu")
    step(f"Alt+{digit} opens exercise {digit} and closes the main menu")
    s.key(f"alt+{digit}", window=menu)
    s.wait_x_gone(MENU_TITLE, timeout=10)
    s.wait_window_gone(MENU_TITLE, timeout=10)


def end_from_menu(s, menu):
    """Alt+E ("&End") on the main menu ends the program with exit status 0."""
    ensure_active(s, menu, "main menu")
    step("Alt+E on the main menu ends the program with exit status 0")
    s.key("alt+e", window=menu)
    status = s.wait_exit(timeout=10)
    assert status == 0, f"program exited with status {status}, expected 0\n{s.output()}"


def check_titled_once(s, window, wid, title):
    """Window `window` (X id `wid`) is titled `title` in X and in the
    accessibility tree, and no other window of the program is."""
    step(f"the window is titled {title!r} (X and accessibility tree)")
    assert window.name == title, f"accessible window name is {window.name!r}, expected {title!r}"
    assert s.x_title(wid) == title, f"X title is {s.x_title(wid)!r}, expected {title!r}"
    titles = s.window_titles()
    assert titles.count(title) == 1, f"expected one window titled {title!r}; windows: {titles}"


def check_jump_buttons(s, window, current):
    """The jump buttons of an exercise window: all enabled but `current`, its own."""
    for name in JUMP_BUTTONS:
        button = s.find_control(window, "push button", name, showing_only=True)
        wanted = name != current
        assert tree.is_enabled(button) == wanted, \
            (f"jump button {name!r} is {'enabled' if tree.is_enabled(button) else 'disabled'}; "
             f"expected {'enabled' if wanted else 'disabled (this is exercise ' + current + ')'}")


def exit_to_menu_and_end(s, wid, title):
    """Alt+E ("&Exit") closes an exercise window and brings the main menu back
    with its buttons; then Alt+E there ends the program."""
    step("Alt+E (Exit) closes the window and brings the main menu back")
    s.key("alt+e", window=wid)
    s.wait_x_gone(title, timeout=10)
    s.wait_window_gone(title, timeout=10)
    menu = s.x_window(MENU_TITLE, timeout=10)
    menu_acc = s.find_window(MENU_TITLE)
    assert tree.role_name(menu_acc) != "alert", "a message box came up in place of the main menu"
    for name in ("1", "2", "3", "5", "End"):
        s.find_control(menu_acc, "push button", name, showing_only=True)
    end_from_menu(s, menu)
