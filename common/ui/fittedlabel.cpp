#include "common/ui/fittedlabel.h"

#include "common/ui/largetext.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace ui {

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

bool FittedLabel::fits(const QFont& font, const QString& text) const
{
    const QRectF area = textArea();
    const QRectF needed = QFontMetricsF(font, this).boundingRect(area, textFlags(), text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

bool FittedLabel::holds(const FittedFont& fit, const QString& text) const
{
    return fit.holds(text, size(), font());
}

FittedFont FittedLabel::fitted(const QString& text) const
{
    return {text, size(), font(),
            text.isEmpty() ? font() : largestFittingFont(font(), [this, &text](const QFont& f) {
                return fits(f, text);
            })};
}

QFont FittedLabel::shownFont() const
{
    if (!holds(m_shown, text()))
        m_shown = holds(m_prepared, text()) ? m_prepared : fitted(text());
    return m_shown.fitted;
}

void FittedLabel::prepare(const QString& text)
{
    if (text.isEmpty() || size().isEmpty() || holds(m_prepared, text) || holds(m_shown, text))
        return;
    m_prepared = fitted(text);
    // Drawn at the window's pixel ratio and resolution, so that the same layouts and glyph
    // pictures serve the window; they are made whatever the picture's size, so it has one pixel.
    const double ratio = devicePixelRatioF();
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    scratch.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    scratch.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    QPainter painter(&scratch);
    drawText(painter, text, m_prepared.fitted);
}

void FittedLabel::drawText(QPainter& painter, const QString& text, const QFont& font) const
{
    painter.setFont(font);
    painter.setPen(palette().color(foregroundRole()));
    painter.setClipRect(contentsRect());
    drawFittedText(painter, textArea(), textFlags(), text);
}

void FittedLabel::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty() || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    drawText(painter, text(), shownFont());
}

} // namespace ui
