#include "exercises/gap_text/gap_sentences.h"

#include <QStringList>

namespace {

// A sentence put together piece by piece; punctuation that opens a piece
// follows the word before it without a space.
class Sentence {
public:
    void add(const QString& piece)
    {
        const QString text = piece.trimmed();
        if (text.isEmpty())
            return;
        const bool attached = text.front() == u'.' || text.front() == u',';
        if (!text_.isEmpty() && !attached)
            text_ += QLatin1Char(' ');
        text_ += text;
    }
    QString text() const { return text_; }
    void clear() { text_.clear(); }

private:
    QString text_;
};

}  // namespace

QString sentenceAroundGap(int gap, const QString& marker, const BoxText& textOf)
{
    Sentence sentence;
    bool holdsGap = false;
    for (const TextPlace& place : textLayout) {
        if (place.kind == TextBoxKind::gap) {
            const bool isTheGap = place.index == gap;
            sentence.add(isTheGap ? marker : textOf(place));
            holdsGap = holdsGap || isTheGap;
            continue;
        }
        // Each full stop in a fixed word ends a sentence.
        QString rest = textOf(place);
        for (qsizetype stop = rest.indexOf(u'.'); stop >= 0; stop = rest.indexOf(u'.')) {
            sentence.add(rest.left(stop + 1));
            if (holdsGap)
                return sentence.text();
            sentence.clear();
            rest = rest.mid(stop + 1);
        }
        sentence.add(rest);
    }
    return holdsGap ? sentence.text() : QString();
}
