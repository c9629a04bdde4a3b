#include "sound/deferredbackend.h"

namespace sound {

DeferredBackend::DeferredBackend(QStringList modulePaths)
    : m_backend(std::move(modulePaths), "quizrunner_make_audio_backend")
{
}

AudioBackend::OpenResult DeferredBackend::open(const QString& path)
{
    AudioBackend* backend = m_backend.get();
    if (!backend)
        return common::Failure{SoundError::NoSoundServer};
    return backend->open(path);
}

} // namespace sound
