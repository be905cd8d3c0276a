#pragma once

#include <QPalette>
#include <QProxyStyle>
#include <unordered_map>
#include <vector>

// One palette for each set of colours the program draws with.
//
// Every window is built afresh when it opens, and Qt gives each control with
// colours of its own a new palette then, even from the same colours. The
// style keys the pixmaps it keeps of buttons, frames and boxes by the palette,
// so a rebuilt window would find none of the pixmaps drawn for its last build,
// and the cache would fill up with pixmaps and keys that nothing asks for again.
class SharedPalettes {
public:
    // The stored palette with the colours of `palette`.
    const QPalette& shared(const QPalette& palette);

private:
    std::vector<QPalette> distinct_;
    std::unordered_map<qint64, std::size_t> byCacheKey_;
};

// The application's style with each drawing request's palette replaced by the
// shared one of the same colours: what is drawn stays the same, and so does
// what the style caches.
class SharedPaletteStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps `base`, or the platform's default style when it is null.
    explicit SharedPaletteStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

private:
    mutable SharedPalettes palettes_;
};

// Makes SharedPaletteStyle the application's style.
void installSharedPaletteStyle();
