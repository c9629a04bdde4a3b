#include "runner/ui/runnerapp.h"

namespace runner {
namespace {

template <typename Window> void bringToFront(Window& window)
{
    window.raise();
    window.activateWindow();
}

} // namespace

RunnerApp::RunnerApp(RunnerServices& services) : m_services(services) {}

// A window retired late, with no turn of the event loop after it, goes before the state it shows.
RunnerApp::~RunnerApp()
{
    for (const QPointer<QWidget>& window : m_retired)
        delete window.data();
}

// Windows are closed from inside their own handlers, so they go away once those have returned.
template <typename Window> void RunnerApp::retire(std::unique_ptr<Window>& window)
{
    if (!window)
        return;
    window->hide();
    std::erase_if(m_retired, [](const QPointer<QWidget>& gone) { return gone.isNull(); });
    m_retired.emplace_back(window.get());
    window.release()->deleteLater();
}

void RunnerApp::showWelcome()
{
    retire(m_welcome);
    m_welcome = std::make_unique<WelcomeWindow>(m_state, m_bank, m_services);
    connect(m_welcome.get(), &WelcomeWindow::runStarted, this, &RunnerApp::startRun);
    connect(m_welcome.get(), &WelcomeWindow::historyRequested, this, &RunnerApp::showHistory);
    bringToFront(*m_welcome);
}

void RunnerApp::startRun()
{
    retire(m_questions);
    m_nextResults.reset();
    m_questions = std::make_unique<QuestionWindow>(m_state, m_bank, m_services);
    connect(m_questions.get(), &QuestionWindow::lastQuestionShown, this, &RunnerApp::prepareResults);
    connect(m_questions.get(), &QuestionWindow::resultsDue, this, &RunnerApp::showResults);
    bringToFront(*m_questions);
    // Nothing of the welcome window is needed again: "another session" makes a new one. Kept
    // hidden, it would hold a full-screen picture of itself for the whole run.
    retire(m_welcome);
    // A run started from the results window of an earlier run closes that window, one started
    // from the History window that one.
    retire(m_results);
    retire(m_history);
}

// The History window opens over the welcome window, with what the history holds now.
void RunnerApp::showHistory()
{
    if (!m_history) {
        m_history = std::make_unique<HistoryWindow>(m_state, m_bank, m_services);
        connect(m_history.get(), &HistoryWindow::practiceStarted, this, &RunnerApp::startRun);
    } else {
        m_history->reload();
    }
    m_history->show();
    bringToFront(*m_history);
}

// The results window's controls and fonts do not wait for the last answer: they are made while
// the learner reads the last question, so that N shows the results at once. Its native window and
// picture wait for N, so that two full-screen windows are never held at once.
void RunnerApp::prepareResults()
{
    if (m_nextResults)
        return;
    m_nextResults = std::make_unique<ResultsWindow>(m_state, m_services, ResultsWindow::Unloaded{});
}

void RunnerApp::showResults()
{
    retire(m_results);
    // The question window goes before the results window is drawn, so that its picture is given
    // back first.
    retire(m_questions);
    retire(m_welcome);
    m_results = m_nextResults
                    ? std::move(m_nextResults)
                    : std::make_unique<ResultsWindow>(m_state, m_services, ResultsWindow::Unloaded{});
    m_results->showRunResults();
    connect(m_results.get(), &ResultsWindow::anotherRunRequested, this, &RunnerApp::showWelcome);
    connect(m_results.get(), &ResultsWindow::practiceStarted, this, &RunnerApp::startRun);
    connect(m_results.get(), &ResultsWindow::typedPracticeRequested, this, &RunnerApp::showTypedPractice);
    bringToFront(*m_results);
}

// The typed practice stands in for the results window, which comes back as it was once it ends.
void RunnerApp::showTypedPractice()
{
    retire(m_typedPractice);
    m_typedPractice = std::make_unique<TypedPracticeWindow>(m_state, m_bank, m_services);
    connect(m_typedPractice.get(), &TypedPracticeWindow::finished, this, [this] {
        retire(m_typedPractice);
        if (m_results) {
            m_results->show();
            bringToFront(*m_results);
        }
    });
    m_typedPractice->showMaximized();
    bringToFront(*m_typedPractice);
    if (m_results)
        m_results->hide();
}

} // namespace runner
