"""Debian's Orca screen reader on the test desktop, and everything it says.

Orca runs with its speech on and no speech server to play it: the server's
command and address point nowhere, so Orca goes through all it would say and
plays nothing. Its debug output gets a line for each utterance, the time of day,
the text in quotes and the voice:

    02:51:23.218486 - SPEECH OUTPUT: '  Vemsa! --- 10. lecke: 5. frame.'{'established': False}
    02:51:23.282583 - SPEECH OUTPUT: 'Gap 1 text.'{'established': False}
    02:51:23.282708 - SPEECH OUTPUT: 'Mari ma (gap) jó. In the gap: nem.'{'established': False}
    02:51:26.573424 - SPEECH OUTPUT: 'tab ' {'established': False}
    02:51:40.120001 - SPEECH OUTPUT: 'notification Right.'{'established': False}
    02:51:44.310552 - SPEECH OUTPUT: 'Mari'[]

A line break in the text goes on in the next line after 18 spaces. Orca speaks
a window that becomes active as its title and "frame", then its description; a
control that gets the focus as its name and its role as AT-SPI names it ("Gap
1 text.", "2 push button." with AT-SPI 2.46, "2 button." with 2.56), then its
text and its description, each on its own; a notification that appears as
"notification" and its name (Orca 48 says them apart; they are taken as one
utterance here); each key it hears by its name.
With the speech off (`-d speech`) Orca would drop all it presents as a message,
and with it window titles and notifications: that is why the speech stays on.

Orca writes its debug output to a terminal, which gets each line as it is
written (a file would get it in blocks, long after); a thread keeps the
utterances and copies the whole output to a file for the report of a failure.
Orca allows one instance for each user on the machine: a second run at the
same time replaces the first one's Orca.

    orca = Orca(desktop, folder)
    mark = orca.mark()
    program.key("Tab")
    button = program.find_control(menu, "push button", "2")
    orca.wait_said(mark, "2 " + button.getRoleName(), "button 2 as Tab reaches it")
"""

import collections
import datetime
import os
import re
import shutil
import subprocess
import threading
import time

from desktop import wait_until

# Where the speech server would be: nowhere. LC_ALL keeps Orca's words
# English and its debug output UTF-8.
NO_SPEECH_SERVER = {
    "SPEECHD_CMD": "/nonexistent/speech-dispatcher",
    "SPEECHD_ADDRESS": "unix_socket:/nonexistent/vemsa-e2e/speechd.sock",
    "LC_ALL": "C.UTF-8",
    "LANGUAGE": "",
}
TIMESTAMP = re.compile(r"\d\d:\d\d:\d\d\.\d{6} - ")
SPEECH_START = "SPEECH OUTPUT: '"
CONTINUATION = " " * 18
# One utterance: clock, text in quotes, then an optional voice name and the
# voice ({...}, [...] or None).
SPEECH = re.compile(r"(\d\d):(\d\d):(\d\d\.\d{6}) - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:[{\[].*|None)?\Z",
                    re.S)
NOTIFICATION = "notification "
# The text Orca takes from a box as it speaks it (Orca 43 logs it as
# currentLineText, Orca 48 and 51 as the line of its AXText); the utterance
# ends it with a full stop of its own, so only this shows whether the box's
# own last character was read.
LINE_TEXT = re.compile(r"currentLineText=\[(.*)\]\s*$|AXText: Line at offset \d+ in \[.*?\] ?'(.*)' \(\d+ ?- ?\d+\)\s*$")

Utterance = collections.namedtuple("Utterance", "clock text events")
Utterance.__doc__ = ("What Orca said (`text`), when (`clock`, seconds since midnight) and after how "
                     "many accessibility events received (`events`).")
EVENT_RECEIVED = "EVENT MANAGER: "


def clock_now():
    """Seconds since midnight now, as Orca's debug output counts them."""
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


