/*
 * Paints the two answer marks as vector shapes on a transparent pixmap, through one routine that
 * varies just the mouth.
 */
#include "runner/ui/faces.h"

#include <QPainter>
#include <QPainterPath>

namespace runner {
namespace {

constexpr int kFaceSize = 32;

QPixmap face(bool smiling)
{
    QPixmap picture(kFaceSize, kFaceSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 255, 0));
    // The pen reaches 0.75 beyond the ellipse: the outline spans 0.75 to 31.25, inside the 32
    // pixels.
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(9.5, 9.5, 4, 5));
    p.drawEllipse(QRectF(18.5, 9.5, 4, 5));

    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (smiling) {
        QPainterPath smile(QPointF(8.5, 19));
        // A quadratic curve goes halfway to its control point, so the smile is lowest at 23.5, not
        // 28.
        smile.quadTo(QPointF(16, 28), QPointF(23.5, 19));
        p.drawPath(smile);
    } else {
        p.drawLine(QPointF(10, 22), QPointF(22, 22));
    }
    return picture;
}

} // namespace

QPixmap rightFace()
{
    return face(true);
}

QPixmap wrongFace()
{
    return face(false);
}

} // namespace runner
