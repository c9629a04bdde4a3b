#include "history/texttable.h"

#include "common/terminaltext.h"

#include <algorithm>

namespace history {
namespace {

QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

QString csvLine(const QStringList& fields, common::CsvTexts texts)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted.push_back(csvField(
            texts == common::CsvTexts::ForSpreadsheets ? common::cellForSpreadsheets(field) : field));
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QByteArray tableCsv(const std::vector<QStringList>& rows, common::CsvTexts texts)
{
    QString csv;
    for (const QStringList& fields : rows)
        csv += csvLine(fields, texts);
    return csv.toUtf8();
}

QString tableText(const std::vector<QStringList>& rows)
{
    std::vector<QStringList> shown;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row)
            cells.push_back(shown.empty() ? cell : common::terminalText(cell));
        shown.push_back(cells);
    }
    std::vector<qsizetype> widths;
    for (const QStringList& row : shown) {
        widths.resize(std::max(widths.size(), size_t(row.size())), 0);
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[size_t(column)] = std::max(widths[size_t(column)], row[column].size());
    }
    QString text;
    for (const QStringList& row : shown) {
        QString line;
        for (qsizetype column = 0; column < row.size(); ++column)
            line += row[column].leftJustified(widths[size_t(column)] + 2);
        text += line.trimmed() + QLatin1Char('\n');
    }
    return text;
}

} // namespace history
