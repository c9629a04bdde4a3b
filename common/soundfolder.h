#pragma once

#include "common/lessonrecord.h"

#include <QString>

namespace lesson {

// The folder beside the lesson that holds its spoken and recorded words, named after the lesson
// within the room a sound slot leaves: the name itself, in lower case, when it is of letters,
// digits, '-' and '_' alone and short enough, otherwise its first letters and a hash of the whole
// name, so that two lessons in one folder do not share one.
QString soundFolderName(const QString& lessonPath);

// What the question's sound slot says for question n (from 1): "SPELLING\07.WAV", as the lesson's
// Windows authors wrote them; the file on disk is "spelling/07.wav", found without regard to case.
QString soundSlotName(const QString& folderName, int question);

// Makes the sound folder, or finds it made: 0, or the errno value of why not (ENOTDIR where a
// file has its name).
int makeSoundFolder(const QString& folder);

// At most this many characters of a sound folder's name, which leaves room in a slot for
// "\07.WAV".
inline constexpr int kLongestSoundFolderName = kTextSlotWidth - 7;

} // namespace lesson
