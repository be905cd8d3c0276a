#include "common/placement.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

namespace {

// The frame that the window manager put around the program's last framed
// window; a window not framed yet is expected to get the same.
QMargins lastFrame;

QMargins frameOf(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom());
}

QPoint centredPosition(const QWidget* window, const QMargins& frame)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return window->pos();
    const QRect area = screen->geometry();
    const QSize size = window->size().grownBy(frame);
    return QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

// The frame is known only once the window manager has framed the window, just
// before it first appears. Until then the window watches for it; if it differs
// from the frame the window was centred with, the window is centred again,
// unless it has been moved meanwhile.
class FrameWatch : public QObject {
    Q_OBJECT
public:
    FrameWatch(QWidget* window, const QMargins& assumed, const QPoint& placed)
        : QObject(window), window_(window), assumed_(assumed), placed_(placed)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint && type != QEvent::Show)
            return false;
        const QMargins frame = frameOf(window_);
        if (frame.isNull())
            return false;
        lastFrame = frame;
        if (frame != assumed_ && window_->pos() == placed_)
            window_->move(centredPosition(window_, frame));
        deleteLater();
        window_->removeEventFilter(this);
        return false;
    }

private:
    QWidget* window_;
    QMargins assumed_;
    QPoint placed_;
};

}  // namespace

void centreForm(QWidget* window)
{
    const QMargins known = frameOf(window);
    const QMargins frame = known.isNull() ? lastFrame : known;
    const QPoint position = centredPosition(window, frame);
    window->move(position);
    if (known.isNull())
        new FrameWatch(window, frame, position);
}

void setTopmost(QWidget* window, bool topmost)
{
    if (!window->isVisible()) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
        return;
    }
    // Changing the flag re-creates the native window hidden: show it again where
    // it was and give the keyboard focus back.
    const QRect geometry = window->geometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    window->setGeometry(geometry);
    window->show();
    window->activateWindow();
}

QAction* addOnTopMenu(QMenuBar* menuBar, QWidget* window)
{
    QMenu* optionsMenu = menuBar->addMenu(QCoreApplication::translate("OptionsMenu", "&Options"));
    optionsMenu->setObjectName(QStringLiteral("mnuOptions"));
    //: The menu item that keeps the window above all others; it has a check mark.
    QAction* onTopAction = optionsMenu->addAction(QCoreApplication::translate("OptionsMenu", "On&Top"));
    onTopAction->setObjectName(QStringLiteral("mnuOntop"));
    onTopAction->setCheckable(true);
    // Qt has already flipped the check mark when triggered() arrives; follow it.
    QObject::connect(onTopAction, &QAction::triggered, window, [window](bool checked) { setTopmost(window, checked); });
    return onTopAction;
}

#include "placement.moc"
