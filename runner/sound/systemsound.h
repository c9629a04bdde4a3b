#pragma once

#include "runner/sound/soundcommands.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace sound {

// Where the sound module is looked for: beside the program (a build tree), then where it is
// installed.
QStringList defaultSoundModulePaths();

// The sound command interface over the real sound: WAV files decoded with libsndfile and played
// through the desktop's PulseAudio (or PipeWire) server. The sound libraries are loaded with the
// first sound played. With no server, no sound module, or when the server goes away, a play
// fails at once with an error number.
std::unique_ptr<SoundCommands>
makeSystemSoundCommands(const QString& lessonFolder = QString(),
                        const QStringList& modulePaths = defaultSoundModulePaths());

} // namespace sound
