#include "tests/editor/editorwindowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <ostream>

using namespace lesson;

namespace {

class FieldBoxes : public EditorWindowTest {
protected:
    void SetUp() override { startWith(lesson.path()); }
    QByteArray storedTitle() const { return recordOf(lesson.contents(), 1).raw(Title); }

    support::TempLesson lesson = support::LessonBuilder().header("Colours", "12", "", "", "1").write();
};

struct ReturnCase {
    const char* name;
    int box;
    Qt::KeyboardModifiers modifiers;
    const char* stored;
    bool movesOn;
};

void PrintTo(const ReturnCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReturnInABox : public FieldBoxes, public ::testing::WithParamInterface<ReturnCase> {};

// Return moves on and stores nothing; Shift+Return stores a line break, as CR LF, only where the
// runner shows the text on several lines: not in the title, which is a window's caption.
TEST_P(ReturnInABox, MovesOnOrBreaksTheLineWhereTheRunnerShowsLines)
{
    const ReturnCase& c = GetParam();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* box = boxWidget(c.box);
    qobject_cast<QPlainTextEdit*>(box)->clear();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Red"));
    QTest::keyClick(box, Qt::Key_Return, c.modifiers);
    EXPECT_EQ(QApplication::focusWidget() != box, c.movesOn);
    QTest::keyClicks(box, QStringLiteral("Blue"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("StatusLine"))
                  ->text()
                  .endsWith(QStringLiteral("; Introduction #1 holds a line break")),
              QByteArray(c.stored).contains('\n'));
    click("NextRecord");

    const int slot = c.box + 1;
    EXPECT_EQ(recordOf(lesson.contents(), 1).raw(slot),
              QByteArray(c.stored).leftJustified(slotWidth(slot), ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Editor, ReturnInABox,
    ::testing::Values(ReturnCase{"TitleReturn", 0, Qt::NoModifier, "RedBlue", true},
                      ReturnCase{"TitleShiftReturn", 0, Qt::ShiftModifier, "RedBlue", false},
                      ReturnCase{"IntroductionReturn", 2, Qt::NoModifier, "RedBlue", true},
                      ReturnCase{"IntroductionShiftReturn", 2, Qt::ShiftModifier, "Red\r\nBlue", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldBoxes, WhatTheSlotCannotHoldIsCutOrReplaced)
{
    type(0, QStringLiteral("A question of 25 chars"));
    click("NextRecord");
    EXPECT_EQ(storedTitle(), QByteArray("A question of 25 cha"));
    EXPECT_EQ(box(0), QStringLiteral("A question of 25 cha"));

    type(0, QStringLiteral("Ωmega café"));
    click("NextRecord");
    EXPECT_EQ(storedTitle(), QByteArray("?mega caf\xe9").leftJustified(20, ' '));
    EXPECT_EQ(box(0), QStringLiteral("?mega café"));
}

TEST_F(FieldBoxes, ANoBreakSpaceIsStoredAsTyped)
{
    type(0, QStringLiteral("10\u00A0km"));
    click("NextRecord");
    EXPECT_EQ(storedTitle(), QByteArray("10\xA0km").leftJustified(20, ' '));
}

TEST_F(FieldBoxes, ABoxThatGetsTheFocusSelectsItsWholeText)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click("NextRecord");
    auto* title = qobject_cast<QPlainTextEdit*>(boxWidget(0));
    EXPECT_EQ(QApplication::focusWidget(), title) << "showing a record puts the focus on the first box";
    EXPECT_EQ(title->textCursor().selectedText(), QStringLiteral("Colours"));

    auto* fontSize = qobject_cast<QLineEdit*>(boxWidget(1));
    QTest::keyClick(title, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fontSize);
    EXPECT_EQ(fontSize->selectedText(), QStringLiteral("12"));
}

} // namespace
