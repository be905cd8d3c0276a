/*
 * Makes fonts from a face name, a point size and a style, and registers the faces that stand in
 * for the design's. exerciseFont picks a face name and leaves the rest to designFont.
 */
#include "common/fonts.h"

#include <QStringList>

QFont designFont(const QString& face, qreal pointSize, FontStyle style)
{
    QFont font(face);
    font.setPointSizeF(pointSize);
    font.setBold(style == FontStyle::bold || style == FontStyle::boldItalic);
    font.setItalic(style == FontStyle::italic || style == FontStyle::boldItalic);
    return font;
}

QFont exerciseFont(ExerciseFace face, qreal pointSize)
{
    // In the order of the ExerciseFace enumerators, whose values are the indexes: serif is 1 and
    // gives "MS Serif". Reordering or extending one means doing the same to the other.
    const QString names[] = { QStringLiteral("MS Sans Serif"), QStringLiteral("MS Serif"), QStringLiteral("Arial") };
    return designFont(names[static_cast<int>(face)], pointSize, FontStyle::bold);
}

void registerFontSubstitutes()
{
    // Substitutes are tried in list order.
    const QStringList sans { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
    const QStringList serif { QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif") };
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
}
