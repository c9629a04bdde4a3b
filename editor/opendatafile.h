#pragma once

#include "common/prompts.h"
#include "editor/filesystem.h"

#include <QString>

#include <optional>

namespace editor {

// Opens a lesson for reading and writing, creating it when missing (after asking, when confirm is
// set), and locks it against a second editor. Nothing when the author declined or gave up.
std::optional<lesson::LessonFile> OpenDataFile(FileSystem& files, Prompts& prompts, const QString& path,
                                               bool confirm);

} // namespace editor
