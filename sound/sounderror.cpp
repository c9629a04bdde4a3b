/*
 * Gives the text for an error number in the language of the program. The text is looked up anew at
 * each call, so a translator installed later takes effect.
 */
#include "sound/sounderror.h"

#include <QCoreApplication>

namespace sound {

QString soundErrorText(unsigned number)
{
    // The enum has a fixed underlying type, so the cast is defined for any unsigned number. 13
    // gives the text for no sound server; 16, one past the last error, matches no case and leaves
    // the switch.
    switch (static_cast<SoundError>(number)) {
    case SoundError::None:
        // Context and text are written out as literals in each case, because Qt's extraction tool
        // collects only literals for translation.
        return QCoreApplication::translate("common", "No error");
    case SoundError::UnknownCommand:
        return QCoreApplication::translate("common", "Unknown command");
    case SoundError::MissingName:
        return QCoreApplication::translate("common", "No device name given");
    case SoundError::BadName:
        return QCoreApplication::translate("common", "Device name holds a double quote");
    case SoundError::UnexpectedWords:
        return QCoreApplication::translate("common", "Unexpected words after the device name");
    case SoundError::PlayWithoutWait:
        return QCoreApplication::translate("common", "Play is only supported with wait");
    case SoundError::FileNotFound:
        return QCoreApplication::translate("common", "Sound file not found");
    case SoundError::NotAWav:
        return QCoreApplication::translate("common", "Not a WAV file");
    case SoundError::NoSamples:
        return QCoreApplication::translate("common", "WAV file holds no sound");
    case SoundError::UnsupportedFormat:
        return QCoreApplication::translate("common", "Sample rate or channel count not supported");
    case SoundError::AlreadyOpen:
        return QCoreApplication::translate("common", "Device already open");
    case SoundError::NotOpen:
        return QCoreApplication::translate("common", "Device not open");
    case SoundError::Busy:
        return QCoreApplication::translate("common", "A sound is playing");
    case SoundError::NoSoundServer:
        return QCoreApplication::translate("common", "No sound server");
    case SoundError::PlaybackFailed:
        return QCoreApplication::translate("common", "Playback failed");
    case SoundError::RecordingFailed:
        return QCoreApplication::translate("common", "Recording failed");
    }
    // Kept outside the switch instead of in a default case, so that compilers can warn when a new
    // error has no text.
    return QCoreApplication::translate("common", "Unknown error");
}

} // namespace sound
