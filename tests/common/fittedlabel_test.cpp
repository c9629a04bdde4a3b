#include "common/ui/fittedlabel.h"
#include "common/ui/geometry.h"
#include "common/ui/scaledarea.h"
#include "tests/support/rownames.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double kSmallestPoints = 6;
constexpr double kLessonPoints = 24;

struct FitText {
    const char* name;
    const char* text;
};

struct FitCase {
    FitText text;
    QSize size;   // the label's design size
    double scale; // the window at this many times its design size
};

// The area a framed label draws its text in: inside the frame and the margin, half an "x" in from
// the sides (as QLabel indents framed text), and one pixel kept free at the right and bottom for ink
// that reaches past a glyph's advance.
bool fitsAt(const ui::FittedLabel& label, double points)
{
    const QRectF area = QRectF(label.contentsRect().marginsRemoved(QMargins() + label.margin()))
                            .adjusted(0, 0, -1, -1)
                            .marginsRemoved(QMarginsF(label.fontMetrics().horizontalAdvance('x') / 2, 0,
                                                      label.fontMetrics().horizontalAdvance('x') / 2, 0));
    QFont font = label.font();
    font.setPointSizeF(points);
    const QRectF needed = QFontMetricsF(font, &label)
                              .boundingRect(area, int(label.alignment()) | Qt::TextWordWrap, label.text());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

std::string caseName(const FitCase& c)
{
    return QStringLiteral("%1_%2x%3_x%4")
        .arg(QString::fromLatin1(c.text.name))
        .arg(c.size.width())
        .arg(c.size.height())
        .arg(QString::number(c.scale).replace('.', '_'))
        .toStdString();
}

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << caseName(c);
}

class FittedText : public ::testing::TestWithParam<FitCase> {};

// An answer label as the question window has it, in a window shown at a multiple of its design size.
// The text is drawn at the label's font when it fits, else at the largest half point that fits, and
// never below 6 points: half a point more would not fit.
TEST_P(FittedText, IsTheLargestHalfPointThatFits)
{
    const FitCase& c = GetParam();
    const QSize design = c.size + QSize(20, 20);
    QWidget window;
    window.resize(design);
    auto* label = new ui::FittedLabel(&window);
    label->setGeometry(QRect(QPoint(10, 10), c.size));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(2);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setFont(ui::namedFont(QStringLiteral("Times New Roman"), kLessonPoints));
    label->setText(QString::fromLatin1(c.text.text));
    new ui::ScaledArea(window, design);
    window.show();
    window.resize(design * c.scale);
    QCoreApplication::processEvents();
    const double font = label->font().pointSizeF();
    // Near: the window's size in whole pixels makes the scale a little off at 1.5.
    ASSERT_NEAR(font, kLessonPoints * c.scale, 0.1);

    const double shown = label->shownFont().pointSizeF();
    EXPECT_LE(shown, font);
    EXPECT_GE(shown, kSmallestPoints);
    if (shown > kSmallestPoints) {
        EXPECT_TRUE(fitsAt(*label, shown)) << shown << " pt does not fit";
    }
    if (shown < font) {
        const double larger = std::min(shown + 0.5, font);
        EXPECT_FALSE(fitsAt(*label, larger)) << larger << " pt fits too, but " << shown << " pt is shown";
    }
}

std::vector<FitCase> fitCases()
{
    const FitText texts[] = {
        {"OneWord", "Wednesday"},
        {"Descenders", "grow jumpy"},
        {"Sentence", "The quick brown fox jumps over the lazy dog"},
        {"Unbreakable", "WWWWWWWWWWWWWWWWWWWW"},
    };
    // An answer of the question window, the question counter's size, and a small box.
    const QSize sizes[] = {{561, 49}, {121, 33}, {60, 24}};
    std::vector<FitCase> cases;
    for (const FitText& text : texts)
        for (const QSize& size : sizes)
            for (double scale : {1.0, 1.5, 2.0})
                cases.push_back({text, size, scale});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Ui, FittedText, ::testing::ValuesIn(fitCases()),
                         [](const auto& info) { return caseName(info.param); });

enum class AfterPreparing { Nothing, Resized, FontChanged };

