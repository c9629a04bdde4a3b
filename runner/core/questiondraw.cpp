#include "runner/core/questiondraw.h"

#include <algorithm>
#include <cmath>

namespace runner {

QuestionDraw::QuestionDraw(int rows) : m_usedFlags(size_t(std::max(rows, 0)), false) {}

int QuestionDraw::draw(common::RandomSource& random)
{
    const int rows = int(m_usedFlags.size());
    if (rows == 0)
        return 0;
    // Drawing again until a free row comes up keeps every free row equally likely. A generator
    // that keeps returning the same few numbers must not hang the window, so after far more tries
    // than a fair one ever needs the next free row after the last drawn one is taken.
    const int patience = 100 * rows;
    int row = 0;
    for (int attempt = 0; attempt < patience; ++attempt) {
        row = std::clamp(int(std::floor(rows * random.next())), 0, rows - 1);
        if (!m_usedFlags[size_t(row)])
            break;
    }
    for (int step = 0; step < rows && m_usedFlags[size_t(row)]; ++step)
        row = (row + 1) % rows;
    m_usedFlags[size_t(row)] = true;
    return row;
}

} // namespace runner
