#include "runner/sound/playwav.h"

#include "sound/sounderror.h"

namespace sound {
namespace {

const QString kSuccess = QStringLiteral(" ");

// The name comes from the lesson file, so it must not be able to add words to a command: one
// that holds a blank goes in double quotes. One that holds a double quote is quoted as well,
// which the command interface refuses, rather than letting "x" address the file x.
QString deviceName(const QString& wavename)
{
    if (wavename.contains(QLatin1Char(' ')) || wavename.contains(QLatin1Char('"')))
        return QLatin1Char('"') + wavename + QLatin1Char('"');
    return wavename;
}

} // namespace

QString sendmmstring(CommandSink& sink, const QString& cmdstring)
{
    const unsigned result = sink.send(cmdstring);
    return result == 0 ? kSuccess : soundErrorText(result);
}

QString PlayWav(CommandSink& sink, const QString& wavename)
{
    const QString name = deviceName(wavename);
    const QString opened = sendmmstring(sink, QStringLiteral("Open ") + name);
    if (opened != kSuccess)
        return opened;
    const QString played = sendmmstring(sink, QStringLiteral("Play ") + name + QStringLiteral(" wait"));
    // Closed whatever the play did, so that the next sound can open the device again.
    return played + sendmmstring(sink, QStringLiteral("Close ") + name);
}

} // namespace sound
