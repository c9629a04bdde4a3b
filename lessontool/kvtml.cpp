#include "lessontool/kvtml.h"

#include "lessontool/lessonimport.h"
#include "lessontool/texts.h"

#include <QXmlStreamReader>

#include <map>
#include <optional>

namespace lessontool {
namespace {

// A word list nests six deep (kvtml, entries, entry, translation, multiplechoice, choice); the
// rest is room for markup inside a text.
constexpr int kDeepestKvtml = 32;

struct Translation {
    QString text;
    QStringList choices;
    CsvPlace place;
};

CsvPlace placeOf(const QXmlStreamReader& xml)
{
    return {int(xml.lineNumber()), int(xml.columnNumber()) + 1};
}

// Where the elements first nest deeper than a word list ever does, if they do. Said before the
// list is read, so that no step of the reading meets a depth it was not made for.
std::optional<CsvPlace> nestedTooDeep(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > kDeepestKvtml)
            return placeOf(xml);
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return std::nullopt;
}

// The text of the element just started and of everything in it, to its end tag. Qt's own
// readElementText calls itself for every element inside, as deep as the file nests them.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text += xml.text();
            break;
        default:
            break;
        }
    }
    return text.trimmed();
}

// Reads a <translation> to its end tag: its text and its multiple-choice alternatives.
Translation readTranslation(QXmlStreamReader& xml)
{
    Translation translation{QString(), {}, placeOf(xml)};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text")) {
            translation.text = readText(xml);
        } else if (xml.name() == QLatin1String("multiplechoice")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("choice"))
                    translation.choices << readText(xml);
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return translation;
}

common::Result<CsvRow, CsvError> readEntry(QXmlStreamReader& xml, KvtmlColumns columns)
{
    const CsvPlace place = placeOf(xml);
    std::map<int, Translation> translations;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("translation")) {
            const int id = xml.attributes().value(QLatin1String("id")).toInt();
            translations[id] = readTranslation(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    for (const auto& [id, missing] : {std::pair{columns.question, &texts::noQuestionTranslation},
                                      std::pair{columns.answer, &texts::noAnswerTranslation}}) {
        const auto found = translations.find(id);
        if (found == translations.end() || found->second.text.isEmpty())
            return common::Failure{CsvError{place, missing(id)}};
    }
    const Translation& question = translations[columns.question];
    const Translation& answer = translations[columns.answer];
    CsvRow row{{question.text, question.place}, {answer.text, answer.place}};
    for (const QString& choice : answer.choices) {
        if (row.size() < 5 && choice != answer.text && !choice.isEmpty())
            row.push_back({choice, answer.place});
    }
    while (row.size() < 5)
        row.push_back({QString(), place});
    return row;
}

} // namespace

common::Result<CsvTable, CsvError> readKvtml(const QByteArray& bytes, KvtmlColumns columns)
{
    if (const auto tooDeep = nestedTooDeep(bytes))
        return common::Failure{CsvError{*tooDeep, texts::nestedTooDeep(kDeepestKvtml)}};
    QXmlStreamReader xml(bytes);
    CsvTable table;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("kvtml") ||
        !xml.attributes().value(QLatin1String("version")).startsWith(QLatin1Char('2')))
        return common::Failure{CsvError{placeOf(xml), texts::notKvtml2()}};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("information")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("title"))
                    table.settings.push_back({QLatin1String(kTitleSetting), readText(xml), placeOf(xml)});
                else
                    xml.skipCurrentElement();
            }
        } else if (xml.name() == QLatin1String("entries")) {
            while (table.rows.size() <= size_t(kMostQuestions) && xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("entry")) {
                    xml.skipCurrentElement();
                    continue;
                }
                auto row = readEntry(xml, columns);
                if (xml.hasError())
                    break;
                if (!row)
                    return common::Failure{row.error()};
                table.rows.push_back(*row);
            }
            if (table.rows.size() > size_t(kMostQuestions))
                return table; // the lesson refuses the entry past its last question
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        return common::Failure{CsvError{placeOf(xml), xml.errorString()}};
    return table;
}

} // namespace lessontool
