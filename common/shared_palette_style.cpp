#include "common/shared_palette_style.h"

#include <QApplication>
#include <QStyleOption>

namespace {

// Every build of a window brings new palettes, so the palettes already matched
// are forgotten from time to time; the colour sets stay. Past this many colour
// sets the store starts again: the program has a few dozen.
constexpr std::size_t matchedLimit = 1024;
constexpr std::size_t colourSetLimit = 256;

// Draws with a copy of `option` that carries the shared palette, when the
// option is an `Option`.
template <class Option, class Draw>
bool drawShared(const QStyleOption* option, SharedPalettes& palettes, const Draw& draw)
{
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed)
        return false;
    Option copy(*typed);
    // The group the control is drawn in (disabled, inactive) is the option's own.
    const QPalette::ColorGroup group = copy.palette.currentColorGroup();
    copy.palette = palettes.shared(copy.palette);
    copy.palette.setCurrentColorGroup(group);
    draw(&copy);
    return true;
}

// The option types of the controls the program's windows show; others are
// drawn with their palette as it is.
template <class Draw> void drawPlainOption(const QStyleOption* option, SharedPalettes& palettes, const Draw& draw)
{
    if (!option) {
        draw(option);
        return;
    }
    const bool shared = drawShared<QStyleOptionButton>(option, palettes, draw)
        || drawShared<QStyleOptionFrame>(option, palettes, draw)
        || drawShared<QStyleOptionFocusRect>(option, palettes, draw)
        || drawShared<QStyleOptionMenuItem>(option, palettes, draw)
        || drawShared<QStyleOptionComboBox>(option, palettes, draw)
        || drawShared<QStyleOptionSlider>(option, palettes, draw)
        || (option->type == QStyleOption::SO_Default && drawShared<QStyleOption>(option, palettes, draw));
    if (!shared)
        draw(option);
}

}  // namespace

const QPalette& SharedPalettes::shared(const QPalette& palette)
{
    if (const auto known = byCacheKey_.find(palette.cacheKey()); known != byCacheKey_.end())
        return distinct_[known->second];
    if (byCacheKey_.size() >= matchedLimit)
        byCacheKey_.clear();
    if (distinct_.size() >= colourSetLimit) {
        distinct_.clear();
        byCacheKey_.clear();
    }
    std::size_t index = 0;
    while (index < distinct_.size() && !(distinct_[index] == palette))
        ++index;
    if (index == distinct_.size())
        distinct_.push_back(palette);
    byCacheKey_.emplace(palette.cacheKey(), index);
    return distinct_[index];
}

SharedPaletteStyle::SharedPaletteStyle(QStyle* base) : QProxyStyle(base)
{
}

void SharedPaletteStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    drawPlainOption(option, palettes_,
        [&](const QStyleOption* shared) { QProxyStyle::drawPrimitive(element, shared, painter, widget); });
}

void SharedPaletteStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    drawPlainOption(option, palettes_,
        [&](const QStyleOption* shared) { QProxyStyle::drawControl(element, shared, painter, widget); });
}

void SharedPaletteStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto draw
        = [&](const QStyleOptionComplex* shared) { QProxyStyle::drawComplexControl(control, shared, painter, widget); };
    if (!option
        || !(drawShared<QStyleOptionComboBox>(option, palettes_, draw)
            || drawShared<QStyleOptionSlider>(option, palettes_, draw)))
        draw(option);
}

void installSharedPaletteStyle()
{
    QApplication::setStyle(new SharedPaletteStyle);
}
