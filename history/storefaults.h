#pragma once

#include "history/filesystemkind.h"
#include "history/storeerror.h"

#include <QString>

#include <optional>

namespace history {

// The steps of the store that a test makes fail, as the disk or another program would.
enum class StoreStep { Open, OpenForReading, Write };

// The history's fault seam: asked before each step, it may answer with the error the step then
// fails with. The real store runs without one.
class StoreFaults {
public:
    virtual ~StoreFaults() = default;
    virtual std::optional<StoreError> before(StoreStep step) = 0;
    // The kind of file system the history's folder is on, for a test that says where it is; none
    // asks the folder itself.
    virtual std::optional<FileSystemKind> fileSystemOf(const QString& folder)
    {
        (void)folder;
        return std::nullopt;
    }
};

} // namespace history
