#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// What a screen reader is told without a move of the focus, in runs of one
// language each: the interface's, or the Hungarian of the drills. Each run is
// said as an utterance of its own, in an object of its language, so that a
// screen reader that switches voices by language speaks it in that voice.
class SpokenText {
public:
    struct Run {
        QString text;
        // AnyLanguage: the interface's.
        QLocale::Language language = QLocale::AnyLanguage;

        bool operator==(const Run&) const = default;
    };

    SpokenText() = default;
    // A text in the interface's language; implicit, as most of what is told
    // is a text of the interface.
    SpokenText(const QString& text) { add(text); }

    static SpokenText hungarian(const QString& text);
    SpokenText& add(const QString& text, QLocale::Language language = QLocale::AnyLanguage);
    SpokenText& add(const SpokenText& more);

    const QList<Run>& runs() const { return runs_; }
    bool isEmpty() const { return runs_.isEmpty(); }
    // All of it as one text, the runs a blank apart.
    QString joined() const;

private:
    QList<Run> runs_;
};
