#include "sound/record/deferredcapture.h"

namespace sound {

DeferredCapture::DeferredCapture(QStringList modulePaths)
    : m_backend(std::move(modulePaths), "quizrunner_make_capture_backend")
{
}

CaptureBackend::StartResult DeferredCapture::start(int rate, const QByteArray& source)
{
    CaptureBackend* backend = m_backend.get();
    if (!backend)
        return common::Failure{SoundError::NoSoundServer};
    return backend->start(rate, source);
}

} // namespace sound
