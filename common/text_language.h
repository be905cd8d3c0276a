#pragma once

#include <QLocale>
#include <QString>

class QWidget;

// The language of what a box shows or takes, where it is not the interface's:
// the Hungarian of the drills. A screen reader finds it among the box's text
// attributes and speaks the text in that language's voice; the box's name and
// description stay in the interface's language.
void setTextLanguage(QWidget* box, QLocale::Language language);

// The box's text attributes as a screen reader reads them ("language:hu;"),
// empty where its text is in the interface's language.
QString textLanguageAttributes(const QWidget* box);

// The language of a label that shows Hungarian alone, which a screen reader
// reads as the label's name: its locale, which Qt tells screen readers from
// 6.10 on. A name has one language, and Orca speaks it in that language's
// voice only where the learner has it switch voices for the interface too.
void setLabelLanguage(QWidget* label, QLocale::Language language);
