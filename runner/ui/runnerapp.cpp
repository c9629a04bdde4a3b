#include "runnerapp.h"

#include "form2.h"

namespace runner {

RunnerApp::RunnerApp(RunnerServices& services) : m_services(services) {}

RunnerApp::~RunnerApp()
{
    delete m_welcome;
}

void RunnerApp::showWelcome()
{
    m_welcome = new Form2(m_state, m_bank, m_services);
    connect(m_welcome, &Form2::runStarted, this, &RunnerApp::startRun);
}

void RunnerApp::startRun()
{
    // The question window takes over from here.
}

} // namespace runner
