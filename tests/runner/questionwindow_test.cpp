#include "common/ui/fittedlabel.h"
#include "common/ui/geometry.h"
#include "common/ui/scaledarea.h"
#include "common/ui/threedbutton.h"
#include "runner/ui/questionwindow.h"
#include "tests/runner/bankfixture.h"
#include "tests/runner/fakeservices.h"
#include "tests/support/ink.h"
#include "tests/support/rownames.h"
#include "tests/support/scaledlayout.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using namespace runner;

namespace {

// The number that turns the answers so that the correct one stands at `position`.
double offsetFor(int position)
{
    const int offsets[] = {0, 3, 2, 1};
    return offsets[position - 1] / 4.0 + 0.1;
}

} // namespace

class QuestionWindowTest : public ::testing::Test {
protected:
    // Opens the window on row `row` with the correct answer at `correct`; `ahead` are the numbers
    // of the next question, which is drawn as soon as the first is shown.
    void open(int row = 0, int correct = 1, std::vector<double> ahead = {})
    {
        fakes.random.numbers = {rowNumber(row, bank.rowCount()), offsetFor(correct)};
        fakes.random.numbers.insert(fakes.random.numbers.end(), ahead.begin(), ahead.end());
        window = std::make_unique<QuestionWindow>(state, bank, fakes.services);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    template <typename T = QWidget> T* child(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // Keys go to whatever has the focus inside the window, as they would from the keyboard.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && focused != window.get() && window->isAncestorOf(focused));
        QTest::keyClick(focused, key, modifiers);
    }
    QColor ground(const char* name) const { return child(name)->palette().color(QPalette::Window); }
    // Places and sizes as designed, in twips; the window shows them scaled.
    QRect place(QWidget* control) const { return ui::ScaledArea::of(*window)->designGeometry(*control); }
    double points(QWidget* control) const
    {
        return ui::ScaledArea::of(*window)->designFont(*control).pointSizeF();
    }

    FakeServices fakes;
    QuestionBank bank = bankOf(4);
    SessionState state = stateFor(4, 3);
    std::unique_ptr<QuestionWindow> window;
};

TEST_F(QuestionWindowTest, ShowsTheFirstQuestionAsLaidOut)
{
    open(2, 4);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Colours"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(state.CurrentQuestion, 2);
    EXPECT_EQ(fakes.random.seeds, 2) << "the question shown, and the next one drawn ahead";

    auto* question = child<QLabel>("Question");
    EXPECT_EQ(question->text(), QStringLiteral("Q2"));
    EXPECT_EQ(place(question), ui::twipsRect(960, 120, 8415, 2295));
    EXPECT_EQ(question->palette().color(QPalette::Window), QColor(128, 255, 255));
    EXPECT_EQ(question->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(question->font().family(), QStringLiteral("Liberation Serif"));

    const char* labels[] = {"Answer1", "Answer2", "Answer3", "Answer4"};
    const char* buttons[] = {"AnswerButton1", "AnswerButton2", "AnswerButton3", "AnswerButton4"};
    const char* marks[] = {"Mark1", "Mark2", "Mark3", "Mark4"};
    const char* shown[] = {"wrong2a", "wrong2b", "wrong2c", "right2"};
    const int tops[] = {2520, 3360, 4200, 5040};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(labels[i]);
        auto* label = child<QLabel>(labels[i]);
        EXPECT_EQ(label->text(), QString::fromLatin1(shown[i]));
        EXPECT_EQ(place(label), ui::twipsRect(960, tops[i], 8415, 735));
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 255, 128));
        EXPECT_EQ(points(label), 20);
        auto* button = child<ui::ThreeDButton>(buttons[i]);
        EXPECT_EQ(button->text(), QStringLiteral("&%1").arg(QChar('A' + i)));
        EXPECT_EQ(place(button), ui::twipsRect(120, tops[i], 735, 735));
        EXPECT_EQ(points(button), 15.75);
        EXPECT_TRUE(button->font().bold());
        EXPECT_EQ(place(child(marks[i])), ui::twipsRect(210, tops[i] + 90, 555, 555));
        EXPECT_FALSE(child(marks[i])->isVisible());
    }

    auto* next = child<ui::ThreeDButton>("NextQuestion");
    EXPECT_EQ(next->text(), QStringLiteral("&NEXT QUESTION"));
    EXPECT_EQ(place(next), ui::twipsRect(1440, 5880, 2715, 495));
    EXPECT_EQ(points(next), 12.75);
    auto* counter = child<ui::ThreeDButton>("QuestionCounter");
    EXPECT_EQ(counter->text(), QStringLiteral("Question # 1"));
    EXPECT_EQ(place(counter), ui::twipsRect(4440, 5880, 1815, 495));
    EXPECT_EQ(points(counter), 12);
    auto* exit = child<ui::ThreeDButton>("Exit");
    EXPECT_EQ(exit->text(), QStringLiteral("&EXIT"));
    EXPECT_EQ(place(exit), ui::twipsRect(6600, 5880, 2355, 495));
    EXPECT_EQ(points(exit), 15.75);

    counter->click();
    EXPECT_TRUE(fakes.prompts.asked.empty());
    EXPECT_EQ(state.QuestionCounter, 1);
}

