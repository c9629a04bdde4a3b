#include "lessontool/kvtml.h"

#include "lessontool/lessonimport.h"
#include "lessontool/texts.h"

#include <QByteArrayView>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <optional>

namespace lessontool {
namespace {

// A word list nests six deep (kvtml, entries, entry, translation, multiplechoice, choice); the
// rest is room for markup inside a text.
constexpr int kDeepestKvtml = 32;
// Its elements have an attribute or two (an id, a width).
constexpr int kMostAttributes = 64;

struct Translation {
    QString text;
    QStringList choices;
    CsvPlace place;
};

CsvPlace placeOf(const QXmlStreamReader& xml)
{
    return {int(xml.lineNumber()), int(xml.columnNumber()) + 1};
}

// Where an element first has more attributes than any of a word list's, if one does. Qt compares
// each attribute of an element with every one before it (a hundred thousand of them, within the
// size import reads, take half a minute), so the bytes are looked over before Qt reads them: each
// start tag's attributes counted by their "=" outside quotes, comments, CDATA and processing
// instructions passed over.
std::optional<CsvPlace> crowdedElement(const QByteArray& bytes)
{
    CsvPlace place;
    qsizetype at = 0;
    // Moves to the byte at `to`, counting lines, and characters rather than bytes.
    const auto moveTo = [&](qsizetype to) {
        for (to = std::min(to, bytes.size()); at < to; ++at) {
            if (bytes[at] == '\n')
                place = {place.line + 1, 1};
            else if ((uchar(bytes[at]) & 0xC0) != 0x80)
                ++place.column;
        }
    };
    const auto movePast = [&](QByteArrayView end) {
        const qsizetype found = bytes.indexOf(end, at);
        moveTo(found < 0 ? bytes.size() : found + end.size());
    };
    while (at < bytes.size()) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(at);
        if (rest.startsWith("<!--")) {
            movePast("-->");
        } else if (rest.startsWith("<![CDATA[")) {
            movePast("]]>");
        } else if (rest.startsWith("<?")) {
            movePast("?>");
        } else if (rest.size() < 2 || rest[0] != '<' || rest[1] == '/' || rest[1] == '!') {
            moveTo(at + 1);
        } else {
            moveTo(at + 1);
            int attributes = 0;
            while (at < bytes.size() && bytes[at] != '>') {
                const char c = bytes[at];
                const CsvPlace here = place;
                moveTo(at + 1);
                if (c == '"' || c == '\'') {
                    const qsizetype closing = bytes.indexOf(c, at);
                    moveTo(closing < 0 ? bytes.size() : closing + 1);
                } else if (c == '=' && ++attributes > kMostAttributes) {
                    return here;
                }
            }
        }
    }
    return std::nullopt;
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
    if (const auto crowded = crowdedElement(bytes))
        return common::Failure{CsvError{*crowded, texts::tooManyAttributes(kMostAttributes)}};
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
