"""A walk through every Vemsa window, as a person would go: each Shot brings a
window up in a state worth looking at. Used by the screenshots and by the
accessibility check.

To add a window, add a Shot to STEPS: `before` brings the window up (it runs on
the program under test), `title` names the window to look at, `after` tidies up.
"""

from dataclasses import dataclass
from typing import Callable, Optional

import atspi_tree as tree
import checks
import interface as ui
import pictures
from program import Program


@dataclass
class Shot:
    file: str
    title: str
    before: Optional[Callable[[Program], None]] = None
    after: Optional[Callable[[Program], None]] = None
    as_seen: bool = False  # capture the screen area (windows on top included)


def menu_ready(s):
    """The splash has given way to the background and the main menu."""
    s.wait_x_gone(ui.text(checks.SPLASH_TITLE))
    s.x_window(checks.MENU_TITLE)
    s.find_window(checks.MENU_TITLE)


def open_about(s):
    """Help -> About... from the main menu's menu bar, by keyboard."""
    s.key(ui.access_key("&Help"), window=s.x_window(checks.MENU_TITLE))
    s.find_control(s.find_window(checks.MENU_TITLE), "menu item", ui.shown("&About..."), showing_only=True)
    s.key(ui.access_key("&About...")[len("alt+"):])
    s.find_control(s.find_window(ui.text(checks.ABOUT_TITLE)), "push button", ui.shown("&OK"), showing_only=True)


def close_about(s):
    about = s.find_window(ui.text(checks.ABOUT_TITLE))
    s.click(s.find_control(about, "push button", ui.shown("&OK"), showing_only=True))
    s.wait_x_gone(ui.text(checks.ABOUT_TITLE))


EXERCISE1_TITLE = "  Vemsa! --- 10. lecke: 1."


def open_exercise1(s):
    """Alt+1 on the main menu opens exercise 1 in its place."""
    s.key("alt+1", window=s.x_window(checks.MENU_TITLE))
    s.x_window(EXERCISE1_TITLE)
    s.find_control(s.find_window(EXERCISE1_TITLE), "push button", ui.shown("&Start"), showing_only=True)
    s.wait_x_gone(checks.MENU_TITLE)


def start_exercise1_with_keys(s):
    """Start, a few characters typed after the pre-filled verb, and Char's key table."""
    wid = s.x_window(EXERCISE1_TITLE)
    window = s.find_window(EXERCISE1_TITLE)
    answer = s.find_control(window, "text", ui.text("Modal form"), showing_only=True)
    s.key(ui.access_key("&Start"), window=wid)
    prefilled = s.wait(lambda: tree.is_focused(answer) and tree.text_of(answer), 5,
                       "the answer box pre-filled and focused after Start")
    s.type_text("hat", window=wid)
    s.wait(lambda: tree.text_of(answer) == prefilled + "hat", 5, "the typed characters in the answer box")
    s.key(ui.access_key("&Char"), window=wid)
    s.wait(lambda: any(tree.is_showing(l) and l.name.startswith("á")
                       for l in s.controls(window, "label")), 5, "the key table shown by Char")
    s.wait(lambda: tree.is_focused(answer), 5, "the focus back in the answer box after Char shows the table")


def exit_exercise1(s):
    """Exit (Alt+E) closes exercise 1 and brings the main menu back."""
    s.key(ui.access_key("&Exit"), window=s.x_window(EXERCISE1_TITLE))
    s.wait_x_gone(EXERCISE1_TITLE)
    s.x_window(checks.MENU_TITLE)
    s.find_window(checks.MENU_TITLE)


SIGN_TITLE = "  Vemsa! --- 10. lecke: 2."  # exercises 2 and 3 share this window
PERSON_SIGNS = ("second person singular (te)", "polite singular (Ön)",
                "second person plural (ti)", "polite plural (Önök)")
PERMISSION_SIGNS = ("permission granted", "permission refused")
EXERCISE3_HEADER = "3. Put in the missing word or suffix."
PLUS_HINT = "If you want to practise with an extended variant"


def sign_window(s):
    """The sign-question window: its X id, accessible and answer box."""
    wid = s.x_window(SIGN_TITLE)
    window = s.find_window(SIGN_TITLE)
    return wid, window, s.find_control(window, "text", ui.text("Answer"), showing_only=True)


