#pragma once

#include "sound/modulebackend.h"
#include "sound/record/capture.h"

namespace sound {

// Stands in for the real capture backend and loads it from the sound module with the first
// recording. A module that cannot be loaded is taken as no sound server.
class DeferredCapture final : public CaptureBackend {
public:
    explicit DeferredCapture(QStringList modulePaths);
    StartResult start(int rate, const QByteArray& source) override;

private:
    ModuleBackend<CaptureBackend> m_backend;
};

} // namespace sound
