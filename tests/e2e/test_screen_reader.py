"""What a learner who works with a screen reader hears in Vemsa.

Debian's Orca listens on the test desktop (screen_reader.Orca: its speech on,
nothing played, every utterance read from its debug output). The program is
driven by real key presses alone, as such a learner drives it; the
accessibility tree is read only to know the state: the focused control, the
texts of the boxes, the descriptions. Orca must say:

- the task of an exercise window once as it opens from the main menu, with
  the window's access keys, again on F1 and never on closing a message box,
  and the task of exercise 3 or 2 when Alt+3 or Alt+2 switches the
  sign-question window;
- the table of keys for the accented letters when Char shows it;
- each exercise button of the main menu with the task written beside it;
- at Start in exercises 1, 2 and 3 the prompt (in exercise 2 the question with
  the person sign that decides the answer) and what Start has already put in
  the answer box;
- "Right." after a right answer, then in exercise 2 the next question; after
  a warning "Right." before it and the next question once; when On Top
  shows the window anew, what it changed and nothing already said;
- a whole answer, its full stop included, as the answer box gets the focus;
- after Solution or Help, the letters typed next in the answer box or gap;
- in exercise 5 each gap that gets the focus by its name and the sentence it
  stands in with what it holds ("Right." before it), the gap with the focus
  at Alt+S, the person list as "Person", the message box of a wrong answer,
  and Gap 1 soon after Alt+5 opens the window.

Orca 48 says what comes of a window becoming active or of a move of the focus
before a notification sent just ahead of them (screen_reader.Orca): there
"Right." is heard once among what Orca says of the answer, after a message
box's words or the next gap, and the tests require no more.

Qt 6.4 passes each key through the screen reader first; while Orca is busy it
logs "keyEventError ... NoReply" and then delivers the keys in order. Orca
allows one instance for each user on the machine: a second run of this test at
the same time replaces the first one's Orca.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_screen_reader.py --program build/vemsa
"""

import re

import pytest

import atspi_tree as tree
import checks
import tour
from desktop import scaled, step
from screen_reader import Orca, clock_now, containing, first, naming, said_text, seconds_between, texts
from test_gap_text import WRONG_MESSAGE as WRONG_GAP_MESSAGE
from test_modal_form import ROWS as VERB_ROWS
from test_sign_questions import CAPITAL_MESSAGE, GAPS, HEADER2, HEADER3, QUESTIONS
from test_sign_questions import WRONG_MESSAGE as WRONG_SIGN_MESSAGE

TITLES = {1: tour.EXERCISE1_TITLE, 2: tour.SIGN_TITLE, 5: tour.GAP_TITLE}
# The beginning of each exercise's task as the window gives it; the rest is
# read from the window.
TASKS = {1: 'Exercise 1: Write the "-hat/-het" modal form of the verbs.',
         2: "Exercise 2: Answer the questions according to the signs.",
         3: "Exercise 3: Put in the missing word or suffix.",
         5: "Exercise 5: Put in the missing words and suffixes."}
# The main menu's exercise buttons and the task written beside each.
MENU_TASKS = {"1": 'Write the "-hat/-het" modal form of the verbs.',
              "2": "Answer the qustions according to the signs. (-hat/-het)",
              "3": "Put in the missing word or suffix.",
              "5": "Put in the missing words and suffixis."}
# The access keys the spoken task names, and how it says that F1 repeats it.
KEYS = {"start": "Alt+S Start", "help": "Alt+H Help", "exit": "Alt+E Exit"}
AGAIN = "F1 says this again."
KEY_TABLE = "Keys for the accented letters"
PRE_FILLED = "Already in the box: "
RIGHT = "Right."
NOT_ON_TOP = "No longer kept on top."

# Exercise 5's text sentence by sentence: {n} is gap n (0-based), {person}
# and {today} the first two words, which change with the person and at Start.
SENTENCES = (
    "{person} {today} {0} {1}.",
    "Fáj {2} és {3}.",
    "{4} sincs, {5} {6}.",
    "{7} is van.",
    "Délután {8} {9}.",
    "Az orvos {10} {11} rendel.",
    "Most itthon {12} {13}.",
    "{14} {15} sem, {16} {17} is fáj.",
    "Csak {18} az ágyban, és {19} {20}.",
    "Nincs jó {21}.",
    "{22} beteg {23}.",
)
GAP_MARK = "(gap)"
AFTER_START_AS_TE = ("(Te)", "Ma")
PERSONS = ("Mari", "én", "te")
# The person "te": the forms of the first nine gaps, a wrong one for Gap 1 (the
# form for "én") and the gap accepted by leaving it with Tab (0-based).
TE_FORMS = ("nem vagy", "jól", "a fejed", "a gyomrod", "Étvágyad", "nem tudsz", "enni", "Lázad", "orvoshoz")
WRONG_FOR_TE = "nem vagyok"
LEFT_BY_TAB = 5
SHIFT_TABS_TO_PERSON_BOX = 6

# On a learner's desktop Orca says Gap 1 within a second of Alt+5. Orca's
# time goes into the accessibility events the window sends as it opens (each
# of its 48 boxes and 20 buttons sends some), which Orca takes one by one.
# Here Orca also writes each of them to its debug output, which costs it a
# quarter more time, and on a loaded 2-core machine it shares the cores with
# the program and the X server: the bound allows for both and still fails a
# window whose events keep Orca busy for two seconds. VEMSA_E2E_TIMEOUT_SCALE
# stretches it on a machine slower still.
GAP_1_HEARD_WITHIN = 1.5
# Typed keys wait in Qt's queue for Orca, which speaks each of them.
TYPING = 10


