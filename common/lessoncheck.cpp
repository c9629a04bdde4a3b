#include "common/lessoncheck.h"

#include "common/terminaltext.h"

#include "common/filename.h"
#include "common/lessonfile.h"
#include "common/lessonrules.h"
#include "common/numbers.h"
#include "common/soundfilelookup.h"
#include "common/texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace lesson {
namespace {

// A slot's text in quotes, control characters spelled out so that a terminal shows them.
QString quoted(const QString& text)
{
    return QLatin1Char('"') + common::terminalText(text) + QLatin1Char('"');
}

// The one message for a slot that must hold a number and does not.
QString notANumber(const QString& text)
{
    if (text.isEmpty())
        return common::texts::blankButNumber();
    return common::texts::notANumber(quoted(text));
}

void checkFontSize(const LessonRecord& header, std::vector<LessonProblem>& problems)
{
    const QString text = header.text(FontSize);
    if (lessonFontSize(text))
        return;
    problems.push_back(
        {1, common::texts::fontSizeLabel(),
         strictNumber(text) ? common::texts::fontSizeOutOfRange(quoted(text)) : notANumber(text)});
}

// The number of question records the runner reads, or nothing when TotalQuestions refuses the lesson.
std::optional<int> checkTotalQuestions(const LessonRecord& header, std::vector<LessonProblem>& problems)
{
    const QString text = header.text(TotalQuestions);
    const auto total = wholeNumber(text);
    if (!total) {
        problems.push_back({1, common::texts::totalQuestionsLabel(), notANumber(text)});
        return std::nullopt;
    }
    if (*total < 1) {
        problems.push_back(
            {1, common::texts::totalQuestionsLabel(), common::texts::lessThanOneQuestion(text)});
        return std::nullopt;
    }
    return int(*total); // at most 99: the slot holds two characters
}

// A control character other than CR and LF, which the editor refuses in a lesson file (a sheet's
// stand-in for a character Windows-1252 lacks, say): once for each slot that holds one.
void checkControlCharacters(int recordNumber, const LessonRecord& record,
                            std::vector<LessonProblem>& problems)
{
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        for (const char byte : record.raw(slot)) {
            const auto b = static_cast<unsigned char>(byte);
            if (b < 0x20 && b != '\r' && b != '\n') {
                problems.push_back(
                    {recordNumber, QString(),
                     common::texts::controlCharacterInSlot(
                         slot, QStringLiteral("%1").arg(uint(b), 4, 16, QLatin1Char('0')).toUpper())});
                break;
            }
        }
    }
}

// What a learner would stumble on in a question the runner runs.
void checkAnswers(int recordNumber, const LessonRecord& record, const std::optional<QString>& soundFolder,
                  std::vector<LessonProblem>& warnings)
{
    struct Slot {
        int text;
        int sound;
        const char* label;
        const char* soundLabel;
    };
    static const Slot answers[] = {{CorrectAnswer, CorrectSound, QT_TRANSLATE_NOOP("common", "Correct Ans."),
                                    QT_TRANSLATE_NOOP("common", "Correct Ans. Sound")},
                                   {WrongAnswer1, WrongSound1, QT_TRANSLATE_NOOP("common", "Wrong Ans1."),
                                    QT_TRANSLATE_NOOP("common", "Wrong Ans1. Sound")},
                                   {WrongAnswer2, WrongSound2, QT_TRANSLATE_NOOP("common", "Wrong Ans2."),
                                    QT_TRANSLATE_NOOP("common", "Wrong Ans2. Sound")},
                                   {WrongAnswer3, WrongSound3, QT_TRANSLATE_NOOP("common", "Wrong Ans3."),
                                    QT_TRANSLATE_NOOP("common", "Wrong Ans3. Sound")}};
    QStringList seen;
    for (const Slot& answer : answers) {
        const QString text = record.text(answer.text);
        if (text.isEmpty())
            warnings.push_back(
                {recordNumber, QCoreApplication::translate("common", answer.label), common::texts::blank()});
        else if (seen.contains(text))
            warnings.push_back({recordNumber, QCoreApplication::translate("common", answer.label),
                                common::texts::answerAlready(quoted(text))});
        seen << text;
    }
    if (!soundFolder)
        return;
    const Slot question = {Question, QuestionSound, QT_TRANSLATE_NOOP("common", "Question"),
                           QT_TRANSLATE_NOOP("common", "Question Sound")};
    for (const Slot& slot : {question, answers[0], answers[1], answers[2], answers[3]}) {
        const QString name = record.text(slot.sound);
        if (name.isEmpty())
            continue;
        if (!namesSoundFile(name, *soundFolder))
            warnings.push_back({recordNumber, QCoreApplication::translate("common", slot.soundLabel),
                                common::texts::namesNoFile(quoted(name))});
    }
}

} // namespace

CheckedLesson checkLesson(const RecordReader& read, const std::optional<QString>& soundFolder)
{
    CheckedLesson checked;
    auto& problems = checked.problems;
    LessonRecord header;
    if (const int error = read(1, header); error != 0) {
        problems.push_back(
            {1, QString(),
             error == kPastEndOfFile ? common::texts::headerMissing(kRecordLength) : cannotBeRead(error)});
        return checked;
    }
    checked.records.push_back(header);
    checkControlCharacters(1, header, checked.editorRefusals);
    checkFontSize(header, problems);
    const auto total = checkTotalQuestions(header, problems);
    if (!total)
        return checked;

    for (int k = 1; k <= *total; ++k) {
        LessonRecord record;
        if (const int error = read(k + 1, record); error != 0) {
            const int held = k - 1;
            if (error == kPastEndOfFile)
                problems.push_back({1, common::texts::totalQuestionsLabel(),
                                    common::texts::fewerQuestionRecords(header.text(TotalQuestions), held)});
            else
                problems.push_back({k + 1, QString(), cannotBeRead(error)});
            return checked;
        }
        const QString number = record.text(QuestionNumber);
        if (!wholeNumber(number))
            problems.push_back({k + 1, common::texts::questionNumberLabel(), notANumber(number)});
        checkControlCharacters(k + 1, record, checked.editorRefusals);
        checkAnswers(k + 1, record, soundFolder, checked.warnings);
        checked.records.push_back(record);
    }
    checked.allRead = true;
    return checked;
}

CheckedLesson checkLessonFile(const QString& path, FileOps& ops, SoundNames soundNames)
{
    if (path.isEmpty())
        return {{{0, QString(), common::texts::noLessonChosen()}}, {}, {}};
    const auto file = LessonFile::open(path, LessonFile::Access::ReadOnly, LessonFile::IfMissing::Fail, ops);
    if (!file)
        return {{{0, QString(), common::texts::cannotBeOpened(errorText(file.error()))}}, {}, {}};
    return checkLesson(
        [&file](int recordNumber, LessonRecord& into) { return file->read(recordNumber, into); },
        soundNames == SoundNames::LookedUp ? std::optional<QString>(folderOf(path)) : std::nullopt);
}

QString cannotBeRead(int error)
{
    return common::texts::cannotBeRead(errorText(error));
}

QString questionsText(int count)
{
    return common::texts::questions(count);
}

QString problemLine(const QString& fileName, const LessonProblem& problem)
{
    QString line = fileName;
    if (problem.record != 0)
        line += QLatin1Char(':') + QString::number(problem.record);
    if (!problem.field.isEmpty())
        line += QLatin1Char(':') + problem.field;
    return line + QStringLiteral(": ") + problem.message;
}

} // namespace lesson
