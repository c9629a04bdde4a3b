#include "common/ui/geometry.h"
#include "editor/texts.h"
#include "tests/editor/editorwindowtest.h"
#include "tests/support/scaledlayout.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>

using Op = support::FailingFileOps::Call;

namespace {

using StartUp = EditorWindowTest;

TEST_F(StartUp, ShowsTheEmptyWindowWithTheOpenDialogAndEndsOnCancel)
{
    window->start();

    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Record Editor"));
    EXPECT_FALSE(window->findChild<QGroupBox*>(QStringLiteral("RecordButtons"))->isEnabled());
    for (const char* name :
         {"AddRecord", "DeleteRecord", "PreviousRecord", "NextRecord", "OpenFile", "ExitButton"})
        EXPECT_NE(window->findChild<QPushButton*>(QString::fromLatin1(name)), nullptr) << name;
    for (int i = 0; i <= 10; ++i) {
        EXPECT_NE(boxWidget(i), nullptr) << i;
        EXPECT_NE(label(i + 1), nullptr) << i;
    }
    EXPECT_EQ(label(1)->text(), QStringLiteral("Question "));
    EXPECT_EQ(label(11)->text(), QStringLiteral("Question Number:"));
    EXPECT_EQ(label(12)->text(), QStringLiteral("RECORDS"));

    ASSERT_EQ(prompts.asked.size(), 1u);
    const common::OpenFileRequest& request = prompts.asked[0].request;
    EXPECT_EQ(request.title, QStringLiteral("Open File"));
    EXPECT_EQ(request.filters,
              (QList<common::NameFilter>{{QStringLiteral("Text File  (*.txt)"), QStringLiteral("*.txt")},
                                         {QStringLiteral(" All Files (*.*)"), QStringLiteral("*")}}))
        << "All Files lists names without a dot too";
    EXPECT_EQ(request.folder, QDir::homePath());
    EXPECT_EQ(request.fileName, QStringLiteral("*.txt"));
    EXPECT_EQ(ends, 1) << "Cancel ends the program at once, with nothing written";
}

TEST_F(StartUp, ANewLessonIsOneBlankHeaderShownAsRecordOneOfOne)
{
    support::TempLesson folder{QByteArray()};
    const QString path = folder.folder() + QStringLiteral("/spell.txt");
    const QString workingFolder = QDir::currentPath();
    prompts.answers = {common::Answer::Ok};
    startWith(path);

    EXPECT_EQ(folder.contents().size(), 0) << "the lesson.txt beside it is not touched";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(202, ' '));
    EXPECT_EQ(window->windowTitle(), path + QStringLiteral(": Record  1 of  1"));
    EXPECT_EQ(label(1)->text(), QStringLiteral("Title"));
    EXPECT_TRUE(window->findChild<QGroupBox*>(QStringLiteral("RecordButtons"))->isEnabled());
    EXPECT_EQ(QDir::currentPath(), workingFolder) << "the lesson's folder is passed, never made current";
    EXPECT_FALSE(state().Dirty);

    click("ExitButton");
    file.seek(0);
    EXPECT_EQ(file.readAll(), QByteArray(202, ' '));
    EXPECT_EQ(ends, 1);
}

TEST_F(StartUp, ScreenReadersNameEachBoxByItsLabel)
{
    support::TempLesson lesson = support::LessonBuilder().header("Colours", "12", "", "", "1").write();
    startWith(lesson.path());
    const std::pair<int, const char*> named[] = {{0, "Title"},
                                                 {1, "Font Size"},
                                                 {2, "Introduction #1"},
                                                 {6, "Help #1 Text"},
                                                 {10, "Total Number of Questions"}};
    for (const auto& [index, name] : named)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(boxWidget(index))->text(QAccessible::Name),
                  QString::fromLatin1(name))
            << index;
    auto* frame = window->findChild<QGroupBox*>(QStringLiteral("RecordButtons"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frame)->text(QAccessible::Name),
              QStringLiteral("RECORDS"));
}

