/*
 * Sets up a label as a raised panel with a two-pixel edge, wrapped caption and a background it
 * fills.
 */
#include "common/bevel_panel.h"

#include "common/controls.h"

BevelPanel::BevelPanel(QWidget* parent, const char* name, const QRect& rect, const QString& caption)
    : QLabel(caption, parent)
{
    place(this, name, rect);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAutoFillBackground(true);
}
