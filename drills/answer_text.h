#pragma once

#include <QString>

// The text without the spaces at its ends. Only the space character counts:
// tabs and line breaks stay.
QString trimSpaces(const QString& text);

// Whether a typed answer, already trimmed, is the expected one: exact, letter
// case and accents included, once both are in Unicode NFC, so that a letter
// typed as base letter and combining accent equals the precomposed one.
bool sameAnswer(const QString& typed, const QString& expected);

// What the capital check (capitalisedAnswer) does to a box's text: the text trimmed, its first letter
// in upper case. A text of spaces only is left alone and not written back.
struct CapitalCheck {
    QString text;
    bool write = false;  // the box gets text
    bool warn = false;  // the first letter was not a capital
};
CapitalCheck capitalisedAnswer(const QString& boxText);

// Every run of spaces shrunk to one space,
// at the ends as well as inside.
QString withoutDoubleSpaces(const QString& boxText);

// What withFullStop does to a box's text: trimmed, a space before the final
// ".", "?" or "!" dropped, and "." appended where the text ends in none of them.
struct FullStopCheck {
    QString text;
    bool warn = false;  // "." had to be appended
};
FullStopCheck withFullStop(const QString& boxText);

// The text with every occurrence of run replaced by replacement, again and
// again until run occurs no more ("a   b" with run "  " and replacement " "
// gives "a b"). The replacement must be shorter than run and not contain it;
// otherwise the text comes back unchanged.
QString replaceRepeatedly(const QString& text, const QString& run, const QString& replacement);