def showing(s, window, names):
    """Those of the controls named by their source texts that are showing."""
    shown = [ui.text(name) for name in names]
    return [a.name for a in s.controls(window) if a.name in shown and tree.is_showing(a)]


def plus_hint_showing(s, window):
    hint = ui.text(PLUS_HINT + " of the selected exercise, click the \"Plus\" button.")
    return any(tree.is_showing(l) and l.name == hint for l in s.controls(window, "label"))


def start_signs(s, wid, window, answer, permission):
    """Start (Alt+S) in exercise 2: a question, its person sign and, in the
    extended variant, a permission sign; the focus in the answer box."""
    s.key(ui.access_key("&Start"), window=wid)
    s.wait(lambda: len(showing(s, window, PERSON_SIGNS)) == 1 and
           len(showing(s, window, PERMISSION_SIGNS)) == (1 if permission else 0), 5,
           lambda: f"the signs after Start (showing: {showing(s, window, PERSON_SIGNS + PERMISSION_SIGNS)})")
    s.wait(lambda: tree.is_focused(answer) and tree.text_of(answer) == " ", 5,
           "the answer box holding ' ' and focused after Start")


def start_gap(s, wid, window, answer):
    """Start (Alt+S) in exercise 3: a sentence with a gap, the focus in the answer box."""
    end = s.find_control(window, "text", ui.text("Sentence end"), showing_only=True)
    s.key(ui.access_key("&Start"), window=wid)
    s.wait(lambda: tree.text_of(end) and tree.text_of(answer) and tree.is_focused(answer), 5,
           "the sentence end filled and the answer box pre-filled and focused after Start")


def press_plus(s, wid, window):
    """Plus (Alt+P) switches to the extended variant: its hint label goes."""
    s.key(ui.access_key("&Plus"), window=wid)
    s.wait(lambda: not plus_hint_showing(s, window), 5, "the Plus hint label to go after Plus")


def open_exercise2_started(s):
    """Alt+2 on the main menu opens exercise 2 in its place; Start draws a question."""
    s.key("alt+2", window=s.x_window(checks.MENU_TITLE))
    wid, window, answer = sign_window(s)
    s.find_control(window, "push button", ui.shown("&Start"), showing_only=True)
    s.wait_x_gone(checks.MENU_TITLE)
    start_signs(s, wid, window, answer, permission=False)


def exercise2_plus_started(s):
    """Plus (Alt+P), then Start: a question with a person and a permission sign."""
    wid, window, answer = sign_window(s)
    press_plus(s, wid, window)
    start_signs(s, wid, window, answer, permission=True)


def exercise3_started_with_keys(s):
    """Alt+3 switches the window to exercise 3; Start, then Char's key table."""
    wid, window, answer = sign_window(s)
    s.key("alt+3", window=wid)
    s.wait(lambda: any(tree.is_showing(l) and l.name == ui.text(EXERCISE3_HEADER) for l in s.controls(window, "label")),
           5, "the header of exercise 3 after Alt+3")
    s.wait(lambda: not showing(s, window, PERSON_SIGNS + PERMISSION_SIGNS), 5, "the signs hidden in exercise 3")
    start_gap(s, wid, window, answer)
    s.key(ui.access_key("&Char"), window=wid)
    s.wait(lambda: any(tree.is_showing(l) and l.name.startswith("á")
                       for l in s.controls(window, "label")), 5, "the key table shown by Char")
    char = s.find_control(window, "push button", ui.shown("&Char"), showing_only=True)
    s.wait(lambda: tree.is_focused(char), 5, "the focus on Char after its access key, as after a click")


def exercise3_plus_started(s):
    """Plus (Alt+P), then Start in exercise 3."""
    wid, window, answer = sign_window(s)
    press_plus(s, wid, window)
    start_gap(s, wid, window, answer)


def exit_sign_window(s):
    """Exit (Alt+E) closes the sign-question window and brings the main menu back."""
    s.key(ui.access_key("&Exit"), window=s.x_window(SIGN_TITLE))
    s.wait_x_gone(SIGN_TITLE)
    s.x_window(checks.MENU_TITLE)
    s.find_window(checks.MENU_TITLE)


GAP_TITLE = "  Vemsa! --- 10. lecke: 5."
COMPLETED_MESSAGE = ('You have completed the exercise. If you want to restart it, click the '
                     '"Restart" button.')
