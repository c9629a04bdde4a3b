#include "history/storeerror.h"

#include <QCoreApplication>

namespace history {

QString errorText(StoreError error)
{
    switch (error) {
    case StoreError::None:
        return QCoreApplication::translate("common", "no error");
    case StoreError::CannotOpen:
        return QCoreApplication::translate("common", "the history file cannot be opened or written here");
    case StoreError::Locked:
        return QCoreApplication::translate("common", "another program kept the history busy");
    case StoreError::Corrupt:
        return QCoreApplication::translate("common", "the history file is damaged");
    case StoreError::DiskFull:
        return QCoreApplication::translate("common", "the disk is full");
    case StoreError::NewerSchema:
        return QCoreApplication::translate("common",
                                           "the history was written by a newer version of quizmaker");
    case StoreError::Failed:
        return QCoreApplication::translate("common", "the history database failed");
    }
    return {};
}

} // namespace history
