/*
 * Shows one window in two forms: a splash that a timer ends, and a box that stays until its button
 * is clicked. The constructor builds the controls and starts both timers; load() then places the
 * window and picks the form from state_.aboutShown. The splash timer asks for the menu and closes
 * the window, and an accepted close sets aboutShown, so the next window opens as the box. Work
 * that must wait until the window is active or painted starts in event().
 */
#include "app/about_window.h"

#include "app/about_text.h"
#include "common/announcer.h"
#include "common/bevel_panel.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/notifier.h"
#include "common/placement.h"
#include "common/twips.h"
#include "drills/program_state.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <utility>

namespace {

const QColor silver(0xC0, 0xC0, 0xC0);

// A label of the panel: black on the panel's own background.
QLabel* panelLabel(QWidget* panel, const char* name, const QRect& rect, const QString& caption, const QFont& font)
{
    QLabel* label = makeLabel(panel, name, rect, caption, font);
    setTextColour(label, Qt::black);
    return label;
}

// The timer repeats, as QTimer does by default, and is already running when it is returned. The
// parent owns it.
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
    setWindowTitle(tr("  About Vemsa!"));
    setBackColour(this, silver);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 12, FontStyle::bold));
    const QString times = QStringLiteral("Times New Roman");

    contentPanel_ = new BevelPanel(client(), "SSPanel1", twips(120, 120, 5175, 3135));
    setBackColour(contentPanel_, silver);
    titlePanel_ = new BevelPanel(contentPanel_, "SSPanel2", twips(1200, 480, 2655, 495), QStringLiteral("V E M S A !"));
    titlePanel_->setFont(designFont(times, 18, FontStyle::bold));
    setTextColour(titlePanel_, Qt::black);
    setBackColour(titlePanel_, silver);
    // Widened by 120 twips on each side about the same centre: the caption's
    // second line is a little wider in the substitute face.
    subtitleLabel_ = panelLabel(contentPanel_, "Label5", twips(960, 960, 3375, 615),
        tr("(Magyar mint idegen nyelv     Hungarian as a foreign language)"), designFont(times, 12));
    subtitleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    textbookLabel_ = makeLabel(contentPanel_, "Label1", twips(360, 1680, 3975, 255),
        tr("Based on a Hungarian textbook for foreigners"), designFont(times, 9, FontStyle::italic));
    imprintLabel_ = panelLabel(contentPanel_, "Label4", twips(360, 2040, 1455, 615),
        tr("Programmed in\nBudapest, 2026"), designFont(times, 9));
    frame1Picture_ = new PictureBox(
        client(), "Image3", twips(240, 3000, 615, 495), loadPicture(QStringLiteral(":/pictures/about_frame1.svg")));
    frame2Picture_ = new PictureBox(
        client(), "Image4", twips(960, 3000, 615, 495), loadPicture(QStringLiteral(":/pictures/about_frame2.svg")));
    frame3Picture_ = new PictureBox(
        client(), "Image5", twips(1680, 3000, 615, 495), loadPicture(QStringLiteral(":/pictures/about_frame3.svg")));
    for (PictureBox* frame : { frame1Picture_, frame2Picture_, frame3Picture_ })
        frame->hide();
    animatedPicture_ = new PictureBox(contentPanel_, "Image1", twips(4560, 120, 495, 495));
    animatedPicture_->setAccessibleName(tr("Animated picture"));
    informationPicture_ = new PictureBox(contentPanel_, "Image2", twips(4680, 2640, 360, 360),
        loadPicture(QStringLiteral(":/pictures/information.svg")));
    informationPicture_->setAccessibleName(tr("More information"));
    informationInvitationLabel_ = panelLabel(contentPanel_, "Label6", twips(1920, 2760, 2775, 255),
        tr("For more information click here:"), designFont(times, 9.75, FontStyle::italic));
    closeButton_ = makeButton(client(), "Command1", twips(360, 2760, 855, 375), tr("&OK"),
        designFont(QStringLiteral("MS Sans Serif"), 9.75, FontStyle::bold));
    setBackColour(closeButton_, silver);
    closeButton_->hide();
    // The button is a sibling of the content panel and lies inside its rectangle (x 360 to 1215
    // within 120 to 5295), so it must stay above the panel to be seen and clicked.
    closeButton_->raise();
    // Both timers run from here on, but their timeouts arrive through the event loop. For the
    // About box, load() follows the construction directly and has the splash timer stopped by
    // applyMenuForm().
    splashTimer_ = makeTimer(this, "Timer1", 800);
    frameTimer_ = makeTimer(this, "Timer2", 700);

    connect(splashTimer_, &QTimer::timeout, this, &AboutWindow::endSplash);
    connect(frameTimer_, &QTimer::timeout, this, &AboutWindow::nextFrame);
    connect(informationPicture_, &PictureBox::clicked, this, &AboutWindow::showInformation);
    connect(closeButton_, &QPushButton::clicked, this, &AboutWindow::closeAboutBox);
    finishDesign();
}