# Gap by gap, index 0 to 23: the base form Start writes and the form expected for "Mari".
MARI_GAPS = (
    ("nem", "nincs"), ("jó", "jól"), ("a fej", "a feje"), ("a gyomor", "a gyomra"),
    ("Étvágy", "Étvágya"), ("nem tud", "nem tud"), ("eszik", "enni"), ("Láz", "Láza"),
    ("orvos", "orvoshoz"), ("megy", "megy"), ("kettő", "kettőtől"), ("hat", "hatig"),
    ("pihen", "pihen"), ("a szoba", "a szobában"), ("Nem tud", "Nem tud"), ("olvas", "olvasni"),
    ("", "mert"), ("a szem", "a szeme"), ("fekszik", "fekszik"), ("rádió", "rádiót"),
    ("hallgat", "hallgat"), ("kedv", "kedve"), ("Nem szeret", "Nem szeret"), ("", "lenni"),
)


def gap_window(s):
    """The gap-text window: its X id, accessible and its 24 gaps in order."""
    wid = s.x_window(GAP_TITLE)
    window = s.find_window(GAP_TITLE)
    names = [ui.text("Gap %1").replace("%1", str(i + 1)) for i in range(len(MARI_GAPS))]

    def gaps():
        found = {a.name: a for a in s.controls(window, "text", showing_only=True) if a.name in names}
        return [found[n] for n in names] if len(found) == len(names) else None
    return wid, window, s.wait(gaps, 5, "the 24 gaps of the gap-text window")


def gap_ready(s, wid, gap):
    """The window is active, the gap has the focus and the caret is at the end of its text."""
    return s.active_window() == wid and tree.is_focused(gap) and tree.caret_offset(gap) == len(tree.text_of(gap))


