#include "lessontool/lessonimport.h"

#include "common/codepage.h"
#include "lessontool/csvcolumns.h"

namespace lessontool {
namespace {

using namespace lesson;

// Why the text cannot be stored as it is, or nothing.
std::optional<QString> storingProblem(const QString& text, Overlong overlong)
{
    for (const char32_t c : text.toUcs4()) {
        if (!inCodePage(c))
            return QStringLiteral("\"%1\" (U+%2) is not in Windows-1252 and would be stored as \"?\"")
                .arg(QString::fromUcs4(&c, 1),
                     QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper());
    }
    const qsizetype length = toCodePage(storedLineBreaks(text)).size();
    if (overlong == Overlong::Refuse && length > kTextSlotWidth)
        return QStringLiteral("\"%1\" is %2 characters long, but a field keeps %3 (a line break counts two); "
                              "--truncate keeps the first %3")
            .arg(text, QString::number(length), QString::number(kTextSlotWidth));
    return std::nullopt;
}

// The text as its slot keeps it: line breaks as CR LF, and no more than a slot's width. A cut that
// would keep the CR of a line break without its LF is made before the CR, so that no half line
// break is stored (the lesson would not export and import again as it is).
QString slotText(const QString& text)
{
    QString stored = storedLineBreaks(text);
    if (stored.size() > kTextSlotWidth) {
        stored.truncate(kTextSlotWidth);
        if (stored.endsWith(QLatin1Char('\r')))
            stored.chop(1);
    }
    return stored;
}

LessonRecord headerRecord(const LessonHeader& header, qsizetype questions, Overlong overlong,
                          std::vector<ImportProblem>& problems)
{
    struct HeaderText {
        int slot;
        const char* option;
        const QString& text;
    };
    const HeaderText texts[] = {{Title, "--title", header.title},
                                {FontSize, "--font-size", header.fontSize},
                                {Introduction1, "--introduction", header.introduction},
                                {Help1, "--help-text", header.help}};
    LessonRecord record;
    for (const HeaderText& given : texts) {
        if (auto problem = storingProblem(given.text, overlong))
            problems.push_back({std::nullopt, QString::fromLatin1(given.option), *problem});
        record.setText(given.slot, slotText(given.text));
    }
    record.setText(TotalQuestions, QString::number(questions));
    return record;
}

std::optional<LessonRecord> questionRecord(const CsvRow& row, int number, Overlong overlong,
                                           std::vector<ImportProblem>& problems)
{
    if (row.size() < kTextColumns || row.size() > kColumnSlots.size()) {
        problems.push_back(
            {row.front().place, QString(),
             QStringLiteral("this row has %1 fields, but a question has 5 (question, correct "
                            "answer, three wrong answers) and up to 5 sound-file names after them")
                 .arg(row.size())});
        return std::nullopt;
    }
    LessonRecord record;
    const size_t before = problems.size();
    for (size_t i = 0; i < row.size(); ++i) {
        if (auto problem = storingProblem(row[i].text, overlong))
            problems.push_back({row[i].place, QString(), *problem});
        record.setText(kColumnSlots[i], slotText(row[i].text));
    }
    record.setText(QuestionNumber, QString::number(number));
    if (problems.size() != before)
        return std::nullopt;
    return record;
}

} // namespace

ImportedLesson importLesson(const CsvTable& table, const LessonHeader& header, Overlong overlong)
{
    ImportedLesson imported;
    auto& problems = imported.problems;
    if (table.empty())
        problems.push_back({std::nullopt, QString(), QStringLiteral("holds no questions")});
    if (table.size() > size_t(kMostQuestions))
        problems.push_back({table[kMostQuestions].front().place, QString(),
                            QStringLiteral("a lesson holds at most %1 questions, and this is question %2")
                                .arg(kMostQuestions)
                                .arg(kMostQuestions + 1)});

    std::vector<LessonRecord> records{headerRecord(header, qsizetype(table.size()), overlong, problems)};
    for (size_t k = 0; k < table.size() && k < size_t(kMostQuestions); ++k) {
        if (auto record = questionRecord(table[k], int(k) + 1, overlong, problems))
            records.push_back(*record);
    }
    if (problems.empty())
        imported.records = std::move(records);
    return imported;
}

} // namespace lessontool
