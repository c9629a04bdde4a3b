#include "history/stillasked.h"

#include "common/lessoncheck.h"

#include <QHash>
#include <QSet>

#include <utility>

namespace history {
namespace {

using QuestionTexts = QSet<std::pair<QString, QString>>;

// Each lesson is read once however many of its questions are due; an unreadable one asks nothing.
const QuestionTexts& questionsOf(const QString& path, QHash<QString, QuestionTexts>& read,
                                 lesson::FileOps& ops)
{
    auto found = read.find(path);
    if (found != read.end())
        return *found;
    QuestionTexts texts;
    const lesson::CheckedLesson checked = lesson::checkLessonFile(path, ops, lesson::SoundNames::NotLookedUp);
    if (checked.runs()) {
        for (auto record = checked.records.begin() + 1; record != checked.records.end(); ++record)
            texts.insert({record->text(lesson::Question), record->text(lesson::CorrectAnswer)});
    }
    return *read.insert(path, texts);
}

} // namespace

common::Result<std::vector<ScheduledQuestion>, StoreError>
questionsStillDue(HistoryStore& store, const std::optional<QString>& learner, const QDate& day,
                  lesson::FileOps& ops)
{
    auto due = store.dueQuestions(learner, day);
    if (!due)
        return common::Failure{due.error()};
    QHash<QString, QuestionTexts> read;
    std::vector<ScheduledQuestion> asked;
    for (ScheduledQuestion& question : *due) {
        if (questionsOf(question.lessonPath, read, ops).contains({question.question, question.correctAnswer}))
            asked.push_back(std::move(question));
        else if (store.recordsRuns())
            store.dropFromSchedule(question);
    }
    return asked;
}

} // namespace history