TEST_F(StartUp, AFileOf500BytesIsCutToTwoRecordsOnlyWithTheAuthorsYes)
{
    QByteArray contents(500, 'x');
    contents.replace(400, 2, "12"); // a TotalQuestions that keeps the header as it is
    support::TempLesson lesson(contents);
    prompts.answers = {common::Answer::Yes};
    startWith(lesson.path());
    EXPECT_EQ(prompts.asked[1].title, editor::texts::partRecordTitle());
    EXPECT_EQ(lesson.contents(), contents.left(404)) << "cut when the author said yes";
    EXPECT_EQ(state().RecordsInFile, 2);
    EXPECT_EQ(window->windowTitle(), lesson.path() + QStringLiteral(": Record  1 of  2"));

    click("ExitButton");
    EXPECT_EQ(ops.calls(Op::Pwrite), 0) << "nothing changed, so no record is written";
    EXPECT_EQ(lesson.contents(), contents.left(404));
    EXPECT_EQ(ends, 1);
}

TEST_F(StartUp, ClosingTheWindowSavesWhatWasTyped)
{
    support::TempLesson lesson = support::LessonBuilder().header("Colours", "12", "", "", "1").write();
    startWith(lesson.path());
    type(0, QStringLiteral("Shapes"));

    window->close();
    EXPECT_EQ(recordOf(lesson.contents(), 1).text(lesson::Title), QStringLiteral("Shapes"));
    EXPECT_EQ(ends, 1);
}

TEST_F(StartUp, OpenFileSavesTheLessonBeforeTheDialog)
{
    support::TempLesson lesson = support::LessonBuilder().header("Colours", "12", "", "", "1").write();
    startWith(lesson.path());
    type(0, QStringLiteral("Shapes"));

    prompts.whileAsking = [&](const support::ScriptedPrompts::Asked&) {
        EXPECT_EQ(lesson.contents().size(), 202);
        EXPECT_EQ(recordOf(lesson.contents(), 1).text(lesson::Title), QStringLiteral("Shapes"));
    };
    click("OpenFile");
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[1].request.fileName, lesson.path()) << "the dialog remembers the last path";
    EXPECT_EQ(ends, 1);
}

TEST_F(StartUp, AFileShorterThanOneRecordIsLeftAloneAndTheDialogComesAgain)
{
    support::TempLesson notALesson(QByteArray("hello"));
    startWith(notALesson.path());

    EXPECT_EQ(prompts.messageTexts(),
              std::vector<QString>{QStringLiteral("That file is not a lesson file.")});
    EXPECT_EQ(prompts.asked.size(), 3u) << "dialog, message, dialog";
    EXPECT_EQ(notALesson.contents(), QByteArray("hello"));
    EXPECT_EQ(ends, 1);
}

TEST_F(StartUp, AnOpenThatWasGivenUpSaysWhyAndShowsTheDialogAgain)
{
    support::TempLesson lesson = support::LessonBuilder().header("Colours", "12", "", "", "1").write();
    ops.failNext(Op::Open, EACCES);
    prompts.files = {lesson.path(), lesson.path()};
    window->start();

    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{editor::texts::noPermissionToWrite()});
    EXPECT_EQ(prompts.transcript().size(), 3) << "dialog, message, dialog";
    EXPECT_EQ(state().RecordsInFile, 1);
    EXPECT_EQ(box(0), QStringLiteral("Colours"));
    EXPECT_EQ(ends, 0);
}

