#include "lessontool/quizlesson.h"

#include "common/lessoncheck.h"
#include "common/lessonfile.h"
#include "history/historypath.h"
#include "history/historyreport.h"
#include "lessontool/csv.h"
#include "lessontool/lessonexport.h"
#include "lessontool/lessonimport.h"
#include "lessontool/toolfiles.h"

#include <QCommandLineParser>

#include <cerrno>
#include <utility>

namespace lessontool {
namespace {

const QString kProgram = QStringLiteral("quizlesson");

// Far more than 99 rows of ten fields can need; a larger file is not read into memory.
constexpr qint64 kLargestCsv = 1 << 20;

const char* const kUsage =
    "Usage: quizlesson check LESSON...\n"
    "       quizlesson import CSV -o LESSON [--title T] [--font-size N] [--introduction T]\n"
    "                  [--help-text T] [--truncate] [--force]\n"
    "       quizlesson export LESSON [-o CSV] [--force]\n"
    "       quizlesson history [--learner NAME] [--lesson LESSON] [--csv]\n"
    "       quizlesson --help | --version\n";

const char* const kHelp =
    "Checks, makes and unmakes the lesson files of quizbuilder and quizrunner.\n"
    "\n"
    "  check      says for each LESSON whether quizrunner runs it, and if not, every reason\n"
    "             as file:record:field: message\n"
    "  import     makes LESSON from a CSV file saved by a spreadsheet, one row a question:\n"
    "             question, correct answer, three wrong answers, then optionally the sound\n"
    "             files of the question and of the four answers\n"
    "  export     writes the questions of LESSON as CSV (to standard output without -o)\n"
    "  history    lists the runs quizrunner recorded, of one learner or of LESSON as it is now\n"
    "\n"
    "  -o, --output FILE    the file to write\n"
    "  --title T            the lesson's title\n"
    "  --font-size N        points of the question and answer texts, 10 to 60 (20)\n"
    "  --introduction T     the introduction shown on request\n"
    "  --help-text T        the help shown after the introduction\n"
    "  --truncate           keep the first 20 characters of a longer text instead of refusing\n"
    "  --force              replace FILE if it exists\n"
    "\n"
    "Exit status: 0 when every lesson runs, 1 when one would be refused or cannot be\n"
    "written, 2 when the command line is wrong.\n";

const QCommandLineOption kOutput({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                 QStringLiteral("FILE"));
const QCommandLineOption kTitle(QStringLiteral("title"), QString(), QStringLiteral("T"));
const QCommandLineOption kFontSize(QStringLiteral("font-size"), QString(), QStringLiteral("N"));
const QCommandLineOption kIntroduction(QStringLiteral("introduction"), QString(), QStringLiteral("T"));
const QCommandLineOption kHelpText(QStringLiteral("help-text"), QString(), QStringLiteral("T"));
const QCommandLineOption kTruncate(QStringLiteral("truncate"));
const QCommandLineOption kForce(QStringLiteral("force"));

// The command line after the command's name, read with the options that command takes; the
// problem is Qt's text for what it could not read.
struct Arguments {
    QCommandLineParser parser;
    QString problem;

    Arguments(const QStringList& given, const QList<QCommandLineOption>& options)
    {
        parser.addOptions(options);
        if (!parser.parse(QStringList{kProgram} + given))
            problem = parser.errorText();
    }
    QStringList positional() const { return parser.positionalArguments(); }
    bool isSet(const QCommandLineOption& option) const { return parser.isSet(option); }
    QString value(const QCommandLineOption& option) const { return parser.value(option); }
};

// Writes a new file and renames it over the old one, so that a failure leaves the old one whole.
bool writeFile(const QString& path, const QByteArray& bytes, bool force, QTextStream& err)
{
    const int error = writeWhole(path, bytes, force);
    if (error == EEXIST && !force)
        err << kProgram << ": " << path << " exists; --force replaces it\n";
    else if (error != 0)
        err << kProgram << ": " << path << ": cannot be written: " << lesson::errorText(error) << '\n';
    return error == 0;
}

int check(const QStringList& lessons, QTextStream& out)
{
    int status = kExitOk;
    for (const QString& path : lessons) {
        const lesson::CheckedLesson checked = lesson::checkLessonFile(path);
        for (const auto& problem : checked.problems)
            out << lesson::problemLine(path, problem) << '\n';
        if (checked.runs())
            out << path << ": ready for the runner: " << lesson::questionsText(checked.questionCount())
                << '\n';
        else
            status = kExitRefused;
    }
    return status;
}

int import(const Arguments& arguments, QTextStream& err)
{
    const QString csvPath = arguments.positional().front();
    const common::Result<QByteArray> csv = readAtMost(csvPath, kLargestCsv);
    if (!csv) {
        err << kProgram << ": " << csvPath << ": " << lesson::cannotBeRead(csv.error()) << '\n';
        return kExitRefused;
    }
    if (csv->size() > kLargestCsv) {
        err << kProgram << ": " << csvPath << ": is larger than " << kLargestCsv
            << " bytes, too large for a lesson\n";
        return kExitRefused;
    }
    const common::Result<CsvTable, CsvError> table = readCsv(*csv);

    LessonHeader header;
    for (const auto& [option, into] :
         {std::pair{&kTitle, &header.title}, std::pair{&kFontSize, &header.fontSize},
          std::pair{&kIntroduction, &header.introduction}, std::pair{&kHelpText, &header.help}}) {
        if (arguments.isSet(*option))
            *into = arguments.value(*option);
    }
    const Overlong overlong = arguments.isSet(kTruncate) ? Overlong::Truncate : Overlong::Refuse;

    const ImportedLesson imported =
        table ? importLesson(*table, header, overlong)
              : ImportedLesson{{}, {{table.error().place, QString(), table.error().message}}};
    for (const ImportProblem& problem : imported.problems) {
        // A header text comes from the command line, not from the file.
        if (!problem.subject.isEmpty())
            err << kProgram << ": " << problem.subject;
        else
            err << csvPath;
        if (problem.place)
            err << ':' << problem.place->line << ':' << problem.place->column;
        err << ": " << problem.message << '\n';
    }
    if (!imported.problems.empty())
        return kExitRefused;

    // Whatever the options hold, the lesson written is one that the runner runs.
    const QString lessonPath = arguments.value(kOutput);
    const lesson::CheckedLesson checked = lesson::checkLesson([&imported](int n, lesson::LessonRecord& into) {
        if (n > int(imported.records.size()))
            return lesson::kPastEndOfFile;
        into = imported.records[size_t(n - 1)];
        return 0;
    });
    for (const auto& problem : checked.problems)
        err << lesson::problemLine(lessonPath, problem) << '\n';
    if (!checked.runs())
        return kExitRefused;

    QByteArray bytes;
    bytes.reserve(qsizetype(imported.records.size()) * lesson::kRecordLength);
    for (const auto& record : imported.records)
        bytes.append(record.bytes().data(), lesson::kRecordLength);
    return writeFile(lessonPath, bytes, arguments.isSet(kForce), err) ? kExitOk : kExitRefused;
}

// The question records the header names, read as the runner reads them; whatever lies past them
// is not the lesson's and is never read.
int exportLesson(const Arguments& arguments, QTextStream& out, QTextStream& err)
{
    const QString lessonPath = arguments.positional().front();
    const lesson::CheckedLesson checked = lesson::checkLessonFile(lessonPath);
    if (!checked.allRead) {
        for (const auto& problem : checked.problems)
            err << kProgram << ": " << lesson::problemLine(lessonPath, problem) << '\n';
        return kExitRefused;
    }
    const std::vector<lesson::LessonRecord> questions(checked.records.begin() + 1, checked.records.end());
    const QByteArray csv = writeCsv(exportRows(questions));
    if (arguments.isSet(kOutput))
        return writeFile(arguments.value(kOutput), csv, arguments.isSet(kForce), err) ? kExitOk
                                                                                      : kExitRefused;
    out << QString::fromUtf8(csv);
    return kExitOk;
}

int usageError(const QString& problem, QTextStream& err)
{
    err << kProgram << ": " << problem << '\n' << kUsage;
    return kExitUsage;
}

} // namespace

int runQuizLesson(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The command and what follows it, which the command's own options read.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({help, version});
    if (!parser.parse(QStringList{kProgram} + arguments))
        return usageError(parser.errorText(), err);
    if (parser.isSet(help)) {
        out << kUsage << '\n' << kHelp;
        return kExitOk;
    }
    if (parser.isSet(version)) {
        out << kProgram << ' ' << QUIZ_VERSION << '\n';
        return kExitOk;
    }
    const QStringList commandLine = parser.positionalArguments();
    if (commandLine.isEmpty())
        return usageError(QStringLiteral("a command is missing"), err);
    const QString& command = commandLine.front();
    const QStringList rest = commandLine.mid(1);

    if (command == QLatin1String("check")) {
        const Arguments parsed(rest, {});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().isEmpty())
            return usageError(QStringLiteral("check needs at least one LESSON"), err);
        return check(parsed.positional(), out);
    }
    if (command == QLatin1String("import")) {
        const Arguments parsed(rest,
                               {kOutput, kTitle, kFontSize, kIntroduction, kHelpText, kTruncate, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1 || !parsed.isSet(kOutput))
            return usageError(QStringLiteral("import needs one CSV and -o LESSON"), err);
        return import(parsed, err);
    }
    if (command == QLatin1String("export")) {
        const Arguments parsed(rest, {kOutput, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1)
            return usageError(QStringLiteral("export needs one LESSON"), err);
        return exportLesson(parsed, out, err);
    }
    if (command == QLatin1String("history")) {
        const QCommandLineOption learner(QStringLiteral("learner"), QString(), QStringLiteral("NAME"));
        const QCommandLineOption lesson(QStringLiteral("lesson"), QString(), QStringLiteral("LESSON"));
        const QCommandLineOption csv(QStringLiteral("csv"));
        const Arguments parsed(rest, {learner, lesson, csv});
        if (!parsed.problem.isEmpty() || !parsed.positional().isEmpty())
            return usageError(parsed.problem.isEmpty() ? QStringLiteral("history takes options only")
                                                       : parsed.problem,
                              err);
        const auto given = [&](const QCommandLineOption& option) {
            return parsed.isSet(option) ? std::optional<QString>(parsed.value(option)) : std::nullopt;
        };
        return history::reportRuns(history::defaultHistoryPath(),
                                   {given(learner), given(lesson), parsed.isSet(csv)}, out, err)
                   ? kExitOk
                   : kExitRefused;
    }
    return usageError(QStringLiteral("unknown command %1").arg(command), err);
}

} // namespace lessontool
