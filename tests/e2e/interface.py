"""The interface texts of the language the program runs in, for the walks that
go through it in any language (tour.py): a source text of the program and its
translation from the catalogue translations/vemsa_LANG.ts, and the access key
of a caption. In English (the default) every text is its source.

    interface.use("de")
    interface.text("&Help")       # "&Hilfe"
    interface.shown("&Help")      # "Hilfe", as a screen reader names the button
    interface.access_key("&Help") # "alt+h"
"""

import os
import xml.etree.ElementTree as ElementTree

from program import GERMAN

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
# The program's environment in each language besides English.
ENVIRONMENTS = {"de": GERMAN}

_catalogue = {}
language = "en"


def use(name):
    """Walk in language `name` ("en" or a catalogue's language)."""
    global language
    language = name
    _catalogue.clear()
    if name == "en":
        return
    root = ElementTree.parse(os.path.join(TRANSLATIONS, f"vemsa_{name}.ts")).getroot()
    for message in root.iter("message"):
        _catalogue.setdefault(message.findtext("source"), message.findtext("translation"))


def environment():
    """What the program's environment needs to run in the language in use."""
    return dict(ENVIRONMENTS.get(language, {}))


def text(source):
    """The text the program shows for `source` in the language in use."""
    return _catalogue.get(source) or source


def shown(source):
    """A caption as the program draws it and names its button: without its "&"."""
    return text(source).replace("&&", "\0").replace("&", "").replace("\0", "&")


def access_key(source):
    """The access key of a caption, as xdotool names the chord."""
    caption = text(source)
    at = caption.index("&")
    return f"alt+{caption[at + 1].lower()}"
