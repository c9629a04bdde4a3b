#pragma once

#include "common/prompts.h"

#include <QString>

#include <functional>

namespace editor {

// The editor's own numbers for file-error conditions; 0 for an error it has no number for.
int fileErrorCode(int error);

// What the author chose in a file-error box.
enum class FileErrorChoice { Retry = 0, Ignore = 1, GiveUp = 2, NotRecognised = 3 };

// Shows the box for a known code; an unknown one shows nothing and is NotRecognised.
FileErrorChoice ReportFileError(common::Prompts& prompts, int code);

// Errors that have no number: the open routine passes over them in silence (the Open dialog comes
// again); a record that could not be read or written must still be told, with the error's
// description.
enum class UnknownErrors { Silent, Described };

// Runs the action until it succeeds or the author gives up on its file-error box (Retry repeats it).
bool retryingFileErrors(common::Prompts& prompts, UnknownErrors unknown, const std::function<int()>& action);

} // namespace editor
