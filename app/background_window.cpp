#include "app/background_window.h"

#include "common/controls.h"
#include "common/server_background.h"
#include "common/twips.h"

BackgroundWindow::BackgroundWindow()
{
    setObjectName(QStringLiteral("hatter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   V E M S A  !"));
    // The design place, seen only after the learner restores the window.
    setGeometry(twips(1665, 1710, 7710, 5940));
    // Maximised on a large screen a buffer of the window's size would cost
    // tens of megabytes for one flat colour; the display server paints it
    // where it can.
    const QColor lightGrey(0xE0, 0xE0, 0xE0);
    if (!fillByDisplayServer(this, lightGrey))
        setBackColour(this, lightGrey);
}
