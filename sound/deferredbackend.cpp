/*
 * Finds the real backend through a factory looked up in a module at the first open, and passes
 * that open and later ones on to it.
 */
#include "sound/deferredbackend.h"

#include "common/module.h"

namespace sound {

DeferredBackend::DeferredBackend(QStringList modulePaths) : m_modulePaths(std::move(modulePaths)) {}

AudioBackend::OpenResult DeferredBackend::open(const QString& path)
{
    if (!m_tried) {
        // Set before the lookup, so that a failed load is not tried again with each sound.
        m_tried = true;
        using Factory = AudioBackend* (*)();
        if (auto make = reinterpret_cast<Factory>(
                common::moduleEntry(m_modulePaths, "quizrunner_make_audio_backend")))
            m_backend.reset(make());
    }
    if (!m_backend)
        return common::Failure{SoundError::NoSoundServer};
    return m_backend->open(path);
}

} // namespace sound
