#include "sound/record/pulsecapture.h"

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <QCoreApplication>

#include <cstring>

namespace sound {
namespace {

// A server that accepts the connection but never answers costs this much, and no more, before
// the Record button says that there is no recording.
constexpr pa_usec_t kConnectLimit = 3 * PA_USEC_PER_SEC;

class PulseCapture final : public Capture {
public:
    PulseCapture() = default;
    PulseCapture(const PulseCapture&) = delete;
    PulseCapture& operator=(const PulseCapture&) = delete;

    ~PulseCapture() override
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_lock(m_loop);
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        if (m_deadline)
            pa_threaded_mainloop_get_api(m_loop)->time_free(m_deadline);
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    // Called once, before the capture is handed out.
    SoundError connect(int rate, const QByteArray& source)
    {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return SoundError::NoSoundServer;
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME,
                         QCoreApplication::applicationName().toUtf8().constData());
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "org.quizmaker.quizbuilder");
        m_context = pa_context_new_with_proplist(api, nullptr, properties);
        pa_proplist_free(properties);
        if (!m_context || pa_threaded_mainloop_start(m_loop) < 0)
            return SoundError::NoSoundServer;

        pa_threaded_mainloop_lock(m_loop);
        const SoundError result = connectLocked(api, rate, source);
        if (m_deadline) {
            api->time_free(m_deadline);
            m_deadline = nullptr;
        }
        pa_threaded_mainloop_unlock(m_loop);
        return result;
    }

    common::Result<CapturedSamples, SoundError> take() override
    {
        pa_threaded_mainloop_lock(m_loop);
        const bool broken = streamBroken();
        CapturedSamples samples;
        samples.swap(m_samples);
        pa_threaded_mainloop_unlock(m_loop);
        if (broken)
            return common::Failure{SoundError::RecordingFailed};
        return samples;
    }

private:
    bool contextBroken() const
    {
        const pa_context_state_t state = pa_context_get_state(m_context);
        return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
    }
    bool streamBroken() const
    {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        return contextBroken() || state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
    }
    template <typename Done> bool waitUntil(Done done)
    {
        while (!done() && !m_timedOut)
            pa_threaded_mainloop_wait(m_loop);
        return done();
    }
    static void signal(void* capture)
    {
        pa_threaded_mainloop_signal(static_cast<PulseCapture*>(capture)->m_loop, 0);
    }

    SoundError connectLocked(pa_mainloop_api* api, int rate, const QByteArray& source)
    {
        timeval end{};
        pa_timeval_add(pa_gettimeofday(&end), kConnectLimit);
        m_deadline = api->time_new(
            api, &end,
            [](pa_mainloop_api*, pa_time_event*, const timeval*, void* p) {
                static_cast<PulseCapture*>(p)->m_timedOut = true;
                signal(p);
            },
            this);
        pa_context_set_state_callback(
            m_context, [](pa_context*, void* p) { signal(p); }, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return SoundError::NoSoundServer;
        if (!waitUntil(
                [this] { return contextBroken() || pa_context_get_state(m_context) == PA_CONTEXT_READY; }) ||
            contextBroken())
            return SoundError::NoSoundServer;

        const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(rate), 1};
        m_stream = pa_stream_new(m_context, "recording", &format, nullptr);
        if (!m_stream)
            return SoundError::RecordingFailed;
        pa_stream_set_state_callback(
            m_stream, [](pa_stream*, void* p) { signal(p); }, this);
        pa_stream_set_read_callback(
            m_stream, [](pa_stream* stream, size_t, void* p) { static_cast<PulseCapture*>(p)->read(stream); },
            this);
        // Small fragments, so that the level follows the voice.
        pa_buffer_attr attributes;
        std::memset(&attributes, 0xff, sizeof attributes);
        attributes.fragsize = uint32_t(pa_usec_to_bytes(50 * PA_USEC_PER_MSEC, &format));
        if (pa_stream_connect_record(m_stream, source.isEmpty() ? nullptr : source.constData(), &attributes,
                                     PA_STREAM_ADJUST_LATENCY) < 0)
            return SoundError::RecordingFailed;
        if (!waitUntil(
                [this] { return streamBroken() || pa_stream_get_state(m_stream) == PA_STREAM_READY; }) ||
            streamBroken())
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

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_time_event* m_deadline = nullptr;
    bool m_timedOut = false;
    CapturedSamples m_samples;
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
