#pragma once

#include "form2.h"
#include "questionbank.h"
#include "runnerservices.h"
#include "sessionstate.h"

#include <QObject>
#include <QPointer>

namespace runner {

// Owns the runner's shared state and leads a run from window to window.
class RunnerApp : public QObject {
    Q_OBJECT
public:
    explicit RunnerApp(RunnerServices& services);
    ~RunnerApp() override;

    // Loads a new welcome window, as at program start.
    void showWelcome();

    Form2* welcome() const { return m_welcome; }
    SessionState& state() { return m_state; }
    QuestionBank& bank() { return m_bank; }

private:
    void startRun();

    RunnerServices& m_services;
    SessionState m_state;
    QuestionBank m_bank;
    QPointer<Form2> m_welcome;
};

} // namespace runner
