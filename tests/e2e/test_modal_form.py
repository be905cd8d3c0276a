"""Exercise 1 of Vemsa ("-hat/-het" modal form of verbs) through its real window.

Alt+1 on the main menu opens exercise 1 in place of the menu; Start draws a verb
and pre-fills the answer box with its dictionary form; a wrong answer typed with
real keys brings up the "Sorry, it's wrong" message box, after which the focus
is back in the answer box with the typed text kept; the right answer, its
accented letters typed through their ASCII keys (' ; ` = 0 [ ] - \\), goes to the
log as "answer*; " (the row had a wrong attempt), and rows answered right at the
first try as "answer; ". Exit brings the menu back and Alt+E there ends the
program with exit status 0.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_modal_form.py --program build/vemsa
"""

import atspi_tree as tree
import checks
from desktop import step

EXERCISE_TITLE = "  Vemsa! --- 10. lecke: 1."
MESSAGE_TITLE = "  Vemsa! --- 10. lecke"
WRONG_MESSAGE = "Sorry, it's wrong. Try again. Pay attention to the spelling too."
SOLUTION_PREFIX = "The correct solution is: "

# The rows of exercise 1: dictionary form (pre-filled in the answer box), the
# conjugated form shown as the prompt, and the "-hat/-het" form expected.
ROWS = (
    ("sétál", "sétálok", "sétálhatok"),
    ("találkozik", "találkozunk", "találkozhatunk"),
    ("főz", "főzöl", "főzhetsz"),
    ("eszik", "eszel", "ehetsz"),
    ("van", "vannak", "lehetnek"),
    ("segít", "segít", "segíthet"),
    ("telefonál", "telefonálsz", "telefonálhatsz"),
    ("beszélget", "beszélgettek", "beszélgethettek"),
    ("utazik", "utazunk", "utazhatunk"),
    ("elmegy", "elmész", "elmehetsz"),
    ("van", "vagyok", "lehetek"),
    ("beszáll", "beszálltok", "beszállhattok"),
    ("mutat", "mutatunk", "mutathatunk"),
    ("jön", "jön", "jöhet"),
    ("bérel", "bérelünk", "bérelhetünk"),
    ("bejön", "bejöttök", "bejöhettek"),
    ("vesz", "veszek", "vehetek"),
    ("síel", "síelek", "síelhetek"),
    ("sakkozik", "sakkoztok", "sakkozhattok"),
)

# A row that has no accented letter of its own is followed by more rows until one
# with an accented letter has been typed; rows answered right at the first try
# leave the draw, so this bound is more than the 8 rows without such a letter.
MAX_ROWS = 12


def has_accent(text):
    return any(c in checks.ASCII_KEY for c in text)


def wrong_variant(answer):
    """A plausible misspelling: the suffix with the other vowel (-hat <-> -het)."""
    for a, b in (("hat", "het"), ("het", "hat")):
        if a in answer:
            return answer.replace(a, b, 1)
    return answer + "x"


def box_text(acc):
    t = acc.queryText()
    return t.getText(0, -1)


class Exercise:
    """Exercise 1's window: its X id and the accessibles the test uses."""

    def __init__(self, s):
        self.s = s
        self.wid = s.x_window(EXERCISE_TITLE, timeout=10)
        s.wait_centred(self.wid, EXERCISE_TITLE)
        self.window = s.find_window(EXERCISE_TITLE)
        self.answer = s.find_control(self.window, "text", "Modal form", showing_only=True)
        self.log = s.find_control(self.window, "text", "Right answers", showing_only=True)

    def answer_text(self):
        return box_text(self.answer)

    def log_text(self):
        return box_text(self.log)

    def wait_answer(self, wanted, what):
        self.s.wait(lambda: self.answer_text() == wanted, 5,
                    lambda: f"{what}: answer box {wanted!r} (it holds {self.answer_text()!r})")

    def wait_log(self, wanted, what):
        self.s.wait(lambda: self.log_text() == wanted, 5,
                    lambda: f"{what}: log {wanted!r} (it holds {self.log_text()!r})")

    def wait_answer_focused(self, what):
        """The exercise window is active and its answer box has the keyboard focus."""
        def focused():
            return self.s.active_window() == self.wid and tree.is_focused(self.answer)

        def state():
            now = tree.focused_control(self.window)
            active = self.s.active_window()
            return (f"{what}: focus in the answer box of the active exercise window (active "
                    f"window {active} {self.s.x_title(active) if active else None!r}, exercise "
                    f"{self.wid}; focused control: {tree.role_name(now) + ' ' + repr(now.name) if now else None})")
        self.s.wait(focused, 5, state)


