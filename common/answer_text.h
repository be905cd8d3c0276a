#pragma once

#include <QString>

// The text without the spaces at its ends. Only the space character counts:
// tabs and line breaks stay.
QString trimSpaces(const QString& text);

// Whether a typed answer, already trimmed, is the expected one: exact, letter
// case and accents included, once both are in Unicode NFC, so that a letter
// typed as base letter and combining accent equals the precomposed one.
bool sameAnswer(const QString& typed, const QString& expected);
