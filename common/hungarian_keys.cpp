#include "common/hungarian_keys.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <array>
#include <utility>

namespace {

// No letter on the right may also stand as a key on the left: the filter sees its own resent
// events and would map them again.
constexpr std::array<std::pair<char16_t, char16_t>, 18> substitutions { {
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

// The text with its one character mapped, or an empty string when it stays.
QString mappedText(const QString& text)
{
    if (text.size() != 1)
        return {};
    QChar typed = text.front();
    mapHungarianKey(typed);
    // An empty result means no change, so callers need no second flag: "0" gives "ö", "a" gives
    // nothing.
    return typed == text.front() ? QString() : QString(typed);
}

}  // namespace

QString spokenHungarianKeyTable()
{
    //: Spoken to a screen reader as the key table shows. The keys are those of an English keyboard, which the
    //: program maps to the letters; where the learners' own keyboard types the letters its own way, tell that way
    //: first and say which advice is for an English keyboard.
    return HungarianKeyFilter::tr(
        "Keys for the accented letters: á apostrophe, é semicolon, í backquote, ó equals sign, ö zero, "
        "ő left square bracket, ú right square bracket, ü minus, ű backslash. With Shift, the capital letters.");
}

void mapHungarianKey(QChar& typed)
{
    for (const auto& [key, letter] : substitutions) {
        if (typed == QChar(key)) {
            typed = QChar(letter);
            return;
        }
    }
}

bool HungarianKeyFilter::eventFilter(QObject* box, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString letter = mappedText(key->text());
        if (letter.isEmpty())
            return false;
        // The box gets the letter in place of the typed character. The letter
        // is not a key of the table, so it passes this filter unchanged.
        QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), letter, key->isAutoRepeat(),
            static_cast<quint16>(key->count()));
        QCoreApplication::sendEvent(box, &replaced);
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString letter = mappedText(input->commitString());
        // While a composition is still in progress the event passes unchanged, even if its
        // committed character is in the table.
        if (letter.isEmpty() || !input->preeditString().isEmpty())
            return false;
        QInputMethodEvent replaced(input->preeditString(), input->attributes());
        // The replacement range is carried over, so the letter overwrites what the commit would
        // have.
        replaced.setCommitString(letter, input->replacementStart(), input->replacementLength());
        QCoreApplication::sendEvent(box, &replaced);
        return true;
    }
    return false;
}