def open_exercise(s):
    checks.choose_from_menu(s, 1)
    return Exercise(s)


def check_title_and_controls(s, ex):
    checks.check_titled_once(s, ex.window, ex.wid, EXERCISE_TITLE)
    step("buttons Start, Solution, Exit, Help, Next, Plus, Char and the jump buttons are there")
    for name in ("Start", "Solution", "Exit", "Help", "Next", "Plus", "Char"):
        button = s.find_control(ex.window, "push button", name, showing_only=True)
        assert tree.is_enabled(button), f"button {name!r} is disabled"
    checks.check_jump_buttons(s, ex.window, "1")
    assert "editable" not in tree.states(ex.log), "the log of right answers is editable"
    assert ex.log_text() == "", f"the log is not empty before Start: {ex.log_text()!r}"


def read_prompt(ex):
    """The conjugated verb the prompt label shows: the label whose text, after
    its two leading spaces, is a prompt of the table."""
    prompts = {r[1] for r in ROWS}
    for label in ex.s.controls(ex.window, "label"):
        if tree.is_showing(label) and (label.name or "").strip() in prompts:
            return label.name.strip()
    return None


def read_solution(s, ex):
    """Press Alt+O (Solution, which wins over the Options menu's access key) and
    read the right answer the program shows; close the box by clicking OK."""
    s.key("alt+o", window=ex.wid)
    box, texts = find_message(s, "the solution")
    found = [t[len(SOLUTION_PREFIX):] for t in texts if t.startswith(SOLUTION_PREFIX)]
    assert len(found) == 1, f"solution message box texts: {texts}"
    close_message(s, ex, box, how="click")
    return found[0].strip()


def find_message(s, what):
    box, texts = s.message_texts(timeout=5)
    assert tree.role_name(box) == "alert", f"{what}: message box has role {tree.role_name(box)!r}, not alert"
    assert box.name == MESSAGE_TITLE, f"{what}: message box titled {box.name!r}, expected {MESSAGE_TITLE!r}"
    return box, texts


def message_gone(s):
    return (not any(tree.role_name(w) in ("alert", "dialog") for w in s.windows())
            and not s.x_windows(MESSAGE_TITLE))


def close_message(s, ex, box, how):
    ok = s.find_control(box, "push button", "OK", showing_only=True)
    if how == "click":
        s.click(ok)
    else:
        # keys go to the active window: wait until that is the message box
        s.wait(lambda: s.x_title(s.active_window() or 0) == MESSAGE_TITLE, 5,
               lambda: f"the message box to be the active window (active: "
                       f"{s.x_title(s.active_window() or 0)!r})")
        s.wait(lambda: tree.is_focused(ok), 5, "the OK button of the message box to have the focus")
        s.key("Return")
    s.wait(lambda: message_gone(s), 5, lambda: f"the message box to close (windows: {s.window_titles()})")


def start(s, ex):
    step("Alt+S (Start) draws a row: the answer box holds ' ' + its dictionary form, focused, caret at the end")
    start_button = s.find_control(ex.window, "push button", "Start", showing_only=True)
    s.key("alt+s", window=ex.wid)
    s.wait(lambda: not tree.is_enabled(start_button), 5, "the Start button to be disabled after Start")
    return current_row(s, ex)


