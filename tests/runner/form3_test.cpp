#include "fakeservices.h"
#include "form3.h"
#include "geometry.h"
#include "threedpanel.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace runner;

class ResultsWindow : public ::testing::Test {
protected:
    void open()
    {
        fakes.random.numbers = {0.0, 0.5, 1.0 - 1e-9}; // the background: 0, 128, 255
        window = std::make_unique<Form3>(state, fakes.services);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ThreeDPanel* panel(const char* name) const
    {
        return window->findChild<ThreeDPanel*>(QString::fromLatin1(name));
    }
    void pressF2()
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_F2);
    }
    QColor pixelAtCentreOf(const QImage& image, const char* name) const
    {
        return image.pixelColor(panel(name)->geometry().center());
    }

    FakeServices fakes;
    SessionState state = [] {
        SessionState s;
        s.LessonTitle = QStringLiteral("Colours");
        s.QuestionsToAsk = 10;
        s.QuestionCounter = 11;
        s.Score = 7;
        s.StartTime = QTime(8, 58, 55);
        return s;
    }();
    std::unique_ptr<Form3> window;
};

TEST_F(ResultsWindow, ShowsTheRunOnARandomGround)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Colours"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 128, 255));
    EXPECT_DOUBLE_EQ(state.Score, 0.7);

    struct Expected {
        const char* name;
        QRect place;
        QString text;
        double points;
        QColor textColour;
        QColor ground;
    };
    const QColor red(255, 0, 0), yellow(255, 255, 128), green(128, 255, 128), cyan(128, 255, 255);
    const Expected panels[] = {
        {"Panel3D5", twipsRect(1200, 120, 7095, 735), "Colours", 24, red, yellow},
        {"Panel3D4", twipsRect(2280, 960, 4935, 615), "TODAY'S DATE : 22/12/2026", 18, red, yellow},
        {"Panel3D8", twipsRect(1680, 1680, 6135, 615), "TOTAL TIME ELAPSED : 00:01:05", 18, red, yellow},
        {"Panel3D6", twipsRect(1440, 2400, 6615, 645), "TOTAL NUMBER OF QUESTION : 10", 18, red, yellow},
        {"Panel3D7", twipsRect(1200, 3120, 6975, 855), "", 24, QColor(128, 128, 128), yellow},
        {"Panel3D9", twipsRect(600, 4080, 8415, 735), "YOU MADE 70%, YOUR GRADE IS:", 18.75, red, green},
        {"Panel3D2", twipsRect(3840, 4920, 1935, 1815), "C", 78, red, green},
        {"Panel3D3", twipsRect(360, 5520, 1815, 855), "PRINT", 24, red, cyan},
        {"Panel3D1", twipsRect(7440, 5520, 1815, 855), "EXIT", 24, red, cyan},
    };
    for (const Expected& e : panels) {
        ThreeDPanel* p = panel(e.name);
        ASSERT_TRUE(p) << e.name;
        EXPECT_EQ(p->geometry(), e.place) << e.name;
        EXPECT_EQ(p->text(), e.text) << e.name;
        EXPECT_EQ(p->font().pointSizeF(), e.points) << e.name;
        EXPECT_EQ(p->palette().color(QPalette::WindowText), e.textColour) << e.name;
        EXPECT_EQ(p->palette().color(QPalette::Window), e.ground) << e.name;
        EXPECT_TRUE(p->isVisible()) << e.name;
    }
    EXPECT_TRUE(panel("Panel3D2")->font().bold());
    EXPECT_TRUE(panel("Panel3D3")->font().bold());
    EXPECT_FALSE(panel("Panel3D5")->font().bold());
    EXPECT_EQ(panel("Panel3D5")->font().family(), QStringLiteral("Liberation Serif"));
}