@pytest.fixture
def orca(desktop, tmp_path):
    """Orca listening on the desktop, started anew for each test as the
    program is. Orca 48 keeps the objects it has found gone by a number that a
    new object may share, for up to a minute: after the programs of earlier
    tests had ended, it took a window of the next one for gone and said
    nothing of the moves of the focus in it."""
    reader = Orca(desktop, str(tmp_path / "orca"))
    yield reader
    reader.close()


# ---------------------------------------------------------------- helpers

def menu_up(s):
    """The main menu after the splash, active: its X id and accessible."""
    s.wait_x_gone(checks.SPLASH_TITLE, timeout=10)
    wid = s.x_window(checks.MENU_TITLE, timeout=10)
    menu = s.find_window(checks.MENU_TITLE)
    checks.ensure_active(s, wid, "main menu")
    return wid, menu


def press(s, orca, key, wid):
    """Press a key once Orca has dealt with all that came before, as a learner
    who listens to the end; return the mark in Orca's speech taken before the
    key. (With more than 50 events waiting, Orca 43 drops the notifications
    among them, so a key pressed while Orca is still busy may go unheard.)
    An access key ("alt+s") is pressed as many learners press it: Alt held,
    the letter pressed, Alt let go, then the letter. (With the screen reader
    on, Qt holds each key until Orca has seen it and may deliver the press of
    Alt after the letter; the menu bar must not take that Alt for one pressed
    alone and take the focus: the other tests let go of the letter first.)"""
    orca.wait_idle()
    mark = orca.mark()
    if key.startswith("alt+"):
        s.key_held("alt", key[len("alt+"):], window=wid, modifier_first_up=True)
    else:
        s.key(key, window=wid)
    return mark


def open_exercise(s, orca, exercise):
    """Alt+digit on the main menu opens an exercise window; its X id, its
    accessible and the mark in Orca's speech taken before the key."""
    menu, _ = menu_up(s)
    mark = press(s, orca, f"alt+{exercise}", menu)
    wid = s.x_window(TITLES[exercise], timeout=10)
    window = s.find_window(TITLES[exercise])
    checks.ensure_active(s, wid, f"exercise {exercise}")
    return wid, window, mark


def wait_focused(s, window, role, name, what, described=False):
    """Wait until the control `name` has the focus (with a description, where
    `described`); return it."""
    def focused():
        c = tree.focused_control(window)
        return c if c and tree.role_name(c) == role and c.name == name and (c.description or not described) else None

    def state():
        c = tree.focused_control(window)
        return (f"{what}: {role} {name!r} focused{' with a description' if described else ''} (focused: "
                f"{(tree.role_name(c), c.name, c.description) if c else None})")
    return s.wait(focused, 5, state)


def confirmation(said):
    """Index of the first utterance that says "Right.", else None."""
    return first(said, lambda text: said_text(text).startswith(RIGHT))


def label_showing(s, window, text):
    return any(tree.is_showing(l) and l.name == text for l in s.controls(window, "label"))


def heard_in_order(orca, mark, parts, what, timeout=10):
    """Wait until Orca has said each of `parts` after `mark`, each in the same
    utterance as the one before or later; return the utterances."""
    def found(said):
        heard, start = [], 0
        for part in parts:
            i = containing(said, part, start)
            if i is None:
                return None
            heard.append(said[i])
            start = i
        return heard
    return orca.wait_heard(mark, found, f"{' then '.join(map(repr, parts))} ({what})", timeout)


# ---------------------------------------------------------------- exercise windows

def times_said(said, part):
    return sum(part in u.text for u in said)


@pytest.mark.parametrize("exercise", (1, 2, 5))
def test_exercise_window_speaks_its_task_once_when_it_opens(program, orca, exercise):
    step(f"Alt+{exercise} on the main menu: Orca says the window's task once, with the window's keys")
    wid, window, mark = open_exercise(program, orca, exercise)
    heard = orca.wait_said(mark, TASKS[exercise], f"the task of exercise {exercise} as its window opens")
    step(f"  heard {heard.text!r}")
    for key in (KEYS["start"], KEYS["help"], KEYS["exit"], AGAIN):
        assert key in heard.text, f"the task does not name {key!r}: {heard.text!r}"
    orca.wait_idle()
    assert times_said(orca.since(mark), TASKS[exercise]) == 1, \
        f"the task of exercise {exercise} heard more than once: {texts(orca.since(mark))}"
    assert not window.description, f"the window is described as {window.description!r}"

    step("F1: Orca says the task again")
    mark = press(program, orca, "F1", wid)
    orca.wait_said(mark, TASKS[exercise], "the task after F1")


def test_switching_between_exercises_2_and_3_speaks_the_new_task(program, orca):
    wid, window, _ = open_exercise(program, orca, 2)
    for key, exercise, header in (("alt+3", 3, HEADER3), ("alt+2", 2, HEADER2)):
        step(f"{key.title()} in the sign-question window: Orca says the task of exercise {exercise}")
        mark = press(program, orca, key, wid)
        program.wait(lambda: label_showing(program, window, header), 5, f"the header {header!r} after {key}")
        # Orca speaks in the order things happen: once the task of exercise 3
        # is heard, what it said as the window opened lies behind the mark.
        heard = orca.wait_said(mark, TASKS[exercise], f"the task of exercise {exercise} after {key}")
        step(f"  heard {heard.text!r}")