def current_row(s, ex):
    """The row drawn now, from the pre-filled answer box, the prompt label and the
    solution the program gives; checks they agree with one row of the table."""
    prefilled = s.wait(lambda: ex.answer_text(), 5, "the answer box to be pre-filled")
    ex.wait_answer_focused("a row drawn")
    assert prefilled.startswith(" ") and prefilled[1:] in {r[0] for r in ROWS}, \
        f"answer box pre-filled with {prefilled!r}: not ' ' + a dictionary form of the table"
    caret, length = ex.answer.queryText().caretOffset, ex.answer.queryText().characterCount
    assert caret == length, f"caret at {caret} in the pre-filled answer box, not at its end ({length})"
    rows = [r for r in ROWS if r[0] == prefilled[1:]]

    prompt = s.wait(lambda: read_prompt(ex), 5, "a label showing the prompt")
    rows = [r for r in rows if r[1] == prompt]
    assert rows, f"prompt {prompt!r} with pre-filled {prefilled!r} is no row of the table"

    solution = read_solution(s, ex)
    rows = [r for r in rows if r[2] == solution]
    assert len(rows) == 1, (f"pre-filled {prefilled!r}, prompt {prompt!r} and solution {solution!r} "
          f"match {len(rows)} rows of the table, not one")
    ex.wait_answer(prefilled, "after the solution message box")
    # Make sure the keys go to the answer box again.
    s.click(ex.answer)
    ex.wait_answer_focused("after clicking the answer box")
    row = rows[0]
    step(f"  row: {row[1]!r} (dictionary form {row[0]!r}) -> {row[2]!r}")
    return row


def replace_answer(s, ex, text, what):
    """Select all in the answer box and type `text` with real keys, accented letters
    through their ASCII keys; the box must then hold exactly `text`."""
    keys = checks.ascii_keys(text)
    step(f"  ctrl+a and type {keys!r} ({what})")
    s.key("ctrl+a", window=ex.wid)
    s.type_text(keys, window=ex.wid)
    ex.wait_answer(text, f"typed {keys!r}")


def answer_wrong(s, ex, row):
    wrong = wrong_variant(row[2])
    step(f"a wrong answer {wrong!r} brings up the message box")
    log_before = ex.log_text()
    replace_answer(s, ex, wrong, "wrong answer")
    s.key("Return", window=ex.wid)
    box, texts = find_message(s, "wrong answer")
    assert WRONG_MESSAGE in texts, f"message box texts {texts}, expected {WRONG_MESSAGE!r}"
    assert s.active_window() != ex.wid, "the exercise window is still active under the message box"
    assert ex.log_text() == log_before, f"the log changed on a wrong answer: {ex.log_text()!r}"
    step("Enter answers it; the focus is back in the answer box, which keeps the typed text")
    close_message(s, ex, box, how="key")
    ex.wait_answer_focused("after the wrong-answer message box")
    ex.wait_answer(wrong, "after the wrong-answer message box")
    return wrong


def answer_right(s, ex, row, had_wrong):
    answer = row[2]
    log_before = ex.log_text()
    entry = answer + ("*; " if had_wrong else "; ")
    step(f"the right answer {answer!r} goes to the log as {entry!r}")
    if had_wrong:
        s.key("ctrl+a", window=ex.wid)
        s.key("BackSpace", window=ex.wid)
        ex.wait_answer("", "the answer box cleared")
    replace_answer(s, ex, answer, "right answer")
    s.key("Return", window=ex.wid)
    ex.wait_log(log_before + entry, f"{answer!r} accepted")
    assert message_gone(s), f"a message box came up on the right answer: {s.window_titles()}"
    return has_accent(answer)


def test_modal_form(program):
    ex = open_exercise(program)
    check_title_and_controls(program, ex)
    row = start(program, ex)
    answer_wrong(program, ex, row)
    accent_typed = answer_right(program, ex, row, had_wrong=True)
    rows = 1
    while not accent_typed:
        step("no accented letter in that answer: one more row")
        assert rows < MAX_ROWS, f"{rows} rows drawn without an accented letter in their answers"
        row = current_row(program, ex)
        accent_typed = answer_right(program, ex, row, had_wrong=False)
        rows += 1
    checks.exit_to_menu_and_end(program, ex.wid, EXERCISE_TITLE)
