#include "runner/core/todayswords.h"

#include "common/soundfilelookup.h"
#include "history/stillasked.h"
#include "runner/core/lessonloader.h"
#include "runner/core/runstart.h"

#include <QFileInfo>
#include <QHash>

namespace runner {
namespace {

struct ReadLesson {
    QuestionBank bank;
    qint16 fontSize = 0;
};

std::vector<history::ScheduledQuestion> dueOf(history::HistoryStore* store, const QString& learner,
                                              const QDate& today, lesson::FileOps& ops)
{
    if (!store || learner.isEmpty())
        return {};
    auto due = history::questionsStillDue(*store, learner, today, ops);
    return due ? std::move(*due) : std::vector<history::ScheduledQuestion>{};
}

// The lesson's sound names as full paths, since the run has no one lesson folder to look them up in.
QuestionBank::Row withSoundPaths(QuestionBank::Row row, const QString& lessonPath)
{
    const QString folder = QFileInfo(lessonPath).absolutePath();
    for (int column = QuestionSoundFile; column <= WrongSound3File; ++column) {
        QString& name = row[size_t(column)];
        if (!name.trimmed().isEmpty())
            name = lesson::locateSoundFile(name, folder).value_or(QString());
    }
    return row;
}

} // namespace

int todaysWordsCount(history::HistoryStore* store, const QString& learner, const QDate& today,
                     lesson::FileOps& ops)
{
    return int(dueOf(store, learner, today, ops).size());
}

bool startTodaysWords(history::HistoryStore* store, SessionState& state, QuestionBank& bank,
                      const QDate& today, const QTime& now, lesson::FileOps& ops)
{
    QHash<QString, ReadLesson> lessons;
    QuestionBank review;
    std::vector<ReviewSource> sources;
    for (const history::ScheduledQuestion& due : dueOf(store, state.Learner, today, ops)) {
        if (sources.size() == kTodaysWordsLimit)
            break;
        auto lesson = lessons.find(due.lessonPath);
        if (lesson == lessons.end()) {
            SessionState reading;
            reading.LessonPath = due.lessonPath;
            ReadLesson read;
            if (readLesson(reading, read.bank, ops))
                read.fontSize = reading.LessonFontSize;
            lesson = lessons.insert(due.lessonPath, read);
        }
        for (const QuestionBank::Row& row : lesson->bank.rows) {
            if (row[QuestionText] == due.question && row[CorrectAnswerText] == due.correctAnswer) {
                review.rows.push_back(withSoundPaths(row, due.lessonPath));
                sources.push_back({due.lessonPath, lesson->fontSize});
                break;
            }
        }
    }
    if (sources.empty())
        return false;
    state.LessonPath.clear();
    state.LessonTitle = texts::todaysWordsTitle();
    state.LessonFontSize = sources.front().fontSize;
    state.IntroductionText.clear();
    state.HelpText.clear();
    state.QuestionsInLesson = review.rowCount();
    startLessonRun(state, now);
    state.ReviewSources = std::move(sources);
    state.QuestionsToAsk = review.rowCount();
    state.QuestionCounter = 1;
    state.Score = 0;
    bank = std::move(review);
    return true;
}

} // namespace runner
