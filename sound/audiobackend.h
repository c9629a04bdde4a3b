#pragma once

#include "common/result.h"
#include "sound/sounderror.h"

#include <QString>

#include <memory>

namespace sound {

// One open sound file, ready to be played as often as asked.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    // Plays from the first sample to the last and returns once the last one has been heard.
    // Runs on a worker thread while the window thread waits.
    virtual SoundError playToEnd() = 0;
};

// Turns sound files into clips: the real one decodes WAV files for the sound server, tests
// script what happens.
class AudioBackend {
public:
    using OpenResult = common::Result<std::unique_ptr<AudioClip>, SoundError>;
    virtual ~AudioBackend() = default;
    // path names an existing regular file.
    virtual OpenResult open(const QString& path) = 0;
};

} // namespace sound
