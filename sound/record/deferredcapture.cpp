/*
 * Finds the real capture backend through a factory looked up in a module at the first start, and
 * passes that start and later ones on to it.
 */
#include "sound/record/deferredcapture.h"

#include "common/module.h"

namespace sound {

DeferredCapture::DeferredCapture(QStringList modulePaths) : m_modulePaths(std::move(modulePaths)) {}

CaptureBackend::StartResult DeferredCapture::start(int rate, const QByteArray& source)
{
    if (!m_tried) {
        // Set before the lookup, so that a failed load is not tried again with each recording.
        m_tried = true;
        using Factory = CaptureBackend* (*)();
        if (auto make = reinterpret_cast<Factory>(
                common::moduleEntry(m_modulePaths, "quizrunner_make_capture_backend")))
            m_backend.reset(make());
    }
    if (!m_backend)
        return common::Failure{SoundError::NoSoundServer};
    return m_backend->start(rate, source);
}

} // namespace sound