struct KeyedAnswer {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int position;
};

void PrintTo(const KeyedAnswer& c, std::ostream* out)
{
    *out << c.name;
}
class AnswerKeys : public QuestionWindowTest, public ::testing::WithParamInterface<KeyedAnswer> {};

// The right answer takes one random number for its mark's colour, so a key that also fired its
// button's mnemonic would show up as a second number taken.
TEST_P(AnswerKeys, AnswerOnceWhateverTheModifiers)
{
    const KeyedAnswer& c = GetParam();
    open(0, c.position);
    fakes.random.numbers = {0.2, 0.9};
    press(c.key, c.modifiers);

    auto* mark = child<QLabel>(QStringLiteral("Mark%1").arg(c.position).toLatin1().constData());
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->accessibleName(), QStringLiteral("right"));
    EXPECT_EQ(mark->palette().color(QPalette::Window), QColor(0, 128, 128)) << "palette colour 3";
    EXPECT_EQ(fakes.random.numbers.size(), 1u) << "answered more than once";
    EXPECT_EQ(state.Score, 1);
    EXPECT_EQ(fakes.ends, 0);
}

INSTANTIATE_TEST_SUITE_P(QuestionWindow, AnswerKeys,
                         ::testing::Values(KeyedAnswer{"LowerA", Qt::Key_A, Qt::NoModifier, 1},
                                           KeyedAnswer{"UpperA", Qt::Key_A, Qt::ShiftModifier, 1},
                                           KeyedAnswer{"AltAMnemonic", Qt::Key_A, Qt::AltModifier, 1},
                                           KeyedAnswer{"CtrlB", Qt::Key_B, Qt::ControlModifier, 2},
                                           KeyedAnswer{"AltShiftC", Qt::Key_C,
                                                       Qt::AltModifier | Qt::ShiftModifier, 3},
                                           KeyedAnswer{"LowerD", Qt::Key_D, Qt::NoModifier, 4}),
                         support::RowName());

TEST_F(QuestionWindowTest, WrongThenRightKeepsBothMarksAndAMarkAnswersForItsButton)
{
    open(0, 2);
    fakes.random.numbers = {0.1, 0.7};
    child<ui::ThreeDButton>("AnswerButton1")->click();
    auto* wrong = child<QLabel>("Mark1");
    EXPECT_EQ(wrong->accessibleName(), QStringLiteral("wrong"));
    EXPECT_EQ(wrong->palette().color(QPalette::Window), QColor(255, 0, 255));

    child<ui::ThreeDButton>("AnswerButton2")->click();
    auto* right = child<QLabel>("Mark2");
    EXPECT_EQ(right->accessibleName(), QStringLiteral("right"));
    EXPECT_EQ(right->palette().color(QPalette::Window), QColor(0, 128, 0)) << "colour 2";
    QTest::mouseClick(right, Qt::LeftButton);
    EXPECT_EQ(right->palette().color(QPalette::Window), QColor(0, 255, 0)) << "colour 10: answered again";
    EXPECT_TRUE(wrong->isVisible());
    EXPECT_EQ(state.Score, 0) << "only the first answer counts";
    EXPECT_NE(right->pixmap().toImage(), wrong->pixmap().toImage());
}

