/*
 * Tests the key mapping and the answer-text helpers by comparing them with plain models written
 * out here and by checking rules that must hold for any text, such as that a second pass changes
 * nothing. Both entry points put the text at hand into currentText and then call the check
 * functions, whose CHECK macro ends the process at the first broken rule. currentText must be set
 * before any check runs, or a failure would print the wrong text.
 */
#include "text_properties.h"

#include "common/hungarian_keys.h"
#include "drills/answer_text.h"

#include <QStringList>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The text being checked, printed with every failure.
QString currentText;

void printUnits(const char* name, const QString& text)
{
    std::fprintf(stderr, "%s (%lld code units):", name, static_cast<long long>(text.size()));
    for (const QChar unit : text)
        std::fprintf(stderr, " %04x", static_cast<unsigned>(unit.unicode()));
    std::fprintf(stderr, "\n");
}

[[noreturn]] void fail(const char* property, const char* function, int line)
{
    std::fprintf(stderr, "\nProperty failed in %s (line %d): %s\n", function, line, property);
    printUnits("text", currentText);
    std::abort();
}

}  // namespace

// This has to be a macro so that the text of the condition, the name of the calling check and its
// line reach fail(). The do/while form makes it a single statement, which lets it stand under an
// if without braces. Unlike assert, it stays active when NDEBUG is defined.
#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            fail(#condition, __func__, __LINE__);                                                                      \
    } while (false)

namespace {

const QString space = QStringLiteral(" ");

// The typing aid's keys and their letters, as the "&Char" button's table and
// the upper-case row of the keyboard give them.
constexpr std::array<std::pair<char16_t, char16_t>, 18> keyLetters { {
    { u'\'', u'á' },
    { u';', u'é' },
    { u'`', u'í' },
    { u'=', u'ó' },
    { u'0', u'ö' },
    { u'[', u'ő' },
    { u']', u'ú' },
    { u'-', u'ü' },
    { u'\\', u'ű' },
    { u'"', u'Á' },
    { u':', u'É' },
    { u'~', u'Í' },
    { u'+', u'Ó' },
    { u')', u'Ö' },
    { u'{', u'Ő' },
    { u'}', u'Ú' },
    { u'_', u'Ü' },
    { u'|', u'Ű' },
} };

bool isKey(QChar unit)
{
    for (const auto& [key, letter] : keyLetters) {
        if (unit == QChar(key))
            return true;
    }
    return false;
}

// The model for mapHungarianKey: a plain search of the table, with a character that is not a key
// returned unchanged.
QChar expectedLetter(QChar typed)
{
    for (const auto& [key, letter] : keyLetters) {
        if (typed == QChar(key))
            return QChar(letter);
    }
    return typed;
}

// mapHungarianKey changes its argument in place. This wrapper works on a copy, so a check can
// compare the character before and after.
QChar mapped(QChar typed)
{
    mapHungarianKey(typed);
    return typed;
}

void checkKeyMapping(QChar typed)
{
    const QChar once = mapped(typed);
    CHECK(once == expectedLetter(typed));
    // No letter in the table may itself be a key, or a second mapping would change it again: ";"
    // becomes "é", and "é" stays "é".
    CHECK(!isKey(once));
    CHECK(mapped(once) == once);
    if (!isKey(typed))
        CHECK(once == typed);
}

bool isSentenceEnd(QChar unit)
{
    return unit == QLatin1Char('.') || unit == QLatin1Char('?') || unit == QLatin1Char('!');
}

bool startsOrEndsWithSpace(const QString& text)
{
    return text.startsWith(space) || text.endsWith(space);
}

QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Every run of spaces shrunk to one, written out unit by unit.
QString spaceRunsShrunk(const QString& text)
{
    // The model for withoutDoubleSpaces. For "a   b" the first space is kept, the next two are
    // dropped because the result already ends in one, and "a b" remains. Only U+0020 counts as a
    // space.
    QString shrunk;
    for (const QChar unit : text) {
        if (unit != QLatin1Char(' ') || !shrunk.endsWith(space))
            shrunk += unit;
    }
    return shrunk;
}

void checkTrimSpaces(const QString& text)
{
    // For "  ab " leading becomes 2, the two units from there must equal "ab", and the remaining "
    // " must be spaces only. A text of nothing but spaces gives leading equal to its size and an
    // empty trimmed text, which passes the same checks.
    const QString trimmed = trimSpaces(text);
    CHECK(!startsOrEndsWithSpace(trimmed));
    qsizetype leading = 0;
    while (leading < text.size() && text[leading] == QLatin1Char(' '))
        ++leading;
    CHECK(text.mid(leading, trimmed.size()) == trimmed);
    // What lies after the trimmed text is spaces only.
    CHECK(withoutSpaces(text.mid(leading + trimmed.size())).isEmpty());
    CHECK(trimSpaces(trimmed) == trimmed);
    if (!startsOrEndsWithSpace(text))
        CHECK(trimmed == text);
}

void checkSameAnswer(const QString& typed, const QString& expected)
{
    // Equality means canonical equivalence, whichever argument comes first: "é" as one code unit
    // matches "e" followed by U+0301. Spaces and case are not evened out, since the NFC forms must
    // agree exactly.
    const bool same = sameAnswer(typed, expected);
    CHECK(same == sameAnswer(expected, typed));
    CHECK(
        same == (typed.normalized(QString::NormalizationForm_C) == expected.normalized(QString::NormalizationForm_C)));
    CHECK(sameAnswer(typed, typed));
    CHECK(sameAnswer(typed, typed.normalized(QString::NormalizationForm_D)));
    CHECK(sameAnswer(typed.normalized(QString::NormalizationForm_D), typed));
    CHECK(sameAnswer(typed, typed.normalized(QString::NormalizationForm_C)));
    if (typed == expected)
        CHECK(same);
}

void checkDoubleSpaces(const QString& text)
{
    // Removing every space from both sides and comparing shows that only spaces were lost; the
    // comparison with the model then fixes how many remain and where.
    const QString single = withoutDoubleSpaces(text);
    CHECK(!single.contains(QStringLiteral("  ")));
    CHECK(withoutSpaces(single) == withoutSpaces(text));
    CHECK(single == spaceRunsShrunk(text));
    CHECK(withoutDoubleSpaces(single) == single);
    if (!text.contains(QStringLiteral("  ")))
        CHECK(single == text);
    // The gap text collapses its blanks with the general replacement.
    CHECK(replaceRepeatedly(text, QStringLiteral("  "), space) == single);
}

// The first code point of a text that is not empty: a surrogate pair counts
// as one, a lone surrogate as itself.
char32_t firstCodePoint(const QString& text, qsizetype& length)
{
    // The text must not be empty. The length is returned too, because the caller needs to know
    // where the rest begins: 2 for a proper pair, 1 for anything else.
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(text[0], text[1]);
    }
    length = 1;
    return text[0].unicode();
}

