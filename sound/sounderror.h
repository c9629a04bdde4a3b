#pragma once

#include <QString>

namespace sound {

// The error numbers of the sound command interface. 0 is success.
enum class SoundError : unsigned {
    None = 0,
    UnknownCommand,
    MissingName,
    BadName,
    UnexpectedWords,
    PlayWithoutWait,
    FileNotFound,
    NotAWav,
    NoSamples,
    UnsupportedFormat,
    AlreadyOpen,
    NotOpen,
    Busy,
    NoSoundServer,
    PlaybackFailed,
    RecordingFailed,
};

constexpr unsigned errorNumber(SoundError error)
{
    return static_cast<unsigned>(error);
}

// Never a single blank, which callers read as success; numbers of no known error say so.
QString soundErrorText(unsigned errorNumber);

} // namespace sound
