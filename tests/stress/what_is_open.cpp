/*
 * Works out what the learner could see and reach at this moment: which windows are open, where a
 * key would land, which controls can be used and what answer the exercise expects. openWindows is
 * the base: the focus checks and the searches across windows go through it, so a widget in a
 * window outside that list does not count. The drill queries go by the type of the open exercise
 * window instead, and combine its controls with the program's state. No result is kept between
 * calls.
 */
#include "stress_run.h"

#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"
#include "input.h"
#include "window_controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace stress {

using Role = ControlRole;

// ---------------------------------------------------------------------------
// What is open

std::vector<QWidget*> StressRun::openWindows() const
{
    // A window that is not open yields null and is left out. The splash counts too, since it is an
    // AboutWindow.
    std::vector<QWidget*> open;
    if (QWidget* about = program().window<AboutWindow>())
        open.push_back(about);
    if (QWidget* background = program().window<BackgroundWindow>())
        open.push_back(background);
    for (WindowId id : navigatedWindows) {
        if (QWidget* window = program().window(id))
            open.push_back(window);
    }
    return open;
}

bool StressRun::isProgramWindow(const QWidget* window) const
{
    const std::vector<QWidget*> open = openWindows();
    return std::find(open.begin(), open.end(), window) != open.end();
}

bool StressRun::splashShown() const
{
    // The About window opened from the menu has the same type as the splash, so the aboutShown
    // flag has to tell them apart.
    return program().window<AboutWindow>() && !program().state().aboutShown;
}

Form* StressRun::exerciseWindow() const
{
    // Exercises 2 and 3 share the signQuestions window, so three ids cover exercises 1, 2, 3 and
    // 5.
    for (WindowId id : { WindowId::modalForm, WindowId::signQuestions, WindowId::gapText }) {
        if (Form* window = program().window(id))
            return window;
    }
    return nullptr;
}

// "&Start" / "&Restart" of the open exercise window.
QPushButton* StressRun::startButton() const
{
    Form* window = exerciseWindow();
    return window ? window->findChild<QPushButton*>(QStringLiteral("Command1")) : nullptr;
}

QWidget* StressRun::activeProgramWindow() const
{
    QWidget* active = QApplication::activeWindow();
    return active && isProgramWindow(active) ? active : nullptr;
}

// Where a key goes: the focus widget, else the active window itself.
QWidget* StressRun::keyTarget() const
{
    QWidget* focus = QApplication::focusWidget();
    // Focus in a window outside openWindows falls through to the active window; when that is
    // foreign too the result is null and the key has no target.
    if (focus && isProgramWindow(focus->window()))
        return focus;
    return activeProgramWindow();
}

QWidget* StressRun::textBoxInFocus() const
{
    QWidget* target = keyTarget();
    return target && isTextBox(target) ? target : nullptr;
}

std::vector<QPushButton*> StressRun::buttons(const std::function<bool(const QPushButton*)>& wanted) const
{
    std::vector<QPushButton*> found;
    for (QWidget* window : openWindows()) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            // Hidden and disabled buttons drop out first, so wanted judges only those a learner
            // could press.
            if (button->isVisible() && button->isEnabled() && wanted(button))
                found.push_back(button);
        }
    }
    return found;
}

// The buttons that neither leave their window nor end the program.
std::vector<QPushButton*> StressRun::plainButtons() const
{
    // Null while the menu is closed; the lambda then has no end button to leave out.
    const MainMenu* menu = program().window<MainMenu>();
    return buttons(
        [menu](const QPushButton* button) { return !isJumpButton(button) && !(menu && button == endButtonOf(menu)); });
}

// The buttons of a window that an access key reaches.
std::vector<QPushButton*> StressRun::keyedButtons(const QWidget* window)
{
    std::vector<QPushButton*> found;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // A text such as "&Start" yields Alt+S and passes; one without an ampersand yields an
        // empty sequence and is passed over.
        if (button->isVisible() && button->isEnabled() && !QKeySequence::mnemonic(button->text()).isEmpty())
            found.push_back(button);
    }
    return found;
}

std::vector<QWidget*> StressRun::textBoxes() const
{
    std::vector<QWidget*> found;
    for (QWidget* window : openWindows()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (isTextBox(widget) && widget->isVisible() && widget->isEnabled())
                found.push_back(widget);
        }
    }
    return found;
}

