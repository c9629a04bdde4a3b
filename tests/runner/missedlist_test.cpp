#include "common/ui/scaledarea.h"
#include "common/ui/threedbutton.h"
#include "common/ui/threedpanel.h"
#include "runner/core/runstart.h"
#include "runner/ui/missedlist.h"
#include "runner/ui/resultswindow.h"
#include "tests/runner/fakeservices.h"
#include "tests/support/ink.h"
#include "tests/support/rownames.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace runner;

namespace {

// A finished run of `asked` questions of the lesson Colours, with these missed.
SessionState finishedRun(int asked, std::vector<MissedQuestion> missed)
{
    SessionState state;
    state.LessonTitle = QStringLiteral("Colours");
    state.LessonFontSize = 20;
    state.QuestionsToAsk = asked;
    state.QuestionCounter = asked + 1;
    state.Score = asked - int(missed.size());
    state.StartTime = QTime(8, 58, 55);
    state.Missed = std::move(missed);
    return state;
}

} // namespace

class MissedOnResults : public ::testing::Test {
protected:
    void open()
    {
        window = std::make_unique<ResultsWindow>(state, fakes.services);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    MissedList& list() const { return *window->findChild<MissedList*>(QStringLiteral("MissedList")); }
    ui::ThreeDButton& practise() const
    {
        return *window->findChild<ui::ThreeDButton*>(QStringLiteral("PractiseMissed"));
    }
    QString heading() const
    {
        return window->findChild<ui::ThreeDPanel*>(QStringLiteral("MissedHeading"))->text();
    }
    std::vector<QString> lines() const
    {
        std::vector<QString> shown;
        for (int i = 0; i < list().count(); ++i)
            shown.push_back(list().item(i)->text());
        return shown;
    }
    void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key);
    }

    FakeServices fakes;
    SessionState state = finishedRun(12, {{5, "expand", "widen", "shrink"},
                                          {9, "Not the\r\nsame", "different", std::nullopt},
                                          {3, "hot", "cold", "warm"}});
    std::unique_ptr<ResultsWindow> window;
};

TEST_F(MissedOnResults, ListsEachWithItsAnswerInTheOrderAskedForTheEyeAndTheScreenReader)
{
    open();
    EXPECT_EQ(heading(), QStringLiteral("MISSED QUESTIONS"));
    EXPECT_EQ(lines(),
              (std::vector<QString>{"expand: widen (you chose: shrink)", "Not the same: different (skipped)",
                                    "hot: cold (you chose: warm)"}))
        << "a lesson's line break is a blank in a line of the list";
    EXPECT_EQ(list().font().family(), QStringLiteral("Liberation Serif")) << "the lesson's font";

    QAccessibleInterface* missed = QAccessible::queryAccessibleInterface(&list());
    ASSERT_TRUE(missed);
    EXPECT_EQ(missed->role(), QAccessible::List);
    EXPECT_EQ(missed->text(QAccessible::Name), QStringLiteral("MISSED QUESTIONS"));
    std::vector<QString> heard;
    for (int i = 0; i < missed->childCount(); ++i) {
        EXPECT_EQ(missed->child(i)->role(), QAccessible::ListItem);
        heard.push_back(missed->child(i)->text(QAccessible::Name));
    }
    EXPECT_EQ(heard, (std::vector<QString>{"expand, right answer widen, you chose shrink",
                                           "Not the same, right answer different, skipped",
                                           "hot, right answer cold, you chose warm"}));

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&practise());
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("PRACTISE MISSED"));
    EXPECT_TRUE(button->text(QAccessible::Description).endsWith(QStringLiteral("Key: M")));
    EXPECT_TRUE(practise().isEnabled());
}

TEST_F(MissedOnResults, NothingMissedSaysSoAndOffersNoPractice)
{
    state = finishedRun(12, {});
    open();
    QSignalSpy practice(window.get(), &ResultsWindow::practiceStarted);
    EXPECT_EQ(lines(), (std::vector<QString>{"Nothing missed"}));
    EXPECT_FALSE(practise().isEnabled());
    EXPECT_EQ(practise().toolTip(),
              QStringLiteral("Nothing was missed, so there is nothing to practise. Key: M"));
    EXPECT_EQ(practise().accessibleDescription(), practise().toolTip());
    press(Qt::Key_M);
    EXPECT_EQ(practice.count(), 0);
    EXPECT_FALSE(isPractice(state));
    EXPECT_EQ(state.QuestionsToAsk, 12);
}

