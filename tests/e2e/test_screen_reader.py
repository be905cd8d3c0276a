"""What a screen reader says while a learner works through Vemsa's exercises.

Debian's Orca runs on the test desktop with its speech turned off; its debug
file still records every utterance as a "SPEECH OUTPUT: '...'" line. Whenever
the prompt a learner answers changes while the focus is in its box, Orca must
speak the new prompt: Start in exercises 1, 2 and 3, the next question after a
right answer in exercise 2 (with the person sign that decides the answer), and
in exercise 5 the first gap after Start and the next gap after a right answer.

The buttons are clicked and the answers written through the accessibility
tree: with Orca listening, Qt 6.4 routes every key through it, so only Enter
is a key here. Orca allows one instance for each user on the machine: a second
run of this test at the same time replaces the first one's Orca.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_screen_reader.py --program build/vemsa
"""

import os
import re
import shutil
import threading
import time

import pytest

import atspi_tree as tree
import checks
from desktop import step
from test_sign_questions import QUESTIONS
from tour import MARI_GAPS

TITLES = {1: "  Vemsa! --- 10. lecke: 1.", 2: "  Vemsa! --- 10. lecke: 2.", 5: "  Vemsa! --- 10. lecke: 5."}
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")


class Orca:
    """Orca on the program's desktop, speech off, its utterances read from its
    debug output. Orca writes that output through a terminal, which gets each
    line as it is written (a file would get it in blocks, long after)."""

    def __init__(self, s):
        assert shutil.which("orca"), "the screen reader orca is missing (Debian: orca)"
        self.s = s
        self._output = []
        self._master, self._terminal = os.openpty()
        threading.Thread(target=self._drain, daemon=True).start()
        self.proc = s.desktop.spawn(["orca", "--replace", "-d", "speech", "--debug-file",
                                     os.ttyname(self._terminal)], "orca.log")
        self.heard = 0
        s.wait(lambda: self.utterances(), 30, "Orca to speak for the first time")
        self.skip()

    def close(self):
        """End Orca and its terminal."""
        self.s.desktop.end_helper(self.proc)
        os.close(self._terminal)
        os.close(self._master)

    def _drain(self):
        while True:
            try:
                data = os.read(self._master, 65536)
            except OSError:
                return
            if not data:
                return
            self._output.append(data)

    def utterances(self):
        return SPEECH.findall(b"".join(self._output).decode("utf-8", errors="replace"))

    def skip(self):
        """Forget what has been said so far."""
        self.heard = len(self.utterances())

    def settle(self, what, quiet=1.0):
        """Wait until Orca has said nothing new for `quiet` seconds, then forget
        what it said: what comes next is said about what the test does next."""
        last = [len(self.utterances()), time.monotonic()]

        def quiet_now():
            count = len(self.utterances())
            if count != last[0]:
                last[:] = [count, time.monotonic()]
            return time.monotonic() - last[1] >= quiet
        self.s.wait(quiet_now, 15, f"{what}: Orca to fall quiet")
        self.skip()

    def wait_says(self, wanted, what):
        """Wait until Orca has said every text of `wanted` since the last skip."""
        def said():
            new = " ".join(self.utterances()[self.heard:])
            return all(w in new for w in wanted)
        self.s.wait(said, 10, lambda: f"{what}: Orca to say {wanted} (it said {self.utterances()[self.heard:]})")
        self.skip()


def click(s, window, caption):
    s.click(s.find_control(window, "push button", caption, showing_only=True))


def open_from_menu(s, orca, exercise):
    menu = s.find_window(checks.MENU_TITLE)
    click(s, menu, str(exercise))
    wid = s.x_window(TITLES[exercise], timeout=10)
    window = s.find_window(TITLES[exercise])
    s.wait(lambda: s.active_window() == wid, 5, f"exercise {exercise} active")
    orca.settle(f"exercise {exercise} opened")
    return wid, window


def wait_focused(s, window, name, what, described=False):
    """Wait until the control called `name` has the focus (with a description,
    where `described`), and return it."""
    def focused():
        control = tree.focused_control(window)
        return control if control and control.name == name and (control.description or not described) else None
    return s.wait(focused, 5, what)


def exit_to_menu(s, window, title):
    click(s, window, "Exit")
    s.wait_x_gone(title)
    s.x_window(checks.MENU_TITLE, timeout=10)


def exercise2(s, orca):
    wid, window = open_from_menu(s, orca, 2)
    step("exercise 2: Start speaks the question and the person sign")
    click(s, window, "Start")
    answer = wait_focused(s, window, "Answer", "the answer box focused with its question", described=True)
    question = answer.description.split(" Signs: ")[0]
    sign = next(row[2] for row in QUESTIONS if row[0] == question)
    orca.wait_says((question, sign), "Start in exercise 2")
    step(f"  heard {question!r} with {sign!r}; a right answer and Enter speak the next question")
    right = next(row[1] for row in QUESTIONS if row[0] == question)
    answer.queryEditableText().setTextContents(right)
    s.key("Return", window=wid)
    s.wait(lambda: answer.description and not answer.description.startswith(question + " "), 5,
           "the next question")
    following = answer.description.split(" Signs: ")[0]
    orca.wait_says((following, next(row[2] for row in QUESTIONS if row[0] == following)),
                   "the next question in exercise 2")
    step(f"  heard {following!r}")
    return wid, window


def exercise3(s, orca, window):
    step("exercise 3: Start speaks the sentence around the gap")
    click(s, window, "3")
    click(s, window, "Start")
    answer = wait_focused(s, window, "Answer", "the answer box focused with its sentence", described=True)
    head, tail = answer.description.split(" … ")
    orca.wait_says((head, tail), "Start in exercise 3")
    step(f"  heard {answer.description!r}")


def exercise1(s, orca):
    wid, window = open_from_menu(s, orca, 1)
    step("exercise 1: Start speaks the form to turn into its modal form")
    click(s, window, "Start")
    answer = wait_focused(s, window, "Modal form", "the answer box focused with its prompt", described=True)
    orca.wait_says((answer.description,), "Start in exercise 1")
    step(f"  heard {answer.description!r}")
    exit_to_menu(s, window, TITLES[1])


def exercise5(s, orca):
    wid, window = open_from_menu(s, orca, 5)
    step("exercise 5: Start speaks Gap 1 and its text; a right answer and Enter speak Gap 2")
    click(s, window, "Start")
    gap = wait_focused(s, window, "Gap 1", "Gap 1 focused")
    orca.wait_says(("Gap 1", MARI_GAPS[0][0]), "Start in exercise 5")
    gap.queryEditableText().setTextContents(MARI_GAPS[0][1])
    s.key("Return", window=wid)
    wait_focused(s, window, "Gap 2", "Gap 2 focused")
    orca.wait_says(("Gap 2", MARI_GAPS[1][0]), "the next gap in exercise 5")
    exit_to_menu(s, window, TITLES[5])


@pytest.fixture
def orca(program):
    """Orca listening once the main menu is up; ended after the test."""
    program.wait_x_gone(checks.SPLASH_TITLE, timeout=10)
    program.x_window(checks.MENU_TITLE, timeout=10)
    reader = Orca(program)
    yield reader
    reader.close()


def test_screen_reader(program, orca):
    wid, window = exercise2(program, orca)
    exercise3(program, orca, window)
    exit_to_menu(program, window, TITLES[2])
    exercise1(program, orca)
    exercise5(program, orca)
