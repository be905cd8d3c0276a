"""Vemsa in German, as a learner whose desktop speaks German meets it, by ear
and with the keyboard alone: the program runs with LANG=de_DE.UTF-8 and
LANGUAGE=de, Orca listens (screen_reader.Orca), and a whole run of exercise 1
is worked through with real key presses. What the interface says is German;
the Hungarian prompts and answers stay Hungarian.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_german.py --program build/vemsa
"""

import pytest

import atspi_tree as tree
import checks
from conftest import run_program
from desktop import step
from program import GERMAN
from screen_reader import Orca, said_text
from test_modal_form import EXERCISE_TITLE, ROWS
from test_screen_reader import press, menu_up, wait_pre_filled_heard

TASK = "Übung 1: Bilde die „-hat/-het“-Form der Verben. Mit Alt+S startest du; gib jede Antwort ein und drücke die Eingabetaste."
MENU_TASK = "Bilde die „-hat/-het“-Form der Verben."
ANSWER_BOX = "Modalform"
PRE_FILLED = "Schon im Feld: "
RIGHT = "Richtig."
DONE = "Die Übung ist abgeschlossen. Wenn du sie neu starten willst, klicke auf die Schaltfläche „Neustart“."
RESTART_KEY = "Alt+N startet die Übung neu."
CAPTIONS = {"start": "Start", "restart": "Neustart", "next": "Weiter", "exit": "Zurück", "end": "Beenden"}
# Keys typed wait in Qt's queue for Orca, which speaks each of them.
TYPING = 10


def confirmation(said):
    """Index of the first utterance that says "Richtig.", else None."""
    return next((i for i, u in enumerate(said) if said_text(u.text).startswith(RIGHT)), None)


@pytest.fixture
def german(desktop, program_path):
    yield from run_program(desktop, program_path, env=GERMAN)


@pytest.fixture
def orca(desktop, tmp_path):
    reader = Orca(desktop, str(tmp_path / "orca"))
    yield reader
    reader.close()


def test_a_whole_run_of_exercise_1_in_german(german, orca):
    s = german
    wid, menu = menu_up(s)
    step("the main menu: its buttons and their tasks in German")
    s.find_control(menu, "push button", "Beenden", showing_only=True)
    first = s.find_control(menu, "push button", "1", showing_only=True)
    assert first.description == MENU_TASK, f"the first exercise button is described as {first.description!r}"

    step("Alt+1: exercise 1 opens and Orca says its task in German")
    mark = press(s, orca, "alt+1", wid)
    wid = s.x_window(EXERCISE_TITLE, timeout=10)
    window = s.find_window(EXERCISE_TITLE)
    checks.ensure_active(s, wid, "exercise 1")
    for caption in (CAPTIONS["start"], CAPTIONS["next"], CAPTIONS["exit"]):
        s.find_control(window, "push button", caption, showing_only=True)
    orca.wait_said(mark, TASK, "the German task as the window opens")

    step("Alt+S: the Hungarian prompt, and in German what the box already holds")
    answer = s.find_control(window, "text", ANSWER_BOX, showing_only=True)
    mark = press(s, orca, "alt+s", wid)
    held = s.wait(lambda: tree.is_focused(answer) and tree.text_of(answer).strip(), 5,
                  "Start to put the verb in the focused answer box")
    orca.wait_said(mark, answer.description, "the prompt at Start")
    wait_pre_filled_heard(orca, mark, held, "Start", PRE_FILLED)

    step("every item answered right with real keys: Orca says 'Richtig.' each time")
    expected = {given: modal for _, given, modal in ROWS}
    for item in range(len(ROWS)):
        prompt = answer.description.strip()
        assert prompt in expected, f"item {item + 1}: the answer box is described as {prompt!r}, no prompt of the table"
        s.key("ctrl+a", window=wid)
        s.type_text(checks.ascii_keys(expected[prompt]), window=wid)
        s.wait(lambda: tree.text_of(answer) == expected[prompt], TYPING,
               lambda: f"the answer box holding {expected[prompt]!r} (it holds {tree.text_of(answer)!r})")
        mark = press(s, orca, "Return", wid)
        if item < len(ROWS) - 1:
            orca.wait_heard(mark, lambda said: confirmation(said) is not None,
                            f"{RIGHT!r} after item {item + 1}")
            s.wait(lambda: answer.description.strip() != prompt, 5, f"the next prompt after item {item + 1}")

    step("the end of the run: 'Richtig.', its message in German, then Neustart and its key")
    box, _ = s.wait_message(DONE, "the end of the run")
    orca.wait_said(mark, DONE, "the message at the end of the run")
    said = orca.since(mark)
    done = next(i for i, u in enumerate(said) if DONE in u.text)
    if orca.presents_by_kind:
        orca.wait_heard(mark, lambda said: confirmation(said) is not None, f"{RIGHT!r} while the message is up")
        said = orca.since(mark)
    right = confirmation(said)
    assert right is not None and (orca.presents_by_kind or right < done), \
        f"{RIGHT!r} not heard before the message: {[u.text for u in said]}"
    orca.wait_idle()
    mark = orca.mark()
    s.answer_message(box)
    s.find_control(window, "push button", CAPTIONS["restart"], showing_only=True)
    orca.wait_said(mark, RESTART_KEY, "the key of Neustart after the message")

    step("Alt+Z (Zurück) back to the main menu, with its Beenden")
    press(s, orca, "alt+z", wid)
    s.wait_x_gone(EXERCISE_TITLE, timeout=10)
    menu_wid = s.x_window(checks.MENU_TITLE, timeout=10)
    checks.ensure_active(s, menu_wid, "main menu")
    s.find_control(s.find_window(checks.MENU_TITLE), "push button", CAPTIONS["end"], showing_only=True)
