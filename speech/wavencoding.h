#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace speech {

using Samples = std::vector<std::int16_t>;

// Below this a sample is taken for silence: the synthesiser's quiet lead-in and tail stay below it.
inline constexpr int kSilenceFloor = 256;

// The samples between the first and the last that reach the floor; nothing when none does.
Samples trimSilence(const Samples& samples, int floor = kSilenceFloor);

// A RIFF/WAVE file of 16-bit PCM mono samples at the rate.
QByteArray encodeWav(const Samples& samples, int sampleRate);

} // namespace speech
