#include "mtrandomsource.h"
#include "qtprompts.h"
#include "runnerapp.h"
#include "systemclock.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quizrunner"));

    QtPrompts prompts;
    SystemClock clock;
    MtRandomSource random;
    runner::RunnerServices services{prompts, clock, random, [] { QApplication::exit(0); }};

    runner::RunnerApp runnerApp(services);
    runnerApp.showWelcome();
    return app.exec();
}
