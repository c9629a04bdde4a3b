#pragma once

#include "sound/record/capture.h"

#include <memory>

namespace sound {

// Recordings from the desktop's PulseAudio (or PipeWire) server, on the main loop's own thread:
// the samples gather there until the window thread takes them. Lives in the sound module.
std::unique_ptr<CaptureBackend> makePulseCaptureBackend();

} // namespace sound
