#pragma once

#include "sound/audiobackend.h"

#include <chrono>
#include <memory>

namespace sound {

// WAV files decoded with libsndfile and played through the desktop's PulseAudio (or PipeWire)
// server. It lives in a module of its own, loaded on the first play, so that a run that plays
// nothing never loads the sound libraries.
std::unique_ptr<AudioBackend> makeWavBackend();

// How long the play of a sound of `frames` frames at `rate` may take before it is given up: its
// length and 2 seconds, never more than 30 seconds.
std::chrono::milliseconds playLimit(long long frames, int rate);

} // namespace sound
