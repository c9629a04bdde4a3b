/*
 * Plays decoded samples through a PulseAudio server and blocks the calling thread until they have
 * been heard or the time is up. The public function builds the loop, the context and the deadline,
 * and the inner one connects, streams and drains; a single teardown then serves success and
 * failure alike. The library's callbacks run on the loop's thread and do little but wake the
 * caller, which looks at the shared state again under the loop's lock. Decoding and writing thus
 * stay on the calling thread.
 */
#include "sound/pulseplayback.h"

#include <pulse/channelmap.h>
#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <vector>

namespace sound {
namespace {

// The most frames decoded and written in one round, which also sets the size of the sample buffer.
constexpr long long kFramesPerWrite = 2048;

struct ProplistFree {
    void operator()(pa_proplist* list) const { pa_proplist_free(list); }
};
using Proplist = std::unique_ptr<pa_proplist, ProplistFree>;

// The list copies each value, so the byte arrays may be temporaries that end with the call.
Proplist proplist(std::initializer_list<std::pair<const char*, QByteArray>> properties)
{
    Proplist list(pa_proplist_new());
    for (const auto& [key, value] : properties)
        pa_proplist_sets(list.get(), key, value.constData());
    return list;
}

// Everything the main loop's callbacks report back, read and written with the loop locked.
struct Playback {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_time_event* deadline = nullptr;
    // Set once by the deadline and never cleared: from then on every wait gives up at once.
    bool timedOut = false;
    bool drained = false;

