/*
 * Puts off loading the sound module until the first open, then forwards opens to the backend the
 * module makes. The search runs once; its outcome, good or bad, holds for this object's lifetime.
 */
#include "deferredbackend.h"

#include <QFile>

#include <dlfcn.h>

namespace sound {

DeferredBackend::DeferredBackend(QStringList modulePaths) : m_modulePaths(std::move(modulePaths)) {}

// Clips from open() must be gone by now as well; SoundCommands ensures it by declaring its devices
// after its backend.
DeferredBackend::~DeferredBackend()
{
    // The backend's code lives in the module: it goes first.
    m_backend.reset();
    if (m_module)
        dlclose(m_module);
}

AudioBackend::OpenResult DeferredBackend::open(const QString& path)
{
    if (!m_tried) {
        m_tried = true;
        for (const QString& modulePath : m_modulePaths) {
            m_module = dlopen(QFile::encodeName(modulePath).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!m_module)
                continue;
            using Factory = AudioBackend* (*)();
            if (auto make = reinterpret_cast<Factory>(dlsym(m_module, "quizrunner_make_audio_backend"))) {
                m_backend.reset(make());
                break;
            }
            dlclose(m_module);
            m_module = nullptr;
        }
    }
    if (!m_backend)
        return SoundError::NoSoundServer;
    return m_backend->open(path);
}

} // namespace sound
