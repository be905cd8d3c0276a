#include "common/notifier.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>

namespace {

QMessageBox::Icon iconOf(MessageStyle style)
{
    switch (style) {
    case MessageStyle::stop:
        return QMessageBox::Critical;
    case MessageStyle::exclamation:
        return QMessageBox::Warning;
    case MessageStyle::information:
        break;
    }
    return QMessageBox::Information;
}

// GNOME's title bar font is Cantarell Bold 11 pt, the largest of the usual
// desktops' (openbox draws sans 8 pt bold).
constexpr qreal largestTitlePointSize = 11.0;

// Qt cannot ask the window manager for the font of its title bars. A platform
// theme that knows it (KDE's) gives it as the MDI title font; elsewhere that
// is the program's font. Window managers draw titles bold, and at least as
// large as GNOME's, so a title measured so is never wider in the real bar.
QFont titleBarFont()
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    if (QFontInfo(font).pointSizeF() < largestTitlePointSize)
        font.setPointSizeF(largestTitlePointSize);
    return font;
}

// The width a frame needs to show the whole title: the title, and beside it
// the window's icon and the minimise, maximise and close buttons that a window
// manager may draw (openbox's default layout has all four; GNOME's close
// alone, but wider), each taken as two lines of the title wide, and one such
// slot more for the margins at the bar's ends. All of it in logical pixels: a window
// manager that scales its frame with the screen (mutter at scale 2) grows
// title and buttons with the device pixel ratio just as a logical pixel does,
// and one that does not (openbox under QT_SCALE_FACTOR) needs less.
int titleBarWidth(const QString& title)
{
    const QFontMetrics metrics(titleBarFont());
    const int slot = 2 * metrics.height();
    const int iconAndButtons = 4 * slot;
    const int endMargins = slot;
    return metrics.horizontalAdvance(title) + iconAndButtons + endMargins;
}

// QMessageBox fixes its size for its text when it is shown; its allowance for
// the title (the MDI title font's width and 50 pixels) is short of a real
// title bar, and the window manager elides what does not fit. The one width
// of ours it keeps is its layout's minimum, so a spacer across the columns
// carries the title's need, in the first row, where it adds no height.
// QMessageBox builds a new layout when its icon or extra texts change: this
// comes after all of them.
void reserveTitleWidth(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins() + box.contentsMargins();
    const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(std::max(width, 0), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), 0, 0, 1,
        grid->columnCount());
}

}  // namespace

MessageBoxNotifier::MessageBoxNotifier()
{
    QObject::connect(qApp, &QApplication::focusChanged, &connections_, [this](QWidget*, QWidget* now) {
        if (now && !qobject_cast<QMessageBox*>(now->window()))
            lastActiveWindow_ = now->window();
    });
}

void MessageBoxNotifier::message(const QString& text, MessageStyle style, const QString& title)
{
    QWidget* over = QApplication::activeWindow();
    if (!over || qobject_cast<QMessageBox*>(over))
        over = lastActiveWindow_;
    // The program's texts break lines with CR LF; the label wants a bare LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // On the heap behind a guard: the box must never be freed by anyone but
    // its owner, and it is modal to the whole program, so no window of it
    // takes input until it is answered.
    QPointer<QMessageBox> box = new QMessageBox(iconOf(style), title, shown, QMessageBox::Ok, over);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    // The message is read, not worked on; a label that takes the focus to
    // select its text is skipped by Orca 51, which reads a box's labels only
    // where they take no focus.
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    if (over && over->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    reserveTitleWidth(*box);
    box->exec();
    delete box;
}

void MessageBoxNotifier::beep()
{
    QApplication::beep();
}
