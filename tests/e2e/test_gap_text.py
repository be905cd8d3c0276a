"""Exercise 5 of Vemsa (the gap text) through its real window.

Alt+5 on the main menu opens the window in place of the menu: a short text of
24 gaps, each showing its base form in black on white, and fixed words, the
first of which names the person the text is about ("Mari" at first). A pick of
"te" from the person list (opened with a click on the combo's arrow, the entry
clicked) rewrites the first word as "(Te)". Start refills the gaps with their
base forms in blue on white and puts the focus in the first gap, the caret at
the end of its text.

The gaps are answered with real keys, their accented letters through their
ASCII keys. A right answer (Enter) turns the gap black on cyan and disabled
and moves the focus on to the next open gap. A wrong answer brings up exactly
one message box; after OK the focus is back in the same gap with the text kept,
and that return does not test the gap again. A click into another gap, after
the previous one was answered right, makes it the current gap without testing
anything. Exit brings the menu back and Alt+E there ends the program with exit
status 0.

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_gap_text.py --program build/vemsa
"""

import atspi_tree as tree
import checks
import pictures
from desktop import step

EXERCISE_TITLE = "  Vemsa! --- 10. lecke: 5."
HEADER = "5. Put in the missing words and suffexes."
WRONG_MESSAGE = "Sorry, it's wrong. Try again. Pay attention to the spelling too."

# What Start writes in each gap, gap index 0 to 23.
BASE_FORMS = ("nem", "jó", "a fej", "a gyomor", "Étvágy", "nem tud", "eszik", "Láz", "orvos", "megy",
              "kettő", "hat", "pihen", "a szoba", "Nem tud", "olvas", "", "a szem", "fekszik", "rádió",
              "hallgat", "kedv", "Nem szeret", "")
# The forms expected for the person "te", of the gaps this test answers.
TE_FORMS = {0: "nem vagy", 1: "jól", 2: "a fejed", 10: "kettőtől"}
PERSONS = ("Mari", "én", "te")

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
BLUE, CYAN = (0, 0, 255), (0, 255, 255)
COLOUR_NAMES = {BLACK: "black", WHITE: "white", BLUE: "blue #0000FF", CYAN: "cyan #00FFFF"}

BUTTONS = ("Start", "Solution", "Help", "Exit", "Next", "Char")


def gap_name(index):
    return f"Gap {index + 1}"


def colour_name(rgb):
    return COLOUR_NAMES.get(rgb, "#%02X%02X%02X" % rgb)


