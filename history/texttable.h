#pragma once

#include "common/csvcell.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// The lists quizlesson writes from the history: rows of cells, the headings first.
namespace history {

// One line of CSV with its CR LF: each field quoted where it needs it, and for spreadsheets a field
// that would be taken for a formula as common::cellForSpreadsheets has it.
QString csvLine(const QStringList& fields, common::CsvTexts texts);
// As CSV: the fields quoted where they need it, CRLF line ends; for spreadsheets, a field that would
// be taken for a formula as common::cellForSpreadsheets has it.
QByteArray tableCsv(const std::vector<QStringList>& rows, common::CsvTexts texts);
// As text in aligned columns for a terminal; every cell but the headings shows its control
// characters escaped (common::terminalText), so that a name cannot steer the terminal.
QString tableText(const std::vector<QStringList>& rows);

} // namespace history
