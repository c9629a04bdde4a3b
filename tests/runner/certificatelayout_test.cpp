#include "runner/core/certificatelayout.h"

#include <gtest/gtest.h>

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

// The picture and the lines stand one under another inside the inner line, the three of the bottom
// row side by side, the name's box the highest; the border stays half an inch from the paper's edge.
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

    ASSERT_EQ(layout.lines.size(), 10u);
    double nameHeight = 0;
    QRectF above = layout.art;
    for (const PlacedLine& line : layout.lines) {
        const int index = int(line.line);
        EXPECT_TRUE(layout.innerLine.contains(line.box)) << index;
        EXPECT_FALSE(line.text.isEmpty()) << index;
        const bool besideTheLast =
            line.line == CertificateLine::Time || line.line == CertificateLine::Questions;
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
                         [](const auto& info) { return std::string(info.param.name); });
