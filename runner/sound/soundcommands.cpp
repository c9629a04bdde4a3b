#include "runner/sound/soundcommands.h"

#include "common/filename.h"
#include "common/soundfilelookup.h"
#include "runner/sound/parsedcommand.h"
#include "sound/workerthread.h"

#include <sys/stat.h>

namespace sound {
namespace {

bool isRegularFile(const QString& path)
{
    struct stat info {};
    return ::stat(lesson::pathBytes(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

SoundCommands::SoundCommands(std::unique_ptr<AudioBackend> backend, const QString& lessonFolder)
    : m_backend(std::move(backend)), m_lessonFolder(lessonFolder)
{
}

unsigned SoundCommands::send(const QString& command)
{
    // Timers and posted events still run while a sound plays; a command they send then must
    // neither start a second sound nor close the one that plays.
    if (m_playing)
        return errorNumber(SoundError::Busy);
    const auto parsed = parseCommand(command);
    if (!parsed)
        return errorNumber(parsed.error());

    const auto& [verb, name] = *parsed;
    switch (verb) {
    case ParsedCommand::Verb::Open:
        return errorNumber(open(name));
    case ParsedCommand::Verb::Play:
        return errorNumber(play(name));
    case ParsedCommand::Verb::Close:
        return errorNumber(close(name));
    }
    return errorNumber(SoundError::UnknownCommand);
}

SoundError SoundCommands::open(const QString& name)
{
    if (m_devices.contains(name))
        return SoundError::AlreadyOpen;
    // Only regular files: a name the lesson gives could lead to a folder, a pipe or a device,
    // and reading those could block the window for good.
    const auto path = lesson::locateSoundFile(name, m_lessonFolder);
    if (!path || !isRegularFile(*path))
        return SoundError::FileNotFound;

    auto opened = m_backend->open(*path);
    if (!opened)
        return opened.error();
    m_devices.emplace(name, std::move(*opened));
    return SoundError::None;
}

SoundError SoundCommands::play(const QString& name)
{
    const auto device = m_devices.find(name);
    if (device == m_devices.end())
        return SoundError::NotOpen;
    AudioClip& clip = *device->second;
    m_playing = true;
    const SoundError result = runOnWorkerThread([&clip] { return clip.playToEnd(); });
    m_playing = false;
    return result;
}

SoundError SoundCommands::close(const QString& name)
{
    return m_devices.erase(name) != 0 ? SoundError::None : SoundError::NotOpen;
}

} // namespace sound
