#pragma once

#include "common/fileops.h"

#include <QString>

namespace history {

// The SHA-256 of a lesson file's bytes in hexadecimal, by which the history tells one version of
// a lesson from another; empty when the file cannot be read. Read through ops.
QString lessonSha256(lesson::FileOps& ops, const QString& path);

} // namespace history
