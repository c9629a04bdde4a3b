#pragma once

#include "common/lessonfile.h"
#include "common/result.h"

#include <QString>

namespace editor {

// The file a lesson is rewritten into. It has no name until it replaces the lesson where the file
// system allows that; otherwise a unique one that begins with replacementPrefix().
struct Replacement {
    lesson::LessonFile file;
    QString name; // empty while the file has no name
};

// How replacement files begin, so that the leftovers of an editor that was killed can be recognised.
inline QString replacementPrefix()
{
    return QStringLiteral("~~Tmp~~");
}

// The steps the editor takes on names and folders, in one place, so that a test can make any of
// them fail with the error a real device would give; records are read and written through the
// lesson::LessonFile that open gives. Errors are errno values (or lesson::kPastEndOfFile): returned
// alone (0 is success) or in place of the value of a common::Result.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Whether a file of that name exists; an error when the name or its folder cannot be looked up.
    virtual common::Result<bool> lookUp(const QString& path) = 0;
    // Opens for reading and writing, creating an empty file when there is none.
    virtual common::Result<lesson::LessonFile> open(const QString& path) = 0;
    // Copies records first to first + count - 1 to record `at` onwards, without flushing. Within one
    // file the records may only move towards its start, or one record to a place it does not overlap.
    virtual int copyRecords(const lesson::LessonFile& from, long long first, long long count,
                            lesson::LessonFile& to, long long at) = 0;

    // A new empty file in the folder that only this editor can reach, with the owner, group and
    // permission bits of `like`. Leftovers of replacements that no editor holds any more are removed
    // first. EPERM when the owner cannot be kept, EMLINK when `like` has more than one name: a
    // replacement would then change whose file it is or which names lead to it.
    virtual common::Result<Replacement> createReplacement(const lesson::LessonFile& like,
                                                          const QString& folder) = 0;
    // Puts the replacement in the place of the file at path, in one rename.
    virtual int replace(Replacement& replacement, const QString& path) = 0;
    // Makes the renames in the folder of path survive a power cut.
    virtual int flushFolder(const QString& path) = 0;
    // Removes a replacement that did not take the lesson's place, if it has a name by now.
    virtual void discard(Replacement& replacement) = 0;
    virtual int remove(const QString& path) = 0;
};

} // namespace editor
