#include "lessonloader.h"

#include "lessonfile.h"
#include "lessonrules.h"
#include "numbers.h"

namespace runner {
namespace {

using lesson::LessonRecord;

struct LoadedLesson {
    QString title;
    qint16 fontSize = 20;
    QString introduction;
    QString help;
    QuestionBank bank;
};

QuestionBank::Row bankRow(const LessonRecord& record)
{
    using namespace lesson;
    return {record.text(Question),     record.text(CorrectAnswer), record.text(WrongAnswer1),
            record.text(WrongAnswer2), record.text(WrongAnswer3),  record.text(QuestionSound),
            record.text(CorrectSound), record.text(WrongSound1),   record.text(WrongSound2),
            record.text(WrongSound3)};
}

// Reads only the header and the question records it names; a TotalQuestions beyond the end of
// the file refuses the lesson.
std::optional<LoadedLesson> readLesson(const QString& path)
{
    int error = 0;
    const auto file = lesson::LessonFile::open(path, lesson::LessonFile::Access::ReadOnly, false, error);
    if (!file)
        return std::nullopt;

    LessonRecord header;
    if (file->read(1, header) != 0)
        return std::nullopt;
    LoadedLesson loaded;
    loaded.title = header.text(lesson::Title);
    const auto fontSize = lessonFontSize(header.text(lesson::FontSize));
    const auto questions = wholeNumber(header.text(lesson::TotalQuestions));
    if (!fontSize || !questions || *questions < 1)
        return std::nullopt;
    loaded.fontSize = *fontSize;
    loaded.introduction = header.text(lesson::Introduction1);
    loaded.help = header.text(lesson::Help1);

    const int count = int(*questions); // at most 99: the slot holds two characters
    loaded.bank.rows.reserve(size_t(count));
    for (int k = 1; k <= count; ++k) {
        LessonRecord record;
        if (file->read(k + 1, record) != 0 || !wholeNumber(record.text(lesson::QuestionNumber)))
            return std::nullopt;
        loaded.bank.rows.push_back(bankRow(record));
    }
    return loaded;
}

} // namespace

LoadOutcome loadLesson(SessionState& state, QuestionBank& bank, Prompts& prompts)
{
    state.QuestionCounter = 1;
    state.Score = 0;
    bank = {};

    auto loaded = readLesson(state.LessonPath);
    if (!loaded)
        return LoadOutcome::Failed;

    state.LessonTitle = loaded->title;
    state.LessonFontSize = loaded->fontSize;
    state.IntroductionText = loaded->introduction;
    state.HelpText = loaded->help;
    state.QuestionsInLesson = loaded->bank.rowCount();
    bank = std::move(loaded->bank);

    const QString offered = QString::number(state.QuestionsInLesson);
    const QString answer = prompts.input(kCountPrompt + offered, state.LessonTitle, offered);
    if (answer.isEmpty())
        return LoadOutcome::Cancelled;
    const auto number = lesson::strictNumber(answer);
    if (!number)
        return LoadOutcome::Failed;
    const double whole = lesson::wholePart(*number);
    state.QuestionsToAsk =
        (whole < 0 || whole > state.QuestionsInLesson) ? state.QuestionsInLesson : int(whole);
    return LoadOutcome::Loaded;
}

} // namespace runner