def test_closing_a_message_box_does_not_read_the_task_again(program, orca):
    wid, _, _, _ = exercise_2_started(program, orca)
    step("a wrong answer and Enter: the message box; Enter closes it and Orca reads the answer box, not the task")
    program.type_text("X.", window=wid)
    press(program, orca, "Return", wid)
    box, _ = program.wait_message(WRONG_SIGN_MESSAGE, "the wrong answer")
    orca.wait_idle()
    mark = orca.mark()
    program.answer_message(box, how="key")
    program.wait(lambda: not program.message_boxes(), 5, "the message box closed")
    orca.wait_named(mark, "Answer", "the answer box as the window becomes active again")
    orca.wait_idle()
    assert times_said(orca.since(mark), TASKS[2]) == 0, \
        f"the task was read again as the message box closed: {texts(orca.since(mark))}"


@pytest.mark.parametrize("exercise, key, box", ((1, "alt+o", "Modal form"), (1, "alt+h", "Modal form"),
                                                (5, "alt+h", "Gap 1")))
def test_after_solution_or_help_the_letters_go_into_the_box(program, orca, exercise, key, box):
    s = program
    wid, window, _ = open_exercise(s, orca, exercise)
    target = s.find_control(window, "text", box, showing_only=True)
    start = s.find_control(window, "push button", "Start", showing_only=True)
    press(s, orca, "alt+s", wid)
    s.wait(lambda: not tree.is_enabled(start) or exercise == 5, 5, "the drill started")
    s.wait(lambda: tree.is_focused(target), 5, f"the focus in {box!r} after Start")
    step(f"{key.title()}: its message; Enter closes it and the focus is back in {box!r}")
    press(s, orca, key, wid)
    message, _ = s.wait(lambda: s.message_boxes() and (s.message_boxes()[0], None), 5, f"the message of {key}")
    s.answer_message(message, how="key")
    s.wait(lambda: not s.message_boxes() and s.active_window() == wid, 5, "the message box closed")
    before = tree.text_of(target)
    step("the letters typed next go into the box")
    s.type_text("abc", window=wid)
    s.wait(lambda: "abc" in tree.text_of(target), TYPING,
           lambda: f"{box!r} holding {before!r} and 'abc' (it holds {tree.text_of(target)!r}; focused: "
                   f"{tree.focused_control(window).name if tree.focused_control(window) else None!r})")


def test_a_whole_answer_is_heard_when_the_answer_box_gets_the_focus(program, orca):
    s = program
    wid, window, answer, _ = exercise_2_started(s, orca)
    typed = "Nem mehetsz el."
    step(f"{typed!r} in the answer box, Tab to Next and Shift+Tab back: Orca reads all of it, the full stop too")
    type_answer(s, wid, answer, typed)
    press(s, orca, "Tab", wid)
    wait_focused(s, window, "push button", "Next", "Tab from the answer box")
    mark = press(s, orca, "shift+Tab", wid)
    wait_focused(s, window, "text", "Answer", "Shift+Tab back")
    orca.wait_named(mark, "Answer", "the answer box as it gets the focus")
    orca.wait_idle()
    read = orca.box_texts_since(mark)
    assert typed in read, f"Orca read the answer box as {read!r}, not {typed!r}"


def test_a_right_answer_after_a_warning_is_heard_once_before_the_next_question(program, orca):
    s = program
    wid, window, answer, question = exercise_2_started(s, orca)
    right = QUESTION_ROWS[question][1]
    typed = right[0].lower() + right[1:]
    step(f"{typed!r} and Enter: 'Right.', the capital warning; Enter closes it and the next question is "
         "heard once, with no 'Right.' after it")
    type_answer(s, wid, answer, typed)
    mark = press(s, orca, "Return", wid)
    box, _ = s.wait_message(CAPITAL_MESSAGE, "the capital warning")
    heard = orca.wait_said(mark, CAPITAL_MESSAGE, "the capital warning")
    if orca.presents_by_kind:
        orca.wait_heard(mark, lambda said: confirmation(said) is not None, f"{RIGHT!r} while the warning is up")
    said = orca.since(mark)
    confirmed = confirmation(said)
    assert confirmed is not None and (orca.presents_by_kind or confirmed < said.index(heard)), \
        f"'Right.' not heard before the warning: {texts(said)}"
    orca.wait_idle()
    mark = orca.mark()
    s.answer_message(box, how="key")
    s.wait(lambda: asked(answer) in QUESTION_ROWS.keys() - {question}, 5, "the next question")
    following = asked(answer)
    orca.wait_said(mark, following, "the next question after the warning")
    orca.wait_idle()
    said = orca.since(mark)
    assert times_said(said, following) == 1, f"the next question heard more than once: {texts(said)}"
    assert confirmation(said) is None, f"'Right.' heard again after the warning: {texts(said)}"


