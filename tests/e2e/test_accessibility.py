#!/usr/bin/python3
"""What a screen reader finds in every Vemsa window: walking through the program
(tour.py), each shown control of each window has a name, no name still
carries the "&" of an access key, and no shown control is a filler that holds
nothing (a screen reader skips fillers: a picture must be an image).

    /usr/bin/python3 tests/e2e/test_accessibility.py --program build/vemsa

Exempt are the parts that only hold or move other controls (fillers, panels,
menu bars, scroll bars) and labels that show no text at the moment.
"""

import harness as h
from harness import check, step
import tour

STRUCTURAL_ROLES = {"filler", "panel", "menu bar", "scroll bar"}


def needs_name(acc):
    role = h.role_name(acc)
    if role in STRUCTURAL_ROLES:
        return False
    if role == "label":
        return bool(h.text_of(acc))
    return True


def is_empty_filler(acc):
    """A filler holding nothing, apart from the viewport inside a text box."""
    if h.role_name(acc) != "filler" or h.children(acc):
        return False
    return acc.parent is None or h.role_name(acc.parent) != "text"


def describe(acc):
    return f"{h.role_name(acc)} at {h.extents(acc)} showing {h.text_of(acc)!r}"


def check_names(s, shot):
    step(f"every shown control of {shot.title!r} has a name ({shot.file})")
    window = s.find_window(shot.title)
    shown = [a for a in h.descendants(window) if h.is_showing(a)]
    unnamed = [describe(a) for a in shown if needs_name(a) and not (a.name or "").strip()]
    check(not unnamed, f"{shot.title!r} ({shot.file}): unnamed controls: {unnamed}")
    marked = [a.name for a in shown if h.role_name(a) in ("push button", "menu item") and "&" in a.name]
    check(not marked, f"{shot.title!r} ({shot.file}): names with an access-key marker: {marked}")
    empty = [describe(a) for a in shown if is_empty_filler(a)]
    check(not empty, f"{shot.title!r} ({shot.file}): fillers that hold nothing: {empty}")
    step(f"  {len(shown)} shown controls, all named")


def main():
    args = h.parse_args(__doc__)
    with h.Session(args.program) as s:
        tour.walk(s, check_names)


if __name__ == "__main__":
    h.run_main(main)
