#pragma once

#include "common/randomsource.h"
#include "runner/core/questionbank.h"
#include "runner/core/questiondraw.h"
#include "runner/core/sessionstate.h"

#include <optional>
#include <vector>

namespace runner {

// The mark an answer leaves on its position.
struct AnswerMark {
    bool right = false;
    int colour = 0; // palette number of the mark's background
};

enum class NextStep { ShowQuestion, ShowResults, Nothing };

// A question as drawn: its bank row and the offset its answers are turned by.
struct DrawnQuestion {
    int row = 0;
    int answerOffset = 0;
};

// One run of the question window: draws each question, judges the answers and decides when the
// run is over. It keeps its results in SessionState, which the results window reads: the score,
// every question asked that was not answered right first, and every question asked. A practice run draws only
// among SessionState::PracticeRows, a run of the lesson among all rows. The question after the
// one shown may be drawn ahead, so that the window can make its texts ready before N.
class QuestionRun {
public:
    QuestionRun(SessionState& state, const QuestionBank& bank, common::RandomSource& random);

    // A new question: a free row, its answers rotated by a random offset, not answered yet; the
    // one drawn ahead, if there is one.
    void drawQuestion();
    QString question() const;
    QString answerAt(int position) const;
    QString questionSound() const;

    // Draws the question that N shows next, unless the one shown is the run's last or no row is
    // left; false then. It takes the random numbers drawQuestion would take on N.
    bool drawAhead();
    const std::optional<DrawnQuestion>& upcoming() const { return m_upcoming; }
    QString upcomingQuestion() const;
    QString upcomingAnswerAt(int position) const;

    // Every answer gets a mark; only the first answer to a question counts.
    AnswerMark answer(int position);
    // Counts the question as asked, and as missed unless its first answer was right. Once the
    // results are due the run is over and nothing more happens, however many more times it is
    // asked.
    NextStep next();
    bool over() const { return m_over; }
    // Whether N on the question shown ends the run.
    bool lastQuestion() const { return m_state.QuestionCounter >= m_state.QuestionsToAsk; }

private:
    DrawnQuestion draw();
    const QString& cell(int column) const;
    const QString& cellOf(const DrawnQuestion& drawn, int position) const;

    SessionState& m_state;
    const QuestionBank& m_bank;
    common::RandomSource& m_random;
    std::vector<int> m_rows; // the bank rows this run draws among
    QuestionDraw m_draw;
    std::optional<DrawnQuestion> m_upcoming;
    std::optional<QString> m_firstAnswer;
    bool m_firstAnswerRight = false;
    bool m_over = false;
};

// Palette number of a right answer's mark for the uniform random number r.
int rightMarkColour(double r);

} // namespace runner
