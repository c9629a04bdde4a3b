#include "tests/editor/editorwindowtest.h"

#include <ostream>

using Op = support::FailingFileOps::Call;
using namespace lesson;

namespace {

struct TotalCase {
    const char* typed;
    const char* stored;
};

void PrintTo(const TotalCase& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class TotalQuestionsRule : public EditorWindowTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(TotalQuestionsRule, ATextSortingBeforeOneIsStoredAsOne)
{
    support::TempLesson lesson = support::LessonBuilder()
                                     .header("Colours", "12", "", "", "3")
                                     .question("Sky", "blue", "red", "green", "grey", "1")
                                     .write();
    startWith(lesson.path());
    type(10, QString::fromLatin1(GetParam().typed));
    click("NextRecord");
    EXPECT_EQ(recordOf(lesson.contents(), 1).raw(TotalQuestions),
              QByteArray(GetParam().stored).leftJustified(2, ' '));
}

INSTANTIATE_TEST_SUITE_P(Editor, TotalQuestionsRule,
                         ::testing::Values(TotalCase{"", "1"}, TotalCase{"0", "1"}, TotalCase{"05", "1"},
                                           TotalCase{"-3", "1"}, TotalCase{" 5", "1"}, TotalCase{"9", "9"},
                                           TotalCase{"10", "10"}, TotalCase{"99", "99"}));

struct FontCase {
    const char* inFile;
    const char* typed; // nothing typed: the header is merely viewed
    const char* stored;
    double questionPoints;
};

void PrintTo(const FontCase& c, std::ostream* out)
{
    *out << c.inFile << " in the file, "
         << (c.typed ? '"' + std::string(c.typed) + '"' : std::string("nothing")) << " typed";
}

class FontSizeRule : public EditorWindowTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontSizeRule, GivesTheQuestionsTheirSizeAndStoresAtMost45)
{
    const FontCase& c = GetParam();
    support::TempLesson lesson = support::LessonBuilder()
                                     .header("Colours", QString::fromLatin1(c.inFile), "", "", "1")
                                     .question("Sky", "blue", "red", "green", "grey", "1")
                                     .write();
    startWith(lesson.path());
    if (c.typed)
        type(1, QString::fromLatin1(c.typed));
    click("NextRecord");

    EXPECT_EQ(recordOf(lesson.contents(), 1).text(FontSize), QString::fromLatin1(c.stored));
    EXPECT_EQ(ops.calls(Op::Pwrite), c.typed ? 1 : 0);
    for (int box : {0, 2, 4, 6, 8})
        EXPECT_EQ(boxPoints(box), c.questionPoints) << box;
    EXPECT_EQ(boxPoints(1), 12) << "a sound-file box keeps its size";
}

INSTANTIATE_TEST_SUITE_P(Editor, FontSizeRule,
                         ::testing::Values(FontCase{"12", "50", "45", 40}, FontCase{"50", nullptr, "50", 40},
                                           FontCase{"12", "41", "45", 40}, FontCase{"12", "40.5", "40.5", 40},
                                           FontCase{"12", "20", "20", 20}, FontCase{"12", "1.5", "1.5", 1},
                                           FontCase{"12", "", "", 12}, FontCase{"12", "big", "big", 12},
                                           FontCase{"14", "12pt", "12pt", 12},
                                           FontCase{"12", "50pt", "45", 40}));

} // namespace
