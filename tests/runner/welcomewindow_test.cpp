#include "common/ui/geometry.h"
#include "common/ui/scaledarea.h"
#include "common/ui/scaleddialogs.h"
#include "common/ui/threedbutton.h"
#include "runner/ui/welcomewindow.h"
#include "tests/runner/fakeservices.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/scaledlayout.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace runner;

class WelcomeWindowTest : public ::testing::Test {
protected:
    static support::LessonBuilder oneQuestionLesson()
    {
        return support::LessonBuilder()
            .header(QStringLiteral("Sums"), QStringLiteral("20"), {}, {}, QStringLiteral("1"))
            .question(QStringLiteral("1+1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                      QStringLiteral("5"), QStringLiteral("1"));
    }

    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    FakeServices fakes;
    support::ScriptedPrompts& prompts = fakes.prompts;
    support::FakeClock& clock = fakes.clock;
    support::ScriptedRandom& random = fakes.random;
    int& ends = fakes.ends;
    RunnerServices& services = fakes.services;
    SessionState state;
    QuestionBank bank;
    std::unique_ptr<WelcomeWindow> window = std::make_unique<WelcomeWindow>(state, bank, services);
};

TEST_F(WelcomeWindowTest, LoadsWithCaptionBannerAndMenu)
{
    state.LessonTitle = QStringLiteral("Old lesson");
    window = std::make_unique<WelcomeWindow>(state, bank, services);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Multiple Choice Test #1"));
    EXPECT_EQ(state.LessonTitle, QStringLiteral("Multiple Choice Test #1"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_GE(random.seeds, 1);

    auto* banner = window->findChild<ui::ThreeDButton*>(QStringLiteral("Banner"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->text(), QStringLiteral("WELCOME   TO   QUELLORA VER. 2.00"));
    EXPECT_EQ(banner->font().pointSizeF(), 15.75);
    EXPECT_TRUE(banner->font().bold());
    banner->click();
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(ends, 0);

    auto* picture = window->findChild<QWidget*>(QStringLiteral("TitlePicture"));
    ASSERT_TRUE(picture);
    window->resize(1200, 700);
    EXPECT_EQ(picture->width(), ui::ScaledArea::of(*window)->area().width()) << "as wide as the design area";
    // Drawn at the size shown: the chalkboard's frame and board, and the night sky around them.
    const QImage shown = picture->grab().toImage();
    EXPECT_EQ(shown.size(), picture->size() * picture->devicePixelRatioF());
    const auto at = [&](double x, double y) {
        return shown.pixelColor(int(x * shown.width()), int(y * shown.height()));
    };
    EXPECT_EQ(at(10 / 646.0, 10 / 381.0), QColor(0, 0, 128));
    EXPECT_EQ(at(50 / 646.0, 190 / 381.0), QColor(0, 128, 0));
    EXPECT_FALSE(picture->accessibleName().isEmpty());
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(picture);
    ASSERT_TRUE(described);
    EXPECT_EQ(described->role(), QAccessible::Graphic);
    // The banner is drawn as a button but nothing presses it: it is read as text.
    QAccessibleInterface* bannerRead = QAccessible::queryAccessibleInterface(banner);
    EXPECT_EQ(bannerRead->role(), QAccessible::StaticText);
    EXPECT_EQ(bannerRead->text(QAccessible::Name), QString(banner->text()).remove(u'&'));

    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("FileMenu"))->title(), QStringLiteral("&File"));
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("HelpsMenu"))->title(), QStringLiteral("&Helps"));
    EXPECT_EQ(action("ExitItem")->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(action("HelpsItem")->text(), QStringLiteral("&Helps"));
    EXPECT_EQ(action("Continue")->text(), QStringLiteral("&Continue"));
    EXPECT_TRUE(window->menuBar()->actions().contains(action("Continue"))) << "a command on the bar itself";
}

TEST_F(WelcomeWindowTest, ExitEndsAtOnce)
{
    action("ExitItem")->trigger();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(WelcomeWindowTest, CancelInTheOpenDialogGivesTheDataFileMessageAndTheEnd)
{
    action("Continue")->trigger();
    ASSERT_EQ(prompts.asked.size(), 2u);
    const auto& dialog = prompts.asked[0].request;
    EXPECT_EQ(dialog.title, QStringLiteral("Open Data File"));
    EXPECT_EQ(dialog.filters,
              (QList<common::NameFilter>{{"Text Files (*.txt)", "*.txt"}, {"All Files (*.*)", "*"}}))
        << "All Files lists names without a dot too";
    EXPECT_EQ(dialog.folder, QDir::homePath());
    EXPECT_TRUE(dialog.fileName.isEmpty());

    const auto& box = prompts.asked[1];
    EXPECT_EQ(box.text, QStringLiteral("There is no data file or there is a problem in data file!"));
    EXPECT_EQ(box.title, QStringLiteral("QUELLORA"));
    EXPECT_EQ(box.buttons, common::Buttons::Ok);
    EXPECT_EQ(box.icon, common::Icon::None);
    EXPECT_EQ(ends, 1);
}

TEST_F(WelcomeWindowTest, ALoadedLessonStartsTheClockAfterTheCountPrompt)
{
    const support::TempLesson lesson = oneQuestionLesson().write();
    prompts.files.push_back(lesson.path());
    prompts.inputs.push_back(QStringLiteral("1"));
    prompts.whileAsking = [this](const support::ScriptedPrompts::Asked&) {
        clock.now = clock.now.addSecs(30);
    };
    QSignalSpy started(window.get(), &WelcomeWindow::runStarted);

    action("Continue")->trigger();
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(state.LessonPath, lesson.path());
    EXPECT_EQ(state.StartTime, QTime(9, 1, 0)) << "taken after both questions were answered";
    EXPECT_EQ(ends, 0);
}

TEST_F(WelcomeWindowTest, AnEmptyCountAnswerEndsSilently)
{
    const support::TempLesson lesson = oneQuestionLesson().write();
    prompts.files.push_back(lesson.path());
    action("Continue")->trigger();
    EXPECT_EQ(prompts.messageTexts().size(), 0u);
    EXPECT_EQ(ends, 1);
}

TEST_F(WelcomeWindowTest, HelpsShowsFiveBoxesEveryTime)
{
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(::testing::Message() << "time " << time + 1);
        prompts.asked.clear();
        action("HelpsItem")->trigger();
        ASSERT_EQ(prompts.asked.size(), 5u);
        EXPECT_TRUE(prompts.asked[0].text.startsWith(QStringLiteral("Quellora W95 Ver. 2.00\n\n")));
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(::testing::Message() << "box " << i + 1);
            EXPECT_EQ(prompts.asked[i].title, QStringLiteral("QUELLORA"));
            EXPECT_EQ(prompts.asked[i].buttons, common::Buttons::Ok);
            EXPECT_EQ(prompts.asked[i].icon, common::Icon::None);
            EXPECT_FALSE(prompts.asked[i].text.contains(QLatin1Char('\r')));
            if (i > 0) {
                EXPECT_TRUE(prompts.asked[i].text.startsWith(QLatin1Char('\n'))) << i;
            }
        }
    }
    EXPECT_EQ(ends, 0);
}

class WelcomeWindowSize : public WelcomeWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(WelcomeWindowSize, FillsTheWindowAndNeverShrinksBelowItsDesign)
{
    support::expectScaledLayout(*window, *ui::ScaledArea::of(*window), GetParam());
    window->resize(200, 100); // what a double-click on the title bar once made of it
    EXPECT_GE(window->centralWidget()->width(), ui::twips(9555));
    EXPECT_GE(window->centralWidget()->height(), ui::twips(7335));
}

INSTANTIATE_TEST_SUITE_P(WelcomeWindow, WelcomeWindowSize, ::testing::ValuesIn(support::kScreenSizes),
                         support::screenSizeName);

namespace {

QStringList learnerItems(const WelcomeWindow& window)
{
    QStringList items;
    for (const QAction* item : window.findChild<QMenu*>(QStringLiteral("LearnerMenu"))->actions()) {
        if (!item->isSeparator())
            items.push_back(item->text() + (item->isChecked() ? QStringLiteral(" *") : QString()));
    }
    return items;
}

// The learner and the menu are read from the history once the window's first picture is out.
void waitForFirstPaint(const WelcomeWindow& window)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !learnerItems(window).isEmpty(); }));
}

} // namespace