QString codePointText(char32_t codePoint)
{
    // Below U+10000 the cast loses nothing, and a lone surrogate from firstCodePoint comes back as
    // the same unit.
    if (QChar::requiresSurrogates(codePoint)) {
        const std::array<QChar, 2> pair { QChar(QChar::highSurrogate(codePoint)),
            QChar(QChar::lowSurrogate(codePoint)) };
        return QString(pair.data(), 2);
    }
    return QString(QChar(static_cast<char16_t>(codePoint)));
}

void checkCapital(const QString& boxText)
{
    const CapitalCheck check = capitalisedAnswer(boxText);
    const QString trimmed = trimSpaces(boxText);
    // A box that is empty or holds only spaces is left as it is, spaces included, with neither a
    // write nor a warning.
    if (trimmed.isEmpty()) {
        CHECK(!check.write);
        CHECK(!check.warn);
        CHECK(check.text == boxText);
        return;
    }
    CHECK(check.write);
    // For "  éva" the trimmed text is "éva", first is "é" and upper is "É", so the result must be
    // "Éva" with a warning. The rest is compared by two separate offsets, the length of the old
    // first letter and that of the new one, so it does not matter whether they take the same
    // number of code units.
    qsizetype length = 0;
    const char32_t first = firstCodePoint(trimmed, length);
    const char32_t upper = QChar::toUpper(first);
    const QString upperText = codePointText(upper);
    CHECK(check.text.startsWith(upperText));
    CHECK(check.text.mid(upperText.size()) == trimmed.mid(length));
    CHECK(check.warn == (upper != first));
    CHECK(!startsOrEndsWithSpace(check.text));
    // A second check finds the capital and changes nothing.
    const CapitalCheck again = capitalisedAnswer(check.text);
    CHECK(again.write);
    // The second pass can only be expected to change nothing when the capital is its own capital,
    // so other letters are passed over.
    if (QChar::toUpper(upper) == upper) {
        CHECK(again.text == check.text);
        CHECK(!again.warn);
    }
}

