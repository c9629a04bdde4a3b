#include "lessontool/quizlesson.h"

#include "common/lessoncheck.h"
#include "common/lessonfile.h"
#include "lessontool/csv.h"
#include "lessontool/lessonexport.h"
#include "lessontool/lessonimport.h"

#include <QFile>
#include <QSaveFile>

#include <map>
#include <optional>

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

// The command line after the command's name: options with their values, and the rest in order.
struct Arguments {
    std::map<QString, QString> values;
    QStringList flags;
    QStringList positional;
};

std::optional<Arguments> parseArguments(const QStringList& given, const QStringList& valueOptions,
                                        const QStringList& flagOptions, QString& problem)
{
    Arguments parsed;
    for (qsizetype i = 0; i < given.size(); ++i) {
        QString name = given[i];
        if (!name.startsWith(QLatin1Char('-')) || name == QLatin1String("-")) {
            parsed.positional << name;
            continue;
        }
        std::optional<QString> value;
        if (const qsizetype equals = name.indexOf(QLatin1Char('=')); equals > 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        if (name == QLatin1String("-o"))
            name = QStringLiteral("--output");
        if (flagOptions.contains(name) && !value) {
            parsed.flags << name;
        } else if (valueOptions.contains(name)) {
            if (!value) {
                if (++i == given.size()) {
                    problem = QStringLiteral("%1 needs a value").arg(name);
                    return std::nullopt;
                }
                value = given[i];
            }
            parsed.values[name] = *value;
        } else {
            problem = QStringLiteral("unknown option %1").arg(given[i]);
            return std::nullopt;
        }
    }
    return parsed;
}

// Writes a new file and renames it over the old one, so that a failure leaves the old one whole.
bool writeFile(const QString& path, const QByteArray& bytes, bool force, QTextStream& err)
{
    if (!force && QFile::exists(path)) {
        err << kProgram << ": " << path << " exists; --force replaces it\n";
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err << kProgram << ": " << path << ": cannot be written: " << file.errorString() << '\n';
        return false;
    }
    return true;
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
    const QString& csvPath = arguments.positional.front();
    QFile csv(csvPath);
    if (!csv.open(QIODevice::ReadOnly)) {
        err << kProgram << ": " << csvPath << ": cannot be read: " << csv.errorString() << '\n';
        return kExitRefused;
    }
    if (csv.size() > kLargestCsv) {
        err << kProgram << ": " << csvPath << ": is larger than " << kLargestCsv
            << " bytes, too large for a lesson\n";
        return kExitRefused;
    }
    const common::Result<CsvTable, CsvError> table = readCsv(csv.readAll());

    LessonHeader header;
    const auto value = [&arguments](const char* name, QString& into) {
        if (const auto found = arguments.values.find(QString::fromLatin1(name));
            found != arguments.values.end())
            into = found->second;
    };
    value("--title", header.title);
    value("--font-size", header.fontSize);
    value("--introduction", header.introduction);
    value("--help-text", header.help);
    const Overlong overlong =
        arguments.flags.contains(QLatin1String("--truncate")) ? Overlong::Truncate : Overlong::Refuse;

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
    const QString& lessonPath = arguments.values.at(QStringLiteral("--output"));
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
    return writeFile(lessonPath, bytes, arguments.flags.contains(QLatin1String("--force")), err)
               ? kExitOk
               : kExitRefused;
}

int exportLesson(const Arguments& arguments, QTextStream& out, QTextStream& err)
{
    const QString& lessonPath = arguments.positional.front();
    const auto file = lesson::LessonFile::open(lessonPath, lesson::LessonFile::Access::ReadOnly,
                                               lesson::LessonFile::IfMissing::Fail);
    const common::Result<long long> count = file ? file->recordCount() : common::Failure{file.error()};
    if (!count) {
        err << kProgram << ": " << lessonPath << ": cannot be read: " << lesson::errorText(count.error())
            << '\n';
        return kExitRefused;
    }
    std::vector<lesson::LessonRecord> questions(size_t(std::max<long long>(*count - 1, 0)));
    for (size_t k = 0; k < questions.size(); ++k) {
        if (const int failed = file->read(int(k) + 2, questions[k]); failed != 0) {
            err << kProgram << ": " << lessonPath << ':' << k + 2
                << ": cannot be read: " << lesson::errorText(failed) << '\n';
            return kExitRefused;
        }
    }
    const QByteArray csv = writeCsv(exportRows(questions));
    if (const auto output = arguments.values.find(QStringLiteral("--output"));
        output != arguments.values.end())
        return writeFile(output->second, csv, arguments.flags.contains(QLatin1String("--force")), err)
                   ? kExitOk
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
    if (arguments.isEmpty())
        return usageError(QStringLiteral("a command is missing"), err);
    const QString& command = arguments.front();
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out << kUsage << '\n' << kHelp;
        return kExitOk;
    }
    if (command == QLatin1String("--version")) {
        out << kProgram << ' ' << QUIZ_VERSION << '\n';
        return kExitOk;
    }

    QString problem;
    if (command == QLatin1String("check")) {
        const auto parsed = parseArguments(rest, {}, {}, problem);
        if (!parsed)
            return usageError(problem, err);
        if (parsed->positional.isEmpty())
            return usageError(QStringLiteral("check needs at least one LESSON"), err);
        return check(parsed->positional, out);
    }
    if (command == QLatin1String("import")) {
        const auto parsed = parseArguments(
            rest,
            {QStringLiteral("--output"), QStringLiteral("--title"), QStringLiteral("--font-size"),
             QStringLiteral("--introduction"), QStringLiteral("--help-text")},
            {QStringLiteral("--truncate"), QStringLiteral("--force")}, problem);
        if (!parsed)
            return usageError(problem, err);
        if (parsed->positional.size() != 1 || !parsed->values.count(QStringLiteral("--output")))
            return usageError(QStringLiteral("import needs one CSV and -o LESSON"), err);
        return import(*parsed, err);
    }
    if (command == QLatin1String("export")) {
        const auto parsed =
            parseArguments(rest, {QStringLiteral("--output")}, {QStringLiteral("--force")}, problem);
        if (!parsed)
            return usageError(problem, err);
        if (parsed->positional.size() != 1)
            return usageError(QStringLiteral("export needs one LESSON"), err);
        return exportLesson(*parsed, out, err);
    }
    return usageError(QStringLiteral("unknown command %1").arg(command), err);
}

} // namespace lessontool
