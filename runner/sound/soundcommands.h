#pragma once

#include "runner/sound/commandsink.h"
#include "sound/audiobackend.h"
#include "sound/sounderror.h"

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
    // Names are looked up in lessonFolder; without one, only a full path names a file.
    explicit SoundCommands(std::unique_ptr<AudioBackend> backend, const QString& lessonFolder = QString());

    unsigned send(const QString& command) override;
    void setLessonFolder(const QString& folder) override { m_lessonFolder = folder; }

private:
    SoundError open(const QString& name);
    SoundError play(const QString& name);
    SoundError close(const QString& name);

    std::unique_ptr<AudioBackend> m_backend;
    QString m_lessonFolder;
    std::map<QString, std::unique_ptr<AudioClip>> m_devices;
    bool m_playing = false;
};

} // namespace sound
