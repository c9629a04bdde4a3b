#pragma once

#include "common/result.h"
#include "sound/sounderror.h"

#include <QString>

#include <pulse/sample.h>
#include <sndfile.h>

#include <memory>

namespace sound {

// A WAV file opened for decoding. Only a file that begins as a RIFF, RIFX or RF64 WAVE file
// reaches libsndfile, so that its other readers never parse what a lesson names.
class WavFile {
public:
    // FileNotFound unless path names a regular file; NotAWav, NoSamples or UnsupportedFormat when
    // it cannot be played.
    static common::Result<WavFile, SoundError> open(const QString& path);

    const SF_INFO& info() const { return m_info; }
    // Float samples at the file's own rate and channel count: the server converts for the device.
    pa_sample_spec playbackFormat() const
    {
        return {PA_SAMPLE_FLOAT32NE, uint32_t(m_info.samplerate), uint8_t(m_info.channels)};
    }
    // Back to the first sample; false when the file cannot seek.
    bool rewind();
    // Up to `frames` frames of float samples; 0 at the end, less than 0 when it cannot be read.
    long long read(float* into, long long frames);

private:
    struct Closer {
        void operator()(SNDFILE* file) const { sf_close(file); }
    };
    WavFile(SNDFILE* file, const SF_INFO& info) : m_file(file), m_info(info) {}

    std::unique_ptr<SNDFILE, Closer> m_file;
    SF_INFO m_info;
};

} // namespace sound
