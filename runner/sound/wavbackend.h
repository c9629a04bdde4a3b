#pragma once

#include "runner/sound/audiobackend.h"

#include <memory>

namespace sound {

// WAV files decoded with libsndfile and played through the desktop's PulseAudio (or PipeWire)
// server. It lives in a module of its own, loaded on the first play, so that a run that plays
// nothing never loads the sound libraries.
std::unique_ptr<AudioBackend> makeWavBackend();

} // namespace sound
