#include "runner/ui/historywindow.h"

#include "history/runtable.h"
#include "runner/core/historypractice.h"
#include "runner/core/progress.h"
#include "runner/core/texts.h"
#include "runner/ui/progresschart.h"
#include "runner/ui/runsmodel.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace runner {
namespace {

// The other windows' text grows with the window from a design of about this size; this window's
// text grows alike from the desktop's size.
constexpr QSize kDesignSize(640, 480);

QPushButton* addButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QListWidget* addList(const char* name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setWordWrap(true);
    return list;
}

} // namespace

HistoryWindow::HistoryWindow(SessionState& state, QuestionBank& bank, RunnerServices& services,
                             QWidget* parent)
    : QWidget(parent), m_state(state), m_bank(bank), m_services(services)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(texts::historyTitle());
    setWindowFlag(Qt::Window);

    m_learner = new QComboBox(this);
    m_learner->setObjectName(QStringLiteral("LearnerFilter"));
    m_lesson = new QComboBox(this);
    m_lesson->setObjectName(QStringLiteral("LessonFilter"));
    m_lesson->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    m_runs = new RunsModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_runs);
    m_sorted->setSortRole(Qt::UserRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("RunsTable"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(history::DateColumn, Qt::DescendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // Each column as wide as what it holds, so that no date or title is cut beside an empty one.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_progress = new ProgressChart(this);
    m_progress->setObjectName(QStringLiteral("Progress"));

    m_mostMissedHeading = new QLabel(this);
    m_mostMissedHeading->setWordWrap(true);
    m_mostMissed = addList("MostMissed", this);
    auto* runMissedHeading = new QLabel(texts::runMissedHeading(), this);
    m_runMissed = addList("RunMissed", this);
    m_practise = addButton("PractiseThese", texts::practiseTheseCaption(), this);
    auto* exportCsv = addButton("ExportCsv", texts::exportCsvCaption(), this);
    m_remove = addButton("RemoveLearner", texts::removeLearnerCaption(), this);
    auto* close = addButton("CloseHistory", texts::exitItem(), this);

    auto* filters = new QHBoxLayout;
    auto* learnerLabel = new QLabel(texts::learnerMenu(), this);
    learnerLabel->setBuddy(m_learner);
    auto* lessonLabel = new QLabel(texts::lessonFilterLabel(), this);
    lessonLabel->setBuddy(m_lesson);
    filters->addWidget(learnerLabel);
    filters->addWidget(m_learner, 1);
    filters->addWidget(lessonLabel);
    filters->addWidget(m_lesson, 2);

    auto* side = new QVBoxLayout;
    side->addWidget(m_mostMissedHeading);
    side->addWidget(m_mostMissed, 1);
    side->addWidget(runMissedHeading);
    side->addWidget(m_runMissed, 1);
    side->addWidget(m_practise);

    auto* runs = new QVBoxLayout;
    runs->addWidget(m_table, 3);
    runs->addWidget(m_progress, 2);

    auto* middle = new QHBoxLayout;
    middle->addLayout(runs, 3);
    middle->addLayout(side, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportCsv);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    // The text grows with the window: a minimum size that grew with it would make the window
    // larger, and the text larger again.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addLayout(filters);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    m_desktopPoints = font().pointSizeF();
    // Maximised, as the other windows are.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);

    connect(m_learner, &QComboBox::currentIndexChanged, this, &HistoryWindow::showRuns);
    connect(m_lesson, &QComboBox::currentIndexChanged, this, &HistoryWindow::showRuns);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &HistoryWindow::showChosenRun);
    connect(m_practise, &QPushButton::clicked, this, &HistoryWindow::practiseRunMissed);
    connect(exportCsv, &QPushButton::clicked, this, &HistoryWindow::exportShownRuns);
    connect(m_remove, &QPushButton::clicked, this, &HistoryWindow::askToRemoveLearner);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    reload();
}

void HistoryWindow::reload()
{
    history::HistoryStore* store = m_services.history.store();
    if (!store) {
        m_services.prompts.message(texts::historyUnavailable(), texts::historyTitle(), common::Buttons::Ok,
                                   common::Icon::Warning);
    }
    tellWhatTheHistoryDid();
    const QVariant learner = m_learner->currentData();
    const QVariant lesson = m_lesson->currentData();
    {
        const QSignalBlocker quietLearner(m_learner);
        const QSignalBlocker quietLesson(m_lesson);
        m_learner->clear();
        m_learner->addItem(texts::everyone());
        m_lesson->clear();
        m_lesson->addItem(texts::allLessons());
        if (const auto learners =
                store ? store->learners() : common::Failure{history::StoreError::CannotOpen}) {
            for (const QString& name : *learners)
                m_learner->addItem(name, name);
        }
        if (const auto lessons =
                store ? store->lessons() : common::Failure{history::StoreError::CannotOpen}) {
            for (const history::KnownLesson& known : *lessons)
                m_lesson->addItem(QStringLiteral("%1 (%2)").arg(known.title, known.path), known.sha256);
        }
        m_learner->setCurrentIndex(std::max(0, m_learner->findData(learner)));
        m_lesson->setCurrentIndex(std::max(0, m_lesson->findData(lesson)));
    }
    showRuns();
}

// A file set aside or left unwritten is said before its runs are shown, so that a short list is
// never left without a word.
void HistoryWindow::tellWhatTheHistoryDid()
{
    for (const history::HistoryNotice& notice :
         m_services.history.untoldNotices(history::NoticeReader::HistoryWindow))
        m_services.prompts.message(texts::historyNotice(notice), texts::historyTitle(), common::Buttons::Ok,
                                   common::Icon::Warning);
}

void HistoryWindow::showRuns()
{
    history::HistoryStore* store = m_services.history.store();
    history::RunFilter filter;
    if (m_learner->currentIndex() > 0)
        filter.learner = m_learner->currentData().toString();
    if (m_lesson->currentIndex() > 0)
        filter.lessonSha256 = m_lesson->currentData().toString();
    auto runs = store ? store->runs(filter) : common::Failure{history::StoreError::CannotOpen};
    m_runs->setRuns(runs ? std::move(*runs) : std::vector<history::StoredRun>{});
    showProgress(shownRuns());
    m_remove->setEnabled(filter.learner.has_value());

    m_mostMissed->clear();
    if (filter.lessonSha256 && store) {
        m_mostMissedHeading->setText(texts::mostMissedHeading());
        if (auto missed = store->mostMissed(*filter.lessonSha256, filter.learner)) {
            for (const history::MissedCount& count : *missed)
                m_mostMissed->addItem(
                    texts::mostMissedLine(count.question, count.correctAnswer, count.times));
        }
    } else {
        m_mostMissedHeading->setText(texts::chooseALesson());
    }
    showChosenRun();
}

void HistoryWindow::showProgress(const std::vector<history::StoredRun>& runs)
{
    if (m_learner->currentIndex() > 0 && m_lesson->currentIndex() > 0)
        m_progress->setProgress(progressOf(runs), texts::noRunsYet());
    else
        m_progress->setProgress({}, texts::chooseForProgress());
}

void HistoryWindow::scaleText()
{
    const double scale =
        std::min(double(width()) / kDesignSize.width(), double(height()) / kDesignSize.height());
    QFont scaled = font();
    scaled.setPointSizeF(std::max(m_desktopPoints, m_desktopPoints * scale));
    if (scaled != font())
        setFont(scaled);
}

void HistoryWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scaleText();
}

