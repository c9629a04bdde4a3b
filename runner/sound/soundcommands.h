#pragma once

#include "runner/sound/audiobackend.h"
#include "runner/sound/commandsink.h"
#include "runner/sound/sounderror.h"

#include <QString>

#include <map>
#include <memory>

namespace sound {

// The sound command interface: "Open name", "Play name wait" and "Close name", verbs in any
// letter case. A device is addressed by the name it was opened with and stays open until it is
// closed. Play returns when the whole sound has been heard; the calling thread meanwhile holds
// back user input. Every command it cannot carry out is an error number.
class SoundCommands final : public CommandSink {
public:
    // Names without a folder are looked up in baseFolder; empty means the current directory at
    // the time of each open.
    explicit SoundCommands(std::unique_ptr<AudioBackend> backend, const QString& baseFolder = QString());

    void setBaseFolder(const QString& folder) { m_baseFolder = folder; }
    unsigned send(const QString& command) override;

private:
    SoundError open(const QString& name);
    SoundError play(const QString& name);
    SoundError close(const QString& name);

    std::unique_ptr<AudioBackend> m_backend;
    QString m_baseFolder;
    std::map<QString, std::unique_ptr<AudioClip>> m_devices;
    bool m_playing = false;
};

} // namespace sound
