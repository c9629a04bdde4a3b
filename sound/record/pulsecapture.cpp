#include "sound/record/pulsecapture.h"

#include "sound/pulseconnection.h"

#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <cstring>

namespace sound {
namespace {

// A server that accepts the connection but never answers costs this much, and no more, before
// the Record button says that there is no recording.
constexpr pa_usec_t kConnectLimit = 3 * PA_USEC_PER_SEC;

class PulseCapture final : public Capture {
public:
    // Called once, before the capture is handed out.
    SoundError connect(int rate, const QByteArray& source)
    {
        if (const SoundError error = m_connection.start(); error != SoundError::None)
            return error;
        const LoopLock lock(m_connection.loop);
        m_connection.setDeadline(kConnectLimit);
        const SoundError result = connectLocked(rate, source);
        m_connection.dropDeadline();
        return result;
    }

    common::Result<CapturedSamples, SoundError> take() override
    {
        bool broken = false;
        CapturedSamples samples;
        {
            const LoopLock lock(m_connection.loop);
            broken = m_connection.streamBroken();
            samples.swap(m_samples);
        }
        if (broken)
            return common::Failure{SoundError::RecordingFailed};
        return samples;
    }

private:
    SoundError connectLocked(int rate, const QByteArray& source)
    {
        if (!m_connection.connectContext())
            return SoundError::NoSoundServer;

        const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(rate), 1};
        pa_stream*& stream = m_connection.stream;
        stream = pa_stream_new(m_connection.context, "recording", &format, nullptr);
        if (!stream)
            return SoundError::RecordingFailed;
        pa_stream_set_state_callback(
            stream, [](pa_stream*, void* p) { PulseConnection::signal(p); }, &m_connection);
        pa_stream_set_read_callback(
            stream, [](pa_stream* stream, size_t, void* p) { static_cast<PulseCapture*>(p)->read(stream); },
            this);
        // Small fragments, so that the level follows the voice.
        pa_buffer_attr attributes;
        std::memset(&attributes, 0xff, sizeof attributes);
        attributes.fragsize = uint32_t(pa_usec_to_bytes(50 * PA_USEC_PER_MSEC, &format));
        if (pa_stream_connect_record(stream, source.isEmpty() ? nullptr : source.constData(), &attributes,
                                     PA_STREAM_ADJUST_LATENCY) < 0)
            return SoundError::RecordingFailed;
        if (!m_connection.waitUntil([&] {
                return m_connection.streamBroken() || pa_stream_get_state(stream) == PA_STREAM_READY;
            }) ||
            m_connection.streamBroken())
            return SoundError::RecordingFailed;
        return SoundError::None;
    }

    // On the main loop's thread, with the loop locked.
    void read(pa_stream* stream)
    {
        const void* data = nullptr;
        size_t bytes = 0;
        while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 &&
               bytes > 0) {
            const size_t count = bytes / sizeof(std::int16_t);
            const size_t at = m_samples.size();
            m_samples.resize(at + count);
            // A hole in the stream is silence.
            if (data)
                std::memcpy(m_samples.data() + at, data, count * sizeof(std::int16_t));
            else
                std::memset(m_samples.data() + at, 0, count * sizeof(std::int16_t));
            pa_stream_drop(stream);
        }
    }

    CapturedSamples m_samples;
    PulseConnection m_connection;
};

class PulseCaptureBackend final : public CaptureBackend {
public:
    StartResult start(int rate, const QByteArray& source) override
    {
        auto capture = std::make_unique<PulseCapture>();
        if (const SoundError error = capture->connect(rate, source); error != SoundError::None)
            return common::Failure{error};
        return std::unique_ptr<Capture>(std::move(capture));
    }
};

} // namespace

std::unique_ptr<CaptureBackend> makePulseCaptureBackend()
{
    return std::make_unique<PulseCaptureBackend>();
}

} // namespace sound