def seconds_between(earlier, later):
    """Seconds from clock `earlier` to clock `later` (across midnight too)."""
    return (later - earlier) % 86400


def announced(text):
    """The name of a notification Orca spoke, else None."""
    return text[len(NOTIFICATION):] if text.startswith(NOTIFICATION) else None


def said_text(text):
    """What an utterance says, without the role Orca puts before a notification."""
    return announced(text) or text


def first(said, test, start=0):
    """Index of the first utterance from `start` whose text passes `test`, else None."""
    return next((i for i in range(start, len(said)) if test(said[i].text)), None)


def containing(said, part, start=0):
    """Index of the first utterance from `start` that contains `part`, else None."""
    return first(said, lambda text: part in text, start)


def naming(said, name, start=0):
    """Index of the first utterance from `start` with `name` as a whole phrase
    ("Gap 1" is not in "Gap 12 text."), else None."""
    pattern = re.compile(r"(?<![\w])" + re.escape(name) + r"(?![\w])")
    return first(said, lambda text: bool(pattern.search(text)), start)


def texts(said, last=40):
    """The texts of the last utterances, for a failure message."""
    shown = [u.text for u in said[-last:]]
    return ("... " if len(said) > last else "") + repr(shown)


def orca_major_version():
    """The major version of the Orca on the PATH ("43.1" prints Orca 43,
    "Orca version 48.1, AT-SPI2 version: 2.56.2" Orca 48)."""
    out = subprocess.run(["orca", "--version"], capture_output=True, text=True, timeout=30).stdout
    found = re.search(r"(\d+)\.\d+", out)
    assert found, f"orca --version printed no version: {out!r}"
    return int(found.group(1))


