#pragma once

#include <QStringList>

namespace runner {

// The usage text of the "&Helps" item: five boxes, shown one after the other.
QStringList usageText();

} // namespace runner
