#pragma once

#include "runner/core/questionbank.h"
#include "runner/core/sessionstate.h"

// A lesson in memory whose texts say where they come from: row k holds "Q<k>", "right<k>",
// "wrong<k>a" to "wrong<k>c" and the question sound "q<k>.wav".
inline runner::QuestionBank bankOf(int rows)
{
    runner::QuestionBank bank;
    for (int k = 0; k < rows; ++k) {
        const QString n = QString::number(k);
        bank.rows.push_back({"Q" + n, "right" + n, "wrong" + n + "a", "wrong" + n + "b", "wrong" + n + "c",
                             "q" + n + ".wav", "", "", "", ""});
    }
    return bank;
}

// The state as the loader leaves it for a run of `ask` questions from a lesson of `rows`.
inline runner::SessionState stateFor(int rows, int ask)
{
    runner::SessionState state;
    state.LessonTitle = QStringLiteral("Colours");
    state.LessonFontSize = 20;
    state.IntroductionText = QStringLiteral("Pick the colour");
    state.HelpText = QStringLiteral("Think of the sky");
    state.QuestionsInLesson = rows;
    state.QuestionsToAsk = ask;
    return state;
}

// The uniform number that draws `row` out of `rows`.
inline double rowNumber(int row, int rows)
{
    return (row + 0.5) / rows;
}
