#include "runner/ui/welcomewindow.h"

#include "common/ui/accessibility.h"
#include "common/ui/geometry.h"
#include "common/ui/scaledarea.h"
#include "common/ui/scaleddialogs.h"
#include "common/ui/startup.h"
#include "common/ui/threedbutton.h"
#include "runner/core/learnersettings.h"
#include "runner/core/lessonloader.h"
#include "runner/core/runstart.h"
#include "runner/core/scanpace.h"
#include "runner/core/texts.h"
#include "runner/core/todayswords.h"
#include "runner/ui/titleart.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>

#include <algorithm>

namespace runner {
namespace {

// The title picture, the banner under it and the learner's line under that.
constexpr QSize kDesignSize(ui::twips(9555), ui::twips(7335));

common::OpenFileRequest openDataFileRequest()
{
    // The home folder stands where lessons were kept on the old machines' C: drive.
    return {
        texts::openDialogTitle(),
        {{texts::textFilesFilter(), QStringLiteral("*.txt")}, {texts::allFilesFilter(), QStringLiteral("*")}},
        QDir::homePath(),
        QString()};
}

} // namespace

WelcomeWindow::WelcomeWindow(SessionState& state, QuestionBank& bank, RunnerServices& services,
                             QWidget* parent)
    : QMainWindow(parent), m_state(state), m_bank(bank), m_services(services)
{
    setObjectName(QStringLiteral("WelcomeWindow"));
    // A fixed dialog frame: no minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette navy = client->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    client->setPalette(navy);
    setCentralWidget(client);

    auto* picture = new TitlePicture(client);
    picture->setObjectName(QStringLiteral("TitlePicture"));
    picture->setGeometry(ui::twipsRect(0, 0, 9555, 5745));
    picture->setAccessibleName(texts::titlePictureForScreenReader());

    auto* banner = new ui::ThreeDButton(texts::welcomeBanner(), client);
    banner->setObjectName(QStringLiteral("Banner"));
    banner->setGeometry(ui::twipsRect(0, 5760, 9525, 735));
    banner->setFont(ui::namedFont(QStringLiteral("Times New Roman"), 15.75, ui::Weight::Bold));
    banner->setFocusPolicy(Qt::NoFocus);
    ui::exposeAs(*banner, QAccessible::StaticText);

    // Large enough for a child to find their own name, and to click it.
    m_learnerChoice = new ui::ThreeDButton(texts::whoIsLearning(), client);
    m_learnerChoice->setObjectName(QStringLiteral("LearnerChoice"));
    m_learnerChoice->setGeometry(ui::twipsRect(0, 6510, 9525, 825));
    m_learnerChoice->setFont(ui::namedFont(QStringLiteral("Times New Roman"), 20.25, ui::Weight::Bold));
    m_learnerChoice->setTextColor(QColor(0, 0, 128));
    m_learnerChoice->setGround(QColor(255, 255, 128));
    m_learnerChoice->setAccessibleDescription(texts::learnerChoiceDescription());
    m_learnerChoice->setToolTip(texts::learnerChoiceDescription());
    connect(m_learnerChoice, &QPushButton::clicked, this, &WelcomeWindow::openLearnerChoice);

    new ui::ScaledArea(*client, kDesignSize);
    // A fixed frame: never smaller than the design, whatever the window manager makes of a
    // double-click on the title bar.
    client->setMinimumSize(kDesignSize);

    buildMenu();
    openWelcome();
}

void WelcomeWindow::buildMenu()
{
    QMenu* file = menuBar()->addMenu(texts::fileMenu());
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction* history = file->addAction(texts::historyItem());
    history->setObjectName(QStringLiteral("HistoryItem"));
    connect(history, &QAction::triggered, this, &WelcomeWindow::historyChosen);
    addTodaysWords(*file);
    QAction* exit = file->addAction(texts::exitItem());
    exit->setObjectName(QStringLiteral("ExitItem"));
    connect(exit, &QAction::triggered, this, &WelcomeWindow::exitChosen);

    m_learners = menuBar()->addMenu(texts::learnerMenu());
    m_learners->setObjectName(QStringLiteral("LearnerMenu"));

    QMenu* help = menuBar()->addMenu(texts::helpsMenu());
    help->setObjectName(QStringLiteral("HelpsMenu"));
    QAction* helps = help->addAction(texts::helpsItem());
    helps->setObjectName(QStringLiteral("HelpsItem"));
    connect(helps, &QAction::triggered, this, &WelcomeWindow::showHelps);

    QAction* cont = menuBar()->addAction(texts::continueCommand());
    cont->setObjectName(QStringLiteral("Continue"));
    connect(cont, &QAction::triggered, this, &WelcomeWindow::continueChosen);
}

void WelcomeWindow::openWelcome()
{
    m_state.LessonTitle = texts::defaultLessonTitle();
    setWindowTitle(m_state.LessonTitle);
    showMaximized();
    m_services.random.seedFromClock();
    // The history's driver and file would hold up the first picture by milliseconds; the learner
    // menu is filled before anyone can open it.
    startup::afterFirstPaint(this, [this] { readLearner(); });
    showLearner();
    // Space and Return open the choice of learner at once.
    m_learnerChoice->setFocus();
}

void WelcomeWindow::readLearner()
{
    if (m_learnerRead)
        return;
    m_learnerRead = true;
    m_state.Learner = m_services.history.learner();
    takeLearnersScanning(m_state, m_services.history);
    fillLearnerMenu();
    showTodaysWords();
}

// The names used before and the one chosen, each a checkable item, then a new name and nobody.
void WelcomeWindow::fillLearnerMenu()
{
    showLearner();
    m_learners->clear();
    std::vector<QString> names = m_services.history.learners();
    if (!m_state.Learner.isEmpty() && std::find(names.begin(), names.end(), m_state.Learner) == names.end())
        names.push_back(m_state.Learner);
    std::sort(names.begin(), names.end());
    auto* group = new QActionGroup(m_learners);
    const auto addChoice = [&](const QString& caption, const QString& name, const QString& objectName) {
        QAction* choice = m_learners->addAction(caption);
        choice->setObjectName(objectName);
        choice->setCheckable(true);
        choice->setChecked(name == m_state.Learner);
        group->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, name] { chooseLearner(name); });
    };
    for (const QString& name : names) {
        // An ampersand in a name is shown, not taken for a shortcut.
        addChoice(QString(name).replace(u'&', QStringLiteral("&&")), name, QStringLiteral("LearnerItem"));
    }
    m_learners->addSeparator();
    QAction* add = m_learners->addAction(texts::newLearnerItem());
    add->setObjectName(QStringLiteral("NewLearnerItem"));
    connect(add, &QAction::triggered, this, &WelcomeWindow::askForNewLearner);
    addChoice(texts::nobodyItem(), QString(), QStringLiteral("NobodyItem"));
    addScanningItem();
}