// The learner menu lists the names used before, the one chosen marked; a new name or nobody is
// chosen from it, and the choice is there at the next start.
TEST_F(WelcomeWindowTest, TheLearnerChosenIsListedAndRememberedForTheNextStart)
{
    for (const char* name : {"Ben", "Ann"}) {
        history::RunRecord run;
        run.learner = QString::fromLatin1(name);
        ASSERT_TRUE(fakes.history.store()->finishRun(std::nullopt, run, {}));
    }
    window = std::make_unique<WelcomeWindow>(state, bank, services);
    waitForFirstPaint(*window);
    EXPECT_EQ(learnerItems(*window),
              (QStringList{"Ann", "Ben", "&New learner...", "N&obody *", "&Scanning..."}));

    prompts.inputs = {QStringLiteral("  Cleo   Smith ")};
    action("NewLearnerItem")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(state.Learner, QStringLiteral("Cleo Smith"));
    EXPECT_EQ(learnerItems(*window),
              (QStringList{"Ann", "Ben", "Cleo Smith *", "&New learner...", "N&obody", "&Scanning..."}));

    SessionState nextStart;
    WelcomeWindow next(nextStart, bank, services);
    waitForFirstPaint(next);
    EXPECT_EQ(nextStart.Learner, QStringLiteral("Cleo Smith"));

    window->findChildren<QAction*>(QStringLiteral("LearnerItem")).front()->trigger();
    EXPECT_EQ(state.Learner, QStringLiteral("Ann"));
    action("NobodyItem")->trigger();
    EXPECT_EQ(state.Learner, QString());
    SessionState third;
    WelcomeWindow again(third, bank, services);
    waitForFirstPaint(again);
    EXPECT_EQ(third.Learner, QString());
    EXPECT_EQ(ends, 0);
}

