#pragma once

#include "runner/ui/runnerapp.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <map>
#include <vector>

// How a scripted learner takes each question.
enum class Turn { Right, WrongThenRight, Skip };

// A key pressed where the learner's keys go: the focused control, or the window.
inline void press(QWidget& window, Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, key);
}

// Answers each question shown as `turns` says for its text, until the results or until `stopAfter`
// questions, and returns the questions in the order shown. `beforeEach` runs as each question is
// shown, such as the clock moving on.
template <typename BeforeEach = void (*)()>
std::vector<QString> answerQuestions(
    runner::RunnerApp& app, const std::map<QString, Turn>& turns, size_t stopAfter = SIZE_MAX,
    BeforeEach beforeEach = [] {})
{
    std::vector<QString> shown;
    while (app.questions() && !app.results() && shown.size() < stopAfter) {
        runner::QuestionWindow& window = *app.questions();
        const QString question = window.findChild<QLabel*>(QStringLiteral("Question"))->text();
        shown.push_back(question);
        beforeEach();
        const auto right = Qt::Key(Qt::Key_A + app.state().CorrectPosition - 1);
        const auto wrong = Qt::Key(Qt::Key_A + app.state().CorrectPosition % 4);
        switch (turns.at(question)) {
        case Turn::WrongThenRight:
            press(window, wrong);
            [[fallthrough]];
        case Turn::Right:
            press(window, right);
            break;
        case Turn::Skip:
            break;
        }
        press(window, Qt::Key_N);
    }
    return shown;
}
