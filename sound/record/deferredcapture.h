#pragma once

#include "sound/record/capture.h"

#include <QStringList>

namespace sound {

// Stands in for the real capture backend and loads it from the sound module with the first
// recording. A module that cannot be loaded is taken as no sound server.
class DeferredCapture final : public CaptureBackend {
public:
    explicit DeferredCapture(QStringList modulePaths);
    StartResult start(int rate, const QByteArray& source) override;

private:
    QStringList m_modulePaths;
    bool m_tried = false;
    std::unique_ptr<CaptureBackend> m_backend;
};

} // namespace sound
