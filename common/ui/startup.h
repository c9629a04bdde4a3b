#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QObject;

// What both programs do before and around their first window: the command line, the check for a
// desktop to show it on, their names and icon, and where the sample lessons are.
namespace startup {

// An option that one program alone offers, with the value it takes; refused with `refusal` when
// `takes` says no to the value given.
struct ProgramOption {
    QString name;
    QString (*valueName)(); // texts are functions: the translations come after the program's start
    QString (*description)();
    bool (*takes)(const QString& value);
    QString (*refusal)();
};

struct Program {
    QString name;             // the command, as in "quizrunner"
    QString (*description)(); // the first line of --help, in the language the texts are in
    QString iconName;         // the icon's name in the desktop's theme, also its desktop entry's id
    std::vector<ProgramOption> options = {};
};

// A lesson to open at once (an absolute path), or the exit code when the command line has been
// answered (--help, --version) or refused; the text for the person is then already printed.
struct CommandLine {
    std::optional<QString> lesson;
    std::optional<int> exitCode;
    // The program's own options given, by name, with their values.
    std::map<QString, QString> options = {};
};
CommandLine readCommandLine(const Program& program, const QStringList& arguments);

// Everything before Qt starts: the command line, then the display. Qt would abort with a text of
// its own without one. What is printed (the help, a refusal, the missing display) is in the
// desktop's language.
CommandLine prepare(const Program& program, int argc, char** argv);

// After QApplication: the name, version and icon every window and dialog carries. The icon is
// loaded once the first window is painted, which does not wait for its pictures.
void present(const Program& program);
QIcon programIcon(const Program& program);

// Runs `work` from the event loop once a window has next been exposed and painted: what the first
// picture does not show waits until it is on screen. Nothing runs when `context` is gone first.
void afterFirstPaint(QObject* context, std::function<void()> work);

// The sample lessons beside the program's folder: installed, or in the build tree. Empty when
// neither is there.
QString sampleLessonsFolder(const QString& programFolder);

} // namespace startup
