#include "qt_warnings.h"

namespace stress {

std::mutex warningsMutex;
std::map<QString, int> warnings;
QtMessageHandler previousHandler = nullptr;

void countWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        int seen = 0;
        {
            std::lock_guard lock(warningsMutex);
            seen = ++warnings[message];
        }
        // QTest's notes on events that no widget took are the rule here.
        const bool testNote = message.contains(QStringLiteral("not accepted by receiving widget"));
        if (testNote || seen > 3)
            return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace stress