def test_on_top_says_what_it_changed_and_nothing_already_said(program, orca):
    s = program
    wid, window, answer, question = exercise_2_started(s, orca)
    right = QUESTION_ROWS[question][1]
    step(f"{right!r} and Enter: 'Right.' and the next question")
    type_answer(s, wid, answer, right)
    mark = press(s, orca, "Return", wid)
    orca.wait_heard(mark, lambda said: confirmation(said) is not None, f"{RIGHT!r} after the right answer")
    step("Alt+O, Enter (On Top): the window is shown again, Orca says it is no longer on top and nothing already "
         "said")
    press(s, orca, "alt+o", wid)
    orca.wait_said(mark, "OnTop", "the Options menu open on On Top")
    mark = press(s, orca, "Return", wid)
    # The window is made anew, with an X window of its own.
    s.wait(lambda: s.x_title(s.active_window() or 0) == TITLES[2] and s.active_window() != wid
           and not s.net_wm_state(s.active_window()) & {"_NET_WM_STATE_ABOVE"}, 5,
           lambda: f"the window shown again, no longer on top (active: {s.active_window()} "
                   f"{s.x_title(s.active_window() or 0)!r}, before: {wid}; Orca said {texts(orca.since(mark))})")
    orca.wait_said(mark, NOT_ON_TOP, "what On Top changed")
    orca.wait_idle()
    said = orca.since(mark)
    assert not any(TASKS[2] in u.text or said_text(u.text) not in (u.text, NOT_ON_TOP) for u in said), \
        f"On Top made Orca say again what it had said: {texts(said)}"
    assert confirmation(said) is None, f"On Top made Orca say {RIGHT!r}: {texts(said)}"


def test_char_speaks_the_key_table(program, orca):
    wid, window, _ = open_exercise(program, orca, 1)
    step("Alt+C (Char) shows the key table and Orca says it")
    mark = press(program, orca, "alt+c", wid)
    program.wait(lambda: tour.key_table_showing(program, window), 5, "the key table shown by Char")
    heard = orca.wait_said(mark, KEY_TABLE, "the key table after Char")
    step(f"  heard {heard.text!r}")


def test_main_menu_buttons_are_heard_with_their_tasks(program, orca):
    wid, menu = menu_up(program)
    step("the exercise buttons of the main menu are described by the task beside them")
    wrong = []
    for name, task in MENU_TASKS.items():
        button = program.find_control(menu, "push button", name, showing_only=True)
        if button.description != task:
            wrong.append(f"button {name!r} is described as {button.description!r}, not {task!r}")
    assert not wrong, "; ".join(wrong)
    step("Tab goes round the buttons: Orca says each with its task")
    wait_focused(program, menu, "push button", "1", "the main menu opened")
    for name in ("2", "3", "5", "End", "1"):
        mark = press(program, orca, "Tab", wid)
        button = wait_focused(program, menu, "push button", name, f"Tab to button {name!r}")
        # Orca says the role as AT-SPI names it.
        parts = (f"{name} {button.getRoleName()}",) + ((MENU_TASKS[name],) if name in MENU_TASKS else ())
        heard_in_order(orca, mark, parts, f"Tab to button {name!r}")


def exercise_1_started(s, orca):
    """Exercise 1 opened from the menu and started with Alt+S: its X id,
    accessible, answer box (focused, with its prompt) and the mark in Orca's
    speech taken before Alt+S."""
    wid, window, _ = open_exercise(s, orca, 1)
    answer = s.find_control(window, "text", "Modal form", showing_only=True)
    mark = press(s, orca, "alt+s", wid)
    wait_focused(s, window, "text", "Modal form", "the answer box after Start", described=True)
    return wid, window, answer, mark


def test_start_in_exercise_1_speaks_the_prompt_and_what_the_box_holds(program, orca):
    step("Alt+S (Start): Orca says the form to turn into its modal form and the verb already in the box")
    wid, window, answer, mark = exercise_1_started(program, orca)
    held = program.wait(lambda: tree.text_of(answer).strip(), 5, "Start to put the verb in the answer box")
    prompt = answer.description
    heard = orca.wait_said(mark, prompt, "the prompt at Start in exercise 1")
    step(f"  heard {heard.text!r}")
    wait_pre_filled_heard(orca, mark, held, "Start in exercise 1")


def wait_pre_filled_heard(orca, mark, held, what, pre_filled=PRE_FILLED):
    """Orca has said that the answer box already holds `held` (a whole word or
    phrase), after `pre_filled`."""
    said_held = re.compile(re.escape(pre_filled + held) + r"(?!\w)")
    heard = orca.wait_heard(mark, lambda said: next((u for u in said if said_held.search(u.text)), None),
                            f"{pre_filled + held!r} ({what})")
    step(f"  heard {heard.text!r}")


def sign_question_start(s, orca, wid, window, answer, header):
    """Alt+S in the sign-question window showing `header`: the answer box
    focused with its prompt. Returns the mark taken before the key."""
    start = s.find_control(window, "push button", "Start", showing_only=True)
    s.wait(lambda: label_showing(s, window, header) and tree.is_enabled(start), 5,
           f"{header!r} ready to start")
    mark = press(s, orca, "alt+s", wid)
    s.wait(lambda: not tree.is_enabled(start), 5, "the Start button disabled after Start")
    wait_focused(s, window, "text", "Answer", "the answer box after Start", described=True)
    return mark


QUESTION_ROWS = {row[0]: row for row in QUESTIONS}


def asked(answer):
    """The question of exercise 2 that the answer box is described with."""
    return answer.description.split(" Signs: ")[0]


def exercise_2_started(s, orca):
    """Exercise 2 opened from the menu and started: its X id, accessible,
    answer box and question."""
    wid, window, _ = open_exercise(s, orca, 2)
    answer = s.find_control(window, "text", "Answer", showing_only=True)
    sign_question_start(s, orca, wid, window, answer, HEADER2)
    assert asked(answer) in QUESTION_ROWS, f"the answer box is described as {answer.description!r}"
    return wid, window, answer, asked(answer)


def type_answer(s, wid, answer, text):
    """`text` in place of what the answer box holds, typed with real keys."""
    s.key("ctrl+a", window=wid)
    s.type_text(checks.ascii_keys(text), window=wid)
    s.wait(lambda: tree.text_of(answer) == text, TYPING,
           lambda: f"the answer box holding {text!r} (it holds {tree.text_of(answer)!r})")


