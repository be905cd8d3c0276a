/*
 * Builds the main menu and turns its clicks into signals. Program connects the exercise buttons
 * itself, through exerciseButton(), while "&End" and "&About..." are passed on as the menu's own
 * signals. load() asks for the background window, places the menu and prepares the shared messages
 * and title. Exercises are addressed by number, and the menu has no exercise 4.
 */
#include "app/main_menu.h"

#include "common/animated_button.h"
#include "common/bevel_panel.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/placement.h"
#include "common/twips.h"
#include "drills/drill_texts.h"
#include "drills/program_state.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

QFont taskFont()
{
    return designFont(QStringLiteral("MS Serif"), 9.75, FontStyle::bold);
}

// Called once for each exercise button. The order of the list is the order in which the button
// receives its frames.
std::vector<Picture> buttonFrames()
{
    return { loadPicture(QStringLiteral(":/pictures/button_frame1.svg")),
        loadPicture(QStringLiteral(":/pictures/button_frame2.svg")),
        loadPicture(QStringLiteral(":/pictures/button_frame3.svg")) };
}

}  // namespace

// Qt::CustomizeWindowHint turns off the default title bar hints, so the ones wanted are named one
// by one. No maximise hint is among them.
MainMenu::MainMenu(ProgramState& state)
    : Form("alap", twipsSize(5985, 6915),
          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state)
{
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, FontStyle::bold));

    instructionPanel_
        = new BevelPanel(client(), "Panel3D1", twips(360, 240, 5295, 750), tr("Choose an exercise and click the icon"));
    instructionPanel_->setFont(designFont(QStringLiteral("Times New Roman"), 14.25, FontStyle::bold));
    setTextColour(instructionPanel_, QColor(0x00, 0x80, 0x80));
    setBackColour(instructionPanel_, QColor(0xC0, 0xC0, 0xC0));

    // The tasks beside buttons 1 and 3 are taken from the exercise windows' classes, so a change
    // of wording there shows here too. Those beside 2 and 5 are worded here.
    exercise1Button_ = makeExerciseButton("AniButton1", twips(240, 1560, 1215, 510), QStringLiteral("&1"));
    exercise1TaskLabel_
        = makeLabel(client(), "Label1", twips(1680, 1560, 3855, 495), ModalFormWindow::taskCaption(), taskFont());
    exercise2Button_ = makeExerciseButton("AniPushButton1", twips(240, 2160, 1215, 510), QStringLiteral("&2"));
    //: The task beside exercise button 2, two lines of about 255 pixels. "qustions" is the program's own misspelling,
    //: kept on purpose: translate the sense.
    exercise2TaskLabel_ = makeLabel(client(), "Label3", twips(1680, 2160, 3855, 495),
        tr("Answer the qustions according to the signs. (-hat/-het)"), taskFont());
    exercise3Button_ = makeExerciseButton("AniButton4", twips(240, 2760, 1215, 510), QStringLiteral("&3"));
    exercise3TaskLabel_
        = makeLabel(client(), "Label4", twips(1680, 2880, 3855, 495), SignQuestionWindow::task(3), taskFont());
    exercise5Button_ = makeExerciseButton("AniPushButton3", twips(240, 3360, 1215, 510), QStringLiteral("&5"));
    //: The task beside exercise button 5, one line of about 280 pixels. "suffixis" is the program's own misspelling,
    //: kept on purpose: translate the sense.
    exercise5TaskLabel_ = makeLabel(
        client(), "Label6", twips(1680, 3480, 4215, 375), tr("Put in the missing words and suffixis."), taskFont());
    // Each button is heard with the task beside it.
    for (int exercise : exerciseNumbers)
        exerciseButton(exercise)->setAccessibleDescription(taskLabel(exercise)->text());
    endButton_ = makeButton(client(), "Command1", twips(2040, 5880, 1215, 495), tr("&End"),
        designFont(QStringLiteral("MS Sans Serif"), 12, FontStyle::bold));
    // Taken from the application's palette as the menu is built, unlike the fixed greys of the
    // panel and the exercise buttons.
    setBackColour(endButton_, QApplication::palette().color(QPalette::Base));
    // Signal to signal: the menu closes nothing itself and leaves that to Program::end().
    connect(endButton_, &QPushButton::clicked, this, &MainMenu::endRequested);

    helpMenu_ = menuBar()->addMenu(tr("&Help"));
    helpMenu_->setObjectName(QStringLiteral("mnuHelp"));
    aboutAction_ = helpMenu_->addAction(tr("&About..."));
    aboutAction_->setObjectName(QStringLiteral("mnuabout"));
    connect(aboutAction_, &QAction::triggered, this, &MainMenu::aboutRequested);
    finishDesign();
}

// Gives the exercise buttons their common look. The ampersand in the caption makes the digit a
// shortcut, so "&2" answers to Alt+2. The button is made as a child of client().
AnimatedButton* MainMenu::makeExerciseButton(const char* name, const QRect& rect, const QString& caption)
{
    auto* button = new AnimatedButton(client(), name, rect, caption, buttonFrames());
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), 13.5, FontStyle::bold));
    setTextColour(button, QApplication::palette().color(QPalette::Text));
    setBackColour(button, QColor(0xE0, 0xE0, 0xE0));
    return button;
}

AnimatedButton* MainMenu::exerciseButton(int exercise) const
{
    // The array holds bare pointers without their numbers, so position alone ties a button to its
    // exercise: the fourth entry stands for exercise 5.
    return forExercise(exercise, std::array { exercise1Button_, exercise2Button_, exercise3Button_, exercise5Button_ });
}

QLabel* MainMenu::taskLabel(int exercise) const
{
    // The same order as in exerciseButton(); otherwise the constructor would describe a button
    // with the task of another exercise.
    return forExercise(
        exercise, std::array { exercise1TaskLabel_, exercise2TaskLabel_, exercise3TaskLabel_, exercise5TaskLabel_ });
}

void MainMenu::load()
{
    // Program::showBackground() is connected directly, so it has run when this line is done and
    // the background is there before the menu is shown.
    emit backgroundRequested();
    centreForm(this);
    setTopmost(this, true);
    initMessages(state_);
    // Added to the title as it stands after initMessages(), so the two steps must keep this order.
    // The longer title stays in state_, where the windows that share it find it too.
    state_.appTitle += QStringLiteral(" --- 10. lecke");
    setWindowTitle(state_.appTitle);
}
