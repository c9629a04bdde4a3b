#pragma once

#include "common/randomsource.h"

#include <algorithm>
#include <vector>

namespace runner {

// Draws the rows of one run at random, never one twice. A new draw is made for every run, so a
// later run in the same program start again draws among all rows, and there is a flag for every
// row of the lesson, however many it has.
class QuestionDraw {
public:
    explicit QuestionDraw(int rows);

    // A uniform row among those not drawn yet in this run; at least one row must still be free.
    int draw(common::RandomSource& random);
    bool anyFree() const
    {
        return std::find(m_usedFlags.begin(), m_usedFlags.end(), false) != m_usedFlags.end();
    }
    const std::vector<bool>& UsedFlags() const { return m_usedFlags; }

private:
    std::vector<bool> m_usedFlags;
};

} // namespace runner