void PrintTo(AfterPreparing change, std::ostream* out)
{
    const char* names[] = {"Nothing", "Resized", "FontChanged"};
    *out << names[int(change)];
}
class PreparedText : public ::testing::TestWithParam<AfterPreparing> {};

// A text fitted ahead is drawn at the font it would be fitted to when it is set, even when the
// label's size or font changed in between.
TEST_P(PreparedText, IsShownAtTheFontFittedForTheLabelAsItIsThen)
{
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog");
    const auto makeLabel = [](QWidget& window) {
        auto* label = new ui::FittedLabel(&window);
        label->setGeometry(QRect(10, 10, 561, 49));
        label->setWordWrap(true);
        label->setMargin(2);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setFont(ui::namedFont(QStringLiteral("Times New Roman"), kLessonPoints));
        return label;
    };
    QWidget window;
    window.resize(600, 200);
    ui::FittedLabel* prepared = makeLabel(window);
    prepared->setText(QStringLiteral("Wednesday"));
    window.show();
    QCoreApplication::processEvents();
    prepared->prepare(text);

    QWidget freshWindow;
    freshWindow.resize(600, 200);
    ui::FittedLabel* fresh = makeLabel(freshWindow);
    for (ui::FittedLabel* label : {prepared, fresh}) {
        if (GetParam() == AfterPreparing::Resized)
            label->resize(300, 49);
        if (GetParam() == AfterPreparing::FontChanged)
            label->setFont(ui::namedFont(QStringLiteral("Times New Roman"), 2 * kLessonPoints));
    }
    prepared->setText(text);
    fresh->setText(text);
    EXPECT_LT(fresh->shownFont().pointSizeF(), fresh->font().pointSizeF()) << "the text is fitted";
    EXPECT_EQ(prepared->shownFont(), fresh->shownFont());
}

INSTANTIATE_TEST_SUITE_P(Ui, PreparedText,
                         ::testing::Values(AfterPreparing::Nothing, AfterPreparing::Resized,
                                           AfterPreparing::FontChanged),
                         ::testing::PrintToStringParamName());

// How a text's overflow grows with its font's size, and how many layouts finding its size may take.
struct SearchCase {
    const char* name;
    double points;
    double (*overflow)(double points);
    int mostLayouts;
};

void PrintTo(const SearchCase& c, std::ostream* out)
{
    *out << c.name;
}

// The answer by trying every half point from the top.
double largestFitting(const SearchCase& c)
{
    if (c.overflow(c.points) <= 1)
        return c.points;
    for (int half = int(std::ceil(c.points * 2)) - 1; half > int(kSmallestPoints * 2); --half)
        if (c.overflow(half / 2.0) <= 1)
            return half / 2.0;
    return kSmallestPoints;
}

class FittingSearch : public ::testing::TestWithParam<SearchCase> {};

// The search finds the largest half point that fits whatever the overflow's shape, in a few layouts
// for a text whose width or wrapped height grows smoothly with its size.
TEST_P(FittingSearch, FindsTheLargestHalfPointInFewLayouts)
{
    const SearchCase& c = GetParam();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(c.points);
    int layouts = 0;
    const QFont found = ui::largestFittingFont(font, [&](const QFont& f) {
        ++layouts;
        return c.overflow(f.pointSizeF());
    });
    EXPECT_EQ(found.pointSizeF(), largestFitting(c));
    EXPECT_LE(layouts, c.mostLayouts);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, FittingSearch,
    ::testing::Values(
        SearchCase{"Fits", 24, [](double p) { return p / 30; }, 1},
        SearchCase{"WidthGrowsWithTheSize", 60, [](double p) { return p / 17.3; }, 3},
        SearchCase{"QuarterPointSize", 15.75, [](double p) { return p / 11.1; }, 3},
        SearchCase{"WrappedHeightGrowsAsTheSquare", 60, [](double p) { return (p / 21.7) * (p / 21.7); }, 5},
        SearchCase{"WrapsInSteps", 60, [](double p) { return std::ceil(p / 7) * 0.09; }, 12},
        SearchCase{"NothingFits", 24, [](double) { return std::numeric_limits<double>::infinity(); }, 12},
        SearchCase{"OnlyTheSmallestFits", 24, [](double p) { return p <= 6 ? 1.0 : 2.0; }, 12}),
    support::RowName());

} // namespace
