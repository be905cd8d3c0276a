#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

// The close box as the window manager works it: a close event that reaches the
// window from outside the program, so the widget sees it as spontaneous.
inline void pressCloseBox(QWidget* window)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// Answers the real message boxes that open while it lives, as the learner
// does: runs `whileOpen` inside a box's loop as it shows, and presses Return
// once the box has been open for `answerAfterMs`. A box that Return does not
// close is closed all the same a while later, and counted in forced(): no
// test waits for ever on a box. A test makes it before whatever may open a
// box, with the number of boxes it expects.
//
// Where a fault makes the program open box after box, each as the one before
// is answered, the ones past that number are closed as soon as they show:
// the test's checks run between them, waitForBoxes() returns at the first of
// them, and a test that checks nothing more fails all the same as the
// answerer goes, naming how many came.
class MessageBoxAnswerer : public QObject {
public:
    explicit MessageBoxAnswerer(int expected, std::function<void()> whileOpen = {}, int answerAfterMs = 0)
        : expected_(expected), answerAfterMs_(answerAfterMs), whileOpen_(std::move(whileOpen))
    {
        connect(&poll_, &QTimer::timeout, this, &MessageBoxAnswerer::look);
        poll_.start(10);
    }

    ~MessageBoxAnswerer() override
    {
        if (QTest::currentTestFunction() && !QTest::currentTestFailed() && texts_.size() > expected_)
            QTest::qFail(qPrintable(account()), __FILE__, __LINE__);
    }

    Q_DISABLE_COPY_MOVE(MessageBoxAnswerer)

    // The texts of the boxes that came, in order.
    const QStringList& texts() const { return texts_; }
    // How many of them Return did not close.
    int forced() const { return forced_; }

    // Waits until the boxes expected have come and all are answered, or one
    // too many has come; whether just the boxes expected came.
    bool waitForBoxes(int timeoutMs = 5000)
    {
        static_cast<void>(QTest::qWaitFor(
            [this] {
                return texts_.size() > expected_ || (texts_.size() == expected_ && !QApplication::activeModalWidget());
            },
            timeoutMs));
        return texts_.size() == expected_ && !QApplication::activeModalWidget();
    }

    // What came, for a failure's message.
    QString account() const
    {
        QString told = QStringLiteral("message boxes: %1 came, %2 expected").arg(texts_.size()).arg(expected_);
        if (QApplication::activeModalWidget())
            told += QStringLiteral(", one is still open");
        for (const QString& text : texts_.mid(0, 5)) {
            const QString line = text.simplified();
            told += QStringLiteral("\n    \"%1\"").arg(line.size() > 100 ? line.left(99) + QChar(0x2026) : line);
        }
        if (texts_.size() > 5)
            told += QStringLiteral("\n    ...");
        return told;
    }

private:
    void look()
    {
        if (probing_)
            return;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box != current_) {
            current_ = box;
            texts_ << box->text();
            if (texts_.size() > expected_) {
                box->reject();
                return;
            }
            if (whileOpen_) {
                probing_ = true;
                whileOpen_();
                probing_ = false;
            }
            openFor_.start();
        } else if (openFor_.elapsed() >= answerAfterMs_ + giveUpMs) {
            ++forced_;
            box->reject();
        } else if (openFor_.elapsed() >= answerAfterMs_ && box->windowHandle()) {
            QCoreApplication::postEvent(box->windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
            QCoreApplication::postEvent(box->windowHandle(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, {}));
        }
    }

    static constexpr int giveUpMs = 5000;

    const int expected_;
    const int answerAfterMs_;
    std::function<void()> whileOpen_;
    QTimer poll_;
    QPointer<QMessageBox> current_;
    QElapsedTimer openFor_;
    QStringList texts_;
    int forced_ = 0;
    bool probing_ = false;
};
