#include "common/filename.h"
#include "tests/editor/editorwindowtest.h"

#include <QFile>

#include <cstdio>

namespace {

using Latin1Name = EditorWindowTest;

QByteArray bytesAt(const QByteArray& name)
{
    QByteArray bytes;
    if (FILE* file = std::fopen(name.constData(), "rb")) {
        char chunk[4096];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
            bytes.append(chunk, qsizetype(n));
        std::fclose(file);
    }
    return bytes;
}

// A lesson whose name is Latin-1 (from an old USB stick) opens, and the edit lands in that file.
TEST_F(Latin1Name, ALessonIsEditedAndSavedUnderItsOwnName)
{
    const support::LessonBuilder lesson =
        colourLesson(QStringLiteral("Pick the colour"), QStringLiteral("Click an answer"));
    const support::TempLesson written = lesson.write();
    const QByteArray name = QFile::encodeName(written.folder()) + "/le\xe7on.txt";
    ASSERT_EQ(std::rename(QFile::encodeName(written.path()).constData(), name.constData()), 0);

    startWith(lesson::pathFromBytes(name));
    ASSERT_EQ(box(0), QStringLiteral("Colours")) << "the lesson was not opened";
    type(0, QStringLiteral("Farben"));
    click("ExitButton");

    std::vector<lesson::LessonRecord> expected = lesson.records();
    expected[0].setText(lesson::Title, QStringLiteral("Farben"));
    EXPECT_EQ(recordOf(bytesAt(name), 1).bytes(), expected[0].bytes());
    EXPECT_EQ(bytesAt(name).size(), qsizetype(expected.size()) * lesson::kRecordLength);
    EXPECT_EQ(ends, 1);
}

} // namespace
