#include "common/fileops.h"
#include "common/mtrandomsource.h"
#include "common/systemclock.h"
#include "common/translations.h"
#include "common/ui/qtprompts.h"
#include "common/ui/startup.h"
#include "history/historypath.h"
#include "runner/core/scanpace.h"
#include "runner/core/texts.h"
#include "runner/sound/systemsound.h"
#include "runner/ui/lazyiconstyle.h"
#include "runner/ui/qtcertificateprinter.h"
#include "runner/ui/runnerapp.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    const startup::Program program{
        QStringLiteral("quizrunner"),
        runner::texts::programDescription,
        QStringLiteral("org.quizmaker.quizrunner"),
        {{QStringLiteral("scan"), runner::texts::scanValueName, runner::texts::scanOption,
          [](const QString& seconds) { return runner::scanPaceMilliseconds(seconds).has_value(); },
          runner::texts::scanRefused}}};
    const startup::CommandLine commandLine = startup::prepare(program, argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;

    QApplication app(argc, argv);
    const auto shown = common::installDesktopTranslations();
    startup::present(program);
    QApplication::setStyle(new runner::LazyIconStyle);
    // Every way out goes through the program end below, also closing a window by its frame.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::QtPrompts prompts;
    prompts.setPlaces({startup::sampleLessonsFolder(QApplication::applicationDirPath())});
    common::SystemClock clock(common::datesLocale(shown));
    common::MtRandomSource random;
    runner::QtCertificatePrinter printer(prompts);
    // Sound names without a folder are looked up in the lesson's folder, which the question window
    // passes on.
    const auto sound = sound::makeSystemSoundCommands();
    history::Recorder recorder(history::defaultHistoryPath(), lesson::posixFileOps());
    runner::RunnerServices services{prompts,
                                    clock,
                                    random,
                                    printer,
                                    *sound,
                                    recorder,
                                    lesson::posixFileOps(),
                                    [] { QApplication::exit(0); }};

    runner::RunnerApp runnerApp(services);
    if (const auto scan = commandLine.options.find(QStringLiteral("scan")); scan != commandLine.options.end())
        runnerApp.state().StartScanMilliseconds = *runner::scanPaceMilliseconds(scan->second);
    runnerApp.showWelcome();
    if (commandLine.lesson) {
        // From the event loop, as a choice in the Open dialog, so that a lesson that ends the
        // program ends it.
        QMetaObject::invokeMethod(
            runnerApp.welcome(),
            [&runnerApp, &commandLine] { runnerApp.welcome()->openLesson(*commandLine.lesson); },
            Qt::QueuedConnection);
    }
    return app.exec();
}
