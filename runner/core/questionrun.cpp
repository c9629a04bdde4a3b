#include "runner/core/questionrun.h"

#include "common/numbers.h"
#include "runner/core/answerrotation.h"
#include "runner/core/palette.h"

#include <algorithm>
#include <cmath>

namespace runner {

QuestionRun::QuestionRun(SessionState& state, const QuestionBank& bank, common::RandomSource& random)
    : m_state(state), m_bank(bank), m_random(random), m_draw(bank.rowCount())
{
}

void QuestionRun::drawQuestion()
{
    if (m_over)
        return;
    m_random.seedFromClock();
    m_state.CurrentQuestion = m_draw.draw(m_random);
    m_state.Answered = false;
    m_state.AnswerOffset = std::clamp(int(std::floor(kAnswerPositions * m_random.next())), 0, 3);
    m_state.CorrectPosition = correctPositionFor(m_state.AnswerOffset);
}

const QString& QuestionRun::cell(int column) const
{
    return m_bank.cell(m_state.CurrentQuestion, BankColumn(column));
}

QString QuestionRun::question() const
{
    return cell(QuestionText);
}

QString QuestionRun::answerAt(int position) const
{
    return cell(answerColumn(m_state.AnswerOffset, position));
}

QString QuestionRun::questionSound() const
{
    return cell(QuestionSoundFile);
}

AnswerMark QuestionRun::answer(int position)
{
    const bool right = position == m_state.CorrectPosition;
    const AnswerMark mark{right, right ? rightMarkColour(m_random.next()) : kWrongMarkColour};
    if (!m_over && !m_state.Answered) {
        m_state.Answered = true;
        if (right)
            ++m_state.Score;
    }
    return mark;
}

NextStep QuestionRun::next()
{
    if (m_over)
        return NextStep::Nothing;
    ++m_state.QuestionCounter;
    if (m_state.QuestionCounter > m_state.QuestionsToAsk) {
        m_over = true;
        return NextStep::ShowResults;
    }
    return NextStep::ShowQuestion;
}

int rightMarkColour(double r)
{
    return std::clamp(int(lesson::roundHalfToEven(15 * r)), 0, 15);
}

} // namespace runner
