#pragma once

#include <array>
#include <cstddef>

// The person signs, numbered as the window's sign pictures 0 to 5; pictures 6
// and 7 are the permission and prohibition signs.
enum class PersonSign {
    firstSingular = 0,
    secondSingular = 1,
    politeSingular = 2,
    firstPlural = 3,
    secondPlural = 4,
    politePlural = 5,
};
constexpr int permissionSignPicture = 6;
constexpr int prohibitionSignPicture = 7;

struct PermissionItem {
    const char16_t* question;
    const char16_t* yesAnswer;
    const char16_t* noAnswer;
    PersonSign sign;
};

struct GapSentence {
    const char16_t* head;
    const char16_t* stem;  // empty where the gap is a person word
    const char16_t* answer;
    const char16_t* tail;
};

constexpr std::size_t permissionItemCount = 21;
constexpr std::size_t gapSentenceCount = 33;
// The standard variants draw from the first items, the extended ones from all.
constexpr int permissionStandardLast = 6;
constexpr int gapStandardLast = 13;

extern const std::array<PermissionItem, permissionItemCount> permissionItems;
extern const std::array<GapSentence, gapSentenceCount> gapSentences;

// Items 10 and 16 of exercise 3 take either person word.
constexpr bool takesEitherThirdPerson(int item)
{
    return item == 10 || item == 16;
}
