#include "app/main_menu.h"

#include "common/animated_button.h"
#include "common/bevel_panel.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/placement.h"
#include "common/program_state.h"
#include "common/twips.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

QFont descriptionFont()
{
    return designFont(QStringLiteral("MS Serif"), 9.75, FontStyle::Bold);
}

std::vector<Picture> buttonFrames()
{
    return { loadPicture(QStringLiteral(":/pictures/button_frame1.svg")),
        loadPicture(QStringLiteral(":/pictures/button_frame2.svg")),
        loadPicture(QStringLiteral(":/pictures/button_frame3.svg")) };
}

}  // namespace

MainMenu::MainMenu(ProgramState& state)
    : Form("alap", twipsSize(5985, 6915),
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state)
{
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, FontStyle::Bold));

    Panel3D1 = new BevelPanel(
        client(), "Panel3D1", twips(360, 240, 5295, 750), QStringLiteral("Choose an exercise and click the icon"));
    Panel3D1->setFont(designFont(QStringLiteral("Times New Roman"), 14.25, FontStyle::Bold));
    setTextColour(Panel3D1, QColor(0x00, 0x80, 0x80));
    setBackColour(Panel3D1, QColor(0xC0, 0xC0, 0xC0));

    AniButton1 = exerciseButton("AniButton1", twips(240, 1560, 1215, 510), QStringLiteral("&1"));
    Label1 = makeLabel(client(), "Label1", twips(1680, 1560, 3855, 495),
        QStringLiteral("Write the \"-hat/-het\" modal form of the verbs."), descriptionFont());
    AniPushButton1 = exerciseButton("AniPushButton1", twips(240, 2160, 1215, 510), QStringLiteral("&2"));
    Label3 = makeLabel(client(), "Label3", twips(1680, 2160, 3855, 495),
        QStringLiteral("Answer the qustions according to the signs. (-hat/-het)"), descriptionFont());
    AniButton4 = exerciseButton("AniButton4", twips(240, 2760, 1215, 510), QStringLiteral("&3"));
    Label4 = makeLabel(client(), "Label4", twips(1680, 2880, 3855, 495),
        QStringLiteral("Put in the missing word or suffix."), descriptionFont());
    AniPushButton3 = exerciseButton("AniPushButton3", twips(240, 3360, 1215, 510), QStringLiteral("&5"));
    Label6 = makeLabel(client(), "Label6", twips(1680, 3480, 4215, 375),
        QStringLiteral("Put in the missing words and suffixis."), descriptionFont());
    Command1 = makeButton(client(), "Command1", twips(2040, 5880, 1215, 495), QStringLiteral("&End"),
        designFont(QStringLiteral("MS Sans Serif"), 12, FontStyle::Bold));
    setBackColour(Command1, QApplication::palette().color(QPalette::Base));
    connect(Command1, &QPushButton::clicked, this, &MainMenu::endRequested);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuabout = mnuHelp->addAction(QStringLiteral("&About..."));
    mnuabout->setObjectName(QStringLiteral("mnuabout"));
    connect(mnuabout, &QAction::triggered, this, &MainMenu::aboutRequested);
    finishDesign();
}

AnimatedButton* MainMenu::exerciseButton(const char* name, const QRect& rect, const QString& caption)
{
    auto* button = new AnimatedButton(client(), name, rect, caption, buttonFrames());
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), 13.5, FontStyle::Bold));
    setTextColour(button, QApplication::palette().color(QPalette::Text));
    setBackColour(button, QColor(0xE0, 0xE0, 0xE0));
    return button;
}

void MainMenu::load()
{
    emit backgroundRequested();
    centerForm(this);
    setTopmost(this, true);
    initMessages(state_);
    state_.appTitle += QStringLiteral(" --- 10. lecke");
    setWindowTitle(state_.appTitle);
}
