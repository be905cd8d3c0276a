/*
 * Builds the list from the facts alone, keeping no state, so the order of the checks is the order
 * of hearing.
 */
#include "exercises/reaction_speech.h"

std::vector<HeardEntry> heardOf(const ReactionFacts& facts)
{
    std::vector<HeardEntry> heard;
    // Without answeredRight, comesAgain adds nothing.
    if (facts.answeredRight)
        heard.push_back({ facts.comesAgain ? Heard::rightAnswerComesAgain : Heard::rightAnswer });
    for (int i = 0; i < facts.warningBoxes; ++i)
        heard.push_back({ Heard::warningBox });
    if (facts.newTask)
        heard.push_back({ Heard::task });
    if (facts.messageBox)
        heard.push_back({ Heard::messageBox });
    // Warnings alone also suppress the item: two warnings and a new item give just warningBox
    // twice.
    const bool boxShown = facts.messageBox || facts.warningBoxes > 0;
    if (facts.newItem && !boxShown)
        heard.push_back({ Heard::item, QLocale::Hungarian });
    if (facts.runEnded)
        heard.push_back({ Heard::restartKey });
    return heard;
}