def test_exercise_2_speaks_each_question_and_confirms_a_right_answer(program, orca):
    wid, window, _ = open_exercise(program, orca, 2)
    step("Alt+S (Start): Orca says the question and the person sign")
    answer = program.find_control(window, "text", "Answer", showing_only=True)
    mark = sign_question_start(program, orca, wid, window, answer, HEADER2)
    rows = {row[0]: row for row in QUESTIONS}
    question = answer.description.split(" Signs: ")[0]
    assert question in rows, f"the answer box is described as {answer.description!r}: no question of exercise 2"
    heard_in_order(orca, mark, (question, rows[question][2]), "Start in exercise 2")
    right = rows[question][1]
    step(f"  heard {question!r} with {rows[question][2]!r}; {right!r} and Enter: 'Right.', then the next question")
    wait_focused(program, window, "text", "Answer", "the answer box before typing")
    program.key("ctrl+a", window=wid)
    program.type_text(checks.ascii_keys(right), window=wid)
    program.wait(lambda: tree.text_of(answer) == right, TYPING,
                 lambda: f"the answer box holding {right!r} (it holds {tree.text_of(answer)!r})")
    mark = press(program, orca, "Return", wid)
    program.wait(lambda: answer.description.split(" Signs: ")[0] in rows.keys() - {question}, 5,
                 lambda: f"the next question after the right answer (the box is described as "
                         f"{answer.description!r})")
    following = answer.description.split(" Signs: ")[0]

    def right_then_question(said):
        confirmed = confirmation(said)
        asked = containing(said, following)
        return (confirmed, asked) if confirmed is not None and asked is not None else None
    confirmed, asked = orca.wait_heard(mark, right_then_question,
                                       f"{RIGHT!r} and the next question {following!r}")
    said = orca.since(mark)
    assert confirmed <= asked, \
        f"Orca said {RIGHT!r} only after the next question {following!r}: {texts(said)}"
    heard_in_order(orca, mark, (following, rows[following][2]), "the next question in exercise 2")
    step(f"  heard {said[confirmed].text!r}")


def test_start_in_exercise_3_speaks_the_sentence_and_what_the_box_holds(program, orca):
    """Half of exercise 3's sentences come with the beginning of the answer
    in the box; Start draws one at random. Until it draws such a sentence,
    Alt+2 and Alt+3 set the exercise back to be started again."""
    wid, window, _ = open_exercise(program, orca, 2)
    answer = program.find_control(window, "text", "Answer", showing_only=True)
    stems = {row[1] for row in GAPS}
    press(program, orca, "alt+3", wid)
    for attempt in range(1, 31):
        step(f"Alt+S (Start) in exercise 3, draw {attempt}: Orca says the sentence with its gap")
        mark = sign_question_start(program, orca, wid, window, answer, HEADER3)
        held = tree.text_of(answer).strip()
        assert held in stems, f"Start put {held!r} in the answer box: the beginning of no answer"
        heard = orca.wait_said(mark, answer.description, "the sentence at Start in exercise 3")
        step(f"  heard {heard.text!r}")
        if held:
            wait_pre_filled_heard(orca, mark, held, "Start in exercise 3")
            return
        step("  nothing in the box for this sentence: Alt+2 and Alt+3 set the exercise back")
        press(program, orca, "alt+2", wid)
        program.wait(lambda: label_showing(program, window, HEADER2), 5, "exercise 2 after Alt+2")
        press(program, orca, "alt+3", wid)
    pytest.fail("30 draws of exercise 3 in a row gave sentences without a beginning in the box")


# ---------------------------------------------------------------- exercise 5

def sentence_of(index):
    return next(s for s in SENTENCES if "{%d}" % index in s)


def tidy(text):
    """Blanks as one space, none before a punctuation mark."""
    return re.sub(r" (?=[.,?!])", "", " ".join(text.split()))


def gap_description(gaps, index, first_words):
    """What gap `index` must be described as, from the texts the gaps hold now."""
    held = [tree.text_of(g).strip() for g in gaps]
    person, today = first_words
    sentence = sentence_of(index).format(*[GAP_MARK if i == index else t for i, t in enumerate(held)],
                                         person=person, today=today)
    return tidy(sentence + " " + (f"In the gap: {held[index]}." if held[index] else "In the gap: nothing."))


def check_gap_heard(s, orca, mark, gaps, index, first_words, what):
    """Gap `index` has the focus: its description is its sentence with what it
    holds, and Orca says its name and then that description."""
    name = f"Gap {index + 1}"
    wanted = gap_description(gaps, index, first_words)
    gap = gaps[index]
    s.wait(lambda: tidy(gap.description) == wanted, 5,
           lambda: f"{what}: {name} described as {wanted!r} (it is {gap.description!r})")
    description = gap.description

    def found(said):
        named = naming(said, name)
        if named is None:
            return None
        i = containing(said, description, named)
        return said[i] if i is not None else None
    orca.wait_heard(mark, found, f"{name!r} and then {description!r} ({what})")
    step(f"  {name}: heard {description!r}")


def person_box_text(s, combo):
    return tree.text_of(s.find_control(combo, "text", None, showing_only=True))


