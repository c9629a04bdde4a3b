#include "common/ui/geometry.h"
#include "common/ui/scaledarea.h"
#include "common/ui/threedbutton.h"
#include "common/ui/threedpanel.h"
#include "runner/ui/qtcertificateprinter.h"
#include "runner/ui/resultswindow.h"
#include "tests/runner/fakeservices.h"
#include "tests/runner/pdfpage.h"
#include "tests/runner/printservers.h"
#include "tests/support/rownames.h"
#include "tests/support/scaledlayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace runner;

class ResultsWindowTest : public ::testing::Test {
protected:
    void open()
    {
        fakes.random.numbers = {0.0, 0.5, 1.0 - 1e-9}; // the background: 0, 128, 255
        window = std::make_unique<ResultsWindow>(state, fakes.services);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ui::ThreeDPanel* panel(const char* name) const
    {
        return window->findChild<ui::ThreeDPanel*>(QString::fromLatin1(name));
    }
    ui::ThreeDButton* button(const char* name) const
    {
        return window->findChild<ui::ThreeDButton*>(QString::fromLatin1(name));
    }
    void pressF2()
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_F2);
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
    std::unique_ptr<ResultsWindow> window;
};

TEST_F(ResultsWindowTest, ShowsTheRunOnARandomGround)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Colours"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 128, 255));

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
        {"TitlePanel", ui::twipsRect(1200, 120, 7095, 735), "Colours", 24, red, yellow},
        {"DatePanel", ui::twipsRect(2280, 960, 4935, 615), "TODAY'S DATE : 22/12/2026", 18, red, yellow},
        {"ElapsedPanel", ui::twipsRect(1680, 1680, 6135, 615), "TOTAL TIME ELAPSED : 00:01:05", 18, red,
         yellow},
        {"QuestionsPanel", ui::twipsRect(1440, 2400, 6615, 645), "TOTAL NUMBER OF QUESTION : 10", 18, red,
         yellow},
        {"NamePanel", ui::twipsRect(1200, 3120, 6975, 855), "Print a certificate with a name: F2 or PRINT",
         24, QColor(64, 64, 64), yellow},
        {"PercentagePanel", ui::twipsRect(600, 4080, 8415, 735), "YOU MADE 70%, YOUR GRADE IS:", 18.75, red,
         green},
        {"GradePanel", ui::twipsRect(3840, 4920, 1935, 1815), "C", 78, red, green},
    };
    const ui::ScaledArea& area = *ui::ScaledArea::of(*window);
    for (const Expected& e : panels) {
        ui::ThreeDPanel* p = panel(e.name);
        ASSERT_TRUE(p) << e.name;
        EXPECT_EQ(area.designGeometry(*p), e.place) << e.name;
        EXPECT_EQ(p->text(), e.text) << e.name;
        EXPECT_EQ(area.designFont(*p).pointSizeF(), e.points) << e.name;
        EXPECT_EQ(p->palette().color(QPalette::WindowText), e.textColour) << e.name;
        EXPECT_EQ(p->palette().color(QPalette::Window), e.ground) << e.name;
        EXPECT_TRUE(p->isVisible()) << e.name;
    }
    // The two panels that act as buttons.
    const std::pair<const char*, QRect> buttons[] = {{"Print", ui::twipsRect(360, 5520, 1815, 855)},
                                                     {"Exit", ui::twipsRect(7440, 5520, 1815, 855)}};
    for (const auto& [name, place] : buttons) {
        ui::ThreeDButton* b = button(name);
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(area.designGeometry(*b), place) << name;
        EXPECT_EQ(area.designFont(*b).pointSizeF(), 24) << name;
        EXPECT_TRUE(b->font().bold()) << name;
        EXPECT_EQ(b->textColor(), red) << name;
        EXPECT_EQ(b->ground(), cyan) << name;
        EXPECT_TRUE(b->isVisible()) << name;
    }
    EXPECT_EQ(button("Print")->text(), QStringLiteral("PRINT"));
    EXPECT_EQ(button("Exit")->text(), QStringLiteral("EXIT"));
    EXPECT_TRUE(panel("GradePanel")->font().bold());
    EXPECT_FALSE(panel("TitlePanel")->font().bold());
    EXPECT_EQ(panel("TitlePanel")->font().family(), QStringLiteral("Liberation Serif"));
}