class GapWindow:
    """The gap-text window: its X id and the accessibles the test uses."""

    def __init__(self, s):
        self.s = s
        self.wid = s.x_window(EXERCISE_TITLE, timeout=10)
        s.wait_centred(self.wid, EXERCISE_TITLE)
        self.window = s.find_window(EXERCISE_TITLE)
        self.gaps = s.wait(self._find_gaps, 5, "the 24 gaps 'Gap 1' ... 'Gap 24' in the exercise window")
        combos = s.wait(lambda: s.controls(self.window, "combo box", showing_only=True), 5,
                        "the person combo box")
        assert len(combos) == 1, f"{len(combos)} combo boxes showing, expected the person list only"
        self.combo = combos[0]

    def _find_gaps(self):
        found = {a.name: a for a in self.s.controls(self.window, "text", showing_only=True)
                 if (a.name or "").startswith("Gap ")}
        names = [gap_name(i) for i in range(len(BASE_FORMS))]
        return [found[n] for n in names] if set(found) == set(names) else None

    def gap(self, index):
        return self.gaps[index]

    def gap_text(self, index):
        return tree.text_of(self.gaps[index])

    def fixed_words(self):
        """The texts of the fixed-word boxes ("Text part N") in reading order, row by row."""
        boxes = [a for a in self.s.controls(self.window, "text", showing_only=True)
                 if a.name.startswith("Text part ")]
        placed = sorted(((tree.extents(a), a) for a in boxes), key=lambda p: (p[0].y, p[0].x))
        return [tree.text_of(a) for _, a in placed]

    def combo_field(self):
        return tree.text_of(self.s.find_control(self.combo, "text", None, showing_only=True))

    def button(self, name):
        return self.s.find_control(self.window, "push button", name, showing_only=True)

    def gap_ready(self, index):
        """The exercise window is active, gap `index` has the focus and the caret is at
        the end of its text."""
        gap = self.gaps[index]
        return (self.s.active_window() == self.wid and tree.is_focused(gap)
                and tree.caret_offset(gap) == len(tree.text_of(gap)))

    def focus_state(self, index, what):
        active = self.s.active_window()
        gap = self.gaps[index]
        focused = [gap_name(i) for i, g in enumerate(self.gaps) if tree.is_focused(g)]
        return (f"{what}: {gap_name(index)} focused in the active exercise window, caret at the end "
                f"(active window {active} {self.s.x_title(active) if active else None!r}, exercise "
                f"{self.wid}; focused gaps {focused}; {gap_name(index)} holds {tree.text_of(gap)!r}, caret "
                f"at {tree.caret_offset(gap)}; message boxes {self.s.message_summary()})")

    def wait_gap_ready(self, index, what):
        self.s.wait(lambda: self.gap_ready(index), 5, lambda: self.focus_state(index, what))

    def wait_gap_text(self, index, wanted, what):
        self.s.wait(lambda: self.gap_text(index) == wanted, 5,
                    lambda: f"{what}: {gap_name(index)} holding {wanted!r} (it holds {self.gap_text(index)!r}; "
                            f"message boxes {self.s.message_summary()})")

    def looks(self, indices, text, back):
        """Problems with the colours of the gaps `indices` in a fresh capture: the back
        colour near the left and right edges inside the border, and the text colour
        somewhere in the box (where the gap is not empty). [] when all is well."""
        picture = self.s.capture(self.wid)
        problems = []
        for i in indices:
            r = self.s.capture_rect(self.wid, self.gaps[i])
            y = r.y + r.height // 2
            edges = {pictures.pixel(picture, r.x + 3, y), pictures.pixel(picture, r.x + r.width - 4, y)}
            if edges != {back}:
                problems.append(f"{gap_name(i)} has {', '.join(sorted(map(colour_name, edges)))} near "
                                f"its edges, not {colour_name(back)}")
            inner = pictures.Rect(r.x + 2, r.y + 2, r.width - 4, r.height - 4)
            if self.gap_text(i).strip() and text not in pictures.pixels(picture, inner):
                problems.append(f"{gap_name(i)} ({self.gap_text(i)!r}) has no {colour_name(text)} text pixel")
        return problems

    def wait_looks(self, indices, text, back, what):
        last = []

        def fine():
            last[:] = self.looks(indices, text, back)
            return not last
        self.s.wait(fine, 5, lambda: f"{what}: {colour_name(text)} on {colour_name(back)} ({'; '.join(last)})")


def open_exercise5(s):
    checks.choose_from_menu(s, 5)
    return GapWindow(s)


def check_opened(s, ex):
    checks.check_titled_once(s, ex.window, ex.wid, EXERCISE_TITLE)
    step("buttons Start, Solution, Help, Exit, Next (default), Char and the jump buttons 1 2 3 5 ('5' disabled)")
    for name in BUTTONS:
        assert tree.is_enabled(ex.button(name)), f"button {name!r} is disabled"
    checks.check_jump_buttons(s, ex.window, "5")
    assert "is default" in tree.states(ex.button("Next")), "Next is not the default button"
    labels = [l.name for l in s.controls(ex.window, "label", showing_only=True)]
    assert HEADER in labels, f"no label {HEADER!r}; labels showing: {labels}"
    step("the person list: field 'Ki?', entries Mari, én, te; the text begins 'Mari ma'")
    assert ex.combo_field() == "Ki?", f"the person field shows {ex.combo_field()!r}, expected 'Ki?'"
    entries = tuple(i.name for i in s.controls(ex.combo, "list item"))
    assert entries == PERSONS, f"the person list holds {entries}, expected {PERSONS}"
    words = ex.fixed_words()
    assert len(words) == 19, f"{len(words)} fixed-word boxes, expected 19: {words}"
    assert words[:2] == ["Mari", "ma"], f"the text begins with {words[:2]}, expected ['Mari', 'ma']"
    step("every gap shows its base form, enabled, black on white; the focus is in Gap 1, caret at the end")
    texts = [ex.gap_text(i) for i in range(len(BASE_FORMS))]
    assert tuple(texts) == BASE_FORMS, f"the gaps hold {texts}, expected {list(BASE_FORMS)}"
    disabled = [gap_name(i) for i, g in enumerate(ex.gaps) if not tree.is_enabled(g)]
    assert not disabled, f"gaps disabled at opening: {disabled}"
    ex.wait_looks(range(len(BASE_FORMS)), BLACK, WHITE, "the gaps at opening")
    ex.wait_gap_ready(0, "at opening")


