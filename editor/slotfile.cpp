#include "editor/slotfile.h"

#include "common/filename.h"
#include "common/fileops.h"
#include "common/lessonfile.h"
#include "common/lessonrecord.h"
#include "common/soundfolder.h"

#include <vector>

namespace editor {
namespace {

using namespace lesson;

// More records than an editor's lesson holds; the rest of a longer file is no lesson's.
constexpr long long kMostRecords = 1000;

// The records saved in the lesson, as far as they can be read: a new lesson has none.
std::vector<LessonRecord> savedRecords(FileOps& ops, const QString& lessonPath)
{
    std::vector<LessonRecord> records;
    auto file = LessonFile::open(lessonPath, LessonFile::Access::ReadOnly, LessonFile::IfMissing::Fail, ops);
    if (!file)
        return records;
    LessonRecord record;
    for (long long n = 1; n <= kMostRecords && file->read(n, record) == 0; ++n)
        records.push_back(record);
    return records;
}

} // namespace

std::optional<SlotFile> slotFile(FileOps& ops, const QString& lessonPath, int question, int slot,
                                 const QString& slotText)
{
    // The slot's name in the box may not be saved yet, and is the lesson's all the same.
    const QStringList others =
        soundNamesBut(savedRecords(ops, lessonPath), question + 1, soundBoxOf(slot) + 1);
    const auto folder = ownSoundFolder(lessonPath, QStringList(others) << slotText);
    if (!folder)
        return std::nullopt;
    const auto file = soundFileFor(*folder, lessonPath, slotText, soundFileStem(question, slot), others);
    if (!file)
        return std::nullopt;
    return SlotFile{file->path, file->name, *folder};
}

int writeSlotFile(FileOps& ops, const QString& path, const QByteArray& bytes)
{
    if (const int error = makeSoundFolder(ops, folderOf(path)); error != 0)
        return error;
    return writeWhole(ops, path, bytes, true);
}

} // namespace editor
