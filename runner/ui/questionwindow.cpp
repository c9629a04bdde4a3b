#include "runner/ui/questionwindow.h"

#include "common/codepage.h"
#include "common/ui/accessibility.h"
#include "common/ui/fittedlabel.h"
#include "common/ui/geometry.h"
#include "common/ui/scaledarea.h"
#include "common/ui/threedbutton.h"
#include "runner/core/keytable.h"
#include "runner/core/palette.h"
#include "runner/core/runstart.h"
#include "runner/core/texts.h"
#include "runner/sound/playwav.h"
#include "runner/ui/clickablelabel.h"
#include "runner/ui/faces.h"
#include "runner/ui/keypreview.h"
#include "runner/ui/scanner.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>

namespace runner {
namespace {

// The controls span 120 to 9375 by 120 to 6375 twips; the design keeps that margin all round.
constexpr QSize kDesignSize(ui::twips(9495), ui::twips(6495));

constexpr std::array<int, 4> kRowTops = {2520, 3360, 4200, 5040};

QColor paletteColor(int number)
{
    const PaletteColour& c = kPalette.at(size_t(number));
    return QColor(c.red, c.green, c.blue);
}

void setGround(QWidget& widget, const QColor& ground)
{
    QPalette colors = widget.palette();
    colors.setColor(QPalette::Window, ground);
    widget.setPalette(colors);
    widget.setAutoFillBackground(true);
}

// A pinned ground gets a pinned text colour, or a dark desktop theme writes near-white on it.
void setColors(QWidget& widget, const QColor& text, const QColor& ground)
{
    setGround(widget, ground);
    QPalette colors = widget.palette();
    colors.setColor(QPalette::WindowText, text);
    widget.setPalette(colors);
}

QFont lessonFont(const SessionState& state)
{
    return ui::namedFont(QStringLiteral("Times New Roman"), state.LessonFontSize);
}

ui::ThreeDButton* makeButton(const QString& name, const QString& caption, const QRect& place,
                             const QFont& font, QWidget* parent)
{
    auto* button = new ui::ThreeDButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(font);
    return button;
}

} // namespace

QuestionWindow::QuestionWindow(SessionState& state, const QuestionBank& bank, RunnerServices& services,
                               QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services), m_run(state, bank, services.random),
      m_history(state, services.history, services.clock, services.files)
{
    setObjectName(QStringLiteral("QuestionWindow"));
    setGround(*this, QColor(0, 0, 128));

    m_question = new ClickableLabel(this);
    m_question->setObjectName(QStringLiteral("Question"));
    m_question->setGeometry(ui::twipsRect(960, 120, 8415, 2295));
    m_question->setWordWrap(true);
    m_question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_question->setMargin(2);
    setColors(*m_question, QColor(255, 0, 0), QColor(128, 255, 255));
    connect(m_question, &ClickableLabel::doubleClicked, this, &QuestionWindow::showIntroductionAndHelp);

    const QFont answerButtonFont = ui::namedFont(QStringLiteral("Times New Roman"), 15.75, ui::Weight::Bold);
    using Handler = void (QuestionWindow::*)();
    const std::array<Handler, 4> buttonClicks = {
        &QuestionWindow::firstAnswerChosen, &QuestionWindow::secondAnswerChosen,
        &QuestionWindow::thirdAnswerChosen, &QuestionWindow::fourthAnswerChosen};
    const std::array<Handler, 4> markClicks = {
        &QuestionWindow::firstMarkClicked, &QuestionWindow::secondMarkClicked,
        &QuestionWindow::thirdMarkClicked, &QuestionWindow::fourthMarkClicked};
    for (size_t i = 0; i < 4; ++i) {
        const int top = kRowTops[i];
        auto* label = new ui::FittedLabel(this);
        label->setObjectName(QStringLiteral("Answer%1").arg(i + 1));
        label->setGeometry(ui::twipsRect(960, top, 8415, 735));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(2);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setAttribute(Qt::WA_NoMousePropagation);
        setColors(*label, Qt::black, QColor(255, 255, 128));
        m_answers[i] = label;

        m_buttons[i] =
            makeButton(QStringLiteral("AnswerButton%1").arg(i + 1), texts::firstAnswerCaption(int(i) + 1),
                       ui::twipsRect(120, top, 735, 735), answerButtonFont, this);
        connect(m_buttons[i], &QPushButton::clicked, this, buttonClicks[i]);

        auto* mark = new ClickableLabel(this);
        mark->setObjectName(QStringLiteral("Mark%1").arg(i + 1));
        mark->setGeometry(ui::twipsRect(210, top + 90, 555, 555));
        mark->setScaledContents(true);
        mark->hide();
        connect(mark, &ClickableLabel::clicked, this, markClicks[i]);
        m_marks[i] = mark;
    }

    auto* next = makeButton(QStringLiteral("NextQuestion"), texts::nextQuestionCaption(),
                            ui::twipsRect(1440, 5880, 2715, 495),
                            ui::namedFont(QStringLiteral("Times New Roman"), 12.75, ui::Weight::Bold), this);
    connect(next, &QPushButton::clicked, this, &QuestionWindow::showNextQuestion);

    m_counter = makeButton(QStringLiteral("QuestionCounter"), QString(), ui::twipsRect(4440, 5880, 1815, 495),
                           ui::namedFont(QStringLiteral("MS Serif"), 12, ui::Weight::Bold), this);
    m_counter->setFocusPolicy(Qt::NoFocus);
    ui::exposeAs(*m_counter, QAccessible::StaticText);

    auto* exit =
        makeButton(QStringLiteral("Exit"), texts::questionExitCaption(), ui::twipsRect(6600, 5880, 2355, 495),
                   ui::namedFont(QStringLiteral("Times New Roman"), 15.75, ui::Weight::Bold), this);
    connect(exit, &QPushButton::clicked, this, &QuestionWindow::leaveTest);

    new KeyPreview(*this, [this](const QKeyEvent& key) { keyPressed(key.key(), key.modifiers()); });
    new ui::ScaledArea(*this, kDesignSize);
    startScanning(*next);
    showFirstQuestion();
}

// EXIT is left out of the round, where one press too many would end the test; E still leaves it.
void QuestionWindow::startScanning(QWidget& next)
{
    if (m_state.ScanMilliseconds <= 0)
        return;
    new Scanner(*this, {m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3], &next},
                m_state.ScanMilliseconds, m_services.scanTimers);
}

