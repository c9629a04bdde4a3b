#include "runner/ui/resultswindow.h"

#include "common/numbers.h"
#include "common/ui/accessibility.h"
#include "common/ui/geometry.h"
#include "common/ui/scaledarea.h"
#include "common/ui/threedbutton.h"
#include "common/ui/threedpanel.h"
#include "runner/core/results.h"
#include "runner/core/runstart.h"
#include "runner/core/texts.h"
#include "runner/ui/keypreview.h"
#include "runner/ui/missedlist.h"
#include "runner/ui/scanner.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace runner {
namespace {

const QColor kRed(255, 0, 0);
const QColor kLightYellow(255, 255, 128);
const QColor kLightGreen(128, 255, 128);
const QColor kLightCyan(128, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kPaleYellow(255, 255, 200);
const QColor kDarkGrey(64, 64, 64);

// The results' panels span 360 to 9255 by 120 to 6735 twips, with those margins all round; the
// missed questions stand in a column to the right of them, with the same margins again.
constexpr int kMissedLeft = 9615;
constexpr int kMissedWidth = 3600;
constexpr qint16 kListPoints = 18;
constexpr QSize kDesignSize(ui::twips(kMissedLeft + kMissedWidth + 360), ui::twips(6855));

int colourPart(double r)
{
    return std::clamp(int(lesson::roundHalfToEven(r * 255)), 0, 255);
}

} // namespace

ResultsWindow::ResultsWindow(SessionState& state, RunnerServices& services, QWidget* parent)
    : ResultsWindow(state, services, Unloaded{}, parent)
{
    showRunResults();
}

ResultsWindow::ResultsWindow(SessionState& state, RunnerServices& services, Unloaded, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("ResultsWindow"));
    const QFont serif18 = ui::namedFont(QStringLiteral("MS Serif"), 18);
    const QFont serif24 = ui::namedFont(QStringLiteral("MS Serif"), 24);
    const QFont serif24Bold = ui::namedFont(QStringLiteral("MS Serif"), 24, ui::Weight::Bold);
    m_title = addPanel("TitlePanel", ui::twipsRect(1200, 120, 7095, 735), serif24, kRed, kLightYellow);
    m_date = addPanel("DatePanel", ui::twipsRect(2280, 960, 4935, 615), serif18, kRed, kLightYellow);
    m_elapsed = addPanel("ElapsedPanel", ui::twipsRect(1680, 1680, 6135, 615), serif18, kRed, kLightYellow);
    m_questions =
        addPanel("QuestionsPanel", ui::twipsRect(1440, 2400, 6615, 645), serif18, kRed, kLightYellow);
    m_name = addPanel("NamePanel", ui::twipsRect(1200, 3120, 6975, 855), serif24, kGrey, kLightYellow);
    m_percentage = addPanel("PercentagePanel", ui::twipsRect(600, 4080, 8415, 735),
                            ui::namedFont(QStringLiteral("Times New Roman"), 18.75), kRed, kLightGreen);
    m_grade =
        addPanel("GradePanel", ui::twipsRect(3840, 4920, 1935, 1815),
                 ui::namedFont(QStringLiteral("Times New Roman"), 78, ui::Weight::Bold), kRed, kLightGreen);
    // The two panels that act as buttons are buttons, so that the keyboard and screen readers reach them.
    m_print = addButton("Print", texts::printCaption(), ui::twipsRect(360, 5520, 1815, 855), serif24Bold);
    m_exit =
        addButton("Exit", texts::resultsExitCaption(), ui::twipsRect(7440, 5520, 1815, 855), serif24Bold);
    connect(m_print, &QPushButton::clicked, this, &ResultsWindow::printChosen);
    connect(m_exit, &QPushButton::clicked, this, &ResultsWindow::exitChosen);

