#include "common/ui/fittedlabel.h"

#include "common/ui/largetext.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ui {

namespace {

} // namespace

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent)
{
    // Lesson texts are shown as they stand, never read as markup.
    setTextFormat(Qt::PlainText);
}

QRectF FittedLabel::textArea() const
{
    // As QLabel does: a framed label keeps its text half an "x" off the frame, at the sides only,
    // so that a line may use the whole height.
    const int indentation =
        indent() >= 0 ? indent()
                      : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    const QRect inside = contentsRect().marginsRemoved(QMargins() + margin());
    // One pixel kept free at the right and bottom, where a glyph's ink may reach past its advance.
    return QRectF(inside).adjusted(indentation, 0, -indentation - 1, -1);
}

int FittedLabel::textFlags() const
{
    return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QFont largestFittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits)
{
    QFont candidate = font;
    if (font.pointSizeF() <= kSmallestPoints || fits(candidate))
        return candidate;
    // The largest size in half points that fits, found by halving the range.
    int low = int(kSmallestPoints * 2);
    int high = int(font.pointSizeF() * 2);
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        candidate.setPointSizeF(middle / 2.0);
        if (fits(candidate))
            low = middle;
        else
            high = middle - 1;
    }
    candidate.setPointSizeF(low / 2.0);
    return candidate;
}

bool FittedLabel::fits(const QFont& font) const
{
    const QRectF area = textArea();
    const QRectF needed = QFontMetricsF(font, this).boundingRect(area, textFlags(), text());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

QFont FittedLabel::shownFont() const
{
    if (m_fittedFor == text() && m_fittedAt == size() && m_fittedFrom == font())
        return m_fitted;
    m_fitted =
        text().isEmpty() ? font() : largestFittingFont(font(), [this](const QFont& f) { return fits(f); });
    m_fittedFor = text();
    m_fittedAt = size();
    m_fittedFrom = font();
    return m_fitted;
}

void FittedLabel::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty() || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(shownFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.setClipRect(contentsRect());
    drawFittedText(painter, textArea(), textFlags(), text());
}

} // namespace ui
