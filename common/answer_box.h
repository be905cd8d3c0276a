#pragma once

class Notifier;
class QLineEdit;
struct ProgramState;

// The answer-text helpers as they work on an answer box: each reads the box,
// writes the tidied text back and may warn, in the order the learner sees.

// Shrinks every run of spaces in the box to one space.
void removeDoubleSpaces(QLineEdit* box);
// Trims the box and puts its first letter in upper case; where that changed the
// letter, beeps and shows msgCapital.
void checkCapital(QLineEdit* box, Notifier& notifier, const ProgramState& state);
// Trims the box and makes it end in ".", "?" or "!"; where "." had to be
// added, shows msgFullStop first.
void checkFullStop(QLineEdit* box, Notifier& notifier, const ProgramState& state);
