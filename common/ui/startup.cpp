#include "common/ui/startup.h"

#include "common/filename.h"
#include "common/texts.h"
#include "common/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace startup {
namespace {

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

bool hasPlatform()
{
    // A platform named outright (offscreen in the tests, or a VNC server) needs no desktop.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Joined when the program presents itself, before its first window asks for a font, and at exit.
std::jthread& fontConfigurationReader()
{
    static std::jthread reader;
    return reader;
}

// Fontconfig reads its configuration and caches, dozens of files, when the first window's layout
// first asks for a font, and Qt's start takes as long again before that: begun now, beside it, that
// reading is done when the font is wanted. Only where Qt's fonts are fontconfig's, loaded with Qt,
// and only before the application object: fontconfig read at once by Qt as well would be read
// twice, and the reading that loses is not all freed.
void readFontConfigurationAside()
{
    if (QCoreApplication::instance())
        return;
    void* fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    auto* init = fontconfig ? reinterpret_cast<int (*)()>(dlsym(fontconfig, "FcInit")) : nullptr;
    if (init)
        fontConfigurationReader() = std::jthread(init);
}

void awaitFontConfiguration()
{
    if (fontConfigurationReader().joinable())
        fontConfigurationReader().join();
}

// Watches every window's expose for the first that shows it: the window paints while that event is
// handled, after this filter, so the work posted here runs once the picture is out.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QObject* context, std::function<void()> work) : QObject(context), m_work(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !m_work)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(parent(), std::exchange(m_work, {}), Qt::QueuedConnection);
        deleteLater();
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

CommandLine readCommandLine(const Program& program, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(program.description());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, common::texts::helpOption());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     common::texts::versionOption());
    parser.addOption(help);
    parser.addOption(version);
    for (const ProgramOption& own : program.options)
        parser.addOption(QCommandLineOption(own.name, own.description(), own.valueName()));
    parser.addPositionalArgument(QStringLiteral("lesson"), common::texts::lessonArgument(),
                                 QStringLiteral("[lesson]"));

    // Qt's usage line names the program as it was started, or with a placeholder before any
    // application exists: either way it says the command's name.
    const QString executable = QCoreApplication::instance() ? QCoreApplication::arguments().constFirst()
                                                            : QStringLiteral("<executable_name>");
    const QString usage = parser.helpText().replace(executable, program.name);
    const bool understood = parser.parse(arguments);
    if (understood && parser.isSet(help)) {
        print(stdout, usage);
        return {std::nullopt, 0};
    }
    if (understood && parser.isSet(version)) {
        print(stdout, program.name + QLatin1Char(' ') + QStringLiteral(QUIZ_VERSION) + QLatin1Char('\n'));
        return {std::nullopt, 0};
    }
    const QStringList lessons = parser.positionalArguments();
    if (!understood || lessons.size() > 1) {
        const QString error = understood ? common::texts::onlyOneLesson() : parser.errorText();
        print(stderr, program.name + QStringLiteral(": ") + error + QStringLiteral("\n\n") + usage);
        return {std::nullopt, 2};
    }
    std::map<QString, QString> given;
    for (const ProgramOption& own : program.options) {
        if (!parser.isSet(own.name))
            continue;
        const QString value = parser.value(own.name);
        if (!own.takes(value)) {
            print(stderr,
                  program.name + QStringLiteral(": ") + own.refusal() + QStringLiteral("\n\n") + usage);
            return {std::nullopt, 2};
        }
        given[own.name] = value;
    }
    if (lessons.isEmpty())
        return {std::nullopt, std::nullopt, given};
    // Named from the folder the program was started in, before the program moves elsewhere. Joined
    // by hand: QFileInfo would lose the bytes of a name that is not UTF-8.
    const QString& lesson = lessons.first();
    if (lesson.startsWith(QLatin1Char('/')))
        return {QDir::cleanPath(lesson), std::nullopt, given};
    char folder[PATH_MAX];
    const QString here =
        ::getcwd(folder, sizeof folder) ? lesson::pathFromBytes(folder) : QDir::currentPath();
    return {QDir::cleanPath(here + QLatin1Char('/') + lesson), std::nullopt, given};
}

CommandLine prepare(const Program& program, int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << lesson::pathFromBytes(argv[i]);
    const bool display = hasPlatform();
    // The translations need an application of Qt's, made here only for a start that prints: an
    // option, more than one lesson, no display.
    const QStringList given = arguments.mid(1);
    const bool prints =
        !display || given.size() > 1 || std::any_of(given.begin(), given.end(), [](const QString& argument) {
            return argument.startsWith(QLatin1Char('-'));
        });
    int count = argc;
    std::optional<QCoreApplication> words;
    if (prints && !QCoreApplication::instance()) {
        words.emplace(count, argv);
        common::installDesktopTranslations();
    }
    const CommandLine commandLine = readCommandLine(program, arguments);
    if (display && !commandLine.exitCode)
        readFontConfigurationAside();
    if (commandLine.exitCode || display)
        return commandLine;
    print(stderr, common::texts::noDisplay(program.name) + QLatin1Char('\n'));
    return {std::nullopt, 1};
}

QIcon programIcon(const Program& program)
{
    // The sizes a window manager and a task bar ask for, drawn from the SVG at build time: neither
    // the SVG module nor the icon theme is loaded for them.
    // Read as PNGs by name: a file of unnamed format would be shown to every image plugin.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(
            QImage(QStringLiteral(":/icons/%1-%2.png").arg(program.iconName).arg(size), "PNG")));
    return icon;
}

void present(const Program& program)
{
    awaitFontConfiguration();
    QApplication::setApplicationName(program.name);
    QApplication::setApplicationVersion(QStringLiteral(QUIZ_VERSION));
    // Wayland compositors find the icon and the name through the desktop entry.
    QGuiApplication::setDesktopFileName(program.iconName);
    afterFirstPaint(qApp, [program] { QApplication::setWindowIcon(programIcon(program)); });
}

void afterFirstPaint(QObject* context, std::function<void()> work)
{
    new FirstPaintWatch(context, std::move(work));
}

QString sampleLessonsFolder(const QString& programFolder)
{
    const QDir beside(programFolder);
    for (const char* candidate : {QUIZ_INSTALLED_LESSONS, QUIZ_BUILD_TREE_LESSONS}) {
        const QFileInfo folder(beside.filePath(QString::fromUtf8(candidate)));
        if (folder.isDir())
            return folder.canonicalFilePath();
    }
    return {};
}

} // namespace startup
