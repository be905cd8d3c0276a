"""Two access keys pressed 20 ms apart in every exercise window of Vemsa.

A quick hand presses Help and Exit almost together. When the first key opens a
message box (Help, Solution), the second key finds the program waiting for the
box: it is dropped, not kept for later. Once the box is answered with Enter the
window the pair started in is still the one open, as it was: the menu has not
come back, no jump was made, Plus is still offered. When the first key opens
no box (Char shows or hides the key aid), the second acts as it does alone:
Exit brings the menu back, a jump button its exercise, Plus the extended
variant.

Every exercise window (1, 2, 3 and 5) gets Help, Solution (in a started drill)
and Char as the first key, each followed by Exit, by each jump button 1 2 3 5
(the window's own one disabled) and by Plus where the window has it. After each
pair the program is still running and has reported nothing on its output
(the sanitizers of a checked build write there), a box that opened was the only
one and goes when answered, and exactly one of the main menu and the exercise
windows shows (the background behind them does not count). The run ends from
the menu with exit status 0.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_access_key_pairs.py --program build/vemsa
"""

import subprocess
from dataclasses import dataclass

import pytest

import atspi_tree as tree
import checks
from desktop import scaled, step

TITLES = {1: "  Vemsa! --- 10. lecke: 1.", 2: "  Vemsa! --- 10. lecke: 2.",
          3: "  Vemsa! --- 10. lecke: 3.", 5: "  Vemsa! --- 10. lecke: 5."}
SIGN_EXERCISES = (2, 3)  # one window: its jumps between them switch it in place
PAIR_DELAY_MS = "20"

FIRST_KEYS = ("Help", "Solution", "Char")
# Char then Plus takes Plus away from the window for good, so Plus comes last.
SECOND_KEYS = ("Exit",) + checks.JUMP_BUTTONS + ("Plus",)
PLUS_WINDOWS = (1, 2, 3)

ACCESS_KEYS = {"Start": "alt+s", "Help": "alt+h", "Char": "alt+c", "Exit": "alt+e", "Plus": "alt+p",
               **{name: f"alt+{name}" for name in checks.JUMP_BUTTONS}}
# "S&olution" in exercises 1 and 5, "So&lution" in the sign-question window.
SOLUTION_KEYS = {1: "alt+o", 2: "alt+l", 3: "alt+l", 5: "alt+o"}
# How each window's Help text begins, and how the Solution box's does.
HELP_TEXTS = {1: 'Click on the "Start" button', 2: 'Click the on "Start" button',
              3: 'Click the on "Start" button', 5: 'Click the "Start" button'}
SOLUTION_TEXT = "The correct solution is: "
# Exercise 5's Start stays enabled (it restarts the text); the others lock it while a drill runs.
START_LOCKS = {1: True, 2: True, 3: True, 5: False}

# Each window's series, a test of its own, opens it fresh from the main menu.
CASES = tuple((exercise, first, second) for exercise in TITLES for first in FIRST_KEYS
              for second in SECOND_KEYS if second != "Plus" or exercise in PLUS_WINDOWS)

# What the sanitizers of a checked build, and glibc on a broken heap, write.
CRASH_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                 "double free", "corrupted", "free(): invalid")
WATCHED_TITLES = (checks.MENU_TITLE, checks.ABOUT_TITLE) + tuple(TITLES.values())  # boxes carry the menu's title


@dataclass(frozen=True)
class Place:
    """The one window open: the main menu (exercise None) or an exercise window
    showing `exercise` under `title` (the sign-question window keeps the title it
    opened with when it switches between exercises 2 and 3)."""
    exercise: int | None
    title: str

    def __str__(self):
        if self.exercise is None:
            return "the main menu"
        return f"exercise {self.exercise} ({self.title.strip()!r})"


MENU = Place(None, checks.MENU_TITLE)


def access_key(exercise, caption):
    return SOLUTION_KEYS[exercise] if caption == "Solution" else ACCESS_KEYS[caption]