def pick_person_te(s, ex):
    step("a click on the arrow of the person list opens it; a click on 'te' picks it: the text begins '(Te)'")
    r = tree.extents(ex.combo)
    s.click_at(r.x + r.width - 8, r.y + r.height / 2)
    te = s.find_control(ex.combo, "list item", "te", showing_only=True)
    s.wait(lambda: "visible" in tree.states(te) and tree.extents(te).width > 0 and
           tree.extents(te).y >= r.y + r.height // 2, 5,
           lambda: f"the person list open below the field ('te' at {tree.extents(te)}, field at {r})")
    s.click(te)
    s.wait(lambda: ex.fixed_words()[:1] == ["(Te)"], 5,
           lambda: f"the first word to read '(Te)' after the pick (the text begins {ex.fixed_words()[:2]})")
    assert ex.combo_field() == "te", f"the person field shows {ex.combo_field()!r} after the pick"
    assert tuple(ex.gap_text(i) for i in range(len(BASE_FORMS))) == BASE_FORMS, \
        "the gaps changed on the pick of a person"


def start(s, ex):
    step("Alt+S (Start): every gap holds its base form, enabled, blue on white; focus in Gap 1, caret at the end")
    s.key("alt+s", window=ex.wid)
    ex.wait_looks(range(len(BASE_FORMS)), BLUE, WHITE, "the gaps after Start")
    texts = [ex.gap_text(i) for i in range(len(BASE_FORMS))]
    assert tuple(texts) == BASE_FORMS, f"the gaps hold {texts} after Start, expected {list(BASE_FORMS)}"
    disabled = [gap_name(i) for i, g in enumerate(ex.gaps) if not tree.is_enabled(g)]
    assert not disabled, f"gaps disabled after Start: {disabled}"
    ex.wait_gap_ready(0, "after Start")
    words = ex.fixed_words()
    assert words[:2] == ["(Te)", "Ma"], \
        f"after Start the text begins with {words[:2]}, expected ['(Te)', 'Ma']"


def check_done(s, ex, index, next_index, what):
    """Gap `index` answered right: disabled, black on cyan; focus in gap `next_index`."""
    s.wait(lambda: not tree.is_enabled(ex.gap(index)), 5,
           lambda: f"{what}: {gap_name(index)} disabled (states {sorted(tree.states(ex.gap(index)))}; "
                   f"message boxes {s.message_summary()})")
    assert "sensitive" not in tree.states(ex.gap(index)), f"{gap_name(index)} is done but still sensitive"
    ex.wait_looks([index], BLACK, CYAN, f"{what}: the done {gap_name(index)}")
    ex.wait_gap_ready(next_index, f"{what}: the focus moved on")
    assert not s.message_boxes(), f"{what}: a message box came up: {s.message_summary()}"


def answer_first_gap(s, ex):
    base, wanted = BASE_FORMS[0], TE_FORMS[0]
    step(f"BackSpace x{len(base)} and {wanted!r}, Enter: Gap 1 done (disabled, cyan); focus in Gap 2")
    s.key(*["BackSpace"] * len(base), window=ex.wid)
    ex.wait_gap_text(0, "", "Gap 1 cleared")
    s.type_text(checks.ascii_keys(wanted), window=ex.wid)
    ex.wait_gap_text(0, wanted, "right answer typed")
    s.key("Return", window=ex.wid)
    check_done(s, ex, 0, 1, f"{wanted!r} in Gap 1")
    words = ex.fixed_words()
    assert words[1] == "Ma", f"the second word reads {words[1]!r}, expected 'Ma'"


def answer_second_gap_wrong(s, ex):
    wrong = BASE_FORMS[1] + "x"
    step(f"'x' after {BASE_FORMS[1]!r} and Enter: exactly one message box")
    s.type_text("x", window=ex.wid)
    ex.wait_gap_text(1, wrong, "wrong answer typed")
    s.key("Return", window=ex.wid)
    box, texts = s.wait_message(WRONG_MESSAGE, "the wrong answer")
    assert texts == [WRONG_MESSAGE], f"the wrong-answer message box says {texts}"
    assert len(s.message_boxes()) == 1, f"more than one message box at once: {s.message_summary()}"
    step("Enter answers it: the focus is back in Gap 2, no second message box, the text kept")
    s.answer_message(box, how="key")
    s.wait(lambda: not tree.still_showing(box), 5, "the wrong-answer message box to close")

    def back():
        if s.message_boxes():
            raise AssertionError(f"a second message box came up after the wrong answer: {s.message_summary()}")
        return ex.gap_ready(1)
    s.wait(back, 5, lambda: ex.focus_state(1, "after the wrong-answer message box"))
    assert s.message_gone(), f"a second message box came up after the wrong answer: {s.message_summary()}"
    assert tree.is_enabled(ex.gap(1)), "Gap 2 was disabled by a wrong answer"
    assert ex.gap_text(1) == wrong, \
        f"Gap 2 holds {ex.gap_text(1)!r} after the message box, expected {wrong!r}"
    ex.wait_looks([1], BLUE, WHITE, "Gap 2 after the wrong answer")


