#pragma once

#include "runner/core/questionbank.h"
#include "runner/core/sessionstate.h"
#include "runner/ui/runnerservices.h"

#include <QMainWindow>

namespace ui {
class ThreeDButton;
} // namespace ui

namespace runner {

// The welcome window: title picture, banner, who is learning and the runner's menu. "&Continue"
// starts a run.
class WelcomeWindow : public QMainWindow {
    Q_OBJECT
public:
    WelcomeWindow(SessionState& state, QuestionBank& bank, RunnerServices& services,
                  QWidget* parent = nullptr);

    void continueChosen();
    // What "&Continue" does once the Open dialog has chosen `path`: the lesson named on the command
    // line starts here.
    void openLesson(const QString& path);
    void exitChosen();
    void showHelps();
    // Who takes the tests from now on, remembered for the next start; empty for nobody.
    void chooseLearner(const QString& name);
    void askForNewLearner();
    // The learner's line under the banner: the choice of learner opens below it.
    void openLearnerChoice();
    void historyChosen();
    // A review of the learner's questions due today, from all their lessons.
    void todaysWordsChosen();

signals:
    // A lesson is loaded, the count chosen and the clock started: the question window takes over.
    void runStarted();
    // The History window is wanted.
    void historyRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openWelcome();
    void buildMenu();
    // The learner kept from the last start and the learner menu, from the history, once.
    void readLearner();
    void fillLearnerMenu();
    void addScanningItem();
    void askScanPace();
    void showLearner();
    void addTodaysWords(QMenu& menu);
    // "Today's Words (N)": greyed when nothing is due or nobody is chosen.
    void showTodaysWords();

    SessionState& m_state;
    QuestionBank& m_bank;
    RunnerServices& m_services;
    QMenu* m_learners = nullptr;
    QAction* m_todaysWords = nullptr;
    ui::ThreeDButton* m_learnerChoice = nullptr;
    bool m_learnerRead = false;
};

} // namespace runner
