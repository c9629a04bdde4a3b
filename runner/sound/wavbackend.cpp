/*
 * Turns a WAV file into a clip that plays through the sound server. The backend opens the file and
 * moves it into the clip, which owns it from then on.
 */
#include "runner/sound/wavbackend.h"

#include "runner/sound/pulseplayback.h"
#include "runner/sound/wavfile.h"

#include <chrono>
#include <memory>

namespace sound {
namespace {

// A play may take the sound's own length and this much more before it is given up.
constexpr std::chrono::milliseconds kPlaySlack{2000};

class WavClip final : public AudioClip {
public:
    explicit WavClip(WavFile file) : m_file(std::move(file)) {}

    SoundError playToEnd() override
    {
        // Back to the first frame, so that a clip can be played more than once.
        if (!m_file.rewind())
            return SoundError::PlaybackFailed;
        const SF_INFO& info = m_file.info();
        // Multiplied before dividing to keep the milliseconds: 66150 frames at 44100 Hz give 1500
        // ms, and with the slack a limit of 3500 ms.
        const auto length = std::chrono::milliseconds(info.frames * 1000 / info.samplerate);
        return playThroughServer(
            m_file.playbackFormat(),
            [this](float* into, long long frames) { return m_file.read(into, frames); }, length + kPlaySlack);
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
