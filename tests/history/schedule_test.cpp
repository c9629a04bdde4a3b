#include "history/duereport.h"
#include "history/historystore.h"
#include "history/stillasked.h"
#include "tests/history/historyfixture.h"
#include "tests/support/fakeclock.h"
#include "tests/support/lessonbuilder.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace history;

namespace {

support::LessonBuilder animals(const QString& firstQuestion = QStringLiteral("cat"))
{
    return std::move(support::LessonBuilder()
                         .header("Animals", "12", "", "", "4")
                         .question(firstQuestion, "Katze", "Hund", "Maus", "Kuh", "1")
                         .question("dog", "Hund", "Katze", "Maus", "Kuh", "2")
                         .question("mouse", "Maus", "Hund", "Katze", "Kuh", "3")
                         .question("cow", "Kuh", "Hund", "Maus", "Katze", "4"));
}

AskedQuestion asked(int record, const char* question, const char* right, bool answeredRight)
{
    return {record,
            QString::fromUtf8(question),
            QString::fromUtf8(right),
            answeredRight ? std::optional(QString::fromUtf8(right)) : std::nullopt,
            answeredRight,
            2};
}

class LearnerSchedule : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto opened = HistoryStore::open(folder.path(), lesson::posixFileOps());
        ASSERT_TRUE(opened);
        store = std::move(*opened);
    }

    void run(const QString& lessonPath, const std::vector<AskedQuestion>& questions)
    {
        RunRecord record = spellingRun();
        record.lessonPath = lessonPath;
        record.started = wallClock(clock.date, clock.now);
        record.ended = record.started;
        ASSERT_TRUE(store->finishRun(std::nullopt, record, questions));
    }

    // The questions due today, by their texts.
    std::vector<QString> due()
    {
        const auto found =
            questionsStillDue(*store, QStringLiteral("Ann"), clock.today(), lesson::posixFileOps());
        std::vector<QString> texts;
        EXPECT_TRUE(found);
        if (found) {
            for (const ScheduledQuestion& question : *found)
                texts.push_back(question.question);
        }
        return texts;
    }

    HistoryFolder folder;
    std::unique_ptr<HistoryStore> store;
    support::FakeClock clock;
};

// Two words missed on Monday come back on Tuesday; the two known ones only some days later, and a
// review that gets the missed ones right sends them further on.
TEST_F(LearnerSchedule, MissedWordsComeBackFirstAndARightReviewMovesThemOn)
{
    const support::TempLesson lesson = animals().write();
    run(lesson.path(), {asked(2, "cat", "Katze", false), asked(3, "dog", "Hund", true),
                        asked(4, "mouse", "Maus", false), asked(5, "cow", "Kuh", true)});
    EXPECT_TRUE(due().empty());

    clock.date = clock.date.addDays(1);
    EXPECT_EQ(due(), (std::vector<QString>{QStringLiteral("cat"), QStringLiteral("mouse")}));

    clock.date = clock.date.addDays(4);
    EXPECT_EQ(due().size(), 4U);

    clock.date = clock.date.addDays(-4);
    run(lesson.path(), {asked(2, "cat", "Katze", true), asked(4, "mouse", "Maus", true),
                        asked(2, "cat", "Katze", false)}); // asked again: the first answer counts
    EXPECT_TRUE(due().empty());
    const auto scheduled = store->dueQuestions(QStringLiteral("Ann"), clock.date.addDays(30));
    ASSERT_TRUE(scheduled);
    ASSERT_EQ(scheduled->size(), 4U);
    for (const ScheduledQuestion& question : *scheduled) {
        EXPECT_EQ(question.schedule.lastReview,
                  question.question == QStringLiteral("cat") || question.question == QStringLiteral("mouse")
                      ? clock.date
                      : clock.date.addDays(-1));
        EXPECT_GT(question.schedule.due, clock.date) << question.question.toStdString();
    }
}

// A run without a learner, or another learner's, puts nothing on Ann's schedule; removing a
// learner takes their schedule too.
TEST_F(LearnerSchedule, BelongsToItsLearner)
{
    const support::TempLesson lesson = animals().write();
    RunRecord nobody = spellingRun(QString());
    nobody.lessonPath = lesson.path();
    ASSERT_TRUE(store->finishRun(std::nullopt, nobody, {asked(2, "cat", "Katze", false)}));
    RunRecord ben = spellingRun(QStringLiteral("Ben"));
    ben.lessonPath = lesson.path();
    ASSERT_TRUE(store->finishRun(std::nullopt, ben, {asked(2, "cat", "Katze", false)}));
    const QDate later = clock.date.addDays(10);

    EXPECT_TRUE(store->dueQuestions(QStringLiteral("Ann"), later)->empty());
    EXPECT_EQ(store->dueQuestions(std::nullopt, later)->size(), 1U);
    ASSERT_TRUE(store->removeLearner(QStringLiteral("Ben")));
    EXPECT_TRUE(store->dueQuestions(std::nullopt, later)->empty());
}

