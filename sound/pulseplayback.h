#pragma once

#include "sound/sounderror.h"

#include <pulse/sample.h>

#include <chrono>
#include <functional>

namespace sound {

// Fills `into` with up to `frames` frames of float samples; returns how many it gave, 0 at the end
// and less than 0 when the sound cannot be read.
using SampleSource = std::function<long long(float* into, long long frames)>;

// Plays the samples through the sound server on the main loop's own thread, and waits for the last
// one to be heard, but never longer than `limit`: a server that stops answering (stopped, not gone)
// costs that and no more. NoSoundServer when there is none to connect to, PlaybackFailed when it
// goes away, stops answering or refuses the stream.
SoundError playThroughServer(const pa_sample_spec& format, const SampleSource& source,
                             std::chrono::milliseconds limit);

} // namespace sound
