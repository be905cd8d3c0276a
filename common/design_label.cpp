/*
 * Breaks, fits and paints a caption itself instead of leaving that to QLabel. layout() gets a font
 * from fittingFont(), which tests ever narrower ones with fits(), and then the lines from
 * linesIn(). The result stays in layout_ until the text, font or size changes. Painting,
 * drawnFont() and wrappedLines() all read it, so the lines reported are the lines drawn.
 */
#include "common/design_label.h"

#include <QFontMetricsF>
#include <QPainter>

DesignLabel::DesignLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

namespace {

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

}  // namespace

QFont DesignLabel::drawnFont() const
{
    return layout().drawnFont;
}

QStringList DesignLabel::wrappedLines() const
{
    return layout().lines;
}

const DesignLabel::Layout& DesignLabel::layout() const
{
    const QSize size = contentsRect().size();
    // Compared at each call, so no setter has to reset the cache. An empty list means nothing has
    // been worked out yet, since linesIn() gives at least one line even for an empty text.
    if (layout_.text != text() || layout_.font != font() || layout_.size != size || layout_.lines.isEmpty()) {
        layout_.text = text();
        layout_.font = font();
        layout_.size = size;
        layout_.drawnFont = fittingFont();
        layout_.lines = linesIn(layout_.drawnFont);
    }
    return layout_;
}

bool DesignLabel::fits(const QFont& font) const
{
    const QFontMetricsF metrics(font);
    const QStringList lines = linesIn(font);
    for (const QString& line : lines) {
        // linesIn() leaves a word wider than the label whole, so it turns up here as a line too
        // wide.
        if (metrics.horizontalAdvance(line) > contentsRect().width())
            return false;
    }
    // The last line needs only its height, not a full spacing. With spacing 15 and height 14, 3
    // lines take 2 * 15 + 14 = 44, which the one pixel of tolerance still admits in a box 43 high.
    return qreal(lines.size() - 1) * metrics.lineSpacing() + metrics.height() <= contentsRect().height() + 1;
}

QFont DesignLabel::fittingFont() const
{
    if (fits(font()))
        return font();
    QFont narrower = font();
    // Tries 98, 96 and so on down to 82; when none fits, 80 is taken without a test.
    for (int stretch = 98; stretch > 80; stretch -= 2) {
        narrower.setStretch(stretch);
        if (fits(narrower))
            return narrower;
    }
    narrower.setStretch(80);
    return narrower;
}

QStringList DesignLabel::linesIn(const QFont& font) const
{
    const QFontMetricsF metrics(font);
    const qreal width = contentsRect().width();
    QStringList lines;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        qsizetype start = 0;  // where the line being filled begins
        qsizetype lastSpace = -1;  // the last place where that line may break
        // Runs one step past the last character, so that the end of the paragraph is measured like
        // a space.
        for (qsizetype i = 0; i <= paragraph.size(); ++i) {
            if (i < paragraph.size() && paragraph[i] != QLatin1Char(' '))
                continue;
            const QString candidate = withoutTrailingSpaces(paragraph.mid(start, i - start));
            // Breaks at the space before the word that no longer fits. With room for five equal
            // characters, "aa bb cc" is too wide at its end, so "aa bb" becomes a line and start
            // moves to "cc". Without an earlier space in the line, the word stays whole.
            if (lastSpace > start && metrics.horizontalAdvance(candidate) > width) {
                lines << withoutTrailingSpaces(paragraph.mid(start, lastSpace - start));
                // The spaces at a break belong to neither line.
                start = lastSpace;
                while (start < paragraph.size() && paragraph[start] == QLatin1Char(' '))
                    ++start;
            }
            lastSpace = i;
        }
        lines << withoutTrailingSpaces(paragraph.mid(start));
    }
    return lines;
}

void DesignLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const Layout& caption = layout();
    painter.setFont(caption.drawnFont);
    const QFontMetricsF metrics(caption.drawnFont);
    QRectF line(contentsRect());
    line.setHeight(metrics.height());
    // Only the horizontal alignment is followed; the lines run down from the top.
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    for (const QString& text : caption.lines) {
        painter.drawText(line, int(horizontal | Qt::AlignTop), text);
        line.translate(0, metrics.lineSpacing());
    }
}
