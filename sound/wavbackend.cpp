#include "sound/wavbackend.h"

#include "sound/pulseplayback.h"
#include "sound/wavfile.h"

#include <algorithm>
#include <memory>

namespace sound {

std::chrono::milliseconds playLimit(long long frames, int rate)
{
    using std::chrono::milliseconds;
    // A play may take the sound's own length and this much more before it is given up.
    constexpr milliseconds kSlack{2000};
    // The header's word for the length is all there is before decoding, and a broken or hostile
    // one may claim hours: however long the sound says it is, the keys come back after this.
    constexpr milliseconds kLongest{30000};
    if (rate <= 0 || frames / rate >= kLongest.count() / 1000)
        return kLongest;
    return std::min(milliseconds(frames * 1000 / rate) + kSlack, kLongest);
}

namespace {

class WavClip final : public AudioClip {
public:
    explicit WavClip(WavFile file) : m_file(std::move(file)) {}

    SoundError playToEnd() override
    {
        if (!m_file.rewind())
            return SoundError::PlaybackFailed;
        const SF_INFO& info = m_file.info();
        return playThroughServer(
            m_file.playbackFormat(),
            [this](float* into, long long frames) { return m_file.read(into, frames); },
            playLimit(info.frames, info.samplerate));
    }

private:
    WavFile m_file;
};

class WavBackend final : public AudioBackend {
public:
    OpenResult open(const QString& path) override
    {
        common::Result<WavFile, SoundError> opened = WavFile::open(path);
        if (!opened)
            return common::Failure{opened.error()};
        return std::make_unique<WavClip>(std::move(*opened));
    }
};

} // namespace

std::unique_ptr<AudioBackend> makeWavBackend()
{
    return std::make_unique<WavBackend>();
}

} // namespace sound
