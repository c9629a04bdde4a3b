#include "runner/core/questionrun.h"

#include "common/numbers.h"
#include "runner/core/answerrotation.h"
#include "runner/core/palette.h"
#include "runner/core/runstart.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace runner {
namespace {

std::vector<int> rowsToDraw(const SessionState& state, const QuestionBank& bank)
{
    if (!state.PracticeRows.empty())
        return state.PracticeRows;
    std::vector<int> rows(size_t(bank.rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

} // namespace

QuestionRun::QuestionRun(SessionState& state, const QuestionBank& bank, common::RandomSource& random)
    : m_state(state), m_bank(bank), m_random(random), m_rows(rowsToDraw(state, bank)),
      m_draw(int(m_rows.size()))
{
}

DrawnQuestion QuestionRun::draw()
{
    m_random.seedFromClock();
    const int row = m_rows.at(size_t(m_draw.draw(m_random)));
    return {row, std::clamp(int(std::floor(kAnswerPositions * m_random.next())), 0, 3)};
}

void QuestionRun::drawQuestion()
{
    if (m_over)
        return;
    const DrawnQuestion drawn = m_upcoming ? *m_upcoming : draw();
    m_upcoming.reset();
    m_state.CurrentQuestion = drawn.row;
    if (isReview(m_state))
        m_state.LessonFontSize = m_state.ReviewSources.at(size_t(drawn.row)).fontSize;
    m_state.Answered = false;
    m_firstAnswer.reset();
    m_firstAnswerRight = false;
    m_state.AnswerOffset = drawn.answerOffset;
    m_state.CorrectPosition = correctPositionFor(m_state.AnswerOffset);
}

bool QuestionRun::drawAhead()
{
    if (!m_upcoming && !m_over && !lastQuestion() && m_draw.anyFree())
        m_upcoming = draw();
    return m_upcoming.has_value();
}

const QString& QuestionRun::cellOf(const DrawnQuestion& drawn, int position) const
{
    return m_bank.cell(drawn.row, BankColumn(answerColumn(drawn.answerOffset, position)));
}

QString QuestionRun::upcomingQuestion() const
{
    return m_upcoming ? m_bank.cell(m_upcoming->row, QuestionText) : QString();
}

QString QuestionRun::upcomingAnswerAt(int position) const
{
    return m_upcoming ? cellOf(*m_upcoming, position) : QString();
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
    return cellOf({m_state.CurrentQuestion, m_state.AnswerOffset}, position);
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
        m_firstAnswer = answerAt(position);
        m_firstAnswerRight = right;
        if (right)
            ++m_state.Score;
    }
    return mark;
}

NextStep QuestionRun::next()
{
    if (m_over)
        return NextStep::Nothing;
    // A run of no questions still shows one, which counts for nothing.
    const bool counted = m_state.QuestionCounter <= m_state.QuestionsToAsk;
    if (counted) {
        const int record = recordOfRow(m_state.CurrentQuestion);
        if (!m_firstAnswerRight)
            m_state.Missed.push_back({record, question(), cell(CorrectAnswerText), m_firstAnswer});
        m_state.Asked.push_back(
            {record, question(), cell(CorrectAnswerText), m_firstAnswer, m_firstAnswerRight, {}});
        if (isReview(m_state))
            m_state.Asked.back().lessonPath =
                m_state.ReviewSources.at(size_t(m_state.CurrentQuestion)).lessonPath;
    }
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
