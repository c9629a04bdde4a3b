// The runner's WAV path on any bytes: the signature check, libsndfile's WAV reader and the
// decoding of every sample, as a play would decode them.
#include "fuzz/memoryfile.h"
#include "sound/wavfile.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MemoryFile file;
    file.fill(data, size);
    common::Result<sound::WavFile, sound::SoundError> opened = sound::WavFile::open(file.path());
    if (!opened || !opened->rewind())
        return 0;
    constexpr long long kFrames = 512;
    std::vector<float> samples(size_t(kFrames) * size_t(opened->info().channels));
    // Bounded: a header may promise far more frames than the input holds.
    for (int piece = 0; piece < 64 && opened->read(samples.data(), kFrames) > 0; ++piece) {
    }
    return 0;
}
