#include "stress_run.h"

#include "app/background_window.h"
#include "app/main_menu.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"
#include "input.h"
#include "trail.h"

#include <QApplication>

namespace stress {

// ---------------------------------------------------------------------------
// The checks after every event

QString StressRun::checkInvariants()
{
    Program& p = program();
    QStringList broken;
    const auto expect = [&broken](bool holds, const QString& what) {
        if (!holds)
            broken << what;
    };

    // At most one of the menu and the exercise windows.
    QStringList navigated;
    for (WindowId id : navigatedWindows) {
        if (p.window(id))
            navigated << nameOf(id);
    }
    expect(navigated.size() <= 1,
        QStringLiteral("more than one of the menu and the exercise windows is open: ")
            + navigated.join(QLatin1Char(' ')));

    // The background stays open from the menu's first load until "&End" or
    // its close box; the menu's load opens it again.
    if (session_->ended)
        session_->backgroundExpected = false;
    expect(!session_->backgroundExpected || p.window<BackgroundWindow>(),
        QStringLiteral("the background window closed, though neither \"&End\" nor its close box closed it"));
    const bool menuOpened = p.window<MainMenu>() && session_->lastSeen[QStringLiteral("alap")] != p.window<MainMenu>();
    expect(
        !menuOpened || p.window<BackgroundWindow>(), QStringLiteral("the menu opened without the background window"));
    if (p.window<BackgroundWindow>())
        session_->backgroundExpected = true;

    // "&End" closes every window.
    if (session_->ended)
        expect(openWindows().empty(), QStringLiteral("windows are still open after \"&End\""));

    // The open exercise window is the exercise chosen.
    const int exercise = p.state().exerciseNo;
    expect(!p.window<ModalFormWindow>() || exercise == 1,
        QStringLiteral("h10d1 is open with exerciseNo %1").arg(exercise));
    expect(!p.window<SignQuestionWindow>() || exercise == 2 || exercise == 3,
        QStringLiteral("h10d4 is open with exerciseNo %1").arg(exercise));
    expect(!p.window<GapTextWindow>() || exercise == 5, QStringLiteral("d5 is open with exerciseNo %1").arg(exercise));

    // The counters stay in their ranges.
    const auto inRange = [&expect](const char* name, int value, int low, int high) {
        expect(value >= low && value <= high,
            QStringLiteral("%1 is %2, outside %3 to %4").arg(QLatin1String(name)).arg(value).arg(low).arg(high));
    };
    inRange("exerciseNo", exercise == 5 ? 4 : exercise, 0, 4);
    const GapTextState& gaps = p.gapTextState();
    inRange("exercise 5 gapIndex", gaps.gapIndex, 0, 23);
    inRange("exercise 5 doneCount", gaps.doneCount, 0, 24);
    const ModalFormState& modalForm = p.modalFormState();
    inRange("exercise 1 itemIndex", modalForm.itemIndex, 0, 77);
    inRange("exercise 1 itemTotal", modalForm.itemTotal, 0, 78);
    inRange("exercise 1 doneCount", modalForm.doneCount, 0, modalForm.itemTotal);
    const SignQuestionState& signs = p.signQuestionState();
    inRange("exercises 2/3 itemIndex", signs.itemIndex, 0, 32);
    inRange("exercises 2/3 itemTotal", signs.itemTotal, 0, 33);
    inRange("exercises 2/3 doneCount", signs.doneCount, 0, signs.itemTotal);

    // The focus is in a window of the program that the learner can use.
    if (QWidget* focus = QApplication::focusWidget()) {
        QWidget* window = focus->window();
        expect(isProgramWindow(window) && window->isVisible() && window->isEnabled(),
            QStringLiteral("the focus is in %1, not in an open, enabled window of the program").arg(describe(focus)));
        expect(focus->isVisible() && focus->isEnabled(),
            QStringLiteral("the focus is on %1, which is hidden or disabled").arg(describe(focus)));
    }

    // Nothing is left modal, no menu is left open, no window of its own shows.
    if (QWidget* modalWidget = QApplication::activeModalWidget())
        broken << QStringLiteral("%1 is left modal").arg(describe(modalWidget));
    if (QWidget* popup = QApplication::activePopupWidget())
        broken << QStringLiteral("the popup %1 is left open").arg(describe(popup));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !isProgramWindow(window))
            broken << QStringLiteral("a window that is none of the program's shows: %1 %2")
                          .arg(describe(window), shown(window->windowTitle()));
    }
    return broken.join(QStringLiteral("; "));
}

}  // namespace stress
