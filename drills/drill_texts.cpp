#include "drills/drill_texts.h"

#include "drills/program_state.h"

QString DrillTexts::solutionIntro()
{
    return tr("The correct solution is: ");
}

QString DrillTexts::accomplished()
{
    return tr("The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");
}

QString DrillTexts::keyTableHelp()
{
    //: The second paragraph of every Help message. "desappear" is the program's own misspelling, kept on purpose;
    //: "Char" is the caption of the button that shows the key table.
    return tr("If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, "
              "click the \"Char\" button. If you want that information to desappear, click again.");
}

QString DrillTexts::wrongAnswer()
{
    return tr("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
}

void initMessages(ProgramState& state)
{
    state.wrongMessageInForce = DrillTexts::wrongAnswer();
    state.appTitle = QStringLiteral("  Vemsa!");
}
