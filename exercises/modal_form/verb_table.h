#pragma once

#include <array>
#include <cstddef>

// One verb of exercise 1.
struct VerbRow {
    const char16_t* dictionaryForm;
    const char16_t* givenForm;
    const char16_t* modalForm;
};

constexpr std::size_t verbRowCount = 78;
// The standard set is rows 0 to 18; "&Plus" extends it to all rows.
constexpr int standardLastRow = 18;
constexpr int extendedLastRow = 77;

extern const std::array<VerbRow, verbRowCount> verbTable;