// M and the button start the practice at once: nothing is asked, the count is the number missed.
TEST_F(MissedOnResults, MOrTheButtonStartsAPracticeOfTheMissedAtOnce)
{
    for (const bool byKey : {true, false}) {
        state = finishedRun(12, {{5, "expand", "widen", "shrink"}, {3, "hot", "cold", "warm"}});
        open();
        QSignalSpy practice(window.get(), &ResultsWindow::practiceStarted);
        fakes.clock.now = QTime(9, 30);
        if (byKey)
            press(Qt::Key_M);
        else
            QTest::mouseClick(&practise(), Qt::LeftButton);
        EXPECT_EQ(practice.count(), 1) << (byKey ? "M" : "the button");
        EXPECT_EQ(state.PracticeRows, (std::vector<int>{3, 1}));
        EXPECT_EQ(state.QuestionsToAsk, 2);
        EXPECT_EQ(state.StartTime, QTime(9, 30));
        EXPECT_TRUE(fakes.prompts.asked.empty());
        EXPECT_EQ(fakes.ends, 0);
    }
}

TEST_F(MissedOnResults, APracticeSaysWhatItPractised)
{
    state = finishedRun(3, {{3, "hot", "cold", "warm"}});
    state.PracticeRows = {1, 4, 6};
    open();
    // One heading in its box, and the lesson's title whole in its own.
    EXPECT_EQ(heading(), QStringLiteral("MISSED AGAIN IN THIS PRACTICE"));
    EXPECT_EQ(window->findChild<ui::ThreeDPanel*>(QStringLiteral("TitlePanel"))->text(),
              QStringLiteral("Colours"));
}

// The certificate hides the buttons, this one too, and with it goes the way to a practice.
TEST_F(MissedOnResults, OnceTheCertificateIsPrintedThereIsNoPractice)
{
    open();
    QSignalSpy practice(window.get(), &ResultsWindow::practiceStarted);
    fakes.prompts.inputs = {QStringLiteral("Ann")};
    fakes.prompts.answers = {common::Answer::Yes};
    press(Qt::Key_F2);
    ASSERT_EQ(fakes.printer.printed.size(), 1u);
    EXPECT_FALSE(practise().isVisible());
    press(Qt::Key_M);
    EXPECT_EQ(practice.count(), 0);
    EXPECT_FALSE(isPractice(state));
}

// The window takes every key, so it scrolls the list for the keyboard.
TEST_F(MissedOnResults, TheNavigationKeysScrollTheList)
{
    std::vector<MissedQuestion> many;
    for (int k = 0; k < 40; ++k)
        many.push_back({k + 2, QStringLiteral("Q%1").arg(k), QStringLiteral("right%1").arg(k), std::nullopt});
    state = finishedRun(40, many);
    open();
    QScrollBar& bar = *list().verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    press(Qt::Key_End);
    EXPECT_EQ(bar.value(), bar.maximum());
    press(Qt::Key_PageUp);
    EXPECT_LT(bar.value(), bar.maximum());
    press(Qt::Key_Home);
    EXPECT_EQ(bar.value(), 0);
    press(Qt::Key_Down);
    EXPECT_GT(bar.value(), 0);
}

// Tab reaches the list after EXIT, and with the focus the arrows go from line to line, so that a
// screen reader reads each missed question; Tab goes on to PRACTISE MISSED.
TEST_F(MissedOnResults, TabReachesTheListAndTheArrowsGoFromLineToLine)
{
    open();
    window->findChild<ui::ThreeDButton*>(QStringLiteral("Exit"))->setFocus();
    press(Qt::Key_Tab);
    ASSERT_TRUE(list().hasFocus());
    EXPECT_EQ(list().currentRow(), 0);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(list().currentRow(), 2);
    press(Qt::Key_Down);
    EXPECT_EQ(list().currentRow(), 2) << "the last line stays";
    press(Qt::Key_Home);
    EXPECT_EQ(list().currentRow(), 0);
    press(Qt::Key_Tab);
    EXPECT_TRUE(practise().hasFocus());
    EXPECT_EQ(fakes.ends, 0);
}

// The lines take their heights for a new font or width at once, so that the window's next
// picture shows them as they will stay, not once at their old heights and again at the new.
TEST_F(MissedOnResults, LinesAreLaidOutAnewAtOnceForANewFontAndWidth)
{
    open();
    MissedList& shown = list();
    const auto height = [&] { return shown.visualItemRect(shown.item(1)).height(); };
    const auto expectLaidOutFor = [&](const char* change) {
        const QImage next = shown.viewport()->grab().toImage();
        QCoreApplication::processEvents();
        // Asking for a line's place completes any layout the view has put off.
        for (int i = 0; i < shown.count(); ++i) {
            const QSize wanted = shown.itemDelegate()->sizeHint({}, shown.model()->index(i, 0));
            EXPECT_EQ(shown.visualItemRect(shown.item(i)).height(), wanted.height())
                << "line " << i << " after " << change;
        }
        EXPECT_EQ(shown.viewport()->grab().toImage(), next) << "drawn anew after " << change;
    };
    const int before = height();
    QFont larger = shown.font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    shown.setFont(larger);
    expectLaidOutFor("a larger font");
    const int large = height();
    EXPECT_GT(large, before);
    const QFont fitted = shown.shownFont();
    shown.resize(shown.width() * 5 / 6, shown.height());
    expectLaidOutFor("a narrower list");
    EXPECT_EQ(shown.shownFont(), fitted) << "every word still fits";
    EXPECT_GT(height(), large) << "the line wraps";
}

