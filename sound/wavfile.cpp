#include "sound/wavfile.h"

#include "common/filename.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sound {
namespace {

bool hasWavSignature(int fd)
{
    char start[12];
    if (::pread(fd, start, sizeof start, 0) != ssize_t(sizeof start) ||
        std::memcmp(start + 8, "WAVE", 4) != 0)
        return false;
    return std::memcmp(start, "RIFF", 4) == 0 || std::memcmp(start, "RIFX", 4) == 0 ||
           std::memcmp(start, "RF64", 4) == 0;
}

bool isWav(const SF_INFO& info)
{
    const int major = info.format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
}

} // namespace

common::Result<WavFile, SoundError> WavFile::open(const QString& path)
{
    // One descriptor for the checks and the decoding, so that the file checked is the file read;
    // opened without waiting and refused unless regular, so that a pipe or a device put in the
    // file's place is never read.
    const int fd = ::open(lesson::pathBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return common::Failure{SoundError::FileNotFound};
    struct stat kind {};
    if (::fstat(fd, &kind) != 0 || !S_ISREG(kind.st_mode)) {
        ::close(fd);
        return common::Failure{SoundError::FileNotFound};
    }
    if (!hasWavSignature(fd)) {
        ::close(fd);
        return common::Failure{SoundError::NotAWav};
    }
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!file)
        return common::Failure{SoundError::NotAWav};
    WavFile wav(file, info);
    if (!isWav(info))
        return common::Failure{SoundError::NotAWav};
    if (info.frames <= 0)
        return common::Failure{SoundError::NoSamples};
    const pa_sample_spec format = wav.playbackFormat();
    if (info.channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&format))
        return common::Failure{SoundError::UnsupportedFormat};
    return wav;
}

bool WavFile::rewind()
{
    return sf_seek(m_file.get(), 0, SEEK_SET) >= 0;
}

long long WavFile::read(float* into, long long frames)
{
    return sf_readf_float(m_file.get(), into, frames);
}

} // namespace sound
