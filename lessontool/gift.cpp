#include "lessontool/gift.h"

#include "common/codepage.h"
#include "lessontool/htmltext.h"
#include "lessontool/lessonimport.h"
#include "lessontool/texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>

namespace lessontool {
namespace {

using namespace lesson;

const QString kCategory = QStringLiteral("$CATEGORY:");
constexpr int kSoundSlots[] = {QuestionSound, CorrectSound, WrongSound1, WrongSound2, WrongSound3};

// Moodle shows GIFT's text as HTML (its own "moodle" format): the HTML characters go as entities,
// which also keeps an answer's "->" from reading as a matching question, a line break as GIFT's
// "\n", and GIFT's own characters behind a backslash. An old lesson's stray control character is
// left out, as in Moodle XML: no lesson can take it back.
QString giftText(const QString& text)
{
    static const QString special = QStringLiteral("\\~=#{}:");
    QString written;
    for (const QChar c : shownLineBreaks(text).toHtmlEscaped()) {
        if (c == QLatin1Char('\n'))
            written += QLatin1String("\\n");
        else if (c.unicode() < 0x20)
            continue;
        else if (special.contains(c))
            written += QLatin1Char('\\') + c;
        else
            written += c;
    }
    return written;
}

// GIFT's escapes stand in the text being parsed as characters of Unicode's private use area, so
// that what is left of ~ = # { } : is GIFT's own.
constexpr char16_t kEscapedBase = 0xE000;
const QString kEscapable = QStringLiteral("\\~=#{}:n");

struct Block {
    QString text;                 // escapes replaced, lines joined by '\n'
    std::vector<CsvPlace> places; // where each character of text was
    CsvPlace start() const { return places.empty() ? CsvPlace{} : places.front(); }
};

// The text as it reads: escapes undone ("\n" a line break), the lines of the file joined by a space.
QString unescaped(const QString& parsed)
{
    QString text;
    for (const QChar c : parsed) {
        const qsizetype escaped = c.unicode() - kEscapedBase;
        if (c == QLatin1Char('\n'))
            text += QLatin1Char(' ');
        else if (escaped >= 0 && escaped < kEscapable.size())
            text += kEscapable[escaped] == QLatin1Char('n') ? QLatin1Char('\n') : kEscapable[escaped];
        else
            text += c;
    }
    return text;
}

enum class TextFormat { Html, Plain };

struct Parsed {
    std::optional<CsvRow> row; // none: left out
    std::optional<CsvError> note;
};

class QuestionParser {
public:
    explicit QuestionParser(const Block& block) : m_block(block) {}