def reach_person_box(s, orca, wid, window, gaps):
    """From Gap 1, Shift+Tab six times: the person list gets the focus and Orca
    calls it "Person". Returns the combo box."""
    step(f"{SHIFT_TABS_TO_PERSON_BOX} x Shift+Tab from Gap 1 reach the person list; Orca says 'Person'")
    combo = s.wait(lambda: (s.controls(window, "combo box", showing_only=True) or [None])[0], 5,
                   "the person list")
    s.wait(lambda: tour.gap_ready(s, wid, gaps[0]), 5, "the focus in Gap 1")
    focused = gaps[0]
    for count in range(1, SHIFT_TABS_TO_PERSON_BOX + 1):
        before = focused

        def moved_on():
            now = tree.focused_control(window)
            return now if now is not None and now != before else None
        if count < SHIFT_TABS_TO_PERSON_BOX:
            s.key("shift+Tab", window=wid)
        else:
            mark = press(s, orca, "shift+Tab", wid)
        focused = s.wait(moved_on, 5, f"the focus to move on at Shift+Tab {count}")
    in_box = focused == combo or focused.parent == combo
    assert in_box, (f"{SHIFT_TABS_TO_PERSON_BOX} x Shift+Tab from Gap 1 put the focus on "
                    f"{tree.role_name(focused)} {focused.name!r}, not in the person list")
    heard = orca.wait_named(mark, "Person", "'Person' as the person list gets the focus")
    step(f"  heard {heard.text!r}")
    return combo


def test_gap_text_window_speaks_gap_1_in_time(program, orca):
    menu, _ = menu_up(program)
    # What Orca still has to do about the program's start is not to be timed.
    orca.wait_idle()
    step("Alt+5 on the main menu: Orca says 'Gap 1' soon after")
    mark, events = orca.mark(), orca.events()
    pressed = clock_now()
    program.key_held("alt", "5", window=menu)
    tour.gap_window(program)
    heard = orca.wait_named(mark, "Gap 1", "'Gap 1' after Alt+5", timeout=15)
    delay, bound = seconds_between(pressed, heard.clock), scaled(GAP_1_HEARD_WITHIN)
    received = f"{heard.events - events} accessibility events received before"
    step(f"  Orca said {heard.text!r} {delay:.2f} s after Alt+5, {received} (bound {bound:.1f} s)")
    assert delay <= bound, f"Orca said 'Gap 1' {delay:.2f} s after Alt+5, more than {bound:.1f} s ({received})"


def test_start_in_exercise_5_speaks_the_gap_that_has_the_focus(program, orca):
    s = program
    wid, window, _ = open_exercise(s, orca, 5)
    _, _, gaps = tour.gap_window(s)
    s.wait(lambda: tour.gap_ready(s, wid, gaps[0]), 5, "the focus in Gap 1 as the window opens")
    step("Alt+S with the focus in Gap 1: Orca says Gap 1 with its sentence and what Start put in it")
    mark = press(s, orca, "alt+s", wid)
    s.wait(lambda: tour.gap_ready(s, wid, gaps[0]) and tree.text_of(gaps[0]) == tour.MARI_GAPS[0][0], 5,
           "the focus in Gap 1 after Start, holding its base form")
    check_gap_heard(s, orca, mark, gaps, 0, ("Mari", "ma"), "after Start")


def test_person_box_is_heard_as_person(program, orca):
    wid, window, _ = open_exercise(program, orca, 5)
    _, _, gaps = tour.gap_window(program)
    reach_person_box(program, orca, wid, window, gaps)


def type_into_gap(s, wid, gaps, index, text):
    s.wait(lambda: tour.gap_ready(s, wid, gaps[index]), 5, f"the focus in Gap {index + 1}")
    s.key("ctrl+a", window=wid)
    s.type_text(checks.ascii_keys(text), window=wid)
    s.wait(lambda: tree.text_of(gaps[index]) == text, TYPING,
           lambda: f"Gap {index + 1} holding {text!r} (it holds {tree.text_of(gaps[index])!r})")


def test_exercise_5_by_ear(program, orca):
    """The person "te" picked by keys, Start, a wrong answer and nine right
    ones, each gap heard with its sentence."""
    s = program
    wid, window, _ = open_exercise(s, orca, 5)
    _, _, gaps = tour.gap_window(s)
    combo = reach_person_box(s, orca, wid, window, gaps)
    step("Down picks the persons in turn: Mari, én, te")
    for person in PERSONS:
        s.key("Down", window=wid)
        s.wait(lambda: person_box_text(s, combo) == person, 5,
               lambda: f"the person list showing {person!r} (it shows {person_box_text(s, combo)!r})")

    step("Alt+S (Start): Gap 1 heard with its sentence")
    mark = press(s, orca, "alt+s", wid)
    s.wait(lambda: tour.gap_ready(s, wid, gaps[0]) and tree.text_of(gaps[0]) == tour.MARI_GAPS[0][0], 5,
           "the focus in Gap 1 after Start, holding its base form")
    check_gap_heard(s, orca, mark, gaps, 0, AFTER_START_AS_TE, "after Start")

    step(f"{WRONG_FOR_TE!r} in Gap 1 and Enter: Orca reads the message box; Enter closes it and Gap 1 "
         "is heard again")
    type_into_gap(s, wid, gaps, 0, WRONG_FOR_TE)
    mark = press(s, orca, "Return", wid)
    box, _ = s.wait_message(WRONG_GAP_MESSAGE, "the wrong answer in Gap 1")
    orca.wait_said(mark, WRONG_GAP_MESSAGE, "the message box of the wrong answer")
    orca.wait_idle()
    mark = orca.mark()
    s.answer_message(box, how="key")
    s.wait(lambda: not s.message_boxes() and tour.gap_ready(s, wid, gaps[0]), 5,
           lambda: f"the focus back in Gap 1 after the message box ({tour.gaps_state(s, gaps)})")
    check_gap_heard(s, orca, mark, gaps, 0, AFTER_START_AS_TE, "back from the message box")

    for index, wanted in enumerate(TE_FORMS):
        how = "Tab" if index == LEFT_BY_TAB else "Return"
        step(f"{wanted!r} in Gap {index + 1} and {how}: Orca says {RIGHT!r}, then Gap {index + 2} "
             "with its sentence")
        type_into_gap(s, wid, gaps, index, wanted)
        mark = press(s, orca, how, wid)
        s.wait(lambda: not tree.is_enabled(gaps[index]) and tour.gap_ready(s, wid, gaps[index + 1]), 5,
               lambda: f"Gap {index + 1} done and the focus in Gap {index + 2} ({tour.gaps_state(s, gaps)})")
        assert not s.message_boxes(), f"a message box after {wanted!r}: {s.message_summary()}"
        orca.wait_heard(mark, lambda said: confirmation(said) is not None,
                        f"{RIGHT!r} after {wanted!r} and {how} in Gap {index + 1}")
        check_gap_heard(s, orca, mark, gaps, index + 1, AFTER_START_AS_TE, f"after Gap {index + 1}")
        said = orca.since(mark)
        assert orca.presents_by_kind or confirmation(said) < naming(said, f"Gap {index + 2}"), \
            f"{RIGHT!r} heard after Gap {index + 2}: {texts(said)}"


