#include "common/ui/geometry.h"
#include "common/ui/largetext.h"
#include "tests/support/rownames.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    const char* name;
    double points;
    double ratio; // device pixels to a logical pixel
    int flags;
    QRectF area;
    const char* text;
    ui::Weight weight = ui::Weight::Normal;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

// The text drawn on a light ground, the way the labels draw it: the painter's own drawText, or
// the glyphs filled once and copied.
QImage drawn(const TextCase& c, bool fromPictures)
{
    QImage image((QSizeF(640, 240) * c.ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(c.ratio);
    image.fill(QColor(255, 255, 128));
    QPainter painter(&image);
    painter.setFont(ui::namedFont(QStringLiteral("Times New Roman"), c.points, c.weight));
    painter.setPen(QColor(255, 0, 0));
    painter.setClipRect(QRect(2, 2, 636, 236));
    if (fromPictures)
        ui::drawFittedText(painter, c.area, c.flags, QString::fromLatin1(c.text));
    else
        painter.drawText(c.area, c.flags, QString::fromLatin1(c.text));
    return image;
}

class LargeText : public ::testing::TestWithParam<TextCase> {};

// Whatever the size, the place, the alignment and the pixel ratio: the same pixels as the
// painter's own drawText, so that nothing on screen changes but the time it takes.
TEST_P(LargeText, DrawsThePixelsThePainterDraws)
{
    const TextCase& c = GetParam();
    const QImage expected = drawn(c, false);
    const QImage actual = drawn(c, true);
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differing += expected.pixel(x, y) != actual.pixel(x, y);
    EXPECT_EQ(differing, 0);

    // Drawn twice, from the pictures kept the first time.
    EXPECT_EQ(drawn(c, true), actual);
}

constexpr int kTopLeft = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int kCentred = Qt::AlignCenter | Qt::TextWordWrap;

INSTANTIATE_TEST_SUITE_P(
    Text, LargeText,
    ::testing::Values(TextCase{"SmallAsAlways", 12, 1, kTopLeft, {5, 3, 600, 200}, "grow jumpy Wednesday"},
                      TextCase{"LargeTopLeft", 60, 1, kTopLeft, {5, 3, 600, 200}, "grow jumpy"},
                      TextCase{"LargeWrapped", 48, 1, kTopLeft, {5.5, 3, 600, 230}, "Tuesday's neighbour"},
                      TextCase{"LargeCentred", 72, 1, kCentred, {3, 2, 601, 233}, "C"},
                      TextCase{"LargeCentredLine", 40, 1, kCentred, {3, 2, 601, 233}, "Day after today"},
                      TextCase{
                          "BetweenSixtyFourths", 40, 1, kCentred, {3.3, 2.7, 601, 233}, "Day after today"},
                      TextCase{"HugeBoldCentred", 150, 1, kCentred, {3, 2, 601, 233}, "C", ui::Weight::Bold},
                      TextCase{"LargeCutOff", 120, 1, kTopLeft, {5, 3, 600, 200}, "WWWWWW"},
                      TextCase{"LargeAtRatioTwo", 36, 2, kTopLeft, {5, 3, 600, 200}, "grow jumpy"},
                      TextCase{"CentredAtRatioTwo", 48, 2, kCentred, {3, 2, 601, 233}, "tomorrow"},
                      TextCase{"LineBreaks", 40, 1, kTopLeft, {5, 3, 600, 230}, "At once,\nright now"}),
    support::RowName());

} // namespace