def place_after(here, caption):
    """Where the button `caption` of the window `here` leads, pressed alone."""
    if caption == "Exit":
        return MENU
    if caption in checks.JUMP_BUTTONS:
        target = int(caption)
        if target == here.exercise:
            return here  # its own jump button is disabled
        if here.exercise in SIGN_EXERCISES and target in SIGN_EXERCISES:
            return Place(target, here.title)
        return Place(target, TITLES[target])
    return here


@dataclass
class View:
    """The window open now: where it is, its X id and its accessible."""
    place: Place
    wid: int
    window: object


def on_screen(s):
    """The program's showing top-levels as (role, title), the background left out,
    and how many X windows of each watched title are mapped."""
    shown = sorted((tree.role_name(w), w.name) for w in s.windows() if w.name != checks.BACKGROUND_TITLE)
    mapped = {title: n for title in WATCHED_TITLES if (n := len(s.x_windows(title)))}
    return shown, mapped


def screen_report(s):
    """What shows now, for a failure message."""
    shown, mapped = on_screen(s)
    frames = [title for role, title in shown if role == "frame"]
    both = "two windows showing at once; " if len(frames) > 1 else ""
    return f"{both}showing {shown}, mapped X windows {mapped}"


def jump_state(s, window):
    """Each showing jump button of `window` by caption: enabled or not."""
    return {b.name: tree.is_enabled(b) for b in s.controls(window, "push button", showing_only=True)
            if b.name in checks.JUMP_BUTTONS}


def jumps_say(s, window, exercise):
    """The jump buttons show exercise `exercise` open: its own disabled, the others enabled."""
    return jump_state(s, window) == {name: name != str(exercise) for name in checks.JUMP_BUTTONS}


def plus_showing(s, window):
    return any(tree.is_showing(b) for b in s.controls(window, "push button", "Plus"))


def settle(s, place, what):
    """Wait until `place` alone shows, in X and in the accessibility tree, with no
    box open and its jump buttons telling its exercise; return its View."""
    def alone():
        shown, mapped = on_screen(s)
        return shown == [("frame", place.title)] and mapped == {place.title: 1}
    s.wait(alone, 5, lambda: f"{what}: {place} alone on screen, no box open ({screen_report(s)})")
    wid = s.x_window(place.title)
    window = s.find_window(place.title)
    if place.exercise is not None:
        s.wait(lambda: jumps_say(s, window, place.exercise), 5,
               lambda: f"{what}: the jump buttons of {place} ({place.exercise} disabled, "
                       f"the others enabled; found {jump_state(s, window)})")
    return View(place, wid, window)


def crash_reports(s):
    out = s.output()
    return [mark for mark in CRASH_REPORTS if mark in out]


def check_running(s, what):
    """The program is alive and has reported no memory or heap error."""
    status = s.proc.poll()
    assert status is None, (f"{what}: the program ended with status {status}; its output:\n"
          f"{s.output()[-2000:]}")
    reports = crash_reports(s)
    assert not reports, f"{what}: the program reported {reports}:\n{s.output()[-3000:]}"


def press(s, view, caption):
    """Press one button's access key and wait for the window it leads to."""
    target = place_after(view.place, caption)
    s.key(ACCESS_KEYS[caption], window=view.wid)
    return settle(s, target, f"{caption} in {view.place}")


def open_fresh(s, view, exercise):
    """Open exercise `exercise` anew from the main menu, leaving by Exit first."""
    if view.place != MENU:
        view = press(s, view, "Exit")
    step(f"{exercise} on the main menu opens exercise {exercise} afresh")
    return press(s, view, str(exercise))


def press_pair(s, wid, first_key, second_key):
    """Both keys in one xdotool call, PAIR_DELAY_MS apart, on window `wid`."""
    if s.active_window() != wid:
        s.activate(wid)
    r = subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", PAIR_DELAY_MS, first_key, second_key],
                       env=s.env, capture_output=True, text=True, timeout=scaled(20))
    assert r.returncode == 0, f"xdotool key {first_key} {second_key} failed: {r.stderr.strip()}"


