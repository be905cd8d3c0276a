#pragma once

#include <QFont>

enum class FontStyle { regular, bold, italic, boldItalic };

// A control's font by the face and point size of its design, for example
// designFont("MS Sans Serif", 8.25, FontStyle::bold).
QFont designFont(const QString& face, qreal pointSize, FontStyle style = FontStyle::regular);

// The three faces of the exercise windows, where every font is bold.
enum class ExerciseFace { sansSerif, serif, arial };
QFont exerciseFont(ExerciseFace face, qreal pointSize);

// Maps the design faces to metric-compatible faces where the system lacks them.
// Runs once at start-up, before the first window is built.
void registerFontSubstitutes();
