#pragma once

#include "history/runrecord.h"
#include "runner/core/questionbank.h"
#include "runner/core/sessionstate.h"
#include "runner/ui/runnerservices.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace runner {

class ProgressChart;
class RunsModel;

// Every run in the history, filtered by learner and by lesson and sorted by any column; the
// chosen learner's progress in the chosen lesson as a chart; the chosen lesson's most missed questions, the
// chosen run's missed ones and their practice; the runs shown as CSV; and one learner's history removed. Laid
// out to the screen, in the desktop's theme.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(SessionState& state, QuestionBank& bank, RunnerServices& services,
                  QWidget* parent = nullptr);

    // The filters' choices again from the history, then the runs they select.
    void reload();
    void practiseRunMissed();
    void exportShownRuns();
    void askToRemoveLearner();

signals:
    // The practice of the chosen run's missed questions is set up in the state: the question
    // window takes over.
    void practiceStarted();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tellWhatTheHistoryDid();
    void showRuns();
    // The chosen learner's progress in the chosen lesson, or what to choose to see it.
    void showProgress(const std::vector<history::StoredRun>& runs);
    // The text at the scale of the other windows at this size, never below the desktop's.
    void scaleText();
    void showChosenRun();
    std::optional<history::StoredRun> chosenRun() const;
    std::vector<history::StoredRun> shownRuns() const;

    SessionState& m_state;
    QuestionBank& m_bank;
    RunnerServices& m_services;
    QComboBox* m_learner = nullptr;
    QComboBox* m_lesson = nullptr;
    RunsModel* m_runs = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QTableView* m_table = nullptr;
    ProgressChart* m_progress = nullptr;
    QLabel* m_mostMissedHeading = nullptr;
    QListWidget* m_mostMissed = nullptr;
    QListWidget* m_runMissed = nullptr;
    QPushButton* m_practise = nullptr;
    QPushButton* m_remove = nullptr;
    std::vector<history::AskedQuestion> m_chosenQuestions;
    double m_desktopPoints = 0;
};

} // namespace runner
