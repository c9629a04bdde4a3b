#pragma once

#include "runner/core/questionbank.h"
#include "runner/core/sessionstate.h"
#include "runner/core/typedpractice.h"
#include "runner/ui/runnerservices.h"

#include <QDateTime>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace runner {

// The missed questions asked again with a text box, each until typed right once, by keyboard
// alone: Return checks the answer typed and then goes on, Alt+Q (Q alone is a letter of the
// answer) plays the question's sound,
// Escape leaves. Every mark is said to a screen reader. The practice is kept in the history as
// it ends.
class TypedPracticeWindow : public QWidget {
    Q_OBJECT
public:
    TypedPracticeWindow(const SessionState& state, const QuestionBank& bank, RunnerServices& services,
                        QWidget* parent = nullptr);
    void returnPressed();
    void playQuestionSound();

signals:
    // Every question typed right, or the window closed: the results window comes back.
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showQuestion();
    void showMark(TypedMark mark);
    void end(history::RunEnd end);
    QDateTime now() const;

    const SessionState& m_state;
    const QuestionBank& m_bank;
    RunnerServices& m_services;
    TypedPractice m_practice;
    QDateTime m_started;
    QLabel* m_question = nullptr;
    QLineEdit* m_answer = nullptr;
    QLabel* m_mark = nullptr;
    QLabel* m_feedback = nullptr;
    bool m_checked = false;
    bool m_ended = false;
};

} // namespace runner
