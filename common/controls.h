#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Helpers that let a window build each control in one line from its design:
// name, rectangle (see twips.h), caption and look.

// Gives a control its short fixed objectName and puts it at its place.
template <class Control> Control* place(Control* control, const char* name, const QRect& rect)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(rect);
    return control;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& rect, const QString& caption, const QFont& font);
// A label in one colour on a filled background of another, with a thin border.
QLabel* makeBoxedLabel(QWidget* parent, const char* name, const QRect& rect, const QString& caption, const QFont& font,
    const QColor& text, const QColor& back);
QPushButton* makeButton(
    QWidget* parent, const char* name, const QRect& rect, const QString& caption, const QFont& font);

// A caption as a button draws it: a "&" marks the access key of the next
// character and is not drawn, "&&" draws one "&", and a "&" with nothing after
// it is not drawn either.
QString shownCaption(const QString& caption);
// Sets a button's caption and names the button as it is shown; a screen reader
// would otherwise read a "&" with nothing after it.
void setButtonCaption(QAbstractButton* button, const QString& caption);

// Shows a prompt and lets a screen reader read it with the box that answers
// it, as the box's description: the prompt's text, or `spoken` when the
// prompt alone does not say what to answer. The window announces it.
void setPrompt(QLabel* prompt, QWidget* answerBox, const QString& text, const QString& spoken = {});

// The text of a box, single- or multi-line; empty for any other control.
QString boxText(const QWidget* box);
// Writes a box's text, single- or multi-line.
void setBoxText(QWidget* box, const QString& text);

// A multi-line text box that wraps its text and shows no scroll bars; it takes
// at most TextBox::maxLength characters from the learner.
QPlainTextEdit* makeTextBox(QWidget* parent, const char* name, const QRect& rect, const QFont& font);

// Makes a log box follow its newest entry: on every change the caret goes to
// the end of the text, which scrolls it into view.
void followNewestEntry(QPlainTextEdit* log);
// Writes text at the end of a box without moving its caret first, so that a
// log that follows its newest entry is laid out once for each entry.
void appendToEnd(QPlainTextEdit* log, const QString& text);

// A thin black line around a label or a box.
void setSingleBorder(QFrame* control);

// Give a control its text colour and its background colour. Windows, panels and
// boxes paint the background; labels stay transparent.
void setTextColour(QWidget* control, const QColor& text);
void setBackColour(QWidget* control, const QColor& back);