// How the learner chosen takes a test, kept with the learner; nobody has no such choice.
void WelcomeWindow::addScanningItem()
{
    m_learners->addSeparator();
    QAction* scanning = m_learners->addAction(texts::scanningItem());
    scanning->setObjectName(QStringLiteral("ScanningItem"));
    scanning->setEnabled(!m_state.Learner.isEmpty());
    connect(scanning, &QAction::triggered, this, &WelcomeWindow::askScanPace);
}

void WelcomeWindow::askScanPace()
{
    const int kept = learnerScanPace(m_services.history, m_state.Learner);
    const QString given = m_services.prompts
                              .input(texts::scanPacePrompt(m_state.Learner), windowTitle(),
                                     kept > 0 ? QString::number(kept / 1000.0) : QString())
                              .trimmed();
    const std::optional<int> pace = given.isEmpty() ? std::optional(0) : scanPaceMilliseconds(given);
    if (!pace) {
        m_services.prompts.message(texts::scanPaceRefused(), windowTitle(), common::Buttons::Ok,
                                   common::Icon::Warning);
        return;
    }
    if (!keepLearnerScanPace(m_services.history, m_state.Learner, *pace)) {
        m_services.prompts.message(texts::scanPaceNotKept(), windowTitle(), common::Buttons::Ok,
                                   common::Icon::Warning);
        return;
    }
    takeLearnersScanning(m_state, m_services.history);
}

