#pragma once

#include "common/lessonrecord.h"

#include <array>
#include <cstddef>

namespace lessontool {

// A question's row in a CSV file: its five texts, then the sound-file name of each of them, in the
// order of the record's slots.
inline constexpr size_t kTextColumns = 5;
inline constexpr std::array<int, 2 * kTextColumns> kColumnSlots = {
    lesson::Question,     lesson::CorrectAnswer, lesson::WrongAnswer1, lesson::WrongAnswer2,
    lesson::WrongAnswer3, lesson::QuestionSound, lesson::CorrectSound, lesson::WrongSound1,
    lesson::WrongSound2,  lesson::WrongSound3};

} // namespace lessontool
