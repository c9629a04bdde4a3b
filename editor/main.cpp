#include "mnuedit.h"
#include "posixfilesystem.h"
#include "qtprompts.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    editor::PosixFileSystem files;
    QtPrompts prompts;
    editor::mnuedit window(files, prompts, [] { QCoreApplication::exit(0); });
    prompts.setParent(&window);
    // Started from the event loop, so that ending the program at the first dialog ends it.
    QMetaObject::invokeMethod(&window, &editor::mnuedit::Form_Load, Qt::QueuedConnection);
    return app.exec();
}
