#pragma once

#include "common/csvcell.h"
#include "common/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace lessontool {

// A place in a text file, both counted from 1; the column counts characters, not bytes.
struct CsvPlace {
    int line = 1;
    int column = 1;

    bool operator==(const CsvPlace&) const = default;
};

struct CsvField {
    QString text; // line breaks inside a quoted field as "\n"
    CsvPlace place;
    bool quoted = false; // the place is its opening quote, and a quote inside it is written twice
};
using CsvRow = std::vector<CsvField>;

// A "#key: value" line before the rows, the way text exports of flash-card programs carry their
// settings. The key is in lower case; "\n" in the value stands for a line break, "\\" for a
// backslash.
struct CsvSetting {
    QString key;
    QString value;
    CsvPlace place;
};

struct CsvError {
    CsvPlace place;
    QString message;
};

struct CsvTable {
    std::vector<CsvSetting> settings;
    std::vector<CsvRow> rows; // blank lines left out
    QChar separator;          // none for a table made from another format
    // What of the file makes no row, each with its place and why: import refuses the file for it
    // or leaves it out, as it does a row that does not fit.
    std::vector<CsvError> leftOut;
};

// A text file's characters: UTF-8 with or without a byte-order mark, or, when the bytes are not
// UTF-8, Windows-1252 (what spreadsheets save as "CSV" on Windows).
struct DecodedText {
    QString text;
    bool windows1252 = false;
};
DecodedText decodeText(const QByteArray& bytes);

// The character that separates the fields of the first row (comma, semicolon or tab), counted
// outside quotes; a comma when the row has none of them.
QChar guessSeparator(const QString& text);
// "a comma", "a semicolon", "a tab" or the character in quotes.
QString separatorName(QChar separator);

// Text as spreadsheets save it: fields separated by the separator, quoted where they hold it, a
// quote (doubled) or a line break; CR LF or LF line ends. "#key: value" lines at the top are
// settings. A field that writeCsv wrote with an apostrophe before a formula's first character
// loses it again (common::takeApostrophe).
common::Result<CsvTable, CsvError> readCsv(const QString& text, QChar separator);

// The reverse, as RFC 4180 has it: the settings, then the rows with CR LF line ends and quotes
// around a field that needs them; UTF-8. For spreadsheets, a field that would be taken for a
// formula is written as common::cellForSpreadsheets has it.
QByteArray writeCsv(const std::vector<QStringList>& rows, const std::vector<CsvSetting>& settings = {},
                    common::CsvTexts texts = common::CsvTexts::ForSpreadsheets);

} // namespace lessontool
