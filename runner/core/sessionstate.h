#pragma once

#include "history/runrecord.h"
#include "runner/core/missedquestion.h"
#include "runner/core/texts.h"

#include <QString>
#include <QTime>

#include <vector>

namespace runner {

// Where a question of today's words comes from: its lesson, and that lesson's font size.
struct ReviewSource {
    QString lessonPath;
    qint16 fontSize = 20;
};

// The runner's one set of shared values. It lives as long as the program; the loader and the
// start of every run (runstart.h) reset what belongs to a run.
struct SessionState {
    QString LessonPath;
    QString LessonTitle = texts::defaultLessonTitle();
    qint16 LessonFontSize = 20;
    QString IntroductionText;
    QString HelpText;
    int QuestionsInLesson = 0;
    int QuestionsToAsk = 0;
    int QuestionCounter = 1;
    int Score = 0; // right first answers; the results window works out the fraction
    QTime StartTime;
    int CurrentQuestion = 0;
    int AnswerOffset = 0;
    int CorrectPosition = 1;
    bool Answered = false;
    // The questions of this run that were not answered right first, in the order asked.
    std::vector<MissedQuestion> Missed;
    // The bank rows a practice run asks, each once; empty in a run of the whole lesson.
    std::vector<int> PracticeRows;
    // In a review of today's words, where each bank row comes from; empty in a run of one lesson.
    std::vector<ReviewSource> ReviewSources;
    // Every question of this run as it was left, for the learners' history.
    std::vector<history::AskedQuestion> Asked;
    // Who is taking the test, chosen in the welcome window; empty for nobody.
    QString Learner;
    // How long the focus stays on each control while scanning; 0 when the learner does not scan.
    int ScanMilliseconds = 0;
    // The pace given on the command line: it holds for every run of this start, over the learner's.
    int StartScanMilliseconds = 0;
};

} // namespace runner
