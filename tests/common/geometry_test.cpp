#include "common/ui/geometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Twips to logical pixels, 15 to a pixel, rounded to the nearest; the last rows are places and sizes
// the windows use.
struct TwipsCase {
    int twips;
    int pixels;
};

void PrintTo(const TwipsCase& c, std::ostream* out)
{
    *out << c.twips << " twips";
}

class TwipsToPixels : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixels, FifteenToAPixelRounded)
{
    EXPECT_EQ(ui::twips(GetParam().twips), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Ui, TwipsToPixels,
                         ::testing::Values(TwipsCase{0, 0}, TwipsCase{7, 0}, TwipsCase{8, 1},
                                           TwipsCase{15, 1}, TwipsCase{22, 1}, TwipsCase{23, 2},
                                           TwipsCase{120, 8}, TwipsCase{255, 17}, TwipsCase{495, 33},
                                           TwipsCase{735, 49}, TwipsCase{1440, 96}, TwipsCase{8415, 561},
                                           TwipsCase{9495, 633}),
                         [](const auto& info) { return std::to_string(info.param.twips) + "twips"; });

TEST(TwipsRect, TurnsEachOfPlaceAndSizeIntoPixels)
{
    EXPECT_EQ(ui::twipsRect(960, 120, 8415, 2295), QRect(64, 8, 561, 153));
}

} // namespace
