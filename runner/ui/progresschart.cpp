#include "runner/ui/progresschart.h"

#include "runner/core/texts.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace runner {
namespace {

// The bands' tints, from the best grade down; light enough for the text over them, and laid over
// the theme's own ground so that a dark theme stays dark.
const QColor kBandTints[] = {QColor(0, 160, 0, 70), QColor(110, 190, 0, 60), QColor(230, 200, 0, 60),
                             QColor(240, 130, 0, 60), QColor(220, 0, 0, 55)};

QString shortDate(const QDateTime& when)
{
    return QLocale().toString(when.date(), QLocale::ShortFormat);
}

} // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(texts::progressChartName());
}

void ProgressChart::setProgress(std::vector<ProgressPoint> points, const QString& emptyText)
{
    m_points = std::move(points);
    m_emptyText = emptyText;
    QStringList heard;
    for (const ProgressPoint& point : m_points)
        heard << texts::progressPoint(shortDate(point.started), point.percent);
    setAccessibleDescription(m_points.empty() ? m_emptyText : heard.join(QStringLiteral("; ")));
    update();
}

QRectF ProgressChart::plotArea() const
{
    const QFontMetricsF metrics(font());
    // Room for the grades' letters and the percentages at the left, the dates below.
    const double left = metrics.horizontalAdvance(QStringLiteral("100%")) + metrics.height();
    const double top = metrics.height();
    const double bottom = metrics.height() * 1.75;
    const double right = metrics.height();
    return QRectF(rect()).adjusted(left, top, -right, -bottom);
}

QPointF ProgressChart::placeOf(size_t point) const
{
    const QRectF area = plotArea();
    const double step = area.width() / double(std::max<size_t>(m_points.size(), 1));
    return QPointF(area.left() + step * (double(point) + 0.5),
                   area.bottom() - area.height() * m_points.at(point).percent / 100.0);
}

QSize ProgressChart::sizeHint() const
{
    const int line = fontMetrics().height();
    return QSize(line * 24, line * 10);
}

QSize ProgressChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return QSize(line * 12, line * 6);
}

void ProgressChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea();
    const QFontMetricsF metrics(font());
    const QColor text = palette().color(QPalette::Text);

    const std::vector<GradeBand> bands = gradeBands();
    for (size_t i = 0; i < bands.size(); ++i) {
        const GradeBand& band = bands[i];
        const double top = area.bottom() - area.height() * (band.to + (band.to == 100 ? 0 : 1)) / 100.0;
        const double bottom = area.bottom() - area.height() * band.from / 100.0;
        const QRectF strip(area.left(), top, area.width(), bottom - top);
        painter.fillRect(strip, kBandTints[std::min(i, std::size(kBandTints) - 1)]);
        painter.setPen(text);
        // The grade inside its band, the percentage where the band starts.
        painter.drawText(strip.adjusted(metrics.height() / 3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         band.grade);
        painter.drawText(
            QRectF(0, bottom - metrics.height() / 2, area.left() - metrics.height() / 3, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1%").arg(band.from));
    }
    painter.drawText(
        QRectF(0, area.top() - metrics.height() / 2, area.left() - metrics.height() / 3, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("100%"));
    painter.setPen(QPen(text, 1));
    painter.drawRect(area);

    if (m_points.empty()) {
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        return;
    }
    const QColor ink = palette().color(QPalette::Highlight);
    QPainterPath line;
    for (size_t i = 0; i < m_points.size(); ++i)
        i == 0 ? line.moveTo(placeOf(i)) : line.lineTo(placeOf(i));
    painter.setPen(QPen(ink, std::max(2.0, metrics.height() / 8)));
    painter.drawPath(line);
    const double dot = std::max(3.0, metrics.height() / 4);
    painter.setBrush(ink);
    // Dates under as many points as have room for them, the last always.
    const double dateWidth = metrics.horizontalAdvance(shortDate(m_points.front().started)) * 1.2;
    const size_t every = size_t(std::ceil(dateWidth / (area.width() / double(m_points.size()))));
    for (size_t i = 0; i < m_points.size(); ++i) {
        const QPointF at = placeOf(i);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(at, dot, dot);
        const bool dated = (m_points.size() - 1 - i) % std::max<size_t>(every, 1) == 0;
        if (dated) {
            painter.setPen(text);
            painter.drawText(QRectF(at.x() - dateWidth / 2, area.bottom() + metrics.height() / 4, dateWidth,
                                    metrics.height() * 1.25),
                             Qt::AlignHCenter | Qt::AlignTop, shortDate(m_points[i].started));
        }
    }
}

} // namespace runner