std::optional<history::StoredRun> HistoryWindow::chosenRun() const
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return m_runs->run(m_sorted->mapToSource(current).row());
}

void HistoryWindow::showChosenRun()
{
    m_runMissed->clear();
    m_chosenQuestions.clear();
    const auto run = chosenRun();
    history::HistoryStore* store = m_services.history.store();
    if (run && store) {
        if (auto asked = store->questions(run->id))
            m_chosenQuestions = std::move(*asked);
    }
    bool anyMissed = false;
    for (const history::AskedQuestion& question : m_chosenQuestions) {
        if (!question.right) {
            m_runMissed->addItem(
                texts::missedLine(question.question, question.correctAnswer, question.firstAnswer));
            anyMissed = true;
        }
    }
    // What to do while the list is empty, until a run is chosen.
    if (!run)
        m_runMissed->addItem(texts::chooseARun());
    m_practise->setEnabled(anyMissed);
}

void HistoryWindow::practiseRunMissed()
{
    const auto run = chosenRun();
    if (!run)
        return;
    const PracticeRefusal refusal = startPracticeOf(run->run, m_chosenQuestions, m_state, m_bank,
                                                    m_services.clock.timeOfDay(), m_services.files);
    switch (refusal) {
    case PracticeRefusal::None:
        m_state.Learner = run->run.learner.isEmpty() ? m_state.Learner : run->run.learner;
        emit practiceStarted();
        return;
    case PracticeRefusal::NothingMissed:
        m_services.prompts.message(texts::practiceNothingMissed(), texts::historyTitle(), common::Buttons::Ok,
                                   common::Icon::Information);
        return;
    case PracticeRefusal::LessonGone:
        m_services.prompts.message(texts::practiceLessonGone(run->run.lessonPath), texts::historyTitle(),
                                   common::Buttons::Ok, common::Icon::Warning);
        return;
    case PracticeRefusal::LessonChanged:
        m_services.prompts.message(texts::practiceLessonChanged(run->run.lessonPath), texts::historyTitle(),
                                   common::Buttons::Ok, common::Icon::Warning);
        return;
    }
}

std::vector<history::StoredRun> HistoryWindow::shownRuns() const
{
    std::vector<history::StoredRun> runs;
    runs.reserve(size_t(m_sorted->rowCount()));
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        runs.push_back(m_runs->run(m_sorted->mapToSource(m_sorted->index(row, 0)).row()));
    return runs;
}

void HistoryWindow::exportShownRuns()
{
    const auto path = m_services.prompts.openFile({texts::exportCsvTitle(),
                                                   {{texts::csvFilesFilter(), QStringLiteral("*.csv")}},
                                                   QDir::homePath(),
                                                   QStringLiteral("history.csv")});
    if (!path)
        return;
    QSaveFile file(*path);
    // The learners' results are theirs: the copy is as private as the history.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(history::runsCsv(shownRuns())) < 0 || !file.commit()) {
        m_services.prompts.message(texts::exportFailed(*path), texts::historyTitle(), common::Buttons::Ok,
                                   common::Icon::Warning);
    }
}

void HistoryWindow::askToRemoveLearner()
{
    if (m_learner->currentIndex() <= 0)
        return;
    const QString learner = m_learner->currentData().toString();
    if (m_services.prompts.message(texts::removeLearnerQuestion(learner), texts::historyTitle(),
                                   common::Buttons::YesNo, common::Icon::Warning) != common::Answer::Yes)
        return;
    if (history::HistoryStore* store = m_services.history.store())
        (void)store->removeLearner(learner);
    m_learner->setCurrentIndex(0);
    reload();
}

} // namespace runner
