/*
 * Sets the two shared texts and leaves the other state fields alone.
 */
#include "common/program_state.h"

void initMessages(ProgramState& state)
{
    state.wrongMessageInForce = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    state.appTitle = QStringLiteral("  Vemsa!");
}