    bool contextBroken() const
    {
        const pa_context_state_t state = pa_context_get_state(context);
        return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
    }
    // A lost connection counts as a lost stream, so waits on the stream need to ask only this.
    bool streamBroken() const
    {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        return contextBroken() || state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
    }
    // Waits for the loop to report something until `done`; false when the time ran out first.
    template <typename Done> bool waitUntil(Done done)
    {
        // Waiting gives up the lock while asleep, which lets the callbacks run. A signal does not
        // say what changed, so the condition is tested again after each one.
        while (!done() && !timedOut)
            pa_threaded_mainloop_wait(loop);
        return !timedOut;
    }
    // Needs the loop locked and still running, and a context that exists; the stream and the
    // deadline may be null. The stream goes before the context it belongs to.
    void tearDown()
    {
        if (stream) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        if (deadline)
            pa_threaded_mainloop_get_api(loop)->time_free(deadline);
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
};

void signalLoop(Playback* playback)
{
    pa_threaded_mainloop_signal(playback->loop, 0);
}

// Expects the loop to be running and locked by the caller. It returns from whichever step fails
// without releasing the context or the stream, as the caller tears down in every case.
SoundError play(Playback& playback, const pa_sample_spec& format, const SampleSource& source)
{
    pa_context_set_state_callback(
        playback.context, [](pa_context*, void* p) { signalLoop(static_cast<Playback*>(p)); }, &playback);
    // No server is started for the sound's sake: where none is running, the connection fails.
    if (pa_context_connect(playback.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return SoundError::NoSoundServer;
    // Running out of time here means a server that does not answer, which is told apart from one
    // that cannot be reached.
    if (!playback.waitUntil([&] {
            return playback.contextBroken() || pa_context_get_state(playback.context) == PA_CONTEXT_READY;
        }))
        return SoundError::PlaybackFailed;
    if (playback.contextBroken())
        return SoundError::NoSoundServer;

    pa_channel_map channels;
    pa_channel_map_init_extend(&channels, format.channels, PA_CHANNEL_MAP_WAVEEX);
    // "game": the words of an interactive program, as a game's sounds are. Not "event", the
    // desktop's alert sounds, whose volume people turn down or mute; not "music", which a call
    // corks or ducks and which desktops group with players.
    const Proplist streamProperties = proplist({{PA_PROP_MEDIA_ROLE, QByteArrayLiteral("game")}});
    playback.stream = pa_stream_new_with_proplist(playback.context, "question sound", &format, &channels,
                                                  streamProperties.get());
    if (!playback.stream)
        return SoundError::PlaybackFailed;
    const auto signal = [](pa_stream*, void* p) { signalLoop(static_cast<Playback*>(p)); };
    pa_stream_set_state_callback(playback.stream, signal, &playback);
    // Only wakes the wait in the write loop; the room in the buffer is asked for again there.
    pa_stream_set_write_callback(
        playback.stream, [](pa_stream*, size_t, void* p) { signalLoop(static_cast<Playback*>(p)); },
        &playback);
    if (pa_stream_connect_playback(playback.stream, nullptr, nullptr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0)
        return SoundError::PlaybackFailed;
    const auto ready = [&] {
        return playback.streamBroken() || pa_stream_get_state(playback.stream) == PA_STREAM_READY;
    };
    if (!playback.waitUntil(ready) || playback.streamBroken())
        return SoundError::PlaybackFailed;

    // Decoded piece by piece as the server asks for more, so a long sound never sits in memory whole.
    const size_t frameBytes = pa_frame_size(&format);
    // Reused for each round. Stereo needs 2048 * 2 = 4096 floats.
    std::vector<float> samples(size_t(kFramesPerWrite) * format.channels);
    for (;;) {
        // Waits for room for one whole frame at least, so that the source is never asked for 0
        // frames and a return of 0 can only mean the end. With stereo floats a frame is 8 bytes:
        // 20 writable bytes give 2 frames, 7 bytes keep waiting.
        if (!playback.waitUntil([&] {
                return playback.streamBroken() || pa_stream_writable_size(playback.stream) >= frameBytes;
            }) ||
            playback.streamBroken())
            return SoundError::PlaybackFailed;
        const long long wanted =
            std::min<long long>(kFramesPerWrite, pa_stream_writable_size(playback.stream) / frameBytes);
        const long long frames = source(samples.data(), wanted);
        if (frames < 0)
            return SoundError::PlaybackFailed;
        if (frames == 0)
            break;
        // Without a free callback the library copies the samples, so the buffer can be filled
        // again at once.
        if (pa_stream_write(playback.stream, samples.data(), size_t(frames) * frameBytes, nullptr, 0,
                            PA_SEEK_RELATIVE) < 0)
            return SoundError::PlaybackFailed;
    }

    // The last write only hands the samples over; the drain reports back when the server has
    // played what it still holds.
    pa_operation* drain = pa_stream_drain(
        playback.stream,
        [](pa_stream*, int, void* p) {
            auto* playback = static_cast<Playback*>(p);
            playback->drained = true;
            signalLoop(playback);
        },
        &playback);
    if (!drain)
        return SoundError::PlaybackFailed;
    const bool heard = playback.waitUntil([&] { return playback.drained || playback.streamBroken(); });
    // After a timeout or a broken stream the drain may still be pending. Cancelling keeps its
    // callback from running later with a pointer to a Playback that is gone.
    pa_operation_cancel(drain);
    pa_operation_unref(drain);
    // The wait also ends when the stream breaks, so not having timed out is not enough for
    // success.
    return heard && playback.drained ? SoundError::None : SoundError::PlaybackFailed;
}

} // namespace

SoundError playThroughServer(const pa_sample_spec& format, const SampleSource& source,
                             std::chrono::milliseconds limit)
{
    Playback playback;
    playback.loop = pa_threaded_mainloop_new();
    if (!playback.loop)
        return SoundError::NoSoundServer;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(playback.loop);
    // The sound settings of the desktop list the program by these.
    const Proplist programProperties =
        proplist({{PA_PROP_APPLICATION_NAME, QCoreApplication::applicationName().toUtf8()},
                  {PA_PROP_APPLICATION_ICON_NAME, QByteArrayLiteral("org.quizmaker.quizrunner")}});
    playback.context = pa_context_new_with_proplist(api, nullptr, programProperties.get());
    // The loop's thread is not running on this path, so the context, not yet connected, is
    // released without the lock.
    if (!playback.context || pa_threaded_mainloop_start(playback.loop) < 0) {
        if (playback.context)
            pa_context_unref(playback.context);
        pa_threaded_mainloop_free(playback.loop);
        return SoundError::NoSoundServer;
    }

    // From here on the loop's thread is running, and the context, the stream and the flags are
    // touched only with the lock held.
    pa_threaded_mainloop_lock(playback.loop);
    // One deadline for connecting, playing and draining together: a limit of 2500 ms ends the play
    // 2.5 seconds from now, whatever step it has reached.
    timeval end{};
    pa_timeval_add(pa_gettimeofday(&end), pa_usec_t(limit.count()) * PA_USEC_PER_MSEC);
    playback.deadline = api->time_new(
        api, &end,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* p) {
            auto* playback = static_cast<Playback*>(p);
            playback->timedOut = true;
            signalLoop(playback);
        },
        &playback);
    const SoundError result = play(playback, format, source);
    playback.tearDown();
    // Unlocked before stopping, because the stop waits for the loop's thread, which may need the
    // lock to finish.
    pa_threaded_mainloop_unlock(playback.loop);
    pa_threaded_mainloop_stop(playback.loop);
    pa_threaded_mainloop_free(playback.loop);
    return result;
}

} // namespace sound
