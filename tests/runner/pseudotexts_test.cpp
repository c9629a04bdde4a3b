#include "runner/ui/historywindow.h"
#include "runner/ui/questionwindow.h"
#include "runner/ui/resultswindow.h"
#include "runner/ui/welcomewindow.h"
#include "tests/runner/bankfixture.h"
#include "tests/runner/fakeservices.h"
#include "tests/support/pseudotexts.h"
#include "tests/support/scaledlayout.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

using namespace runner;

namespace {

// The lesson's own texts and the learner's name in brackets too, so that any text left
// untranslated stands out as the only one without.
QuestionBank bracketedBank()
{
    QuestionBank bank;
    bank.rows.push_back({QStringLiteral("[Which colour is the sky?]"), QStringLiteral("[blue]"),
                         QStringLiteral("[green]"), QStringLiteral("[red]"), QStringLiteral("[grey]"),
                         QString(), QString(), QString(), QString(), QString()});
    return bank;
}

struct RunnerWindow {
    const char* name;
    std::function<std::unique_ptr<QWidget>(SessionState&, QuestionBank&, FakeServices&)> open;
};

const RunnerWindow kWindows[] = {
    {"Welcome",
     [](SessionState& state, QuestionBank& bank, FakeServices& fakes) {
         return std::make_unique<WelcomeWindow>(state, bank, fakes.services);
     }},
    {"Question",
     [](SessionState& state, QuestionBank& bank, FakeServices& fakes) {
         fakes.random.numbers = {0.5, 0.1};
         return std::make_unique<QuestionWindow>(state, bank, fakes.services);
     }},
    {"Results",
     [](SessionState& state, QuestionBank&, FakeServices& fakes) {
         state.QuestionCounter = state.QuestionsToAsk + 1;
         state.Score = 0;
         state.Missed = {{2, QStringLiteral("[Which colour is the sky?]"), QStringLiteral("[blue]"),
                          QStringLiteral("[red]")}};
         return std::make_unique<ResultsWindow>(state, fakes.services);
     }},
    {"History", [](SessionState& state, QuestionBank& bank, FakeServices& fakes) {
         return std::make_unique<HistoryWindow>(state, bank, fakes.services);
     }}};

struct Shown {
    RunnerWindow window;
    QSize screen;
};

void PrintTo(const Shown& shown, std::ostream* os)
{
    *os << shown.window.name << " at " << shown.screen.width() << "x" << shown.screen.height();
}

class PseudoTranslated : public ::testing::TestWithParam<Shown> {
protected:
    support::PseudoTranslation pseudo;
    FakeServices fakes;
    QuestionBank bank = bracketedBank();
    SessionState state = [] {
        SessionState s = stateFor(1, 1);
        s.LessonTitle = QStringLiteral("[Colours]");
        s.IntroductionText = QStringLiteral("[Pick the colour]");
        s.HelpText = QStringLiteral("[Think of the sky]");
        return s;
    }();
};

// Every text 40% longer, as German or French texts often are: each window at a small and a large
// screen shows them all whole and translated.
TEST_P(PseudoTranslated, EveryTextIsShownWhole)
{
    const std::unique_ptr<QWidget> window = GetParam().window.open(state, bank, fakes);
    window->show();
    window->resize(GetParam().screen);
    // Twice: the layouts settle after the fonts have been scaled to the screen.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    support::expectEveryTextWhole(*window);
}

std::vector<Shown> shownWindows()
{
    std::vector<Shown> all;
    for (const RunnerWindow& window : kWindows)
        for (const QSize screen : {QSize(640, 480), QSize(1920, 1080)})
            all.push_back({window, screen});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Runner, PseudoTranslated, ::testing::ValuesIn(shownWindows()), [](const auto& info) {
    return std::string(info.param.window.name) + "_" + std::to_string(info.param.screen.width()) + "x" +
           std::to_string(info.param.screen.height());
});

} // namespace
