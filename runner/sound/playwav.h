#pragma once

#include "runner/sound/commandsink.h"

#include <QString>

namespace sound {

// Sends one command; " " when it succeeded, otherwise a text saying why (never a single blank).
QString sendmmstring(CommandSink& sink, const QString& cmdstring);

// Opens, plays to its end and closes one sound file. Returns the status texts of the commands
// sent: two blanks when it played, the open's text alone when it did not open, and the play's
// text followed by the close's when it opened but did not play.
QString PlayWav(CommandSink& sink, const QString& wavename);

} // namespace sound
