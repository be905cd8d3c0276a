/*
 * Answers a screen reader's calls about a multi-line box from the live widget: no text or position
 * is kept here, so an answer reflects the box as it is at that moment. Offsets are document
 * positions from 0 to characterCount(); cursorOver() clamps a range of them and turns it into a
 * document cursor, on which reading, selecting and editing rest. The calls for the unit before, at
 * or after an offset build on unitAround(), and the editing calls by offset end in replaceText().
 */
#include "common/text_box_accessible.h"

#include "common/text_language.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextCursor>

TextBoxAccessible::TextBoxAccessible(QPlainTextEdit* box) : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QPlainTextEdit* TextBoxAccessible::box() const
{
    // The cast needs no check: the constructor accepts nothing but a QPlainTextEdit.
    return static_cast<QPlainTextEdit*>(widget());
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text kind) const
{
    // toPlainText() gives a line break as one "\n", so positions in the value agree with the
    // offsets of the text interface.
    if (kind == QAccessible::Value)
        return box()->toPlainText();
    return QAccessibleWidget::text(kind);
}

void TextBoxAccessible::setText(QAccessible::Text kind, const QString& text)
{
    // Setting the value replaces the whole document and clears its undo history, unlike
    // replaceText(), which edits in place.
    if (kind != QAccessible::Value)
        QAccessibleWidget::setText(kind, text);
    else if (!box()->isReadOnly())
        box()->setPlainText(text);
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is a base class with its own place inside the object, so the pointer must be
    // cast to that base before it becomes a void*.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QTextCursor TextBoxAccessible::cursorOver(int startOffset, int endOffset) const
{
    const int count = characterCount();
    QTextCursor cursor(box()->document());
    cursor.setPosition(qBound(0, startOffset, count));
    // A negative end means the end of the text. In "alma" (4 characters), 1 and -1 cover "lma",
    // and 2 and 20 cover "ma". Equal offsets from 0 up give a caret without a selection.
    cursor.setPosition(endOffset < 0 ? count : qBound(0, endOffset, count), QTextCursor::KeepAnchor);
    return cursor;
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = box()->textCursor();
    // The box has at most one selection, with index 0; for another index, or without a selection,
    // both offsets stay 0.
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int TextBoxAccessible::selectionCount() const
{
    return box()->textCursor().hasSelection() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // With room for one selection only, the added one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // textCursor() returns a copy, so the change takes effect only once the cursor is set again.
    // The caret stays where it was.
    QTextCursor cursor = box()->textCursor();
    cursor.clearSelection();
    box()->setTextCursor(cursor);
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setTextCursor(cursorOver(startOffset, endOffset));
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->textCursor().position();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setTextCursor(cursorOver(position, position));
}

// A paragraph ends in U+2029 in the document's cursors; a screen reader
// reads a line break.
QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    return cursorOver(startOffset, endOffset).selectedText().replace(QChar(QChar::ParagraphSeparator), u'\n');
}

QString TextBoxAccessible::unitAround(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = cursorOver(offset, offset);
    const auto [start, end] = QAccessible::qAccessibleTextBoundaryHelper(cursor, boundaryType);
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString TextBoxAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    unitAround(offset, boundaryType, startOffset, endOffset);
    // The character just before this unit lies in the previous one. By line in "ab\ncd", offset 4
    // finds the line starting at 3, then looks around 2 and gets "ab". A unit that starts at 0 has
    // none before it.
    if (*startOffset <= 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    return unitAround(*startOffset - 1, boundaryType, startOffset, endOffset);
}

// The unit after the one around `offset`: a line ends before its line
// break, which still belongs to it.
QString TextBoxAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    unitAround(offset, boundaryType, startOffset, endOffset);
    const int end = *endOffset;
    QString unit;
    // Steps on until a unit starts at or after the end of the first. By line in "ab\ncd" from
    // offset 0, the end is 2; position 2 still yields "ab", and position 3 yields "cd". If the
    // text runs out first, the start is still before that end and the answer is empty.
    for (int next = end; next < characterCount() && *startOffset < end; ++next)
        unit = unitAround(next, boundaryType, startOffset, endOffset);
    if (*startOffset < end) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    return unit;
}

// At the end of the text (-1, or the caret there) the text by word, sentence
// or line is that of the last character, as in a single-line box.
QString TextBoxAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    // -2 stands for the caret. It is resolved first, so that a caret at the end of the text gets
    // the same treatment as -1 below.
    if (offset == -2)
        offset = cursorPosition();
    const int count = characterCount();
    if (offset == -1)
        offset = count;
    // In "alma", offset 4 becomes 3. By character it stays 4, because no character stands there.
    if (offset == count && count > 0 && boundaryType != QAccessible::CharBoundary)
        offset = count - 1;
    return unitAround(offset, boundaryType, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    // Without the closing paragraph separator, which the document counts even when the box is
    // empty.
    return box()->document()->characterCount() - 1;
}

// The caret's rectangle before the character, as wide as the character.
QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    // At the end of the text there is no character to measure.
    if (character.isEmpty())
        return {};
    const QRect caret = box()->cursorRect(cursorOver(offset, offset));
    const QRect rect(caret.topLeft(), QSize(QFontMetrics(box()->font()).horizontalAdvance(character), caret.height()));
    // cursorRect() is in viewport coordinates, while screen readers work in screen coordinates.
    return QRect(box()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    return box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The caret is moved only to make the box scroll, so the learner's caret and selection are
    // kept here and put back at the end. The start of the range is brought into view last and so
    // takes precedence over its end.
    QTextCursor cursor = box()->textCursor();
    box()->setTextCursor(cursorOver(endIndex, endIndex));
    box()->ensureCursorVisible();
    box()->setTextCursor(cursorOver(startIndex, startIndex));
    box()->ensureCursorVisible();
    box()->setTextCursor(cursor);
}

// The box shows its text in one font and colour: one run, in its language.
QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int count = characterCount();
    // The position after the last character counts as inside, so a caret at the end of the text,
    // or in an empty box, still has a language.
    const bool inText = offset >= 0 && offset <= count;
    *startOffset = inText ? 0 : -1;
    *endOffset = inText ? count : -1;
    return inText ? textLanguageAttributes(box()) : QString();
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // A document cursor edits even where the box is read-only, so the check has to be made here;
    // deleteText() and insertText() rely on it.
    if (box()->isReadOnly())
        return;
    QTextCursor cursor = cursorOver(startOffset, endOffset);
    // Inserting replaces what the cursor has selected: an empty text only deletes, and an empty
    // range only inserts.
    cursor.insertText(text);
}
