"""Exercises 2 and 3 of Vemsa (the sign-question window) through its real window.

Alt+2 on the main menu opens exercise 2 in place of the menu. Start shows a
question and the person sign telling whom the answer addresses; the answer is
typed with real keys with a small first letter, without the final full stop and
with its accented letters through their ASCII keys (' ; ` = 0 [ ] - \\), so the
program has to help: it warns about the capital letter, then about the full
stop (two alerts, answered with Enter and with a click), and puts the answer as
it accepted it as a new line of the log of right answers.

Alt+3 switches the same window to exercise 3 (the log is emptied, the header
changes, the window title stays that of exercise 2). Start shows a sentence with
a gap; a wrong answer brings up exactly one message box, after which the focus
is back in the answer box; the right answer, typed after clearing the box, goes
to the log as the whole sentence. Exit brings the menu back and Alt+E there
ends the program with exit status 0.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_sign_questions.py --program build/vemsa
"""

import atspi_tree as tree
import checks
from desktop import step

EXERCISE_TITLE = "  Vemsa! --- 10. lecke: 2."
EXERCISE3_TITLE = "  Vemsa! --- 10. lecke: 3."
HEADER2 = "2. Answer the questions according to the signs."
HEADER3 = "3. Put in the missing word or suffix."
CAPITAL_MESSAGE = "Attention to capital letters!"
FULL_STOP_MESSAGE = "Don't forget to use a full stop at the end of the sentence."
WRONG_MESSAGE = "It's wrong. Try again. Pay attention to the spelling too."

# The person signs; only those of exercise 2's items are ever shown.
SIGNS = ("first person singular (én)", "second person singular (te)", "polite singular (Ön)",
         "first person plural (mi)", "second person plural (ti)", "polite plural (Önök)")
PERMISSION_SIGNS = ("permission granted", "permission refused")
TE, ON, TI, ONOK = SIGNS[1], SIGNS[2], SIGNS[4], SIGNS[5]

# Exercise 2: the question shown, the answer expected and the person sign shown.
QUESTIONS = (
    ("Elmehetek moziba?", "Elmehetsz.", TE),
    ("Telefonálhatok?", "Telefonálhat.", ON),
    ("Ihatok kávét?", "Ihatsz.", TE),
    ("Vehetek egy süteményt?", "Vehetsz.", TE),
    ("Kimehetünk a kertbe?", "Kimehettek.", TI),
    ("Pihenhetünk egy kicsit?", "Pihenhetnek.", ONOK),
    ("Kaphatunk egy bélyeget?", "Kaphattok.", TI),
)

# Exercise 3: the text before the gap, the stem hinted (and pre-filled), the
# words accepted in the gap (the first is the one typed) and the text after it.
GAPS = (
    ("Nekem nincs", "pénz", ("pénzem",), "."),
    ("Neked milyen", "lakás", ("lakásod",), "van?"),
    ("Önnek is van", "autó", ("autója",), "?"),
    ("Neki sötét", "haj", ("haja",), "van."),
    ("Kinek nincs", "szótár", ("szótára",), "?"),
    ("Neked van", "erkély", ("erkélyed",), "?"),
    ("Önnek nincs", "buszjegy", ("buszjegye",), "?"),
    ("", "", ("Neked",), "hány könyved van?"),
    ("", "", ("Nekem",), "nincs sok barátom."),
    ("", "", ("Neked",), "van kamrád?"),
    ("", "", ("Önnek", "Neki"), "is van délelőtt órája."),
    ("", "", ("Neked",), "nincs evőeszközöd."),
    ("", "", ("Nekem",), "kis fürdőszobám van."),
    ("", "", ("Neked",), "van ma magyarórád?"),
)

BUTTONS = ("Start", "Help", "Exit", "Solution", "Next", "Plus", "Char")


def box_text(acc):
    t = acc.queryText()
    return t.getText(0, -1)


def log_line(beginning, word, end):
    """The log line of a right answer in exercise 3: the whole sentence."""
    return beginning + " " + word + (end if end in (".", "?") else " " + end)