TEST_F(ResultsWindowTest, F2CancelChangesNothingAndF2AsksAgain)
{
    open();
    pressF2();
    pressF2();
    ASSERT_EQ(fakes.prompts.asked.size(), 2u);
    for (const auto& asked : fakes.prompts.asked) {
        EXPECT_EQ(asked.kind, support::ScriptedPrompts::Kind::Input);
        EXPECT_EQ(asked.text, QStringLiteral("PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"));
        EXPECT_EQ(asked.title, QStringLiteral("ENTER YOUR NAME"));
        EXPECT_EQ(asked.initial, QString());
    }
    EXPECT_TRUE(fakes.printer.printed.empty());
    EXPECT_TRUE(button("Print")->isVisible());
    EXPECT_EQ(panel("NamePanel")->text(), QStringLiteral("Print a certificate with a name: F2 or PRINT"));
    EXPECT_EQ(fakes.ends, 0);
}

TEST_F(ResultsWindowTest, F2WithANamePrintsItWithoutTheButtonsThenOffersAnotherRun)
{
    open();
    QSignalSpy anotherRun(window.get(), &ResultsWindow::anotherRunRequested);
    fakes.prompts.inputs = {QStringLiteral("Ann")};
    fakes.prompts.answers = {common::Answer::No};
    QTest::keyClick(window.get(), Qt::Key_Space); // does nothing
    pressF2();

    EXPECT_EQ(panel("NamePanel")->text(), QStringLiteral("Ann"));
    EXPECT_EQ(panel("NamePanel")->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_FALSE(button("Print")->isVisible());
    EXPECT_FALSE(button("Exit")->isVisible());
    ASSERT_EQ(fakes.printer.printed.size(), 1u);
    const Certificate& printed = fakes.printer.printed.front();
    EXPECT_EQ(printed.learnerName, QStringLiteral("Ann"));
    EXPECT_EQ(printed.lessonTitle, QStringLiteral("Colours"));
    EXPECT_EQ(printed.date, QDate(2026, 12, 22));
    EXPECT_EQ(printed.shownDate, QStringLiteral("22 December 2026")) << "the date in words";
    EXPECT_FALSE(printed.practice);
    EXPECT_EQ(printed.results.percent, 70);
    EXPECT_EQ(printed.results.grade, QStringLiteral("C"));
    EXPECT_EQ(printed.results.elapsed, QStringLiteral("00:01:05"));
    EXPECT_EQ(printed.results.questions, 10);

    ASSERT_EQ(fakes.prompts.asked.size(), 2u);
    const auto& question = fakes.prompts.asked[1];
    EXPECT_EQ(question.text, QStringLiteral("Do you want to run another session?"));
    EXPECT_EQ(question.title, QStringLiteral("Colours"));
    EXPECT_EQ(question.buttons, common::Buttons::YesNo);
    EXPECT_EQ(question.icon, common::Icon::None);
    EXPECT_EQ(anotherRun.count(), 0);
    EXPECT_EQ(fakes.ends, 1);
}

// PRINT asks for the name as F2 does; without one nothing is printed and the window stays, with a
// name the certificate is printed and the program ends without offering another run.
TEST_F(ResultsWindowTest, PrintAsksForTheNameAsF2DoesAndPrintsNothingWithoutOne)
{
    open();
    QTest::mouseClick(button("Print"), Qt::LeftButton);
    ASSERT_EQ(fakes.prompts.asked.size(), 1u);
    EXPECT_EQ(fakes.prompts.asked[0].text, QStringLiteral("PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"));
    EXPECT_EQ(fakes.prompts.asked[0].title, QStringLiteral("ENTER YOUR NAME"));
    EXPECT_TRUE(fakes.printer.printed.empty());
    EXPECT_TRUE(button("Exit")->isVisible());
    EXPECT_EQ(fakes.ends, 0);

    fakes.prompts.inputs = {QStringLiteral("Ann")};
    QTest::mouseClick(button("Print"), Qt::LeftButton);
    ASSERT_EQ(fakes.printer.printed.size(), 1u);
    EXPECT_EQ(fakes.printer.printed[0].learnerName, QStringLiteral("Ann"));
    EXPECT_FALSE(button("Exit")->isVisible());
    EXPECT_EQ(fakes.prompts.asked.size(), 2u) << "no other run is offered";
    EXPECT_EQ(fakes.ends, 1);
}

struct PlaceCase {
    const char* name;
    bool byF2;
    CertificatePlace place;
    const char* says;
    bool boxBeforeTheEnd; // PRINT ends the program: a printer is named in a box first
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class CertificateWentTo : public ResultsWindowTest, public ::testing::WithParamInterface<PlaceCase> {};

// Once the certificate is out the name's panel says where it is, and so does the box that offers
// another session, which stands over the panel.
TEST_P(CertificateWentTo, IsSaidInTheNamesPlace)
{
    const PlaceCase& c = GetParam();
    open();
    fakes.printer.place = c.place;
    fakes.prompts.inputs = {QStringLiteral("Ann")};
    fakes.prompts.answers = {common::Answer::No, common::Answer::Ok};
    if (c.byF2)
        pressF2();
    else
        QTest::mouseClick(button("Print"), Qt::LeftButton);
    ASSERT_EQ(fakes.printer.printed.size(), 1u);
    EXPECT_EQ(panel("NamePanel")->text(), QString::fromUtf8(c.says));
    std::vector<QString> after;
    for (size_t i = 1; i < fakes.prompts.asked.size(); ++i)
        after.push_back(fakes.prompts.asked[i].text);
    if (c.byF2) {
        const QString another = QStringLiteral("Do you want to run another session?");
        EXPECT_EQ(after,
                  std::vector<QString>{c.place.printer.isEmpty() && c.place.file.isEmpty()
                                           ? another
                                           : QString::fromUtf8(c.says) + QStringLiteral("\n\n") + another})
            << "the box over the panel says it again";
    } else if (c.boxBeforeTheEnd) {
        EXPECT_EQ(after, std::vector<QString>{QString::fromUtf8(c.says)});
    } else {
        EXPECT_TRUE(after.empty());
    }
    EXPECT_EQ(fakes.ends, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ResultsWindowTest, CertificateWentTo,
    ::testing::Values(PlaceCase{"F2ToAPrinter",
                                true,
                                {QStringLiteral("Classroom"), QString()},
                                "The certificate went to the printer Classroom.",
                                false},
                      PlaceCase{"PrintToAPrinter",
                                false,
                                {QStringLiteral("Classroom"), QString()},
                                "The certificate went to the printer Classroom.",
                                true},
                      PlaceCase{"F2ToAFile",
                                true,
                                {QString(), QStringLiteral("/home/ann/Colours - Ann.pdf")},
                                "The certificate is saved as /home/ann/Colours - Ann.pdf.",
                                false},
                      PlaceCase{"PrintToAFile",
                                false,
                                {QString(), QStringLiteral("/home/ann/Colours - Ann.pdf")},
                                "The certificate is saved as /home/ann/Colours - Ann.pdf.",
                                false},
                      PlaceCase{"F2Nowhere", true, {}, "Ann", false}),
    support::RowName());

TEST_F(ResultsWindowTest, ExitEndsAtOnce)
{
    open();
    QTest::mouseClick(button("Exit"), Qt::LeftButton);
    EXPECT_EQ(fakes.ends, 1);
    EXPECT_TRUE(fakes.prompts.asked.empty());
    EXPECT_TRUE(fakes.printer.printed.empty());
}

TEST_F(ResultsWindowTest, ALongTitleAndNameAreShownWhole)
{
    state.LessonTitle = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    open();
    fakes.prompts.inputs = {QStringLiteral("Maximilian Alexander Wolfgang von Habsburg")};
    pressF2();
    for (const char* name : {"TitlePanel", "NamePanel"}) {
        ui::ThreeDPanel* p = panel(name);
        EXPECT_LE(QFontMetrics(p->shownFont()).horizontalAdvance(p->text()), p->contentsRect().width())
            << name;
        EXPECT_LT(p->shownFont().pointSizeF(), p->font().pointSizeF()) << name;
    }
}

// Keyboard and screen-reader users reach PRINT and EXIT as buttons; Return presses the focused one.
TEST_F(ResultsWindowTest, PrintAndExitAreButtonsTheKeyboardReaches)
{
    open();
    ui::ThreeDButton* print = button("Print");
    print->setFocus();
    ASSERT_TRUE(print->hasFocus());
    QTest::keyClick(print, Qt::Key_Tab);
    EXPECT_TRUE(button("Exit")->hasFocus()) << "Tab moves on to EXIT";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(fakes.ends, 1);
    EXPECT_TRUE(fakes.prompts.asked.empty());
}

// A print server that takes the connection and never answers: the window goes on repainting and
// its timers keep time, and after five seconds the certificate is a PDF file.
TEST_F(ResultsWindowTest, APrintServerThatNeverAnswersNeitherFreezesTheWindowNorLosesTheCertificate)
{
    const TestPrintServer server(TestPrintServer::Silent);
    QTemporaryDir documents;
    PrintSettings settings;
    settings.modulePaths = {QStringLiteral(QUIZ_PRINT_MODULE)};
    settings.pdfFolder = documents.path();
    QtCertificatePrinter printer(fakes.prompts, settings);
    RunnerServices services{fakes.prompts, fakes.clock,   fakes.random,           printer,
                            fakes.sound,   fakes.history, lesson::posixFileOps(), [this] { ++fakes.ends; }};
    fakes.random.numbers = {0.0, 0.5, 1.0 - 1e-9};
    window = std::make_unique<ResultsWindow>(state, services);
    window->resize(1920, 1080);
    QCoreApplication::processEvents();
    fakes.prompts.inputs = {QStringLiteral("Ann")};
    // The saved file's notice is closed unscripted; "another session?" is answered No.
    fakes.prompts.answers = {common::Answer::No};

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longestGap = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start(50);
    pressF2();
    const qint64 took = clock.elapsed();
    longestGap = std::max(longestGap, took - last);

    // A window that waited on the server would stand still for the whole patience of five seconds;
    // a loaded machine may delay a tick, never by that much.
    EXPECT_LT(took, 20000);
    EXPECT_LT(longestGap, 1500) << "the window's event loop stood still";
    ASSERT_EQ(fakes.prompts.asked.size(), 3u);
    EXPECT_TRUE(fakes.prompts.asked[1].text.contains(QStringLiteral("did not answer")));
    const QString path = QDir(documents.path()).filePath(QStringLiteral("Colours - Ann - 2026-12-22.pdf"));
    const PdfPage pdf = readPdf(path);
    EXPECT_EQ(pdf.pages, 1);
    ASSERT_FALSE(pdf.image.isNull()) << path.toStdString();
    EXPECT_GT(pdf.image.width(), pdf.image.height()) << "landscape";
}

class ResultsWindowSize : public ResultsWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(ResultsWindowSize, FillsTheWindow)
{
    open();
    support::expectScaledLayout(*window, *ui::ScaledArea::of(*window), GetParam());
}

INSTANTIATE_TEST_SUITE_P(ResultsWindow, ResultsWindowSize, ::testing::ValuesIn(support::kScreenSizes),
                         support::screenSizeName);

// The name asked for the certificate starts as the learner chosen in the welcome window, by F2 and
// by PRINT alike.
TEST_F(ResultsWindowTest, TheNamePromptStartsWithTheLearner)
{
    state.Learner = QStringLiteral("Ann");
    open();
    pressF2();
    button("Print")->click();
    ASSERT_EQ(fakes.prompts.asked.size(), 2u);
    EXPECT_EQ(fakes.prompts.asked[0].initial, QStringLiteral("Ann"));
    EXPECT_EQ(fakes.prompts.asked[1].initial, QStringLiteral("Ann"));
}

// The name typed for the certificate is the learner's when nobody was chosen: the run just recorded
// becomes theirs and they are the learner chosen from then on; a learner chosen keeps the run.
struct CertificateNameCase {
    const char* name;
    const char* chosen;
    const char* recordedAs;
};

class CertificateName : public ResultsWindowTest,
                        public ::testing::WithParamInterface<CertificateNameCase> {};

TEST_P(CertificateName, NamesTheRunOfNobody)
{
    const QString chosen = QString::fromLatin1(GetParam().chosen);
    state.Learner = chosen;
    history::RunRecord run;
    run.learner = chosen;
    run.lessonTitle = state.LessonTitle;
    run.end = history::RunEnd::Finished;
    fakes.history.runStarted(run);
    ASSERT_TRUE(fakes.history.runEnded(run));
    fakes.prompts.inputs = {QStringLiteral("Ann")};
    open();
    button("Print")->click();

    const auto runs = fakes.history.store()->runs();
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->size(), 1u);
    EXPECT_EQ(runs->front().run.learner, QString::fromLatin1(GetParam().recordedAs));
    EXPECT_EQ(state.Learner, QString::fromLatin1(GetParam().recordedAs));
    EXPECT_EQ(fakes.history.learner(), chosen.isEmpty() ? QStringLiteral("Ann") : QString());
}

INSTANTIATE_TEST_SUITE_P(ResultsWindow, CertificateName,
                         ::testing::Values(CertificateNameCase{"Nobody", "", "Ann"},
                                           CertificateNameCase{"Chosen", "Ben", "Ben"}),
                         [](const auto& info) { return std::string(info.param.name); });