    common::Result<Parsed, CsvError> parse()
    {
        const QString& s = m_block.text;
        qsizetype at = skipBlanks(0);
        if (s.mid(at, 2) == QLatin1String("::")) {
            const qsizetype end = s.indexOf(QLatin1String("::"), at + 2);
            if (end < 0)
                return common::Failure{CsvError{placeAt(at), texts::giftTitleNotClosed()}};
            at = skipBlanks(end + 2);
        }
        static const QRegularExpression formatName(QStringLiteral("^\\[(html|moodle|plain|markdown)\\]"));
        if (const auto named = formatName.match(s.mid(at)); named.hasMatch()) {
            if (named.captured(1) == QLatin1String("plain") || named.captured(1) == QLatin1String("markdown"))
                m_format = TextFormat::Plain;
            at += named.capturedLength();
        }
        const qsizetype open = s.indexOf(QLatin1Char('{'), at);
        if (open < 0)
            return leftOut(texts::giftDescription());
        const qsizetype close = s.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            return common::Failure{CsvError{placeAt(open), texts::giftAnswersNotClosed()}};

        const QString answers = s.mid(open + 1, close - open - 1).trimmed();
        static const QRegularExpression trueFalse(QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#|$)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        if (answers.isEmpty())
            return leftOut(texts::giftEssay());
        if (answers.startsWith(QLatin1Char('#')))
            return leftOut(texts::giftNumerical());
        if (trueFalse.match(answers).hasMatch())
            return leftOut(texts::giftTrueFalse());
        if (answers.contains(QLatin1Char('=')) && answers.contains(QLatin1String("->")))
            return leftOut(texts::giftMatching());
        if (!answers.contains(QLatin1Char('~')))
            return leftOut(texts::giftShortAnswer());
        return multipleChoice(at, open, close);
    }

private:
    struct Answer {
        CsvField field;
        double credit;
    };

    qsizetype skipBlanks(qsizetype at) const
    {
        while (at < m_block.text.size() && m_block.text[at].isSpace())
            ++at;
        return at;
    }
    CsvPlace placeAt(qsizetype at) const
    {
        return m_block.places[size_t(std::min(at, m_block.text.size() - 1))];
    }
    Parsed leftOut(const QString& what) const { return {std::nullopt, CsvError{m_block.start(), what}}; }

    // The text from..to as a field, placed where its first character stands.
    CsvField field(qsizetype from, qsizetype to) const
    {
        from = skipBlanks(from);
        const QString raw = unescaped(m_block.text.mid(from, std::max<qsizetype>(0, to - from)));
        const QString text = m_format == TextFormat::Html ? plainText(raw) : raw.trimmed();
        return {text, placeAt(from)};
    }

    Parsed multipleChoice(qsizetype textStart, qsizetype open, qsizetype close) const
    {
        const QString& s = m_block.text;
        CsvField question = field(textStart, open);
        // Text after the answers makes a missing-word question; the blank stands where they were.
        const CsvField after = field(close + 1, s.size());
        if (!after.text.isEmpty())
            question.text += QLatin1String(" _____ ") + after.text;

        qsizetype end = s.indexOf(QLatin1String("####"), open);
        if (end < 0 || end > close)
            end = close;
        std::vector<qsizetype> marks;
        for (qsizetype at = open + 1; at < end; ++at) {
            if (s[at] == QLatin1Char('=') || s[at] == QLatin1Char('~'))
                marks.push_back(at);
        }
        static const QRegularExpression credit(QStringLiteral("^\\s*%(-?[0-9]+(?:\\.[0-9]*)?)%"));
        std::vector<Answer> answers;
        for (size_t k = 0; k < marks.size(); ++k) {
            qsizetype from = marks[k] + 1;
            qsizetype to = k + 1 < marks.size() ? marks[k + 1] : end;
            const qsizetype feedback = s.indexOf(QLatin1Char('#'), from);
            if (feedback >= 0 && feedback < to)
                to = feedback;
            double share = 100;
            if (s[marks[k]] == QLatin1Char('~')) {
                const auto weight = credit.match(s.mid(from, to - from));
                share = weight.hasMatch() ? weight.captured(1).toDouble() : 0;
                if (weight.hasMatch())
                    from += weight.capturedLength();
            }
            answers.push_back({field(from, to), share});
        }
        if (answers.size() != 4)
            return leftOut(texts::giftAnswerCount(qsizetype(answers.size())));
        const auto right = std::count_if(answers.begin(), answers.end(),
                                         [](const Answer& answer) { return answer.credit >= 100; });
        const auto wrong = std::count_if(answers.begin(), answers.end(),
                                         [](const Answer& answer) { return answer.credit <= 0; });
        if (right != 1 || wrong != 3)
            return leftOut(texts::giftPartialCredit());
        CsvRow row{question};
        for (const Answer& answer : answers) {
            if (answer.credit >= 100)
                row.push_back(answer.field);
        }
        for (const Answer& answer : answers) {
            if (answer.credit <= 0)
                row.push_back(answer.field);
        }
        return Parsed{row, std::nullopt};
    }

    const Block& m_block;
    TextFormat m_format = TextFormat::Html; // as the question's text names it; Moodle's own by default
};

// The file's questions, each the lines up to a blank one; comment lines left out.
std::vector<Block> blocksOf(const QString& text)
{
    std::vector<Block> blocks;
    Block block;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int number = int(i) + 1;
        if (line.trimmed().isEmpty()) {
            if (!block.text.isEmpty())
                blocks.push_back(std::exchange(block, Block{}));
            continue;
        }
        if (line.trimmed().startsWith(QLatin1String("//")))
            continue;
        if (!block.text.isEmpty()) {
            block.text += QLatin1Char('\n');
            block.places.push_back({number, 1});
        }
        for (qsizetype c = 0; c < line.size(); ++c) {
            block.places.push_back({number, int(c) + 1});
            const qsizetype escape =
                c + 1 < line.size() && line[c] == QLatin1Char('\\') ? kEscapable.indexOf(line[c + 1]) : -1;
            if (escape >= 0) {
                block.text += QChar(char16_t(kEscapedBase + escape));
                ++c;
            } else {
                block.text += line[c];
            }
        }
    }
    if (!block.text.isEmpty())
        blocks.push_back(block);
    return blocks;
}

// The last name of a category's path; "//" stands for a slash within a name.
QString categoryName(const QString& path)
{
    QString name;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path[i] != QLatin1Char('/'))
            name += path[i];
        else if (i + 1 < path.size() && path[i + 1] == QLatin1Char('/'))
            name += path[i++];
        else
            name.clear();
    }
    return name.trimmed();
}

} // namespace

