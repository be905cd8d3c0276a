#include "app/background_window.h"

#include "common/controls.h"
#include "common/twips.h"

BackgroundWindow::BackgroundWindow()
{
    setObjectName(QStringLiteral("hatter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   V E M S A  !"));
    setBackColour(this, QColor(0xE0, 0xE0, 0xE0));
    // The design place, seen only after the learner restores the window.
    setGeometry(twips(1665, 1710, 7710, 5940));
}
