#include "lazyiconstyle.h"
#include "mtrandomsource.h"
#include "qtcertificateprinter.h"
#include "qtprompts.h"
#include "runnerapp.h"
#include "systemclock.h"
#include "systemsound.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quizrunner"));
    QApplication::setStyle(new runner::LazyIconStyle);
    // Every way out goes through the program end below, also closing a window by its frame.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPrompts prompts;
    SystemClock clock;
    MtRandomSource random;
    runner::QtCertificatePrinter printer(prompts);
    // Sound names without a folder are found in the working directory: the lesson's folder once
    // the Open dialog has chosen it.
    const auto sound = sound::makeSystemSoundCommands();
    runner::RunnerServices services{prompts, clock, random, printer, *sound, [] { QApplication::exit(0); }};

    runner::RunnerApp runnerApp(services);
    runnerApp.showWelcome();
    return app.exec();
}
