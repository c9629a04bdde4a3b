#include "history/storeerror.h"

namespace history {

QString errorText(StoreError error)
{
    switch (error) {
    case StoreError::None:
        return QStringLiteral("no error");
    case StoreError::CannotOpen:
        return QStringLiteral("the history file cannot be opened or written here");
    case StoreError::Locked:
        return QStringLiteral("another program kept the history busy");
    case StoreError::Corrupt:
        return QStringLiteral("the history file is damaged");
    case StoreError::DiskFull:
        return QStringLiteral("the disk is full");
    case StoreError::NewerSchema:
        return QStringLiteral("the history was written by a newer version of quizmaker");
    case StoreError::Failed:
        return QStringLiteral("the history database failed");
    }
    return {};
}

} // namespace history
