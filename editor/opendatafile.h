#pragma once

#include "common/prompts.h"
#include "editor/filesystem.h"

#include <QString>

#include <optional>

namespace editor {

enum class MissingFile { AskFirst, Create };

// Opens a lesson for reading and writing, creating it when missing, and locks it against a second
// editor. Nothing when the author declined or gave up.
std::optional<lesson::LessonFile> OpenDataFile(FileSystem& files, common::Prompts& prompts,
                                               const QString& path, MissingFile missing);

} // namespace editor
