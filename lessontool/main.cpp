#include "common/filename.h"
#include "common/fileops.h"
#include "common/translations.h"
#include "lessontool/quizlesson.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    common::installDesktopTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Names as the bytes they are: Qt's own arguments() would turn bytes that are not UTF-8 into
    // U+FFFD and name a file that is not there.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << lesson::pathFromBytes(argv[i]);
    return lessontool::runQuizLesson(lesson::posixFileOps(), arguments, out, err);
}
