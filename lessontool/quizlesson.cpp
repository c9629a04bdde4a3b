#include "lessontool/quizlesson.h"

#include "common/fileops.h"
#include "common/lessoncheck.h"
#include "common/lessonfile.h"
#include "history/historypath.h"
#include "history/historyreport.h"
#include "lessontool/csv.h"
#include "lessontool/lessonexport.h"
#include "lessontool/lessonimport.h"
#include "lessontool/sourcefile.h"
#include "lessontool/speaklesson.h"
#include "lessontool/texts.h"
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
    const int error = lesson::writeWhole(lesson::posixFileOps(), path, bytes, force);
    if (error == EEXIST && !force)
        err << kProgram << ": " << texts::fileExists(path) << '\n';
    else if (error != 0)
        err << kProgram << ": " << texts::cannotBeWritten(path, lesson::errorText(error)) << '\n';
    return error == 0;
}

void printWarnings(const QString& path, const lesson::CheckedLesson& checked, QTextStream& to)
{
    for (lesson::LessonProblem warning : checked.warnings) {
        warning.message = texts::warning(warning.message);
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
            out << (warnings == 0 ? texts::readyForTheRunner(path, questions)
                                  : texts::readyForTheRunner(path, questions, int(warnings)))
                << '\n';
    }
    return status;
}

// A note says what import makes of a file it takes all the same.
enum class Line { Problem, Note };
void reportLine(QTextStream& err, const QString& path, const ImportProblem& problem,
                Line line = Line::Problem)
{
    // A header text comes from the command line, not from the file.
    if (!problem.subject.isEmpty())
        err << kProgram << ": " << problem.subject;
    else
        err << path;
    if (problem.place)
        err << ':' << problem.place->line << ':' << problem.place->column;
    err << ": " << (line == Line::Note ? texts::note(problem.message) : problem.message) << '\n';
}

