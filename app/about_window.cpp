#include "app/about_window.h"

#include "app/about_text.h"
#include "common/bevel_panel.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/notifier.h"
#include "common/placement.h"
#include "common/program_state.h"
#include "common/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor silver(0xC0, 0xC0, 0xC0);

// A label of the panel: black on the panel's own background.
QLabel* panelLabel(QWidget* panel, const char* name, const QRect& rect, const QString& caption, const QFont& font)
{
    QLabel* label = makeLabel(panel, name, rect, caption, font);
    setTextColour(label, Qt::black);
    return label;
}

QTimer* makeTimer(QObject* parent, const char* name, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    timer->start();
    return timer;
}

}  // namespace

AboutWindow::AboutWindow(ProgramState& state, Notifier& notifier)
    : Form("sobre", twipsSize(5445, 3405), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      notifier_(notifier)
{
    setWindowTitle(QStringLiteral("  About Vemsa!"));
    setBackColour(this, silver);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 12, FontStyle::Bold));
    const QString times = QStringLiteral("Times New Roman");

    SSPanel1 = new BevelPanel(client(), "SSPanel1", twips(120, 120, 5175, 3135));
    setBackColour(SSPanel1, silver);
    SSPanel2 = new BevelPanel(SSPanel1, "SSPanel2", twips(1200, 480, 2655, 495), QStringLiteral("V E M S A !"));
    SSPanel2->setFont(designFont(times, 18, FontStyle::Bold));
    setTextColour(SSPanel2, Qt::black);
    setBackColour(SSPanel2, silver);
    // Widened by 120 twips on each side about the same centre: the caption's
    // second line is a little wider in the substitute face.
    Label5 = panelLabel(SSPanel1, "Label5", twips(960, 960, 3375, 615),
        QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"), designFont(times, 12));
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1 = makeLabel(SSPanel1, "Label1", twips(360, 1680, 3975, 255),
        QStringLiteral("Based on a Hungarian textbook for foreigners"), designFont(times, 9, FontStyle::Italic));
    Label4 = panelLabel(SSPanel1, "Label4", twips(360, 2040, 1455, 615),
        QStringLiteral("Programmed in\nBudapest, 2026"), designFont(times, 9));
    Image3 = new PictureBox(
        client(), "Image3", twips(240, 3000, 615, 495), loadPicture(QStringLiteral(":/pictures/about_frame1.svg")));
    Image4 = new PictureBox(
        client(), "Image4", twips(960, 3000, 615, 495), loadPicture(QStringLiteral(":/pictures/about_frame2.svg")));
    Image5 = new PictureBox(
        client(), "Image5", twips(1680, 3000, 615, 495), loadPicture(QStringLiteral(":/pictures/about_frame3.svg")));
    for (PictureBox* frame : { Image3, Image4, Image5 })
        frame->hide();
    Image1 = new PictureBox(SSPanel1, "Image1", twips(4560, 120, 495, 495));
    Image1->setAccessibleName(QStringLiteral("Animated picture"));
    Image2 = new PictureBox(
        SSPanel1, "Image2", twips(4680, 2640, 360, 360), loadPicture(QStringLiteral(":/pictures/information.svg")));
    Image2->setAccessibleName(QStringLiteral("More information"));
    Label6 = panelLabel(SSPanel1, "Label6", twips(1920, 2760, 2775, 255),
        QStringLiteral("For more information click here:"), designFont(times, 9.75, FontStyle::Italic));
    Command1 = makeButton(client(), "Command1", twips(360, 2760, 855, 375), QStringLiteral("&OK"),
        designFont(QStringLiteral("MS Sans Serif"), 9.75, FontStyle::Bold));
    setBackColour(Command1, silver);
    Command1->hide();
    Command1->raise();
    Timer1 = makeTimer(this, "Timer1", 800);
    Timer2 = makeTimer(this, "Timer2", 700);

    connect(Timer1, &QTimer::timeout, this, &AboutWindow::timer1Tick);
    connect(Timer2, &QTimer::timeout, this, &AboutWindow::timer2Tick);
    connect(Image2, &PictureBox::clicked, this, &AboutWindow::image2Click);
    connect(Command1, &QPushButton::clicked, this, &AboutWindow::command1Click);
    finishDesign();
}

void AboutWindow::load()
{
    centerForm(this);
    setTopmost(this, true);
    Image1->setPicture(Image3->picture());
    show();
    if (state_.aboutShown == 0) {
        waitCursorDue_ = true;
        Command1->hide();
    } else {
        applyMenuForm();
    }
}

void AboutWindow::applyMenuForm()
{
    Timer1->stop();
    waitCursorDue_ = false;
    unsetCursor();
    Command1->setEnabled(true);
    Command1->show();
}

bool AboutWindow::event(QEvent* event)
{
    const bool handled = Form::event(event);
    if (event->type() == QEvent::Paint && !firstFrameDrawn_) {
        firstFrameDrawn_ = true;
        QTimer::singleShot(0, this, &AboutWindow::afterFirstFrame);
    }
    return handled;
}

void AboutWindow::afterFirstFrame()
{
    if (waitCursorDue_)
        setCursor(Qt::WaitCursor);
    waitCursorDue_ = false;
    emit firstFrameDrawn();
}

void AboutWindow::timer1Tick()
{
    // While the information message is open the splash waits for it.
    if (informationOpen_) {
        Timer1->stop();
        startupDue_ = true;
        return;
    }
    emit menuRequested();
    close();
}

void AboutWindow::timer2Tick()
{
    const Picture& shown = Image1->picture();
    if (shown == Image3->picture())
        Image1->setPicture(Image4->picture());
    else if (shown == Image4->picture())
        Image1->setPicture(Image5->picture());
    else if (shown == Image5->picture())
        Image1->setPicture(Image3->picture());
}

void AboutWindow::image2Click()
{
    informationOpen_ = true;
    notifier_.message(aboutInformation(), MessageStyle::Information, QStringLiteral("About Vemsa!"));
    informationOpen_ = false;
    if (startupDue_) {
        startupDue_ = false;
        timer1Tick();
    }
}

void AboutWindow::command1Click()
{
    close();
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    // The splash has no close box: the window manager cannot close it early,
    // or the menu would never open.
    if (event->spontaneous() && state_.aboutShown == 0) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
    if (event->isAccepted())
        state_.aboutShown = 1;
}
