/*
 * Builds labels, buttons and text boxes at fixed places and sets their captions, colours and text.
 * The make functions share place() for name and geometry, then add font and look, with
 * makeBoxedLabel building on makeLabel. The functions for colours and box text take a plain
 * QWidget and find its kind by casting, so a caller need not know which kind of box it holds.
 */
#include "common/controls.h"

#include "common/design_label.h"
#include "common/one_line_text_box.h"
#include "common/text_box.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& rect, const QString& caption, const QFont& font)
{
    auto* label = place(new DesignLabel(caption, parent), name, rect);
    label->setFont(font);
    return label;
}

QLabel* makeBoxedLabel(QWidget* parent, const char* name, const QRect& rect, const QString& caption, const QFont& font,
    const QColor& text, const QColor& back)
{
    QLabel* label = makeLabel(parent, name, rect, caption, font);
    setTextColour(label, text);
    setBackColour(label, back);
    // A label does not fill its background by default, so the colour would not show without this.
    label->setAutoFillBackground(true);
    setSingleBorder(label);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QRect& rect, const QString& caption, const QFont& font)
{
    auto* button = place(new QPushButton(parent), name, rect);
    // Goes through setButtonCaption, not the constructor, so that the accessible name is set with
    // the caption.
    setButtonCaption(button, caption);
    button->setFont(font);
    return button;
}

QString shownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The ++i steps over the marker, and the character after it is copied as it stands:
        // "&Next" gives "Next" and "A&&B" gives "A&B". A marker at the very end ends the loop
        // instead of reading past the text.
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        shown += caption[i];
    }
    return shown;
}

void setButtonCaption(QAbstractButton* button, const QString& caption)
{
    button->setText(caption);
    button->setAccessibleName(shownCaption(caption));
}

void setPrompt(QLabel* prompt, QWidget* answerBox, const QString& text, const QString& spoken)
{
    prompt->setText(text);
    // Trimmed for speech only: the label keeps the spaces at the ends of its text.
    answerBox->setAccessibleDescription(spoken.isEmpty() ? text.trimmed() : spoken);
}

QPlainTextEdit* makeTextBox(QWidget* parent, const char* name, const QRect& rect, const QFont& font)
{
    auto* box = place(new TextBox(parent), name, rect);
    box->setFont(font);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of being typed into the box.
    box->setTabChangesFocus(true);
    return box;
}

void followNewestEntry(QPlainTextEdit* log)
{
    // Moving the caret changes no text, so the handler does not set itself off again.
    QObject::connect(log, &QPlainTextEdit::textChanged, log, [log] { log->moveCursor(QTextCursor::End); });
}

void appendToEnd(QPlainTextEdit* log, const QString& text)
{
    QTextCursor end(log->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

void setSingleBorder(QFrame* control)
{
    control->setFrameStyle(QFrame::Box | QFrame::Plain);
    control->setLineWidth(1);
}

void setTextColour(QWidget* control, const QColor& text)
{
    // The disabled colours stay the style's, so that a disabled control looks it.
    QPalette palette = control->palette();
    // All three text roles are set because labels, buttons and boxes each draw their text in a
    // different one.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    control->setPalette(palette);
}

void setBackColour(QWidget* control, const QColor& back)
{
    // Each kind of control paints its background in its own role; setting only
    // that one keeps a window's colour out of the boxes and buttons it holds.
    QPalette::ColorRole role = QPalette::Window;
    if (qobject_cast<QAbstractButton*>(control))
        role = QPalette::Button;
    else if (qobject_cast<QAbstractScrollArea*>(control) || qobject_cast<QLineEdit*>(control))
        role = QPalette::Base;
    // Changes a copy of the palette, so the control's other colours stay as they were.
    QPalette palette = control->palette();
    palette.setColor(role, back);
    control->setPalette(palette);
}

QString boxText(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(box))
        return text->toPlainText();
    return {};
}

void setBoxText(QWidget* box, const QString& text)
{
    // OneLineTextBox is asked for first so that its own setPlainText is the one called, whatever
    // the later casts would match. A control of no listed kind is left unchanged.
    if (auto* oneLine = qobject_cast<OneLineTextBox*>(box))
        oneLine->setPlainText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
}
