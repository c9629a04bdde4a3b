#pragma once

#include "lessontool/csv.h"

#include <optional>
#include <vector>

namespace lessontool {

// Word lists hold a word and its answer, but a question needs three wrong answers: each blank
// wrong answer of a row becomes the correct answer of another row, drawn at random and different
// from the row's other answers. The same seed draws the same answers. Returns how many rows got
// drawn answers, or why the list cannot give them.
common::Result<int, CsvError> drawWrongAnswers(std::vector<CsvRow>& rows, quint32 seed);

} // namespace lessontool
