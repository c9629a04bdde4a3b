#include "lessontool/moodlexml.h"

#include "common/codepage.h"
#include "common/lessonfile.h"
#include "common/soundfilelookup.h"
#include "lessontool/gift.h"
#include "lessontool/texts.h"
#include "lessontool/toolfiles.h"

#include <QUrl>
#include <QXmlStreamWriter>

#include <optional>

namespace lessontool {
namespace {

using namespace lesson;

// Far more than a sound of a question needs; a larger file is not read into memory.
constexpr qsizetype kLargestSound = 32 << 20;

struct SoundFile {
    QString name;
    QByteArray bytes;
};

struct TextSlots {
    int text;
    int sound;
};
constexpr TextSlots kAnswerSlots[] = {{CorrectAnswer, CorrectSound},
                                      {WrongAnswer1, WrongSound1},
                                      {WrongAnswer2, WrongSound2},
                                      {WrongAnswer3, WrongSound3}};

// The slot's text with its line breaks as "\n". XML has no place for the other control characters
// (below 32) and Moodle refuses a whole file for one, so an old lesson's stray one is left out.
QString shownText(const LessonRecord& record, int slot)
{
    QString text = shownLineBreaks(record.text(slot));
    text.removeIf(
        [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'); });
    return text;
}

class MoodleWriter {
public:
    explicit MoodleWriter(const QString& soundFolder) : m_soundFolder(soundFolder), m_xml(&m_result.bytes)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    ExportedLesson write(const std::vector<LessonRecord>& records)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("quiz"));
        const QString title = records.front().text(Title);
        if (!title.isEmpty()) {
            m_xml.writeStartElement(QStringLiteral("question"));
            m_xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
            m_xml.writeStartElement(QStringLiteral("category"));
            m_xml.writeTextElement(QStringLiteral("text"), moodleCategory(title));
            m_xml.writeEndElement();
            m_xml.writeEndElement();
        }
        for (size_t k = 1; k < records.size(); ++k)
            writeQuestion(records[k], int(k) + 1);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        return std::move(m_result);
    }

private:
    void writeQuestion(const LessonRecord& record, int recordNumber)
    {
        m_record = recordNumber;
        const QString question = shownText(record, Question);
        m_xml.writeStartElement(QStringLiteral("question"));
        m_xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        m_xml.writeStartElement(QStringLiteral("name"));
        m_xml.writeTextElement(QStringLiteral("text"),
                               question.isEmpty()
                                   ? QString::number(recordNumber - 1)
                                   : QString(question).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        m_xml.writeEndElement();
        m_xml.writeStartElement(QStringLiteral("questiontext"));
        writeHtml(record, {Question, QuestionSound});
        m_xml.writeEndElement();
        m_xml.writeStartElement(QStringLiteral("generalfeedback"));
        writeEmptyHtml();
        m_xml.writeEndElement();
        m_xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
        m_xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
        m_xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        m_xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        m_xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        m_xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        for (const TextSlots& answer : kAnswerSlots) {
            m_xml.writeStartElement(QStringLiteral("answer"));
            m_xml.writeAttribute(QStringLiteral("fraction"),
                                 answer.text == CorrectAnswer ? QStringLiteral("100") : QStringLiteral("0"));
            writeHtml(record, answer);
            m_xml.writeStartElement(QStringLiteral("feedback"));
            writeEmptyHtml();
            m_xml.writeEndElement();
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // The format attribute, the text as HTML (a line break as <br />), the player of its sound and
    // the sound file itself.
    void writeHtml(const LessonRecord& record, TextSlots pair)
    {
        QString html = shownText(record, pair.text).toHtmlEscaped();
        html.replace(QLatin1Char('\n'), QLatin1String("<br />"));
        const std::optional<SoundFile> sound = soundFile(record.text(pair.sound));
        if (sound) {
            const QString url =
                QStringLiteral("@@PLUGINFILE@@/") + QString::fromLatin1(QUrl::toPercentEncoding(sound->name));
            if (!html.isEmpty())
                html += QLatin1String("<br />");
            html += QStringLiteral("<audio controls=\"controls\"><source src=\"%1\" type=\"audio/wav\" />"
                                   "<a href=\"%1\">%2</a></audio>")
                        .arg(url, sound->name.toHtmlEscaped());
        }
        m_xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        m_xml.writeStartElement(QStringLiteral("text"));
        m_xml.writeCDATA(html);
        m_xml.writeEndElement();
        if (sound) {
            m_xml.writeStartElement(QStringLiteral("file"));
            m_xml.writeAttribute(QStringLiteral("name"), sound->name);
            m_xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
            m_xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
            m_xml.writeCharacters(QString::fromLatin1(sound->bytes.toBase64()));
            m_xml.writeEndElement();
        }
    }

    void writeEmptyHtml()
    {
        m_xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        m_xml.writeTextElement(QStringLiteral("text"), QString());
    }

    // The file a sound slot names, as the runner finds it; a note when it is named but cannot go.
    std::optional<SoundFile> soundFile(const QString& slot)
    {
        if (slot.isEmpty())
            return std::nullopt;
        const std::optional<QString> path = locateSoundFile(slot, m_soundFolder);
        if (!path) {
            m_result.notes.push_back({m_record, QString(), texts::soundNotFound(slot)});
            return std::nullopt;
        }
        common::Result<QByteArray> bytes = readAtMost(*path, kLargestSound);
        if (!bytes) {
            m_result.notes.push_back(
                {m_record, QString(), texts::soundNotRead(slot, errorText(bytes.error()))});
            return std::nullopt;
        }
        if (bytes->size() > kLargestSound) {
            m_result.notes.push_back({m_record, QString(), texts::soundTooLarge(slot, kLargestSound)});
            return std::nullopt;
        }
        return SoundFile{path->section(QLatin1Char('/'), -1), std::move(*bytes)};
    }

    QString m_soundFolder;
    ExportedLesson m_result;
    QXmlStreamWriter m_xml;
    int m_record = 0;
};

} // namespace

ExportedLesson exportMoodleXml(const std::vector<LessonRecord>& records, const QString& soundFolder)
{
    return MoodleWriter(soundFolder).write(records);
}

} // namespace lessontool
