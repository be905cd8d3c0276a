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

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many characters the learner may still add in place of the selection.
    qsizetype room() const;
};
