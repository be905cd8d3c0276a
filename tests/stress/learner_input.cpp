#include "stress_run.h"

#include "app/about_window.h"
#include "app/background_window.h"
#include "close_box.h"
#include "input.h"
#include "trail.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace stress {

// ---------------------------------------------------------------------------
// Input

// The window manager activates a window that the learner clicks on.
void StressRun::bringToFront(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    settle();
    windowManagerStep();
}

// The offscreen platform never lets go of a window that is hidden and shown
// again, as On&Top does when it re-creates the native window: the window stays
// its focus window, so activating it again tells the widgets nothing, and it
// never becomes active again. A window manager does activate it; so does this.
void StressRun::windowManagerStep()
{
    QWindow* focusWindow = QGuiApplication::focusWindow();
    if (!focusWindow || QApplication::activeWindow())
        return;
    for (QWidget* window : openWindows()) {
        if (window->windowHandle() == focusWindow) {
            // Qt 6.5 deprecates this for programs, which should ask the window
            // manager (activateWindow()); here it stands in for one.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(window);
            QT_WARNING_POP
            settle();
            return;
        }
    }
}

void StressRun::click(QWidget* widget)
{
    QPointer<QWidget> target(widget);
    bringToFront(widget->window());
    if (target && target->isVisible() && target->isEnabled())
        QTest::mouseClick(target, Qt::LeftButton);
}

void StressRun::keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QWidget* target = keyTarget())
        QTest::keyClick(target, key, modifiers);
}

// An access key clicks its button through animateClick(), a little later: the
// event lasts until that click is done.
void StressRun::accessKey(QWidget* target, Qt::Key key)
{
    QTest::keyClick(target, key, Qt::AltModifier);
    finishAnimatedClicks();
}

void StressRun::finishAnimatedClicks()
{
    const auto pressed = [this] {
        for (QWidget* window : openWindows()) {
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (button->isDown())
                    return true;
            }
        }
        return false;
    };
    if (!QTest::qWaitFor([&] { return !pressed(); }, 2000))
        fault(QStringLiteral("a button stays pressed 2 s after its access key"));
}

// An open menu is closed with Escape.
void StressRun::closePopups()
{
    for (int attempt = 0; attempt < 3 && QApplication::activePopupWidget(); ++attempt) {
        trail_.amend(
            QStringLiteral(", Escape closes the open menu %1").arg(QApplication::activePopupWidget()->objectName()));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        if (QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 1000))
            return;
    }
}

// Each key stroke goes where the focus is at that moment, and the program
// reacts before the next one.
void StressRun::type(const QString& text)
{
    for (const QString& stroke : keyStrokes(text)) {
        QWidget* target = keyTarget();
        if (!target)
            return;
        strike(target, stroke);
        QCoreApplication::processEvents();
    }
}

// The clipboard, then the box's paste(), Shift+Insert or Ctrl+V.
void StressRun::paste(QWidget* target, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    const int way = dice_.below(3);
    if (way == 0) {
        if (auto* line = qobject_cast<QLineEdit*>(target)) {
            line->paste();
            return;
        }
        if (auto* box = qobject_cast<QPlainTextEdit*>(target)) {
            box->paste();
            return;
        }
    }
    if (way == 1)
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

void StressRun::closeWindow(bool byCloseBox)
{
    std::vector<QWidget*> windows = openWindows();
    // The splash has no close box, and nothing in the program closes it but its timer.
    if (!byCloseBox && splashShown())
        windows.erase(windows.begin());
    if (windows.empty()) {
        note(QStringLiteral("close(): only the splash is open"));
        return;
    }
    QWidget* window = dice_.pick(windows);
    const bool splash = splashShown() && window == program().window<AboutWindow>();
    note((byCloseBox ? QStringLiteral("close box of ") : QStringLiteral("close() of ")) + window->objectName());
    if (window == program().window<BackgroundWindow>())
        session_->backgroundExpected = false;
    if (byCloseBox)
        pressCloseBox(window);
    else
        window->close();
    settle();
    if (splash && !program().window<AboutWindow>())
        fault(QStringLiteral("the splash closed by its close box"));
}

}  // namespace stress
