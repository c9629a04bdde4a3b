#include "tests/editor/editorwindowtest.h"
#include "tests/support/rownames.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cerrno>
#include <ostream>

using Op = support::FailingFileOps::Call;
using namespace lesson;

namespace {

// A lesson whose last record was cut short while it was open: an Add that a full disk tore, the
// box answered Cancel; the author has changed the title when the desktop session ends.
class SessionEnd : public EditorWindowTest {
protected:
    void startEditing()
    {
        startWith(lesson.path());
        ops.tearFailingWrites();
        ops.failNext(Op::Pwrite, ENOSPC);
        prompts.answers = {common::Answer::Cancel};
        click("AddRecord");
        ops.tearFailingWrites(false);
        ASSERT_EQ(lesson.contents(), records + part);
        prompts.asked.clear();
        type(0, QStringLiteral("Shapes"));
    }
    QString savedTitle() const { return recordOf(lesson.contents(), 1).text(Title); }

    const QByteArray records = colourLesson("", "").bytes();
    const QByteArray part = QByteArray(LessonRecord().bytes().data(), kRecordLength / 2);
    support::TempLesson lesson{records};
};

class SessionEndSaves : public SessionEnd, public ::testing::WithParamInterface<bool> {};

TEST_P(SessionEndSaves, TheEditAndCutsThePartRecordAsExitDoes)
{
    startEditing();
    EXPECT_TRUE(window->saveForSessionEnd(GetParam()));

    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{});
    EXPECT_EQ(savedTitle(), QStringLiteral("Shapes"));
    EXPECT_EQ(lesson.contents().size(), records.size());
    EXPECT_EQ(lesson.contents().mid(kRecordLength), records.mid(kRecordLength));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ends, 1);
}

INSTANTIATE_TEST_SUITE_P(Editor, SessionEndSaves, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "MayAsk" : "MayNotAsk"); });

// A file error at the session's end: told when the session lets the editor ask, never otherwise.
// A record that could not be saved keeps the window open with it; a lesson that could not be cut
// keeps its part record, and the window closes.
struct SessionEndFault {
    const char* name;
    Op call;
    int error;
    bool mayAsk;
    const char* box; // nullptr: no box at all
    bool recordSaved;
};

void PrintTo(const SessionEndFault& c, std::ostream* out)
{
    *out << c.name;
}

class SessionEndFaults : public SessionEnd, public ::testing::WithParamInterface<SessionEndFault> {};

TEST_P(SessionEndFaults, AreToldOnlyWhenTheSessionLetsTheEditorAsk)
{
    const SessionEndFault& c = GetParam();
    startEditing();
    ops.failNext(c.call, c.error);
    EXPECT_EQ(window->saveForSessionEnd(c.mayAsk), c.recordSaved);

    EXPECT_EQ(prompts.messageTexts(),
              c.box ? std::vector<QString>{QString::fromLatin1(c.box)} : std::vector<QString>{});
    if (c.recordSaved) {
        EXPECT_EQ(savedTitle(), QStringLiteral("Shapes"));
        EXPECT_EQ(lesson.contents().mid(kRecordLength), (records + part).mid(kRecordLength));
        EXPECT_EQ(ends, 1);
    } else {
        EXPECT_EQ(lesson.contents(), records + part);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(box(0), QStringLiteral("Shapes"));
        EXPECT_EQ(ends, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, SessionEndFaults,
    ::testing::Values(SessionEndFault{"FullDiskOnSaveAsked", Op::Pwrite, ENOSPC, true, "The disk is full.",
                                      false},
                      SessionEndFault{"FullDiskOnSaveSilent", Op::Pwrite, ENOSPC, false, nullptr, false},
                      // Its box offers Retry: unasked, it is not retried for ever.
                      SessionEndFault{"DeviceGoneOnSaveSilent", Op::Pwrite, ENXIO, false, nullptr, false},
                      SessionEndFault{"FailedCutAsked", Op::Ftruncate, EIO, true,
                                      "The disk could not be read or written.", true},
                      SessionEndFault{"FailedCutSilent", Op::Ftruncate, EIO, false, nullptr, true}),
    support::RowName());

// The application's own session manager, which on this platform gives no leave to ask, reaches the
// window the way the desktop's does.
TEST_F(SessionEnd, TheSessionManagersRequestSavesWithoutABox)
{
    auto* session = qApp->findChild<QSessionManager*>();
    ASSERT_NE(session, nullptr);
    ASSERT_FALSE(session->allowsInteraction());
    startEditing();
    ops.failNext(Op::Ftruncate, EIO);
    emit qApp->commitDataRequest(*session);

    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{});
    EXPECT_EQ(savedTitle(), QStringLiteral("Shapes"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ends, 1);
}

} // namespace
