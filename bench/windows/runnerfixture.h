#pragma once

#include "common/mtrandomsource.h"
#include "common/systemclock.h"
#include "runner/core/questionbank.h"
#include "runner/core/sessionstate.h"
#include "runner/ui/runnerservices.h"

#include <QTemporaryDir>

// The runner's seams for the window benchmarks, where nothing is asked, printed or played, and
// the end of a run for the results window.
namespace bench {

class SilentPrompts final : public common::Prompts {
public:
    common::Answer message(const QString&, const QString&, common::Buttons, common::Icon) override
    {
        return common::Answer::Ok;
    }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const common::OpenFileRequest&) override { return std::nullopt; }
};

class NoPrinter final : public runner::CertificatePrinter {
public:
    runner::CertificatePlace print(const runner::Certificate&) override { return {}; }
};

class NoSound final : public sound::CommandSink {
public:
    unsigned send(const QString&) override { return 0; }
};

struct Services {
    SilentPrompts prompts;
    common::SystemClock clock;
    common::MtRandomSource random;
    NoPrinter printer;
    NoSound sound;
    QTemporaryDir historyFolder;
    history::Recorder history{historyFolder.filePath(QStringLiteral("history.sqlite")),
                              lesson::posixFileOps()};
    runner::RunnerServices services{prompts, clock, random, printer, sound, history, lesson::posixFileOps(),
                                    [] {}};
};

// A finished run of `asked` questions with `missed` of them missed, each question and answer
// nearly as long as a lesson's slot of 20 characters allows.
inline runner::SessionState finishedRun(int asked, int missed)
{
    runner::SessionState state;
    state.LessonTitle = QStringLiteral("Spelling Bee");
    state.LessonFontSize = 28;
    state.QuestionsInLesson = asked;
    state.QuestionsToAsk = asked;
    state.QuestionCounter = asked + 1;
    state.Score = asked - missed;
    for (int k = 0; k < missed; ++k)
        state.Missed.push_back({k + 2, QStringLiteral("Day after today %1").arg(k, 3, 10, QLatin1Char('0')),
                                QStringLiteral("tomorrow, not today"), QStringLiteral("tommorow")});
    return state;
}

// A spelling lesson of count questions, each text told apart by its number.
inline runner::QuestionBank questionBank(int count)
{
    runner::QuestionBank bank;
    for (int k = 0; k < count; ++k)
        bank.rows.push_back({QStringLiteral("Day after today %1").arg(k),
                             QStringLiteral("tomorrow %1").arg(k),
                             QStringLiteral("tommorow"),
                             QStringLiteral("tomorow"),
                             QStringLiteral("tommorrow"),
                             {},
                             {},
                             {},
                             {},
                             {}});
    return bank;
}

// A run of all count questions of that lesson at its first question, in the lesson's font size.
inline runner::SessionState questionRun(int count, double points)
{
    runner::SessionState state;
    state.LessonTitle = QStringLiteral("Spelling Bee");
    state.LessonFontSize = points;
    state.QuestionsInLesson = count;
    state.QuestionsToAsk = count;
    state.QuestionCounter = 1;
    return state;
}

} // namespace bench
