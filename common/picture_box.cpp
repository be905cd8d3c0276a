/*
 * Draws SVG pictures in clickable boxes and shares each loaded picture between the boxes that show
 * it. loadPicture() hands out shared pictures by path, and a box's paintEvent() asks its picture
 * for a pixmap of the size and pixel ratio it needs. The picture parses its SVG at the first such
 * request and keeps only the last pixmap, so boxes of different sizes sharing it make it render
 * again.
 */
#include "common/picture_box.h"

#include "common/controls.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

SvgPicture::SvgPicture(QString path) : path_(std::move(path))
{
}

// Defined here, where QSvgRenderer is a complete type, as the unique_ptr needs to delete it.
SvgPicture::~SvgPicture() = default;

const QPixmap& SvgPicture::pixmap(const QSize& size, qreal pixelRatio) const
{
    // Compared in rounded logical pixels: 33 wide at ratio 1.5 is stored as 50, and 50 / 1.5
    // rounds back to 33.
    if (pixmap_.deviceIndependentSize().toSize() == size && pixmap_.devicePixelRatio() == pixelRatio)
        return pixmap_;
    if (size.isEmpty()) {
        pixmap_ = QPixmap();
        return pixmap_;
    }
    if (!renderer_) {
        renderer_ = std::make_unique<QSvgRenderer>(path_);
        renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    pixmap_ = QPixmap(size * pixelRatio);
    // Set before painting starts, so that the painter takes logical coordinates.
    pixmap_.setDevicePixelRatio(pixelRatio);
    pixmap_.fill(Qt::transparent);
    QPainter painter(&pixmap_);
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap_;
}

Picture loadPicture(const QString& path)
{
    // Held weakly: a picture goes with the last window that shows it.
    static QHash<QString, std::weak_ptr<const SvgPicture>> loaded;
    std::weak_ptr<const SvgPicture>& entry = loaded[path];
    // Empty for a new path and for a picture already released; both are loaded afresh.
    Picture picture = entry.lock();
    if (!picture) {
        picture = std::make_shared<const SvgPicture>(path);
        entry = picture;
    }
    return picture;
}

PictureBox::PictureBox(QWidget* parent, const char* name, const QRect& rect, Picture picture)
    : QWidget(parent), picture_(std::move(picture))
{
    place(this, name, rect);
}

void PictureBox::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureBox::setSingleBorder(bool on)
{
    border_ = on;
    update();
}

void PictureBox::makeKeyboardClickable()
{
    setFocusPolicy(Qt::TabFocus);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
    if (picture_ && !inside.isEmpty())
        painter.drawPixmap(inside.topLeft(), picture_->pixmap(inside.size(), devicePixelRatioF()));
    if (border_) {
        painter.setPen(QPen(Qt::black, 1));
        // The pen is centred on its line, so half a pixel inwards fills exactly the outermost
        // pixels that the picture leaves free.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the box cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    const bool clicks
        = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // Enter on the keypad carries the keypad modifier, so that one is allowed.
    if (!clicks || !(focusPolicy() & Qt::TabFocus) || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    emit clicked();
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    // paintEvent() draws the focus frame by hasFocus(), so a change of focus needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