class SignWindow:
    """The sign-question window: its X id and the accessibles the test uses."""

    def __init__(self, s):
        self.s = s
        self.wid = s.x_window(EXERCISE_TITLE, timeout=10)
        s.wait_centred(self.wid, EXERCISE_TITLE)
        self.window = s.find_window(EXERCISE_TITLE)
        self.answer = s.find_control(self.window, "text", "Answer", showing_only=True)
        self.beginning = s.find_control(self.window, "text", "Sentence beginning", showing_only=True)
        self.end = s.find_control(self.window, "text", "Sentence end", showing_only=True)
        self.log = s.find_control(self.window, "text", "Right answers", showing_only=True)

    def answer_text(self):
        return box_text(self.answer)

    def log_lines(self):
        return box_text(self.log).splitlines()

    def showing_labels(self):
        return [label.name or "" for label in self.s.controls(self.window, "label") if tree.is_showing(label)]

    def showing_pictures(self, names):
        return [p.name for p in self.s.controls(self.window)
                if p.name in names and tree.role_name(p) == "image" and tree.is_showing(p)]

    def button(self, name):
        return self.s.find_control(self.window, "push button", name, showing_only=True)

    def wait_answer(self, wanted, what):
        self.s.wait(lambda: self.answer_text() == wanted, 5,
                    lambda: f"{what}: answer box {wanted!r} (it holds {self.answer_text()!r})")

    def wait_log(self, wanted, what):
        self.s.wait(lambda: self.log_lines() == wanted, 5,
                    lambda: f"{what}: log lines {wanted!r} (it holds {box_text(self.log)!r})")

    def answer_focused(self):
        return self.s.active_window() == self.wid and tree.is_focused(self.answer)

    def focus_state(self, what):
        now = tree.focused_control(self.window)
        active = self.s.active_window()
        return (f"{what}: focus in the answer box of the active exercise window (active "
                f"window {active} {self.s.x_title(active) if active else None!r}, exercise "
                f"{self.wid}; focused control: {tree.role_name(now) + ' ' + repr(now.name) if now else None})")

    def wait_answer_focused(self, what):
        """The exercise window is active and its answer box has the keyboard focus."""
        self.s.wait(self.answer_focused, 5, lambda: self.focus_state(what))


def wait_on_top(s, ex, what):
    """The message box showing is stacked above the exercise window, where a
    person can see it and click it (the exercise window is kept on top)."""
    def above():
        boxes = s.x_windows(checks.MESSAGE_TITLE)
        return boxes and all(s.is_above(b, ex.wid) for b in boxes)

    def state():
        boxes = s.x_windows(checks.MESSAGE_TITLE)
        parents = [s.transient_for(b) for b in boxes]
        return (f"{what}: the message box stacked above the exercise window {ex.wid}, where it "
                f"can be seen (stacking bottom to top {s.stacking()}; message box windows {boxes}, "
                f"transient for {[(p, s.x_title(p) if p else None) for p in parents]}; the "
                f"exercise window has {sorted(s.net_wm_state(ex.wid))})")
    s.wait(above, 5, state)


def open_exercise2(s):
    checks.choose_from_menu(s, 2)
    return SignWindow(s)


def check_window(s, ex):
    checks.check_titled_once(s, ex.window, ex.wid, EXERCISE_TITLE)
    step("buttons Start, Help, Exit, Solution, Next, Plus, Char and the jump buttons 1 2 3 5 ('2' disabled)")
    for name in BUTTONS:
        assert tree.is_enabled(ex.button(name)), f"button {name!r} is disabled"
    checks.check_jump_buttons(s, ex.window, "2")
    assert "is default" in tree.states(ex.button("Next")), "Next is not the default button"
    labels = ex.showing_labels()
    for text in ("Go to exercise:", HEADER2):
        assert text in labels, f"no label {text!r}; labels showing: {labels}"
    assert "read only" in tree.states(ex.end), "the sentence end box is not read-only"
    assert ex.log_lines() == [], f"the log is not empty before Start: {box_text(ex.log)!r}"
    shown = ex.showing_pictures(SIGNS + PERMISSION_SIGNS)
    assert not shown, f"sign pictures showing before Start: {shown}"


