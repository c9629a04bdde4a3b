#include "runner/ui/certificatepage.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace runner {
namespace {

constexpr int kResolution = 600;
// The picture is stored at about 200 dots an inch on the page: sharp on paper, small in the file.
constexpr int kArtPixels = 192;

// Dark enough on white for small print, in colour and in grey alike; the one colour is the
// certificate's own, for its frame, its heading and the grade.
const QColor kInk(26, 26, 26);
const QColor kSoftInk(72, 72, 72);
const QColor kAccent(31, 58, 147);

// No line comes near the name's size, so that the name stays the largest on the page.
constexpr double kLargestBesideTheName = 0.9;

struct LineStyle {
    QColor colour;
    bool bold;
    bool italic;
};

LineStyle styleOf(CertificateLine line)
{
    switch (line) {
    case CertificateLine::Heading:
    case CertificateLine::Grade:
        return {kAccent, true, false};
    case CertificateLine::Name:
        return {kInk, true, true};
    case CertificateLine::Title:
        return {kInk, true, false};
    case CertificateLine::Practice:
        return {kAccent, true, false};
    case CertificateLine::AwardedTo:
    case CertificateLine::ForLesson:
    case CertificateLine::TeacherSignature:
    case CertificateLine::ParentSignature:
        return {kSoftInk, false, true};
    case CertificateLine::Percentage:
        return {kInk, false, false};
    case CertificateLine::Date:
    case CertificateLine::Time:
    case CertificateLine::Questions:
        return {kSoftInk, false, false};
    }
    return {kInk, false, false};
}

// The line's font: as high as its box, no wider, and at most `most` pixels.
QFont fittedFont(const PlacedLine& line, const QRectF& box, double most)
{
    const LineStyle style = styleOf(line.line);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    if (line.line == CertificateLine::Heading)
        font.setLetterSpacing(QFont::PercentageSpacing, 115);
    // Unhinted text grows in proportion to its size, so one measurement at a small size (a large
    // one costs more than the whole page) gives the size that fits.
    font.setHintingPreference(QFont::PreferNoHinting);
    constexpr int kMeasured = 100;
    font.setPixelSize(kMeasured);
    const QFontMetricsF measured(font);
    const double size = std::min({most, box.height() * kMeasured / measured.height(),
                                  box.width() * kMeasured / measured.horizontalAdvance(line.text)});
    font.setPixelSize(std::max(1, int(size)));
    return font;
}

QRectF scaled(const QRectF& points, double pixelsPerPoint)
{
    return QRectF(points.topLeft() * pixelsPerPoint, points.size() * pixelsPerPoint);
}

// Read once, on whichever thread draws the first certificate (an image, unlike a pixmap, may be
// made on any), from the largest of the window icons rendered into the resources.
const QImage& programPicture()
{
    static const QImage picture = [] {
        QImageReader reader(QStringLiteral(":/icons/org.quizmaker.quizrunner-256.png"), "PNG");
        reader.setScaledSize(QSize(kArtPixels, kArtPixels));
        return reader.read();
    }();
    return picture;
}

// A line to sign on, over the caption that says who signs.
void drawSignatureLine(QPainter& painter, const QRectF& caption, double pixelsPerPoint)
{
    painter.setPen(QPen(kSoftInk, 0.75 * pixelsPerPoint));
    const double half = caption.width() * 0.35;
    const double y = caption.top() - 2 * pixelsPerPoint;
    painter.drawLine(QPointF(caption.center().x() - half, y), QPointF(caption.center().x() + half, y));
}

} // namespace

QPageSize paperFor(const QLocale& locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

void drawCertificate(QPainter& painter, const CertificateLayout& layout, double pixelsPerPoint)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(kAccent, layout.borderWidth * pixelsPerPoint, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(scaled(layout.border, pixelsPerPoint));
    painter.setPen(QPen(kAccent, 0.75 * pixelsPerPoint));
    painter.drawRect(scaled(layout.innerLine, pixelsPerPoint));

    if (const QImage& picture = programPicture(); !picture.isNull())
        painter.drawImage(scaled(layout.art, pixelsPerPoint), picture);

    // The name is sized first; every other line stays below it.
    double nameSize = 1e9;
    const auto name = std::find_if(layout.lines.begin(), layout.lines.end(),
                                   [](const PlacedLine& l) { return l.line == CertificateLine::Name; });
    if (name != layout.lines.end() && !name->text.isEmpty())
        nameSize = fittedFont(*name, scaled(name->box, pixelsPerPoint), nameSize).pixelSize();

    for (const PlacedLine& line : layout.lines) {
        if (line.text.isEmpty())
            continue;
        const QRectF box = scaled(line.box, pixelsPerPoint);
        const bool isName = line.line == CertificateLine::Name;
        painter.setFont(fittedFont(line, box, isName ? nameSize : nameSize * kLargestBesideTheName));
        painter.setPen(styleOf(line.line).colour);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, line.text);
        if (line.line == CertificateLine::TeacherSignature || line.line == CertificateLine::ParentSignature)
            drawSignatureLine(painter, box, pixelsPerPoint);
        if (isName) {
            // A line to write on, under the name.
            painter.setPen(QPen(kAccent, 0.75 * pixelsPerPoint));
            const double y = box.bottom() + 3 * pixelsPerPoint;
            const double half = box.width() * 0.3;
            painter.drawLine(QPointF(box.center().x() - half, y), QPointF(box.center().x() + half, y));
        }
    }
}

QByteArray certificatePdf(const Certificate& certificate, const QPageSize& paper)
{
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    writer.setResolution(kResolution);
    writer.setTitle(certificate.lessonTitle);
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
    const QSizeF points = writer.pageLayout().fullRect(QPageLayout::Point).size();
    QPainter painter(&writer);
    drawCertificate(painter, certificateLayout(certificate, points), kResolution / 72.0);
    painter.end();
    return pdf;
}

} // namespace runner
