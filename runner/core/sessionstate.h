#pragma once

#include <QString>
#include <QTime>

namespace runner {

inline const QString kDefaultLessonTitle = QStringLiteral("Multiple Choice Test #1");

// The runner's one set of shared values. It lives as long as the program; the loader resets
// what belongs to a run.
struct SessionState {
    QString LessonPath;
    QString LessonTitle = kDefaultLessonTitle;
    qint16 LessonFontSize = 20;
    QString IntroductionText;
    QString HelpText;
    int QuestionsInLesson = 0;
    int QuestionsToAsk = 0;
    int QuestionCounter = 1;
    double Score = 0; // right answers during the run; the results turn it into a fraction
    QTime StartTime;
    int CurrentQuestion = 0;
    int AnswerOffset = 0;
    int CorrectPosition = 1;
    bool Answered = false;
};

} // namespace runner
