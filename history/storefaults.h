#pragma once

#include "history/storeerror.h"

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
};

} // namespace history
