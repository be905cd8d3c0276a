#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;

// An SVG picture of the program's resources. It is read when it is first
// drawn, and drawn again from a pixmap of the last size it was drawn at.
class SvgPicture {
public:
    explicit SvgPicture(QString path);
    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    // The picture stretched to `size` logical pixels, sharp at `pixelRatio`.
    const QPixmap& pixmap(const QSize& size, qreal pixelRatio) const;

private:
    QString path_;
    mutable std::unique_ptr<QSvgRenderer> renderer_;
    mutable QPixmap pixmap_;
};

// A picture shared by the boxes that show it. Two boxes show the same
// picture when they hold the same one.
using Picture = std::shared_ptr<const SvgPicture>;

// The picture of a resource, for example ":/pictures/vemsa.svg": the same
// one for every caller while any of them holds it.
Picture loadPicture(const QString& path);

// An image box: shows its picture stretched to the whole box, sharp at any scale.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const char* name, const QRect& rect, Picture picture = {});

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);
    // A thin black line around the picture.
    void setSingleBorder(bool on);
    // The picture takes the focus by Tab and is clicked by Enter or Space too.
    void makeKeyboardClickable();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The focus is drawn around the picture.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Picture picture_;
    bool border_ = false;
};
