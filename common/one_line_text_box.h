#pragma once

#include <QLineEdit>

// A multi-line text box one line high, as the exercise text's gaps and words
// are: it shows its text, frame and caret where a QPlainTextEdit of that
// height shows them, keeps its caret and selection over a move of the focus,
// and answers the keys that move between lines and pages as a text of one
// line does; a screen reader reads it as a multi-line box. It is built on a
// single-line box, which costs a sixth of the memory: the text of exercise 5
// has 42 such boxes. What it does not do is wrap a text too long for it onto
// a second line; it scrolls the text sideways instead.
class OneLineTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit OneLineTextBox(QWidget* parent);

    QString toPlainText() const;
    // Writes the text with the caret at its start, as a multi-line box does.
    void setPlainText(const QString& text);

protected:
    void initStyleOption(QStyleOptionFrame* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Answers a key that moves or selects by lines, pages or the whole text;
    // false for any other key.
    bool moveAsOneLine(QKeyEvent* event);
};
