#pragma once

#include "common/result.h"
#include "sound/sounderror.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

namespace sound {

using CapturedSamples = std::vector<std::int16_t>;

// A recording from a source of the sound server, going on until it is dropped.
class Capture {
public:
    virtual ~Capture() = default;
    // The mono 16-bit samples that came since the last call; RecordingFailed once the server went
    // away or dropped the stream. Never waits for samples.
    virtual common::Result<CapturedSamples, SoundError> take() = 0;
};

// Starts recordings: the real one from the desktop's sound server, tests script the samples.
class CaptureBackend {
public:
    using StartResult = common::Result<std::unique_ptr<Capture>, SoundError>;
    virtual ~CaptureBackend() = default;
    // Mono at `rate` from `source`, the desktop's default microphone when empty. NoSoundServer when
    // there is none to connect to, RecordingFailed when it refuses the stream.
    virtual StartResult start(int rate, const QByteArray& source = QByteArray()) = 0;
};

} // namespace sound
