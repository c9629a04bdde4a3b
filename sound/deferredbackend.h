#pragma once

#include "sound/audiobackend.h"
#include "sound/modulebackend.h"

namespace sound {

// Stands in for the real backend and loads it from the sound module with the first file opened.
// A module that cannot be loaded is taken as no sound server: every open then fails quietly,
// as a play does on a desktop without sound.
class DeferredBackend final : public AudioBackend {
public:
    explicit DeferredBackend(QStringList modulePaths);
    OpenResult open(const QString& path) override;

private:
    ModuleBackend<AudioBackend> m_backend;
};

} // namespace sound
