"""What a screen reader finds in every Vemsa window: walking through the program
(tour.py), each shown control of each window has a name, no name still
carries the "&" of an access key, and no shown control is a filler that holds
nothing (a screen reader skips fillers: a picture must be an image).

    /usr/bin/python3 -m pytest -rA -p no:cacheprovider tests/e2e/test_accessibility.py --program build/vemsa

Exempt are the parts that only hold or move other controls (fillers, panels,
menu bars, scroll bars) and labels that show no text at the moment.

And each box tells the language of its text among its text attributes, from
which a screen reader takes the voice it speaks the text in: every box of an
exercise window holds Hungarian; no other text of the program names a
language other than the interface's.
"""

import pytest

import atspi_tree as tree
import interface as ui
import tour
from desktop import step

STRUCTURAL_ROLES = {"filler", "panel", "menu bar", "scroll bar"}
EXERCISE_TITLES = {tour.EXERCISE1_TITLE, tour.SIGN_TITLE, tour.GAP_TITLE}


def needs_name(acc):
    role = tree.role_name(acc)
    if role in STRUCTURAL_ROLES:
        return False
    if role == "label":
        return bool(tree.text_of(acc))
    return True


def is_empty_filler(acc):
    """A filler holding nothing, apart from the viewport inside a text box."""
    if tree.role_name(acc) != "filler" or tree.children(acc):
        return False
    return acc.parent is None or tree.role_name(acc.parent) != "text"


def describe(acc):
    return f"{tree.role_name(acc)} at {tree.extents(acc)} showing {tree.text_of(acc)!r}"


def check_names(s, shot):
    step(f"every shown control of {shot.title!r} has a name ({shot.file})")
    window = s.find_window(shot.title)
    shown = [a for a in tree.descendants(window) if tree.is_showing(a)]
    unnamed = [describe(a) for a in shown if needs_name(a) and not (a.name or "").strip()]
    assert not unnamed, f"{shot.title!r} ({shot.file}): unnamed controls: {unnamed}"
    marked = [a.name for a in shown if tree.role_name(a) in ("push button", "menu item") and "&" in a.name]
    assert not marked, f"{shot.title!r} ({shot.file}): names with an access-key marker: {marked}"
    empty = [describe(a) for a in shown if is_empty_filler(a)]
    assert not empty, f"{shot.title!r} ({shot.file}): fillers that hold nothing: {empty}"
    step(f"  {len(shown)} shown controls, all named")
    check_text_languages(s, shot, shown)


def text_language(acc):
    """The `language` text attribute at the start of an accessible's text;
    None where it has no text interface or names no language."""
    try:
        text = acc.queryText()
    except NotImplementedError:
        return None
    attributes, _, _ = text.getAttributes(0)
    pairs = (pair.split(":", 1) for pair in attributes.split(";") if ":" in pair)
    return {key.strip(): value.strip() for key, value in pairs}.get("language")


def check_text_languages(s, shot, shown):
    hungarian_window = shot.title in {ui.text(title) for title in EXERCISE_TITLES}
    boxes = [a for a in shown if tree.role_name(a) == "text"]
    if hungarian_window:
        step(f"  its {len(boxes)} boxes tell their text is Hungarian")
        assert boxes, f"{shot.title!r}: no boxes"
        wrong = [f"{describe(a)} {a.name!r}: {text_language(a)!r}" for a in boxes if text_language(a) != "hu"]
        assert not wrong, f"{shot.title!r} ({shot.file}): boxes not in Hungarian: {wrong}"
    interface_language = ui.language
    others = [a for a in shown if not (hungarian_window and a in boxes)]
    foreign = [f"{describe(a)}: {text_language(a)!r}" for a in others
               if text_language(a) not in (None, interface_language)]
    assert not foreign, f"{shot.title!r} ({shot.file}): texts in another language: {foreign}"


@pytest.mark.parametrize("shot", tour.STEPS, ids=lambda shot: shot.file)
def test_every_shown_control_named(module_program, shot):
    """The tour's windows one by one, in one run of the program."""
    tour.visit(module_program, shot, check_names)


def test_program_ends(module_program):
    tour.end_program(module_program)
