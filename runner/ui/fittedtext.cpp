/*
 * Shrinks a label's font step by step until the text fits inside the label's margins, then sets
 * both.
 */
#include "fittedtext.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>

namespace runner {
namespace {

constexpr double kSmallestPoints = 6;

bool fits(const QLabel& label, const QString& text, const QFont& font)
{
    const QRectF box =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRectF needed = QFontMetricsF(font).boundingRect(box, flags, text);
    // The half pixel absorbs rounding in the measured sizes.
    return needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5;
}

} // namespace

void showFitted(QLabel& label, const QString& text, const QFont& wanted)
{
    QFont font = wanted;
    // From 8.5 points the sizes tried are 7.5, 6.5 and 6; at 6 the loop ends without measuring.
    while (font.pointSizeF() > kSmallestPoints && !fits(label, text, font))
        font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - 1));
    label.setFont(font);
    label.setText(text);
}

} // namespace runner
