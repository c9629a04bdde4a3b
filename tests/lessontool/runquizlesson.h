#pragma once

#include "lessontool/quizlesson.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// quizlesson run in the test's process: its exit status and what it wrote to each stream.
struct Outcome {
    int status;
    QString out;
    QString err;
};

inline Outcome quizlesson(const QStringList& arguments)
{
    Outcome run{0, {}, {}};
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = lessontool::runQuizLesson(arguments, out, err);
    return run;
}