struct LinesCase {
    const char* name;
    QSize window;
    qint16 lessonPoints;
    int missed;
};

void PrintTo(const LinesCase& c, std::ostream* out)
{
    *out << c.name;
}

class MissedLinesWhole : public MissedOnResults, public ::testing::WithParamInterface<LinesCase> {};

// Where the text of the lines lies: the list drawn with its text against the list drawn without it,
// both on one plain ground.
QRegion inkOf(MissedList& list)
{
    const QPalette shown = list.palette();
    QPalette plain = shown;
    plain.setColor(QPalette::AlternateBase, shown.color(QPalette::Base));
    list.setPalette(plain);
    const QImage with = list.viewport()->grab().toImage();
    plain.setColor(QPalette::Text, shown.color(QPalette::Base));
    list.setPalette(plain);
    const QImage without = list.viewport()->grab().toImage();
    list.setPalette(shown);
    return support::differingPixels(with, without);
}

// Long words, wide letters, descenders and line breaks, at a small and a large window: every line,
// scrolled into view, lies whole in its own place.
TEST_P(MissedLinesWhole, EveryMissedQuestionIsShownWhole)
{
    const LinesCase& c = GetParam();
    const char* texts[][2] = {{"WWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWW"},
                              {"The day after today", "tomorrow"},
                              {"Needed, required", "necessary"},
                              {"grow jumpy", "quickly"},
                              {"At once,\r\nright now", "immediately"},
                              {"Tuesday's neighbour", "Wednesday"}};
    std::vector<MissedQuestion> missed;
    for (int k = 0; k < c.missed; ++k)
        missed.push_back({k + 2, texts[k % 6][0], texts[k % 6][1], std::nullopt});
    state = finishedRun(c.missed, missed);
    state.LessonFontSize = c.lessonPoints;
    open();
    window->resize(c.window);
    QCoreApplication::processEvents();

    MissedList& shown = list();
    ASSERT_EQ(shown.count(), c.missed);
    EXPECT_GE(shown.shownFont().pointSizeF(), 6);
    int linesHeight = 0;
    for (int i = 0; i < shown.count(); ++i)
        linesHeight += shown.visualItemRect(shown.item(i)).height();
    EXPECT_EQ(shown.verticalScrollBar()->isVisible(), linesHeight > shown.viewport()->height())
        << "a scroll bar exactly when the lines are more than the list holds";
    if (c.missed > 12) {
        EXPECT_TRUE(shown.verticalScrollBar()->isVisible());
    }
    for (int i = 0; i < shown.count(); ++i) {
        QListWidgetItem* line = shown.item(i);
        shown.scrollToItem(line);
        QCoreApplication::processEvents();
        const QRect place = shown.visualItemRect(line);
        EXPECT_TRUE(shown.viewport()->rect().contains(place)) << "line " << i << " scrolled into view";
        const QRegion ink = inkOf(shown) & place;
        ASSERT_FALSE(ink.isEmpty()) << "line " << i;
        // What does not fit is cut off at the text area, where a glyph cut off leaves ink on the
        // area's last row or column, so those must stay clear too.
        const QRect area = shown.textArea(place).adjusted(0, 0, -1, -1);
        // Clear of the line's edges by a share of the text's size, at every scale.
        const int padding = QFontMetrics(shown.shownFont()).height() / 4;
        EXPECT_GE(ink.boundingRect().left() - place.left(), padding) << "line " << i;
        EXPECT_GE(place.right() - ink.boundingRect().right(), padding) << "line " << i;
        const QRegion outside = ink - area;
        EXPECT_TRUE(outside.isEmpty())
            << "line " << i << " (" << line->text().toStdString() << "): ink at "
            << outside.boundingRect().x() << "," << outside.boundingRect().y() << " outside "
            << shown.textArea(place).width() << "x" << shown.textArea(place).height();
    }
}

INSTANTIATE_TEST_SUITE_P(ResultsWindow, MissedLinesWhole,
                         ::testing::Values(LinesCase{"small_window", {1024, 768}, 20, 12},
                                           LinesCase{"large_window", {1920, 1080}, 20, 12},
                                           LinesCase{"small_window_large_lesson_font", {1024, 768}, 60, 12},
                                           LinesCase{"large_window_small_lesson_font", {1920, 1080}, 10, 12},
                                           LinesCase{"small_window_scrolled", {1024, 768}, 20, 36},
                                           LinesCase{"large_window_scrolled", {1920, 1080}, 20, 60}),
                         support::RowName());