def start2(s, ex):
    step("Alt+S (Start) shows a question and its person sign; the answer box holds ' ', focused")
    s.key("alt+s", window=ex.wid)
    s.wait(lambda: not tree.is_enabled(ex.button("Start")), 5, "the Start button to be disabled after Start")
    questions = {q[0]: q for q in QUESTIONS}
    question = s.wait(lambda: next((t for t in ex.showing_labels() if t in questions), None), 5,
                      lambda: f"a label showing a question of exercise 2 (labels: {ex.showing_labels()})")
    ex.wait_answer(" ", "a question drawn")
    ex.wait_answer_focused("a question drawn")
    signs = ex.showing_pictures(SIGNS)
    assert len(signs) == 1, f"question {question!r}: person sign pictures showing {signs}, expected one"
    permission = ex.showing_pictures(PERMISSION_SIGNS)
    assert not permission, f"permission signs showing in the standard variant: {permission}"
    row = questions[question]
    assert signs[0] == row[2], f"question {question!r} shows the sign {signs[0]!r}, expected {row[2]!r}"
    step(f"  question {question!r}, sign {signs[0]!r} -> {row[1]!r}")
    return row


def answer2_with_help(s, ex, row):
    answer = row[1]
    sloppy = answer[0].lower() + answer[1:-1]  # small first letter, no full stop
    keys = checks.ascii_keys(sloppy)
    step(f"typing {keys!r} (for {sloppy!r}) and Enter: the program warns about the capital letter")
    s.type_text(keys, window=ex.wid)
    ex.wait_answer(" " + sloppy, "typed after the pre-filled space")
    log_before = ex.log_lines()
    s.key("Return", window=ex.wid)
    box, texts = s.wait_message(CAPITAL_MESSAGE, "the capital-letter warning")
    assert texts == [CAPITAL_MESSAGE], f"capital-letter warning texts {texts}"
    wait_on_top(s, ex, "the capital-letter warning")
    assert s.active_window() != ex.wid, "the exercise window is still active under the message box"
    step("Enter answers it; then comes the full-stop warning")
    s.answer_message(box, how="key")
    box, texts = s.wait_message(FULL_STOP_MESSAGE, "the full-stop warning")
    assert texts == [FULL_STOP_MESSAGE], f"full-stop warning texts {texts}"
    wait_on_top(s, ex, "the full-stop warning")
    step("a click on OK answers it; the accepted answer is the log's new last line")
    s.answer_message(box, how="click")
    s.wait(s.message_gone, 5, lambda: f"the message boxes to close (showing: {s.message_summary()})")
    ex.wait_log(log_before + [answer], f"{answer!r} accepted")
    ex.wait_answer_focused("after the warnings")
    assert not s.message_boxes(), f"another message box came up: {s.message_summary()}"


def switch_to_exercise3(s, ex):
    step("Alt+3 switches the window to exercise 3: log emptied, header changed, title kept")
    s.key("alt+3", window=ex.wid)
    s.wait(lambda: HEADER3 in ex.showing_labels(), 5,
           lambda: f"the header {HEADER3!r} (labels: {ex.showing_labels()})")
    ex.wait_log([], "after switching to exercise 3")
    assert HEADER2 not in ex.showing_labels(), "the header of exercise 2 is still showing"
    assert s.x_title(ex.wid) == EXERCISE_TITLE, f"X title changed to {s.x_title(ex.wid)!r}"
    assert ex.window.name == EXERCISE_TITLE, f"accessible window name changed to {ex.window.name!r}"
    assert not s.x_windows(EXERCISE3_TITLE), "a separate exercise 3 window came up"
    assert s.window_titles().count(EXERCISE_TITLE) == 1, f"windows: {s.window_titles()}"
    checks.check_jump_buttons(s, ex.window, "3")
    shown = ex.showing_pictures(SIGNS + PERMISSION_SIGNS)
    assert not shown, f"sign pictures still showing in exercise 3: {shown}"


