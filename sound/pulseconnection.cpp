#include "sound/pulseconnection.h"

#include <pulse/timeval.h>

#include <QCoreApplication>
#include <QVariant>

namespace sound {

Proplist proplist(std::initializer_list<std::pair<const char*, QByteArray>> properties)
{
    Proplist list(pa_proplist_new());
    for (const auto& [key, value] : properties)
        pa_proplist_sets(list.get(), key, value.constData());
    return list;
}

PulseConnection::~PulseConnection()
{
    if (!loop)
        return;
    pa_threaded_mainloop_lock(loop);
    if (stream) {
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
    dropDeadline();
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_threaded_mainloop_unlock(loop);
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
}

SoundError PulseConnection::start()
{
    loop = pa_threaded_mainloop_new();
    if (!loop)
        return SoundError::NoSoundServer;
    // The sound settings of the desktop list the program by these. The module has Qt Core alone,
    // so the desktop entry's name, which the program sets as its icon's, is read as a property.
    const QByteArray icon =
        QCoreApplication::instance()
            ? QCoreApplication::instance()->property("desktopFileName").toString().toUtf8()
            : QByteArray();
    Proplist program = proplist({{PA_PROP_APPLICATION_NAME, QCoreApplication::applicationName().toUtf8()}});
    if (!icon.isEmpty())
        pa_proplist_sets(program.get(), PA_PROP_APPLICATION_ICON_NAME, icon.constData());
    context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), nullptr, program.get());
    if (!context || pa_threaded_mainloop_start(loop) < 0)
        return SoundError::NoSoundServer;
    return SoundError::None;
}

void PulseConnection::setDeadline(pa_usec_t fromNow)
{
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop);
    timeval end{};
    pa_timeval_add(pa_gettimeofday(&end), fromNow);
    deadline = api->time_new(
        api, &end,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* p) {
            static_cast<PulseConnection*>(p)->timedOut = true;
            signal(p);
        },
        this);
}

void PulseConnection::dropDeadline()
{
    if (deadline)
        pa_threaded_mainloop_get_api(loop)->time_free(deadline);
    deadline = nullptr;
}

bool PulseConnection::connectContext()
{
    pa_context_set_state_callback(
        context, [](pa_context*, void* p) { signal(p); }, this);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    return waitUntil(
               [this] { return contextBroken() || pa_context_get_state(context) == PA_CONTEXT_READY; }) &&
           !contextBroken();
}

bool PulseConnection::contextBroken() const
{
    const pa_context_state_t state = pa_context_get_state(context);
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

bool PulseConnection::streamBroken() const
{
    const pa_stream_state_t state = pa_stream_get_state(stream);
    return contextBroken() || state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}

void PulseConnection::signal(void* connection)
{
    pa_threaded_mainloop_signal(static_cast<PulseConnection*>(connection)->loop, 0);
}

} // namespace sound
