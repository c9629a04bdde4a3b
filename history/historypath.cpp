#include "history/historypath.h"

#include <QStandardPaths>

namespace history {

QString defaultHistoryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quizmaker/history.sqlite");
}

} // namespace history