# ---------------------------------------------------------------- no silent stop, no state unsaid

ESCAPE_KEY = "Escape back to where you type"
ESCAPE_SENTENCE = "Escape goes back to where you type."
COMES_AGAIN = "Right. It comes again later."
# Exercise 1's prompt and its modal form.
VERB_FORMS = {row[1]: row[2] for row in VERB_ROWS}
EXTENDED = "The extended variant is chosen; Alt+S starts it."
# Exercise 5's fixed word that is a single-line box.
FIXED_WORD = "Text part 10"
ABOUT_TEXTS = ("V E M S A !", "Magyar mint idegen nyelv", "Based on a Hungarian textbook for foreigners.",
               "Programmed in Budapest, 2026.", "For more information click here:")


@pytest.mark.parametrize("exercise, box", ((2, "Answer"), (5, "Gap 1")))
def test_escape_takes_the_focus_back_from_char(program, orca, exercise, box):
    """Char leaves the focus on its button in exercises 2, 3 and 5: Escape
    takes it back to the box the learner types in, which Orca reads."""
    s = program
    wid, window, mark = open_exercise(s, orca, exercise)
    heard = orca.wait_said(mark, TASKS[exercise], f"the task of exercise {exercise}")
    assert ESCAPE_KEY in heard.text, f"the task does not name Escape: {heard.text!r}"
    press(s, orca, "alt+s", wid)
    wait_focused(s, window, "text", box, "the box after Start")
    step(f"Alt+C (Char): the key table, which ends with Escape; Escape: Orca reads {box!r} again")
    mark = press(s, orca, "alt+c", wid)
    heard = orca.wait_said(mark, KEY_TABLE, "the key table")
    assert heard.text.rstrip().endswith(ESCAPE_SENTENCE), f"the key table does not end with Escape: {heard.text!r}"
    wait_focused(s, window, "push button", "Char", "the focus on Char")
    mark = press(s, orca, "Escape", wid)
    wait_focused(s, window, "text", box, "Escape from Char")
    orca.wait_named(mark, box, f"{box!r} as Escape gives it the focus")
    assert not s.message_boxes(), f"Escape tested the box: {s.message_summary()}"


def test_tab_into_an_empty_box_is_heard(program, orca):
    s = program
    wid, window, _, _ = exercise_2_started(s, orca)
    step("Shift+Tab from the answer box into the empty sentence beginning: Orca names it")
    mark = press(s, orca, "shift+Tab", wid)
    wait_focused(s, window, "text", "Sentence beginning", "Shift+Tab from the answer box")
    orca.wait_named(mark, "Sentence beginning", "the empty box as it gets the focus")


def test_a_lone_alt_after_a_message_of_an_access_key_opens_the_menu(program, orca):
    s = program
    wid, window, _, _ = exercise_2_started(s, orca)
    step("Alt+H (Help): its message; Enter closes it; Alt alone then opens the menu bar")
    press(s, orca, "alt+h", wid)
    box, _ = s.wait(lambda: s.message_boxes() and (s.message_boxes()[0], None), 5, "the message of Help")
    s.answer_message(box, how="key")
    s.wait(lambda: not s.message_boxes() and s.active_window() == wid, 5, "the message box closed")
    wait_focused(s, window, "text", "Answer", "the answer box after Help")
    mark = press(s, orca, "alt", wid)
    s.wait(lambda: tree.role_name(tree.focused_control(window) or window) in ("menu bar", "menu"), 5,
           lambda: f"the menu bar after a lone Alt (focused: {tree.focused_control(window)})")
    orca.wait_named(mark, "Options", "the menu bar's first menu after Alt")
    s.key("Escape", window=wid)