void checkFullStop(const QString& boxText)
{
    // "Igen" becomes "Igen." with a warning, "Igen ?" becomes "Igen?" without one, and an empty
    // box becomes a lone "." with a warning. The result is thus never empty, which the call to
    // back() below relies on.
    const FullStopCheck check = withFullStop(boxText);
    const QString trimmed = trimSpaces(boxText);
    CHECK(!check.text.isEmpty());
    CHECK(isSentenceEnd(check.text.back()));
    CHECK(!startsOrEndsWithSpace(check.text));
    CHECK(check.text.size() <= trimmed.size() + 1);
    CHECK(check.warn == (trimmed.isEmpty() || !isSentenceEnd(trimmed.back())));
    if (check.warn) {
        CHECK(check.text == trimmed + QLatin1Char('.'));
    } else if (trimmed.size() >= 2 && trimmed[trimmed.size() - 2] == QLatin1Char(' ')) {
        // " ." ends as ".": only the space before the mark goes.
        CHECK(check.text == trimmed.left(trimmed.size() - 2) + trimmed.back());
    } else {
        CHECK(check.text == trimmed);
    }
    // The result has its mark: a second check never warns.
    CHECK(!withFullStop(check.text).warn);
    // With the double spaces gone first, a second check changes nothing.
    const QString single = withFullStop(withoutDoubleSpaces(boxText)).text;
    // Without that first step "Igen  ." would become "Igen .", and only another pass would give
    // "Igen.", as each pass takes away one space.
    CHECK(withFullStop(single).text == single);
}

void checkReplaceRepeatedly(const QString& text, const QString& run, const QString& replacement)
{
    const QString result = replaceRepeatedly(text, run, replacement);
    // Only a replacement shorter than run, and without it, is applied: a longer
    // one could grow the text for ever ("aab" with "ab" and "bbaa").
    if (run.isEmpty() || replacement.size() >= run.size() || replacement.contains(run)) {
        CHECK(result == text);
        return;
    }
    CHECK(!result.contains(run));
    CHECK(result.size() <= text.size());
    // Each replacement shortens the text by the same amount, so the total loss is a multiple of
    // it: "abcabc" with "abc" and "x" goes from 6 units to 2, and 4 is divisible by 3 - 1. The
    // early return above keeps the divisor at 1 or more.
    CHECK((text.size() - result.size()) % (run.size() - replacement.size()) == 0);
    if (!text.contains(run))
        CHECK(result == text);
    CHECK(replaceRepeatedly(result, run, replacement) == result);
}

}  // namespace

void checkKeyMappingOnEveryCodeUnit()
{
    // The counter is wider than a code unit on purpose: a char16_t would wrap from 0xFFFF to 0 and
    // the loop would never end.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        currentText = QChar(static_cast<char16_t>(unit));
        checkKeyMapping(currentText.front());
    }
    // The pair check below has no single input text, so a failure prints the key table instead.
    // Two different keys must never give the same letter.
    currentText = hungarianKeyTable;
    for (const auto& [key, letter] : keyLetters) {
        for (const auto& [otherKey, otherLetter] : keyLetters) {
            if (key != otherKey)
                CHECK(mapped(QChar(key)) != mapped(QChar(otherKey)));
        }
    }
}

void checkTextProperties(const QString& text)
{
    currentText = text;
    for (const QChar unit : text)
        checkKeyMapping(unit);
    checkTrimSpaces(text);
    checkDoubleSpaces(text);
    checkCapital(text);
    checkFullStop(text);
    // U+0001 splits the text into the parts of the two-argument helpers.
    const QStringList parts = text.split(QChar(u'\u0001'));
    // split returns at least one part even for an empty text, so parts[0] exists. Without a
    // separator that part is the whole text, which is then compared with itself.
    checkSameAnswer(parts[0], parts.size() > 1 ? parts[1] : text);
    // Only exactly two separators give a text, a run and a replacement; the last two may be empty.
    if (parts.size() == 3)
        checkReplaceRepeatedly(parts[0], parts[1], parts[2]);
}
