#pragma once

#include "common/csvcell.h"
#include "history/runrecord.h"

#include <QByteArray>

#include <vector>

namespace history {

// A run with the questions it asked, in their order.
struct RunQuestions {
    RunRecord run;
    std::vector<AskedQuestion> questions;
};

// The columns of the questions' CSV, in their order: `quizlesson report` reads them by place, so
// that files from computers in other languages merge too.
enum QuestionsColumn {
    QuestionsStarted, // to the second: with login, computer and lesson it names the run
    QuestionsLearner,
    QuestionsLogin,
    QuestionsComputer,
    QuestionsLesson,
    QuestionsLessonSha256,
    QuestionsPractice, // 1 or 0
    QuestionsPosition, // in the run, from 1
    QuestionsRecord,
    QuestionsQuestion,
    QuestionsRightAnswer,
    QuestionsFirstAnswer, // empty when the learner moved on without answering
    QuestionsRight,       // 1 or 0
    QuestionsSeconds,     // to the first answer; empty without one
};
inline constexpr int kQuestionsColumns = 14;

// One row per question asked, a heading line first, as runsCsv writes its lines.
QByteArray questionsCsv(const std::vector<RunQuestions>& runs, common::CsvTexts texts);

// Which of a learner's runs of a lesson gives the grade.
enum class GradePick { Best, Last };

// The CSV Moodle's gradebook imports: "username" (the login) and one column per lesson (by its
// SHA-256, headed by its title), the percentage of the learner's best or last finished run of it.
// Practices and runs without a login (recorded before logins were kept) give no grade.
QByteArray moodleGradesCsv(const std::vector<StoredRun>& runs, GradePick pick, common::CsvTexts texts);

} // namespace history
