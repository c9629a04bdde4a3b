#include "sound/workerthread.h"

#include <QEventLoop>

#include <thread>

namespace sound {

SoundError runOnWorkerThread(const std::function<SoundError()>& job)
{
    QEventLoop loop;
    SoundError result = SoundError::None;
    std::thread worker([&] {
        result = job();
        // Queued, so that it also ends the loop when the job is done before the loop has started.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result;
}

} // namespace sound
