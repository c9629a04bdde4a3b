#include "history/storeerror.h"

#include "common/texts.h"

namespace history {

QString errorText(StoreError error)
{
    switch (error) {
    case StoreError::None:
        return common::texts::noStoreError();
    case StoreError::CannotOpen:
        return common::texts::historyCannotBeOpened();
    case StoreError::Locked:
        return common::texts::historyBusy();
    case StoreError::Corrupt:
        return common::texts::historyDamaged();
    case StoreError::DamagedInUse:
        return common::texts::historyDamagedInUse();
    case StoreError::DiskFull:
        return common::texts::diskFull();
    case StoreError::NewerSchema:
        return common::texts::historyTooNew();
    case StoreError::Failed:
        return common::texts::historyFailed();
    }
    return {};
}

bool mayComeFromTheFile(StoreError error)
{
    return error == StoreError::Corrupt || error == StoreError::Failed || error == StoreError::CannotOpen;
}

} // namespace history