QString moodleCategory(const QString& title)
{
    return QStringLiteral("$course$/top/") + QString(title).replace(QLatin1Char('/'), QLatin1String("//"));
}

ExportedLesson exportGift(const std::vector<LessonRecord>& records)
{
    ExportedLesson exported;
    QString gift;
    const QString title = records.front().text(Title);
    if (!title.isEmpty())
        gift += kCategory + QLatin1Char(' ') + moodleCategory(title) + QLatin1String("\n\n");
    for (auto record = records.begin() + 1; record != records.end(); ++record) {
        // Naming the format first keeps a question that starts with "//" from reading as a comment.
        gift += QLatin1String("[moodle]") + giftText(record->text(Question)) + QLatin1String("{\n");
        for (const int slot : {CorrectAnswer, WrongAnswer1, WrongAnswer2, WrongAnswer3}) {
            const QString answer = giftText(record->text(slot));
            gift += slot == CorrectAnswer ? QLatin1String("\t=") : QLatin1String("\t~");
            // A wrong answer that starts with "%" would give its credit; none is given first.
            if (slot != CorrectAnswer && answer.startsWith(QLatin1Char('%')))
                gift += QLatin1String("%0%");
            gift += answer + QLatin1Char('\n');
        }
        gift += QLatin1String("}\n\n");
        const bool sounds = std::any_of(std::begin(kSoundSlots), std::end(kSoundSlots),
                                        [&record](int slot) { return !record->text(slot).isEmpty(); });
        if (sounds && exported.notes.empty())
            exported.notes.push_back({0, QString(), texts::giftLeavesSoundsBehind()});
    }
    exported.bytes = gift.toUtf8();
    return exported;
}

common::Result<GiftQuiz, CsvError> readGift(const QString& text)
{
    GiftQuiz quiz;
    bool titled = false;
    for (const Block& block : blocksOf(text)) {
        if (block.text.startsWith(kCategory)) {
            const QString name = categoryName(unescaped(block.text.mid(kCategory.size())));
            if (!name.isEmpty() && !std::exchange(titled, true))
                quiz.table.settings.push_back({QString::fromLatin1(kTitleSetting), name, block.start()});
            continue;
        }
        const auto parsed = QuestionParser(block).parse();
        if (!parsed)
            return common::Failure{parsed.error()};
        if (parsed->row)
            quiz.table.rows.push_back(*parsed->row);
        if (parsed->note)
            quiz.leftOut.push_back(*parsed->note);
    }
    return quiz;
}

bool looksLikeGift(const QString& text)
{
    for (const QString& line : text.left(4096).split(QLatin1Char('\n'))) {
        const QString start = line.trimmed();
        if (start.startsWith(QLatin1String("// question:")))
            return true;
        if (!start.isEmpty() && !start.startsWith(QLatin1String("//")))
            return start.startsWith(kCategory) || start.startsWith(QLatin1String("::"));
    }
    return false;
}

} // namespace lessontool
