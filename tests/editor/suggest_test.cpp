#include "lessontool/hunspelldictionary.h"
#include "tests/editor/editorwindowtest.h"

#include <QFile>

namespace {

using Suggest = EditorWindowTest;

// The window's Suggest, with the system's English dictionary, which the test packages install.
TEST_F(Suggest, FillsTheWrongAnswersOfTheQuestionShownAndUndoTakesThemBack)
{
    if (!QFile::exists(QString::fromLatin1(lessontool::kHunspellFolder) + QStringLiteral("/en_US.dic")))
        GTEST_SKIP() << "no English hunspell dictionary";
    support::TempLesson lesson = support::LessonBuilder()
                                     .header("Spelling", "20", "", "", "1")
                                     .question("Which is right?", "necessary", "", "", "", "1")
                                     .write();
    startWith(lesson.path());
    click("NextRecord");
    const QByteArray before = lesson.contents();
    click("SuggestSpellings");
    for (const int wrong : {4, 6, 8}) {
        EXPECT_TRUE(box(wrong).startsWith(QLatin1Char('n'))) << box(wrong).toStdString();
        EXPECT_NE(box(wrong), QStringLiteral("necessary"));
    }
    EXPECT_NE(lesson.contents(), before);
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
    EXPECT_TRUE(box(4).isEmpty());
}

} // namespace
