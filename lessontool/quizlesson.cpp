#include "lessontool/quizlesson.h"

#include "common/fileops.h"
#include "common/lessoncheck.h"
#include "common/lessonfile.h"
#include "common/systemclock.h"
#include "common/terminaltext.h"
#include "history/duereport.h"
#include "history/historypath.h"
#include "history/historyreport.h"
#include "lessontool/classreport.h"
#include "lessontool/csv.h"
#include "lessontool/gift.h"
#include "lessontool/lessonexport.h"
#include "lessontool/lessonimport.h"
#include "lessontool/moodlexml.h"
#include "lessontool/sourcefile.h"
#include "lessontool/speaklesson.h"
#include "lessontool/spellinglesson.h"
#include "lessontool/texts.h"
#include "lessontool/toolfiles.h"
#include "speech/synthesiser.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <random>
#include <utility>

namespace lessontool {
namespace {

const QString kProgram = QStringLiteral("quizlesson");

// Far more than 99 rows of ten fields, or 99 word-list entries, can need; a larger file is not read
// into memory.
constexpr qint64 kLargestCsv = 1 << 20;
// More columns than any sheet of questions has; a larger number is a slip.
constexpr int kMostColumns = 1000;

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
const QCommandLineOption kTo(QStringLiteral("to"), QString(), QStringLiteral("FORMAT"));
const QCommandLineOption kSeparator(QStringLiteral("separator"), QString(), QStringLiteral("C"));
const QCommandLineOption kHeader(QStringLiteral("header"));
const QCommandLineOption kNoHeader(QStringLiteral("no-header"));
const QCommandLineOption kColumns(QStringLiteral("columns"), QString(), QStringLiteral("Q,A"));
const QCommandLineOption kRaw(QStringLiteral("raw"));
const QCommandLineOption kBlankControls(QStringLiteral("blank-controls"));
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

void printWarnings(const QString& path, const lesson::CheckedLesson& checked, QTextStream& to)
{
    for (lesson::LessonProblem warning : checked.warnings) {
        warning.message = texts::warning(warning.message);
        writeProblem(to, path, warning);
    }
}

// Strict: a warning fails the lesson as a reason to refuse it would.
int check(lesson::FileOps& ops, const QStringList& lessons, bool strict, QTextStream& out)
{
    int status = kExitOk;
    for (const QString& path : lessons) {
        const lesson::CheckedLesson checked = lesson::checkLessonFile(path, ops);
        // A lesson the editor refuses is no lesson to hand on, though the runner would run it.
        for (const auto* reasons : {&checked.problems, &checked.editorRefusals}) {
            for (const auto& problem : *reasons)
                writeProblem(out, path, problem);
        }
        printWarnings(path, checked, out);
        const size_t warnings = checked.warnings.size();
        const QString questions = lesson::questionsText(checked.questionCount());
        if (!checked.editable() || (strict && warnings > 0))
            status = kExitRefused;
        else
            writeLine(out, warnings == 0 ? texts::readyForTheRunner(path, questions)
                                         : texts::readyForTheRunner(path, questions, int(warnings)));
    }
    return status;
}

// A note says what import makes of a file it takes all the same; a row left out is not in the lesson.
enum class Line { Problem, Note, LeftOut };
void reportLine(QTextStream& err, const QString& path, const ImportProblem& problem,
                Line line = Line::Problem)
{
    // A header text comes from the command line, not from the file.
    QString text = problem.subject.isEmpty() ? path : kProgram + QStringLiteral(": ") + problem.subject;
    if (problem.place)
        text += QStringLiteral(":%1:%2").arg(problem.place->line).arg(problem.place->column);
    writeLine(err, text + QStringLiteral(": ") +
                       (line == Line::Note      ? texts::note(problem.message)
                        : line == Line::LeftOut ? texts::leftOut(problem.message)
                                                : problem.message));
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
        for (const QString& id : arguments.value(kColumns).split(QLatin1Char(','))) {
            bool number = false;
            options.columnList.push_back(id.toInt(&number));
            if (!number || options.columnList.back() < 0 || options.columnList.back() > kMostColumns)
                return common::Failure{texts::columnsTakes()};
        }
        if (options.columnList.size() == 2)
            options.columns = {options.columnList[0], options.columnList[1]};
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

int import(lesson::FileOps& ops, const Arguments& arguments, QTextStream& err)
{
    const QString sourcePath = arguments.positional().front();
    const auto options = sourceOptions(arguments, sourcePath);
    if (!options) {
        writeLine(err, kProgram + QStringLiteral(": ") + options.error());
        err << texts::usage();
        return kExitUsage;
    }
    const common::Result<QByteArray> input = readAtMost(sourcePath, kLargestCsv);
    if (!input) {
        writeLine(err, kProgram + QStringLiteral(": ") + sourcePath + QStringLiteral(": ") +
                           lesson::cannotBeRead(input.error()));
        return kExitRefused;
    }
    if (input->size() > kLargestCsv) {
        writeLine(err, kProgram + QStringLiteral(": ") + texts::tooLargeForALesson(sourcePath, kLargestCsv));
        return kExitRefused;
    }
    common::Result<SourceTable, CsvError> source = readSource(*input, *options);

    LessonHeader header;
    for (const auto& [option, into] :
         {std::pair{&kTitle, &header.title}, std::pair{&kFontSize, &header.fontSize},
          std::pair{&kIntroduction, &header.introduction}, std::pair{&kHelpText, &header.help}}) {
        if (arguments.isSet(*option))
            *into = arguments.value(*option);
    }
    if (source && arguments.isSet(kBlankControls))
        blankControlCharacters(source->table, header);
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
    // A quiz is taken question by question, as Moodle takes it; a sheet is the teacher's own table.
    const Misfit misfit = source && source->format == SourceFormat::Aiken && !arguments.isSet(kStrict)
                              ? Misfit::LeaveOut
                              : Misfit::Refuse;
    const ImportedLesson imported =
        source ? importLesson(source->table, header, overlong, heading, misfit)
               : ImportedLesson{{}, {{source.error().place, QString(), source.error().message}}, {}, {}};
    if (source) {
        for (const CsvError& leftOut : source->leftOut)
            reportLine(err, sourcePath, {leftOut.place, QString(), leftOut.message}, Line::Note);
    }
    for (const ImportProblem& note : imported.notes)
        reportLine(err, sourcePath, note, Line::Note);
    for (const ImportProblem& left : imported.leftOut)
        reportLine(err, sourcePath, left, Line::LeftOut);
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
        writeProblem(err, lessonPath, problem);
    printWarnings(lessonPath, checked, err);
    if (!checked.runs())
        return kExitRefused;

    QByteArray bytes;
    bytes.reserve(qsizetype(imported.records.size()) * lesson::kRecordLength);
    for (const auto& record : imported.records)
        bytes.append(record.bytes().data(), lesson::kRecordLength);
    if (const int status = writeOutput(ops, lessonPath, bytes, arguments.isSet(kForce), err);
        status != kExitOk)
        return status;
    return imported.leftOut.empty() ? kExitOk : kExitLeftOut;
}

// The question records the header names, read as the runner reads them; whatever lies past them
// is not the lesson's and is never read.
int exportLesson(lesson::FileOps& ops, const Arguments& arguments, QTextStream& out, QTextStream& err)
{
    const QString to = arguments.isSet(kTo) ? arguments.value(kTo) : QStringLiteral("csv");
    if (to != QLatin1String("csv") && to != QLatin1String("gift") && to != QLatin1String("moodle-xml")) {
        err << kProgram << ": " << texts::toTakes() << '\n' << texts::usage();
        return kExitUsage;
    }
    const QString lessonPath = arguments.positional().front();
    const lesson::CheckedLesson checked = lesson::checkLessonFile(lessonPath, ops);
    if (!checked.allRead) {
        for (const auto& problem : checked.problems) {
            err << kProgram << ": ";
            writeProblem(err, lessonPath, problem);
        }
        return kExitRefused;
    }
    // The editor leaves a moved record its old number until it is saved again; the runner reads no
    // number, and import numbers the questions anew.
    for (size_t k = 1; k < checked.records.size(); ++k) {
        const QString number = checked.records[k].text(lesson::QuestionNumber);
        if (number != QString::number(k))
            writeLine(err, kProgram + QStringLiteral(": %1:%2:").arg(lessonPath).arg(k + 1) +
                               texts::questionNumberNote(number, qsizetype(k)));
    }
    ExportedLesson exported;
    if (to == QLatin1String("gift"))
        exported = exportGift(checked.records);
    else if (to == QLatin1String("moodle-xml"))
        exported = exportMoodleXml(checked.records, QFileInfo(lessonPath).path());
    else
        exported.bytes =
            exportCsv(checked.records,
                      arguments.isSet(kRaw) ? common::CsvTexts::Raw : common::CsvTexts::ForSpreadsheets);
    for (lesson::LessonProblem note : exported.notes) {
        note.message = texts::note(note.message);
        writeLine(err, kProgram + QStringLiteral(": ") + lesson::problemLine(lessonPath, note));
    }
    if (arguments.isSet(kOutput))
        return writeOutput(ops, arguments.value(kOutput), exported.bytes, arguments.isSet(kForce), err);
    const QString text = QString::fromUtf8(exported.bytes);
    out << (writesToTerminal(out) ? common::terminalLines(text) : text);
    return kExitOk;
}

int usageError(const QString& problem, QTextStream& err)
{
    writeLine(err, kProgram + QStringLiteral(": ") + problem);
    err << texts::usage();
    return kExitUsage;
}

int speak(lesson::FileOps& ops, const Arguments& arguments, QTextStream& out, QTextStream& err)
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
    return speakLesson(ops, arguments.positional().front(), options, out, err);
}

} // namespace

int runQuizLesson(lesson::FileOps& ops, const QStringList& arguments, QTextStream& out, QTextStream& err)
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
        return check(ops, parsed.positional(), parsed.isSet(kStrict), out);
    }
    if (command == QLatin1String("import")) {
        const Arguments parsed(rest, {kOutput, kFrom, kSeparator, kHeader, kNoHeader, kColumns, kSeed, kTitle,
                                      kFontSize, kIntroduction, kHelpText, kTruncate, kStrict, kBlankControls,
                                      kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1 || !parsed.isSet(kOutput))
            return usageError(texts::importNeedsFileAndLesson(), err);
        return import(ops, parsed, err);
    }
    if (command == QLatin1String("export")) {
        const Arguments parsed(rest, {kOutput, kTo, kRaw, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1)
            return usageError(texts::exportNeedsALesson(), err);
        return exportLesson(ops, parsed, out, err);
    }
    if (command == QLatin1String("history")) {
        const QCommandLineOption learner(QStringLiteral("learner"), QString(), QStringLiteral("NAME"));
        const QCommandLineOption lesson(QStringLiteral("lesson"), QString(), QStringLiteral("LESSON"));
        const QCommandLineOption csv(QStringLiteral("csv"));
        const QCommandLineOption questions(QStringLiteral("questions"));
        const QCommandLineOption moodleGrades(QStringLiteral("moodle-grades"));
        const QCommandLineOption xapi(QStringLiteral("xapi"));
        const QCommandLineOption pick(QStringLiteral("pick"), QString(), QStringLiteral("best|last"),
                                      QStringLiteral("best"));
        const Arguments parsed(rest, {learner, lesson, csv, questions, moodleGrades, xapi, pick, kRaw});
        if (!parsed.problem.isEmpty() || !parsed.positional().isEmpty())
            return usageError(parsed.problem.isEmpty() ? texts::historyTakesOptionsOnly() : parsed.problem,
                              err);
        if (int(parsed.isSet(csv)) + int(parsed.isSet(questions)) + int(parsed.isSet(moodleGrades)) +
                int(parsed.isSet(xapi)) >
            1)
            return usageError(texts::oneListingAtATime(), err);
        const QString picked = parsed.value(pick);
        if (picked != QLatin1String("best") && picked != QLatin1String("last"))
            return usageError(texts::unknownPick(picked), err);
        const auto given = [&](const QCommandLineOption& option) {
            return parsed.isSet(option) ? std::optional<QString>(parsed.value(option)) : std::nullopt;
        };
        history::ReportRequest request{given(learner), given(lesson), parsed.isSet(csv),
                                       writesToTerminal(out), parsed.isSet(kRaw)};
        request.questions = parsed.isSet(questions);
        request.xapi = parsed.isSet(xapi);
        if (parsed.isSet(moodleGrades))
            request.moodleGrades =
                picked == QLatin1String("last") ? history::GradePick::Last : history::GradePick::Best;
        return history::reportRuns(history::defaultHistoryPath(), ops, request, out, err) ? kExitOk
                                                                                          : kExitRefused;
    }
    if (command == QLatin1String("report")) {
        const QCommandLineOption csv(QStringLiteral("csv"));
        const Arguments parsed(rest, {csv, kRaw});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().isEmpty())
            return usageError(texts::reportNeedsFiles(), err);
        return reportClass(parsed.positional(), parsed.isSet(csv), parsed.isSet(kRaw), out, err);
    }
    if (command == QLatin1String("due")) {
        const QCommandLineOption learner(QStringLiteral("learner"), QString(), QStringLiteral("NAME"));
        const QCommandLineOption csv(QStringLiteral("csv"));
        const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("YYYY-MM-DD"));
        const Arguments parsed(rest, {learner, csv, date});
        if (!parsed.problem.isEmpty() || !parsed.positional().isEmpty())
            return usageError(parsed.problem.isEmpty() ? texts::dueTakesOptionsOnly() : parsed.problem, err);
        const QDate day = parsed.isSet(date) ? QDate::fromString(parsed.value(date), Qt::ISODate)
                                             : common::SystemClock().today();
        if (!day.isValid())
            return usageError(texts::dateTakes(), err);
        return history::reportDue(
                   history::defaultHistoryPath(), ops,
                   {parsed.isSet(learner) ? std::optional(parsed.value(learner)) : std::nullopt, day,
                    parsed.isSet(csv), writesToTerminal(out)},
                   out, err)
                   ? kExitOk
                   : kExitRefused;
    }
    if (command == QLatin1String("speak")) {
        const Arguments parsed(rest, {kSay, kVoice, kRate, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1)
            return usageError(texts::speakNeedsALesson(), err);
        return speak(ops, parsed, out, err);
    }
    if (command == QLatin1String("spelling")) {
        const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("CODE"));
        const QCommandLineOption explain(QStringLiteral("explain"));
        const Arguments parsed(rest, {kOutput, kTitle, language, kSeed, explain, kForce});
        if (!parsed.problem.isEmpty())
            return usageError(parsed.problem, err);
        if (parsed.positional().size() != 1 || !parsed.isSet(kOutput))
            return usageError(texts::spellingNeedsWordsAndLesson(), err);
        SpellingOptions options;
        options.wordsPath = parsed.positional().front();
        options.lessonPath = parsed.value(kOutput);
        if (parsed.isSet(kTitle))
            options.title = parsed.value(kTitle);
        if (parsed.isSet(language)) {
            const auto named = spellingLanguageNamed(parsed.value(language));
            if (!named)
                return usageError(texts::languageTakes(), err);
            options.language = *named;
        }
        bool seeded = true;
        options.seed = parsed.isSet(kSeed) ? parsed.value(kSeed).toUInt(&seeded) : std::random_device{}();
        if (!seeded)
            return usageError(texts::seedTakes(), err);
        options.explain = parsed.isSet(explain);
        options.force = parsed.isSet(kForce);
        return spellingLesson(ops, options, out, err);
    }
    if (command == QLatin1String("voices")) {
        if (!rest.isEmpty())
            return usageError(texts::voicesTakeNothingMore(), err);
        return listVoices(out, err);
    }
    return usageError(texts::unknownCommand(command), err);
}

} // namespace lessontool
