#include "sound/sounderror.h"

namespace sound {

QString soundErrorText(unsigned number)
{
    switch (static_cast<SoundError>(number)) {
    case SoundError::None:
        return QStringLiteral("No error");
    case SoundError::UnknownCommand:
        return QStringLiteral("Unknown command");
    case SoundError::MissingName:
        return QStringLiteral("No device name given");
    case SoundError::BadName:
        return QStringLiteral("Device name holds a double quote");
    case SoundError::UnexpectedWords:
        return QStringLiteral("Unexpected words after the device name");
    case SoundError::PlayWithoutWait:
        return QStringLiteral("Play is only supported with wait");
    case SoundError::FileNotFound:
        return QStringLiteral("Sound file not found");
    case SoundError::NotAWav:
        return QStringLiteral("Not a WAV file");
    case SoundError::NoSamples:
        return QStringLiteral("WAV file holds no sound");
    case SoundError::UnsupportedFormat:
        return QStringLiteral("Sample rate or channel count not supported");
    case SoundError::AlreadyOpen:
        return QStringLiteral("Device already open");
    case SoundError::NotOpen:
        return QStringLiteral("Device not open");
    case SoundError::Busy:
        return QStringLiteral("A sound is playing");
    case SoundError::NoSoundServer:
        return QStringLiteral("No sound server");
    case SoundError::PlaybackFailed:
        return QStringLiteral("Playback failed");
    case SoundError::RecordingFailed:
        return QStringLiteral("Recording failed");
    }
    return QStringLiteral("Unknown error");
}

} // namespace sound