def gap_back(s, wid, gap):
    """The colour of a gap near its left edge, inside the border."""
    r = s.capture_rect(wid, gap)
    return pictures.pixel(s.capture(wid), r.x + 3, r.y + r.height // 2)


def open_exercise5(s):
    """Alt+5 on the main menu opens exercise 5 in its place, the focus in Gap 1."""
    s.key("alt+5", window=s.x_window(checks.MENU_TITLE))
    wid, window, gaps = gap_window(s)
    s.find_control(window, "push button", ui.shown("&Start"), showing_only=True)
    s.wait_x_gone(checks.MENU_TITLE)
    s.wait(lambda: gap_ready(s, wid, gaps[0]), 5, "the focus in Gap 1 of the opened window")


def gaps_state(s, gaps):
    return ", ".join(f"{i + 1} {tree.text_of(g)!r} caret {tree.caret_offset(g)}"
                     f"{' focused' if tree.is_focused(g) else ''}{'' if tree.is_enabled(g) else ' done'}"
                     for i, g in enumerate(gaps)) + f"; message boxes {len(s.message_boxes())}"


def answer_gaps(s, wid, gaps, count):
    """Answer the next `count` open gaps right for "Mari" with real keys: the program
    moves the focus on to the next open gap after each right answer."""
    done = None
    for _ in range(count):
        if done is not None:
            # Painted cyan: the program has finished its reaction to the right answer.
            s.wait(lambda: gap_back(s, wid, gaps[done]) == (0, 255, 255), 5, f"Gap {done + 1} painted cyan")
        ready = s.wait(lambda: [i for i, g in enumerate(gaps) if gap_ready(s, wid, g)], 5,
                       lambda: f"the focus in an open gap, the caret at the end ({gaps_state(s, gaps)})")
        index = ready[0]
        base, wanted = MARI_GAPS[index]
        if wanted != base:
            s.key("ctrl+a", window=wid)
            s.type_text(checks.ascii_keys(wanted), window=wid)
            s.wait(lambda: tree.text_of(gaps[index]) == wanted, 5,
                   lambda: f"Gap {index + 1} holding {wanted!r} ({gaps_state(s, gaps)})")
        s.key("Return", window=wid)
        s.wait(lambda: not tree.is_enabled(gaps[index]), 5,
               lambda: f"Gap {index + 1} done after {wanted!r} ({gaps_state(s, gaps)})")
        done = index


def key_table_showing(s, window):
    return any(tree.is_showing(l) and l.name.startswith("á") for l in s.controls(window, "label"))


def exercise5_two_gaps_done_with_keys(s):
    """Start, the first two gaps answered right, and Char's key table."""
    wid, window, gaps = gap_window(s)
    s.key(ui.access_key("&Start"), window=wid)
    # Start writes the gaps in blue: the mark that it has been done.
    s.wait(lambda: (0, 0, 255) in pictures.pixels(s.capture(wid), s.capture_rect(wid, gaps[0])), 5,
           "the blue text of Gap 1 after Start")
    s.wait(lambda: gap_ready(s, wid, gaps[0]) and all(tree.is_enabled(g) for g in gaps), 5,
           "all gaps open and the focus in Gap 1 after Start")
    answer_gaps(s, wid, gaps, 2)
    s.key(ui.access_key("&Char"), window=wid)
    s.wait(lambda: key_table_showing(s, window), 5, "the key table shown by Char")
    char = s.find_control(window, "push button", ui.shown("&Char"), showing_only=True)
    s.wait(lambda: tree.is_focused(char), 5, "the focus on Char after its access key, as after a click")


def exercise5_completed(s):
    """Char again hides the key table; the other 22 gaps answered right and the
    completion message answered: Start has become Restart."""
    wid, window, gaps = gap_window(s)
    s.key(ui.access_key("&Char"), window=wid)
    s.wait(lambda: not key_table_showing(s, window), 5, "the key table hidden by Char")
    # Char keeps the focus, as after a click on it: back into Gap 3 by a click.
    s.click(gaps[2])
    s.wait(lambda: gap_ready(s, wid, gaps[2]), 5, "the focus in Gap 3 after a click into it")
    answer_gaps(s, wid, gaps, len(MARI_GAPS) - 2)
    box, _ = s.wait_message(ui.text(COMPLETED_MESSAGE), "the last gap done")
    s.answer_message(box)
    s.wait(lambda: not s.message_boxes(), 5, "the completion message to close")
    s.find_control(window, "push button", ui.shown("&Restart"), showing_only=True)
    s.wait(lambda: s.active_window() == wid, 5, "the gap-text window active again")


def exit_gap_window(s):
    """Exit (Alt+E) closes the gap-text window and brings the main menu back."""
    s.key(ui.access_key("&Exit"), window=s.x_window(GAP_TITLE))
    s.wait_x_gone(GAP_TITLE)
    s.x_window(checks.MENU_TITLE)
    s.find_window(checks.MENU_TITLE)


STEPS = [
    Shot("sobre_splash.png", checks.SPLASH_TITLE),
    Shot("hatter.png", checks.BACKGROUND_TITLE, before=menu_ready, as_seen=True),
    Shot("alap.png", checks.MENU_TITLE),
    Shot("sobre_menu.png", checks.ABOUT_TITLE, before=open_about, after=close_about),
    Shot("h10d1_before.png", EXERCISE1_TITLE, before=open_exercise1),
    Shot("h10d1_during.png", EXERCISE1_TITLE, before=start_exercise1_with_keys, after=exit_exercise1),
    Shot("h10d4_ex2.png", SIGN_TITLE, before=open_exercise2_started),
    Shot("h10d4_ex2_plus.png", SIGN_TITLE, before=exercise2_plus_started),
    Shot("h10d4_ex3.png", SIGN_TITLE, before=exercise3_started_with_keys),
    Shot("h10d4_ex3_plus.png", SIGN_TITLE, before=exercise3_plus_started, after=exit_sign_window),
    Shot("d5_before.png", GAP_TITLE, before=open_exercise5),
    Shot("d5_during.png", GAP_TITLE, before=exercise5_two_gaps_done_with_keys),
    Shot("d5_completed.png", GAP_TITLE, before=exercise5_completed, after=exit_gap_window),
]


def end_program(s):
    s.key(ui.access_key("&End"), window=s.x_window(checks.MENU_TITLE))
    status = s.wait_exit()
    assert status == 0, f"program exited with status {status}, expected 0"


def visit(s, shot, at_each):
    """Bring the shot's window up, call at_each(s, shot) and tidy up. The shots
    follow one another: each starts where the one before it left the program."""
    if shot.before:
        shot.before(s)
    at_each(s, Shot(shot.file, ui.text(shot.title), as_seen=shot.as_seen))
    if shot.after:
        shot.after(s)


def walk(s, at_each):
    """Go through STEPS, calling at_each(s, shot) with each shot's window up, and end."""
    for shot in STEPS:
        visit(s, shot, at_each)
    end_program(s)