// The history is not opened for the first picture; the learner kept and the menu come after it,
// and a lesson started before that picture (named on the command line) is still the learner's.
TEST_F(WelcomeWindowTest, TheHistoryIsReadAfterTheFirstPaintOrAtTheStartOfARun)
{
    history::Recorder(fakes.historyFolder.path(), lesson::posixFileOps()).setLearner(QStringLiteral("Ann"));
    const auto opens = [&] { return fakes.storeFaults.calls[history::StoreStep::Open]; };
    window = std::make_unique<WelcomeWindow>(state, bank, services);
    EXPECT_EQ(opens(), 0) << "not before the window is painted";
    waitForFirstPaint(*window);
    EXPECT_EQ(opens(), 1);
    EXPECT_EQ(state.Learner, QStringLiteral("Ann"));
    EXPECT_EQ(learnerItems(*window), (QStringList{"Ann *", "&New learner...", "N&obody", "&Scanning..."}));

    const auto lesson = oneQuestionLesson().write();
    SessionState commandLineStart;
    WelcomeWindow started(commandLineStart, bank, services);
    prompts.inputs = {QStringLiteral("1")};
    started.openLesson(lesson.path());
    EXPECT_EQ(commandLineStart.Learner, QStringLiteral("Ann"));
    EXPECT_EQ(ends, 0);
}

// A history that cannot be opened leaves the menu with a new name and nobody; the run goes on.
TEST_F(WelcomeWindowTest, AHistoryThatCannotBeOpenedLeavesNewLearnerAndNobody)
{
    fakes.storeFaults.failFrom(history::StoreStep::Open, 1, history::StoreError::CannotOpen);
    waitForFirstPaint(*window);
    EXPECT_EQ(learnerItems(*window), (QStringList{"&New learner...", "N&obody *", "&Scanning..."}));
    EXPECT_TRUE(prompts.asked.empty()) << "a failure is only remembered";
    EXPECT_EQ(ends, 0);
}

TEST_F(WelcomeWindowTest, ANewLearnerNameIsBoundedAndCancelKeepsTheChoice)
{
    waitForFirstPaint(*window);
    prompts.inputs = {QString(61, QLatin1Char('x')), QString()};
    action("NewLearnerItem")->trigger();
    EXPECT_EQ(prompts.messageTexts(),
              std::vector<QString>{QStringLiteral("A learner's name has at most 60 characters.")});
    action("NewLearnerItem")->trigger();
    EXPECT_EQ(state.Learner, QString());
    EXPECT_EQ(prompts.asked.size(), 3u) << "no message after Cancel";
}

// The learner is named under the banner, large; a click, Space or Return opens the choice there,
// and a new name is asked for under the window's own title.
TEST_F(WelcomeWindowTest, ShowsWhoIsLearningAndOpensTheChoiceOnAClickOrAKey)
{
    history::Recorder(fakes.historyFolder.path(), lesson::posixFileOps())
        .setLearner(QStringLiteral("Mia & Jo"));
    window = std::make_unique<WelcomeWindow>(state, bank, services);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    waitForFirstPaint(*window);
    auto& line = *window->findChild<ui::ThreeDButton*>(QStringLiteral("LearnerChoice"));
    EXPECT_EQ(line.text(), QStringLiteral("Mia && Jo is learning")) << "the ampersand shown";
    EXPECT_GT(line.font().pointSizeF(),
              window->findChild<ui::ThreeDButton*>(QStringLiteral("Banner"))->font().pointSizeF())
        << "larger than the banner";
    auto& choice = *window->findChild<QMenu*>(QStringLiteral("LearnerMenu"));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(choice.isVisible()) << QKeySequence(key).toString().toStdString();
        choice.hide();
    }
    QTest::mouseClick(&line, Qt::LeftButton);
    EXPECT_TRUE(choice.isVisible());
    EXPECT_NEAR(choice.geometry().center().x(), line.mapToGlobal(line.rect().center()).x(), 2)
        << "under the line's middle";
    EXPECT_EQ(choice.font().pointSizeF(), ui::dialogFont(window.get()).pointSizeF()) << "at the boxes' scale";
    choice.hide();

    action("NobodyItem")->trigger();
    EXPECT_EQ(line.text(), QStringLiteral("Who is learning?"));
    prompts.inputs = {QStringLiteral("Cleo")};
    action("NewLearnerItem")->trigger();
    EXPECT_EQ(line.text(), QStringLiteral("Cleo is learning"));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].title, window->windowTitle());
    EXPECT_EQ(ends, 0);
}
