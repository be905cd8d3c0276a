#include "common/placement.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

void centerForm(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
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
    QMenu* mnuOptions = menuBar->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    QAction* mnuOntop = mnuOptions->addAction(QStringLiteral("On&Top"));
    mnuOntop->setObjectName(QStringLiteral("mnuOntop"));
    mnuOntop->setCheckable(true);
    // Qt has already flipped the check mark when triggered() arrives; follow it.
    QObject::connect(mnuOntop, &QAction::triggered, window, [window](bool checked) { setTopmost(window, checked); });
    return mnuOntop;
}
