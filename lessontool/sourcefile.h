#pragma once

#include "lessontool/csv.h"
#include "lessontool/kvtml.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace lessontool {

// The kinds of file import makes a lesson from.
enum class SourceFormat { Csv, Kvtml, AnkiText, Aiken, Gift };

// "csv", "kvtml", "anki", "aiken" or "gift"; nothing for another name.
std::optional<SourceFormat> sourceFormatNamed(const QString& name);

struct SourceOptions {
    std::optional<SourceFormat> format; // none: told by the file's content
    QChar separator;                    // CSV; none: guessed from the first row
    KvtmlColumns columns;
    // The --columns given, in their order: CSV the columns to import, from 1; KVTML two
    // translations, as columns. Empty when not given.
    std::vector<int> columnList;
    quint32 seed = 0;    // for the wrong answers a word list lacks
    QString soundFolder; // where an Anki export's sound files are looked for
};

// What import reads from a file, whatever its kind.
struct SourceTable {
    CsvTable table;
    SourceFormat format = SourceFormat::Csv;
    bool windows1252 = false;      // the bytes were not UTF-8
    int drawnRows = 0;             // rows whose wrong answers were drawn from other rows
    std::vector<CsvError> leftOut; // questions of kinds a lesson does not hold, and what they are
};

common::Result<SourceTable, CsvError> readSource(const QByteArray& bytes, const SourceOptions& options);

} // namespace lessontool
