#include "lessontool/quizlesson.h"

#include "common/lessoncheck.h"
#include "common/lessonfile.h"
#include "history/historypath.h"
#include "history/historyreport.h"
#include "lessontool/csv.h"
#include "lessontool/lessonexport.h"
#include "lessontool/lessonimport.h"
#include "lessontool/sourcefile.h"
#include "lessontool/speaklesson.h"
#include "lessontool/toolfiles.h"
#include "speech/synthesiser.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <random>
#include <utility>

namespace lessontool {
namespace {

const QString kProgram = QStringLiteral("quizlesson");

// Far more than 99 rows of ten fields, or 99 word-list entries, can need; a larger file is not read
// into memory.
constexpr qint64 kLargestCsv = 1 << 20;

// Translated when printed.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "quizlesson",
    "Usage: quizlesson check [--strict] LESSON...\n"
    "       quizlesson import FILE -o LESSON [--from FORMAT] [--separator C] [--header|--no-header]\n"
    "                  [--columns Q,A] [--seed N] [--title T] [--font-size N] [--introduction T]\n"
    "                  [--help-text T] [--truncate] [--force]\n"
    "       quizlesson export LESSON [-o CSV] [--force]\n"
    "       quizlesson history [--learner NAME] [--lesson LESSON] [--csv]\n"
    "       quizlesson speak LESSON [--say question|answer] [--voice NAME] [--rate N] [--force]\n"
    "       quizlesson voices\n"
    "       quizlesson --help | --version\n");

const char* const kHelp = QT_TRANSLATE_NOOP(
    "quizlesson",
    "Checks, makes and unmakes the lesson files of quizbuilder and quizrunner.\n"
    "\n"
    "  check      says for each LESSON whether quizrunner runs it, and if not, every reason\n"
    "             as file:record:field: message; warns of what a learner would stumble on\n"
    "  import     makes LESSON from a CSV file saved by a spreadsheet, one row a question:\n"
    "             question, correct answer, three wrong answers, then optionally the sound\n"
    "             files (.wav) of the question and of the four answers; or from a KVTML word\n"
    "             list, an Anki \"Notes in Plain Text\" export or an Aiken quiz\n"
    "  export     writes LESSON as CSV, its header as #title:, #font-size:, #introduction:\n"
    "             and #help: lines (to standard output without -o)\n"
    "  history    lists the runs quizrunner recorded, of one learner or of LESSON as it is now\n"
    "  speak      speaks each question of LESSON into a WAV file in a folder beside it,\n"
    "             named after it, and names the file in the question's sound slot; a slot\n"
    "             that names a file already keeps it\n"
    "  voices     lists the voices speak takes: identifier, language, name\n"
    "\n"
    "  --strict             check: warnings fail too\n"
    "  -o, --output FILE    the file to write\n"
    "  --from FORMAT        csv, kvtml, anki or aiken (told by the file's content)\n"
    "  --separator C        CSV: comma, semicolon, tab or the character (found from the file)\n"
    "  --header, --no-header  CSV: the first row names the columns, or is a question\n"
    "  --columns Q,A        KVTML: the translations of the question and the answer (0,1)\n"
    "  --seed N             the same N draws the same wrong answers for a word list\n"
    "  --title T            the lesson's title\n"
    "  --font-size N        points of the question and answer texts, 10 to 60 (20)\n"
    "  --introduction T     the introduction shown on request\n"
    "  --help-text T        the help shown after the introduction\n"
    "  --truncate           keep the first 20 characters of a longer text instead of refusing\n"
    "  --force              replace FILE if it exists; speak: speak every question anew\n"
    "  --say WHAT           speak: the question (the default) or the correct answer\n"
    "  --voice NAME         speak: a voice's identifier, name or language (en)\n"
    "  --rate N             speak: words a minute, 80 to 450 (175)\n"
    "\n"
    "Exit status: 0 when every lesson runs, 1 when one would be refused or cannot be\n"
    "written, 2 when the command line is wrong.\n");

const QCommandLineOption kOutput({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                 QStringLiteral("FILE"));
const QCommandLineOption kTitle(QStringLiteral("title"), QString(), QStringLiteral("T"));
const QCommandLineOption kFontSize(QStringLiteral("font-size"), QString(), QStringLiteral("N"));
const QCommandLineOption kIntroduction(QStringLiteral("introduction"), QString(), QStringLiteral("T"));
const QCommandLineOption kHelpText(QStringLiteral("help-text"), QString(), QStringLiteral("T"));
const QCommandLineOption kTruncate(QStringLiteral("truncate"));
const QCommandLineOption kForce(QStringLiteral("force"));
const QCommandLineOption kStrict(QStringLiteral("strict"));
const QCommandLineOption kFrom(QStringLiteral("from"), QString(), QStringLiteral("FORMAT"));
const QCommandLineOption kSeparator(QStringLiteral("separator"), QString(), QStringLiteral("C"));
const QCommandLineOption kHeader(QStringLiteral("header"));
const QCommandLineOption kNoHeader(QStringLiteral("no-header"));
const QCommandLineOption kColumns(QStringLiteral("columns"), QString(), QStringLiteral("Q,A"));
const QCommandLineOption kSeed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
const QCommandLineOption kSay(QStringLiteral("say"), QString(), QStringLiteral("WHAT"));
const QCommandLineOption kVoice(QStringLiteral("voice"), QString(), QStringLiteral("NAME"));
const QCommandLineOption kRate(QStringLiteral("rate"), QString(), QStringLiteral("N"));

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
        err << kProgram << ": "
            << QCoreApplication::translate("quizlesson", "%1 exists; --force replaces it").arg(path) << '\n';
    else if (error != 0)
        err << kProgram << ": "
            << QCoreApplication::translate("quizlesson", "%1: cannot be written: %2")
                   .arg(path, lesson::errorText(error))
            << '\n';
    return error == 0;
}

void printWarnings(const QString& path, const lesson::CheckedLesson& checked, QTextStream& to)
{
    for (lesson::LessonProblem warning : checked.warnings) {
        warning.message = QCoreApplication::translate("quizlesson", "warning: %1").arg(warning.message);
        to << lesson::problemLine(path, warning) << '\n';
    }
}

// Strict: a warning fails the lesson as a reason to refuse it would.
int check(const QStringList& lessons, bool strict, QTextStream& out)
{
    int status = kExitOk;
    for (const QString& path : lessons) {
        const lesson::CheckedLesson checked = lesson::checkLessonFile(path);
        for (const auto& problem : checked.problems)
            out << lesson::problemLine(path, problem) << '\n';
        printWarnings(path, checked, out);
        const size_t warnings = checked.warnings.size();
        const QString questions = lesson::questionsText(checked.questionCount());
        if (!checked.runs() || (strict && warnings > 0))
            status = kExitRefused;
        else
            out << (warnings == 0 ? QCoreApplication::translate("quizlesson", "%1: ready for the runner: %2")
                                        .arg(path, questions)
                                  : QCoreApplication::translate(
                                        "quizlesson", "%1: ready for the runner: %2 (%n warning(s))", nullptr,
                                        int(warnings))
                                        .arg(path, questions))
                << '\n';
    }
    return status;
}

// "note: %1", marking what import says of a file it takes all the same.
const char* const kNote = QT_TRANSLATE_NOOP("quizlesson", "note: %1");

void reportLine(QTextStream& err, const QString& path, const ImportProblem& problem, const char* kind = "")
{
    // A header text comes from the command line, not from the file.
    if (!problem.subject.isEmpty())
        err << kProgram << ": " << problem.subject;
    else
        err << path;
    if (problem.place)
        err << ':' << problem.place->line << ':' << problem.place->column;
    err << ": "
        << (*kind ? QCoreApplication::translate("quizlesson", kind).arg(problem.message) : problem.message)
        << '\n';
}

// How to read the file, from the options; the problem with them otherwise.
common::Result<SourceOptions, QString> sourceOptions(const Arguments& arguments, const QString& path)
{
    SourceOptions options;
    options.soundFolder = QFileInfo(path).path();
    if (arguments.isSet(kFrom)) {
        options.format = sourceFormatNamed(arguments.value(kFrom));
        if (!options.format)
            return common::Failure{
                QCoreApplication::translate("quizlesson", "--from takes csv, kvtml, anki or aiken")};
    }
    if (arguments.isSet(kSeparator)) {
        const QString given = arguments.value(kSeparator);
        const std::pair<const char*, char> names[] = {{"comma", ','}, {"semicolon", ';'}, {"tab", '\t'}};
        for (const auto& [name, separator] : names) {
            if (given == QLatin1String(name))
                options.separator = QLatin1Char(separator);
        }
        if (options.separator.isNull() && given.size() == 1 && given != QLatin1String("\""))
            options.separator = given.front();
        if (options.separator.isNull())
            return common::Failure{QCoreApplication::translate(
                "quizlesson", "--separator takes comma, semicolon, tab or one character")};
    }
    if (arguments.isSet(kColumns)) {
        const QStringList ids = arguments.value(kColumns).split(QLatin1Char(','));
        bool question = false, answer = false;
        if (ids.size() == 2)
            options.columns = {ids[0].toInt(&question), ids[1].toInt(&answer)};
        if (!question || !answer)
            return common::Failure{
                QCoreApplication::translate("quizlesson", "--columns takes two translation numbers, as 0,1")};
    }
    if (arguments.isSet(kSeed)) {
        bool ok = false;
        options.seed = arguments.value(kSeed).toUInt(&ok);
        if (!ok)
            return common::Failure{QCoreApplication::translate(
                "quizlesson", "--seed takes a whole number from 0 to 4294967295")};
    } else {
        options.seed = std::random_device{}();
    }
    return options;
}

int import(const Arguments& arguments, QTextStream& err)
{
    const QString sourcePath = arguments.positional().front();
    const auto options = sourceOptions(arguments, sourcePath);
    if (!options) {
        err << kProgram << ": " << options.error() << '\n'
            << QCoreApplication::translate("quizlesson", kUsage);
        return kExitUsage;
    }
    const common::Result<QByteArray> input = readAtMost(sourcePath, kLargestCsv);
    if (!input) {
        err << kProgram << ": " << sourcePath << ": " << lesson::cannotBeRead(input.error()) << '\n';
        return kExitRefused;
    }
    if (input->size() > kLargestCsv) {
        err << kProgram << ": "
            << QCoreApplication::translate("quizlesson",
                                           "%1: is larger than %2 bytes, too large for a lesson")
                   .arg(sourcePath)
                   .arg(kLargestCsv)
            << '\n';
        return kExitRefused;
    }
    const common::Result<SourceTable, CsvError> source = readSource(*input, *options);

    LessonHeader header;
    for (const auto& [option, into] :
         {std::pair{&kTitle, &header.title}, std::pair{&kFontSize, &header.fontSize},
          std::pair{&kIntroduction, &header.introduction}, std::pair{&kHelpText, &header.help}}) {
        if (arguments.isSet(*option))
            *into = arguments.value(*option);
    }
    const Overlong overlong = arguments.isSet(kTruncate) ? Overlong::Truncate : Overlong::Refuse;
    // Only what a spreadsheet wrote may start with a row of column names.
    const bool fromSheet =
        source && (source->format == SourceFormat::Csv || source->format == SourceFormat::AnkiText);
    const HeadingRow heading = arguments.isSet(kHeader)                   ? HeadingRow::Present
                               : arguments.isSet(kNoHeader) || !fromSheet ? HeadingRow::Absent
                                                                          : HeadingRow::Guess;

    if (source && source->windows1252)
        reportLine(err, sourcePath,
                   {std::nullopt, QString(),
                    QCoreApplication::translate("quizlesson", "is not UTF-8 and was read as "
                                                              "Windows-1252")},
                   kNote);
    if (source && source->drawnRows > 0)
        reportLine(
            err, sourcePath,
            {std::nullopt, QString(),
             QCoreApplication::translate(
                 "quizlesson", "wrong answers of %1 drawn from the other entries; --seed %2 draws the same "
                               "again")
                 .arg(lesson::questionsText(source->drawnRows), QString::number(options->seed))},
            kNote);
    const ImportedLesson imported =
        source ? importLesson(source->table, header, overlong, heading)
               : ImportedLesson{{}, {{source.error().place, QString(), source.error().message}}, {}};
    for (const ImportProblem& note : imported.notes)
        reportLine(err, sourcePath, note, kNote);
    for (const ImportProblem& problem : imported.problems)
        reportLine(err, sourcePath, problem);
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
    printWarnings(lessonPath, checked, err);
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
    // The editor leaves a moved record its old number until it is saved again; the runner reads no
    // number, and import numbers the questions anew.
    for (size_t k = 1; k < checked.records.size(); ++k) {
        const QString number = checked.records[k].text(lesson::QuestionNumber);
        if (number != QString::number(k))
            err << kProgram << ": " << lessonPath << ':' << k + 1 << ':'
                << QCoreApplication::translate(
                       "quizlesson", "Question Number: note: is %1; import of the export makes it %2")
                       .arg(number)
                       .arg(k)
                << '\n';
    }
    const QByteArray csv = exportCsv(checked.records);
    if (arguments.isSet(kOutput))
        return writeFile(arguments.value(kOutput), csv, arguments.isSet(kForce), err) ? kExitOk
                                                                                      : kExitRefused;
    out << QString::fromUtf8(csv);
    return kExitOk;
}

int usageError(const QString& problem, QTextStream& err)
{
    err << kProgram << ": " << problem << '\n' << QCoreApplication::translate("quizlesson", kUsage);
    return kExitUsage;
}

int speak(const Arguments& arguments, QTextStream& out, QTextStream& err)
{
    SpeakOptions options;
    const QString say = arguments.value(kSay);
    if (say == QLatin1String("answer"))
        options.say = SpokenText::Answer;
    else if (arguments.isSet(kSay) && say != QLatin1String("question"))
        return usageError(QCoreApplication::translate("quizlesson", "--say takes question or answer"), err);
    options.voice = arguments.value(kVoice);
    if (arguments.isSet(kRate)) {
        bool ok = false;
        const int rate = arguments.value(kRate).toInt(&ok);
        if (!ok || rate < speech::Synthesiser::kSlowest || rate > speech::Synthesiser::kFastest)
            return usageError(
                QCoreApplication::translate("quizlesson", "--rate takes words a minute from %1 to %2")
                    .arg(speech::Synthesiser::kSlowest)
                    .arg(speech::Synthesiser::kFastest),
                err);
        options.wordsPerMinute = rate;
    }
    options.force = arguments.isSet(kForce);
    return speakLesson(arguments.positional().front(), options, out, err);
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
        out << QCoreApplication::translate("quizlesson", kUsage) << '\n'
            << QCoreApplication::translate("quizlesson", kHelp);
        return kExitOk;
    }
    if (parser.isSet(version)) {
        out << kProgram << ' ' << QUIZ_VERSION << '\n';
        return kExitOk;
    }
    const QStringList commandLine = parser.positionalArguments();
    if (commandLine.isEmpty())
        return usageError(QCoreApplication::translate("quizlesson", "a command is missing"), err);
    const QString& command = commandLine.front();
    const QStringList rest = commandLine.mid(1);

