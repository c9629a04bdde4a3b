#pragma once

#include "common/fileops.h"
#include "common/soundfolder.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace editor {

// The five texts of a question that have a sound slot: the question, the correct answer and the
// three wrong ones. Slot s is spoken from box 2s and named in box 2s + 1.
inline constexpr int kSoundSlotCount = 5;
constexpr int textBoxOf(int slot)
{
    return slot * 2;
}
constexpr int soundBoxOf(int slot)
{
    return slot * 2 + 1;
}

// Where a slot's new sound goes: the file in the lesson's own sound folder, and the name the slot
// says, which the runner finds.
struct SlotFile {
    QString path;
    QString name;
    lesson::SoundFolder folder; // to be claimed for the lesson before the file is written
};

// The file for `slot` of question `question` (from 1), in the folder lesson::ownSoundFolder finds
// from the lesson's saved sound names and the slot's own. A slot that already names a file of that
// folder that no other slot names keeps it, so that speaking or recording again replaces its
// sound; otherwise the name is one that no file has and no other slot names: "SPELLING\07.WAV"
// for the question, as quizlesson speak names it, "SPELLING\07A.WAV" to "07D" for the answers,
// and where that does not fit or is taken, a free one of two letters. Nothing when every name is
// taken. The saved names are read through ops.
std::optional<SlotFile> slotFile(lesson::FileOps& ops, const QString& lessonPath, int question, int slot,
                                 const QString& slotText);

// Puts the bytes at path through a new file of its own renamed over it, making the folder first,
// all through ops; 0 or an errno value.
int writeSlotFile(lesson::FileOps& ops, const QString& path, const QByteArray& bytes);

} // namespace editor
