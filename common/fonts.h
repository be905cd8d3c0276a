#pragma once

#include <QFont>

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

// A control's font by the face and point size of its design, for example
// designFont("MS Sans Serif", 8.25, FontStyle::Bold).
QFont designFont(const QString& face, qreal pointSize, FontStyle style = FontStyle::Regular);

// The same in bold, the style of every font on the exercise windows.
QFont boldFont(const QString& face, qreal pointSize);

// Maps the design faces to metric-compatible faces where the system lacks them.
// Runs once at start-up, before the first window is built.
void registerFontSubstitutes();