void WelcomeWindow::showLearner()
{
    // An ampersand in a name is shown, not taken for a shortcut.
    m_learnerChoice->setText(
        m_state.Learner.isEmpty()
            ? texts::whoIsLearning()
            : texts::learnerShown(QString(m_state.Learner).replace(u'&', QStringLiteral("&&"))));
}

void WelcomeWindow::openLearnerChoice()
{
    readLearner();
    // At the scale of the boxes over this window, so that the names are as easy to find as the line.
    m_learners->setFont(ui::dialogFont(this));
    const int left = (m_learnerChoice->width() - m_learners->sizeHint().width()) / 2;
    m_learners->popup(m_learnerChoice->mapToGlobal(QPoint(std::max(0, left), m_learnerChoice->height())));
}

void WelcomeWindow::chooseLearner(const QString& name)
{
    readLearner();
    m_state.Learner = name;
    m_services.history.setLearner(name);
    takeLearnersScanning(m_state, m_services.history);
    showLearner();
    showTodaysWords();
    // Rebuilt from the event loop: the item that called this is one of those it replaces.
    QMetaObject::invokeMethod(this, &WelcomeWindow::fillLearnerMenu, Qt::QueuedConnection);
}

void WelcomeWindow::askForNewLearner()
{
    const QString name =
        m_services.prompts.input(texts::newLearnerPrompt(), windowTitle(), QString()).simplified();
    if (name.isEmpty())
        return;
    if (name.size() > texts::kLearnerNameLimit) {
        m_services.prompts.message(texts::learnerNameTooLong(), windowTitle(), common::Buttons::Ok,
                                   common::Icon::Warning);
        return;
    }
    chooseLearner(name);
}

void WelcomeWindow::addTodaysWords(QMenu& menu)
{
    m_todaysWords = menu.addAction(texts::todaysWordsItem(0));
    m_todaysWords->setObjectName(QStringLiteral("TodaysWordsItem"));
    m_todaysWords->setEnabled(false);
    connect(m_todaysWords, &QAction::triggered, this, &WelcomeWindow::todaysWordsChosen);
}

// Read from the history and the lessons after the first paint, and again for each learner chosen.
void WelcomeWindow::showTodaysWords()
{
    const int due = m_state.Learner.isEmpty()
                        ? 0
                        : todaysWordsCount(m_services.history.store(), m_state.Learner,
                                           m_services.clock.today(), lesson::posixFileOps());
    m_todaysWords->setText(texts::todaysWordsItem(due));
    m_todaysWords->setEnabled(due > 0);
}

void WelcomeWindow::todaysWordsChosen()
{
    readLearner();
    if (!startTodaysWords(m_services.history.store(), m_state, m_bank, m_services.clock.today(),
                          m_services.clock.timeOfDay(), lesson::posixFileOps()))
        return showTodaysWords();
    emit runStarted();
}

void WelcomeWindow::historyChosen()
{
    emit historyRequested();
}

void WelcomeWindow::continueChosen()
{
    openLesson(m_services.prompts.openFile(openDataFileRequest()).value_or(QString()));
}

void WelcomeWindow::openLesson(const QString& path)
{
    // The run is the learner's: a lesson named on the command line comes before the first paint.
    readLearner();
    m_state.LessonPath = path;
    switch (loadLesson(m_state, m_bank, m_services.prompts, m_services.files)) {
    case LoadOutcome::Failed:
        m_services.prompts.message(texts::dataFileMessage(), texts::runnerTitle(), common::Buttons::Ok,
                                   common::Icon::None);
        [[fallthrough]];
    case LoadOutcome::Cancelled:
        return m_services.end();
    case LoadOutcome::Loaded:
        break;
    }
    // The clock starts only now, after the Open dialog and the count prompt.
    startLessonRun(m_state, m_services.clock.timeOfDay());
    emit runStarted();
}

// Closing the window by its frame ends the program, as "E&xit" does.
void WelcomeWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_services.end();
}

void WelcomeWindow::exitChosen()
{
    m_services.end();
}

void WelcomeWindow::showHelps()
{
    for (const QString& box : texts::usageText())
        m_services.prompts.message(box, texts::runnerTitle(), common::Buttons::Ok, common::Icon::None);
}

} // namespace runner
