#include "common/fileops.h"
#include "common/translations.h"
#include "common/ui/qtprompts.h"
#include "common/ui/startup.h"
#include "editor/texts.h"
#include "editor/ui/editorwindow.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    const startup::Program program{QStringLiteral("quizbuilder"), editor::texts::programDescription,
                                   QStringLiteral("org.quizmaker.quizbuilder")};
    const startup::CommandLine commandLine = startup::prepare(program, argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;

    QApplication app(argc, argv);
    common::installDesktopTranslations();
    ui::QtPrompts prompts;
    prompts.setPlaces({startup::sampleLessonsFolder(QCoreApplication::applicationDirPath())});
    editor::EditorWindow window(lesson::posixFileOps(), prompts, [] { QCoreApplication::exit(0); });
    prompts.setParent(&window);
    startup::present(program);
    // Started from the event loop, so that ending the program at the first dialog ends it. A lesson
    // named is in the first picture. The Open dialog waits for the window's first paint, so that the
    // window is drawn once, whole, and not again around the dialog; the window takes the focus only
    // after the dialog, or its focused box would be drawn again as the focus came and went.
    const auto load = [&window, &commandLine] { window.start(commandLine.lesson); };
    if (commandLine.lesson) {
        QMetaObject::invokeMethod(&window, load, Qt::QueuedConnection);
    } else {
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.showMaximized();
        startup::afterFirstPaint(&window, load);
    }
    return app.exec();
}
