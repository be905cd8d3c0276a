/*
 * Holds the learner's input to a maximum length: typed keys, pastes and input-method commits each
 * pass an override that measures them against room() before anything is inserted.
 */
#include "common/text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

// The document tells its change with its positions first, then that it is
// over: the copy follows at the end.
TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, [this] { textBeforeChange_ = toPlainText(); });
}

qsizetype TextBox::room() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    // The document counts its closing paragraph separator as a character, so one comes off. A
    // selection gives its length back, since input replaces it: a full box with 10 characters
    // selected has room for 10. Text written by the program may exceed the limit, hence the floor
    // of 0.
    return std::max<qsizetype>(0, maxLength - (document()->characterCount() - 1) + selected);
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    QString text = source->text();
    text.truncate(room());
    insertPlainText(text);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // Keys without printable text, such as Backspace and the arrows, still reach the base class
    // when the box is full.
    if (!event->text().isEmpty() && event->text().front().isPrint() && room() < event->text().size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().size() > room()) {
        // The event is rebuilt with a shorter commit string; the preedit text and the replacement
        // range stay as the input method sent them.
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(room()), event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}
