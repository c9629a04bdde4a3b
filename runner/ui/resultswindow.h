#pragma once

#include "runner/core/results.h"
#include "runner/core/sessionstate.h"
#include "runner/ui/runnerservices.h"

#include <QWidget>

namespace ui {
class ScaledArea;
class ThreeDButton;
class ThreeDPanel;
} // namespace ui

namespace runner {

class MissedList;

// The results window: title, date, time taken, number of questions, percentage and grade, the
// certificate with the learner's name, and beside them the questions missed with their right
// answers and the way to practise just those.
class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    ResultsWindow(SessionState& state, RunnerServices& services, QWidget* parent = nullptr);
    // The window built but not loaded, made while the last question is on screen; showRunResults
    // shows it with the run's results.
    struct Unloaded {};
    ResultsWindow(SessionState& state, RunnerServices& services, Unloaded, QWidget* parent = nullptr);

    void showRunResults();

    void keyPressed(int keyCode, Qt::KeyboardModifiers shift);
    void printChosen();
    void exitChosen();
    void practiseMissed();
    // The missed questions asked again with a text box.
    void typeMissed();

signals:
    // The learner wants another run: a new welcome window, with this one left behind it.
    void anotherRunRequested();
    // A practice of the missed questions is set up in the state and its clock started: the
    // question window takes over.
    void practiceStarted();
    // The typed practice of the missed questions is wanted.
    void typedPracticeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ui::ThreeDPanel* addPanel(const char* name, const QRect& place, const QFont& font, const QColor& text,
                              const QColor& ground);
    ui::ThreeDButton* addButton(const char* name, const QString& caption, const QRect& place,
                                const QFont& font);
    void announceResults();
    void startScanning();
    void tellWhatBecameOfTheRecord();
    void showTypeMissed(bool anyMissed);
    QString askName();
    CertificatePlace printCertificate(const QString& name);
    // Says in the name's place where the certificate went, when it went anywhere; the words shown.
    QString showWhereItWent(const CertificatePlace& place);

    SessionState& m_state;
    RunnerServices& m_services;
    RunResults m_results;
    ui::ThreeDPanel* m_title = nullptr;
    ui::ThreeDPanel* m_date = nullptr;
    ui::ThreeDPanel* m_elapsed = nullptr;
    ui::ThreeDPanel* m_questions = nullptr;
    ui::ThreeDPanel* m_name = nullptr;
    ui::ThreeDPanel* m_percentage = nullptr;
    ui::ThreeDPanel* m_grade = nullptr;
    ui::ThreeDButton* m_print = nullptr;
    ui::ThreeDButton* m_exit = nullptr;
    ui::ThreeDPanel* m_missedHeading = nullptr;
    MissedList* m_missed = nullptr;
    ui::ThreeDButton* m_practise = nullptr;
    ui::ThreeDButton* m_typeMissed = nullptr;
    bool m_anotherRunChosen = false;
};

} // namespace runner