void QuestionWindow::showFirstQuestion()
{
    setWindowTitle(m_state.LessonTitle);
    showMaximized();
    m_services.sound.setLessonFolder(QFileInfo(m_state.LessonPath).absolutePath());
    // The lesson's size holds for the whole run: set once, each question only changes the texts.
    const QFont font = lessonFont(m_state);
    m_question->setFont(font);
    for (ui::FittedLabel* answer : m_answers)
        answer->setFont(font);
    showQuestion();
}

void QuestionWindow::showQuestion()
{
    for (ClickableLabel* mark : m_marks)
        mark->hide();
    m_counter->setText(texts::questionCounter(m_state.QuestionCounter));

    m_run.drawQuestion();
    showReviewFont();
    m_history.questionShown();
    m_question->setText(lesson::shownLineBreaks(m_run.question()));
    QStringList spokenAnswers;
    for (size_t i = 0; i < 4; ++i) {
        const QString answer = lesson::shownLineBreaks(m_run.answerAt(int(i) + 1));
        m_answers[i]->setText(answer);
        // A screen reader says the answer with its letter, as the eye reads the row.
        spokenAnswers += texts::answerForScreenReader(int(i) + 1, QString(answer).replace(u'\n', u' '));
        m_buttons[i]->setAccessibleName(spokenAnswers.back());
    }
    announceQuestion(spokenAnswers);
    m_run.drawAhead();
    m_prepareAfterPaint = true;
}

// The focus stays on the button that was pressed, so nothing else would tell a screen reader that
// a new question has come.
void QuestionWindow::announceQuestion(const QStringList& spokenAnswers)
{
    const QString question = lesson::shownLineBreaks(m_run.question()).replace(u'\n', u' ');
    ui::announce(*m_question, texts::questionAnnouncement(m_state.QuestionCounter, m_state.QuestionsToAsk,
                                                          question, spokenAnswers));
}

// A review's questions come from several lessons, each shown at its own lesson's size.
void QuestionWindow::showReviewFont()
{
    if (!isReview(m_state))
        return;
    const QFont font = lessonFont(m_state);
    m_question->setFont(font);
    for (ui::FittedLabel* answer : m_answers)
        answer->setFont(font);
}

// While the learner reads the question on screen, the next one is fitted and drawn out of sight,
// so that N only shows it.
void QuestionWindow::prepareNext()
{
    if (m_run.lastQuestion() && !m_run.over())
        emit lastQuestionShown();
    if (!m_run.upcoming())
        return;
    m_question->prepare(lesson::shownLineBreaks(m_run.upcomingQuestion()));
    for (size_t i = 0; i < 4; ++i)
        m_answers[i]->prepare(lesson::shownLineBreaks(m_run.upcomingAnswerAt(int(i) + 1)));
}

void QuestionWindow::resetAnswerButtons()
{
    for (size_t i = 0; i < 4; ++i) {
        m_buttons[i]->setTextColor(paletteColor(kAnswerCaptionColour));
        m_buttons[i]->setText(texts::answerCaption(int(i) + 1));
    }
}

