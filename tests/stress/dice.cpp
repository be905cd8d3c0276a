#include "dice.h"

namespace stress {

namespace {

// The 18 keys that the keyboard aid turns into Hungarian letters, and the
// letters they give, in the same order.
const QString mappedKeys = QStringLiteral("';`=0[]-\\\":~+){}_|");
const QString hungarianLetters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");

const QStringList otherUnicode {
    QStringLiteral("\U0001F600"),  // outside the BMP: a surrogate pair
    QStringLiteral("\U0001D538"),
    QStringLiteral("e\u0301"),  // base letter and combining acute
    QStringLiteral("o\u030B"),  // base letter and combining double acute
    QStringLiteral("U\u030B"),
    QStringLiteral("\u0301"),  // a combining accent on its own
    QStringLiteral("\u030B"),
    QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),  // right to left: Hebrew
    QStringLiteral("\u0645\u0631\u062D\u0628\u0627"),  // right to left: Arabic
    QStringLiteral("\u202E"),  // right-to-left override
    QStringLiteral("\u200F"),  // right-to-left mark
    QStringLiteral("\u200D"),  // zero-width joiner
    QStringLiteral("\uFEFF"), QStringLiteral("\u00A0"), QStringLiteral("\u2028"), QStringLiteral("\u4E2D\u6587"),
    QStringLiteral("\u00DF"), QStringLiteral("\uFB01"), QStringLiteral("\u212B"), QStringLiteral("\uFFFD"),
    QString(QChar(char16_t(0xD83D))),  // half a surrogate pair
};

}  // namespace

const QStringList exerciseWords { QStringLiteral("van"), QStringLiteral("nincs"), QStringLiteral("Neki"),
    QStringLiteral("Önnek"), QStringLiteral("Mari"), QStringLiteral("én"), QStringLiteral("te"), QStringLiteral("Ki?"),
    QStringLiteral("Elmehetsz."), QStringLiteral("lehet"), QStringLiteral("  "), QStringLiteral(".") };

QString randomPiece(Dice& dice, TextKind kind)
{
    switch (kind) {
    case TextKind::Ascii:
        return QString(QChar(char16_t(dice.between(0x20, 0x7E))));
    case TextKind::Mapped:
        return QString(mappedKeys[dice.below(int(mappedKeys.size()))]);
    case TextKind::Hungarian:
        return QString(hungarianLetters[dice.below(int(hungarianLetters.size()))]);
    case TextKind::Unicode:
        return otherUnicode[dice.below(int(otherUnicode.size()))];
    case TextKind::Control: {
        const int code = dice.between(0, 32);
        return QString(QChar(char16_t(code == 32 ? 0x7F : code)));
    }
    case TextKind::Mixed:
        if (dice.chance(0.15))
            return exerciseWords[dice.below(int(exerciseWords.size()))];
        return randomPiece(dice, TextKind(dice.below(textKindCount - 1)));
    }
    return {};
}

QString randomText(Dice& dice, TextKind kind, int pieces)
{
    QString text;
    for (int i = 0; i < pieces; ++i)
        text += randomPiece(dice, kind);
    return text;
}

QString randomShortText(Dice& dice)
{
    // One draw after the other: the compiler picks the order of a call's
    // arguments, and a seed must replay alike in every build.
    const auto kind = TextKind(dice.below(textKindCount));
    return randomText(dice, kind, dice.between(1, 12));
}

QString byAidKeys(Dice& dice, const QString& text)
{
    QString typed;
    for (const QChar c : text) {
        const qsizetype letter = hungarianLetters.indexOf(c);
        typed += letter >= 0 && dice.chance(0.7) ? mappedKeys[letter] : c;
    }
    return typed;
}

bool containsAidKey(const QString& text)
{
    for (const QChar c : text) {
        if (mappedKeys.contains(c))
            return true;
    }
    return false;
}

}  // namespace stress