// As the learner sees it: in exercises 1 to 3 a drill is under way while
// Start is disabled; in exercise 5 while a started drill has gaps open.
bool StressRun::drillIdle() const
{
    // With no exercise window open the result is false although no drill runs; expectation then
    // finds no window either and returns nullopt.
    if (ModalFormWindow* window = program().window<ModalFormWindow>())
        return buttonOf(window, NamedControl::startButton)->isEnabled();
    if (SignQuestionWindow* window = program().window<SignQuestionWindow>())
        return buttonOf(window, NamedControl::startButton)->isEnabled();
    if (GapTextWindow* window = program().window<GapTextWindow>()) {
        const QList<OneLineTextBox*> gaps = gapBoxes(window);
        const bool openGap
            = std::any_of(gaps.begin(), gaps.end(), [](const OneLineTextBox* gap) { return gap->isEnabled(); });
        // An empty first answer means that no drill has been started. Once the answers are filled,
        // one enabled gap is enough to keep the drill under way.
        return program().gapTextState().answers.front().isEmpty() || !openGap;
    }
    return false;
}

// The answer that the open exercise window expects now, read from its state.
// A diligent learner answers only while a drill is under way; otherwise the
// state may hold an item of an earlier drill, which is worth a try too.
std::optional<StressRun::Expectation> StressRun::expectation() const
{
    if (diligent_ && drillIdle())
        return std::nullopt;
    if (ModalFormWindow* window = program().window<ModalFormWindow>()) {
        const QString& text = program().modalFormState().expectedAnswer;
        if (text.isEmpty() || !buttonOf(window, NamedControl::nextButton)->isEnabled())
            return std::nullopt;
        return Expectation { window, controlOf(window, Role::answerBox), text,
            buttonOf(window, NamedControl::nextButton) };
    }
    if (SignQuestionWindow* window = program().window<SignQuestionWindow>()) {
        const SignQuestionState& state = program().signQuestionState();
        // A negative index turns into a huge unsigned value (-1 becomes the largest size_t), so
        // the single comparison with the item count below rejects both ends.
        const auto item = static_cast<std::size_t>(state.itemIndex);
        QString text;
        // Exercise 2 takes the no-answers only when the extended variant and the prohibition sign
        // meet, and the yes-answers otherwise. An index past the end, or an exercise number other
        // than 2 and 3, leaves the text empty and so gives nullopt.
        if (program().state().exerciseNo == 2 && item < permissionItemCount)
            text = state.variant == Variant::extended && state.signChoice == SignChoice::prohibition
                ? state.noAnswers[item]
                : state.yesAnswers[item];
        else if (program().state().exerciseNo == 3 && item < gapSentenceCount)
            text = state.gapAnswers[item];
        if (text.isEmpty() || !buttonOf(window, NamedControl::nextButton)->isEnabled())
            return std::nullopt;
        return Expectation { window, controlOf(window, Role::answerBox), text,
            buttonOf(window, NamedControl::nextButton) };
    }
    if (GapTextWindow* window = program().window<GapTextWindow>()) {
        const GapTextState& state = program().gapTextState();
        // Outside 0 to gapCount - 1 there is no current gap; this must be settled before the index
        // picks a box and an answer.
        if (state.gapIndex < 0 || state.gapIndex >= int(gapCount))
            return std::nullopt;
        OneLineTextBox* gap = gapBox(window, state.gapIndex);
        const QString& text = state.answers[std::size_t(state.gapIndex)];
        if (text.isEmpty() || !gap->isEnabled())
            return std::nullopt;
        return Expectation { window, gap, text, buttonOf(window, NamedControl::nextButton) };
    }
    return std::nullopt;
}

QString StressRun::stateSummary() const
{
    QStringList names;
    for (const QWidget* window : openWindows())
        names << window->objectName();
    QString summary = QLatin1Char('[') + names.join(QLatin1Char(' ')) + QLatin1Char(']');
    // The focus is not filtered through openWindows, so a widget of a foreign window shows up here
    // as well. With nothing open and no focus the summary is just "[]".
    if (QWidget* focus = QApplication::focusWidget())
        summary += QStringLiteral(" focus ") + describe(focus);
    return summary;
}

}  // namespace stress
