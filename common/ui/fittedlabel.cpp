#include "common/ui/fittedlabel.h"

#include "common/ui/largetext.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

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

QFont largestFittingFont(const QFont& font, const Overflow& overflow)
{
    QFont candidate = font;
    if (font.pointSizeF() <= kSmallestPoints)
        return candidate;
    double over = overflow(candidate);
    if (over <= 1)
        return candidate;
    // In half points: `low` fits or is the smallest size, every size above `high` is too large.
    int low = int(kSmallestPoints * 2);
    int high = int(std::ceil(font.pointSizeF() * 2)) - 1;
    // A text's width grows as its size and its height, wrapped, about as the size's square: the
    // size where the overflow of the last two sizes tried points to is at or next to the answer,
    // which then takes two or three layouts where halving the range takes seven. Halving takes
    // over when a few such guesses have not found it.
    constexpr int kGuesses = 4;
    double size = font.pointSizeF() * 2;
    double previousSize = 0;
    double previousOver = 0;
    for (int tried = 0; low < high; ++tried) {
        int middle = (low + high + 1) / 2;
        if (tried < kGuesses) {
            double power = 1;
            if (previousOver > 0 && over > 0 && previousSize != size)
                power = std::clamp(std::log(over / previousOver) / std::log(size / previousSize), 0.5, 3.0);
            middle = std::clamp(int(std::floor(size * std::pow(over, -1 / power))), low + 1, high);
        }
        previousSize = size;
        previousOver = over;
        candidate.setPointSizeF(middle / 2.0);
        over = overflow(candidate);
        size = middle;
        if (over <= 1)
            low = middle;
        else
            high = middle - 1;
    }
    candidate.setPointSizeF(low / 2.0);
    return candidate;
}

double overflowOf(QSizeF needed, QSizeF room)
{
    const auto by = [](double need, double have) {
        return need <= 0 ? 0 : have <= 0 ? std::numeric_limits<double>::infinity() : need / have;
    };
    return std::max(by(needed.width(), room.width()), by(needed.height(), room.height()));
}

double FittedLabel::overflow(const QFont& font, const QString& text, const QRectF& area) const
{
    return overflowOf(QFontMetricsF(font, this).boundingRect(area, textFlags(), text).size(), area.size());
}

bool FittedLabel::holds(const FittedFont& fit, const QString& text) const
{
    return fit.holds(text, size(), font());
}

FittedFont FittedLabel::fitted(const QString& text) const
{
    const QRectF area = textArea();
    return {text, size(), font(),
            text.isEmpty() ? font() : largestFittingFont(font(), [this, &text, &area](const QFont& f) {
                return overflow(f, text, area);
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
