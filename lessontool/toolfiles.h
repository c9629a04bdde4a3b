#pragma once

#include "common/result.h"

#include <QByteArray>
#include <QString>

namespace lessontool {

// The bytes of a file, a pipe or a device, but never more than limit + 1 of them: a caller that
// gets more than limit knows the input is too long without it ever being read whole. An errno
// value when it cannot be opened or read.
common::Result<QByteArray> readAtMost(const QString& path, qsizetype limit);

} // namespace lessontool
