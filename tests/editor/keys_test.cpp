#include "editor/texts.h"
#include "tests/editor/editorwindowtest.h"
#include "tests/support/rownames.h"

#include <QAbstractButton>
#include <QTest>

#include <ostream>

namespace {

class Keys : public EditorWindowTest {
protected:
    void SetUp() override
    {
        startWith(lesson.path());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Keys go to the box that has the focus, as the author's do.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    support::TempLesson lesson = colourLesson("Pick one", "Click").write();
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    qint64 recordAfter; // from record 3
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class RecordKeys : public Keys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RecordKeys, MoveAsTheirButtonsDo)
{
    click("NextRecord");
    click("NextRecord");
    press(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(state().RecordNumber, GetParam().recordAfter);
}

INSTANTIATE_TEST_SUITE_P(Editor, RecordKeys,
                         ::testing::Values(KeyCase{"PageUp", Qt::Key_PageUp, Qt::NoModifier, 2},
                                           KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, 4}),
                         support::RowName());

// Each button answers to Alt and its underlined letter, as the runner's buttons do.
TEST_F(Keys, EveryButtonHasItsOwnAltLetter)
{
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"AddRecord", "Alt+A"},  {"DeleteRecord", "Alt+D"}, {"PreviousRecord", "Alt+P"},
        {"NextRecord", "Alt+N"}, {"TableButton", "Alt+T"},  {"OpenFile", "Alt+O"},
        {"ExitButton", "Alt+X"}, {"InsertRecord", "Alt+I"}, {"MoveUp", "Alt+U"},
        {"MoveDown", "Alt+W"}};
    for (const auto& [name, keys] : buttons)
        EXPECT_EQ(window->findChild<QAbstractButton*>(QString::fromLatin1(name))->shortcut(),
                  QKeySequence(QString::fromLatin1(keys)))
            << name;
}

TEST_F(Keys, F1ShowsTheEditorsKeys)
{
    press(Qt::Key_F1);
    ASSERT_EQ(prompts.messageTexts(), std::vector<QString>{editor::texts::keysHelp()});
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("Keys"));
}

TEST_F(Keys, PageDownInTheTablePagesItsRowsNotTheRecords)
{
    click("TableButton");
    press(Qt::Key_PageDown);
    EXPECT_EQ(state().RecordNumber, 1);
    click("TableButton");
    press(Qt::Key_PageDown);
    EXPECT_EQ(state().RecordNumber, 2) << "back in the record view";
}

} // namespace
