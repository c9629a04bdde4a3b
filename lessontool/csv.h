#pragma once

#include "common/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace lessontool {

// A place in a CSV file, both counted from 1; the column counts characters, not bytes.
struct CsvPlace {
    int line = 1;
    int column = 1;

    bool operator==(const CsvPlace&) const = default;
};

struct CsvField {
    QString text; // line breaks inside a quoted field as "\n"
    CsvPlace place;
};
using CsvRow = std::vector<CsvField>;

struct CsvError {
    CsvPlace place;
    QString message;
};

using CsvTable = std::vector<CsvRow>; // blank lines left out

// UTF-8 text as spreadsheets save it: fields separated by commas, quoted where they hold a comma,
// a quote (doubled) or a line break; CR LF or LF line ends; a byte-order mark is skipped.
common::Result<CsvTable, CsvError> readCsv(const QByteArray& utf8);

// The reverse, as RFC 4180 has it: CR LF line ends, and quotes around a field that needs them.
QByteArray writeCsv(const std::vector<QStringList>& rows);

} // namespace lessontool
