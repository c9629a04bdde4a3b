#include "runner/ui/titleart.h"
#include "tests/support/rownames.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

using namespace runner;

namespace {

struct Shown {
    QSize size;
    qreal ratio;
};

// The sizes a window's title picture is shown at, one after the other.
struct ShowingCase {
    const char* name;
    std::vector<Shown> steps;
};

void PrintTo(const ShowingCase& c, std::ostream* out)
{
    *out << c.name;
}

// The share of pixels that differ by more than 5% in any colour.
double differing(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qsizetype count = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            const int by = std::max({std::abs(qRed(l[x]) - qRed(r[x])), std::abs(qGreen(l[x]) - qGreen(r[x])),
                                     std::abs(qBlue(l[x]) - qBlue(r[x]))});
            count += by > 255 / 20;
        }
    }
    return double(count) / (double(left.width()) * left.height());
}

} // namespace

class TitleArtShown : public ::testing::TestWithParam<ShowingCase> {};

// Whatever was shown before, the picture has the size and pixel ratio asked for and looks as the
// picture drawn afresh at that size does.
TEST_P(TitleArtShown, LooksAsDrawnAfreshAtEverySize)
{
    TitleArt art;
    for (const Shown& step : GetParam().steps) {
        const QPixmap& shown = art.at(step.size, step.ratio);
        const QPixmap fresh = TitleArt().at(step.size, step.ratio);
        SCOPED_TRACE(testing::Message()
                     << step.size.width() << "x" << step.size.height() << " at " << step.ratio);
        ASSERT_EQ(shown.size(), step.size * step.ratio);
        EXPECT_EQ(shown.devicePixelRatio(), step.ratio);
        EXPECT_LT(differing(shown.toImage(), fresh.toImage()), 0.03);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TitleArt, TitleArtShown,
    ::testing::Values(ShowingCase{"Larger", {{{700, 421}, 1}, {{1555, 935}, 1}}},
                      ShowingCase{"SmallerAndBack", {{{1555, 935}, 1}, {{700, 421}, 1}, {{1555, 935}, 1}}},
                      ShowingCase{"RatioDoubled", {{{700, 421}, 1}, {{700, 421}, 2}}},
                      ShowingCase{"RatioHalved", {{{700, 421}, 2}, {{700, 421}, 1}}},
                      ShowingCase{"SamePixelsOtherRatio",
                                  {{{1400, 842}, 1}, {{700, 421}, 2}, {{1400, 842}, 1}}}),
    support::RowName());
