#pragma once

#include "common/fileops.h"
#include "common/lessonfile.h"
#include "common/prompts.h"

#include <QString>

#include <optional>

namespace editor {

enum class MissingFile { AskFirst, Create };

// Opens a lesson for reading and writing through ops, creating it when missing, and locks it
// against a second editor. Nothing when the author declined or gave up.
std::optional<lesson::LessonFile> OpenDataFile(lesson::FileOps& ops, common::Prompts& prompts,
                                               const QString& path, MissingFile missing);

} // namespace editor
