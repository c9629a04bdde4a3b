#include "tests/editor/numberedlesson.h"
#include "tests/support/lessonbuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <thread>

namespace {

// 20,000 records (4 MB): a Delete takes some milliseconds, long enough to be killed in the middle.
constexpr int kRecords = 20000;
constexpr int kKills = 50;

struct KilledOperation {
    const char* command;
    bool withTrailingPart; // the mending has something to cut only then
};

class KilledEditor : public ::testing::TestWithParam<KilledOperation> {
protected:
    void SetUp() override
    {
        before = numberedLesson(kRecords, QStringLiteral("question "));
        if (GetParam().withTrailingPart) {
            after = before;
            before += QByteArray(100, 'x');
        } else {
            after = withoutRecord(before, 2);
        }
    }
    void restore() const
    {
        QFile file(lesson.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(before), before.size());
    }
    QByteArray contents() const { return lesson.contents(); }
    // Starts the editor on the lesson and lets it go once it has it open; the milliseconds the
    // operation took, or -1 when it was killed after `killAfter`.
    double run(std::chrono::microseconds killAfter = std::chrono::microseconds::max())
    {
        QProcess editor;
        editor.start(QStringLiteral(KILLABLE_EDITOR),
                     {QString::fromLatin1(GetParam().command), lesson.path()});
        EXPECT_TRUE(editor.waitForStarted());
        while (!editor.canReadLine() && editor.waitForReadyRead(60000)) {
        }
        EXPECT_EQ(editor.readLine().trimmed(), QByteArray("ready"));
        QElapsedTimer elapsed;
        editor.write("go\n");
        editor.waitForBytesWritten();
        elapsed.start();
        double took = -1;
        if (killAfter != std::chrono::microseconds::max()) {
            std::this_thread::sleep_for(killAfter);
            ::kill(pid_t(editor.processId()), SIGKILL);
        } else {
            editor.waitForReadyRead(60000);
            took = double(elapsed.nsecsElapsed()) / 1e6;
        }
        editor.waitForFinished(60000);
        return took;
    }

    support::TempLesson lesson{QByteArray()};
    QByteArray before;
    QByteArray after;
};

// Killed at any moment, the lesson is the old one or the new one, byte for byte.
TEST_P(KilledEditor, LeavesTheOldLessonOrTheNewOneWhole)
{
    restore();
    const double took = run();
    ASSERT_GT(took, 0);
    ASSERT_EQ(contents(), after) << "the operation itself";

    std::mt19937 random(9);
    std::uniform_int_distribution<long long> moment(0, std::max<long long>(1, (long long)(took * 1500)));
    int old = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        restore();
        run(std::chrono::microseconds(moment(random)));
        const QByteArray now = contents();
        ASSERT_TRUE(now == before || now == after) << "kill " << kill << ": " << now.size() << " bytes";
        old += now == before ? 1 : 0;
    }
    RecordProperty("old_lesson_after_kills", old);
}

INSTANTIATE_TEST_SUITE_P(Editor, KilledEditor,
                         ::testing::Values(KilledOperation{"delete", false}, KilledOperation{"mend", true}),
                         [](const auto& info) { return std::string(info.param.command); });

} // namespace
