#pragma once

#include <QPlainTextEdit>

// A multi-line text box that holds at most maxLength characters of what the
// learner types or pastes, so that a huge paste cannot stall the window. Text
// the program writes is not limited.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int maxLength = 32767;

    explicit TextBox(QWidget* parent);

    // The text the box held before the change being made now: Qt tells
    // screen readers of the change while it is being made, with blanks in
    // place of the text removed.
    QString textBeforeChange() const { return textBeforeChange_; }

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many characters the learner may still add in place of the selection.
    qsizetype room() const;

    QString textBeforeChange_;
};
