#include "runner/core/certificatelayout.h"
#include "tests/support/rownames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace runner;

namespace {

struct PaperCase {
    const char* name;
    QSizeF points; // landscape
};

void PrintTo(const PaperCase& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

class CertificateLayoutOn : public ::testing::TestWithParam<PaperCase> {};

// The picture and the lines stand one under another inside the inner line, the two signatures and
// the three of the bottom row side by side, the name's box the highest; the border stays half an
// inch from the paper's edge.
TEST_P(CertificateLayoutOn, StacksEveryLineInsideTheBorderWithTheNameHighest)
{
    const QSizeF page = GetParam().points;
    const Certificate certificate{QStringLiteral("Colours"), QStringLiteral("Ann"), QDate(2026, 12, 22),
                                  QStringLiteral("22/12/2026"),
                                  RunResults{10, 70, QStringLiteral("C"), QStringLiteral("00:01:05")}};
    const CertificateLayout layout = certificateLayout(certificate, page);
    EXPECT_GE(layout.border.left(), 36);
    EXPECT_LE(layout.border.right(), page.width() - 36);
    EXPECT_GE(layout.border.top(), 36);
    EXPECT_LE(layout.border.bottom(), page.height() - 36);
    EXPECT_TRUE(layout.border.contains(layout.innerLine));
    EXPECT_TRUE(layout.innerLine.contains(layout.art));

    ASSERT_EQ(layout.lines.size(), 12u) << "every line but the practice's";
    double nameHeight = 0;
    QRectF above = layout.art;
    for (const PlacedLine& line : layout.lines) {
        const int index = int(line.line);
        EXPECT_TRUE(layout.innerLine.contains(line.box)) << index;
        EXPECT_FALSE(line.text.isEmpty()) << index;
        const bool besideTheLast = line.line == CertificateLine::ParentSignature ||
                                   line.line == CertificateLine::Time ||
                                   line.line == CertificateLine::Questions;
        if (besideTheLast) {
            EXPECT_EQ(line.box.top(), above.top()) << index;
            EXPECT_GE(line.box.left(), above.right()) << index;
        } else {
            EXPECT_GE(line.box.top(), above.bottom()) << index << " below what comes before it";
        }
        above = line.box;
        if (line.line == CertificateLine::Name)
            nameHeight = line.box.height();
    }
    for (const PlacedLine& line : layout.lines) {
        if (line.line != CertificateLine::Name) {
            EXPECT_LT(line.box.height(), nameHeight) << int(line.line);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Certificate, CertificateLayoutOn,
                         ::testing::Values(PaperCase{"A4", QSizeF(842, 595)},
                                           PaperCase{"Letter", QSizeF(792, 612)}),
                         support::RowName());

// A practice's certificate says so under the lesson's title, and everything else stays where a
// lesson's certificate has it.
TEST(CertificateLayout, NamesAPracticeUnderTheTitleAndMovesNothingElse)
{
    Certificate lesson{QStringLiteral("Colours"), QStringLiteral("Ann"), QDate(2026, 12, 22),
                       QStringLiteral("22 December 2026"),
                       RunResults{4, 75, QStringLiteral("C"), QStringLiteral("00:01:05")}};
    Certificate practice = lesson;
    practice.practice = true;
    const QSizeF a4(842, 595);
    const CertificateLayout ofLesson = certificateLayout(lesson, a4);
    const CertificateLayout ofPractice = certificateLayout(practice, a4);

    ASSERT_EQ(ofPractice.lines.size(), ofLesson.lines.size() + 1);
    const auto title = std::find_if(ofPractice.lines.begin(), ofPractice.lines.end(),
                                    [](const PlacedLine& l) { return l.line == CertificateLine::Title; });
    ASSERT_NE(title, ofPractice.lines.end());
    const PlacedLine& heading = *(title + 1);
    EXPECT_EQ(heading.line, CertificateLine::Practice);
    EXPECT_EQ(heading.text, QStringLiteral("PRACTICE OF 4 MISSED QUESTIONS"));
    EXPECT_GE(heading.box.top(), title->box.bottom());
    for (const PlacedLine& line : ofLesson.lines) {
        const auto same = std::find_if(ofPractice.lines.begin(), ofPractice.lines.end(),
                                       [&](const PlacedLine& l) { return l.line == line.line; });
        ASSERT_NE(same, ofPractice.lines.end()) << int(line.line);
        EXPECT_EQ(same->box, line.box) << int(line.line);
        EXPECT_EQ(same->text, line.text) << int(line.line);
    }
}
