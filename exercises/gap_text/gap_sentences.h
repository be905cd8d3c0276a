#pragma once

#include "exercises/gap_text/gap_text_tables.h"

#include <QString>
#include <functional>

// The box's text as the window shows it now.
using BoxText = std::function<QString(const TextPlace&)>;

// The sentence of the text that a gap stands in, for a screen reader, which
// hears one gap at a time: the texts of the boxes in reading order from one
// full stop to the next, with the gap's own text replaced by `marker`. A fixed
// word may end one sentence and begin the next (". Fáj"); empty boxes are left
// out.
QString sentenceAroundGap(int gap, const QString& marker, const BoxText& textOf);