    m_missedHeading = addPanel("MissedHeading", ui::twipsRect(kMissedLeft, 120, kMissedWidth, 1455), serif18,
                               kRed, kLightYellow);
    m_missedHeading->setWordWrap(true);
    m_missed = new MissedList(this);
    m_missed->setObjectName(QStringLiteral("MissedList"));
    m_missed->setAccessibleName(texts::missedHeading());
    // Room under it for TYPE THE MISSED.
    m_missed->setGeometry(ui::twipsRect(kMissedLeft, 1680, kMissedWidth, 2760));
    // A lesson's size is made for one question filling its box; a list of them keeps to the size
    // of the panels beside it, so that several lines show at once.
    m_missed->setFont(
        ui::namedFont(QStringLiteral("Times New Roman"), std::min(m_state.LessonFontSize, kListPoints)));
    QPalette lines = m_missed->palette();
    lines.setColor(QPalette::Base, kLightYellow);
    lines.setColor(QPalette::AlternateBase, kPaleYellow);
    lines.setColor(QPalette::Text, Qt::black);
    m_missed->setPalette(lines);
    m_practise = addButton("PractiseMissed", texts::practiseMissedCaption(),
                           ui::twipsRect(kMissedLeft, 5520, kMissedWidth, 855),
                           ui::namedFont(QStringLiteral("MS Serif"), 18, ui::Weight::Bold));
    connect(m_practise, &QPushButton::clicked, this, &ResultsWindow::practiseMissed);
    m_typeMissed = addButton("TypeMissed", texts::typeMissedCaption(),
                             ui::twipsRect(kMissedLeft, 4560, kMissedWidth, 855),
                             ui::namedFont(QStringLiteral("MS Serif"), 18, ui::Weight::Bold));
    connect(m_typeMissed, &QPushButton::clicked, this, &ResultsWindow::typeMissed);

    new KeyPreview(*this, [this](const QKeyEvent& key) { keyPressed(key.key(), key.modifiers()); });
    new ui::ScaledArea(*this, kDesignSize);
}

ui::ThreeDPanel* ResultsWindow::addPanel(const char* name, const QRect& place, const QFont& font,
                                         const QColor& text, const QColor& ground)
{
    auto* panel = new ui::ThreeDPanel(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(place);
    panel->setFont(font);
    panel->setColors(text, ground);
    return panel;
}

ui::ThreeDButton* ResultsWindow::addButton(const char* name, const QString& caption, const QRect& place,
                                           const QFont& font)
{
    auto* button = new ui::ThreeDButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(font);
    button->setTextColor(kRed);
    button->setGround(kLightCyan);
    return button;
}

void ResultsWindow::showRunResults()
{
    setWindowTitle(m_state.LessonTitle);
    showMaximized();

    const double r1 = m_services.random.next();
    const double r2 = m_services.random.next();
    const double r3 = m_services.random.next();
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(colourPart(r1), colourPart(r2), colourPart(r3)));
    setPalette(ground);
    setAutoFillBackground(true);

    m_results = finishRun(m_state, m_services.clock.timeOfDay());
    m_percentage->setText(texts::percentage(m_results.percent));
    m_grade->setText(m_results.grade);
    // Until a name is given the name's panel says how to give one, dark enough to read.
    m_name->setColors(kDarkGrey, kLightYellow);
    m_name->setText(texts::certificateHint());
    m_elapsed->setText(texts::elapsed(m_results.elapsed));
    m_questions->setText(texts::questionCount(m_results.questions));
    m_date->setText(texts::todaysDate(m_services.clock.shortDate(m_services.clock.today())));
    m_title->setText(m_state.LessonTitle);

    m_missedHeading->setText(isPractice(m_state) ? texts::missedAgainHeading() : texts::missedHeading());
    m_missed->setMissed(m_state.Missed);
    const bool anyMissed = !m_state.Missed.empty();
    m_practise->setEnabled(anyMissed);
    m_practise->setTextColor(anyMissed ? kRed : kGrey);
    const QString description = anyMissed ? texts::practiseMissedDescription() : texts::nothingToPractise();
    m_practise->setToolTip(description);
    m_practise->setAccessibleDescription(description);
    showTypeMissed(anyMissed);

    announceResults();
    startScanning();
    tellWhatBecameOfTheRecord();
}

void ResultsWindow::startScanning()
{
    if (m_state.ScanMilliseconds > 0)
        new Scanner(*this, {m_print, m_practise, m_exit}, m_state.ScanMilliseconds, m_services.scanTimers);
}

// The focus lands on a button, which says nothing of the result: the result line is told first,
// before any box about the history can come over the window.
void ResultsWindow::announceResults()
{
    ui::announce(*m_percentage,
                 texts::resultsAnnouncement(m_results.percent, m_results.grade, int(m_state.Missed.size())));
}

