#pragma once

#include "runner/core/questionbank.h"
#include "runner/core/questionrun.h"
#include "runner/core/runhistory.h"
#include "runner/core/sessionstate.h"
#include "runner/ui/runnerservices.h"

#include <QWidget>

#include <array>

class QKeyEvent;

namespace ui {
class FittedLabel;
class ThreeDButton;
} // namespace ui

namespace runner {

class ClickableLabel;

// The question window: one question at a time with its four answers in the positions A to D,
// a mark for every answer tried, and the buttons to move on and to leave.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(SessionState& state, const QuestionBank& bank, RunnerServices& services, QWidget* parent = nullptr);

    // One sound command: " " when it worked, a failure text otherwise.
    QString sendmmstring(const QString& cmdstring);
    // Opens, plays to its end and closes a sound file; two blanks when all went well.
    QString PlayWav(const QString& wavename);

    void Command3D1_Click();
    void Command3d2_Click();
    void Command3d3_Click();
    void Command3d4_Click();
    void Picture3_Click();
    void Picture4_Click();
    void Picture5_Click();
    void Picture6_Click();
    void Command3D5_Click();
    void Command3D6_Click();
    void Command3D8_Click();
    void Label1_DblClick();
    void Form_DblClick();
    void Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);

signals:
    // The last question is on screen: what the results window shows whatever the answer can be
    // made ready.
    void lastQuestionShown();
    // The last question is done: the results window takes over and closes this one.
    void resultsDue();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void showQuestion();
    void prepareNext();
    void Form_Resize();
    void answer(int position);
    void resetAnswerButtons();

    SessionState& m_state;
    RunnerServices& m_services;
    QuestionRun m_run;
    RunHistory m_history;
    ClickableLabel* m_question = nullptr;
    std::array<ui::FittedLabel*, 4> m_answers{};
    std::array<ui::ThreeDButton*, 4> m_buttons{};
    std::array<ClickableLabel*, 4> m_marks{};
    ui::ThreeDButton* m_counter = nullptr;
    bool m_prepareAfterPaint = false;
};

} // namespace runner
