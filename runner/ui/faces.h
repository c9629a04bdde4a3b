#pragma once

#include <QPixmap>

namespace runner {

// The two answer marks: 32 x 32 yellow faces on a clear ground, a smile for a right answer and
// a straight mouth for a wrong one.
QPixmap rightFace();
QPixmap wrongFace();

} // namespace runner
