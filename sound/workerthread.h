#pragma once

#include "sound/sounderror.h"

#include <functional>

namespace sound {

// Runs job on a thread of its own and returns its result once it is done. Meanwhile the calling
// thread handles timers and posted events but holds back user input, which is delivered after,
// in the order it came.
SoundError runOnWorkerThread(const std::function<SoundError()>& job);

} // namespace sound
