#include "runner/core/certificatelayout.h"

#include "runner/core/texts.h"

namespace runner {
namespace {

// Half an inch of white round the border: more than any printer leaves unprinted.
constexpr double kPageMargin = 36;
constexpr double kBorderWidth = 3;
constexpr double kInnerLineGap = 7;

// The column from top to bottom in units of a 400-unit high design, each line's height and the
// room under it. The name's is the highest box; what room is left goes above the bottom row.
struct Row {
    CertificateLine line;
    double height;
    double below;
};
constexpr double kArtHeight = 56;
constexpr double kArtBelow = 4;
constexpr Row kColumn[] = {
    {CertificateLine::Heading, 42, 10}, {CertificateLine::AwardedTo, 17, 4},
    {CertificateLine::Name, 64, 10},    {CertificateLine::ForLesson, 15, 2},
    {CertificateLine::Title, 28, 14},   {CertificateLine::Percentage, 19, 2},
    {CertificateLine::Grade, 58, 0},
};
constexpr double kBottomRowHeight = 15;
constexpr double kDesignHeight = 400;

QString textOf(CertificateLine line, const Certificate& c)
{
    switch (line) {
    case CertificateLine::Heading:
        return texts::certificateHeading();
    case CertificateLine::AwardedTo:
        return texts::certificateAwardedTo();
    case CertificateLine::Name:
        return c.learnerName;
    case CertificateLine::ForLesson:
        return texts::certificateForLesson();
    case CertificateLine::Title:
        return c.lessonTitle;
    case CertificateLine::Percentage:
        return texts::percentage(c.results.percent);
    case CertificateLine::Grade:
        return c.results.grade;
    case CertificateLine::Date:
        return texts::certificateDate(c.shownDate);
    case CertificateLine::Time:
        return texts::certificateTimeTaken(c.results.elapsed);
    case CertificateLine::Questions:
        return texts::certificateQuestions(c.results.questions);
    }
    return QString();
}

} // namespace

CertificateLayout certificateLayout(const Certificate& certificate, const QSizeF& pagePoints)
{
    CertificateLayout layout;
    layout.border =
        QRectF(QPointF(), pagePoints).adjusted(kPageMargin, kPageMargin, -kPageMargin, -kPageMargin);
    layout.borderWidth = kBorderWidth;
    layout.innerLine = layout.border.adjusted(kInnerLineGap, kInnerLineGap, -kInnerLineGap, -kInnerLineGap);
    const QRectF content = layout.innerLine.adjusted(28, 16, -28, -14);
    const double unit = content.height() / kDesignHeight;

    double y = content.top();
    const double art = kArtHeight * unit;
    layout.art = QRectF(content.center().x() - art / 2, y, art, art);
    y += art + kArtBelow * unit;
    const auto place = [&](CertificateLine line, const QRectF& box) {
        layout.lines.push_back({line, box, textOf(line, certificate)});
    };
    for (const Row& row : kColumn) {
        place(row.line, QRectF(content.left(), y, content.width(), row.height * unit));
        y += (row.height + row.below) * unit;
    }
    const double third = content.width() / 3;
    const double bottom = content.bottom() - kBottomRowHeight * unit;
    int column = 0;
    for (CertificateLine line : {CertificateLine::Date, CertificateLine::Time, CertificateLine::Questions})
        place(line, QRectF(content.left() + third * column++, bottom, third, kBottomRowHeight * unit));
    return layout;
}

} // namespace runner
