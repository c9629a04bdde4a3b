#include "runner/core/certificatelayout.h"

#include "runner/core/texts.h"

#include <utility>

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
constexpr double kArtHeight = 50;
constexpr double kArtBelow = 4;
constexpr Row kColumn[] = {
    {CertificateLine::Heading, 40, 8},    {CertificateLine::AwardedTo, 16, 4},
    {CertificateLine::Name, 64, 8},       {CertificateLine::ForLesson, 14, 2},
    {CertificateLine::Title, 28, 4},      {CertificateLine::Practice, 14, 8},
    {CertificateLine::Percentage, 18, 2}, {CertificateLine::Grade, 56, 0},
};
// The signatures' captions stand under the room to sign in, which is beside the grade and below it.
constexpr double kSignatureHeight = 13;
constexpr double kSignatureAbove = 8;
constexpr double kBottomRowHeight = 14;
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
    case CertificateLine::Practice:
        return c.practice ? texts::certificatePractice(c.results.questions) : QString();
    case CertificateLine::Percentage:
        return texts::percentage(c.results.percent);
    case CertificateLine::Grade:
        return c.results.grade;
    case CertificateLine::TeacherSignature:
        return texts::certificateTeacher();
    case CertificateLine::ParentSignature:
        return texts::certificateParent();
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
        // A line with nothing to say on this certificate keeps its room, so that a practice's
        // page looks like a lesson's.
        if (QString text = textOf(line, certificate); !text.isEmpty())
            layout.lines.push_back({line, box, std::move(text)});
    };
    for (const Row& row : kColumn) {
        place(row.line, QRectF(content.left(), y, content.width(), row.height * unit));
        y += (row.height + row.below) * unit;
    }
    const double third = content.width() / 3;
    const double bottom = content.bottom() - kBottomRowHeight * unit;
    const double signatures = bottom - (kSignatureAbove + kSignatureHeight) * unit;
    place(CertificateLine::TeacherSignature,
          QRectF(content.left(), signatures, third, kSignatureHeight * unit));
    place(CertificateLine::ParentSignature,
          QRectF(content.left() + 2 * third, signatures, third, kSignatureHeight * unit));
    int column = 0;
    for (CertificateLine line : {CertificateLine::Date, CertificateLine::Time, CertificateLine::Questions})
        place(line, QRectF(content.left() + third * column++, bottom, third, kBottomRowHeight * unit));
    return layout;
}

} // namespace runner
