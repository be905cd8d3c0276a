/*
 * Draws the vector picture anew at 16, 32, 48 and 64 pixels, so that each raster in the icon is
 * sharp at its own size.
 */
#include "app/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon programIcon()
{
    QSvgRenderer picture(QStringLiteral(":/pictures/vemsa.svg"));
    QIcon icon;
    for (int side : { 16, 32, 48, 64 }) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        picture.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
