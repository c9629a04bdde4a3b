#pragma once

#include "common/fileops.h"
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

// Its files written through ops: a test's failing calls, or the real ones.
inline Outcome quizlesson(lesson::FileOps& ops, const QStringList& arguments)
{
    Outcome run{0, {}, {}};
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = lessontool::runQuizLesson(ops, arguments, out, err);
    return run;
}

inline Outcome quizlesson(const QStringList& arguments)
{
    return quizlesson(lesson::posixFileOps(), arguments);
}
