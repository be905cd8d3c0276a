#include "common/program_state.h"

void initMessages(ProgramState& state)
{
    state.msgWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    state.appTitle = QStringLiteral("  Vemsa!");
    state.msgCapital = QStringLiteral("Attention to capital letters!");
    state.msgFullStop = QStringLiteral("Don't forget to use a full stop at the end of the sentence.");
}
