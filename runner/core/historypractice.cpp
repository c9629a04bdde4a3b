#include "runner/core/historypractice.h"

#include "history/lessondigest.h"
#include "runner/core/lessonloader.h"
#include "runner/core/runstart.h"

#include <algorithm>

namespace runner {

PracticeRefusal startPracticeOf(const history::RunRecord& run,
                                const std::vector<history::AskedQuestion>& asked, SessionState& state,
                                QuestionBank& bank, const QTime& now, lesson::FileOps& ops)
{
    std::vector<MissedQuestion> missed;
    for (const history::AskedQuestion& question : asked) {
        if (!question.right)
            missed.push_back(
                {question.record, question.question, question.correctAnswer, question.firstAnswer});
    }
    if (missed.empty())
        return PracticeRefusal::NothingMissed;
    const QString digest = history::lessonSha256(ops, run.lessonPath);
    if (digest.isEmpty())
        return PracticeRefusal::LessonGone;
    if (digest != run.lessonSha256)
        return PracticeRefusal::LessonChanged;

    SessionState loaded = state;
    loaded.LessonPath = run.lessonPath;
    loaded.ReviewSources.clear();
    QuestionBank lessonBank;
    if (!readLesson(loaded, lessonBank, ops))
        return PracticeRefusal::LessonGone;
    const bool allThere = std::all_of(missed.begin(), missed.end(), [&](const MissedQuestion& m) {
        const int row = rowOfRecord(m.record);
        return row >= 0 && row < lessonBank.rowCount() && lessonBank.cell(row, QuestionText) == m.question;
    });
    if (!allThere) // changed between the digest and the reading
        return PracticeRefusal::LessonChanged;
    loaded.Missed = std::move(missed);
    startPractice(loaded, now);
    state = std::move(loaded);
    bank = std::move(lessonBank);
    return PracticeRefusal::None;
}

} // namespace runner