def test_backspace_in_exercise_1_says_the_letter_it_erased(program, orca):
    s = program
    wid, window, answer, _ = exercise_1_started(s, orca)
    held = s.wait(lambda: tree.text_of(answer).rstrip(), 5, "Start to put the verb in the answer box")
    s.wait(lambda: tree.caret_offset(answer) == len(tree.text_of(answer)), 5, "the caret at the end")
    erased = tree.text_of(answer)[-1]
    step(f"BackSpace after {held!r}: Orca says {erased!r}")
    mark = press(s, orca, "BackSpace", wid)
    orca.wait_heard(mark, lambda said: next((u for u in said if u.text.strip() == erased.strip()), None),
                    f"the letter {erased!r} BackSpace erased")


def test_the_about_box_is_heard_and_its_picture_reached_by_keys(program, orca):
    s = program
    menu, _ = menu_up(s)
    step("Alt+H, A (Help, About...): Orca says the box's texts as it opens")
    press(s, orca, "alt+h", menu)
    s.find_control(s.find_window(checks.MENU_TITLE), "menu item", "About...", timeout=10, showing_only=True)
    mark = press(s, orca, "a", menu)
    s.find_control(s.find_window(checks.ABOUT_TITLE), "push button", "OK", timeout=10, showing_only=True)
    for text in ABOUT_TEXTS:
        orca.wait_said(mark, text, "the About box's texts as it opens")
    about = s.find_window(checks.ABOUT_TITLE)
    wid = s.x_window(checks.ABOUT_TITLE)
    step("Tab: the information picture, heard; Enter: its message")
    mark = press(s, orca, "Tab", wid)
    wait_focused(s, about, "image", "More information", "Tab from OK")
    orca.wait_named(mark, "More information", "the information picture as it gets the focus")
    press(s, orca, "Return", wid)
    box, _ = s.wait(lambda: s.message_boxes() and (s.message_boxes()[0], None), 5, "the information message")
    s.answer_message(box, how="key", title="About Vemsa!")
    s.wait(lambda: not s.message_boxes(), 5, "the information message closed")
    tour.close_about(s)


def test_plus_says_the_variant_it_chose(program, orca):
    s = program
    wid, window, _ = open_exercise(s, orca, 2)
    plus = s.find_control(window, "push button", "Plus", showing_only=True)
    step("Alt+P (Plus): Orca says the extended variant is chosen and how to start it")
    mark = press(s, orca, "alt+p", wid)
    s.wait(lambda: not tree.still_showing(plus), 5, "Plus gone")
    orca.wait_said(mark, EXTENDED, "what Plus chose")


def test_right_is_heard_before_the_new_item_and_a_second_try_comes_again(program, orca):
    s = program
    wid, window, answer, _ = exercise_1_started(s, orca)
    prompt = answer.description
    step("a wrong answer, its message; then the right one: Orca says it comes again, before the next item")
    s.key("ctrl+a", window=wid)
    s.type_text("x", window=wid)
    s.wait(lambda: tree.text_of(answer) == "x", TYPING, "the answer box holding 'x'")
    press(s, orca, "Return", wid)
    box, _ = s.wait(lambda: s.message_boxes() and (s.message_boxes()[0], None), 5, "the wrong answer's message")
    s.answer_message(box, how="key")
    s.wait(lambda: not s.message_boxes() and s.active_window() == wid, 5, "the message box closed")
    right = VERB_FORMS[prompt.strip()]
    s.key("ctrl+a", window=wid)
    s.type_text(checks.ascii_keys(right), window=wid)
    s.wait(lambda: tree.text_of(answer) == right, TYPING, f"the answer box holding {right!r}")
    mark = press(s, orca, "Return", wid)
    s.wait(lambda: answer.description != prompt, 5, "the next item")
    new_text = s.wait(lambda: tree.text_of(answer).strip(), 5, "the next item's verb in the box")
    orca.wait_heard(mark, lambda said: confirmation(said) is not None, f"{RIGHT!r} after the right answer")
    orca.wait_idle()
    said = orca.since(mark)
    box_read = next((i for i, u in enumerate(said) if u.text.strip().rstrip(".") == new_text), None)
    assert box_read is None or confirmation(said) < box_read, \
        f"the new box text {new_text!r} heard before {RIGHT!r}: {texts(said)}"
    assert containing(said, COMES_AGAIN) is not None, f"not heard that the item comes again: {texts(said)}"


def test_tab_into_a_fixed_word_selects_nothing(program, orca):
    """Tab reaches the fixed words of exercise 5 after the buttons; the one
    that is a single-line box keeps its text unselected, as the gaps do."""
    s = program
    wid, window, _ = open_exercise(s, orca, 5)
    _, _, gaps = tour.gap_window(s)
    s.wait(lambda: tour.gap_ready(s, wid, gaps[0]), 5, "the focus in Gap 1")
    word = s.find_control(window, "text", FIXED_WORD, showing_only=True)
    step(f"Tab from Gap 1 until {FIXED_WORD!r}: Orca reads it, nothing selected")
    for count in range(80):
        focused = tree.focused_control(window)
        if focused is not None and focused.name == FIXED_WORD:
            break
        mark = press(s, orca, "Tab", wid)
        s.wait(lambda: tree.focused_control(window) not in (None, focused), 5, f"the focus to move at Tab {count}")
    wait_focused(s, window, "text", FIXED_WORD, "Tab through the window")
    heard = orca.wait_named(mark, FIXED_WORD, f"{FIXED_WORD!r} as it gets the focus")
    orca.wait_idle()
    said = orca.since(mark)
    assert word.queryText().getNSelections() == 0, f"{FIXED_WORD!r} has its text selected"
    assert not any("selected" in u.text for u in said), f"Orca heard a selection: {texts(said)}"
    step(f"  heard {heard.text!r}")
