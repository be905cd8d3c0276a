#include "common/one_line_text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// Where a multi-line box of one line puts the caret for a key that moves it by
// lines, pages or the whole text.
enum class LineMove { stay, toStart, toEnd };

struct LineKey {
    QKeySequence::StandardKey key;
    LineMove move;
    bool select;
};

constexpr LineKey lineKeys[] = {
    { QKeySequence::MoveToPreviousLine, LineMove::stay, false },
    { QKeySequence::MoveToNextLine, LineMove::stay, false },
    { QKeySequence::MoveToPreviousPage, LineMove::stay, false },
    { QKeySequence::MoveToNextPage, LineMove::stay, false },
    { QKeySequence::SelectPreviousPage, LineMove::stay, true },
    { QKeySequence::SelectNextPage, LineMove::stay, true },
    { QKeySequence::MoveToStartOfDocument, LineMove::toStart, false },
    { QKeySequence::MoveToEndOfDocument, LineMove::toEnd, false },
    { QKeySequence::SelectPreviousLine, LineMove::toStart, true },
    { QKeySequence::SelectNextLine, LineMove::toEnd, true },
    { QKeySequence::SelectStartOfDocument, LineMove::toStart, true },
    { QKeySequence::SelectEndOfDocument, LineMove::toEnd, true },
};

// The frame of a multi-line box and its text's margin inside it. QLineEdit
// keeps margins of its own inside the text margins it is given (its
// horizontalMargin and verticalMargin, which it does not expose).
constexpr int frameWidth = 1;
constexpr int documentMargin = 2;
constexpr int lineEditSideMargin = 2;
constexpr int lineEditTopMargin = 1;
constexpr QMargins textMarginsInFrame(
    documentMargin - lineEditSideMargin, documentMargin - lineEditTopMargin, documentMargin - lineEditSideMargin, 0);

// A single-line box centres its text together with the pixel of the caret
// after it, and halves what is left over in whole pixels: half a pixel to a
// pixel left of where the multi-line box centres the text alone, a whole one
// wherever the font's advances are whole pixels, as Windows hints them. A
// centred text starts one pixel further right to make up for the caret.
QMargins textMarginsFor(Qt::Alignment alignment)
{
    if ((alignment & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter)
        return textMarginsInFrame + QMargins(1, 0, 0, 0);
    return textMarginsInFrame;
}

}  // namespace

OneLineTextBox::OneLineTextBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(textMarginsFor(alignment()));
}

QString OneLineTextBox::toPlainText() const
{
    return text();
}

void OneLineTextBox::setPlainText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

// The box draws its background and text inside the frame, as the multi-line
// box's viewport does: at a scale above 1 the frame's line is thinner than
// its width, and what lies under the box shows between the two.
void OneLineTextBox::initStyleOption(QStyleOptionFrame* option) const
{
    QLineEdit::initStyleOption(option);
    option->rect = rect().marginsRemoved(QMargins(frameWidth, frameWidth, frameWidth, frameWidth));
}

// The frame first, as the multi-line box draws it under its viewport. The
// margins follow the alignment, which the box is not told of when it changes.
void OneLineTextBox::paintEvent(QPaintEvent* event)
{
    if (const QMargins margins = textMarginsFor(alignment()); textMargins() != margins)
        setTextMargins(margins);
    {
        QPainter painter(this);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.frameShape = QFrame::StyledPanel;
        frame.state |= QStyle::State_Sunken;
        frame.lineWidth = frameWidth;
        frame.midLineWidth = 0;
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    }
    QLineEdit::paintEvent(event);
}

void OneLineTextBox::keyPressEvent(QKeyEvent* event)
{
    if (!moveAsOneLine(event))
        QLineEdit::keyPressEvent(event);
}

bool OneLineTextBox::moveAsOneLine(QKeyEvent* event)
{
    // A multi-line box leaves Ctrl with Up or Down to the window, where a
    // single-line box would keep them.
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && event->modifiers() & Qt::ControlModifier) {
        event->ignore();
        return true;
    }
    for (const LineKey& lineKey : lineKeys) {
        if (!event->matches(lineKey.key))
            continue;
        if (lineKey.move == LineMove::toStart)
            home(lineKey.select);
        else if (lineKey.move == LineMove::toEnd)
            end(lineKey.select);
        event->accept();
        return true;
    }
    return false;
}

// A single-line box selects its whole text when the keyboard brings the focus;
// a multi-line box keeps its caret where it was.
void OneLineTextBox::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent keepingTheCaret(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&keepingTheCaret);
}

// A single-line box drops its selection as the focus leaves it, unless the
// window or a popup took the focus; a multi-line box keeps it.
void OneLineTextBox::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    QFocusEvent keepingTheSelection(event->type(), Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&keepingTheSelection);
}
