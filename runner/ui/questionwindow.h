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
class QuestionWindow : public QWidget {
    Q_OBJECT
public:
    QuestionWindow(SessionState& state, const QuestionBank& bank, RunnerServices& services,
                   QWidget* parent = nullptr);

    // Opens, plays to its end and closes a sound file; two blanks when all went well.
    QString playSound(const QString& fileName);

    void firstAnswerChosen();
    void secondAnswerChosen();
    void thirdAnswerChosen();
    void fourthAnswerChosen();
    void firstMarkClicked();
    void secondMarkClicked();
    void thirdMarkClicked();
    void fourthMarkClicked();
    void showNextQuestion();
    void leaveTest();
    void playQuestionSound();
    void showIntroductionAndHelp();
    void windowDoubleClicked();
    void keyPressed(int keyCode, Qt::KeyboardModifiers shift);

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
    void startScanning(QWidget& next);
    void showFirstQuestion();
    void showQuestion();
    void announceQuestion(const QStringList& spokenAnswers);
    void showReviewFont();
    void prepareNext();
    void keepMaximised();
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
