"""Reading the accessibility tree (AT-SPI through pyatspi) as a screen reader
does: states, roles, names, texts and screen extents of accessibles, and the
search of a window's controls. pyatspi is imported on first use, as it
connects to the bus the environment names (desktop.Desktop sets it)."""

from pictures import Rect


def _pyatspi():
    import pyatspi
    return pyatspi


def states(acc):
    """Set of state names of an accessible, e.g. {'enabled', 'showing', 'focused'}."""
    pa = _pyatspi()
    return {pa.stateToString(s) for s in acc.getState().getStates()}


def is_enabled(acc):
    return "enabled" in states(acc)


def is_focused(acc):
    return "focused" in states(acc)


def is_showing(acc):
    return "showing" in states(acc)


def still_showing(acc):
    """False once `acc` is hidden or gone from the accessibility tree."""
    try:
        return is_showing(acc)
    except Exception:
        return False


# The roles the tests name, each spelt as its pyatspi constant (ROLE_PUSH_BUTTON
# is "push button"). A role is matched by its constant, never by the name
# AT-SPI gives it, which changes between releases (2.56 calls a push button
# "button").
NAMED_ROLES = ("push button", "label", "text", "alert", "dialog", "frame", "filler", "panel",
               "image", "menu item", "menu bar", "scroll bar", "combo box", "list item")


def role_constant(name):
    """The pyatspi constant of a role spelt as in NAMED_ROLES."""
    return getattr(_pyatspi(), "ROLE_" + name.upper().replace(" ", "_"))


def role_name(acc):
    """The role of `acc` spelt as in NAMED_ROLES, whatever this release of
    AT-SPI calls it; a role the tests do not name reads as AT-SPI's name."""
    role = acc.getRole()
    return next((name for name in NAMED_ROLES if role_constant(name) == role), acc.getRoleName())


def children(acc):
    return [c for c in (acc.getChildAtIndex(i) for i in range(acc.childCount)) if c is not None]


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def focused_control(window):
    """The descendant of `window` that has the keyboard focus, or None."""
    return next((a for a in descendants(window) if is_focused(a)), None)


def text_of(acc):
    """Visible text: the Text interface when there is one, else the accessible name."""
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return acc.name


def caret_offset(acc):
    """Caret position (in characters) of an accessible with the Text interface."""
    return acc.queryText().caretOffset


def extents(acc):
    """Screen rectangle of an accessible (AT-SPI component extents), in the
    program's logical pixels."""
    e = acc.queryComponent().getExtents(_pyatspi().DESKTOP_COORDS)
    return Rect(e.x, e.y, e.width, e.height)


def role_matches(acc, role):
    """`role` is None (any), a role spelt as in NAMED_ROLES, or a pyatspi constant."""
    if role is None:
        return True
    if isinstance(role, str):
        role = role_constant(role)
    return acc.getRole() == role


def controls(root, role=None, name=None, showing_only=False):
    """All descendants of `root` with the role and exact name given."""
    return [a for a in descendants(root)
            if role_matches(a, role) and (name is None or a.name == name)
            and (not showing_only or is_showing(a))]


def label_texts(root):
    """The texts of the labels under `root` (a message box's lines)."""
    return [text_of(label) for label in controls(root, "label")]