// How to read the file, from the options; the problem with them otherwise.
common::Result<SourceOptions, QString> sourceOptions(const Arguments& arguments, const QString& path)
{
    SourceOptions options;
    options.soundFolder = QFileInfo(path).path();
    if (arguments.isSet(kFrom)) {
        options.format = sourceFormatNamed(arguments.value(kFrom));
        if (!options.format)
            return common::Failure{texts::fromTakes()};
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
            return common::Failure{texts::separatorTakes()};
    }
    if (arguments.isSet(kColumns)) {
        const QStringList ids = arguments.value(kColumns).split(QLatin1Char(','));
        bool question = false, answer = false;
        if (ids.size() == 2)
            options.columns = {ids[0].toInt(&question), ids[1].toInt(&answer)};
        if (!question || !answer)
            return common::Failure{texts::columnsTakes()};
    }
    if (arguments.isSet(kSeed)) {
        bool ok = false;
        options.seed = arguments.value(kSeed).toUInt(&ok);
        if (!ok)
            return common::Failure{texts::seedTakes()};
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
        err << kProgram << ": " << options.error() << '\n' << texts::usage();
        return kExitUsage;
    }
    const common::Result<QByteArray> input = readAtMost(sourcePath, kLargestCsv);
    if (!input) {
        err << kProgram << ": " << sourcePath << ": " << lesson::cannotBeRead(input.error()) << '\n';
        return kExitRefused;
    }
    if (input->size() > kLargestCsv) {
        err << kProgram << ": " << texts::tooLargeForALesson(sourcePath, kLargestCsv) << '\n';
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
        reportLine(err, sourcePath, {std::nullopt, QString(), texts::notUtf8()}, Line::Note);
    if (source && source->drawnRows > 0)
        reportLine(err, sourcePath,
                   {std::nullopt, QString(),
                    texts::wrongAnswersDrawn(lesson::questionsText(source->drawnRows), options->seed)},
                   Line::Note);
    const ImportedLesson imported =
        source ? importLesson(source->table, header, overlong, heading)
               : ImportedLesson{{}, {{source.error().place, QString(), source.error().message}}, {}};
    for (const ImportProblem& note : imported.notes)
        reportLine(err, sourcePath, note, Line::Note);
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
                << texts::questionNumberNote(number, qsizetype(k)) << '\n';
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
    err << kProgram << ": " << problem << '\n' << texts::usage();
    return kExitUsage;
}

int speak(const Arguments& arguments, QTextStream& out, QTextStream& err)
{
    SpeakOptions options;
    const QString say = arguments.value(kSay);
    if (say == QLatin1String("answer"))
        options.say = SpokenText::Answer;
    else if (arguments.isSet(kSay) && say != QLatin1String("question"))
        return usageError(texts::sayTakes(), err);
    options.voice = arguments.value(kVoice);
    if (arguments.isSet(kRate)) {
        bool ok = false;
        const int rate = arguments.value(kRate).toInt(&ok);
        if (!ok || rate < speech::Synthesiser::kSlowest || rate > speech::Synthesiser::kFastest)
            return usageError(texts::rateTakes(speech::Synthesiser::kSlowest, speech::Synthesiser::kFastest),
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
        out << texts::usage() << '\n' << texts::help();
        return kExitOk;
    }
    if (parser.isSet(version)) {
        out << kProgram << ' ' << QUIZ_VERSION << '\n';
        return kExitOk;
    }
    const QStringList commandLine = parser.positionalArguments();
    if (commandLine.isEmpty())
        return usageError(texts::commandMissing(), err);
    const QString& command = commandLine.front();
    const QStringList rest = commandLine.mid(1);

    if (command == QLatin1String("check")) {
        const Arguments parsed(rest, {kStrict});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().isEmpty())
            return usageError(texts::checkNeedsALesson(), err);
        return check(parsed.positional(), parsed.isSet(kStrict), out);
    }
    if (command == QLatin1String("import")) {
        const Arguments parsed(rest, {kOutput, kFrom, kSeparator, kHeader, kNoHeader, kColumns, kSeed, kTitle,
                                      kFontSize, kIntroduction, kHelpText, kTruncate, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1 || !parsed.isSet(kOutput))
            return usageError(texts::importNeedsFileAndLesson(), err);
        return import(parsed, err);
    }
    if (command == QLatin1String("export")) {
        const Arguments parsed(rest, {kOutput, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1)
            return usageError(texts::exportNeedsALesson(), err);
        return exportLesson(parsed, out, err);
    }
    if (command == QLatin1String("history")) {
        const QCommandLineOption learner(QStringLiteral("learner"), QString(), QStringLiteral("NAME"));
        const QCommandLineOption lesson(QStringLiteral("lesson"), QString(), QStringLiteral("LESSON"));
        const QCommandLineOption csv(QStringLiteral("csv"));
        const Arguments parsed(rest, {learner, lesson, csv});
        if (!parsed.problem.isEmpty() || !parsed.positional().isEmpty())
            return usageError(parsed.problem.isEmpty() ? texts::historyTakesOptionsOnly() : parsed.problem,
                              err);
        const auto given = [&](const QCommandLineOption& option) {
            return parsed.isSet(option) ? std::optional<QString>(parsed.value(option)) : std::nullopt;
        };
        return history::reportRuns(history::defaultHistoryPath(), lesson::posixFileOps(),
                                   {given(learner), given(lesson), parsed.isSet(csv)}, out, err)
                   ? kExitOk
                   : kExitRefused;
    }
    if (command == QLatin1String("speak")) {
        const Arguments parsed(rest, {kSay, kVoice, kRate, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1)
            return usageError(texts::speakNeedsALesson(), err);
        return speak(parsed, out, err);
    }
    if (command == QLatin1String("voices")) {
        if (!rest.isEmpty())
            return usageError(texts::voicesTakeNothingMore(), err);
        return listVoices(out, err);
    }
    return usageError(texts::unknownCommand(command), err);
}

} // namespace lessontool
