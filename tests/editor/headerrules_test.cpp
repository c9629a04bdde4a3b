#include "tests/editor/editorwindowtest.h"
#include "tests/support/rownames.h"

#include <ostream>

using Op = support::FailingFileOps::Call;
using namespace lesson;

namespace {

using HeaderRulesWindow = EditorWindowTest;

struct TotalCase {
    const char* name;
    const char* typed;
    const char* stored;
    const char* status; // while typed and once saved; nullptr: the lesson's status
};

void PrintTo(const TotalCase& c, std::ostream* out)
{
    *out << c.name;
}

class TotalQuestionsRule : public EditorWindowTest, public ::testing::WithParamInterface<TotalCase> {
protected:
    QString status() const { return window->findChild<QLabel*>(QStringLiteral("StatusLine"))->text(); }
};

// Four questions; the total says what is kept of it, as it is typed and when the header is saved.
TEST_P(TotalQuestionsRule, KeepsATotalFromOneToTheQuestionsAndSaysSo)
{
    const TotalCase& c = GetParam();
    support::TempLesson lesson = colourLesson("", "").write();
    startWith(lesson.path());
    type(10, QString::fromLatin1(c.typed));
    const QString said = c.status ? QString::fromLatin1(c.status) : QStringLiteral("Ready for the runner: ");
    EXPECT_TRUE(status().startsWith(said)) << status().toStdString();
    click("NextRecord");
    EXPECT_EQ(recordOf(lesson.contents(), 1).raw(TotalQuestions), QByteArray(c.stored).leftJustified(2, ' '));
    EXPECT_TRUE(status().startsWith(said)) << "once saved: " << status().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Editor, TotalQuestionsRule,
    ::testing::Values(TotalCase{"Blank", "", "1", "Total Number of Questions is blank: 1 is kept"},
                      TotalCase{"Zero", "0", "1", "Total Number of Questions 0 is less than 1: 1 is kept"},
                      TotalCase{"Negative", "-3", "1",
                                "Total Number of Questions -3 is less than 1: 1 is kept"},
                      TotalCase{"LeadingZeroAboveTheQuestions", "05", "4",
                                "Total Number of Questions 5 is more than the 4 questions: 4 is kept"},
                      TotalCase{"LeadingBlankAboveTheQuestions", " 5", "4",
                                "Total Number of Questions 5 is more than the 4 questions: 4 is kept"},
                      TotalCase{"NinetyNine", "99", "4",
                                "Total Number of Questions 99 is more than the 4 questions: 4 is kept"},
                      TotalCase{"LeadingZeroWithin", "03", "03", nullptr},
                      TotalCase{"Two", "2", "2", nullptr}, TotalCase{"All", "4", "4", nullptr}),
    support::RowName());

TEST_F(HeaderRulesWindow, AHeaderWrittenBeforeItsQuestionsKeepsItsTotal)
{
    support::TempLesson lesson = support::LessonBuilder().header("Colours", "12", "", "", "1").write();
    startWith(lesson.path());
    type(10, QStringLiteral("15"));
    click("AddRecord");
    EXPECT_EQ(recordOf(lesson.contents(), 1).text(TotalQuestions), QStringLiteral("15"));
}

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

TEST_F(HeaderRulesWindow, AFontSizeAbove40SaysWhatIsKeptAsItIsTyped)
{
    support::TempLesson lesson = colourLesson("", "").write();
    startWith(lesson.path());
    QLabel* status = window->findChild<QLabel*>(QStringLiteral("StatusLine"));
    type(1, QStringLiteral("50"));
    EXPECT_EQ(status->text(), QStringLiteral("Font size 50 is more than 45: 45 is kept"));
    type(1, QStringLiteral("41"));
    EXPECT_EQ(status->text(), QStringLiteral("Font size 41 is more than 40: 45 is kept"));
    click("NextRecord");
    EXPECT_EQ(status->text(), QStringLiteral("Font size 41 is more than 40: 45 is kept")) << "once saved";
    type(0, QStringLiteral("Sky"));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Ready for the runner"))) << "until the next edit";
}

INSTANTIATE_TEST_SUITE_P(Editor, FontSizeRule,
                         ::testing::Values(FontCase{"12", "50", "45", 40}, FontCase{"50", nullptr, "50", 40},
                                           FontCase{"12", "41", "45", 40}, FontCase{"12", "40.5", "40.5", 40},
                                           FontCase{"12", "20", "20", 20}, FontCase{"12", "1.5", "1.5", 1},
                                           FontCase{"12", "", "", 12}, FontCase{"12", "big", "big", 12},
                                           FontCase{"14", "12pt", "12pt", 12},
                                           FontCase{"12", "50pt", "45", 40}));

} // namespace
