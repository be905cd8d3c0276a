/*
 * Reads an answer box, lets the text helpers work out the tidied text, writes that back and passes
 * on their warnings through the notifier.
 */
#include "common/answer_box.h"

#include "common/answer_text.h"
#include "common/notifier.h"
#include "common/program_state.h"

#include <QLineEdit>

void removeDoubleSpaces(QLineEdit* box)
{
    const QString text = withoutDoubleSpaces(box->text());
    // Written only when it differs, because setText moves the cursor to the end and clears the
    // undo history.
    if (text != box->text())
        box->setText(text);
}

void checkCapital(QLineEdit* box, Notifier& notifier, const ProgramState& state)
{
    const CapitalCheck check = capitalisedAnswer(box->text());
    if (!check.write)
        return;
    box->setText(check.text);
    if (check.warn) {
        notifier.beep();
        notifier.message(state.msgCapital, MessageStyle::Exclamation, state.appTitle);
    }
}

void checkFullStop(QLineEdit* box, Notifier& notifier, const ProgramState& state)
{
    const FullStopCheck check = withFullStop(box->text());
    if (check.warn)
        notifier.message(state.msgFullStop, MessageStyle::Exclamation, state.appTitle);
    // Written even without a warning, since trimming alone may have changed the text.
    box->setText(check.text);
}
