#pragma once

#include "common/lessonfile.h"
#include "common/result.h"
#include "editor/filesystem.h"

#include <QString>

namespace editor {

// A new file in the folder under a name that nothing else had, made exclusively: never a file or
// link that was there before, read and written through ops.
common::Result<Replacement> createNamedReplacement(const QString& folder, lesson::FileOps& ops);

// Gives an unnamed file a unique name in the folder, and returns the name.
common::Result<QString> linkUnnamedReplacement(const lesson::LessonFile& file, const QString& folder);

// Removes replacement files of this user in the folder that no editor holds locked: what an editor
// that was killed while writing one left behind. Other files, whatever their names, stay.
void removeLeftoverReplacements(const QString& folder);

} // namespace editor