class Orca:
    """Orca on `desktop`, its preferences fresh in `folder`, its debug output
    copied to `folder`/orca-debug.txt.

    From Orca 48 on, Orca takes the events it has been sent by kind: a window
    becoming active, then a move of the focus, then the rest, each kind in the
    order sent. A notification sent just before a message box comes up or the
    focus moves is said after what Orca says of those, however quickly the
    program sent it first (`presents_by_kind`)."""

    def __init__(self, desktop, folder):
        assert shutil.which("orca"), "the screen reader orca is missing (Debian: orca)"
        self.desktop = desktop
        self.presents_by_kind = orca_major_version() >= 48
        preferences = os.path.join(folder, "orca-preferences")
        os.makedirs(preferences, exist_ok=True)
        self.debug_path = os.path.join(folder, "orca-debug.txt")
        self._copy = open(self.debug_path, "wb")
        self._lock = threading.Lock()
        self._entries = []      # (events received before it, its lines) of each utterance
        self._line_texts = []   # each box text Orca read, as it took it from the box
        self._events = 0        # accessibility events received
        self._parsed = []       # the utterances of all entries but the last
        self._partial = b""
        self._in_speech = False
        self._last_output = time.monotonic()
        self._master, self._terminal = os.openpty()
        self._reader = threading.Thread(target=self._drain, daemon=True)
        self._reader.start()
        self.proc = desktop.spawn(["orca", "--replace", "-e", "speech", "-u", preferences,
                                   "--debug-file", os.ttyname(self._terminal)], "orca.log",
                                  env=NO_SPEECH_SERVER)
        wait_until(lambda: self._running() and self.utterances(), 30, "Orca to speak for the first time")

    def close(self):
        """End Orca and its terminal."""
        self.desktop.end_helper(self.proc)
        os.close(self._terminal)
        os.close(self._master)
        self._reader.join(timeout=5)
        self._copy.close()

    def _running(self):
        assert self.proc.poll() is None, \
            f"Orca ended with status {self.proc.returncode} (its debug output: {self.debug_path})"
        return True

    # -- its debug output
    def _drain(self):
        while True:
            try:
                data = os.read(self._master, 65536)
            except OSError:
                return
            if not data:
                return
            self._copy.write(data)
            self._last_output = time.monotonic()
            lines = (self._partial + data).split(b"\n")
            self._partial = lines.pop()
            with self._lock:
                for line in lines:
                    self._take(line.rstrip(b"\r").decode("utf-8", errors="replace"))

    def _take(self, line):
        """Keep the lines of utterances: a timestamped SPEECH OUTPUT line and
        the continuation lines after it."""
        if found := LINE_TEXT.search(line):
            self._line_texts.append((len(self._entries), found.group(1) or found.group(2) or ""))
        if TIMESTAMP.match(line):
            said = line[18:]
            self._in_speech = said.startswith(SPEECH_START)
            if self._in_speech:
                if self._entries and self._parse(*self._entries[-1]).text == NOTIFICATION.strip():
                    # Orca 48 says a notification's role and its name as two
                    # utterances; they are kept as one, as Orca 43 says them.
                    self._entries[-1] = (self._entries[-1][0],
                                         [line.replace(SPEECH_START, SPEECH_START + NOTIFICATION, 1)])
                    return
                if self._entries:
                    self._parsed.append(self._parse(*self._entries[-1]))
                self._entries.append((self._events, [line]))
            elif said.startswith(EVENT_RECEIVED) and " for [" in said:
                self._events += 1
        elif self._in_speech and line.startswith(CONTINUATION):
            self._entries[-1][1].append(line[len(CONTINUATION):])
        else:
            self._in_speech = False

    @staticmethod
    def _parse(events, lines):
        found = SPEECH.match("\n".join(lines))
        if not found:  # a shape not seen yet: keep the whole line
            return Utterance(None, "\n".join(lines)[18 + len(SPEECH_START):], events)
        hours, minutes, seconds, text = found.groups()
        return Utterance(int(hours) * 3600 + int(minutes) * 60 + float(seconds), text, events)

    def wait_idle(self, quiet=0.5, timeout=20):
        """Wait until Orca has written nothing for `quiet` seconds: it has dealt
        with all that happened so far (it writes about every event it gets)."""
        def idle():
            self._running()
            return time.monotonic() - self._last_output >= quiet
        wait_until(idle, timeout, f"Orca to be idle for {quiet} s (its debug output: {self.debug_path})")

    # -- what it said
    def utterances(self):
        """Everything Orca has said, in order."""
        with self._lock:
            last = [self._parse(*self._entries[-1])] if self._entries else []
            return self._parsed + last

    def events(self):
        """How many accessibility events Orca has received so far."""
        with self._lock:
            return self._events

    def mark(self):
        """A mark in what Orca has said: what comes after it is said later."""
        return len(self.utterances())

    def since(self, mark):
        return self.utterances()[mark:]

    def box_texts_since(self, mark):
        """The texts Orca took from boxes to speak them after `mark`, as it took
        them."""
        with self._lock:
            return [text for entries, text in self._line_texts if entries >= mark]

    def wait_heard(self, mark, found, what, timeout=10):
        """Wait until `found(utterances since mark)` returns something truthy (an
        index 0 is not: return the utterance or a tuple), and return it."""
        def heard():
            self._running()
            return found(self.since(mark))
        return wait_until(heard, timeout, lambda: f"Orca to say {what}; it said {texts(self.since(mark))} "
                                                  f"(its debug output: {self.debug_path})")

    def wait_named(self, mark, name, what, timeout=10):
        """Wait until an utterance after `mark` has `name` as a whole phrase; return it."""
        def found(said):
            i = naming(said, name)
            return said[i] if i is not None else None
        return self.wait_heard(mark, found, what, timeout)

    def wait_said(self, mark, part, what, timeout=10):
        """Wait until an utterance after `mark` contains `part`; return it."""
        def found(said):
            i = containing(said, part)
            return said[i] if i is not None else None
        return self.wait_heard(mark, found, what, timeout)
