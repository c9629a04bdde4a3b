#pragma once

#include <QString>

namespace lessontool {

// The text an HTML fragment shows: a line break for <br> and between blocks, no other tags,
// entities decoded, blanks at both ends removed.
QString plainText(const QString& html);

} // namespace lessontool
