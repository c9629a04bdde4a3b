#include "mtrandomsource.h"
#include "qtcertificateprinter.h"
#include "qtprompts.h"
#include "runnerapp.h"
#include "systemclock.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quizrunner"));
    // Every way out goes through the program end below, also closing a window by its frame.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPrompts prompts;
    SystemClock clock;
    MtRandomSource random;
    runner::QtCertificatePrinter printer(prompts);
    // The sound layer plugs in as playWav; until then a sound request plays nothing.
    runner::RunnerServices services{prompts, clock, random, printer, [] { QApplication::exit(0); }, {}};

    runner::RunnerApp runnerApp(services);
    runnerApp.showWelcome();
    return app.exec();
}
