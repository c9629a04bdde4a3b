#include "lessontool/ankitext.h"

#include "common/soundfilelookup.h"
#include "lessontool/csvcolumns.h"
#include "lessontool/htmltext.h"
#include "lessontool/texts.h"

#include <QRegularExpression>

#include <set>

namespace lessontool {
namespace {

QChar separatorCalled(const QString& name)
{
    static const std::pair<const char*, char> names[] = {{"tab", '\t'}, {"comma", ','}, {"semicolon", ';'},
                                                         {"pipe", '|'}, {"space", ' '}, {"colon", ':'}};
    for (const auto& [word, separator] : names) {
        if (name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return QLatin1Char(separator);
    }
    return name.size() == 1 ? name.front() : QChar();
}

// The separator the "#separator:" line names, before the file is split by it; a tab without one.
QChar separatorOf(const QString& text)
{
    static const QRegularExpression line(QStringLiteral("^#separator:(.*)$"),
                                         QRegularExpression::MultilineOption |
                                             QRegularExpression::CaseInsensitiveOption);
    const auto match = line.match(text);
    const QChar named = match.hasMatch() ? separatorCalled(match.captured(1).trimmed()) : QChar();
    return named.isNull() ? QLatin1Char('\t') : named;
}

// Takes "[sound:NAME]" out of the field; the name when it is a WAV file in the folder.
QString takeSound(QString& field, const QString& soundFolder)
{
    static const QRegularExpression sound(QStringLiteral("\\[sound:([^\\]]*)\\]"));
    QString kept;
    for (auto it = sound.globalMatch(field); it.hasNext();) {
        const QString name = it.next().captured(1).trimmed();
        if (kept.isEmpty() && name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) &&
            lesson::namesSoundFile(name, soundFolder))
            kept = name;
    }
    field.remove(sound);
    return kept;
}

} // namespace

bool looksLikeAnkiText(const QString& text)
{
    static const QRegularExpression top(QStringLiteral("^#(separator|html|notetype|deck|tags|guid|columns)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return top.match(text).hasMatch();
}

common::Result<CsvTable, CsvError> readAnkiText(const QString& text, const QString& soundFolder)
{
    auto read = readCsv(text, separatorOf(text));
    if (!read)
        return read;
    CsvTable& table = *read;
    bool html = true;
    std::set<size_t>
        leftOut; // the columns that are not the note's fields, from 0; a set, as a file may name many
    for (const CsvSetting& setting : table.settings) {
        if (setting.key == QLatin1String("html"))
            html = setting.value.trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        else if (setting.key.endsWith(QLatin1String(" column")) && setting.value.trimmed().toUInt() > 0)
            leftOut.insert(setting.value.trimmed().toUInt() - 1);
    }
    table.settings.clear(); // Anki's own, none of them the lesson's
    for (CsvRow& row : table.rows) {
        CsvRow fields;
        for (size_t i = 0; i < row.size(); ++i) {
            if (!leftOut.contains(i))
                fields.push_back(row[i]);
        }
        if (fields.size() != 2 && fields.size() != kTextColumns)
            return common::Failure{CsvError{row.front().place, texts::noteFields(qsizetype(fields.size()))}};
        const CsvPlace place = fields.front().place;
        fields.resize(2 * kTextColumns, CsvField{QString(), place});
        for (size_t i = 0; i < kTextColumns; ++i) {
            fields[kTextColumns + i].text = takeSound(fields[i].text, soundFolder);
            if (html)
                fields[i].text = plainText(fields[i].text);
        }
        row = std::move(fields);
    }
    table.separator = QChar();
    return read;
}

} // namespace lessontool
