#pragma once

#include "lessontool/csv.h"

namespace lessontool {

// Questions in the Aiken format (Moodle's plain-text quiz) as rows of a question's fields: a
// question line, its answers on lines "A) ..." or "A. ..." to "D) ...", then "ANSWER: X" (in
// either case). The answer X becomes the correct answer, the other three the wrong ones in their
// order. A question a lesson cannot hold (other than four answers, letters out of order, no answer
// line) is left out with its place and why, in CsvTable::leftOut.
CsvTable readAiken(const QString& text);

// Whether a line of the text is an "ANSWER: X" line.
bool looksLikeAiken(const QString& text);

} // namespace lessontool
