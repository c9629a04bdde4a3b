#pragma once

#include <QString>

#include <optional>

namespace lesson {

// The header's FontSize: rounded half to even; not a number, or too large for a 16-bit size:
// nothing. Sizes outside 10..60 become 20.
std::optional<qint16> lessonFontSize(const QString& slot);

// TotalQuestions and QuestionNumber: the whole part of a number; nothing for a text that is not
// a number.
std::optional<double> wholeNumber(const QString& slot);

} // namespace lesson
