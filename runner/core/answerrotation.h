#pragma once

#include "runner/core/questionbank.h"

namespace runner {

inline constexpr int kAnswerPositions = 4; // 1 = A to 4 = D

// The four answers keep their cyclic order (correct, wrong 1, wrong 2, wrong 3); the offset only
// moves the starting position.
constexpr BankColumn answerColumn(int AnswerOffset, int position)
{
    return BankColumn((AnswerOffset + position - 1) % kAnswerPositions + 1);
}

// The position that shows column 1, the correct answer.
constexpr int correctPositionFor(int AnswerOffset)
{
    const int position = 1 - AnswerOffset;
    return position <= 0 ? position + kAnswerPositions : position;
}

} // namespace runner