def solution_tests_the_gap_again(s, ex, how):
    """With a wrong answer still in Gap 2, Solution shows the expected form; as the
    focus goes back into the gap, the gap is tested again and found wrong."""
    wrong = BASE_FORMS[1] + "x"
    solution = "The correct solution is: " + TE_FORMS[1]
    step(f"Solution by {how}: {solution!r}; back in Gap 2 its answer is tested again: one wrong-answer box")
    if how == "key":
        s.key("alt+o", window=ex.wid)
    else:
        s.click(s.find_control(ex.window, "push button", "Solution", showing_only=True))
    box, texts = s.wait_message(solution, f"Solution by {how}")
    assert texts == [solution], f"the solution box says {texts}"
    s.answer_message(box, how="key")
    s.wait(lambda: not tree.still_showing(box), 5, "the solution box to close")
    box, texts = s.wait_message(WRONG_MESSAGE, f"Gap 2 tested again after Solution by {how}")
    assert texts == [WRONG_MESSAGE], f"the message after Solution says {texts}"
    s.answer_message(box, how="key")
    s.wait(lambda: not tree.still_showing(box), 5, "the wrong-answer box to close")
    s.wait(lambda: ex.gap_ready(1) and not s.message_boxes(), 5,
           lambda: ex.focus_state(1, f"after Solution by {how} and the wrong-answer box"))
    assert ex.gap_text(1) == wrong, f"Gap 2 holds {ex.gap_text(1)!r}, expected {wrong!r}"


def fix_second_gap(s, ex):
    wanted = TE_FORMS[1]
    step(f"BackSpace and 'l' make it {wanted!r}; Enter: Gap 2 done, focus in Gap 3")
    s.key("BackSpace", window=ex.wid)
    s.type_text("l", window=ex.wid)
    # Had a second message box come up, these keys would have gone to it.
    ex.wait_gap_text(1, wanted, "the answer corrected")
    assert not s.message_boxes(), f"a message box is showing: {s.message_summary()}"
    s.key("Return", window=ex.wid)
    check_done(s, ex, 1, 2, f"{wanted!r} in Gap 2")


def answer_third_gap(s, ex):
    base, wanted = BASE_FORMS[2], TE_FORMS[2]
    keys = wanted[len(base):]
    step(f"{keys!r} after {base!r}, Enter: Gap 3 done, focus in Gap 4")
    s.type_text(keys, window=ex.wid)
    ex.wait_gap_text(2, wanted, "right answer typed")
    s.key("Return", window=ex.wid)
    check_done(s, ex, 2, 3, f"{wanted!r} in Gap 3")


def answer_gap_11_after_a_click(s, ex):
    index = 10
    base, wanted = BASE_FORMS[index], TE_FORMS[index]
    keys = checks.ascii_keys(wanted[len(base):])
    step(f"a click into Gap 11 makes it current (caret to the end, nothing tested); {keys!r} makes "
         f"{wanted!r}; Enter: done, focus in Gap 12")
    # Left of the centred text, so the click puts the caret at the start; the
    # gap's focus reaction then puts it at the end.
    r = tree.extents(ex.gap(index))
    s.click_at(r.x + 4, r.y + r.height / 2)
    ex.wait_gap_ready(index, "after the click into Gap 11")
    assert not s.message_boxes(), f"a message box came up on the click: {s.message_summary()}"
    assert tree.is_enabled(ex.gap(3)) and ex.gap_text(3) == BASE_FORMS[3], "Gap 4 changed on leaving it"
    s.type_text(keys, window=ex.wid)
    ex.wait_gap_text(index, wanted, f"{keys!r} typed after {base!r}")
    s.key("Return", window=ex.wid)
    check_done(s, ex, index, index + 1, f"{wanted!r} in Gap 11")
    done = [gap_name(i) for i, g in enumerate(ex.gaps) if not tree.is_enabled(g)]
    assert done == [gap_name(i) for i in (0, 1, 2, 10)], f"done gaps {done}, expected Gap 1, 2, 3 and 11"


def test_gap_text(program):
    ex = open_exercise5(program)
    check_opened(program, ex)
    pick_person_te(program, ex)
    start(program, ex)
    answer_first_gap(program, ex)
    answer_second_gap_wrong(program, ex)
    solution_tests_the_gap_again(program, ex, "key")
    solution_tests_the_gap_again(program, ex, "mouse")
    fix_second_gap(program, ex)
    answer_third_gap(program, ex)
    answer_gap_11_after_a_click(program, ex)
    checks.exit_to_menu_and_end(program, ex.wid, EXERCISE_TITLE)
