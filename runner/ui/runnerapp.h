#pragma once

#include "runner/core/questionbank.h"
#include "runner/core/sessionstate.h"
#include "runner/ui/historywindow.h"
#include "runner/ui/questionwindow.h"
#include "runner/ui/resultswindow.h"
#include "runner/ui/runnerservices.h"
#include "runner/ui/typedpracticewindow.h"
#include "runner/ui/welcomewindow.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace runner {

// Owns the runner's shared state and leads a run from window to window: welcome, questions,
// results, and back to a new welcome window for another run, or from the results straight to
// the questions again for a practice of the missed ones.
class RunnerApp : public QObject {
    Q_OBJECT
public:
    explicit RunnerApp(RunnerServices& services);
    ~RunnerApp() override;

    // Loads a new welcome window, as at program start.
    void showWelcome();

    WelcomeWindow* welcome() const { return m_welcome.get(); }
    QuestionWindow* questions() const { return m_questions.get(); }
    ResultsWindow* results() const { return m_results.get(); }
    HistoryWindow* historyWindow() const { return m_history.get(); }
    TypedPracticeWindow* typedPractice() const { return m_typedPractice.get(); }
    SessionState& state() { return m_state; }
    QuestionBank& bank() { return m_bank; }

private:
    template <typename Window> void retire(std::unique_ptr<Window>& window);
    void startRun();
    void prepareResults();
    void showResults();
    void showHistory();
    void showTypedPractice();

    RunnerServices& m_services;
    SessionState m_state;
    QuestionBank m_bank;
    std::unique_ptr<WelcomeWindow> m_welcome;
    std::unique_ptr<QuestionWindow> m_questions;
    std::unique_ptr<ResultsWindow> m_results;
    std::unique_ptr<ResultsWindow> m_nextResults; // built while the last question is on screen
    std::unique_ptr<HistoryWindow> m_history;
    std::unique_ptr<TypedPracticeWindow> m_typedPractice;
    std::vector<QPointer<QWidget>> m_retired; // closed, and gone once the event loop turns
};

} // namespace runner