TEST_F(ResultsWindow, F2CancelChangesNothingAndF2AsksAgain)
{
    open();
    pressF2();
    pressF2();
    ASSERT_EQ(fakes.prompts.asked.size(), 2u);
    for (const auto& asked : fakes.prompts.asked) {
        EXPECT_EQ(asked.kind, ScriptedPrompts::Kind::Input);
        EXPECT_EQ(asked.text, QStringLiteral("PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"));
        EXPECT_EQ(asked.title, QStringLiteral("ENTER YOUR NAME"));
        EXPECT_EQ(asked.initial, QString());
    }
    EXPECT_TRUE(fakes.printer.printed.empty());
    EXPECT_TRUE(panel("Panel3D3")->isVisible());
    EXPECT_EQ(panel("Panel3D7")->text(), QString());
    EXPECT_EQ(fakes.ends, 0);
}

TEST_F(ResultsWindow, F2WithANamePrintsItWithoutTheButtonsThenOffersAnotherRun)
{
    open();
    QSignalSpy anotherRun(window.get(), &Form3::anotherRunRequested);
    fakes.prompts.inputs = {QStringLiteral("Ann")};
    fakes.prompts.answers = {Answer::No};
    QTest::keyClick(window.get(), Qt::Key_Space); // does nothing
    pressF2();

    EXPECT_EQ(panel("Panel3D7")->text(), QStringLiteral("Ann"));
    EXPECT_FALSE(panel("Panel3D3")->isVisible());
    EXPECT_FALSE(panel("Panel3D1")->isVisible());
    ASSERT_EQ(fakes.printer.printed.size(), 1u);
    const Certificate& printed = fakes.printer.printed.front();
    EXPECT_EQ(printed.learnerName, QStringLiteral("Ann"));
    EXPECT_EQ(printed.lessonTitle, QStringLiteral("Colours"));
    EXPECT_EQ(printed.date, QDate(2026, 12, 22));
    const QImage& image = printed.image;
    EXPECT_EQ(image.size(), window->size() * image.devicePixelRatio());
    const QColor ground(0, 128, 255);
    EXPECT_EQ(pixelAtCentreOf(image, "Panel3D3"), ground) << "PRINT is not on paper";
    EXPECT_EQ(pixelAtCentreOf(image, "Panel3D1"), ground) << "EXIT is not on paper";
    EXPECT_EQ(image.pixelColor(panel("Panel3D7")->geometry().topLeft() + QPoint(8, 8)),
              QColor(255, 255, 128));

    ASSERT_EQ(fakes.prompts.asked.size(), 2u);
    const auto& question = fakes.prompts.asked[1];
    EXPECT_EQ(question.text, QStringLiteral("Do you want to run another session?"));
    EXPECT_EQ(question.title, QStringLiteral("Colours"));
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    EXPECT_EQ(question.icon, Icon::None);
    EXPECT_EQ(anotherRun.count(), 0);
    EXPECT_EQ(fakes.ends, 1);
}

TEST_F(ResultsWindow, PrintThenCancelPrintsAnEmptyNameAndEnds)
{
    open();
    QTest::mouseClick(panel("Panel3D3"), Qt::LeftButton);
    ASSERT_EQ(fakes.prompts.asked.size(), 1u);
    EXPECT_EQ(fakes.prompts.asked[0].text, QStringLiteral("PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"));
    EXPECT_EQ(fakes.prompts.asked[0].title, QStringLiteral("Colours"));
    ASSERT_EQ(fakes.printer.printed.size(), 1u);
    EXPECT_EQ(fakes.printer.printed[0].learnerName, QString());
    EXPECT_FALSE(panel("Panel3D1")->isVisible());
    EXPECT_EQ(fakes.ends, 1);
}

TEST_F(ResultsWindow, ExitEndsAtOnce)
{
    open();
    QTest::mouseClick(panel("Panel3D1"), Qt::LeftButton);
    EXPECT_EQ(fakes.ends, 1);
    EXPECT_TRUE(fakes.prompts.asked.empty());
    EXPECT_TRUE(fakes.printer.printed.empty());
}

TEST_F(ResultsWindow, ALongTitleAndNameAreShownWhole)
{
    state.LessonTitle = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    open();
    fakes.prompts.inputs = {QStringLiteral("Maximilian Alexander Wolfgang von Habsburg")};
    pressF2();
    for (const char* name : {"Panel3D5", "Panel3D7"}) {
        ThreeDPanel* p = panel(name);
        EXPECT_LE(QFontMetrics(p->font()).horizontalAdvance(p->text()), p->contentsRect().width()) << name;
    }
}
