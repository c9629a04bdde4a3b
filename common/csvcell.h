#pragma once

#include <QString>

namespace common {

// Whether a CSV file is written for a spreadsheet or for a script.
enum class CsvTexts { ForSpreadsheets, Raw };

// A spreadsheet takes a cell that begins with "=", "+", "-" or "@" for a formula, and a formula can
// carry a cell away (a link typed as a learner's name). Such a text gets an apostrophe before it,
// so that the spreadsheet shows it as text; so does one that begins with apostrophes before such a
// character, so that takeApostrophe gives every text back as it was.
QString cellForSpreadsheets(const QString& text);

// The reverse, for a cell read back: one apostrophe fewer before such a beginning.
QString takeApostrophe(const QString& cell);

} // namespace common