TEST_F(QuestionWindowTest, NextMovesOnWithoutAnAnswerAndEndsOncePastTheLast)
{
    bank = bankOf(5);
    state = stateFor(5, 3);
    open(4, 1, {rowNumber(1, 5), 0.0});
    QSignalSpy results(window.get(), &QuestionWindow::resultsDue);
    press(Qt::Key_A);
    press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(state.QuestionCounter, 2) << "the mnemonic of NEXT QUESTION did not fire as well";
    EXPECT_EQ(child<QLabel>("Question")->text(), QStringLiteral("Q1"));
    EXPECT_EQ(child<ui::ThreeDButton>("QuestionCounter")->text(), QStringLiteral("Question # 2"));
    for (int i = 0; i < 4; ++i) {
        auto* button =
            child<ui::ThreeDButton>(QStringLiteral("AnswerButton%1").arg(i + 1).toLatin1().constData());
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->text(), QString(QChar('A' + i)));
        EXPECT_EQ(button->textColor(), QColor(0, 0, 255));
    }
    EXPECT_FALSE(child("Mark1")->isVisible());

    child<ui::ThreeDButton>("NextQuestion")->click();
    EXPECT_EQ(child<ui::ThreeDButton>("QuestionCounter")->text(), QStringLiteral("Question # 3"));
    EXPECT_EQ(results.count(), 0);
    press(Qt::Key_N);
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(state.QuestionCounter, 4);
    EXPECT_EQ(state.Score, 1);

    for (int i = 0; i < 50; ++i)
        press(Qt::Key_N);
    press(Qt::Key_B);
    EXPECT_EQ(results.count(), 1) << "keys after the end of the run do nothing";
    EXPECT_EQ(state.QuestionCounter, 4);
}

// The question N shows was fitted and drawn out of sight after the last frame; on screen it is
// what a window drawing it afresh shows.
TEST_F(QuestionWindowTest, TheQuestionMadeReadyAheadLooksAsIfDrawnAfresh)
{
    const char* labels[] = {"Question", "Answer1", "Answer2", "Answer3", "Answer4"};
    state.LessonFontSize = 60;
    const QString longer = QStringLiteral("A question long enough to be drawn smaller than sixty points");
    bank.rows[1][QuestionText] = longer;
    bank.rows[1][CorrectAnswerText] = longer;
    open(0, 1, {rowNumber(1, 4), 0.0});
    QCoreApplication::processEvents();
    press(Qt::Key_N);
    ASSERT_EQ(child<QLabel>("Question")->text(), longer);

    FakeServices freshFakes;
    SessionState freshState = state;
    freshState.QuestionCounter = 1;
    freshFakes.random.numbers = {rowNumber(1, 4), 0.0};
    QuestionWindow fresh(freshState, bank, freshFakes.services);
    QCoreApplication::processEvents();
    for (const char* name : labels) {
        SCOPED_TRACE(name);
        auto* shown = child<ui::FittedLabel>(name);
        auto* afresh = fresh.findChild<ui::FittedLabel*>(QString::fromLatin1(name));
        ASSERT_EQ(shown->size(), afresh->size());
        EXPECT_EQ(shown->shownFont(), afresh->shownFont());
        EXPECT_EQ(shown->grab().toImage(), afresh->grab().toImage());
    }
}

enum class HelpTrigger { F1, QuestionDoubleClick, BackgroundDoubleClick };

void PrintTo(HelpTrigger trigger, std::ostream* out)
{
    const char* names[] = {"F1", "QuestionDoubleClick", "BackgroundDoubleClick"};
    *out << names[int(trigger)];
}
class HelpBoxes : public QuestionWindowTest, public ::testing::WithParamInterface<HelpTrigger> {};

TEST_P(HelpBoxes, ShowTheIntroductionThenTheHelpAndPlayNothing)
{
    state.IntroductionText = QStringLiteral("Line one\r\nLine two");
    open();
    switch (GetParam()) {
    case HelpTrigger::F1:
        press(Qt::Key_F1);
        break;
    case HelpTrigger::QuestionDoubleClick:
        QTest::mouseDClick(child("Question"), Qt::LeftButton);
        break;
    case HelpTrigger::BackgroundDoubleClick:
        QTest::mouseDClick(window.get(), Qt::LeftButton, {}, QPoint(5, 5));
        break;
    }
    ASSERT_EQ(fakes.prompts.asked.size(), 2u);
    EXPECT_EQ(fakes.prompts.asked[0].text, QStringLiteral("Line one\nLine two"));
    EXPECT_EQ(fakes.prompts.asked[1].text, QStringLiteral("Think of the sky"));
    for (const auto& box : fakes.prompts.asked) {
        EXPECT_EQ(box.title, QStringLiteral("Colours"));
        EXPECT_EQ(box.buttons, common::Buttons::Ok);
        EXPECT_EQ(box.icon, common::Icon::None);
    }
    EXPECT_TRUE(fakes.sound.sent.empty());
    EXPECT_FALSE(state.Answered);
}