struct LessonChange {
    const char* name;
    void (*change)(support::TempLesson& lesson);
    std::vector<QString> stillDue;
};

void overwrite(const support::TempLesson& lesson, const QByteArray& bytes)
{
    QFile file(lesson.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ScheduleOfChangedLesson : public LearnerSchedule, public ::testing::WithParamInterface<LessonChange> {};

// The changed lesson's questions that it no longer asks leave the schedule; the rest stay due.
TEST_P(ScheduleOfChangedLesson, DropsOutAndNothingElse)
{
    support::TempLesson changed = animals().write();
    const support::TempLesson other = animals().write();
    run(changed.path(), {asked(2, "cat", "Katze", false), asked(3, "dog", "Hund", false)});
    run(other.path(), {asked(2, "mouse", "Maus", false)});
    clock.date = clock.date.addDays(1);

    GetParam().change(changed);

    std::vector<QString> found = due();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, GetParam().stillDue);
    const auto kept = store->dueQuestions(QStringLiteral("Ann"), clock.date);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), GetParam().stillDue.size());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ScheduleOfChangedLesson,
    ::testing::Values(LessonChange{"Deleted",
                                   [](support::TempLesson& lesson) { QFile::remove(lesson.path()); },
                                   {QStringLiteral("mouse")}},
                      LessonChange{"Moved",
                                   [](support::TempLesson& lesson) {
                                       QFile::rename(lesson.path(),
                                                     lesson.folder() + QStringLiteral("/moved.txt"));
                                   },
                                   {QStringLiteral("mouse")}},
                      LessonChange{"Damaged",
                                   [](support::TempLesson& lesson) { overwrite(lesson, "not a lesson"); },
                                   {QStringLiteral("mouse")}},
                      LessonChange{"QuestionEdited",
                                   [](support::TempLesson& lesson) {
                                       overwrite(lesson, animals(QStringLiteral("kitten")).bytes());
                                   },
                                   {QStringLiteral("dog"), QStringLiteral("mouse")}},
                      LessonChange{"RecordsMoved",
                                   [](support::TempLesson& lesson) {
                                       overwrite(lesson,
                                                 support::LessonBuilder()
                                                     .header("Animals", "12", "", "", "2")
                                                     .question("dog", "Hund", "Katze", "Maus", "Kuh", "1")
                                                     .question("cat", "Katze", "Hund", "Maus", "Kuh", "2")
                                                     .bytes());
                                   },
                                   {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("mouse")}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a parent sees: each learner's due questions with their lesson and days overdue, for one
// learner or all, on the day asked.
TEST_F(LearnerSchedule, ReportListsTheDueQuestionsOfADay)
{
    const support::TempLesson lesson = animals().write();
    run(lesson.path(), {asked(2, "cat", "Katze", false), asked(3, "dog", "Hund", true)});
    RunRecord ben = spellingRun(QStringLiteral("Ben"));
    ben.lessonPath = lesson.path();
    ben.started = wallClock(clock.date.addDays(2), clock.now);
    ASSERT_TRUE(store->finishRun(std::nullopt, ben, {asked(4, "mouse", "Maus", false)}));
    store.reset();

    const auto report = [&](const DueRequest& request) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        EXPECT_TRUE(reportDue(folder.path(), lesson::posixFileOps(), request, outStream, errStream));
        outStream.flush();
        errStream.flush();
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        return out;
    };
    const QDate day = clock.date.addDays(3);
    EXPECT_EQ(report({QStringLiteral("Ann"), day, true}),
              QStringLiteral("Learner,Lesson,Question,Right answer,Due,Days overdue\r\n"
                             "Ann,%1,cat,Katze,2026-12-23,2\r\n"
                             "Ann,%1,dog,Hund,2026-12-24,1\r\n")
                  .arg(lesson.path()));
    const QStringList lines = report({std::nullopt, day, false}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Ben"))) << "the least overdue last";
    EXPECT_EQ(lines[0].indexOf(QStringLiteral("Due")), lines[3].indexOf(QStringLiteral("2026-12-25")));
    EXPECT_EQ(report({std::nullopt, clock.date, true}),
              QStringLiteral("Learner,Lesson,Question,Right answer,Due,Days overdue\r\n"));
}

} // namespace