TEST_F(StartUp, ASecondEditorOnTheSameLessonIsToldAndAsksAgain)
{
    support::TempLesson lesson = support::LessonBuilder().header("Colours", "12", "", "", "1").write();
    startWith(lesson.path());

    support::ScriptedPrompts otherPrompts;
    support::FailingFileOps otherOps;
    int otherEnds = 0;
    editor::EditorWindow other(otherOps, otherPrompts, [&] { ++otherEnds; });
    otherPrompts.files = {lesson.path()};
    other.start();

    EXPECT_EQ(otherPrompts.messageTexts(),
              std::vector<QString>{QStringLiteral("That file is already open.")});
    EXPECT_EQ(otherPrompts.asked.size(), 3u) << "dialog, message, dialog";
    EXPECT_EQ(otherEnds, 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(StartUp, AFailureWhileShowingTheFirstRecordEndsWithItsDescription)
{
    support::TempLesson lesson = support::LessonBuilder().header("Colours", "12", "", "", "1").write();
    ops.failNext(Op::Pread, EIO, 1, 1); // after the look at what the file holds
    startWith(lesson.path());

    ASSERT_EQ(prompts.messageTexts(), std::vector<QString>{QStringLiteral(
                                          "Can't open that file!  The disk could not be read or written")});
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("Quillmark"));
    EXPECT_EQ(ends, 1);
}

TEST_F(StartUp, TypingLimitsAreThoseOfTheBoxes)
{
    support::TempLesson lesson = support::LessonBuilder().header("", "", "", "", "").write();
    startWith(lesson.path());
    for (const auto& [index, limit] : {std::pair{1, 20}, std::pair{10, 2}}) {
        auto* line = qobject_cast<QLineEdit*>(boxWidget(index));
        line->clear();
        QTest::keyClicks(line, QString(25, QLatin1Char('7')));
        EXPECT_EQ(line->text().size(), limit) << index;
    }
    auto* text = boxWidget(0);
    QTest::keyClicks(text, QString(520, QLatin1Char('a')));
    EXPECT_EQ(box(0).size(), 512);
}

class EditorWindowSize : public EditorWindowTest, public ::testing::WithParamInterface<QSize> {};

// The editor fills the window too, the boxes inside the record frame as well; a control placed in
// twips after the window was built scales with the rest.
TEST_P(EditorWindowSize, FillsTheWindow)
{
    auto* later = new QLabel(QStringLiteral("Saved"), window.get());
    later->setObjectName(QStringLiteral("later"));
    later->setGeometry(ui::twipsRect(5040, 6540, 2900, 255));
    window->show();
    support::expectScaledLayout(*window, *ui::ScaledArea::of(*window), GetParam());
    const double s = ui::ScaledArea::of(*window)->scale();
    EXPECT_NEAR(later->width(), ui::twips(2900) * s, 1.01);
    EXPECT_NEAR(later->font().pointSizeF(), 8.25 * s, 0.01);
    EXPECT_NEAR(window->findChild<QPushButton*>(QStringLiteral("AddRecord"))->height(), ui::twips(675) * s,
                1.01)
        << "the buttons in the frame";
}

INSTANTIATE_TEST_SUITE_P(Editor, EditorWindowSize, ::testing::ValuesIn(support::kScreenSizes),
                         support::screenSizeName);

// Where controls stand in the window at the design size and at twice that; AddRecord stands in the
// record frame.
class EditorWindowPlaces : public EditorWindowTest,
                           public ::testing::WithParamInterface<support::PlacedControl> {};

TEST_P(EditorWindowPlaces, PutControlsAtTheirPixels)
{
    window->show();
    support::expectPlaced(*window, QSize(637, 513), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Editor, EditorWindowPlaces,
                         ::testing::Values(support::PlacedControl{"FieldBox0", 1, {72, 24, 461, 53}},
                                           support::PlacedControl{"FieldBox0", 2, {144, 48, 922, 106}},
                                           support::PlacedControl{"AddRecord", 1, {552, 36, 73, 45}},
                                           support::PlacedControl{"AddRecord", 2, {1104, 72, 146, 90}},
                                           support::PlacedControl{"ExitButton", 1, {536, 400, 101, 33}},
                                           support::PlacedControl{"ExitButton", 2, {1072, 800, 202, 66}}),
                         support::placedControlName);

TEST_F(StartUp, TheWindowIsAFrameNamedByItsCaption)
{
    window->show();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Record Editor"));
}

} // namespace