// The run is over whatever became of its record; the learner hears of it once, here: what the
// history did on its own since last told, then whether this run is in it. A newer program's file,
// once told, explains every run it does not take.
void ResultsWindow::tellWhatBecameOfTheRecord()
{
    history::Recorder& recorder = m_services.history;
    for (const history::HistoryNotice& notice : recorder.untoldNotices(history::NoticeReader::ResultsWindow))
        m_services.prompts.message(texts::historyNotice(notice), m_state.LessonTitle, common::Buttons::Ok,
                                   common::Icon::Warning);
    if (!recorder.lastRunRecorded() && recorder.lastRunError() != history::StoreError::NewerSchema)
        m_services.prompts.message(texts::runNotRecorded(), m_state.LessonTitle, common::Buttons::Ok,
                                   common::Icon::None);
}

// With nobody chosen, the name given is the learner's: the run just recorded becomes theirs.
QString ResultsWindow::askName()
{
    const QString name = m_services.prompts.input(texts::namePrompt(), texts::nameTitle(), m_state.Learner);
    if (!name.isEmpty() && m_state.Learner.isEmpty()) {
        m_state.Learner = name;
        m_services.history.nameLastRun(name);
    }
    return name;
}

CertificatePlace ResultsWindow::printCertificate(const QString& name)
{
    m_name->setColors(kGrey, kLightYellow);
    m_name->setText(name);
    m_exit->hide();
    m_print->hide();
    m_practise->hide();
    m_typeMissed->hide();
    repaint();
    const QDate today = m_services.clock.today();
    return m_services.printer.print({m_state.LessonTitle, name, today, m_services.clock.dateInWords(today),
                                     m_results, isPractice(m_state)});
}

QString ResultsWindow::showWhereItWent(const CertificatePlace& place)
{
    const QString where = !place.printer.isEmpty() ? texts::certificatePrintedOn(place.printer)
                          : !place.file.isEmpty()  ? texts::certificateSavedAs(place.file)
                                                   : QString();
    if (where.isEmpty())
        return where;
    m_name->setColors(kDarkGrey, kLightYellow);
    m_name->setWordWrap(true);
    m_name->setText(where);
    return where;
}

void ResultsWindow::keyPressed(int keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (keyCode == Qt::Key_M)
        return practiseMissed();
    if (keyCode == Qt::Key_T)
        return typeMissed();
    if (m_missed->scrollFor(keyCode) || keyCode != Qt::Key_F2)
        return;
    const QString name = askName();
    if (name.isEmpty())
        return;
    // The box stands over the name's panel: it says again where the certificate is.
    const QString where = showWhereItWent(printCertificate(name));
    const QString question =
        where.isEmpty() ? texts::anotherRun() : where + QStringLiteral("\n\n") + texts::anotherRun();
    if (m_services.prompts.message(question, m_state.LessonTitle, common::Buttons::YesNo,
                                   common::Icon::None) == common::Answer::Yes) {
        m_anotherRunChosen = true;
        emit anotherRunRequested();
        return;
    }
    m_services.end();
}

// PRINT asks for the name as F2 does, and an empty answer prints nothing; it offers no other run.
// The program ends with it, so where a printed certificate went is said in a box before that (a
// saved one was already named by the printer's own notice).
void ResultsWindow::printChosen()
{
    const QString name = askName();
    if (name.isEmpty())
        return;
    const CertificatePlace place = printCertificate(name);
    const QString where = showWhereItWent(place);
    if (!place.printer.isEmpty())
        m_services.prompts.message(where, m_state.LessonTitle, common::Buttons::Ok, common::Icon::None);
    m_services.end();
}

void ResultsWindow::exitChosen()
{
    m_services.end();
}

void ResultsWindow::practiseMissed()
{
    // Once the certificate is printed the buttons are gone, and with them the way to a practice.
    if (m_practise->isHidden() || !startPractice(m_state, m_services.clock.timeOfDay()))
        return;
    emit practiceStarted();
}

void ResultsWindow::showTypeMissed(bool anyMissed)
{
    m_typeMissed->setEnabled(anyMissed);
    m_typeMissed->setTextColor(anyMissed ? kRed : kGrey);
    const QString description = anyMissed ? texts::typeMissedDescription() : texts::nothingToPractise();
    m_typeMissed->setToolTip(description);
    m_typeMissed->setAccessibleDescription(description);
}

void ResultsWindow::typeMissed()
{
    // As with a practice: once the certificate is printed the way to it is gone.
    if (m_typeMissed->isHidden() || m_state.Missed.empty())
        return;
    emit typedPracticeRequested();
}

// Closing the results window ends the program, unless the learner already chose another run and
// the welcome window is in front.
void ResultsWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_anotherRunChosen)
        m_services.end();
}

} // namespace runner
