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

// A new empty file in the folder that only this editor can reach, read and written through the
// calls of `like`, with its owner, group and permission bits. Leftovers of replacements that no
// editor holds any more are removed first. EPERM when the owner cannot be kept, EMLINK when `like`
// has more than one name: a replacement would then change whose file it is or which names lead to
// it.
common::Result<Replacement> createReplacement(const lesson::LessonFile& like, const QString& folder);
// Puts the replacement in the place of the file at path, in one rename.
int replaceLesson(Replacement& replacement, const QString& path);
// Removes a replacement that did not take the lesson's place, if it has a name by now.
void discardReplacement(Replacement& replacement);
// Makes the renames in the folder of path survive a power cut.
int flushFolder(lesson::FileOps& ops, const QString& path);

// Removes replacement files of this user in the folder that no editor holds locked: what an editor
// that was killed while writing one left behind. Other files, whatever their names, stay.
void removeLeftoverReplacements(lesson::FileOps& ops, const QString& folder);

} // namespace editor
