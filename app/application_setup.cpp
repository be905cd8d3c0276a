/*
 * One-time set-up that needs a live QApplication, and an icon painted from one SVG into four
 * separate pixmaps.
 */
#include "app/application_setup.h"

#include "common/accessibility.h"
#include "common/fonts.h"
#include "common/shared_palette_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("vemsa"));
    registerFontSubstitutes();
    installWindowAccessibility();
    installSharedPaletteStyle();
}

QIcon programIcon()
{
    QSvgRenderer picture(QStringLiteral(":/pictures/vemsa.svg"));
    QIcon icon;
    for (int side : { 16, 32, 48, 64 }) {
        QPixmap pixmap(side, side);
        // A new pixmap holds undefined pixels until it is filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        picture.render(&painter);
        // Painting has to end before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