def start_drill(s, view):
    """Start the drill (Alt+S) so that Solution has a solution to show; a drill
    already running keeps going."""
    start = s.find_control(view.window, "push button", "Start", showing_only=True)
    if not tree.is_enabled(start):
        return
    s.key(ACCESS_KEYS["Start"], window=view.wid)
    if START_LOCKS[view.place.exercise]:
        s.wait(lambda: not tree.is_enabled(start), 5, f"Start in {view.place} to be disabled once pressed")


def box_text(s, box):
    return "\n".join(tree.text_of(label) for label in s.controls(box, "label"))


def answer_only_box(s, what, beginning):
    """The first key's box: the only one open, an alert with the menu's title whose
    text begins with `beginning`; Enter answers it and it goes."""
    def one_box():
        boxes = s.message_boxes()
        assert len(boxes) <= 1, f"{what}: {len(boxes)} message boxes at once: {s.message_summary()}"
        text = box_text(s, boxes[0]) if boxes else ""
        return (boxes[0], text) if text else None
    box, text = s.wait(one_box, 5, lambda: f"{what}: the message box of the first key ({screen_report(s)})")
    assert tree.role_name(box) == "alert", f"{what}: message box has role {tree.role_name(box)!r}, not alert"
    assert box.name == checks.MESSAGE_TITLE, f"{what}: message box titled {box.name!r}"
    assert text.startswith(beginning) and text != beginning, \
        f"{what}: the message box says {text!r}, expected {beginning!r}..."
    s.answer_message(box, how="key")
    s.wait(lambda: not s.message_boxes(), 5,
           lambda: f"{what}: the message box to go once answered ({screen_report(s)})")


def run_pair(s, view, first, second):
    """Press `first` and `second` 20 ms apart in `view` and check where they lead;
    return the View open afterwards."""
    exercise = view.place.exercise
    what = f"{first} then {second} in exercise {exercise}"
    opens_box = first != "Char"
    first_key = access_key(exercise, first)
    target = view.place if opens_box else place_after(view.place, second)
    step(f"{what} ({first_key} {access_key(exercise, second)}, {PAIR_DELAY_MS} ms apart): "
         + (f"{first}'s box; once it is answered {target} is still open, {second} dropped"
            if opens_box else f"{target} is open"))
    if second == "Plus":
        assert plus_showing(s, view.window), f"{what}: Plus is not offered before the pair"
    if first == "Solution":
        start_drill(s, view)
    press_pair(s, view.wid, first_key, access_key(exercise, second))
    try:
        if opens_box:
            answer_only_box(s, what, HELP_TEXTS[exercise] if first == "Help" else SOLUTION_TEXT)
        after = settle(s, target, what)
        if second == "Plus":
            s.wait(lambda: plus_showing(s, after.window) == opens_box, 5,
                   f"{what}: Plus {'still offered (the key dropped)' if opens_box else 'taken away (pressed)'}")
    except Exception:
        check_running(s, what)  # a crash explains any failure to read its windows
        raise
    check_running(s, what)
    return after


@pytest.fixture
def menu(module_program):
    """The main menu alone on screen, where each test of the run starts."""
    step("the main menu is up, alone")
    module_program.wait_x_gone(checks.SPLASH_TITLE, timeout=10)
    return settle(module_program, MENU, "at the start of the test")


@pytest.mark.parametrize("exercise", TITLES, ids=lambda exercise: f"exercise{exercise}")
def test_access_key_pairs(module_program, menu, exercise):
    """Every pair of the exercise's window, from the main menu back to it."""
    view = open_fresh(module_program, menu, exercise)
    for _, first, second in (case for case in CASES if case[0] == exercise):
        if view.place.exercise != exercise:
            step(f"  back to exercise {exercise}")
            view = press(module_program, view, str(exercise))
        view = run_pair(module_program, view, first, second)
    if view.place != MENU:
        press(module_program, view, "Exit")


def test_program_ends(module_program, menu):
    checks.end_from_menu(module_program, menu.wid)
    reports = crash_reports(module_program)
    assert not reports, f"at the end the program reported {reports}:\n{module_program.output()[-3000:]}"
