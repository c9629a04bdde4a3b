#pragma once

#include "common/result.h"
#include "sound/sounderror.h"

#include <QString>

namespace sound {

// One command of the sound interface: a verb in any letter case and the device, which is the
// sound file's name, quoted when it holds a blank. Play takes the word "wait", which it requires.
struct ParsedCommand {
    enum class Verb { Open, Play, Close };
    Verb verb;
    QString name;
};

// The command, or the error number that refuses it.
common::Result<ParsedCommand, SoundError> parseCommand(const QString& text);

} // namespace sound
