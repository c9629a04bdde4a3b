#include "wavbackend.h"

#include <QFile>

#include <pulse/simple.h>
#include <sndfile.h>

#include <memory>
#include <vector>

namespace sound {
namespace {

// Decoded and sent piece by piece, so that a long sound never sits in memory whole.
constexpr sf_count_t kFramesPerWrite = 2048;

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

struct StreamCloser {
    void operator()(pa_simple* stream) const { pa_simple_free(stream); }
};
using PlaybackStream = std::unique_ptr<pa_simple, StreamCloser>;

bool isWav(const SF_INFO& info)
{
    const int major = info.format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX;
}

// Every encoding reaches the server as float samples at the file's own rate and channel count;
// the server converts for the output device.
pa_sample_spec sampleFormat(const SF_INFO& info)
{
    pa_sample_spec format{};
    format.format = PA_SAMPLE_FLOAT32NE;
    format.rate = static_cast<uint32_t>(info.samplerate);
    format.channels = static_cast<uint8_t>(info.channels);
    return format;
}

class WavClip final : public AudioClip {
public:
    WavClip(SndfileHandle file, const SF_INFO& info) : m_file(std::move(file)), m_info(info) {}

    SoundError playToEnd() override
    {
        if (sf_seek(m_file.get(), 0, SEEK_SET) < 0)
            return SoundError::PlaybackFailed;
        const pa_sample_spec format = sampleFormat(m_info);
        pa_channel_map channels;
        pa_channel_map_init_extend(&channels, format.channels, PA_CHANNEL_MAP_WAVEEX);
        int error = 0;
        const PlaybackStream stream(pa_simple_new(nullptr, "quizrunner", PA_STREAM_PLAYBACK, nullptr,
                                                  "question sound", &format, &channels, nullptr, &error));
        if (!stream)
            return SoundError::NoSoundServer;

        std::vector<float> samples(static_cast<size_t>(kFramesPerWrite * m_info.channels));
        sf_count_t frames = 0;
        while ((frames = sf_readf_float(m_file.get(), samples.data(), kFramesPerWrite)) > 0) {
            const size_t bytes = static_cast<size_t>(frames * m_info.channels) * sizeof(float);
            if (pa_simple_write(stream.get(), samples.data(), bytes, &error) < 0)
                return SoundError::PlaybackFailed;
        }
        // Returns once the server has played the last sample, or at once when it has gone away.
        if (pa_simple_drain(stream.get(), &error) < 0)
            return SoundError::PlaybackFailed;
        return SoundError::None;
    }

private:
    SndfileHandle m_file;
    SF_INFO m_info;
};

class WavBackend final : public AudioBackend {
public:
    OpenResult open(const QString& path) override
    {
        SF_INFO info{};
        SndfileHandle file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
        if (!file || !isWav(info))
            return SoundError::NotAWav;
        if (info.frames <= 0)
            return SoundError::NoSamples;
        const pa_sample_spec format = sampleFormat(info);
        if (info.channels > static_cast<int>(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&format))
            return SoundError::UnsupportedFormat;
        return std::make_unique<WavClip>(std::move(file), info);
    }
};

} // namespace

std::unique_ptr<AudioBackend> makeWavBackend()
{
    return std::make_unique<WavBackend>();
}

} // namespace sound

// The entry point of the sound module, found by name when the runner first plays a sound.
extern "C" Q_DECL_EXPORT sound::AudioBackend* quizrunner_make_audio_backend()
{
    return sound::makeWavBackend().release();
}
