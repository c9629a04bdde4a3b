#include "lessontool/quizlesson.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return lessontool::runQuizLesson(app.arguments().mid(1), out, err);
}
