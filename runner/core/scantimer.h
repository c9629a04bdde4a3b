#pragma once

#include <functional>
#include <memory>

namespace runner {

// The pace of scanning: calls `tick` every `milliseconds` until stopped or gone. A seam, so that
// tests move the focus tick by tick.
class ScanTimer {
public:
    virtual ~ScanTimer() = default;
    virtual void start(int milliseconds, std::function<void()> tick) = 0;
};

using ScanTimerFactory = std::function<std::unique_ptr<ScanTimer>()>;

} // namespace runner
