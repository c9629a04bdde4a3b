#pragma once

#include <QPixmap>

namespace runner {

// The welcome window's 646 x 381 title picture, drawn in the sixteen colours of the palette.
QPixmap titleArt();

} // namespace runner
