#!/usr/bin/python3
"""Save a PNG of each Vemsa window, walking through the program as a person would.

    /usr/bin/python3 tests/e2e/screenshots.py --program build/vemsa --out shots/

To add a window, add a Shot to STEPS: `before` brings the window up (it runs on
the session), `title` names the window to capture, `after` tidies up.
"""

import os
from dataclasses import dataclass
from typing import Callable, Optional

import harness as h


@dataclass
class Shot:
    file: str
    title: str
    before: Optional[Callable[[h.Session], None]] = None
    after: Optional[Callable[[h.Session], None]] = None
    as_seen: bool = False  # capture the screen area (windows on top included)


def menu_ready(s):
    """The splash has given way to the background and the main menu."""
    s.wait_x_gone(h.SPLASH_TITLE)
    s.x_window(h.MENU_TITLE)
    s.find_window(h.MENU_TITLE)


def open_about(s):
    """Help -> About... from the main menu's menu bar, by keyboard."""
    s.key("alt+h", window=s.x_window(h.MENU_TITLE))
    s.find_control(s.find_window(h.MENU_TITLE), "menu item", "About...", showing_only=True)
    s.key("a")
    s.find_control(s.find_window(h.ABOUT_TITLE), "push button", "OK", showing_only=True)


def close_about(s):
    about = s.find_window(h.ABOUT_TITLE)
    s.click(s.find_control(about, "push button", "OK", showing_only=True))
    s.wait_x_gone(h.ABOUT_TITLE)


EXERCISE1_TITLE = "  Vemsa! --- 10. lecke: 1."


def open_exercise1(s):
    """Alt+1 on the main menu opens exercise 1 in its place."""
    s.key("alt+1", window=s.x_window(h.MENU_TITLE))
    s.x_window(EXERCISE1_TITLE)
    s.find_control(s.find_window(EXERCISE1_TITLE), "push button", "Start", showing_only=True)
    s.wait_x_gone(h.MENU_TITLE)


def start_exercise1_with_keys(s):
    """Start, a few characters typed after the pre-filled verb, and Char's key table."""
    wid = s.x_window(EXERCISE1_TITLE)
    window = s.find_window(EXERCISE1_TITLE)
    answer = s.find_control(window, "text", "Modal form", showing_only=True)
    s.key("alt+s", window=wid)
    prefilled = s.wait(lambda: h.is_focused(answer) and h.text_of(answer), 5,
                       "the answer box pre-filled and focused after Start")
    s.type_text("hat", window=wid)
    s.wait(lambda: h.text_of(answer) == prefilled + "hat", 5, "the typed characters in the answer box")
    s.key("alt+c", window=wid)
    s.wait(lambda: any(h.is_showing(l) and l.name.startswith("á")
                       for l in s.controls(window, "label")), 5, "the key table shown by Char")
    s.wait(lambda: h.is_focused(answer), 5, "the focus back in the answer box after Char")


def exit_exercise1(s):
    """Exit (Alt+E) closes exercise 1 and brings the main menu back."""
    s.key("alt+e", window=s.x_window(EXERCISE1_TITLE))
    s.wait_x_gone(EXERCISE1_TITLE)
    s.x_window(h.MENU_TITLE)
    s.find_window(h.MENU_TITLE)


STEPS = [
    Shot("sobre_splash.png", h.SPLASH_TITLE),
    Shot("hatter.png", h.BACKGROUND_TITLE, before=menu_ready, as_seen=True),
    Shot("alap.png", h.MENU_TITLE),
    Shot("sobre_menu.png", h.ABOUT_TITLE, before=open_about, after=close_about),
    Shot("h10d1_before.png", EXERCISE1_TITLE, before=open_exercise1),
    Shot("h10d1_during.png", EXERCISE1_TITLE, before=start_exercise1_with_keys, after=exit_exercise1),
]


def end_program(s):
    s.key("alt+e", window=s.x_window(h.MENU_TITLE))
    status = s.wait_exit()
    h.check(status == 0, f"program exited with status {status}")


def main():
    args = h.parse_args(__doc__, [("--out", dict(required=True, help="folder for the PNG files"))])
    os.makedirs(args.out, exist_ok=True)
    with h.Session(args.program) as s:
        for shot in STEPS:
            if shot.before:
                shot.before(s)
            path = s.screenshot(s.x_window(shot.title), os.path.join(args.out, shot.file),
                                as_seen=shot.as_seen)
            print(f"saved {path}", flush=True)
            if shot.after:
                shot.after(s)
        end_program(s)


if __name__ == "__main__":
    h.run_main(main)
