#include "editor/lessoneditor.h"
#include "editor/texts.h"
#include "tests/editor/numberedlesson.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"
#include "tests/support/scriptedprompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace editor;
using lesson::kRecordLength;

namespace {

QByteArray repeatedTo(const QByteArray& unit, qsizetype length)
{
    QByteArray out;
    while (out.size() < length)
        out += unit;
    return out.left(length);
}

// The beginnings of files a teacher opens by mistake, grown to their full length.
QByteArray png()
{
    return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20) + QByteArray(22068 - 20, '\x7f');
}
QByteArray pdf()
{
    return QByteArray(
               "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Length 40 /Filter /FlateDecode >>\nstream\n") +
           repeatedTo(QByteArray("x\x9c\x03\x00\x01", 5), 3000);
}
QByteArray shoppingList()
{
    return repeatedTo(QByteArray("milk\r\nbread\r\napples\r\ncheese\r\n"), 459);
}
QByteArray textWithoutLineBreaks()
{
    return repeatedTo(QByteArray("all one line of words "), 500);
}
QByteArray tabbedText()
{
    return repeatedTo(QByteArray("2+2\t4\t3\t5\t22\r\n"), 3 * kRecordLength);
}
// Four records of a lesson whose editor was killed while appending one: 100 bytes of it made it.
QByteArray killedLesson()
{
    return numberedLesson(4, QStringLiteral("q")) + QByteArray(100, ' ');
}

struct NotALesson {
    const char* name;
    QByteArray (*contents)();
    common::Answer answer; // to the question, when one is asked
    const char* asked;     // the title of what is asked first, nullptr: a refusal
    qsizetype lengthAfter; // -1: byte for byte as before
};

void PrintTo(const NotALesson& c, std::ostream* out)
{
    *out << c.name;
}

class NotALessonFile : public ::testing::TestWithParam<NotALesson> {
protected:
    support::ScriptedPrompts prompts;
    support::FailingFileOps ops;
};

// Opened and closed with Exit, a file is changed only after the author said yes to that change.
TEST_P(NotALessonFile, IsChangedOnlyWithTheAuthorsYes)
{
    const NotALesson& c = GetParam();
    const QByteArray before = c.contents();
    support::TempLesson file(before);
    prompts.files = {file.path()};
    prompts.answers = {c.answer};
    LessonEditor editor(ops, prompts);
    if (editor.openFile() == Outcome::Stay) {
        EXPECT_TRUE(editor.exitEditor());
    }

    ASSERT_FALSE(prompts.asked.size() < 2) << "the dialog, then a box";
    const support::ScriptedPrompts::Asked& first = prompts.asked[1];
    if (c.asked) {
        EXPECT_EQ(first.title, QString::fromLatin1(c.asked));
        EXPECT_EQ(first.buttons, common::Buttons::YesNo);
    } else {
        EXPECT_EQ(first.text, texts::notALessonFile());
    }
    if (c.lengthAfter < 0) {
        EXPECT_EQ(file.contents(), before);
        EXPECT_EQ(ops.calls(support::FailingFileOps::Call::Pwrite), 0);
        EXPECT_EQ(ops.calls(support::FailingFileOps::Call::Ftruncate), 0);
    } else {
        EXPECT_EQ(file.contents().size(), c.lengthAfter);
        EXPECT_EQ(file.contents(), before.left(c.lengthAfter).leftJustified(c.lengthAfter, ' '))
            << "mended only";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, NotALessonFile,
    ::testing::Values(
        NotALesson{"Png", png, common::Answer::Yes, nullptr, -1},
        NotALesson{"Pdf", pdf, common::Answer::Yes, nullptr, -1},
        NotALesson{"TabSeparatedText", tabbedText, common::Answer::Yes, nullptr, -1},
        NotALesson{"EmptyFileKept", [] { return QByteArray(); }, common::Answer::No, "Empty File", -1},
        NotALesson{"EmptyFileMadeALesson", [] { return QByteArray(); }, common::Answer::Yes, "Empty File",
                   kRecordLength},
        NotALesson{"ShoppingListKept", shoppingList, common::Answer::No, "Not a Whole Number of Records", -1},
        NotALesson{"TextWithoutLineBreaksKept", textWithoutLineBreaks, common::Answer::No,
                   "Not a Whole Number of Records", -1},
        NotALesson{"KilledLessonKept", killedLesson, common::Answer::No, "Not a Whole Number of Records", -1},
        NotALesson{"KilledLessonMended", killedLesson, common::Answer::Yes, "Not a Whole Number of Records",
                   4 * kRecordLength}),
    support::RowName());

TEST(PartRecord, TheQuestionSaysHowManyBytesAreNotAWholeRecord)
{
    support::TempLesson file(shoppingList());
    support::ScriptedPrompts prompts;
    prompts.files = {file.path()};
    prompts.answers = {common::Answer::No};
    LessonEditor editor(lesson::posixFileOps(), prompts);
    EXPECT_EQ(editor.openFile(), Outcome::EndProgram) << "the dialog again, given up";

    ASSERT_EQ(prompts.messageTexts().size(), 1u);
    EXPECT_TRUE(prompts.messageTexts()[0].startsWith(QStringLiteral("The last 55 bytes of ") + file.path() +
                                                     QStringLiteral(" are not a whole record.")))
        << prompts.messageTexts()[0].toStdString();
    EXPECT_EQ(prompts.asked.back().kind, support::ScriptedPrompts::Kind::OpenFile);
}

// A tab pasted into a box is no reason for the lesson to be refused the next time.
TEST(NotALessonFile, IsNeverMadeByTheEditor)
{
    support::TempLesson file(killedLesson().left(4 * kRecordLength));
    support::ScriptedPrompts prompts;
    prompts.files = {file.path(), file.path()};
    LessonEditor editor(lesson::posixFileOps(), prompts);
    ASSERT_EQ(editor.openFile(), Outcome::Stay);
    editor.changeBox(0, QStringLiteral("a\tb\x01"
                                       "c"));
    ASSERT_TRUE(editor.exitEditor());
    EXPECT_EQ(lesson::LessonRecord::fromBytes([&] {
                  lesson::LessonRecord::Bytes bytes{};
                  std::copy_n(file.contents().constData(), kRecordLength, bytes.begin());
                  return bytes;
              }())
                  .text(lesson::Title),
              QStringLiteral("a b c"));
    EXPECT_EQ(editor.openFile(), Outcome::Stay) << "opened again as a lesson";
    EXPECT_TRUE(prompts.messageTexts().empty());
}

} // namespace
