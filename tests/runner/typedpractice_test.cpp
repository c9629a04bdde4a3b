#include "runner/core/typedpractice.h"

#include <gtest/gtest.h>

using namespace runner;

namespace {

struct TypedCase {
    const char* name;
    const char* typed;
    const char* right;
    TypedMark mark;
};

class MarkTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(MarkTyped, RightAlmostOrWrong)
{
    const TypedCase& c = GetParam();
    EXPECT_EQ(markTyped(QString::fromUtf8(c.typed), QString::fromUtf8(c.right)), c.mark);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MarkTyped,
    ::testing::Values(TypedCase{"AsWritten", "necessary", "necessary", TypedMark::Right},
                      TypedCase{"SpacesAtTheEnds", "  necessary ", "necessary", TypedMark::Right},
                      TypedCase{"LetterAdded", "neccessary", "necessary", TypedMark::Almost},
                      TypedCase{"LetterAddedAtTheEnd", "necessaryy", "necessary", TypedMark::Almost},
                      TypedCase{"LetterDropped", "necesary", "necessary", TypedMark::Almost},
                      TypedCase{"FirstLetterDropped", "ecessary", "necessary", TypedMark::Almost},
                      TypedCase{"LetterChanged", "necessery", "necessary", TypedMark::Almost},
                      TypedCase{"LastLetterChanged", "necessarx", "necessary", TypedMark::Almost},
                      TypedCase{"CaseOfOneLetter", "Necessary", "necessary", TypedMark::Almost},
                      TypedCase{"TwoSwapped", "recieve", "receive", TypedMark::Almost},
                      TypedCase{"AccentedLetterChanged", "Mädchen", "Madchen", TypedMark::Almost},
                      TypedCase{"TwoChanged", "nexessery", "necessary", TypedMark::Wrong},
                      TypedCase{"TwoDropped", "necesar", "necessary", TypedMark::Wrong},
                      TypedCase{"SwappedApart", "rvceiee", "receive", TypedMark::Wrong},
                      TypedCase{"Nothing", "", "necessary", TypedMark::Wrong},
                      TypedCase{"OneLetterForOne", "b", "a", TypedMark::Almost}),
    [](const auto& info) { return std::string(info.param.name); });

// Each missed question until typed right once, a miss sent to the back; the history keeps the
// first answer typed to each.
TEST(TypedPractice, AsksEachUntilTypedRightAndKeepsTheFirstAnswers)
{
    SessionState state;
    state.Learner = QStringLiteral("Ann");
    state.LessonTitle = QStringLiteral("Spelling");
    state.Missed = {{2, QStringLiteral("nece_ _ary"), QStringLiteral("ss"), QStringLiteral("s")},
                    {4, QStringLiteral("wei_ _d"), QStringLiteral("er"), std::nullopt}};
    TypedPractice practice(state);

    std::vector<QString> shown;
    const auto answer = [&](const char* typed) {
        shown.push_back(practice.current().question);
        const TypedMark mark = practice.check(QString::fromLatin1(typed));
        practice.next();
        return mark;
    };
    EXPECT_EQ(answer("s"), TypedMark::Almost);
    EXPECT_EQ(answer("er"), TypedMark::Right);
    EXPECT_EQ(answer("xy"), TypedMark::Wrong);
    EXPECT_FALSE(practice.over());
    EXPECT_EQ(answer(" ss"), TypedMark::Right);
    EXPECT_TRUE(practice.over());
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("nece_ _ary"), QStringLiteral("wei_ _d"),
                                           QStringLiteral("nece_ _ary"), QStringLiteral("nece_ _ary")}));

    ASSERT_EQ(practice.asked().size(), 2U);
    EXPECT_EQ(practice.asked()[0].firstAnswer, QStringLiteral("s"));
    EXPECT_FALSE(practice.asked()[0].right);
    EXPECT_EQ(practice.asked()[1].firstAnswer, QStringLiteral("er"));
    EXPECT_TRUE(practice.asked()[1].right);
    const QDateTime started = history::wallClock(QDate(2026, 12, 22), QTime(9, 0));
    const history::RunRecord run =
        practice.record(lesson::posixFileOps(), started, started.addSecs(30), history::RunEnd::Finished);
    EXPECT_TRUE(run.practice);
    EXPECT_EQ(run.learner, QStringLiteral("Ann"));
    EXPECT_EQ(run.asked, 2);
    EXPECT_EQ(run.right, 1);
    EXPECT_EQ(run.percent, 50);
    EXPECT_EQ(run.seconds, 30);
}

} // namespace