    if (command == QLatin1String("check")) {
        const Arguments parsed(rest, {kStrict});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().isEmpty())
            return usageError(QCoreApplication::translate("quizlesson", "check needs at least one LESSON"),
                              err);
        return check(parsed.positional(), parsed.isSet(kStrict), out);
    }
    if (command == QLatin1String("import")) {
        const Arguments parsed(rest, {kOutput, kFrom, kSeparator, kHeader, kNoHeader, kColumns, kSeed, kTitle,
                                      kFontSize, kIntroduction, kHelpText, kTruncate, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1 || !parsed.isSet(kOutput))
            return usageError(
                QCoreApplication::translate("quizlesson", "import needs one FILE and -o LESSON"), err);
        return import(parsed, err);
    }
    if (command == QLatin1String("export")) {
        const Arguments parsed(rest, {kOutput, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1)
            return usageError(QCoreApplication::translate("quizlesson", "export needs one LESSON"), err);
        return exportLesson(parsed, out, err);
    }
    if (command == QLatin1String("history")) {
        const QCommandLineOption learner(QStringLiteral("learner"), QString(), QStringLiteral("NAME"));
        const QCommandLineOption lesson(QStringLiteral("lesson"), QString(), QStringLiteral("LESSON"));
        const QCommandLineOption csv(QStringLiteral("csv"));
        const Arguments parsed(rest, {learner, lesson, csv});
        if (!parsed.problem.isEmpty() || !parsed.positional().isEmpty())
            return usageError(parsed.problem.isEmpty()
                                  ? QCoreApplication::translate("quizlesson", "history takes options only")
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
    if (command == QLatin1String("speak")) {
        const Arguments parsed(rest, {kSay, kVoice, kRate, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1)
            return usageError(QCoreApplication::translate("quizlesson", "speak needs one LESSON"), err);
        return speak(parsed, out, err);
    }
    if (command == QLatin1String("voices")) {
        if (!rest.isEmpty())
            return usageError(QCoreApplication::translate("quizlesson", "voices takes nothing more"), err);
        return listVoices(out, err);
    }
    return usageError(QCoreApplication::translate("quizlesson", "unknown command %1").arg(command), err);
}

} // namespace lessontool
