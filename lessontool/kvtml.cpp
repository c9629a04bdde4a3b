#include "lessontool/kvtml.h"

#include "lessontool/lessonimport.h"
#include "lessontool/texts.h"

#include <QXmlStreamReader>

#include <map>

namespace lessontool {
namespace {

struct Translation {
    QString text;
    QStringList choices;
    CsvPlace place;
};

CsvPlace placeOf(const QXmlStreamReader& xml)
{
    return {int(xml.lineNumber()), int(xml.columnNumber()) + 1};
}

// Reads a <translation> to its end tag: its text and its multiple-choice alternatives.
Translation readTranslation(QXmlStreamReader& xml)
{
    Translation translation{QString(), {}, placeOf(xml)};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text")) {
            translation.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (xml.name() == QLatin1String("multiplechoice")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("choice"))
                    translation.choices
                        << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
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
    QXmlStreamReader xml(bytes);
    CsvTable table;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("kvtml") ||
        !xml.attributes().value(QLatin1String("version")).startsWith(QLatin1Char('2')))
        return common::Failure{CsvError{placeOf(xml), texts::notKvtml2()}};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("information")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("title"))
                    table.settings.push_back(
                        {QLatin1String(kTitleSetting), xml.readElementText().trimmed(), placeOf(xml)});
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
