#pragma once

#include "common/fileops.h"
#include "common/lessonrecord.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lesson {

// The folder beside the lesson that holds its spoken and recorded words, named after the lesson
// within the room a sound slot leaves: the name itself, in lower case, when it is of letters,
// digits, '-' and '_' alone and short enough, otherwise its first letters and a hash of the whole
// name, so that two lessons in one folder do not share one.
QString soundFolderName(const QString& lessonPath);

// The name, without its extension, of the sound file of a question's slot (question from 1): "07"
// for the question's own sound (slot 0), "07a" to "07d" for its answers (slots 1 to 4).
QString soundFileStem(int question, int slot);

// What a sound slot says for the file of that stem in the folder: "SPELLING\07.WAV", as the
// lesson's Windows authors wrote them; the file on disk is "spelling/07.wav", found without regard
// to case.
QString soundSlotName(const QString& folderName, const QString& stem);

// Makes the sound folder, or finds it made: 0, or the errno value of why not (ENOTDIR where a
// file has its name).
int makeSoundFolder(FileOps& ops, const QString& folder);

// At most this many characters of a sound folder's name, which leaves room in a slot for
// "\07.WAV".
inline constexpr int kLongestSoundFolderName = kTextSlotWidth - 7;

// Every sound slot's name in the records (the header first), but the one at record (from 1) and
// slot: the names a new sound of that slot must not take.
QStringList soundNamesBut(const std::vector<LessonRecord>& records, int record, int slot);

struct SoundFolder {
    QString name; // as the slots say it, before the backslash
    QString path;
};

// The lesson's own sound folder: the first of soundFolderName and its variants with four more
// hexadecimal digits that no entry beside the lesson matches in another letter case (so that the
// slots' capital names lead there alone) and that is free or the lesson's: made for it (it holds
// the lesson's mark), or unmarked and empty or holding a file of lessonSounds. A folder of another
// lesson, or one made by hand for other sounds, is never taken. Nothing when every name is taken.
std::optional<SoundFolder> ownSoundFolder(const QString& lessonPath, const QStringList& lessonSounds);

// Makes the folder (or finds it made) and marks it as the lesson's: 0 or an errno value.
int claimSoundFolder(FileOps& ops, const SoundFolder& folder, const QString& lessonPath);

// Where a slot's new sound goes, and the name the slot then says.
struct SoundFile {
    QString path;
    QString name;
};

// A slot that names a file of the folder that no other slot names keeps it, so that speaking or
// recording again replaces its own sound; otherwise the name is "FOLDER\STEM.WAV" for the first
// stem, or a free one of two letters, that no file has and no other slot names. Nothing when every
// name is taken.
std::optional<SoundFile> soundFileFor(const SoundFolder& folder, const QString& lessonPath,
                                      const QString& slotText, const QString& firstStem,
                                      const QStringList& otherSounds);

} // namespace lesson
