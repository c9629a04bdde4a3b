#pragma once

#include "runner/core/texts.h"

#include <QString>
#include <QTime>

namespace runner {

// The runner's one set of shared values. It lives as long as the program; the loader resets
// what belongs to a run.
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
};

} // namespace runner
