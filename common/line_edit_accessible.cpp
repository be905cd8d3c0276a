/*
 * Answers accessibility queries and edits for a QLineEdit by turning them into calls on the box
 * itself. Text is read through readableText(), which is empty unless the box echoes normally, so
 * the character count, substrings and attribute runs agree that a masked box has no text. Offsets
 * count characters from 0, and the geometry methods convert between them and screen coordinates.
 * Partial edits all end in replaceText(), while setText() writes a whole new value; both check for
 * a read-only box first.
 */
#include "common/line_edit_accessible.h"

#include "common/one_line_text_box.h"
#include "common/text_language.h"

#include <QFontMetrics>
#include <QLineEdit>

LineEditAccessible::LineEditAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QLineEdit* LineEditAccessible::box() const
{
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::readableText() const
{
    return box()->echoMode() == QLineEdit::Normal ? box()->text() : QString();
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.multiLine = qobject_cast<const OneLineTextBox*>(box()) != nullptr;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text kind) const
{
    // A masked box gives its display text here, so its mask characters stand in for the real ones.
    if (kind == QAccessible::Value)
        return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText();
    return QAccessibleWidget::text(kind);
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value && !box()->isReadOnly())
        box()->setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The caller receives a bare void pointer, so it must already point at the right base: with
    // several bases, the static_cast adjusts the address to that part of the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    // The box holds one selection at most, so adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The box takes a start and a length: offsets 2 to 5 become start 2, length 3.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    const QString text = readableText();
    const int start = qBound(0, startOffset, int(text.size()));
    // A negative end means the end of the text, and an end before the start is raised to it: in
    // "hello", 1 to -1 gives "ello" and 3 to 1 gives nothing.
    const int end = endOffset < 0 ? int(text.size()) : qBound(start, endOffset, int(text.size()));
    return text.mid(start, end - start);
}

// At the end of the text (-1, or the caret there) the text by word, sentence
// or line is that of the last character, as a box of one line has it.
QString LineEditAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    const int count = characterCount();
    // -2 stands for the caret. It is resolved first because the caret may be at the end and then
    // needs the step back below.
    if (offset == -2)
        offset = cursorPosition();
    if (offset == -1)
        offset = count;
    // In "hello", -1 has become 5 and now becomes 4 for a word; for a single character it stays 5,
    // and in an empty text it stays 0.
    if (offset == count && count > 0 && boundaryType != QAccessible::CharBoundary)
        offset = count - 1;
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(readableText().size());
}

// The caret's rectangle is where the box has scrolled its text to; each
// character stands as far from it as the text between them is wide.
QRect LineEditAccessible::characterRect(int offset) const
{
    // Measures the text as drawn, so the widths in a masked box are those of its mask characters.
    const QString text = box()->displayText();
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(box()->font());
    const int caret = box()->cursorPosition();
    const QRect caretRect = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the caret at 3, offset 1 and characters 8 pixels wide, this is the caret's centre + 8 -
    // 24, so 16 pixels to its left.
    const int left = caretRect.center().x() + metrics.horizontalAdvance(text.left(offset))
        - metrics.horizontalAdvance(text.left(caret));
    const QRect rect(left, caretRect.top(), metrics.horizontalAdvance(text.at(offset)), caretRect.height());
    return QRect(box()->mapToGlobal(rect.topLeft()), rect.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the caret is what scrolls the box. The start comes last so that it ends up in view,
    // and the caret stays there.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// The box shows its text in one font and colour: one run, in its language.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int count = characterCount();
    // The offset just after the last character counts too, so a caret at the end or in an empty
    // box still gets a run.
    const bool inText = offset >= 0 && offset <= count;
    *startOffset = inText ? 0 : -1;
    *endOffset = inText ? count : -1;
    return inText ? textLanguageAttributes(box()) : QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (box()->isReadOnly())
        return;
    // In "abcd", replacing 1 to 3 with "X" gives "aXd"; equal offsets only insert. Setting the
    // whole text moves the caret to its end and clears the undo history.
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}
