#include "runner/ui/form2.h"

#include "common/ui/geometry.h"
#include "common/ui/scaledarea.h"
#include "common/ui/threedbutton.h"
#include "runner/core/lessonloader.h"
#include "runner/core/runstart.h"
#include "runner/core/texts.h"
#include "runner/ui/titleart.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>

namespace runner {
namespace {

// The title picture and the banner under it.
constexpr QSize kDesignSize(ui::twips(9555), ui::twips(6495));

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

Form2::Form2(SessionState& state, QuestionBank& bank, RunnerServices& services, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_bank(bank), m_services(services)
{
    setObjectName(QStringLiteral("Form2"));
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
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(ui::twipsRect(0, 0, 9555, 5745));
    picture->setAccessibleName(texts::titlePictureForScreenReader());

    auto* banner = new ui::ThreeDButton(texts::welcomeBanner(), client);
    banner->setObjectName(QStringLiteral("Command3D1"));
    banner->setGeometry(ui::twipsRect(0, 5760, 9525, 735));
    banner->setFont(ui::namedFont(QStringLiteral("Times New Roman"), 15.75, ui::Weight::Bold));
    banner->setFocusPolicy(Qt::NoFocus);

    new ui::ScaledArea(*client, kDesignSize);
    // A fixed frame: never smaller than the design, whatever the window manager makes of a
    // double-click on the title bar.
    client->setMinimumSize(kDesignSize);

    buildMenu();
    Form_Load();
}

void Form2::buildMenu()
{
    QMenu* file = menuBar()->addMenu(texts::fileMenu());
    file->setObjectName(QStringLiteral("mfile"));
    QAction* exit = file->addAction(texts::exitItem());
    exit->setObjectName(QStringLiteral("mexit"));
    connect(exit, &QAction::triggered, this, &Form2::mexit_Click);

    QMenu* help = menuBar()->addMenu(texts::helpsMenu());
    help->setObjectName(QStringLiteral("mhelp"));
    QAction* helps = help->addAction(texts::helpsItem());
    helps->setObjectName(QStringLiteral("mhelps"));
    connect(helps, &QAction::triggered, this, &Form2::mhelps_Click);

    QAction* cont = menuBar()->addAction(texts::continueCommand());
    cont->setObjectName(QStringLiteral("mcontinue"));
    connect(cont, &QAction::triggered, this, &Form2::mcontinue_Click);
}

void Form2::Form_Load()
{
    m_state.LessonTitle = texts::defaultLessonTitle();
    m_state.Learner = m_services.history.learner();
    setWindowTitle(m_state.LessonTitle);
    showMaximized();
    m_services.random.seedFromClock();
}

void Form2::mcontinue_Click()
{
    openLesson(m_services.prompts.openFile(openDataFileRequest()).value_or(QString()));
}

void Form2::openLesson(const QString& path)
{
    m_state.LessonPath = path;
    switch (loadLesson(m_state, m_bank, m_services.prompts)) {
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
void Form2::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_services.end();
}

void Form2::mexit_Click()
{
    m_services.end();
}

void Form2::mhelps_Click()
{
    for (const QString& box : texts::usageText())
        m_services.prompts.message(box, texts::runnerTitle(), common::Buttons::Ok, common::Icon::None);
}

} // namespace runner
