#include "lessontool/sourcefile.h"

#include "lessontool/aiken.h"
#include "lessontool/ankitext.h"
#include "lessontool/gift.h"
#include "lessontool/texts.h"
#include "lessontool/wronganswers.h"

#include <algorithm>

namespace lessontool {
namespace {

SourceFormat guessFormat(const QString& text)
{
    const QString start = text.left(512).trimmed();
    if (start.startsWith(QLatin1Char('<')) && text.contains(QLatin1String("<kvtml")))
        return SourceFormat::Kvtml;
    if (looksLikeGift(start))
        return SourceFormat::Gift;
    if (looksLikeAnkiText(start))
        return SourceFormat::AnkiText;
    if (looksLikeAiken(text))
        return SourceFormat::Aiken;
    return SourceFormat::Csv;
}

// The columns asked for, in their order; a row that ends before one gives it blank.
void pickColumns(CsvTable& table, const std::vector<int>& columns)
{
    for (CsvRow& row : table.rows) {
        CsvRow picked;
        for (const int column : columns) {
            const size_t at = size_t(column - 1);
            picked.push_back(at < row.size() ? row[at] : CsvField{QString(), row.back().place});
        }
        row = std::move(picked);
    }
}

} // namespace

std::optional<SourceFormat> sourceFormatNamed(const QString& name)
{
    static const std::pair<const char*, SourceFormat> names[] = {{"csv", SourceFormat::Csv},
                                                                 {"kvtml", SourceFormat::Kvtml},
                                                                 {"anki", SourceFormat::AnkiText},
                                                                 {"aiken", SourceFormat::Aiken},
                                                                 {"gift", SourceFormat::Gift}};
    for (const auto& [word, format] : names) {
        if (name == QLatin1String(word))
            return format;
    }
    return std::nullopt;
}

common::Result<SourceTable, CsvError> readSource(const QByteArray& bytes, const SourceOptions& options)
{
    const DecodedText decoded = decodeText(bytes);
    SourceTable source;
    source.format = options.format.value_or(guessFormat(decoded.text));
    // XML says its own encoding.
    source.windows1252 = decoded.windows1252 && source.format != SourceFormat::Kvtml;
    const auto& columns = options.columnList;
    const bool columnsFit = columns.empty() ||
                            (source.format == SourceFormat::Csv &&
                             std::all_of(columns.begin(), columns.end(), [](int c) { return c >= 1; })) ||
                            (source.format == SourceFormat::Kvtml && columns.size() == 2);
    if (!columnsFit)
        return common::Failure{CsvError{{1, 1}, texts::columnsFitNot()}};
    common::Result<CsvTable, CsvError> table = CsvTable{};
    switch (source.format) {
    case SourceFormat::Csv:
        table = readCsv(decoded.text,
                        options.separator.isNull() ? guessSeparator(decoded.text) : options.separator);
        break;
    case SourceFormat::Kvtml:
        table = readKvtml(bytes, options.columns);
        break;
    case SourceFormat::AnkiText:
        table = readAnkiText(decoded.text, options.soundFolder);
        break;
    case SourceFormat::Aiken:
        table = readAiken(decoded.text);
        break;
    case SourceFormat::Gift: {
        auto quiz = readGift(decoded.text);
        if (!quiz)
            return common::Failure{quiz.error()};
        table = std::move(quiz->table);
        source.leftOut = std::move(quiz->leftOut);
        break;
    }
    }
    if (!table)
        return common::Failure{table.error()};
    source.table = std::move(*table);
    if (source.format == SourceFormat::Csv && !columns.empty())
        pickColumns(source.table, columns);
    if (source.format == SourceFormat::Kvtml || source.format == SourceFormat::AnkiText) {
        const auto drawn = drawWrongAnswers(source.table.rows, options.seed);
        if (!drawn)
            return common::Failure{drawn.error()};
        source.drawnRows = *drawn;
    }
    return source;
}

} // namespace lessontool