def start3(s, ex):
    step("Alt+S (Start) shows a sentence with a gap; the answer box holds ' ' + the hinted stem")
    s.key("alt+s", window=ex.wid)
    ex.wait_answer_focused("a sentence drawn")
    end = s.wait(lambda: box_text(ex.end), 5, "the sentence end box to be filled")
    beginning, prefilled = box_text(ex.beginning), ex.answer_text()
    rows = [r for r in GAPS if r[0] == beginning and " " + r[3] == end]
    assert len(rows) == 1, f"beginning {beginning!r}, end {end!r} match {len(rows)} items, not one"
    row = rows[0]
    stem = row[1]
    assert prefilled == " " + stem, f"answer box pre-filled with {prefilled!r}, expected {' ' + stem!r}"
    hint = "  " + stem + "..." if stem else ""
    prompt_labels = [t for t in ex.showing_labels() if t.endswith("...")]
    if stem:
        assert prompt_labels == [hint], f"prompt labels {prompt_labels}, expected [{hint!r}]"
    else:
        assert not prompt_labels, f"a hint {prompt_labels} showing for an item without one"
    step(f"  sentence {beginning!r} _ {row[3]!r}, stem {stem!r} -> {row[2][0]!r}")
    return row


def answer3_wrong(s, ex, row):
    beginning, stem, words, end = row
    # A first person plural form fits no gap; typed after the pre-filled stem,
    # or as a whole word with its capital where the gap opens the sentence.
    wrong = stem + "ünk" if stem else "Nekünk"
    keys = checks.ascii_keys(wrong[len(stem):])
    step(f"the wrong answer {wrong!r} (typing {keys!r}) brings up exactly one message box")
    s.type_text(keys, window=ex.wid)
    ex.wait_answer(" " + wrong, "wrong answer typed")
    s.key("Return", window=ex.wid)
    box, texts = s.message_texts(timeout=5)
    assert texts == [WRONG_MESSAGE], (f"the first message box on a wrong answer says {texts}, "
          f"expected only {WRONG_MESSAGE!r}")
    assert tree.role_name(box) == "alert", f"wrong answer: message box has role {tree.role_name(box)!r}, not alert"
    assert box.name == checks.MESSAGE_TITLE, f"wrong answer: message box titled {box.name!r}"
    wait_on_top(s, ex, "the wrong-answer message")
    others = s.message_summary()
    assert len(others) == 1, f"more than one message box at once: {others}"
    s.answer_message(box, how="key")
    s.wait(lambda: not tree.still_showing(box), 5, "the wrong-answer message box to close")

    def back():
        boxes = s.message_summary()
        if boxes:
            raise AssertionError(f"a second message box came up after the wrong answer: {boxes}")
        return ex.answer_focused()
    s.wait(back, 5, lambda: ex.focus_state("after the wrong-answer message box"))
    assert s.message_gone(), f"a second message box came up after the wrong answer: {s.message_summary()}"
    assert ex.log_lines() == [], f"the log changed on a wrong answer: {box_text(ex.log)!r}"
    s.wait(lambda: ex.answer_text().strip() == wrong, 5,
           lambda: f"the wrong answer {wrong!r} kept after the message box (it holds {ex.answer_text()!r})")


def answer3_right(s, ex, row):
    beginning, stem, words, end = row
    word = words[0]
    line = log_line(beginning, word, end)
    keys = checks.ascii_keys(word)
    step(f"clearing the answer box and typing {keys!r} for {word!r}: the log gets {line!r}")
    s.key("ctrl+a", window=ex.wid)
    s.key("BackSpace", window=ex.wid)
    ex.wait_answer("", "the answer box cleared")
    s.type_text(keys, window=ex.wid)
    ex.wait_answer(word, "right answer typed")
    s.key("Return", window=ex.wid)
    ex.wait_log([line], f"{word!r} accepted")
    assert not s.message_boxes(), f"a message box came up on the right answer: {s.message_summary()}"


def test_sign_questions(program):
    ex = open_exercise2(program)
    check_window(program, ex)
    row = start2(program, ex)
    answer2_with_help(program, ex, row)
    switch_to_exercise3(program, ex)
    row = start3(program, ex)
    answer3_wrong(program, ex, row)
    answer3_right(program, ex, row)
    checks.exit_to_menu_and_end(program, ex.wid, EXERCISE_TITLE)
