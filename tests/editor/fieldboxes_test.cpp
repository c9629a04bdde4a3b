#include "tests/editor/editorwindowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace lesson;

namespace {

class FieldBoxes : public EditorWindowTest {
protected:
    void SetUp() override { startWith(lesson.path()); }
    QByteArray storedTitle() const { return recordOf(lesson.contents(), 1).raw(Title); }

    support::TempLesson lesson = support::LessonBuilder().header("Colours", "12", "", "", "1").write();
};

TEST_F(FieldBoxes, EnterMakesALineBreakStoredAsCrLf)
{
    QWidget* title = boxWidget(0);
    qobject_cast<QPlainTextEdit*>(title)->clear();
    QTest::keyClicks(title, QStringLiteral("Red"));
    QTest::keyClick(title, Qt::Key_Return);
    QTest::keyClicks(title, QStringLiteral("Blue"));
    click("NextRecord");

    EXPECT_EQ(storedTitle(), QByteArray("Red\r\nBlue").leftJustified(20, ' '));
    EXPECT_EQ(box(0), QStringLiteral("Red\nBlue")) << "shown again from the file";
}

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
