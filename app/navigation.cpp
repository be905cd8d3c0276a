/*
 * Holds the jumps between the menu and the exercise windows as a table, with the functions that
 * carry a row out. When Program builds a window, it asks navigationButton() for the button of each
 * row that starts there. On a click it opens the row's target and hands the row's changes to
 * applyChanges(). Adding a jump therefore means adding a row, provided the source has the button
 * and the target has the controls named.
 */
#include "app/navigation.h"

#include "app/main_menu.h"
#include "common/animated_button.h"
#include "common/controls.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

using Kind = ControlChange::Kind;
using Role = ControlRole;

// What each target window gets when it is opened for an exercise.
std::vector<ControlChange> intoExercise1()
{
    // The button of the exercise being opened is disabled, as its window is already there. The two
    // captions are named without parentheses: the list stores the functions, and applyChanges()
    // calls them.
    return {
        { Role::exercise1Button, Kind::disable },
        { Role::exerciseNumberLabel, Kind::caption, ModalFormWindow::numberCaption },
        { Role::suffixLabel, Kind::show },
        { Role::suffixLabel, Kind::caption, ModalFormWindow::suffixCaption },
    };
}

std::vector<ControlChange> intoExercise2()
{
    // Exercises 2 and 3 open the same kind of window, and their lists differ only in the button
    // disabled. The number itself reaches the window through state_, which Program::navigate()
    // sets first.
    return { { Role::exercise2Button, Kind::disable }, { Role::promptLabel, Kind::show } };
}

std::vector<ControlChange> intoExercise3()
{
    return { { Role::exercise3Button, Kind::disable }, { Role::promptLabel, Kind::show } };
}

std::vector<ControlChange> intoExercise5()
{
    return { { Role::exercise5Button, Kind::disable } };
}

// From exercise 1 the sign-question window gets its header from the opener,
// exercise 2's in the singular.
std::vector<ControlChange> intoExercise2FromExercise1()
{
    // Unlike intoExercise2(), this list sets the heading and does not touch the prompt label. The
    // lambda must stay without captures, because ControlChange holds a plain function pointer.
    return {
        { Role::exercise2Button, Kind::disable },
        { Role::taskLabel, Kind::caption,
            [] {
                //: The heading of exercise 2 as another exercise opens it (one line of about 440 pixels). The
                //: singular "question" is the program's own, kept on purpose.
                return QCoreApplication::translate("Navigation", "2. Answer the question according to the signs.");
            } },
    };
}

std::vector<ControlChange> intoExercise3FromExercise1()
{
    // taskCaption() needs the exercise number, while a stored caption function takes no argument,
    // so a lambda supplies the 3.
    return {
        { Role::exercise3Button, Kind::disable },
        { Role::taskLabel, Kind::caption, [] { return SignQuestionWindow::taskCaption(3); } },
    };
}

// A label is tried first, then a button. A control that is neither keeps its text, without any
// message.
void setCaption(QWidget* control, const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        setButtonCaption(button, caption);
}

}  // namespace

const std::vector<NavigationRow>& navigationTable()
{
    // Built on the first call and kept for the rest of the run. Program's click handlers hold
    // references to single rows, so the table must stay one constant object whose rows never move.
    // The sign-question window serves both 2 and 3, so as a source it has rows only for 1, 5 and
    // "&Exit".
    static const std::vector<NavigationRow> table {
        { WindowId::menu, 1, WindowId::modalForm, intoExercise1() },
        { WindowId::menu, 2, WindowId::signQuestions, intoExercise2() },
        { WindowId::menu, 3, WindowId::signQuestions, intoExercise3() },
        { WindowId::menu, 5, WindowId::gapText, intoExercise5() },
        { WindowId::modalForm, 2, WindowId::signQuestions, intoExercise2FromExercise1() },
        { WindowId::modalForm, 3, WindowId::signQuestions, intoExercise3FromExercise1() },
        { WindowId::modalForm, 5, WindowId::gapText, intoExercise5() },
        { WindowId::signQuestions, 1, WindowId::modalForm, intoExercise1() },
        { WindowId::signQuestions, 5, WindowId::gapText, intoExercise5() },
        { WindowId::gapText, 1, WindowId::modalForm, intoExercise1() },
        { WindowId::gapText, 2, WindowId::signQuestions, intoExercise2() },
        { WindowId::gapText, 3, WindowId::signQuestions, intoExercise3() },
        { WindowId::modalForm, std::nullopt, WindowId::menu, {} },
        { WindowId::signQuestions, std::nullopt, WindowId::menu, {} },
        { WindowId::gapText, std::nullopt, WindowId::menu, {} },
    };
    return table;
}

const char* windowName(WindowId id)
{
    // There is no default label, so the compiler can warn when a new WindowId has no name here.
    switch (id) {
    case WindowId::background:
        return "hatter";
    case WindowId::about:
        return "sobre";
    case WindowId::menu:
        return "alap";
    case WindowId::modalForm:
        return "h10d1";
    case WindowId::signQuestions:
        return "h10d4";
    case WindowId::gapText:
        return "d5";
    }
    Q_UNREACHABLE();
}

// The row { modalForm, 2 } gives that window's jumpButton(2), and the same source without a number
// gives its exit button. The menu has buttons for numbered rows only. The source must not be null,
// as the error text reads its name.
QAbstractButton* navigationButton(const NavigationRow& row, Form* source)
{
    QAbstractButton* button = nullptr;
    if (auto* menu = qobject_cast<MainMenu*>(source); menu && row.exerciseNo)
        button = menu->exerciseButton(*row.exerciseNo);
    else if (auto* exercise = qobject_cast<ExerciseWindow*>(source))
        button = row.exerciseNo ? exercise->jumpButton(*row.exerciseNo)
                                : qobject_cast<QAbstractButton*>(exercise->control(Role::exitButton));
    if (!button) {
        qFatal("Navigation: %s has no button for %s", qPrintable(source->objectName()),
            row.exerciseNo ? qPrintable(QStringLiteral("exercise %1").arg(*row.exerciseNo)) : "Exit");
    }
    return button;
}

// Controls are looked up by role, and only an ExerciseWindow has roles. A change aimed at the menu
// would therefore end in qFatal(), which is why the "&Exit" rows carry empty lists.
QWidget* changedControl(const ControlChange& change, Form* target)
{
    auto* exercise = qobject_cast<ExerciseWindow*>(target);
    QWidget* control = exercise ? exercise->control(change.control) : nullptr;
    if (!control)
        qFatal("Navigation: %s has no control in role %d", qPrintable(target->objectName()), int(change.control));
    return control;
}

// The changes are made in the order of the list. An empty list leaves the target untouched, so it
// may then be any form.
void applyChanges(Form* target, const std::vector<ControlChange>& changes)
{
    for (const ControlChange& change : changes) {
        QWidget* control = changedControl(change, target);
        switch (change.kind) {
        case Kind::disable:
            control->setEnabled(false);
            break;
        case Kind::show:
            control->show();
            break;
        case Kind::caption:
            // The function is called without a null check, so each change of this kind must name
            // one.
            setCaption(control, change.caption());
            break;
        }
    }
}
