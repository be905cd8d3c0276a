#pragma once

#include <array>
#include <cstddef>

constexpr std::size_t gapCount = 24;
constexpr std::size_t fixedWordCount = 19;
constexpr std::size_t textBoxCount = gapCount + fixedWordCount;

struct GapForms {
    const char16_t* base;
    const char16_t* third;  // "Mari"
    const char16_t* first;  // "én"
    const char16_t* second;  // "te"
};

enum class TextBoxKind { gap, word };

// One box of the text: the gap or the fixed word of that index.
struct TextPlace {
    TextBoxKind kind;
    int index;
    int left;
    int top;
    int width;
    const char16_t* text;  // the fixed word; the first two are written by the window
};

constexpr int textBoxHeight = 435;

extern const std::array<GapForms, gapCount> gapForms;
extern const std::array<TextPlace, textBoxCount> textLayout;