INSTANTIATE_TEST_SUITE_P(QuestionWindow, HelpBoxes,
                         ::testing::Values(HelpTrigger::F1, HelpTrigger::QuestionDoubleClick,
                                           HelpTrigger::BackgroundDoubleClick),
                         ::testing::PrintToStringParamName());

TEST_F(QuestionWindowTest, QPlaysTheQuestionSoundAndEAndExitEndTheProgram)
{
    state.LessonPath = QStringLiteral("/lessons/colours/colours.txt");
    open(3);
    press(Qt::Key_Q);
    EXPECT_EQ(fakes.sound.sent, (std::vector<QString>{"Open q3.wav", "Play q3.wav wait", "Close q3.wav"}));
    EXPECT_EQ(fakes.sound.lessonFolder, QStringLiteral("/lessons/colours")) << "sound names are the lesson's";

    press(Qt::Key_E);
    EXPECT_EQ(fakes.ends, 1);
    child<ui::ThreeDButton>("Exit")->click();
    EXPECT_EQ(fakes.ends, 2);
    EXPECT_TRUE(fakes.prompts.asked.empty());
}

TEST_F(QuestionWindowTest, StaysMaximised)
{
    open();
    window->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
    window->showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
}

class QuestionWindowSize : public QuestionWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(QuestionWindowSize, FillsTheWindow)
{
    open();
    support::expectScaledLayout(*window, *ui::ScaledArea::of(*window), GetParam());
}

INSTANTIATE_TEST_SUITE_P(QuestionWindow, QuestionWindowSize, ::testing::ValuesIn(support::kScreenSizes),
                         support::screenSizeName);

// Where controls stand in the window at its design size and at twice that.
class QuestionWindowPlaces : public QuestionWindowTest,
                             public ::testing::WithParamInterface<support::PlacedControl> {};

TEST_P(QuestionWindowPlaces, PutControlsAtTheirPixels)
{
    open();
    support::expectPlaced(*window, QSize(633, 433), GetParam());
}

INSTANTIATE_TEST_SUITE_P(QuestionWindow, QuestionWindowPlaces,
                         ::testing::Values(support::PlacedControl{"Question", 1, {64, 8, 561, 153}},
                                           support::PlacedControl{"Question", 2, {128, 16, 1122, 306}},
                                           support::PlacedControl{"Answer1", 1, {64, 168, 561, 49}},
                                           support::PlacedControl{"Answer1", 2, {128, 336, 1122, 98}},
                                           support::PlacedControl{"AnswerButton1", 1, {8, 168, 49, 49}},
                                           support::PlacedControl{"AnswerButton1", 2, {16, 336, 98, 98}},
                                           support::PlacedControl{"Mark1", 1, {14, 174, 37, 37}},
                                           support::PlacedControl{"Mark1", 2, {28, 348, 74, 74}},
                                           support::PlacedControl{"NextQuestion", 1, {96, 392, 181, 33}},
                                           support::PlacedControl{"NextQuestion", 2, {192, 784, 362, 66}}),
                         support::placedControlName);

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Under a dark desktop theme the answers stay black on their light yellow, the question red on cyan.
TEST_F(QuestionWindowTest, TextStaysReadableUnderADarkTheme)
{
    const QPalette desktop = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    open();
    for (const char* name : {"Answer1", "Answer2", "Answer3", "Answer4"}) {
        const QPalette& colours = child(name)->palette();
        EXPECT_GE(contrast(colours.color(QPalette::WindowText), colours.color(QPalette::Window)), 4.5)
            << name;
    }
    EXPECT_EQ(child("Question")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QApplication::setPalette(desktop);
}

// Tab walks the buttons in their order on screen, and Space presses the focused one: one answer.
TEST_F(QuestionWindowTest, TheKeyboardMovesBetweenTheButtonsAndPressesThem)
{
    open(0, 3);
    auto* a = child<ui::ThreeDButton>("AnswerButton1");
    a->setFocus();
    ASSERT_TRUE(a->hasFocus());
    for (const char* name : {"AnswerButton2", "AnswerButton3", "AnswerButton4", "NextQuestion", "Exit"}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), child(name)) << name;
    }
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), child("AnswerButton4"));
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), child("AnswerButton3"));
    fakes.random.numbers = {0.2, 0.9};
    press(Qt::Key_Space);
    EXPECT_TRUE(child("Mark3")->isVisible());
    EXPECT_EQ(fakes.random.numbers.size(), 1u) << "answered exactly once";
    EXPECT_EQ(state.Score, 1);
    fakes.random.numbers = {0.5};
    press(Qt::Key_Return);
    EXPECT_TRUE(fakes.random.numbers.empty()) << "Return presses the focused button too";
    EXPECT_EQ(state.QuestionCounter, 1);
}