void AboutWindow::load()
{
    centreForm(this);
    setTopmost(this, true);
    // nextFrame() finds its place by comparing the picture shown with the three frames, so the
    // animation needs one of them to begin with.
    animatedPicture_->setPicture(frame1Picture_->picture());
    show();
    if (!state_.aboutShown) {
        waitCursorDue_ = true;
        closeButton_->hide();
    } else {
        applyMenuForm();
    }
}

// Can run twice for one box: from load(), and again from Program::openAboutFromMenu(). If the
// window was already open, load() does not run and the second call alone gives it this form.
void AboutWindow::applyMenuForm()
{
    // Clearing the flag lets the next activation announce the texts again.
    textsTold_ = false;
    splashTimer_->stop();
    // The flag starts out true, so without this afterFirstFrame() would put the hourglass on the
    // box.
    waitCursorDue_ = false;
    unsetCursor();
    closeButton_->setEnabled(true);
    closeButton_->show();
    // "OK" keeps the focus as the box opens; Tab reaches the picture.
    informationPicture_->makeKeyboardClickable();
    setTabOrder(closeButton_, informationPicture_);
    closeButton_->setFocus();
}

// A screen reader reads the About box's title and its focused button as it
// opens, and none of its labels: it is told them once.
bool AboutWindow::event(QEvent* event)
{
    // The order of the conditions matters: std::exchange() runs only if the first two hold, so
    // activating the splash does not use up the single announcement.
    if (event->type() == QEvent::WindowActivate && state_.aboutShown && !std::exchange(textsTold_, true))
        Announcer::of(this)->announce(spokenTexts());
    const bool handled = Form::event(event);
    // The base class has handled the paint by now. The zero timer runs afterFirstFrame() from the
    // event loop, outside the paint event, and the flag keeps later paints from starting it again.
    if (event->type() == QEvent::Paint && !firstFrameDrawn_) {
        firstFrameDrawn_ = true;
        QTimer::singleShot(0, this, &AboutWindow::afterFirstFrame);
    }
    return handled;
}

// Each text a sentence of its own, as the screen reader pauses after one.
QString AboutWindow::spokenTexts() const
{
    QStringList texts;
    for (QString text : { titlePanel_->text(), subtitleLabel_->text(), textbookLabel_->text(), imprintLabel_->text(),
             informationInvitationLabel_->text() }) {
        // simplified() turns the line break inside the imprint into a space, so it is read as
        // "Programmed in Budapest, 2026." with the full stop added below. The invitation already
        // ends in a colon and gets none. An empty text skips that test, because back() needs at
        // least one character.
        text = text.simplified();
        if (!text.isEmpty() && !QStringLiteral(".!?:").contains(text.back()))
            text += QLatin1Char('.');
        texts << text;
    }
    return texts.join(QLatin1Char(' '));
}

void AboutWindow::afterFirstFrame()
{
    if (waitCursorDue_)
        setCursor(Qt::WaitCursor);
    waitCursorDue_ = false;
    emit firstFrameDrawn();
}

void AboutWindow::endSplash()
{
    // While the information message is open the splash waits for it.
    if (informationOpen_) {
        // The timer repeats, so it is stopped once the end is noted; showInformation() carries it
        // out when the message closes.
        splashTimer_->stop();
        splashEndDue_ = true;
        return;
    }
    // The menu comes first: by default Qt quits the application when its last visible window
    // closes, and at this point the splash may be the only one.
    emit menuRequested();
    close();
}

void AboutWindow::nextFrame()
{
    // The picture shown is itself the position in the cycle, so no counter is kept. The else chain
    // allows one step per tick: frame 1, 2, 3, then 1 again, a round of 3 x 700 = 2100 ms. A
    // picture equal to none of the frames stays as it is.
    const Picture& shown = animatedPicture_->picture();
    if (shown == frame1Picture_->picture())
        animatedPicture_->setPicture(frame2Picture_->picture());
    else if (shown == frame2Picture_->picture())
        animatedPicture_->setPicture(frame3Picture_->picture());
    else if (shown == frame3Picture_->picture())
        animatedPicture_->setPicture(frame1Picture_->picture());
}

void AboutWindow::showInformation()
{
    informationOpen_ = true;
    notifier_.message(aboutInformation(), MessageStyle::information, tr("About Vemsa!"));
    // Cleared before endSplash() is called below, which would otherwise put the end off again. If
    // the message opens after 500 ms and the timer fires at 800 ms, the splash closes as soon as
    // the message does.
    informationOpen_ = false;
    if (splashEndDue_) {
        splashEndDue_ = false;
        endSplash();
    }
}

void AboutWindow::closeAboutBox()
{
    close();
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    // The window has no close box: the window manager cannot close the splash
    // early, or the menu would never open, nor the About box, which "&OK"
    // closes.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
    if (event->isAccepted())
        state_.aboutShown = true;
}
