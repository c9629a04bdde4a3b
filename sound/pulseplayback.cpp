#include "sound/pulseplayback.h"

#include "sound/pulseconnection.h"

#include <pulse/channelmap.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <vector>

namespace sound {
namespace {

// The most frames decoded and written in one round, which also sets the size of the sample buffer.
constexpr long long kFramesPerWrite = 2048;

// The connection and what the drain reports back, read and written with the loop locked.
struct Playback {
    PulseConnection connection;
    bool drained = false;
};

SoundError play(Playback& playback, const pa_sample_spec& format, const SampleSource& source)
{
    PulseConnection& connection = playback.connection;
    if (!connection.connectContext())
        return connection.timedOut ? SoundError::PlaybackFailed : SoundError::NoSoundServer;

    pa_channel_map channels;
    pa_channel_map_init_extend(&channels, format.channels, PA_CHANNEL_MAP_WAVEEX);
    // "game": the words of an interactive program, as a game's sounds are. Not "event", the
    // desktop's alert sounds, whose volume people turn down or mute; not "music", which a call
    // corks or ducks and which desktops group with players.
    const Proplist streamProperties = proplist({{PA_PROP_MEDIA_ROLE, QByteArrayLiteral("game")}});
    connection.stream = pa_stream_new_with_proplist(connection.context, "question sound", &format, &channels,
                                                    streamProperties.get());
    if (!connection.stream)
        return SoundError::PlaybackFailed;
    pa_stream_set_state_callback(
        connection.stream, [](pa_stream*, void* p) { PulseConnection::signal(p); }, &connection);
    pa_stream_set_write_callback(
        connection.stream, [](pa_stream*, size_t, void* p) { PulseConnection::signal(p); }, &connection);
    if (pa_stream_connect_playback(connection.stream, nullptr, nullptr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0)
        return SoundError::PlaybackFailed;
    const auto ready = [&] {
        return connection.streamBroken() || pa_stream_get_state(connection.stream) == PA_STREAM_READY;
    };
    if (!connection.waitUntil(ready) || connection.streamBroken())
        return SoundError::PlaybackFailed;

    // Decoded piece by piece as the server asks for more, so a long sound never sits in memory whole.
    const size_t frameBytes = pa_frame_size(&format);
    std::vector<float> samples(size_t(kFramesPerWrite) * format.channels);
    for (;;) {
        if (!connection.waitUntil([&] {
                return connection.streamBroken() || pa_stream_writable_size(connection.stream) >= frameBytes;
            }) ||
            connection.streamBroken())
            return SoundError::PlaybackFailed;
        const long long wanted =
            std::min<long long>(kFramesPerWrite, pa_stream_writable_size(connection.stream) / frameBytes);
        const long long frames = source(samples.data(), wanted);
        if (frames < 0)
            return SoundError::PlaybackFailed;
        if (frames == 0)
            break;
        if (pa_stream_write(connection.stream, samples.data(), size_t(frames) * frameBytes, nullptr, 0,
                            PA_SEEK_RELATIVE) < 0)
            return SoundError::PlaybackFailed;
    }

    pa_operation* drain = pa_stream_drain(
        connection.stream,
        [](pa_stream*, int, void* p) {
            auto* playback = static_cast<Playback*>(p);
            playback->drained = true;
            PulseConnection::signal(&playback->connection);
        },
        &playback);
    if (!drain)
        return SoundError::PlaybackFailed;
    const bool heard = connection.waitUntil([&] { return playback.drained || connection.streamBroken(); });
    pa_operation_cancel(drain);
    pa_operation_unref(drain);
    return heard && playback.drained ? SoundError::None : SoundError::PlaybackFailed;
}

} // namespace

SoundError playThroughServer(const pa_sample_spec& format, const SampleSource& source,
                             std::chrono::milliseconds limit)
{
    Playback playback;
    if (const SoundError error = playback.connection.start(); error != SoundError::None)
        return error;
    const LoopLock lock(playback.connection.loop);
    playback.connection.setDeadline(pa_usec_t(limit.count()) * PA_USEC_PER_MSEC);
    return play(playback, format, source);
}

} // namespace sound