void QuestionWindow::answer(int position)
{
    if (m_run.over())
        return;
    m_history.answerGiven();
    const AnswerMark mark = m_run.answer(position);
    ClickableLabel& shown = *m_marks[size_t(position - 1)];
    shown.setPixmap(mark.right ? rightFace() : wrongFace());
    shown.setAccessibleName(texts::markForScreenReader(mark.right));
    setGround(shown, paletteColor(mark.colour));
    shown.raise();
    shown.show();
    // The focus stays where it was, so the mark is told rather than found.
    ui::announce(shown, mark.right ? texts::rightMarkAnnouncement(position)
                                   : texts::wrongMarkAnnouncement(position));
}

void QuestionWindow::firstAnswerChosen()
{
    answer(1);
}

void QuestionWindow::secondAnswerChosen()
{
    answer(2);
}

void QuestionWindow::thirdAnswerChosen()
{
    answer(3);
}

void QuestionWindow::fourthAnswerChosen()
{
    answer(4);
}

// A mark lies on its answer button and answers as the button does.
void QuestionWindow::firstMarkClicked()
{
    firstAnswerChosen();
}

void QuestionWindow::secondMarkClicked()
{
    secondAnswerChosen();
}

void QuestionWindow::thirdMarkClicked()
{
    thirdAnswerChosen();
}

void QuestionWindow::fourthMarkClicked()
{
    fourthAnswerChosen();
}

void QuestionWindow::showNextQuestion()
{
    const NextStep step = m_run.next();
    m_history.questionLeft();
    switch (step) {
    case NextStep::ShowResults:
        m_history.ended(history::RunEnd::Finished);
        emit resultsDue();
        return;
    case NextStep::ShowQuestion:
        showQuestion();
        resetAnswerButtons();
        return;
    case NextStep::Nothing:
        return;
    }
}

void QuestionWindow::leaveTest()
{
    m_history.ended(history::RunEnd::EndedEarly);
    m_services.end();
}

QString QuestionWindow::playSound(const QString& fileName)
{
    return sound::PlayWav(m_services.sound, fileName);
}

void QuestionWindow::playQuestionSound()
{
    // Every row has its flag, so the question on screen always has its sound asked for; an empty
    // or unknown name fails quietly in the sound layer.
    playSound(m_run.questionSound());
}

void QuestionWindow::showIntroductionAndHelp()
{
    const QString title = m_state.LessonTitle;
    m_services.prompts.message(lesson::shownLineBreaks(m_state.IntroductionText), title, common::Buttons::Ok,
                               common::Icon::None);
    m_services.prompts.message(lesson::shownLineBreaks(m_state.HelpText), title, common::Buttons::Ok,
                               common::Icon::None);
}

// The same two boxes as a double-click on the question, and no sound: the name once used here
// was an answer's text, not a sound file.
void QuestionWindow::windowDoubleClicked()
{
    showIntroductionAndHelp();
}

void QuestionWindow::keyPressed(int keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift); // Shift, Ctrl and Alt change nothing.
    if (m_run.over())
        return;
    switch (questionKeyAction(keyCode)) {
    case KeyAction::IntroductionAndHelp:
        return showIntroductionAndHelp();
    case KeyAction::AnswerA:
        return firstAnswerChosen();
    case KeyAction::AnswerB:
        return secondAnswerChosen();
    case KeyAction::AnswerC:
        return thirdAnswerChosen();
    case KeyAction::AnswerD:
        return fourthAnswerChosen();
    case KeyAction::NextQuestion:
        return showNextQuestion();
    case KeyAction::Leave:
        return leaveTest();
    case KeyAction::QuestionSound:
        return playQuestionSound();
    case KeyAction::None:
        return;
    }
}

void QuestionWindow::keepMaximised()
{
    if (!(windowState() & Qt::WindowMaximized) || (windowState() & Qt::WindowMinimized))
        setWindowState(Qt::WindowMaximized);
}

bool QuestionWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The frame of a new question has gone to the screen: the question left is kept now, and the
    // next one is made ready on the loop's next turn.
    if (event->type() == QEvent::UpdateRequest && m_prepareAfterPaint) {
        m_prepareAfterPaint = false;
        m_history.writeLeftQuestions();
        QMetaObject::invokeMethod(this, &QuestionWindow::prepareNext, Qt::QueuedConnection);
    }
    return handled;
}

void QuestionWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible())
        keepMaximised();
}

void QuestionWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    windowDoubleClicked();
}

// Closing the window by its frame leaves the test, as "&EXIT" does.
void QuestionWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_history.ended(history::RunEnd::Closed);
    m_services.end();
}

} // namespace runner
