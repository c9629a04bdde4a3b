#include "systemsound.h"

#include "pulseplayback.h"

#include <QFile>

#include <sndfile.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace sound {
namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

bool isWav(const SF_INFO& info)
{
    const int major = info.format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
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

// A play may take the sound's own length and this much more before it is given up.
constexpr std::chrono::milliseconds kPlaySlack{2000};

class WavClip final : public AudioClip {
public:
    WavClip(SndfileHandle file, const SF_INFO& info) : m_file(std::move(file)), m_info(info) {}

    SoundError playToEnd() override
    {
        if (sf_seek(m_file.get(), 0, SEEK_SET) < 0)
            return SoundError::PlaybackFailed;
        const auto length = std::chrono::milliseconds(m_info.frames * 1000 / m_info.samplerate);
        return playThroughServer(
            sampleFormat(m_info),
            [this](float* into, long long frames) { return sf_readf_float(m_file.get(), into, frames); },
            length + kPlaySlack);
    }

private:
    SndfileHandle m_file;
    SF_INFO m_info;
};

// RIFF, RIFX or RF64, then WAVE: checked before libsndfile sees the file, so that only its WAV
// reader ever parses what a lesson names.
bool hasWavSignature(int fd)
{
    char start[12];
    if (::pread(fd, start, sizeof start, 0) != ssize_t(sizeof start) ||
        std::memcmp(start + 8, "WAVE", 4) != 0)
        return false;
    return std::memcmp(start, "RIFF", 4) == 0 || std::memcmp(start, "RIFX", 4) == 0 ||
           std::memcmp(start, "RF64", 4) == 0;
}

class WavBackend final : public AudioBackend {
public:
    OpenResult open(const QString& path) override
    {
        // One descriptor for the check and the decoding, so that the file checked is the file read.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return SoundError::FileNotFound;
        if (!hasWavSignature(fd)) {
            ::close(fd);
            return SoundError::NotAWav;
        }
        SF_INFO info{};
        SndfileHandle file(sf_open_fd(fd, SFM_READ, &info, SF_TRUE));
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

std::unique_ptr<SoundCommands> makeSystemSoundCommands(const QString& baseFolder)
{
    return std::make_unique<SoundCommands>(std::make_unique<WavBackend>(), baseFolder);
}

} // namespace sound
