#pragma once

#include "common/lessonfile.h"

#include <QString>

#include <optional>

namespace editor {

// A new file in the folder under a name that nothing else had, made exclusively: never a file or
// link that was there before, read and written through ops. Its name goes to `name`.
std::optional<lesson::LessonFile> createNamedReplacement(const QString& folder, QString& name, int& error,
                                                         lesson::FileOps& ops);

// Gives an unnamed file a unique name in the folder; 0 or an errno value.
int linkUnnamedReplacement(const lesson::LessonFile& file, const QString& folder, QString& name);

// Removes replacement files of this user in the folder that no editor holds locked: what an editor
// that was killed while writing one left behind. Other files, whatever their names, stay.
void removeLeftoverReplacements(const QString& folder);

} // namespace editor
