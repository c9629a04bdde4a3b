#include "runner/ui/typedpracticewindow.h"

#include "common/codepage.h"
#include "common/ui/accessibility.h"
#include "common/ui/geometry.h"
#include "runner/core/palette.h"
#include "runner/core/questionrun.h"
#include "runner/core/runstart.h"
#include "runner/core/texts.h"
#include "runner/sound/playwav.h"
#include "runner/ui/faces.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace runner {

TypedPracticeWindow::TypedPracticeWindow(const SessionState& state, const QuestionBank& bank,
                                         RunnerServices& services, QWidget* parent)
    : QWidget(parent), m_state(state), m_bank(bank), m_services(services), m_practice(state), m_started(now())
{
    setObjectName(QStringLiteral("TypedPracticeWindow"));
    setWindowTitle(m_state.LessonTitle);
    const QFont font = ui::namedFont(QStringLiteral("Times New Roman"), m_state.LessonFontSize);

    auto* layout = new QVBoxLayout(this);
    auto* instructions = new QLabel(texts::typedPracticeInstructions(), this);
    instructions->setObjectName(QStringLiteral("Instructions"));
    instructions->setWordWrap(true);
    layout->addWidget(instructions);
    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("Question"));
    m_question->setFont(font);
    m_question->setWordWrap(true);
    layout->addWidget(m_question);
    m_answer = new QLineEdit(this);
    m_answer->setObjectName(QStringLiteral("TypedAnswer"));
    m_answer->setFont(font);
    m_answer->setAccessibleName(texts::typedAnswerName());
    connect(m_answer, &QLineEdit::returnPressed, this, &TypedPracticeWindow::returnPressed);
    layout->addWidget(m_answer);
    m_mark = new QLabel(this);
    m_mark->setObjectName(QStringLiteral("Mark"));
    m_mark->setAutoFillBackground(true);
    layout->addWidget(m_mark, 0, Qt::AlignLeft);
    m_feedback = new QLabel(this);
    m_feedback->setObjectName(QStringLiteral("Feedback"));
    m_feedback->setFont(font);
    m_feedback->setWordWrap(true);
    layout->addWidget(m_feedback);
    auto* hear = new QPushButton(texts::hearQuestionCaption(), this);
    hear->setObjectName(QStringLiteral("HearQuestion"));
    hear->setFocusPolicy(Qt::NoFocus);
    connect(hear, &QPushButton::clicked, this, &TypedPracticeWindow::playQuestionSound);
    // A shortcut, not a letter: the letters are the answer's.
    auto* hearKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Q), this);
    connect(hearKey, &QShortcut::activated, this, &TypedPracticeWindow::playQuestionSound);
    layout->addWidget(hear, 0, Qt::AlignLeft);

    if (!isReview(m_state))
        m_services.sound.setLessonFolder(QFileInfo(m_state.LessonPath).absolutePath());
    showQuestion();
}

QDateTime TypedPracticeWindow::now() const
{
    return history::wallClock(m_services.clock.today(), m_services.clock.timeOfDay());
}

void TypedPracticeWindow::showQuestion()
{
    m_checked = false;
    m_mark->clear();
    m_feedback->clear();
    m_answer->clear();
    m_answer->setReadOnly(false);
    const QString question = lesson::shownLineBreaks(m_practice.current().question);
    m_question->setText(question);
    m_answer->setFocus();
    ui::announce(*m_question, QString(question).replace(u'\n', u' '));
}

void TypedPracticeWindow::returnPressed()
{
    if (m_ended)
        return;
    if (!m_checked) {
        m_checked = true;
        m_answer->setReadOnly(true);
        return showMark(m_practice.check(m_answer->text()));
    }
    m_practice.next();
    if (m_practice.over())
        return end(history::RunEnd::Finished);
    showQuestion();
}

// A right answer gets the right mark on a colour of its own, as in the question window; any other
// is shown beside the right one.
void TypedPracticeWindow::showMark(TypedMark mark)
{
    const QString right = m_practice.current().correctAnswer;
    QString said;
    if (mark == TypedMark::Right) {
        m_mark->setPixmap(rightFace());
        const PaletteColour& c = kPalette.at(size_t(rightMarkColour(m_services.random.next())));
        QPalette ground = m_mark->palette();
        ground.setColor(QPalette::Window, QColor(c.red, c.green, c.blue));
        m_mark->setPalette(ground);
        said = texts::typedRight();
    } else {
        m_mark->setPixmap(wrongFace());
        m_mark->setPalette(palette());
        said = mark == TypedMark::Almost ? texts::typedAlmost(right) : texts::typedWrong(right);
    }
    m_mark->setAccessibleName(said);
    m_feedback->setText(said);
    ui::announce(*m_feedback, said + QLatin1Char(' ') + texts::typedGoOn());
}

void TypedPracticeWindow::playQuestionSound()
{
    const int row = rowOfRecord(m_practice.current().record);
    if (row >= 0 && row < m_bank.rowCount())
        sound::PlayWav(m_services.sound, m_bank.cell(row, QuestionSoundFile));
}

void TypedPracticeWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return void(close());
    QWidget::keyPressEvent(event);
}

void TypedPracticeWindow::end(history::RunEnd end)
{
    if (m_ended)
        return;
    m_ended = true;
    // Left before any answer was checked: nothing was practised, so nothing is kept.
    if (m_practice.asked().empty())
        return emit finished();
    const history::RunRecord run = m_practice.record(m_services.files, m_started, now(), end);
    m_services.history.runStarted(run);
    for (const history::AskedQuestion& asked : m_practice.asked())
        m_services.history.questionAsked(asked);
    m_services.history.runEnded(run);
    emit finished();
}

void TypedPracticeWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    end(history::RunEnd::Closed);
}

} // namespace runner
