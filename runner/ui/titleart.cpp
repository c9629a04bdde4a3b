#include "runner/ui/titleart.h"

#include "common/ui/geometry.h"
#include "runner/core/texts.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace runner {
namespace {

constexpr QSize kTitleArtSize(646, 381);

// Screen readers take the picture for a picture, named by what it shows.
QAccessibleInterface* accessibleTitlePicture(const QString& className, QObject* object)
{
    if (className != QLatin1String(TitlePicture::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

void drawAnswerTile(QPainter& p, const QRect& box, const QString& letter, const QColor& ground, bool right)
{
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(ground);
    p.drawRoundedRect(box, 14, 14);
    p.setPen(Qt::white);
    p.setFont(ui::namedFont(QStringLiteral("Times New Roman"), 30, ui::Weight::Bold));
    p.drawText(box.adjusted(0, 0, 0, -22), Qt::AlignCenter, letter);
    // A tick under the right answer, a dash under the others.
    p.setPen(QPen(right ? QColor(0, 255, 0) : QColor(192, 192, 192), 5, Qt::SolidLine, Qt::RoundCap));
    const QPoint base(box.center().x(), box.bottom() - 16);
    if (right) {
        p.drawLine(base + QPoint(-12, -4), base + QPoint(-3, 5));
        p.drawLine(base + QPoint(-3, 5), base + QPoint(14, -10));
    } else {
        p.drawLine(base + QPoint(-10, 0), base + QPoint(10, 0));
    }
}

void drawStar(QPainter& p, const QPointF& centre, double radius)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? radius : radius * 0.45;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 0));
    p.drawPath(star);
}

void drawTitleArt(QPainter& p)
{
    p.fillRect(QRect(QPoint(), kTitleArtSize), QColor(0, 0, 128));
    p.setRenderHint(QPainter::Antialiasing);

    // A chalkboard with the lesson's question on it.
    p.setPen(QPen(QColor(128, 0, 0), 12));
    p.setBrush(QColor(0, 128, 0));
    p.drawRect(QRect(40, 28, 566, 170));
    p.setPen(Qt::white);
    p.setFont(ui::namedFont(QStringLiteral("Times New Roman"), 34, ui::Weight::Bold));
    p.drawText(QRect(40, 40, 566, 90), Qt::AlignCenter, texts::titlePictureHeading());
    p.setFont(ui::namedFont(QStringLiteral("Times New Roman"), 20, ui::Weight::Normal));
    p.setPen(QColor(255, 255, 128));
    p.drawText(QRect(40, 118, 566, 60), Qt::AlignCenter, texts::titlePictureMotto());

    const QColor grounds[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(128, 0, 128), QColor(0, 128, 128)};
    for (int i = 0; i < 4; ++i)
        drawAnswerTile(p, QRect(58 + i * 142, 226, 104, 104), texts::answerCaption(i + 1), grounds[i],
                       i == 1);

    drawStar(p, QPointF(30, 355), 14);
    drawStar(p, QPointF(616, 355), 14);
    drawStar(p, QPointF(323, 360), 10);
}

QPixmap drawnAt(QSize size, qreal ratio)
{
    QPixmap drawn(size * ratio);
    drawn.setDevicePixelRatio(ratio);
    QPainter art(&drawn);
    art.scale(size.width() / double(kTitleArtSize.width()), size.height() / double(kTitleArtSize.height()));
    drawTitleArt(art);
    return drawn;
}

} // namespace

const QPixmap& TitleArt::at(QSize size, qreal ratio)
{
    const QSize pixels = size * ratio;
    if (m_shown.size() == pixels && m_shown.devicePixelRatio() == ratio)
        return m_shown;
    if (pixels.width() > m_largest.width() || pixels.height() > m_largest.height()) {
        m_largest = drawnAt(size, ratio);
        m_shown = m_largest;
        return m_shown;
    }
    // Scaled by averaging the pixels each new one covers, which keeps thin strokes and the
    // lettering's edges as smooth as drawing them at the smaller size would.
    m_shown = pixels == m_largest.size()
                  ? m_largest
                  : m_largest.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (m_shown.devicePixelRatio() != ratio)
        m_shown.setDevicePixelRatio(ratio);
    return m_shown;
}

TitlePicture::TitlePicture(QWidget* parent) : QWidget(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(&accessibleTitlePicture);
        return true;
    }();
    Q_UNUSED(accessible);
}

void TitlePicture::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, m_art.at(size(), devicePixelRatioF()));
}

} // namespace runner