// A screen reader hears the window as a frame named by its caption, and each answer button with its
// answer.
TEST_F(QuestionWindowTest, ScreenReadersHearTheAnswersWithTheirLetters)
{
    open(2, 1);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Colours"));
    const char* buttons[] = {"AnswerButton1", "AnswerButton2", "AnswerButton3", "AnswerButton4"};
    const char* names[] = {"A: right2", "B: wrong2a", "C: wrong2b", "D: wrong2c"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(buttons[i]);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(child(buttons[i]));
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromLatin1(names[i]));
    }
    // The counter is drawn as a button but nothing presses it: it is read as text.
    QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(child("QuestionCounter"));
    EXPECT_EQ(counter->role(), QAccessible::StaticText);
    EXPECT_EQ(counter->text(QAccessible::Name), QStringLiteral("Question # 1"));
    EXPECT_FALSE(counter->state().focusable);
    EXPECT_TRUE(counter->actionInterface()->actionNames().isEmpty()) << "nothing to press";
}

struct FitCase {
    int points;
    double scale; // the window at this many times its design size
    const char* text;
};
std::string fitCaseName(const FitCase& c)
{
    return QStringLiteral("%1pt_x%2_%3")
        .arg(c.points)
        .arg(int(c.scale))
        .arg(QString::fromLatin1(c.text).left(4).replace(' ', '_'))
        .toStdString();
}

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << fitCaseName(c);
}

class FittedText : public QuestionWindowTest, public ::testing::WithParamInterface<FitCase> {};

// Where the text's ink lies: the label drawn with its text against the label drawn without it.
QRegion inkOf(QLabel& label)
{
    const QString text = label.text();
    const QImage with = label.grab().toImage();
    label.setText(QString());
    const QImage without = label.grab().toImage();
    label.setText(text);
    return support::differingPixels(with, without);
}

// Descenders, wide letters and words too long for a line: every pixel of the text lies in the
// area the label draws in, inside its frame and margin, at every lesson size and window size.
// The label clips what does not fit, and a glyph cut off at the bottom or the right leaves ink on
// the area's last row or column, so those must stay clear too.
TEST_P(FittedText, NoInkOutsideTheContentArea)
{
    const FitCase& c = GetParam();
    state.LessonFontSize = qint16(c.points);
    const QString text = QString::fromLatin1(c.text);
    bank.rows[0] = {text, text, text, text, text, {}, {}, {}, {}, {}};
    open(0, 1);
    window->resize(QSize(633, 433) * c.scale);
    QCoreApplication::processEvents();
    for (const char* name : {"Question", "Answer1", "Answer2", "Answer3", "Answer4"}) {
        auto* label = child<QLabel>(name);
        ASSERT_EQ(label->text(), text) << name;
        const QRect content =
            label->contentsRect().marginsRemoved(QMargins() + label->margin()).adjusted(0, 0, -1, -1);
        const QRegion ink = inkOf(*label);
        ASSERT_FALSE(ink.isEmpty()) << name;
        EXPECT_TRUE((ink - content).isEmpty()) << name << ": ink at " << (ink - content).boundingRect().x()
                                               << "," << (ink - content).boundingRect().y() << " outside "
                                               << content.width() << "x" << content.height();
    }
}

std::vector<FitCase> fitCases()
{
    std::vector<FitCase> cases;
    for (int points : {10, 26, 28, 36, 60})
        for (double scale : {1.0, 2.0})
            for (const char* text : {"grow jumpy", "Wednesday", "WWWWWWWWWWWWWWWWWWWW"})
                cases.push_back({points, scale, text});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(QuestionWindow, FittedText, ::testing::ValuesIn(fitCases()),
                         [](const auto& info) { return fitCaseName(info.param); });
