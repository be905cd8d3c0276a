#pragma once

#include <QString>
#include <QtGlobal>

#include <map>
#include <mutex>

namespace stress {

// Qt's warnings: counted, and shown the first few times each.
extern std::mutex warningsMutex;
extern std::map<QString, int> warnings;
extern QtMessageHandler previousHandler;

void countWarning(QtMsgType type, const QMessageLogContext& context, const QString& message);

}  // namespace stress
