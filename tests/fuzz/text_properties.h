#pragma once

#include <QString>

// Checks the key mapping on every UTF-16 code unit, once, before fuzzing.
void checkKeyMappingOnEveryCodeUnit();

// Checks the properties of the key mapping and the answer-text helpers on one
// text. On a failure it prints the property, the text as UTF-16 code units in
// hex, and aborts, so that libFuzzer keeps the input as a crash file.
void checkTextProperties(const QString& text);
