#include "runner/core/lessonloader.h"

#include "common/lessoncheck.h"
#include "common/lessonrules.h"
#include "common/numbers.h"

#include <cstdio>

namespace runner {
namespace {

using lesson::LessonRecord;

QuestionBank::Row bankRow(const LessonRecord& record)
{
    using namespace lesson;
    return {record.text(Question),     record.text(CorrectAnswer), record.text(WrongAnswer1),
            record.text(WrongAnswer2), record.text(WrongAnswer3),  record.text(QuestionSound),
            record.text(CorrectSound), record.text(WrongSound1),   record.text(WrongSound2),
            record.text(WrongSound3)};
}

// The learner sees one sentence for every cause; whoever started the runner from a terminal gets
// the reasons.
void reportProblems(const QString& path, const lesson::CheckedLesson& checked)
{
    for (const auto& problem : checked.problems)
        std::fprintf(stderr, "quizrunner: %s\n",
                     lesson::problemLine(path, problem).toLocal8Bit().constData());
}

} // namespace

bool readLesson(SessionState& state, QuestionBank& bank, lesson::FileOps& ops)
{
    state.QuestionCounter = 1;
    state.Score = 0;
    bank = {};

    const lesson::CheckedLesson checked =
        lesson::checkLessonFile(state.LessonPath, ops, lesson::SoundNames::NotLookedUp);
    if (!checked.runs()) {
        reportProblems(state.LessonPath, checked);
        return false;
    }

    const LessonRecord& header = checked.records.front();
    state.LessonTitle = header.text(lesson::Title);
    state.LessonFontSize = *lesson::lessonFontSize(header.text(lesson::FontSize));
    state.IntroductionText = header.text(lesson::Introduction1);
    state.HelpText = header.text(lesson::Help1);
    bank.rows.reserve(checked.records.size() - 1);
    for (auto record = checked.records.begin() + 1; record != checked.records.end(); ++record)
        bank.rows.push_back(bankRow(*record));
    state.QuestionsInLesson = bank.rowCount();
    return true;
}

LoadOutcome loadLesson(SessionState& state, QuestionBank& bank, common::Prompts& prompts,
                       lesson::FileOps& ops)
{
    if (!readLesson(state, bank, ops))
        return LoadOutcome::Failed;
    const QString offered = QString::number(state.QuestionsInLesson);
    const QString answer =
        prompts.input(texts::countPrompt(state.QuestionsInLesson), state.LessonTitle, offered);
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
