/*
 * Holds the learner actions that a stress run draws from, and carries them out as Qt input against
 * the live windows. eventTable() pairs each action with the condition under which it may run;
 * actions use what their condition tested without testing it again, so a condition must still hold
 * when its action starts. An action draws its choices from the shared dice_, writes them to the
 * trail with note(), and only then delivers the input, because that input may close the window or
 * destroy the control just named. Since the draws come from one seeded engine, their number and
 * order decide how a seed replays. answer() also counts in totals_ whether its answer could be
 * given.
 */
#include "stress_run.h"

#include "app/about_window.h"
#include "app/main_menu.h"
#include "exercises/gap_text/gap_text_window.h"
#include "input.h"
#include "trail.h"
#include "window_controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <iterator>

namespace stress {

using Role = ControlRole;

// What a learner can do: how often while trying everything and while working
// through a drill, when it is possible, and how it is done.
const std::vector<StressRun::Event>& StressRun::eventTable()
{
    using R = StressRun;
    // Built once, on the first call, and shared from then on. A new row needs a condition that
    // covers everything its action dereferences or picks from: Dice::pick() on an empty list would
    // ask for a number from 0 to -1.
    static const std::vector<Event> table {
        // name, weight while trying everything, while drilling, when possible, what it does
        { "splashTimer", 40, 40, &R::splashTimerDue, &R::splashTimer },
        { "clickButton", 25, 1.5, &R::hasPlainButton, &R::clickButton },
        { "start", 3, 15, &R::startPossible, &R::clickStart },
        { "jump", 6, 0.5, &R::hasJumpButton, &R::jump },
        { "end", 0.6, 0.05, &R::menuOpen, &R::clickEnd },
        { "accessKey", 2.5, 0.3, &R::hasActiveWindow, &R::accessKeyEvent },
        { "accessKeyPair", 2.5, 0.3, &R::hasKeyedButton, &R::accessKeyPair },
        { "menuKey", 0.7, 0, &R::activeWindowHasMenuBar, &R::menuKey },
        { "onTop", 1.5, 0.05, &R::exerciseOpen, &R::onTop },
        { "aboutItem", 1.2, 0.05, &R::menuOpen, &R::aboutItem },
        { "information", 1.5, 0.05, &R::aboutOpen, &R::clickInformation },
        { "type", 14, 1, &R::hasKeyTarget, &R::typeEvent },
        { "inputMethod", 4, 0.3, &R::hasInputMethodTarget, &R::inputMethod },
        { "paste", 3, 0.3, &R::hasKeyTarget, &R::pasteEvent },
        { "longText", 0.6, 0, &R::hasTextBoxInFocus, &R::longText },
        { "editKey", 6, 0.3, &R::hasKeyTarget, &R::editKey },
        { "tab", 7, 0.5, &R::hasKeyTarget, &R::tab },
        { "enter", 7, 0.5, &R::hasKeyTarget, &R::enter },
        { "clickGap", 6, 0.5, &R::gapTextOpen, &R::clickGap },
        { "pickPerson", 3, 0.5, &R::gapTextOpen, &R::pickPerson },
        { "typePerson", 1.5, 0.05, &R::gapTextOpen, &R::typePerson },
        { "clickBox", 4, 0.3, &R::hasTextBox, &R::clickBox },
        { "close", 1.2, 0.02, &R::always, &R::closeByCall },
        { "closeBox", 1.2, 0.02, &R::always, &R::closeByCloseBox },
        { "activate", 3, 0.3, &R::always, &R::activate },
        { "answer", 6, 60, &R::answerKnown, &R::answer },
    };
    return table;
}

// ---------------------------------------------------------------------------
// When each event is possible

bool StressRun::always() const
{
    return true;
}

// splashShown() is tested first because the About window is dereferenced right after it.
// splashTimer() relies on the same window.
bool StressRun::splashTimerDue() const
{
    return splashShown() && splashTimerOf(program().window<AboutWindow>())->isActive();
}

bool StressRun::hasPlainButton() const
{
    return !plainButtons().empty();
}

// A diligent learner presses Start only when no drill is under way.
bool StressRun::startPossible() const
{
    // There may be no Start button at all, so the pointer is tested before its state. The drill
    // counts only for a diligent learner; any other may press Start in the middle of one.
    const QPushButton* start = startButton();
    return start && start->isVisible() && start->isEnabled() && (!diligent_ || drillIdle());
}

bool StressRun::hasJumpButton() const
{
    return !buttons(isJumpButton).empty();
}

bool StressRun::menuOpen() const
{
    return program().window<MainMenu>() != nullptr;
}

bool StressRun::hasActiveWindow() const
{
    return activeProgramWindow() != nullptr;
}

// The order matters: keyedButtons() gets the active window only once there is one. accessKeyPair()
// then draws from this list without testing it for empty.
bool StressRun::hasKeyedButton() const
{
    return hasActiveWindow() && !keyedButtons(activeProgramWindow()).empty();
}

// findChild() searches the whole widget tree below the window, so the menu bar need not be a
// direct child.
bool StressRun::activeWindowHasMenuBar() const
{
    QWidget* active = activeProgramWindow();
    return active && active->findChild<QMenuBar*>();
}

bool StressRun::exerciseOpen() const
{
    return exerciseWindow() != nullptr;
}

bool StressRun::aboutOpen() const
{
    return program().window<AboutWindow>() != nullptr;
}

bool StressRun::hasKeyTarget() const
{
    return keyTarget() != nullptr;
}

// Stricter than hasKeyTarget(): a widget can take keys and still not accept text from an input
// method.
bool StressRun::hasInputMethodTarget() const
{
    QWidget* target = keyTarget();
    return target && target->testAttribute(Qt::WA_InputMethodEnabled);
}

bool StressRun::hasTextBoxInFocus() const
{
    return textBoxInFocus() != nullptr;
}

bool StressRun::gapTextOpen() const
{
    return program().window<GapTextWindow>() != nullptr;
}

bool StressRun::hasTextBox() const
{
    return !textBoxes().empty();
}

// answer() dereferences the optional without a test, so it depends on this condition.
bool StressRun::answerKnown() const
{
    return expectation().has_value();
}

// ---------------------------------------------------------------------------
// The events

void StressRun::splashTimer()
{
    // About one time in 20 the real timer is left to run out, with 3 s allowed. Otherwise
    // endSplash() is called directly, so that a run does not spend its time waiting.
    if (dice_.chance(0.05)) {
        note(QStringLiteral("wait for the splash timer"));
        if (!QTest::qWaitFor([this] { return !splashShown(); }, 3000))
            fault(QStringLiteral("the splash is still open 3 s after its timer was due"));
        return;
    }
    note(QStringLiteral("the splash timer fires"));
    program().window<AboutWindow>()->endSplash();
}

void StressRun::clickButton()
{
    QPushButton* button = dice_.pick(plainButtons());
    // The button is described before the click, since the click may close its window and leave the
    // pointer dangling.
    note(QStringLiteral("click ") + describe(button));
    click(button);
}

void StressRun::clickStart()
{
    note(QStringLiteral("click ") + describe(startButton()));
    click(startButton());
}

void StressRun::jump()
{
    QPushButton* button = dice_.pick(buttons(isJumpButton));
    note(QStringLiteral("jump: click ") + describe(button));
    click(button);
}

// The menu is taken once and used for both the note and the click. The condition menuOpen
// guarantees that it exists.
void StressRun::clickEnd()
{
    MainMenu* menu = program().window<MainMenu>();
    note(QStringLiteral("click ") + describe(endButtonOf(menu)));
    click(endButtonOf(menu));
}

// Alt and the access key of a button of the active window; now and then one
// of a hidden or disabled button, or any letter.
void StressRun::accessKeyEvent()
{
    // Candidate keys are gathered from the whole window, then one is drawn. A key shared by two
    // buttons is listed twice and so is twice as likely.
    std::vector<Qt::Key> keys;
    for (const QPushButton* button : activeProgramWindow()->findChildren<QPushButton*>()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        // The chance stands before the state test, so one draw is made for each button with an
        // access key, whatever its state. A visible, enabled button is always listed; a hidden or
        // disabled one is listed one time in five.
        if (!mnemonic.isEmpty() && (dice_.chance(0.2) || (button->isVisible() && button->isEnabled())))
            keys.push_back(mnemonic[0].key());
    }
    // The extra key only joins the list. With four keys found, it is added one time in ten and
    // then picked one time in five; with none found, it is the only choice.
    if (keys.empty() || dice_.chance(0.1)) {
        keys.push_back(static_cast<Qt::Key>(
            dice_.chance(0.8) ? dice_.between(Qt::Key_A, Qt::Key_Z) : dice_.between(Qt::Key_0, Qt::Key_9)));
    }
    const Qt::Key key = dice_.pick(keys);
    QWidget* target = keyTarget();
    note(QStringLiteral("Alt+%1 in %2").arg(QKeySequence(key).toString(), describe(target)));
    accessKey(target, key);
    // A key pressed with Alt can open a menu, and checkInvariants() reports any popup left open
    // after an event.
    closePopups();
}

// Two access keys of the active window within the time that Qt's own access
// key takes to click (about 100 ms), as quick fingers give them. The second
// comes on its own time, not once the program is done with the first, so it
// may find a message box that the first opened, or the window gone. Mostly a
// key that stays in the window (Help, Solution) and then one that leaves it
// (Exit, a jump), as a learner who has read enough does.
void StressRun::accessKeyPair()
{
    QWidget* window = activeProgramWindow();
    const std::vector<QPushButton*> keyed = keyedButtons(window);
    // Picks a button of the wanted kind 70 % of the time, otherwise any keyed button, the wanted
    // kind included. With one jump button among four, draw(true) gives the jump at 0.7 + 0.3 / 4 =
    // 77.5 %. If no button is of the wanted kind, the whole list is used and no chance is drawn.
    const auto draw = [this, &keyed](bool leaving) {
        std::vector<QPushButton*> preferred;
        std::copy_if(keyed.begin(), keyed.end(), std::back_inserter(preferred),
            [leaving](const QPushButton* button) { return isJumpButton(button) == leaving; });
        const QPushButton* button = dice_.pick(!preferred.empty() && dice_.chance(0.7) ? preferred : keyed);
        return QKeySequence::mnemonic(button->text())[0].key();
    };
    // Two statements rather than two arguments of one call, so that the draws keep their order in
    // every build.
    const Qt::Key first = draw(false);
    const Qt::Key second = draw(true);
    const int gap = dice_.between(0, 100);
    // The second key goes to the window it was meant for, or, as the window
    // system routes it, to whatever window has the focus by then.
    const bool toFocusWindow = dice_.chance(0.3);
    note(QStringLiteral("%1 and %2 ms later %3 in %4")
            .arg(keyName(first, Qt::AltModifier))
            .arg(gap)
            .arg(keyName(second, Qt::AltModifier), window->objectName()));
    // A guarded pointer, because the first key may close the window and destroy its handle before
    // the second key is due.
    const QPointer<QWindow> aimed = window->windowHandle();
    bool secondSent = false;
    // The context object of the timer. If this function returns before the timer fires, the
    // clock's destruction cancels the call, which would otherwise reach locals that are gone.
    QObject clock;
    // Started before the first key is sent: if that key opens a message box with an event loop of
    // its own, the timer still fires inside that loop.
    QTimer::singleShot(gap, &clock, [&] {
        // Even a key meant for the original window goes to the focus window once the original is
        // gone or hidden. The result is null when no window of the program has the focus, and then
        // no key is sent.
        QWindow* to = toFocusWindow || !aimed || !aimed->isVisible() ? QGuiApplication::focusWindow() : aimed.data();
        trail_.amend(QStringLiteral(", %1 to %2").arg(keyName(second, Qt::AltModifier), describe(widgetOf(to))));
        if (to)
            strokeOnWindow(to, second, Qt::AltModifier);
        // Set even when there was no window to send to, so that the wait below ends. It is set
        // after the stroke, so a box which that stroke opens and waits on holds up the end of the
        // wait.
        secondSent = true;
    });
    strokeOnWindow(aimed, first, Qt::AltModifier);
    // Returns at once if the second key already went out while the first was being handled.
    if (!QTest::qWaitFor([&secondSent] { return secondSent; }, 5000))
        fault(QStringLiteral("the second access key was not sent 5 s after the first"));
    // Qt's access key presses a button with an animated click that is released only later, so a
    // click may still be under way when both keys are sent.
    finishAnimatedClicks();
    closePopups();
}

// Alt and the access key of a menu title; then an item by its key, Down and
// Enter, or Escape.
void StressRun::menuKey()
{
    // The condition guarantees a menu bar, but the draw also needs at least one title in it, and
    // the title needs an access key.
    const QList<QAction*> titles = activeProgramWindow()->findChild<QMenuBar*>()->actions();
    const QAction* title = titles[dice_.below(int(titles.size()))];
    const Qt::Key key = QKeySequence::mnemonic(title->text())[0].key();
    QWidget* target = keyTarget();
    note(QStringLiteral("Alt+%1 for the menu %2 in %3")
            .arg(QKeySequence(key).toString(), shown(title->text()), describe(target)));
    accessKey(target, key);
    // A menu that does not open within 200 ms is recorded in the trail, not reported as a fault.
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 200)) {
        trail_.amend(QStringLiteral(", no menu opened"));
        return;
    }
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // 0 presses the first item's key, 1 presses Down and Enter, 2 presses nothing and leaves the
    // menu to closePopups(). Choice 0 ends the same way if the popup is not a QMenu, is empty, or
    // its first item has no access key.
    const int choice = dice_.below(3);
    if (choice == 0 && popup && !popup->actions().isEmpty()) {
        const QAction* item = popup->actions().front();
        trail_.amend(QStringLiteral(", the item %1 by its key").arg(shown(item->text())));
        const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
        if (!mnemonic.isEmpty())
            QTest::keyClick(popup, mnemonic[0].key());
    } else if (choice == 1) {
        trail_.amend(QStringLiteral(", Down and Enter"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        // Asked for again, because handling Down may already have closed the popup.
        if (QApplication::activePopupWidget())
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    }
    // Lets the chosen item take effect before any popup still open is closed.
    settle();
    closePopups();
}

// Triggers the menu's action directly, without opening the menu. The state in the note is the one
// before the trigger, so "checked" means that this event unchecks it.
void StressRun::onTop()
{
    auto* item = exerciseWindow()->findChild<QAction*>(QStringLiteral("mnuOntop"));
    note(QStringLiteral("On&Top of %1 (%2)")
            .arg(exerciseWindow()->objectName(),
                item->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked")));
    item->trigger();
}

void StressRun::aboutItem()
{
    note(QStringLiteral("&About... of the menu"));
    aboutItemOf(program().window<MainMenu>())->trigger();
}

void StressRun::clickInformation()
{
    note(QStringLiteral("click the About window's information picture"));
    click(informationPictureOf(program().window<AboutWindow>()));
}

void StressRun::typeEvent()
{
    const QString text = randomShortText(dice_);
    note(QStringLiteral("type %1 into %2").arg(shown(text), describe(keyTarget())));
    type(text);
}

// Text committed by an input method: a whole string at once, or stroke by
// stroke as a compose key gives it.
void StressRun::inputMethod()
{
    // Four times in ten the text is a single piece of any kind, otherwise it is 1 to 12 pieces of
    // one kind.
    QWidget* target = keyTarget();
    const QString text
        = dice_.chance(0.4) ? randomPiece(dice_, TextKind(dice_.below(textKindCount))) : randomShortText(dice_);
    const bool byStroke = dice_.chance(0.3);
    note(QStringLiteral("commit %1%2 into %3")
            .arg(shown(text), byStroke ? QStringLiteral(" stroke by stroke") : QString(), describe(target)));
    if (!byStroke) {
        commit(target, text);
        return;
    }
    // The target is looked up anew for every stroke, since the one before may have moved the focus
    // or closed the window. The rest of the text is dropped once nothing there accepts an input
    // method.
    for (const QString& stroke : keyStrokes(text)) {
        QWidget* now = keyTarget();
        if (!now || !now->testAttribute(Qt::WA_InputMethodEnabled))
            return;
        commit(now, stroke);
        // Lets the program react between strokes, as it would to a person composing text.
        QCoreApplication::processEvents();
    }
}

void StressRun::pasteEvent()
{
    QWidget* target = keyTarget();
    const QString text = randomShortText(dice_);
    note(QStringLiteral("paste %1 into %2").arg(shown(text), describe(target)));
    paste(target, text);
}

// A few thousand characters at once, or some hundreds typed.
void StressRun::longText()
{
    QWidget* target = textBoxInFocus();
    // 0 pastes, 1 commits, 2 types; the order of the names below must match. Typed text is shorter
    // because each stroke is delivered separately. The numbers count pieces, and a Mixed piece can
    // be a whole word, so the text may have more characters than that.
    const int way = dice_.below(3);
    const int pieces = way == 2 ? dice_.between(300, 1000) : dice_.between(1000, 4000);
    const QString text = randomText(dice_, TextKind::Mixed, pieces);
    static const std::array<const char*, 3> ways { "paste", "commit", "type" };
    note(QStringLiteral("%1 a long text %2 into %3")
            .arg(QLatin1String(ways[std::size_t(way)]), shown(text), describe(target)));
    if (way == 0)
        paste(target, text);
    else if (way == 1)
        commit(target, text);
    else
        type(text);
}

void StressRun::editKey()
{
    static const std::vector<NamedKey> keys {
        { Qt::Key_Backspace, Qt::NoModifier, "Backspace" },
        { Qt::Key_Delete, Qt::NoModifier, "Delete" },
        { Qt::Key_Left, Qt::NoModifier, "Left" },
        { Qt::Key_Right, Qt::NoModifier, "Right" },
        { Qt::Key_Up, Qt::NoModifier, "Up" },
        { Qt::Key_Down, Qt::NoModifier, "Down" },
        { Qt::Key_Home, Qt::NoModifier, "Home" },
        { Qt::Key_End, Qt::NoModifier, "End" },
        { Qt::Key_PageUp, Qt::NoModifier, "PageUp" },
        { Qt::Key_PageDown, Qt::NoModifier, "PageDown" },
        { Qt::Key_Escape, Qt::NoModifier, "Escape" },
        { Qt::Key_Space, Qt::NoModifier, "Space" },
        { Qt::Key_Insert, Qt::NoModifier, "Insert" },
        { Qt::Key_F1, Qt::NoModifier, "F1" },
        { Qt::Key_A, Qt::ControlModifier, "Ctrl+A" },
        { Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z" },
        { Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y" },
        { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z" },
        { Qt::Key_X, Qt::ControlModifier, "Ctrl+X" },
        { Qt::Key_C, Qt::ControlModifier, "Ctrl+C" },
        { Qt::Key_V, Qt::ControlModifier, "Ctrl+V" },
        { Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace" },
        { Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete" },
        { Qt::Key_Home, Qt::ShiftModifier, "Shift+Home" },
        { Qt::Key_End, Qt::ShiftModifier, "Shift+End" },
        { Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Left" },
        { Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab" },
    };
    // Every entry is equally likely; listing a key twice would double its share.
    pressNamedKey(keys[std::size_t(dice_.below(int(keys.size())))]);
}

// Shared by editKey() and enter(). The target is described before the stroke, because keys such as
// Ctrl+Tab may move the focus.
void StressRun::pressNamedKey(const NamedKey& key)
{
    note(QString::fromLatin1(key.name) + QStringLiteral(" in ") + describe(keyTarget()));
    keyClick(key.key, key.modifiers);
}

void StressRun::tab()
{
    const bool back = dice_.chance(0.4);
    note((back ? QStringLiteral("Shift+Tab in ") : QStringLiteral("Tab in ")) + describe(keyTarget()));
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    keyClick(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
}

void StressRun::enter()
{
    static const std::vector<NamedKey> keys {
        { Qt::Key_Return, Qt::NoModifier, "Enter" },
        { Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter" },
        { Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter" },
        { Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+keypad Enter" },
        { Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter" },
    };
    // Plain Enter must stay first in the list. It comes up at 0.6 + 0.4 / 5 = 68 %, and each of
    // the other four at 8 %.
    pressNamedKey(keys[std::size_t(dice_.chance(0.6) ? 0 : dice_.below(int(keys.size())))]);
}

void StressRun::clickGap()
{
    // Only enabled gaps are candidates. With none left, the event just leaves a note, as there is
    // nothing to pick from.
    std::vector<OneLineTextBox*> open;
    for (OneLineTextBox* gap : gapBoxes(program().window<GapTextWindow>())) {
        if (gap->isEnabled())
            open.push_back(gap);
    }
    if (open.empty()) {
        note(QStringLiteral("click a gap: every gap is done"));
        return;
    }
    OneLineTextBox* gap = dice_.pick(open);
    note(QStringLiteral("click into ") + describe(gap));
    click(gap);
}

// Emits the signal that a choice by the user would give, without opening the list. Emitting it
// runs the connected slots but does not by itself change the box's current index. The list must
// have at least one entry.
void StressRun::pickPerson()
{
    QComboBox* persons = controlOf<QComboBox>(program().window<GapTextWindow>(), NamedControl::personBox);
    const int index = dice_.below(persons->count());
    note(QStringLiteral("pick %1 from the person list").arg(shown(persons->itemText(index))));
    emit persons->activated(index);
}

void StressRun::typePerson()
{
    QLineEdit* field = controlOf<QComboBox>(program().window<GapTextWindow>(), NamedControl::personBox)->lineEdit();
    // Half the time one of the first eight exerciseWords, "van" to "Ki?"; the entries after those
    // are left out. Reordering that list changes what is typed here.
    const QString text = dice_.chance(0.5) ? exerciseWords[dice_.below(8)] : randomShortText(dice_);
    note(QStringLiteral("type %1 into the person list's field").arg(shown(text)));
    click(field);
    type(text);
}

void StressRun::clickBox()
{
    QWidget* box = dice_.pick(textBoxes());
    note(QStringLiteral("click into ") + describe(box));
    // The note names the box itself, but the click goes to the surface that takes it, which for a
    // multi-line box is its viewport.
    click(clickSurface(box));
}

void StressRun::closeByCall()
{
    closeWindow(false);
}

void StressRun::closeByCloseBox()
{
    closeWindow(true);
}

void StressRun::activate()
{
    QWidget* window = dice_.pick(openWindows());
    note(QStringLiteral("activate ") + window->objectName());
    // Only asks for activation; the window system may grant it later or not at all, so the window
    // need not be active on return.
    window->activateWindow();
}

// The learner gives the answer the window expects: into the box, replacing
// what is there, by one of the ways text arrives, then Enter or Next.
void StressRun::answer()
{
    // Kept as a copy, to be compared further down with what the window expects after the box has
    // been entered.
    const Expectation expected = *expectation();
    // The order carries meaning: Paste and Commit must stay last, as Way(2 + 0 or 1) selects them
    // for text that holds an aid key, and wayNames is indexed by the same values.
    enum class Way { AidKeys, Decomposed, Paste, Commit };
    static const std::array<const char*, 4> wayNames { "by keys", "decomposed by keys", "by paste",
        "as committed text" };
    // Text with one of the aid's keys in it cannot be typed key by key.
    const Way way = containsAidKey(expected.text) ? Way(2 + dice_.below(2)) : Way(dice_.below(4));
    enum class Submit { Enter, KeypadEnter, Next, AccessKey };
    static const std::array<const char*, 4> submitNames { "Enter", "keypad Enter", "click Next", "Alt+N" };
    // One draw split at 0.45, 0.7 and 0.95: Enter 45 %, keypad Enter 25 %, Next 25 %, Alt+N 5 %. A
    // draw of 0.72, for example, clicks Next.
    const double submitDraw = dice_.unit();
    const Submit submit = submitDraw < 0.45 ? Submit::Enter
        : submitDraw < 0.7                  ? Submit::KeypadEnter
        : submitDraw < 0.95                 ? Submit::Next
                                            : Submit::AccessKey;
    note(QStringLiteral("answer %1 into %2 %3, then %4")
            .arg(shown(expected.text), describe(expected.box), QLatin1String(wayNames[std::size_t(way)]),
                QLatin1String(submitNames[std::size_t(submit)])));

    // The window comes to the front before the focus is tested. A box that already has the focus
    // is not clicked, so entering it triggers nothing new.
    bringToFront(expected.window);
    if (QApplication::focusWidget() != expected.box) {
        click(clickSurface(expected.box));
        settle();
    }
    // Entering the box may have run the window's reactions (exercise 5 tests
    // the gap it leaves): the answer is for the box the window now expects.
    const std::optional<Expectation> now = expectation();
    // The text is compared as well as the box, because the same box may by now expect the answer
    // to another item. An answer overtaken this way is counted, not reported as a fault.
    if (!now || now->box != expected.box || now->text != expected.text || QApplication::focusWidget() != expected.box) {
        trail_.amend(QStringLiteral(", the window moved on"));
        ++totals_.answersOvertaken;
        return;
    }
    // Selects what is in the box, so that the text arriving next replaces it.
    QTest::keyClick(expected.box, Qt::Key_A, Qt::ControlModifier);
    switch (way) {
    case Way::AidKeys:
        // Each Hungarian letter is sent as its aid key 70 % of the time, so "én" mostly goes out
        // as ";n" and relies on the program's keyboard aid to turn it back.
        type(byAidKeys(dice_, expected.text));
        break;
    case Way::Decomposed:
        // Form D splits an accented letter into its base and combining accent: "én" is typed as e,
        // U+0301, n.
        type(expected.text.normalized(QString::NormalizationForm_D));
        break;
    case Way::Paste:
        paste(expected.box, expected.text);
        break;
    case Way::Commit:
        commit(expected.box, expected.text);
        break;
    }
    // Reactions to the new text run here, before the focus is tested again; they may take the
    // learner out of the box, and then nothing is submitted.
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != expected.box) {
        trail_.amend(QStringLiteral(", the focus left the box"));
        ++totals_.answersOvertaken;
        return;
    }
    // Counted before submitting, so it says that the answer was entered, not that the program
    // accepted it. Each call raises either this counter or answersOvertaken, never both.
    ++totals_.answersGiven;
    switch (submit) {
    case Submit::Enter:
        QTest::keyClick(expected.box, Qt::Key_Return);
        break;
    case Submit::KeypadEnter:
        // The keypad's Enter is a different key from Return in Qt, so a window that handles only
        // one of them shows up here.
        QTest::keyClick(expected.box, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Submit::Next:
        click(expected.next);
        break;
    case Submit::AccessKey:
        // The letter is fixed here, not read from the button's caption as accessKeyEvent() does,
        // so it must follow any change of the Next button's access key.
        accessKey(expected.box, Qt::Key_N);
        break;
    }
}

}  // namespace stress
