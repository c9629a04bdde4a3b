#pragma once

#include "soundcommands.h"

#include <QString>

#include <memory>

namespace sound {

// The sound command interface over the real sound: WAV files decoded with libsndfile and played
// through the desktop's PulseAudio (or PipeWire) server. With no server, or when the server goes
// away, a play fails at once with an error number.
std::unique_ptr<SoundCommands> makeSystemSoundCommands(const QString& baseFolder = QString());

} // namespace sound
