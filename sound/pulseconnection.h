#pragma once

#include "sound/sounderror.h"

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <QByteArray>

#include <initializer_list>
#include <memory>
#include <utility>

namespace sound {

struct ProplistFree {
    void operator()(pa_proplist* list) const { pa_proplist_free(list); }
};
using Proplist = std::unique_ptr<pa_proplist, ProplistFree>;
Proplist proplist(std::initializer_list<std::pair<const char*, QByteArray>> properties);

// A context on a threaded main loop of its own, named after the running program, and the one
// stream played or recorded through it. Everything the loop's callbacks change is read and written
// with the loop locked; a wait ends at the deadline, so that a server that stops answering costs
// that and no more.
struct PulseConnection {
    PulseConnection() = default;
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;
    // With the loop unlocked: drops the stream, the deadline and the context, then stops the loop.
    ~PulseConnection();

    // Makes the loop and the context and starts the loop; NoSoundServer when that fails.
    SoundError start();
    // Ends every wait `fromNow` from now (with the loop locked), until dropped.
    void setDeadline(pa_usec_t fromNow);
    void dropDeadline();
    // Connects the context to the desktop's server and waits until it is ready (with the loop
    // locked); false when the server is not there, refuses or the deadline passed first.
    bool connectContext();

    bool contextBroken() const;
    bool streamBroken() const;
    // Waits for the loop to report something until `done`; false when the time ran out first.
    template <typename Done> bool waitUntil(Done done)
    {
        while (!done() && !timedOut)
            pa_threaded_mainloop_wait(loop);
        return !timedOut;
    }
    // A callback's way of waking the waiting thread; `connection` is the PulseConnection.
    static void signal(void* connection);

    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_time_event* deadline = nullptr;
    bool timedOut = false;
};

// Holds the loop's lock for a scope.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }

private:
    pa_threaded_mainloop* m_loop;
};

} // namespace sound
